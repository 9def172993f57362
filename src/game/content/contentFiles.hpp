// The content files that the game's own code names (not those that the level records and
// sheet descriptors name), each once, with the size at which the game shows it. Scenes,
// loaders and the toolkit take a file's path and size from here, and the fixed table of
// contentPaths.cpp lists every constant of this header, so the content generator draws each
// file at the size its scene shows. Where a picture is shown at several sizes (the logo, the
// text button, the share buttons), the constant holds the largest of them and the scenes
// that show it smaller keep their own size. Paths are relative to the content folder.
#pragma once

#include <string>

namespace game::content {

// One picture, width by height.
struct Picture {
    const char* path;
    int width;
    int height;
};

// An image sheet of `frames` frames of frameWidth by frameHeight, laid in one row.
struct GridSheet {
    const char* path;
    int frameWidth;
    int frameHeight;
    int frames;
    constexpr int sheetWidth() const { return frameWidth * frames; }
};

// A short sound effect.
struct Sound {
    const char* path;
};

// A stream that the game loops (or, for a cutscene, plays once).
struct Music {
    const char* path;
};

// ---- Letterbox borders: the top and bottom strips are content width by 64; the side strips
// are 100 wide and stretched to the screen's height.
inline constexpr Picture kTopBorder{"images/common/topBorder.jpg", 1280, 64};
inline constexpr Picture kDownBorder{"images/common/downBorder.jpg", 1280, 64};
inline constexpr Picture kLeftBorder{"images/common/leftBorder.jpg", 100, 800};
inline constexpr Picture kRightBorder{"images/common/rightBorder.jpg", 100, 800};

// ---- The buttons and marks of the level scenes (the bars come from the common setup record).
inline constexpr GridSheet kHintButton{"images/common/inventory/hintButton.png", 82, 82, 16};
inline constexpr Picture kMenuButtonOff{"images/common/inventory/buttonMenuOff.png", 89, 89};
inline constexpr Picture kMenuButtonOn{"images/common/inventory/buttonMenuOn.png", 89, 89};
inline constexpr GridSheet kHintCircle{"images/common/hintAnimation.png", 217, 217, 4};
// The miss mark: 53 by 46 in the chapter's hidden-object levels, 48 by 50 in the lost levels.
inline constexpr Picture kMissMark{"images/common/cross.png", 53, 50};

// ---- Menus: the in-level menu, the logo and the main menu.
inline constexpr Picture kMenuBackground{"images/menus/menuBackground.png", 938, 714};
// The face of the menus' text buttons; the back button of the menu screens is smaller.
inline constexpr Picture kInactiveButton{"images/menus/buttonInactive.png", 313, 111};
inline constexpr Picture kHowToPlayBackground{"images/menus/howToPlay.jpg", 1280, 800};
// At start-up on the desktop; smaller on iPhone and iPad and in the credits.
inline constexpr Picture kLogo{"images/logo.png", 233, 190};
inline constexpr Picture kMainMenuBackground{"images/menus/mainMenu/background.jpg", 1280, 800};
inline constexpr Picture kMainMenuPole{"images/menus/mainMenu/pole.png", 149, 721};
inline constexpr Picture kPlayButton{"images/menus/mainMenu/buttonPlay.png", 407, 276};
inline constexpr Picture kHowToPlayButton{"images/menus/mainMenu/buttonHowToPlay.png", 368, 213};
inline constexpr Picture kCreditsButton{"images/menus/mainMenu/buttonCredits.png", 289, 182};
inline constexpr Picture kExitButton{"images/menus/mainMenu/buttonExit.png", 289, 197};
// The share buttons: this size in the main menu's corner, smaller in the in-level menu.
inline constexpr Picture kFacebookButton{"images/menus/mainMenu/facebook.png", 110, 110};
inline constexpr Picture kTwitterButton{"images/menus/mainMenu/twitter.png", 110, 110};
inline constexpr Picture kQuessaButton{"images/menus/mainMenu/buttonQuessa.png", 165, 150};
inline constexpr Picture kGameCenterButton{"images/menus/mainMenu/gamecenter.png", 135, 132};
inline constexpr GridSheet kSoundSwitch{"images/menus/mainMenu/buttonSound.png", 110, 110, 2};
inline constexpr GridSheet kRateSwitch{"images/menus/mainMenu/rate.png", 110, 110, 2};
inline constexpr Picture kCollectionLogo{"images/menus/credits/collectionLogo.png", 63, 86};
// The picture that a post on the social networks carries.
inline constexpr Picture kSharePicture{"photoTwitter.jpg", 600, 315};

// ---- Loading pictures, the lost-level selection and the map pieces.
inline constexpr Picture kLevel12Loading{"images/cutscenes/loadingSpheres/kure-kirik.jpg", 1280, 800};
// Before the hidden-object levels 9, 10 and 11, in that order.
inline constexpr Picture kLoadingSpheres[] = {
    {"images/cutscenes/loadingSpheres/kure1.jpg", 1280, 800},
    {"images/cutscenes/loadingSpheres/kure2.jpg", 1280, 800},
    {"images/cutscenes/loadingSpheres/kure3.jpg", 1280, 800},
};
inline constexpr Picture kLostLevelSelectionBackground{"images/lostLevels/levelSelection/background.jpg", 1280, 800};
// Lost levels 1 to 5, in that order.
inline constexpr Picture kLostLevelPictures[] = {
    {"images/lostLevels/levelSelection/1.jpg", 398, 269}, {"images/lostLevels/levelSelection/2.jpg", 398, 269},
    {"images/lostLevels/levelSelection/3.jpg", 398, 269}, {"images/lostLevels/levelSelection/4.jpg", 398, 269},
    {"images/lostLevels/levelSelection/5.jpg", 398, 269},
};
// The pieces won in levels 9, 10 and 11 (level 2 shows the first one as a close-up).
inline constexpr Picture kMapPiece2{"images/cutscenes/mapPieces/mapSplash2.jpg", 360, 360};
inline constexpr Picture kMapPiece3{"images/cutscenes/mapPieces/mapSplash3.jpg", 360, 360};
inline constexpr Picture kMapPiece4{"images/cutscenes/mapPieces/mapSplash4.jpg", 360, 360};

// ---- Cutscenes. The full-screen pictures are shown at the content area's size.
inline constexpr Picture kComicPanel1{"images/cutscenes/intro0.jpg", 467, 434};
inline constexpr Picture kComicPanel2{"images/cutscenes/intro1.jpg", 403, 434};
inline constexpr Picture kComicPanel3{"images/cutscenes/intro2.jpg", 410, 434};
inline constexpr Picture kComicPanel4{"images/cutscenes/intro3.jpg", 1280, 419};
inline constexpr Picture kAct1Intro{"images/cutscenes/introAct1.jpg", 1280, 800};
// The flip-book's frames 1 to 7, in that order.
inline constexpr Picture kSpiderBiteFrames[] = {
    {"images/cutscenes/spiderBite/orumcek-1.jpg", 623, 582}, {"images/cutscenes/spiderBite/orumcek-2.jpg", 623, 582},
    {"images/cutscenes/spiderBite/orumcek-3.jpg", 623, 582}, {"images/cutscenes/spiderBite/orumcek-4.jpg", 623, 582},
    {"images/cutscenes/spiderBite/orumcek-5.jpg", 623, 582}, {"images/cutscenes/spiderBite/orumcek-6.jpg", 623, 582},
    {"images/cutscenes/spiderBite/orumcek-7.jpg", 623, 582},
};
inline constexpr Picture kKitchenClosed{"images/cutscenes/kitchenFireBefore/kapalimutfak.jpg", 1024, 680};
inline constexpr Picture kKitchenLighter{"images/cutscenes/kitchenFireBefore/cakmak.jpg", 1024, 680};
inline constexpr Picture kKitchenAfterFire{"images/cutscenes/kitchenFireAfter/background.jpg", 1280, 800};
inline constexpr Picture kSnowyFlying{"images/cutscenes/snowyFlying/background.jpg", 1280, 800};
inline constexpr Picture kSnowyLake{"images/cutscenes/snowyLake/background.jpg", 1280, 800};
inline constexpr Picture kBeforePark{"images/cutscenes/beforePark/background.jpg", 1280, 800};
inline constexpr Picture kAfterPark{"images/cutscenes/afterPark/background.jpg", 1280, 800};
inline constexpr Picture kAscension{"images/cutscenes/ending/ascension.jpg", 1280, 800};
inline constexpr Picture kLighthouseCorner{"images/cutscenes/ending/1.jpg", 447, 320};
inline constexpr Picture kLighthouse{"images/cutscenes/ending/2.jpg", 1280, 800};
inline constexpr Picture kHell{"images/cutscenes/ending/hell.jpg", 1280, 800};
inline constexpr Picture kHellDoor{"images/cutscenes/ending/hellDoor.jpg", 277, 327};

// ---- What the level scenes build beside their records.
inline constexpr Picture kLevel1Fan{"images/levels/level1/fan.png", 50, 49};
inline constexpr Picture kLevel1Drop{"images/levels/level1/damla.png", 6, 16};
inline constexpr GridSheet kLevel1Splash{"images/levels/level1/damlaSplash.png", 183, 66, 4};
inline constexpr Picture kLevel6Clock{"images/levels/level6/saat.png", 110, 252};
inline constexpr GridSheet kLevel6ClockHand{"images/levels/level6/yelkovan.png", 88, 88, 13};
inline constexpr GridSheet kLevel20WallClock{"images/levels/level20/saat1.png", 83, 83, 8};
inline constexpr GridSheet kLevel23ShiningStone{"images/levels/level23/parlaktas.png", 84, 84, 3};

// ---- Particle pictures.
// Level 6's fire draws each flame from one of the four.
inline constexpr Picture kLevel6Flames[] = {
    {"images/levels/level6/flame1.png", 192, 192},
    {"images/levels/level6/flame2.png", 192, 192},
    {"images/levels/level6/flame3.png", 192, 192},
    {"images/levels/level6/flame4.png", 192, 192},
};
inline constexpr Picture kLevel6Smoke{"images/levels/level6/smoke4.png", 256, 256};
inline constexpr Picture kLevel8Clouds1{"images/levels/level8/cloud9.png", 192, 192};
inline constexpr Picture kLevel8Clouds2{"images/levels/level8/cloud10.png", 192, 192};
inline constexpr Picture kLevel8Stars{"images/levels/level8/starcloud.png", 192, 192};
inline constexpr Picture kLevel15Stars{"images/levels/level15/stars3.png", 420, 420};
inline constexpr Picture kLevel23FairyDust{"images/levels/level23/colored_stars.png", 128, 128};
inline constexpr Picture kCutsceneSmoke{"images/cutscenes/smoke5.png", 96, 96};

// ---- Music and sounds that scenes and the toolkit name themselves.
inline constexpr Music kMenuMusic{"soundFiles/menu.mp3"};
inline constexpr Music kIntroMusic{"soundFiles/intro.mp3"};
inline constexpr Music kEndingMusic{"soundFiles/wyldmere-ending.mp3"};
inline constexpr Sound kInventorySound{"soundFiles/inventory.mp3"};
inline constexpr Sound kPopupOpenSound{"soundFiles/splash-open.mp3"};
inline constexpr Sound kPopupCloseSound{"soundFiles/splash-close.mp3"};
inline constexpr Sound kLevel1DripSound{"soundFiles/waterdrop.mp3"};
inline constexpr Sound kLevel6FireSound{"soundFiles/fire.mp3"};

// ---- The bottom bars (their pictures are named by the common setup record), as the loaders
// show them on the 1280 by 800 area: full width, this high.
inline constexpr int kInventoryBarHeight = 170;
inline constexpr int kHiddenObjectBarHeight = 116;

// ---- Close-ups (popup pictures), which the level records name.
// The size at which the adventure loader shows a close-up.
inline constexpr int kPopupPictureSize = 500;

struct Size {
    int width = 0;
    int height = 0;
};
// The size at which a close-up picture is shown: the loader's 500 by 500, or the size that
// its level's scene gives it instead.
Size popupPictureSize(const std::string& path);

}  // namespace game::content
