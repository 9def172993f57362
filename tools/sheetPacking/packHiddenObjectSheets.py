#!/usr/bin/env python3
"""Lays out the object sheets of the hidden-object and lost levels and places their objects.

For every hidden-object level and lost level this tool decides two things that go together:
  - the frame rectangles of the level's object sheet ("objeler"): each object gets a frame
    of its own shape, all frames of a sheet scaled by one factor so that a shelf packer fits
    them into the sheet's size, and none less than kLeastSide on a side, so that every object
    can be seen and tapped at scale 1; a sheet too small for that at any scale grows
    downwards; trimmed frames keep a few pixels of transparent margin outside their stored
    rectangle;
  - the centre of every findable object in the 1280 by 800 picture: inside the region of the
    picture where the level's story puts it, at least kGap apart from every other findable
    object at its frame's untrimmed size, kEdge inside the picture's edges and above the
    bottom bar (y = 684). Positions and sizes that the game's design fixes are kept as they
    are.

Which levels those are is stated once, in src/game/chain/chapter.hpp (the kinds of the rows of
kChapter, and kLostLevelCount); the tool reads them from there and stops when its LEVELS table holds
other levels. It writes src/game/sheets/hiddenObjectSheets.cpp and one setup record per level,
src/game/setup/levels/levelNSetup.cpp and src/game/setup/lostLevels/lostLevelNSetup.cpp. The
C++ tables are what the game and the content generator read; this tool only regenerates them,
and the output is the same byte for byte on every run. It writes into the repository, or into
the folder given with --out (the up-to-date test compares such a folder with the repository):

    python3 tools/sheetPacking/packHiddenObjectSheets.py [--out DIR]
"""

import argparse
import os
import random
import re
import sys
import textwrap

kRepositoryRoot = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
kChapterHeader = "src/game/chain/chapter.hpp"

kPictureWidth = 1280
kBarTop = 684      # the bottom bar covers the picture from here down
kGap = 8           # least space between two findable objects in the picture
kLeastSide = 40    # no findable object is narrower or lower than this in the picture
kEdge = 16         # least space between a findable object and the picture's edges
kSheetBorder = 2   # free pixels along the sheet's edges
kSheetSpacing = 2  # free pixels between two frames of a sheet


# Every level of chapter.hpp in its order, the hidden-object levels and then the lost levels
# (the tool checks this and names what is missing or extra): where its record and sheet live,
# the record's fixed values, the sheet's frame order, which frames are stored untrimmed, each
# object's shape (a width and height in the picture before the sheet's scale), and the regions
# of the picture that its story names.
#   objects:  entry ids in list order
#   shapes:   id -> (width, height) before scaling
#   regions:  name -> (left, top, right, bottom); objects: region name -> ids
#   fixed:    id -> (x, y), positions that are part of the level's design
#   sizes:    id -> (width, height) carried in the entry instead of the frame's size

