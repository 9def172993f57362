// The descriptor tables, split by the kind of level that uses them: the two-frame sheets
// and object sheets of the adventure levels, and the object sheets of the hidden-object
// and lost levels. Each returns every descriptor of its kind under its name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/sheets/sheetDescriptor.hpp"

namespace game::sheets {

using NamedDescriptors = std::vector<std::pair<std::string, SheetDescriptor>>;

NamedDescriptors adventureSheets();
NamedDescriptors hiddenObjectSheets();

}  // namespace game::sheets
