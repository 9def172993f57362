// The sprite sheets of the adventure levels: the two-frame sheet of every animated object
// (frame 1 the object as it lies in the room or in its close-up, frame 2 its inventory
// icon, which always shows at 130 by 80) and level 1's object sheet "objeler".
//
// The rectangles go with the sheet images that the content tool draws from this table.
// They follow one packing: frames are laid from the sheet's top-left corner with a
// 2-pixel gutter, the object first and its icon beside or below it. Each object is sized
// for the place where its level shows it, so that it lies wholly inside the room
// (1280 by 800) or its 500 by 500 close-up: the cable at the room's right edge is narrow,
// the hook hangs long from the ceiling, the key of level 20 sits in the mechanism's
// corner. Where a sheet keeps trimmed frames, the trimmed ones are the icons (and, in the
// fully trimmed sheets, the objects too): the stored part sits inside the untrimmed box,
// and the frame still shows at the untrimmed size.
#include "game/sheets/sheetTables.hpp"

namespace game::sheets {

namespace {

// Level 6 hides the same key in four places; every variant sheet carries the same icon.
constexpr engine::SheetFrame kLevel6KeyIcon{
    .x = 132, .y = 2, .width = 120, .height = 60, .sourceX = 5, .sourceY = 10, .sourceWidth = 130, .sourceHeight = 80};

}  // namespace

NamedDescriptors adventureSheets() {
    return {
        {"images.levels.level1.anahtar",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 256,
          .frames = {
              {"key", {.x = 2, .y = 2, .width = 186, .height = 104}},
              {"keyIcon",
               {.x = 2, .y = 108, .width = 120, .height = 66, .sourceX = 5, .sourceY = 7, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level1.bicak",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 256,
          .frames = {
              {"bicak", {.x = 2, .y = 2, .width = 150, .height = 60}},
              {"knifeIcon",
               {.x = 2, .y = 64, .width = 124, .height = 52, .sourceX = 3, .sourceY = 14, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level1.fener",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 256,
          .frames = {
              {"elfeneri", {.x = 2, .y = 2, .width = 120, .height = 150}},
              {"torchIcon",
               {.x = 124, .y = 2, .width = 126, .height = 74, .sourceX = 2, .sourceY = 3, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level1.kanca",
         {.sheetContentWidth = 100,
          .sheetContentHeight = 408,
          .frames = {
              {"kanca",
               {.x = 2, .y = 2, .width = 84, .height = 290, .sourceX = 6, .sourceY = 5, .sourceWidth = 96,
                .sourceHeight = 300}},
              {"hookIcon",
               {.x = 2, .y = 294, .width = 96, .height = 70, .sourceX = 17, .sourceY = 5, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level1.levye",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 256,
          .frames = {
              {"levye", {.x = 2, .y = 2, .width = 230, .height = 70}},
              {"levyeIcon",
               {.x = 2, .y = 74, .width = 122, .height = 60, .sourceX = 4, .sourceY = 10, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        // The plank is nailed across the door, a little wider than the door's 184.
        {"images.levels.level1.objeler",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 512,
          .frames = {
              {"hookstickIcon", {.x = 2, .y = 2, .width = 130, .height = 80}},
              {"kolakutusu",
               {.x = 176, .y = 2, .width = 66, .height = 50, .sourceX = 5, .sourceY = 2, .sourceWidth = 84,
                .sourceHeight = 52}},
              {"tahta", {.x = 2, .y = 170, .width = 220, .height = 90}},
              {"torchlightIcon", {.x = 2, .y = 86, .width = 130, .height = 80}},
          }}},
        {"images.levels.level1.pil",
         {.sheetContentWidth = 128,
          .sheetContentHeight = 256,
          .frames = {
              {"pil",
               {.x = 2, .y = 2, .width = 50, .height = 92, .sourceX = 5, .sourceY = 4, .sourceWidth = 60,
                .sourceHeight = 100}},
              {"batteryIcon",
               {.x = 2, .y = 98, .width = 100, .height = 64, .sourceX = 15, .sourceY = 8, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level1.sopa",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 256,
          .frames = {
              {"sopa", {.x = 2, .y = 2, .width = 240, .height = 50}},
              {"stickIcon",
               {.x = 2, .y = 56, .width = 124, .height = 40, .sourceX = 3, .sourceY = 20, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level12.adaptor",
         {.sheetContentWidth = 128,
          .sheetContentHeight = 256,
          .frames = {
              {"adaptorson",
               {.x = 2, .y = 2, .width = 80, .height = 100, .sourceX = 5, .sourceY = 5, .sourceWidth = 90,
                .sourceHeight = 110}},
              {"adaptorsonIcon",
               {.x = 2, .y = 106, .width = 110, .height = 66, .sourceX = 10, .sourceY = 7, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level12.anahtar",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 128,
          .frames = {
              {"keylevel12", {.x = 2, .y = 2, .width = 150, .height = 70}},
              {"keylevel12Icon",
               {.x = 156, .y = 2, .width = 96, .height = 52, .sourceX = 17, .sourceY = 14, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level12.ayi",
         {.sheetContentWidth = 128,
          .sheetContentHeight = 256,
          .frames = {
              {"ayi", {.x = 2, .y = 2, .width = 110, .height = 140}},
              {"ayiIcon",
               {.x = 2, .y = 146, .width = 70, .height = 76, .sourceX = 30, .sourceY = 2, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        // The cable hangs down the wall at the room's right edge (centre x 1250).
        {"images.levels.level12.kablo",
         {.sheetContentWidth = 128,
          .sheetContentHeight = 256,
          .frames = {
              {"kablo", {.x = 2, .y = 2, .width = 56, .height = 180}},
              {"level12cableIcon",
               {.x = 2, .y = 186, .width = 120, .height = 60, .sourceX = 5, .sourceY = 10, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level12.kaset",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 256,
          .frames = {
              {"kaset",
               {.x = 2, .y = 2, .width = 112, .height = 72, .sourceX = 4, .sourceY = 4, .sourceWidth = 120,
                .sourceHeight = 80}},
              {"kasetIcon",
               {.x = 2, .y = 78, .width = 100, .height = 64, .sourceX = 15, .sourceY = 8, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level13.ruby",
         {.sheetContentWidth = 128,
          .sheetContentHeight = 128,
          .frames = {
              {"roboruby",
               {.x = 2, .y = 2, .width = 48, .height = 52, .sourceX = 6, .sourceY = 4, .sourceWidth = 60,
                .sourceHeight = 60}},
              {"roboruby-icon",
               {.x = 2, .y = 58, .width = 60, .height = 64, .sourceX = 35, .sourceY = 8, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level13.semsiye",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 128,
          .frames = {
              {"umbrella", {.x = 2, .y = 2, .width = 120, .height = 124}},
              {"umbrella-icon", {.x = 124, .y = 2, .width = 130, .height = 80}},
          }}},
        {"images.levels.level17.kurek",
         {.sheetContentWidth = 128,
          .sheetContentHeight = 256,
          .frames = {
              {"shovel20",
               {.x = 2, .y = 2, .width = 88, .height = 170, .sourceX = 6, .sourceY = 5, .sourceWidth = 100,
                .sourceHeight = 180}},
              {"shovel20Icon",
               {.x = 2, .y = 176, .width = 120, .height = 56, .sourceX = 5, .sourceY = 12, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level2.key",
         {.sheetContentWidth = 128,
          .sheetContentHeight = 128,
          .frames = {
              {"key2",
               {.x = 2, .y = 2, .width = 70, .height = 34, .sourceX = 4, .sourceY = 3, .sourceWidth = 78,
                .sourceHeight = 40}},
              {"key2-icon",
               {.x = 2, .y = 40, .width = 110, .height = 50, .sourceX = 10, .sourceY = 15, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        // The key lies in the mechanism's top-left corner (centre 56, 54 of the close-up).
        {"images.levels.level20.key",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 128,
          .frames = {
              {"key24", {.x = 2, .y = 2, .width = 90, .height = 44}},
              {"key24Icon",
               {.x = 96, .y = 2, .width = 110, .height = 56, .sourceX = 10, .sourceY = 12, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        {"images.levels.level6.cabinetkey",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 128,
          .frames = {
              {"cabinet", {.x = 2, .y = 2, .width = 100, .height = 56}},
              {"keyIcon", kLevel6KeyIcon},
          }}},
        {"images.levels.level6.drawerkey",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 128,
          .frames = {
              {"drawer", {.x = 2, .y = 2, .width = 96, .height = 48}},
              {"keyIcon", kLevel6KeyIcon},
          }}},
        {"images.levels.level6.pipekey",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 128,
          .frames = {
              {"pipe", {.x = 2, .y = 2, .width = 84, .height = 60}},
              {"keyIcon", kLevel6KeyIcon},
          }}},
        // The sheet image names its key frame "refrigator"; the spelling is kept as it is.
        {"images.levels.level6.refrigeratorkey",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 128,
          .frames = {
              {"refrigator", {.x = 2, .y = 2, .width = 120, .height = 44}},
              {"keyIcon", kLevel6KeyIcon},
          }}},
        {"images.levels.level7.key",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 128,
          .frames = {
              {"key10", {.x = 2, .y = 2, .width = 140, .height = 70}},
              {"key10Icon",
               {.x = 146, .y = 2, .width = 104, .height = 58, .sourceX = 13, .sourceY = 11, .sourceWidth = 130,
                .sourceHeight = 80}},
          }}},
        // The shovel stands upright in the yard, 150 by 320 from its blade to its grip.
        {"images.levels.level7.kurek",
         {.sheetContentWidth = 256,
          .sheetContentHeight = 512,
          .frames = {
              {"kurek", {.x = 2, .y = 2, .width = 150, .height = 320}},
              {"shovelIcon", {.x = 2, .y = 326, .width = 130, .height = 80}},
          }}},
    };
}

}  // namespace game::sheets