LEVELS = [
    {
        "kind": "level", "number": 3,
        "story": [
            "the storeroom behind the hall, after the spider: tools hang on the wall board (the",
            "paddle along its top edge), kitchen things lie on the shelf at the left, small",
            "things on the workbench at the right, with the lighter, found last, on its front",
            "edge; buckets and bags stand on the floor.",
        ],
        "background": "images/levels/level3/background.jpg", "music": "soundFiles/act1.mp3",
        "toFind": 15, "time": "03:00", "coins": 550,
        "special": {"id": "Lighter", "x": 827, "y": 521},
        "objects": ["BaseballBat", "Hook", "Corkscrew", "Razorblade", "Paintbucket", "Brush", "Screwdriver",
                    "CuttingBoard", "BrownBag", "Pincers", "Screws", "Saw", "Pliers", "Adze", "NeedlePliers",
                    "DuctTape", "Knife", "Grater", "Bucket", "Basil", "Frame", "Hammer", "TapeMeasure",
                    "TennisBall", "Paddle", "AirPump", "CuckooClock", "Boomerang", "Violin", "Bow"],
        "sheet": {"size": (512, 512), "untrimmed": "all",
                  "frames": ["Adze", "AirPump", "BaseballBat", "Basil", "Boomerang", "Bow", "BrownBag", "Brush",
                             "Bucket", "Corkscrew", "CuckooClock", "CuttingBoard", "DuctTape", "Frame", "Grater",
                             "Hammer", "Hook", "Knife", "Lighter", "NeedlePliers", "Paddle", "Paintbucket",
                             "Pincers", "Pliers", "Razorblade", "Saw", "Screws", "Screwdriver", "TapeMeasure",
                             "TennisBall", "Violin"]},
        "shapes": {"BaseballBat": (114, 189), "Paddle": (297, 38), "Hook": (40, 70), "Corkscrew": (40, 64),
                   "Razorblade": (50, 26), "Paintbucket": (80, 86), "Brush": (36, 90), "Screwdriver": (24, 96),
                   "CuttingBoard": (110, 70), "BrownBag": (84, 100), "Pincers": (44, 96), "Screws": (48, 36),
                   "Saw": (150, 56), "Pliers": (40, 100), "Adze": (90, 70), "NeedlePliers": (36, 104),
                   "DuctTape": (56, 56), "Knife": (26, 100), "Grater": (50, 84), "Bucket": (84, 90),
                   "Basil": (60, 80), "Frame": (96, 80), "Hammer": (56, 104), "TapeMeasure": (56, 52),
                   "TennisBall": (36, 36), "AirPump": (50, 120), "CuckooClock": (76, 110), "Boomerang": (96, 56),
                   "Violin": (56, 150), "Bow": (40, 130), "Lighter": (30, 48)},
        "regions": {"wall": (0, 0, 1280, 300), "shelf": (0, 300, 600, 500), "bench": (600, 300, 1280, 560),
                    "floor": (0, 480, 1280, 684)},
        "placement": {"wall": ["Hook", "Saw", "Hammer", "Pliers", "Pincers", "NeedlePliers", "Screwdriver", "Adze",
                               "Frame", "CuckooClock", "Boomerang", "Violin", "Bow"],
                      "shelf": ["Corkscrew", "Grater", "Basil", "CuttingBoard", "Knife", "DuctTape"],
                      "bench": ["Razorblade", "Screws", "Brush", "TapeMeasure"],
                      "floor": ["Paintbucket", "Bucket", "BrownBag", "TennisBall", "AirPump"]},
        "fixed": {"BaseballBat": (289, 209), "Paddle": (332, 21)},
        "sizes": {"BaseballBat": (114, 189), "Paddle": (297, 38)},
    },
    {
        "kind": "level", "number": 9,
        "story": [
            "the cluttered study that the globe opens into: ornaments, bottles and books on the",
            "high shelves, papers and small things on the desk across the middle (the first map",
            "piece among them), tools and heavy things on the floor.",
        ],
        "background": "images/levels/level9/background.jpg", "music": "soundFiles/act1.mp3",
        "toFind": 30, "time": "03:00", "coins": None, "special": None,
        "objects": ["Werewolf", "Toolkit", "BlackBottle", "Bow", "Clock", "Key", "Belt", "Perfume", "Adze",
                    "Newspaper", "Books", "GasLamp", "Secateur", "Dumbbell", "Dustpan", "Pigeon", "Ashtray",
                    "PaperPlane", "Money", "CardDeck", "Calculator", "ToyCar", "Quill", "HandPrint", "Pipe", "Crown",
                    "CellPhone", "Crowbar", "Plunger", "Gloves", "Wrench", "DrumSticks", "Lighthouse", "MapPiece2",
                    "MapPiece1", "Matchbox", "Glass", "Wallet", "Scissors", "Crayon"],
        "sheet": {"size": (948, 149), "untrimmed": "all",
                  "frames": ["Adze", "Ashtray", "Money", "Belt", "BlackBottle", "Books", "Bow", "Calculator",
                             "CellPhone", "Clock", "Crayon", "Crowbar", "Crown", "CardDeck", "Pigeon", "DrumSticks",
                             "Dumbbell", "Dustpan", "GasLamp", "Glass", "Gloves", "HandPrint", "Key", "Lighthouse",
                             "MapPiece1", "MapPiece2", "Matchbox", "Newspaper", "PaperPlane", "Perfume", "Pipe",
                             "Plunger", "Quill", "Scissors", "Secateur", "Toolkit", "ToyCar", "Wallet", "Werewolf",
                             "Wrench"]},
        "shapes": {"Adze": (80, 64), "Ashtray": (64, 36), "Money": (70, 36), "Belt": (90, 40),
                   "BlackBottle": (30, 90), "Books": (80, 70), "Bow": (40, 130), "Calculator": (50, 70),
                   "CellPhone": (32, 64), "Clock": (64, 64), "Crayon": (14, 70), "Crowbar": (30, 120),
                   "Crown": (76, 56), "CardDeck": (50, 64), "Pigeon": (76, 64), "DrumSticks": (40, 110),
                   "Dumbbell": (90, 40), "Dustpan": (70, 80), "GasLamp": (50, 100), "Glass": (36, 60),
                   "Gloves": (64, 70), "HandPrint": (50, 60), "Key": (60, 40), "Lighthouse": (40, 120),
                   "MapPiece1": (65, 16), "MapPiece2": (60, 24), "Matchbox": (50, 32), "Newspaper": (90, 70),
                   "PaperPlane": (80, 40), "Perfume": (40, 60), "Pipe": (70, 36), "Plunger": (40, 110),
                   "Quill": (30, 90), "Scissors": (40, 80), "Secateur": (50, 84), "Toolkit": (110, 70),
                   "ToyCar": (76, 44), "Wallet": (60, 44), "Werewolf": (70, 120), "Wrench": (30, 110)},
        "regions": {"shelves": (0, 0, 1280, 250), "desk": (0, 250, 1280, 480), "floor": (0, 480, 1280, 684)},
        "placement": {"shelves": ["Books", "Clock", "Crown", "Lighthouse", "Werewolf", "BlackBottle", "Perfume",
                                  "Glass", "Pigeon", "GasLamp", "Ashtray"],
                      "desk": ["Key", "Newspaper", "Money", "CardDeck", "Calculator", "Quill", "HandPrint", "Pipe",
                               "CellPhone", "Matchbox", "Wallet", "Scissors", "Crayon", "MapPiece2", "PaperPlane",
                               "ToyCar", "Bow"],
                      "floor": ["Toolkit", "Belt", "Adze", "Secateur", "Dumbbell", "Dustpan", "Crowbar", "Plunger",
                                "Gloves", "Wrench", "DrumSticks"]},
        "fixed": {"MapPiece1": (707, 419)},
        "sizes": {"MapPiece1": (65, 16)},
    },
    {
        "kind": "level", "number": 10,
        "story": [
            "the shed: tools and pictures hang on the wall, the newspaper lies open on the table",
            "with the map pieces and small things round it, the rest stands on the floor.",
        ],
        "background": "images/levels/level10/background.jpg", "music": "soundFiles/backyard.mp3",
        "toFind": 12, "time": "03:00", "coins": 550, "special": None,
        "objects": ["Hammer", "Scythe", "NeonTester", "Lighthouse", "Dragon", "Sun", "Newspaper", "RubberDuck",
                    "Knife", "MapPiece2", "MapPiece1", "BrokenGlasses"],
        "sheet": {"size": (256, 256), "untrimmed": ["Newspaper"],
                  "frames": ["Knife", "Hammer", "Dragon", "Lighthouse", "Sun", "Newspaper", "BrokenGlasses",
                             "MapPiece1", "MapPiece2", "Scythe", "RubberDuck", "NeonTester"]},
        # The newspaper's picture is far smaller than the size its entry carries.
        "shapes": {"Knife": (26, 100), "Hammer": (56, 104), "Dragon": (110, 90), "Lighthouse": (44, 130),
                   "Sun": (90, 90), "Newspaper": (76, 80), "BrokenGlasses": (80, 32), "MapPiece1": (70, 40),
                   "MapPiece2": (64, 44), "Scythe": (120, 110), "RubberDuck": (60, 56), "NeonTester": (20, 90)},
        "regions": {"wall": (0, 0, 1280, 300), "table": (200, 280, 1080, 520), "floor": (0, 500, 1280, 684)},
        "placement": {"wall": ["Hammer", "Scythe", "Sun", "Knife", "Dragon"],
                      "table": ["RubberDuck", "BrokenGlasses", "MapPiece1", "MapPiece2", "NeonTester"],
                      "floor": ["Lighthouse"]},
        "fixed": {"Newspaper": (512, 385)},
        "sizes": {"Newspaper": (709, 746)},
    },
    {
        "kind": "level", "number": 11,
        "story": [
            "the nursery of carved figures: the knight, the lion, the wolf and the dragon on the",
            "high shelves, the big animals and the two map pieces on the floor.",
        ],
        "background": "images/levels/level11/background.jpg", "music": "soundFiles/backyard.mp3",
        "toFind": 9, "time": "03:00", "coins": 550, "special": None,
        "objects": ["Knight", "Elephant", "Giraffe", "Lion", "Wolf", "Dragon", "Crocodile", "MapPiece2", "MapPiece1"],
        "sheet": {"size": (256, 256), "untrimmed": [],
                  "frames": ["Lion", "Dragon", "Elephant", "MapPiece1", "MapPiece2", "Wolf", "Knight", "Crocodile",
                             "Giraffe"]},
        "shapes": {"Lion": (110, 90), "Dragon": (120, 100), "Elephant": (120, 100), "MapPiece1": (70, 40),
                   "MapPiece2": (64, 44), "Wolf": (100, 80), "Knight": (60, 130), "Crocodile": (150, 50),
                   "Giraffe": (80, 160)},
        "regions": {"shelves": (0, 0, 1280, 320), "floor": (0, 320, 1280, 684)},
        "placement": {"shelves": ["Knight", "Lion", "Wolf", "Dragon"],
                      "floor": ["Elephant", "Giraffe", "Crocodile", "MapPiece1", "MapPiece2"]},
        "fixed": {}, "sizes": {},
    },
    {
        "kind": "level", "number": 18,
        "story": [
            "the grave dug open in the graveyard: the dead man's clothes, glasses, photo and",
            "books in the open coffin at the middle, the things he dropped on the earth around it.",
        ],
        "background": "images/levels/level18/background.jpg", "music": "soundFiles/act3.mp3",
        "toFind": 12, "time": "04:00", "coins": 550, "special": None,
        "objects": ["Lighter", "Scarf", "Cap", "Newspaper", "Pipe", "Shoes", "EyeGlasses", "Cigarette", "Notebook",
                    "Pen", "Photo", "Book"],
        "sheet": {"size": (256, 512), "untrimmed": "all",
                  "frames": ["Book", "Cap", "Cigarette", "EyeGlasses", "Lighter", "Newspaper", "Notebook", "Pen",
                             "Photo", "Pipe", "Scarf", "Shoes"]},
        "shapes": {"Book": (80, 100), "Cap": (90, 56), "Cigarette": (50, 12), "EyeGlasses": (80, 30),
                   "Lighter": (30, 48), "Newspaper": (110, 80), "Notebook": (70, 90), "Pen": (14, 80),
                   "Photo": (70, 90), "Pipe": (80, 40), "Scarf": (60, 160), "Shoes": (110, 60)},
        "regions": {"coffin": (340, 140, 940, 600), "earth": (0, 0, 1280, 684)},
        "placement": {"coffin": ["Scarf", "Cap", "EyeGlasses", "Photo", "Book", "Notebook", "Pipe"],
                      "earth": ["Lighter", "Cigarette", "Newspaper", "Shoes", "Pen"]},
        "fixed": {}, "sizes": {},
    },
    {
        "kind": "level", "number": 21,
        "story": [
            "the chest opened in the room above: shapes pressed into the inside of its lid at the",
            "top, shapes loose in its tray below.",
        ],
        "background": "images/levels/level21/background.jpg", "music": "soundFiles/act3.mp3",
        "toFind": 11, "time": "03:00", "coins": 550, "special": None,
        "objects": ["Smiley", "Circle", "Spider", "SeaHorse", "Star", "Sun", "GingerbreadMan", "Hexagon", "Triangle",
                    "Cross", "Dog"],
        "sheet": {"size": (256, 512), "untrimmed": [],
                  "frames": ["Circle", "Cross", "Dog", "GingerbreadMan", "Hexagon", "SeaHorse", "Smiley", "Spider",
                             "Star", "Sun", "Triangle"]},
        "shapes": {"Circle": (80, 80), "Cross": (70, 90), "Dog": (100, 80), "GingerbreadMan": (76, 96),
                   "Hexagon": (90, 80), "SeaHorse": (50, 100), "Smiley": (80, 80), "Spider": (90, 80),
                   "Star": (90, 86), "Sun": (96, 96), "Triangle": (90, 80)},
        "regions": {"lid": (100, 30, 1180, 310), "tray": (100, 340, 1180, 670)},
        "placement": {"lid": ["Smiley", "Circle", "Star", "Sun", "Hexagon", "Triangle"],
                      "tray": ["Spider", "SeaHorse", "GingerbreadMan", "Cross", "Dog"]},
        "fixed": {}, "sizes": {},
    },
    {
        "kind": "level", "number": 24,
        "story": [
            "the boathouse by the water: long tools, the kite and the paddle hang on the wall,",
            "small things stand on the shelf and the window sill (the pigeon and the butterfly",
            "at the window), the animals, toys and pails are on the floor.",
        ],
        "background": "images/levels/level24/background.jpg", "music": "soundFiles/act1.mp3",
        "toFind": 31, "time": "03:00", "coins": 550, "special": None,
        "objects": ["Ladder", "Kite", "FlexiblePipe", "Cat", "Pigeon", "PaperPlane", "Flipper", "SwissArmyKnife",
                    "RubicCube", "Bucket", "Pitchfork", "Shovel", "Anchor", "SeaStar", "Key", "BeachBall",
                    "SwimmingGoggle", "Dog", "Pillows", "Axe", "TennisBall", "Paddle", "Violin", "Adze", "HockeyStick",
                    "Wine", "Cactus", "Plunger", "Butterfly", "Flashlight", "GlassBowl"],
        "sheet": {"size": (256, 512), "untrimmed": [],
                  "frames": ["Key", "Shovel", "Axe", "Anchor", "Cat", "SwimmingGoggle", "BeachBall", "SeaStar",
                             "GlassBowl", "Flashlight", "HockeyStick", "Pigeon", "FlexiblePipe", "SwissArmyKnife",
                             "PaperPlane", "Cactus", "Butterfly", "Violin", "Adze", "Dog", "Bucket", "Paddle",
                             "Ladder", "Flipper", "Plunger", "RubicCube", "Wine", "TennisBall", "Pitchfork", "Kite",
                             "Pillows"]},
        "shapes": {"Key": (60, 40), "Shovel": (40, 130), "Axe": (70, 100), "Anchor": (80, 96), "Cat": (90, 80),
                   "SwimmingGoggle": (80, 34), "BeachBall": (70, 70), "SeaStar": (64, 64), "GlassBowl": (80, 60),
                   "Flashlight": (30, 90), "HockeyStick": (50, 140), "Pigeon": (76, 64), "FlexiblePipe": (100, 70),
                   "SwissArmyKnife": (64, 30), "PaperPlane": (80, 40), "Cactus": (50, 84), "Butterfly": (60, 50),
                   "Violin": (56, 150), "Adze": (90, 70), "Dog": (100, 80), "Bucket": (84, 90), "Paddle": (160, 30),
                   "Ladder": (70, 200), "Flipper": (50, 100), "Plunger": (40, 110), "RubicCube": (50, 50),
                   "Wine": (30, 100), "TennisBall": (36, 36), "Pitchfork": (40, 150), "Kite": (90, 110),
                   "Pillows": (120, 70)},
        "regions": {"wall": (0, 0, 1280, 300), "shelf": (0, 260, 1280, 470), "floor": (0, 450, 1280, 684)},
        "placement": {"wall": ["Ladder", "Kite", "Paddle", "HockeyStick", "Violin", "Pitchfork", "Shovel", "Axe",
                               "Adze", "Anchor", "FlexiblePipe"],
                      "shelf": ["Key", "SwissArmyKnife", "Flashlight", "GlassBowl", "Wine", "RubicCube", "Cactus",
                                "SwimmingGoggle", "TennisBall", "Butterfly", "Pigeon"],
                      "floor": ["Cat", "Dog", "Bucket", "BeachBall", "SeaStar", "Flipper", "Pillows", "PaperPlane",
                                "Plunger"]},
        "fixed": {}, "sizes": {},
    },
    {
        "kind": "level", "number": 25,
        "story": [
            "the last room before the end: masks, cages and lamps hang high, small things lie on",
            "the long sideboard across the middle (the key, found last, at its right end), heavy",
            "things and toys are on the floor.",
        ],
        "background": "images/levels/level25/background.jpg", "music": "soundFiles/act1.mp3",
        "toFind": 33, "time": "03:00", "coins": 550,
        "special": {"id": "Key", "x": 988, "y": 268, "imageWidth": 11, "imageHeight": 32,
                    "src": "images/levels/level25/key.png"},
        "objects": ["Guitar", "Towel", "Baloon", "BaseballBall", "Bow", "Broom", "Clock", "Mask", "Belt", "Perfume",
                    "Adze", "Newspaper", "Cage", "TeddyBear", "Gaslight", "Secateur", "Pen", "Sunglasses", "Dumbbell",
                    "Dustpan", "TeaCup", "Ashtray", "Money", "ToyCar", "Pipe", "Crown", "CellPhone", "Crowbar",
                    "Waterpump", "Gloves", "Matchbox", "Glass", "Wallet"],
        "sheet": {"size": (512, 512), "untrimmed": ["Newspaper", "Money"],
                  "frames": ["Key", "Baloon", "Glass", "Belt", "BaseballBall", "Cage", "Adze", "CellPhone", "Clock",
                             "Wallet", "Dumbbell", "Gloves", "Dustpan", "Newspaper", "Guitar", "Sunglasses", "Pen",
                             "Matchbox", "Gaslight", "Crowbar", "Secateur", "Mask", "ToyCar", "Money", "Perfume",
                             "Pipe", "Waterpump", "Broom", "Ashtray", "Crown", "TeaCup", "TeddyBear", "Towel",
                             "Bow"]},
        "shapes": {"Key": (64, 40), "Baloon": (60, 100), "Glass": (36, 60), "Belt": (90, 40),
                   "BaseballBall": (36, 36), "Cage": (90, 120), "Adze": (90, 70), "CellPhone": (32, 64),
                   "Clock": (64, 64), "Wallet": (60, 44), "Dumbbell": (90, 40), "Gloves": (64, 70),
                   "Dustpan": (70, 80), "Newspaper": (90, 70), "Guitar": (70, 170), "Sunglasses": (76, 30),
                   "Pen": (14, 80), "Matchbox": (50, 32), "Gaslight": (50, 100), "Crowbar": (30, 120),
                   "Secateur": (50, 84), "Mask": (80, 56), "ToyCar": (76, 44), "Money": (70, 36), "Perfume": (40, 60),
                   "Pipe": (70, 36), "Waterpump": (90, 110), "Broom": (50, 180), "Ashtray": (64, 36),
                   "Crown": (76, 56), "TeaCup": (56, 44), "TeddyBear": (80, 100), "Towel": (70, 110),
                   "Bow": (40, 130)},
        "regions": {"high": (0, 0, 1280, 250), "sideboard": (0, 240, 1280, 470), "floor": (0, 450, 1280, 684)},
        "placement": {"high": ["Clock", "Mask", "Crown", "Towel", "Baloon", "Cage", "Gaslight", "Bow"],
                      "sideboard": ["Glass", "Perfume", "TeaCup", "Pen", "Sunglasses", "Matchbox", "Money", "Wallet",
                                    "CellPhone", "Ashtray", "Pipe", "Newspaper", "Secateur"],
                      "floor": ["Guitar", "TeddyBear", "Broom", "Waterpump", "Dumbbell", "Dustpan", "Crowbar", "Adze",
                                "Belt", "Gloves", "BaseballBall", "ToyCar"]},
        "fixed": {}, "sizes": {},
    },
    {
        "kind": "lost", "number": 1,
        "story": [
            "the backyard with the grave: the bird cage hangs from the tree and an arrow sticks in",
            "its trunk, a hunter's kit leans on the fence across the middle, the digging tools, the",
            "snake and the rose lie in the grass.",
        ],
        "background": "images/levels/level7/background.jpg", "music": "soundFiles/backyard.mp3",
        "toFind": 13, "time": "03:00", "coins": None, "special": None,
        "objects": ["Shovel", "Axe", "OilLamp", "Snake", "Rifle", "LeatherFlask", "Arrow", "BirdCage", "Binoculars",
                    "Gun", "SilverBullets", "Helmet", "Rose"],
        "sheet": {"size": (243, 431), "untrimmed": "all",
                  "frames": ["Arrow", "Axe", "Binoculars", "BirdCage", "Gun", "Helmet", "LeatherFlask", "OilLamp",
                             "Rifle", "Rose", "Shovel", "SilverBullets", "Snake"]},
        "shapes": {"Arrow": (20, 120), "Axe": (70, 100), "Binoculars": (70, 50), "BirdCage": (80, 110),
                   "Gun": (80, 50), "Helmet": (80, 60), "LeatherFlask": (50, 76), "OilLamp": (50, 90),
                   "Rifle": (30, 180), "Rose": (30, 90), "Shovel": (40, 130), "SilverBullets": (50, 40),
                   "Snake": (110, 60)},
        "regions": {"tree": (0, 0, 1280, 300), "fence": (0, 260, 1280, 500), "grass": (0, 460, 1280, 684)},
        "placement": {"tree": ["BirdCage", "Arrow"],
                      "fence": ["Rifle", "Gun", "Helmet", "OilLamp", "LeatherFlask", "Binoculars"],
                      "grass": ["Shovel", "Axe", "Snake", "SilverBullets", "Rose"]},
        "fixed": {}, "sizes": {},
    },
    {
        "kind": "lost", "number": 2,
        "story": [
            "the robot's room: the tin soldiers and the fairground toys on the high shelves, the toy",
            "animals and the car on the floor.",
        ],
        "background": "images/levels/level13/background.jpg", "music": "soundFiles/backyard.mp3",
        "toFind": 17, "time": "03:00", "coins": None, "special": None,
        "objects": ["Cat", "Mouse", "TinColonel", "TinLieutenant", "TinCommander", "TinSoldier", "TinSergeant", "Car",
                    "Clown", "Wolf", "Lion", "Dragon", "Buffalo", "Spider", "Snake", "Carousel", "FerrisWheel",
                    "SolarSystem", "TinOfficer"],
        "sheet": {"size": (269, 127), "untrimmed": "all",
                  "frames": ["Buffalo", "Car", "Carousel", "Cat", "Clown", "Dragon", "FerrisWheel", "Lion", "Mouse",
                             "Snake", "SolarSystem", "Spider", "TinColonel", "TinCommander", "TinLieutenant",
                             "TinOfficer", "TinSergeant", "TinSoldier", "Wolf"]},
        "shapes": {"Buffalo": (90, 70), "Car": (80, 44), "Carousel": (90, 100), "Cat": (70, 64), "Clown": (56, 100),
                   "Dragon": (100, 84), "FerrisWheel": (100, 110), "Lion": (90, 76), "Mouse": (50, 36),
                   "Snake": (90, 50), "SolarSystem": (100, 90), "Spider": (64, 56), "TinColonel": (30, 80),
                   "TinCommander": (30, 80), "TinLieutenant": (30, 80), "TinOfficer": (30, 80),
                   "TinSergeant": (30, 80), "TinSoldier": (30, 80), "Wolf": (84, 70)},
        "regions": {"shelves": (0, 0, 1280, 320), "floor": (0, 320, 1280, 684)},
        "placement": {"shelves": ["TinColonel", "TinLieutenant", "TinCommander", "TinSoldier", "TinSergeant",
                                  "TinOfficer", "Clown", "Carousel", "FerrisWheel", "SolarSystem"],
                      "floor": ["Cat", "Mouse", "Car", "Wolf", "Lion", "Dragon", "Buffalo", "Spider", "Snake"]},
        "fixed": {}, "sizes": {},
    },
    {
        "kind": "lost", "number": 3,
        "story": [
            "the park: butterflies in the air above the bushes, and on the flowers and bushes below.",
        ],
        "background": "images/levels/level16/background.jpg", "music": "soundFiles/act5.mp3",
        "toFind": 11, "time": "03:00", "coins": None, "special": None,
        "objects": ["CyanButterfly", "PurpleButterfly", "BlueButterfly2", "BlueButterfly", "PinkButterfly",
                    "GreenButterfly", "OrangeButterfly", "MagentaButterfly", "RedButterfly", "BrownButterfly",
                    "YellowButterfly"],
        "sheet": {"size": (392, 41), "untrimmed": "all",
                  "frames": ["BlueButterfly2", "BlueButterfly", "BrownButterfly", "CyanButterfly", "GreenButterfly",
                             "MagentaButterfly", "OrangeButterfly", "PinkButterfly", "PurpleButterfly",
                             "RedButterfly", "YellowButterfly"]},
        "shapes": {"BlueButterfly2": (56, 60), "BlueButterfly": (60, 62), "BrownButterfly": (58, 60),
                   "CyanButterfly": (60, 60), "GreenButterfly": (56, 62), "MagentaButterfly": (60, 58),
                   "OrangeButterfly": (58, 62), "PinkButterfly": (56, 58), "PurpleButterfly": (60, 62),
                   "RedButterfly": (58, 58), "YellowButterfly": (60, 60)},
        "regions": {"air": (0, 0, 1280, 330), "bushes": (0, 300, 1280, 684)},
        "placement": {"air": ["CyanButterfly", "PurpleButterfly", "BlueButterfly2", "PinkButterfly",
                              "OrangeButterfly"],
                      "bushes": ["BlueButterfly", "GreenButterfly", "MagentaButterfly", "RedButterfly",
                                 "BrownButterfly", "YellowButterfly"]},
        "fixed": {}, "sizes": {},
    },
    {
        "kind": "lost", "number": 4,
        "story": [
            "the globe room: a collector's trophies, weapons, maps and pictures on the walls, his",
            "gramophone, records, clothes and carvings on the floor.",
        ],
        "background": "images/levels/level8/background.jpg", "music": "soundFiles/backyard.mp3",
        "toFind": 14, "time": "03:00", "coins": None, "special": None,
        "objects": ["Gramophone", "LP", "Painting", "Gloves", "TribeMask", "Totem", "Sword", "Shield", "OldMap",
                    "Poster", "Jug", "Spider", "WolfHead", "Werewolf", "Jacket", "Butterfly"],
        "sheet": {"size": (548, 247), "untrimmed": "all",
                  "frames": ["Butterfly", "Gloves", "Gramophone", "Jacket", "Jug", "LP", "OldMap", "Painting",
                             "Poster", "Shield", "Spider", "Sword", "Totem", "TribeMask", "Werewolf", "WolfHead"]},
        "shapes": {"Butterfly": (60, 50), "Gloves": (64, 70), "Gramophone": (110, 130), "Jacket": (110, 130),
                   "Jug": (60, 90), "LP": (80, 80), "OldMap": (110, 80), "Painting": (120, 100),
                   "Poster": (90, 130), "Shield": (90, 110), "Spider": (64, 56), "Sword": (30, 150),
                   "Totem": (50, 160), "TribeMask": (70, 100), "Werewolf": (70, 120), "WolfHead": (90, 90)},
        "regions": {"walls": (0, 0, 1280, 330), "floor": (0, 300, 1280, 684)},
        "placement": {"walls": ["Painting", "Poster", "OldMap", "Shield", "Sword", "WolfHead", "TribeMask",
                                "Butterfly", "Spider"],
                      "floor": ["Gramophone", "LP", "Gloves", "Totem", "Jug", "Werewolf", "Jacket"]},
        "fixed": {}, "sizes": {},
    },
    {
        "kind": "lost", "number": 5,
        "story": [
            "the hall of the house: curiosities on the upper shelves and the walls (the clock, the",
            "ship, the globe, the bust, the eye, the parchment and the compass), the rest on the",
            "floor and the low furniture.",
        ],
        "background": "images/levels/level2/background.jpg", "music": "soundFiles/act1.mp3",
        "toFind": 16, "time": "03:00", "coins": None, "special": None,
        "objects": ["Car", "Pyramid", "Compass", "Cat", "WalkingStick", "BlueButterfly", "Key", "Ship", "Sphinx",
                    "Axe", "CuckooClock", "HourGlass", "Parchment", "Sculpture", "Globe", "Mouse", "Magnifier", "Eye"],
        "sheet": {"size": (256, 252), "untrimmed": "all",
                  "frames": ["Axe", "BlueButterfly", "Car", "Cat", "Compass", "CuckooClock", "Eye", "Globe",
                             "HourGlass", "Key", "Magnifier", "Mouse", "Parchment", "Pyramid", "Sculpture", "Ship",
                             "Sphinx", "WalkingStick"]},
        "shapes": {"Axe": (70, 100), "BlueButterfly": (60, 50), "Car": (80, 44), "Cat": (70, 64), "Compass": (60, 60),
                   "CuckooClock": (76, 110), "Eye": (60, 36), "Globe": (80, 96), "HourGlass": (44, 80),
                   "Key": (60, 40), "Magnifier": (50, 90), "Mouse": (50, 36), "Parchment": (70, 90),
                   "Pyramid": (90, 70), "Sculpture": (50, 110), "Ship": (100, 90), "Sphinx": (110, 70),
                   "WalkingStick": (20, 150)},
        "regions": {"high": (0, 0, 1280, 320), "low": (0, 300, 1280, 684)},
        "placement": {"high": ["CuckooClock", "Ship", "Globe", "Sculpture", "Eye", "Parchment", "Compass"],
                      "low": ["Car", "Pyramid", "Cat", "WalkingStick", "BlueButterfly", "Key", "Sphinx", "Axe",
                              "HourGlass", "Mouse", "Magnifier"]},
        "fixed": {}, "sizes": {},
    },
]


