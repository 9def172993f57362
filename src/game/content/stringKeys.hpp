// Every string key that the program names: the keys that scenes, loaders and the toolkit ask
// for in their code, and the keys that the level records give or that are formed from level
// numbers (level names, lost-level names, object captions, popup pages, hidden-object names).
// Like the lists of content files beside it, this is the catalogue that the content check
// compares with the English table; a scene that starts asking for a new key by name adds it
// here. The texts of
// the cutscenes are not listed here: their rows give them (cutsceneStringKeys() of
// game/screens/cutscenes.hpp).
#pragma once

#include <string>
#include <vector>

namespace game::content {

struct NamedKey {
    std::string key;
    std::string namedBy;  // who asks for it, for messages: "credits", "level 7 object kurek"

    bool operator==(const NamedKey&) const = default;
};

// The keys named in the code of scenes, loaders and the toolkit, the cutscenes' aside, each once.
std::vector<NamedKey> fixedStringKeys();
// The key of a level's name, shown by its loader: "nameLevel7" for 7.
std::string levelNameKey(int level);
// The key of a lost level's name, on its picture in the lost-level selection: "nameLostLevel3"
// for 3.
std::string lostLevelNameKey(int lostLevel);
// The keys of the names of the chapter's levels and of the lost levels, of every adventure
// object's objText, objInteractionText and objPopupText (the empty key "" left out), and of
// every findable object and special item of the hidden-object and lost levels; read afresh
// from the records at every call, one entry per place that names a key.
std::vector<NamedKey> levelStringKeys();

}  // namespace game::content
