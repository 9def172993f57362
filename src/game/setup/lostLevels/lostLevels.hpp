// One function per lost level that makes its record afresh, each in its own file.
#pragma once

#include "game/setup/levelSetup.hpp"

namespace game::setup::lost {

HiddenObjectSetup level1Setup();
HiddenObjectSetup level2Setup();
HiddenObjectSetup level3Setup();
HiddenObjectSetup level4Setup();
HiddenObjectSetup level5Setup();

}  // namespace game::setup::lost