def readLevelKinds():
    """The hidden-object levels and the number of lost levels, as chapter.hpp states them: the
    rows of kChapter, each opening with its number and kind, and kLostLevelCount. Only that
    form is understood; anything else stops the tool rather than guessing."""
    with open(os.path.join(kRepositoryRoot, kChapterHeader), encoding="utf-8") as header:
        text = header.read()

    def declaration(pattern, shape):
        found = re.findall(pattern, text, re.MULTILINE | re.DOTALL)
        if len(found) != 1:
            sys.exit("%s: expected exactly one declaration of the form\n    %s" % (kChapterHeader, shape))
        return found[0]

    table = declaration(r"^inline constexpr auto kChapter = \[\] \{(.*?)^\}\(\);$",
                        "inline constexpr auto kChapter = [] { ... return std::to_array<ChainLevel>({ ... }); }();")
    count = declaration(r"^inline constexpr int kLostLevelCount = ([0-9]+);$",
                        "inline constexpr int kLostLevelCount = 5;")
    rows = re.findall(r"\{\s*([0-9]+),\s*(adventure|hiddenObjects)\s*,", table)
    if not rows:
        sys.exit("%s: kChapter holds no row of the form {NUMBER, KIND, ...}" % kChapterHeader)
    numbers = [int(number) for number, _ in rows]
    if numbers != list(range(1, len(numbers) + 1)):
        sys.exit("%s: kChapter's rows are not levels 1 to %d in order: %s"
                 % (kChapterHeader, len(numbers), ", ".join(map(str, numbers))))
    hidden = [int(number) for number, kind in rows if kind == "hiddenObjects"]
    return hidden, int(count)


