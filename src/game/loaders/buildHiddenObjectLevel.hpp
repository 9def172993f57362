// The build of a hidden-object or lost level from its setup record, apart from the loading
// scene that shows meanwhile: the object list with the special item, the interface parts,
// and the objects to find, restored from the level's progress file or drawn afresh. The two
// loaders, the scenes entered without a loader, tests and benchmarks call it.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/loaders/hiddenObject.hpp"
#include "game/state/hiddenObjectProgress.hpp"

namespace game {

struct GameState;
struct RunParts;
class TextFileStore;

// The hint button's recharge: its whole sequence of 16 pictures (content::kHintButton),
// played once; a press shows the second picture and plays the other 15 from there.
inline constexpr double kHiddenObjectHintSequenceMs = 40000;

// The level number the row plays now: currentLevel or currentLostLevel.
int currentNumberOf(const GameState& state, HiddenObjectKind kind);
// "progressData.txt" or "lostLevelProgressData.txt".
const char* progressFileOf(HiddenObjectKind kind);

// Builds level `level` of the row: every object hidden and outside any display group, the
// chosen ones marked. An unfinished play saved in the row's progress file for this level is
// restored (lines that fit no object of the list are skipped with a console line); else as
// many objects as the record asks for, and as it can give, are drawn with the engine's
// Random seeded with the current second. A level without a record gives an empty bundle
// and a console line.
HiddenObjectBundle buildHiddenObjectLevel(const RunParts& parts, HiddenObjectKind kind, int level);

// The fresh choice: draws places from 2 to the last one, with the engine's Random seeded with
// the current second, until `wanted` objects that can be found (the special item never) are
// chosen; never more than the list holds, so that a short record cannot keep it drawing for
// ever. Returns how many were chosen.
int chooseObjectsToFind(engine::Engine& engine, std::vector<std::shared_ptr<HiddenObject>>& list, int wanted);

// The row's level `level` has been finished: its saved play goes, while a file saved for
// another level of the row stays for that level's next visit.
void forgetProgress(TextFileStore& textFiles, HiddenObjectKind kind, int level);

// The progress file's object lines for the chosen objects of `objects`, in list order:
// still to be found while clickable.
std::vector<ProgressLine> progressLinesOf(const std::vector<std::shared_ptr<HiddenObject>>& objects);

// Takes every built object out of the display and empties the bundle: what becomes of a
// bundle that no level scene takes.
void releaseHiddenObjectBundle(HiddenObjectBundle& bundle);

}  // namespace game
