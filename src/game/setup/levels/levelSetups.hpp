// One function per level that makes its record afresh. Each is defined in its own
// file (level1Setup.cpp, ...), so a level's data is found under its number.
#pragma once

#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level1Setup();
AdventureSetup level2Setup();
AdventureSetup level4Setup();
AdventureSetup level5Setup();
AdventureSetup level6Setup();
AdventureSetup level7Setup();
AdventureSetup level8Setup();
AdventureSetup level12Setup();
AdventureSetup level13Setup();
AdventureSetup level14Setup();
AdventureSetup level15Setup();
AdventureSetup level16Setup();
AdventureSetup level17Setup();
AdventureSetup level19Setup();
AdventureSetup level20Setup();
AdventureSetup level22Setup();
AdventureSetup level23Setup();

HiddenObjectSetup level3Setup();
HiddenObjectSetup level9Setup();
HiddenObjectSetup level10Setup();
HiddenObjectSetup level11Setup();
HiddenObjectSetup level18Setup();
HiddenObjectSetup level21Setup();
HiddenObjectSetup level24Setup();
HiddenObjectSetup level25Setup();

}  // namespace game::setup