def levelLabel(kind, number):
    return ("lost level %d" if kind == "lost" else "level %d") % number


def labelOf(level):
    return levelLabel(level["kind"], level["number"])


def checkLevelsAgainstKinds(hidden, lostCount):
    """LEVELS holds exactly the levels of chapter.hpp, in its order: the hidden-object
    levels as listed there, then lost levels 1 to kLostLevelCount."""
    expected = [("level", n) for n in hidden] + [("lost", n) for n in range(1, lostCount + 1)]
    actual = [(level["kind"], level["number"]) for level in LEVELS]
    if actual == expected:
        return
    missing = [label for label in expected if label not in actual]
    extra = [label for label in actual if label not in expected]
    twice = sorted({label for label in actual if actual.count(label) > 1})
    problems = ["%s %s" % (words, ", ".join(levelLabel(*label) for label in labels))
                for words, labels in (("has no entry for", missing), ("has an entry for an unlisted", extra),
                                      ("lists twice", twice)) if labels]
    if not problems:
        problems = ["lists its levels in another order; the header's order is %s"
                    % ", ".join(levelLabel(*label) for label in expected)]
    sys.exit("the LEVELS table of %s does not hold the levels of %s:\n  %s"
             % (os.path.basename(__file__), kChapterHeader, "\n  ".join(problems)))


