// The names a player reads on the pictures: the findable objects' as the name slots of a
// hidden-object level show them, so that a picture's label is the slot's word, and the lost
// levels' on the selection's banners; all from the English string table, the language the
// game plays in.
#pragma once

#include <map>
#include <string>

namespace contentgen {

// The English table's text for `key`, or the key itself when the table has none.
std::string displayName(const std::string& key);
// The English name of a lost level (1 to 5), for its picture in the selection.
std::string lostLevelName(int lostLevel);
// The whole English table, read once from the source tree's content folder.
const std::map<std::string, std::string>& englishTable();

}  // namespace contentgen
