// The names a player reads for the findable objects: the English string table, as the name
// slots of a hidden-object level show them, so that a picture's label is the slot's word.
#pragma once

#include <map>
#include <string>

namespace contentgen {

// The English table's text for `key`, or the key itself when the table has none.
std::string displayName(const std::string& key);
// The whole English table, read once from the source tree's content folder.
const std::map<std::string, std::string>& englishTable();

}  // namespace contentgen