def descriptorName(level):
    folder = "levels" if level["kind"] == "level" else "lostLevels"
    return "images.%s.level%d.objeler" % (folder, level["number"])


def setupName(level):
    """The record's function, which is also its file's name."""
    return ("lostLevel%dSetup" if level["kind"] == "lost" else "level%dSetup") % level["number"]


def isTrimmed(level, name):
    untrimmed = level["sheet"]["untrimmed"]
    return untrimmed != "all" and name not in untrimmed


def margins(index):
    """Transparent margins (left, top, right, bottom) of a trimmed frame: a few pixels each."""
    return (1 + index % 3, 1 + (index + 1) % 3, 1 + (index + 2) % 3, 1 + (index + 1) % 2)


def framesAt(level, scale):
    """Untrimmed size and stored rectangle size of every frame at one scale."""
    result = {}
    for index, name in enumerate(level["sheet"]["frames"]):
        width, height = level["shapes"][name]
        width, height = max(kLeastSide, round(width * scale)), max(kLeastSide, round(height * scale))
        if isTrimmed(level, name):
            left, top, right, bottom = margins(index)
            stored = (width - left - right, height - top - bottom)
            result[name] = {"full": (width, height), "stored": stored, "source": (left, top)}
        else:
            result[name] = {"full": (width, height), "stored": (width, height), "source": None}
    return result


