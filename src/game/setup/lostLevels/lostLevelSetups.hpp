// One function per lost level that makes its record afresh, each in its own file
// (lostLevel1Setup.cpp, ...).
#pragma once

#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel1Setup();
HiddenObjectSetup lostLevel2Setup();
HiddenObjectSetup lostLevel3Setup();
HiddenObjectSetup lostLevel4Setup();
HiddenObjectSetup lostLevel5Setup();

}  // namespace game::setup