def shelfPack(frames, sheetWidth, sheetHeight):
    """Tallest first, left to right in rows; the top-left corner of every frame, or None."""
    order = sorted(frames, key=lambda n: (-frames[n]["stored"][1], -frames[n]["stored"][0], n))
    corners = {}
    x, y, rowHeight = kSheetBorder, kSheetBorder, 0
    for name in order:
        width, height = frames[name]["stored"]
        if x + width + kSheetBorder > sheetWidth:
            x, y, rowHeight = kSheetBorder, y + rowHeight + kSheetSpacing, 0
        if x + width + kSheetBorder > sheetWidth or y + height + kSheetBorder > sheetHeight:
            return None
        corners[name] = (x, y)
        x += width + kSheetSpacing
        rowHeight = max(rowHeight, height)
    return corners


def layOutSheet(level):
    """The frames at the largest scale, in steps of 1/400 and at most 1, at which they fit the
    sheet, and the sheet's size. A sheet too small for its frames at their least side, at any
    scale, grows downwards in steps of 8 until they fit."""
    sheetWidth, sheetHeight = level["sheet"]["size"]
    while sheetHeight <= 4096:
        for step in range(400, 0, -1):
            frames = framesAt(level, step / 400)
            corners = shelfPack(frames, sheetWidth, sheetHeight)
            if corners is not None:
                for name, corner in corners.items():
                    frames[name]["corner"] = corner
                return frames, (sheetWidth, sheetHeight)
        sheetHeight += 8
    sys.exit("the frames of %s do not fit its sheet" % descriptorName(level))


def overlaps(a, b, gap):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return abs(ax - bx) * 2 < aw + bw + 2 * gap and abs(ay - by) * 2 < ah + bh + 2 * gap


def clearance(box, placed):
    x, y, w, h = box
    best = float("inf")
    for px, py, pw, ph in placed:
        best = min(best, max(abs(x - px) - (w + pw) / 2, abs(y - py) - (h + ph) / 2))
    return best


def placeObjects(level, frames):
    """Centres of all findable objects: the fixed ones, then the rest largest first, each at
    the best spread of a few random free spots of its region."""
    rng = random.Random(level["kind"] + str(level["number"]))
    findable = level["objects"] + ([level["special"]["id"]] if level["special"] else [])
    fixed = dict(level["fixed"])
    if level["special"]:
        fixed[level["special"]["id"]] = (level["special"]["x"], level["special"]["y"])
    regionOf = {name: region for region, names in level["placement"].items() for name in names}
    missing = [n for n in findable if n not in fixed and n not in regionOf]
    if missing:
        sys.exit("%s has no region for %s" % (labelOf(level), missing))

    centres, placed = {}, []
    for name, (x, y) in fixed.items():
        width, height = frames[name]["full"]
        centres[name] = (x, y)
        placed.append((x, y, width, height))
    for name in sorted((n for n in findable if n not in fixed),
                       key=lambda n: (-frames[n]["full"][0] * frames[n]["full"][1], n)):
        width, height = frames[name]["full"]
        left, top, right, bottom = level["regions"][regionOf[name]]
        left, top, right = max(left, kEdge), max(top, kEdge), min(right, kPictureWidth - kEdge)
        xs = range(left + (width + 1) // 2, right - (width + 1) // 2 + 1)
        ys = range(top + (height + 1) // 2, bottom - (height + 1) // 2 + 1)
        if not xs or not ys:
            sys.exit("%s does not fit its region in %s" % (name, labelOf(level)))
        free = []
        for _ in range(4000):
            box = (rng.choice(xs), rng.choice(ys), width, height)
            if not any(overlaps(box, other, kGap) for other in placed):
                free.append(box)
                if len(free) == 24:
                    break
        if not free:
            sys.exit("no room for %s in %s" % (name, labelOf(level)))
        box = max(free, key=lambda b: clearance(b, placed))
        centres[name] = box[:2]
        placed.append(box)
    return centres


def check(level, frames, centres):
    boxes = [(name, (x, y) + frames[name]["full"]) for name, (x, y) in centres.items()]
    for name, (x, y, w, h) in boxes:
        if min(w, h) < kLeastSide:
            sys.exit("%s of %s is smaller than %d on a side" % (name, labelOf(level), kLeastSide))
        if x * 2 < w or (kPictureWidth - x) * 2 < w or y * 2 < h or (kBarTop - y) * 2 < h:
            sys.exit("%s of %s is not inside the picture above the bar" % (name, labelOf(level)))
    for i, (a, boxA) in enumerate(boxes):
        for b, boxB in boxes[i + 1:]:
            if overlaps(boxA, boxB, 0):
                sys.exit("%s and %s overlap in %s" % (a, b, labelOf(level)))


def frameLine(name, frame):
    (x, y), (width, height) = frame["corner"], frame["stored"]
    rect = ".x = %d, .y = %d, .width = %d, .height = %d" % (x, y, width, height)
    line = '{"%s", {%s' % (name, rect)
    if frame["source"]:
        line += ",\n" + " " * (len(line) - len(rect)) + (
            ".sourceX = %d, .sourceY = %d, .sourceWidth = %d, .sourceHeight = %d" % (frame["source"] + frame["full"]))
    return line + "}},"


# The first lines of every file the tool writes.
kGeneratedNotice = [
    "// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it",
    "// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.",
]


def sheetsSource(laidOut):
    lines = kGeneratedNotice + [
        "// The object sheets (\"objeler\") of the hidden-object levels and the lost levels: one frame",
        "// for every findable object of the level, the special item included, named like the object's",
        "// id and listed in frame-number order. Each sheet's frames share one scale that fits them into",
        "// the sheet; trimmed frames keep a few pixels of transparent margin outside the stored part.",
        "// The tool lays the sheets out together with the levels' object positions.",
        '#include "game/sheets/sheetTables.hpp"',
        "",
        "namespace game::sheets {",
        "",
        "NamedDescriptors hiddenObjectSheets() {",
        "    return {",
    ]
    for level, frames, (width, height) in laidOut:
        lines.append('        {"%s",' % descriptorName(level))
        lines.append("         {.sheetContentWidth = %d,"  % width)
        lines.append("          .sheetContentHeight = %d," % height)
        lines.append("          .frames = {")
        for name in level["sheet"]["frames"]:
            lines += ["              " + line for line in frameLine(name, frames[name]).split("\n")]
        lines.append("          }}},")
    lines += ["    };", "}", "", "}  // namespace game::sheets", ""]
    return "\n".join(lines)


def setupSource(level, frames, centres):
    lost = level["kind"] == "lost"
    title = ("Lost level %d" if lost else "Level %d") % level["number"]
    story = " ".join(level["story"])
    story = "%s's record. %s" % (title, story[0].upper() + story[1:])
    lines = kGeneratedNotice + ["// " + line for line in textwrap.wrap(story, 93)]
    lines += [
        "// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40",
        "// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and",
        "// above the bottom bar (y = 684), where the story puts it, and clear of every other; width",
        "// and height are the frame's size where the level's design gives none. The tool places the",
        "// objects together with the level's object sheet.",
        '#include "game/setup/levelSetup.hpp"',
        "",
        "namespace game::setup {",
        "",
        "HiddenObjectSetup %s() {" % setupName(level),
        "    return {",
        '        .background = "%s",' % level["background"],
        '        .music = "%s",' % level["music"],
        "        .noOfObjectsToFind = %d," % level["toFind"],
        '        .timeRequired = "%s",' % level["time"],
    ]
    if level["coins"] is not None:
        lines.append("        .coinReward = %d," % level["coins"])
    special = level["special"]
    if special:
        name = special["id"]
        width, height = frames[name]["full"]
        fields = '.id = "%s", .x = %d, .y = %d, .imageWidth = %d, .imageHeight = %d' % (
            name, special["x"], special["y"], special.get("imageWidth", width), special.get("imageHeight", height))
        lines.append("        .specialItem = SpecialItem{%s%s}," % (
            fields, ',\n                                   .src = "%s"' % special["src"] if "src" in special else ""))
    lines.append("        .objects = {")
    for name in level["objects"]:
        x, y = centres[name]
        width, height = level["sizes"].get(name, frames[name]["full"])
        lines.append('            {.id = "%s", .x = %d, .y = %d, .width = %d, .height = %d, .canBeFound = true},'
                     % (name, x, y, width, height))
    unitName = ("lostLevelUnitName(%d)" if lost else "levelUnitName(%d)") % level["number"]
    lines += ["        },", "    };", "}", "",
              "const SetupRegistration kRegistration{%s, %s};" % (unitName, setupName(level)), "",
              "}  // namespace game::setup", ""]
    return "\n".join(lines)


def write(root, path, text):
    path = os.path.join(root, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    parser = argparse.ArgumentParser(description="Lays out the hidden-object sheets and writes their C++ tables.")
    parser.add_argument("--out", metavar="DIR", default=kRepositoryRoot,
                        help="the folder to write src/game/... into (default: the repository)")
    root = parser.parse_args().out
    checkLevelsAgainstKinds(*readLevelKinds())
    laidOut = []
    for level in LEVELS:
        for name in level["objects"] + ([level["special"]["id"]] if level["special"] else []):
            if name not in level["sheet"]["frames"]:
                sys.exit("%s of %s has no frame" % (name, labelOf(level)))
        frames, size = layOutSheet(level)
        centres = placeObjects(level, frames)
        check(level, frames, centres)
        laidOut.append((level, frames, size))
        folder = "lostLevels" if level["kind"] == "lost" else "levels"
        write(root, "src/game/setup/%s/%s.cpp" % (folder, setupName(level)), setupSource(level, frames, centres))
    write(root, "src/game/sheets/hiddenObjectSheets.cpp", sheetsSource(laidOut))


if __name__ == "__main__":
    main()
