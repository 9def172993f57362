// The toolkit's scene parts and audio: the layer stack and its pinch handler, the captions
// and their timing, object sounds that do not pile up, the sound switch's volume rules
// (a channel variable that holds no channel yet reaches the whole output), the level
// music, setLabel and pointInRect.
#include <gtest/gtest.h>

#include "toolkitTestSupport.hpp"

using namespace toolkittest;

namespace {

// Children come back in the group's own order, so comparing this list with an expected one checks
// the stacking order as well as the names. An extra, missing or swapped layer makes the vectors
// differ.
std::vector<std::string> childNames(const engine::Group& group) {
    std::vector<std::string> names;
    for (const auto& child : group.children()) names.push_back(child->name);
    return names;
}

TEST(ToolkitLayers, StackFromRoomToMenuWithTheRoomPannedByThePinchHandler) {
    ToolkitGame t;
    LevelScene& level = t.enterLevel();
    EXPECT_EQ((std::vector<std::string>{"roomGroup", "popupLayer", "interfaceLayer", "borderLayer", "menuLayer"}),
              childNames(level.view()));
    EXPECT_EQ((std::vector<std::string>{"roomLayer", "hintLayer"}), childNames(*level.layers.roomGroup));
    // The popup and menu layers exist from the start but begin fully transparent.
    EXPECT_EQ(0, level.layers.popupLayer->alpha);
    EXPECT_EQ(0, level.layers.menuLayer->alpha);
    EXPECT_EQ(4u, level.layers.borderLayer->numChildren());

    // A drag on the background pans the room, at scale 1 only upwards and by at most 80.
    t.game.driver.dragBetween({640, 400}, {600, 100});
    // The drag asks for 40 to the left and 300 up. At scale 1 the room has no sideways play, so x
    // stays 0, and the upward move is cut to 80. The hint layer must get the same offset, or hints
    // would drift away from the room under them.
    EXPECT_EQ(0, level.layers.roomLayer->x);
    EXPECT_EQ(-80, level.layers.roomLayer->y);
    EXPECT_EQ(-80, level.layers.hintLayer->y);
}

TEST(ToolkitCaptions, PlacedOnTheBarAndNearTheTopOnBothContentAreas) {
    for (const char* model : {"Desktop", "iPhone12,1"}) {
        SCOPED_TRACE(model);
        ToolkitGame t(gametest::device(model));
        LevelScene& level = t.enterLevel();
        // The toolkit state holds the captions weakly, as the scene's display tree owns them. The
        // locks must succeed before anything is read through them.
        auto text = t.toolkit().textCaption.lock();
        auto interaction = t.toolkit().interactionCaption.lock();
        ASSERT_TRUE(text && interaction);
        // Display objects are placed by their centre, so half the height is taken off to get a top
        // edge. The bar's centre is 50 above the bottom of the content area, which puts its top
        // 100 above the bottom and the caption's top edge 95 above it.
        const float barTop = level.bar->y - kBarHeight / 2;
        EXPECT_FLOAT_EQ(barTop + 5, text->y - text->height / 2);
        EXPECT_FLOAT_EQ(90, interaction->y - interaction->height / 2);
        EXPECT_FLOAT_EQ(t.engine().contentWidth() / 2, text->x);
        // The font size is scaled by the device's image multiplier, so the expected value is
        // computed from the state instead of being one fixed number for both models.
        EXPECT_FLOAT_EQ(23 * t.state().imageMultiplier, text->def().fontSize);
        EXPECT_EQ(t.state().font_2, interaction->def().font);
        EXPECT_EQ("", text->text());
        EXPECT_EQ(0, text->alpha);
    }
}

TEST(ToolkitCaptions, HoldForTwoSecondsThenFadeOverHalfASecond) {
    ToolkitGame t;
    // The builder runs at the end of the scene's create, when the layers, captions and actions
    // already exist. That is why it can put objects straight into the room layer.
    t.enterLevel(1, [&](LevelScene& s) {
        t.area("pil", 550, 495, 100, 100, *s.layers.roomLayer);
        t["pil"].objText = "A battery";
        t["pil"].objInteractionText = "Still charged";
        t.area("missing", 300, 300, 100, 100, *s.layers.roomLayer);
        t["missing"].objText = game::kNoString;
        t["missing"].objInteractionText = "";
    });
    auto text = t.toolkit().textCaption.lock();
    auto interaction = t.toolkit().interactionCaption.lock();

    t.actions().giveInformation({Phase::began, 0, {}, {}, 0, {}}, t.objects["pil"]);
    EXPECT_EQ("", text->text()) << "a touch acts when it ends";
    t.actions().giveInformation(t.endedOn("pil"), t.objects["pil"]);
    EXPECT_EQ("A battery", text->text());
    EXPECT_EQ("Still charged", interaction->text());
    EXPECT_EQ(1, text->alpha);
    // Time is counted from the ended touch. At 1950 ms the hold of 2000 ms is not over, at 2250 ms
    // the fade is halfway through its 500 ms, and at 2550 ms it is done. The tolerance of 0.05 on
    // the halfway value allows for 25 ms of frame rounding.
    t.wait(1950);
    EXPECT_EQ(1, interaction->alpha);
    t.wait(300);
    EXPECT_NEAR(0.5, interaction->alpha, 0.05);
    t.wait(300);
    EXPECT_EQ(0, text->alpha);
    EXPECT_EQ(0, interaction->alpha);

    // A key missing from the string tables shows an empty caption for the usual time; an
    // empty text leaves its caption alone.
    t.actions().giveInformation(t.endedOn("missing"), t.objects["missing"]);
    EXPECT_EQ("", text->text());
    EXPECT_EQ(1, text->alpha);
    // The old words are still there and the alpha is still 0, so the empty text neither overwrote
    // the caption nor made it visible again.
    EXPECT_EQ("Still charged", interaction->text());
    EXPECT_EQ(0, interaction->alpha);
}

TEST(ToolkitObjectSounds, ASecondSoundIsDroppedWhileTheFirstPlays) {
    ToolkitGame t;
    // A length of 300 ms puts the touch at 100 ms inside the first sound and the check at 400 ms
    // after its end.
    t.game.fake.audio.durations["soundFiles/06.mp3"] = 300;
    t.enterLevel(1, [&](LevelScene& s) {
        for (const char* id : {"fener", "kanca"}) {
            t.area(id, 300, 300, 100, 100, *s.layers.roomLayer);
            t[id].objSound = "soundFiles/06.mp3";
        }
        // The loop gave both objects the same file. This one gets its own, so that the play log
        // can tell which object was heard.
        t["kanca"].objSound = "soundFiles/11.mp3";
        s.actions->playMusic("", {{"fener", t.engine().audio().loadSound("soundFiles/06.mp3")},
                                  {"kanca", t.engine().audio().loadSound("soundFiles/11.mp3")}});
    });
    t.actions().giveInformation(t.endedOn("fener"), t.objects["fener"]);
    t.wait(100);
    t.actions().giveInformation(t.endedOn("kanca"), t.objects["kanca"]);
    EXPECT_EQ(1, t.played("soundFiles/06.mp3"));
    EXPECT_EQ(0, t.played("soundFiles/11.mp3")) << "dropped, not queued";
    t.wait(300);
    // The end of the first sound clears the busy flag without any further touch. The dropped sound
    // must still be missing from the log here, and a fresh touch then plays it.
    EXPECT_FALSE(t.toolkit().objectSoundBusy);
    EXPECT_EQ(0, t.played("soundFiles/11.mp3"));
    t.actions().giveInformation(t.endedOn("kanca"), t.objects["kanca"]);
    EXPECT_EQ(1, t.played("soundFiles/11.mp3"));
}

TEST(ToolkitObjectSounds, NoneWithSoundOffAndNoneLeftBusy) {
    ToolkitGame t;
    // The switch is set before the level is entered, so both the music request and the later touch
    // find the sound off.
    t.state().isSoundOn = false;
    t.enterLevel(1, [&](LevelScene& s) {
        t.area("fener", 300, 300, 100, 100, *s.layers.roomLayer);
        t["fener"].objSound = "soundFiles/06.mp3";
        s.actions->playMusic("soundFiles/act1.mp3", {{"fener", t.engine().audio().loadSound("soundFiles/06.mp3")}});
    });
    t.actions().giveInformation(t.endedOn("fener"), t.objects["fener"]);
    EXPECT_EQ(0, t.played("soundFiles/06.mp3"));
    EXPECT_EQ(0, t.played("soundFiles/act1.mp3"));
    // The end of a sound is what frees the flag. Were it set with nothing playing, no such end
    // would come and later object sounds would be dropped.
    EXPECT_FALSE(t.toolkit().objectSoundBusy);
}

// The sound switch of the level menu, from the toolkit's load to the level's music.
struct SwitchCase {
    const char* name;
    bool soundOnAtLoad;
    bool useEveryChannel;  // music, an object sound, a popup sound and an inventory sound have played
    // Expected engine master volume after the switch goes off, and below it after the switch goes
    // on again.
    float masterAfterOff;
    float masterAfterOn;
};

TEST(ToolkitSoundSwitch, VolumesFollowTheChannelVariables) {
    const SwitchCase cases[] = {
        // Nothing has played: every setting reaches the master volume.
        {"loaded with sound off", false, false, 0, 2},
        {"loaded with sound on", true, false, 0, 2},
        // Every channel variable holds its channel: the master volume is left alone.
        {"every channel used", true, true, 2, 2},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToolkitGame t;
        t.state().isSoundOn = c.soundOnAtLoad;
        // This first call loads the toolkit, which sets the master volume from isSoundOn, so the
        // setting has to be in place before it.
        game::toolkitState(t.parts());
        // The engine reports the 2 it was given, while the fake platform's master receives 1.
        EXPECT_EQ(c.soundOnAtLoad ? 2 : 0, t.engine().audio().volume());
        EXPECT_EQ(c.soundOnAtLoad ? 1 : 0, t.game.fake.audio.master);
        std::shared_ptr<engine::Button> button;
        t.enterLevel(1, [&](LevelScene& s) {
            button = engine::newButton(t.engine().display(), t.engine().touch(), s.layers.menuLayer.get(),
                                       {.id = "buttonSound"});
            if (!c.useEveryChannel) return;
            t.area("fener", 300, 300, 100, 100, *s.layers.roomLayer);
            t["fener"].objSound = "soundFiles/06.mp3";
            s.actions->playMusic("soundFiles/act1.mp3", {{"fener", t.engine().audio().loadSound("soundFiles/06.mp3")}});
        });
        // Taken by reference, so the channel variables read below show what the later actions
        // store in them.
        game::ToolkitState& k = t.toolkit();
        if (c.useEveryChannel) {
            t.actions().giveInformation(t.endedOn("fener"), t.objects["fener"]);
            t.actions().openPopup(t.endedOn("fener"), t.scene->shade, t.scene->background, t.objects["fener"]);
            // No inventory action runs in this case, so the sound is played directly and its
            // channel stored by hand. All four variables must be non-zero, because one without a
            // channel would send the setting to the master volume and spoil the expected 2.
            k.inventorySoundChannel = t.engine().audio().play(k.inventorySound);
            ASSERT_TRUE(k.musicChannel && k.objSoundChannel && k.popupSoundChannel && k.inventorySoundChannel);
        }
        // A case loaded with sound off needs one extra press, so that the next press switches from
        // on to off in every case. Its master volume goes from 0 at load to on, then to 0, and
        // finally to 2.
        if (!c.soundOnAtLoad) t.actions().setSound(*button);  // on first
        t.actions().setSound(*button);
        EXPECT_FALSE(t.state().isSoundOn);
        EXPECT_EQ("Sound off", button->label());
        EXPECT_EQ(c.masterAfterOff, t.engine().audio().volume());
        // Zero means that the variable holds no channel, so only the channels in use are asked for
        // their volume.
        for (int channel : {k.musicChannel, k.objSoundChannel, k.popupSoundChannel, k.inventorySoundChannel})
            if (channel) {
                EXPECT_EQ(0, t.engine().audio().volume(channel));
            }
        if (c.useEveryChannel) {
            EXPECT_TRUE(t.engine().audio().isPaused(k.musicChannel));
        }
        EXPECT_EQ(false, t.context().preferences.get("settings")->at(1)) << "the whole record saved";

        t.actions().setSound(*button);
        EXPECT_TRUE(t.state().isSoundOn);
        EXPECT_EQ("Sound on", button->label());
        EXPECT_EQ(c.masterAfterOn, t.engine().audio().volume());
        if (c.useEveryChannel) {
            EXPECT_TRUE(t.engine().audio().isPlaying(k.musicChannel));
            EXPECT_EQ(2, t.engine().audio().volume(k.musicChannel));
        }
    }
}

TEST(ToolkitSoundSwitch, OffPausesTheMusicAndOnResumesIt) {
    ToolkitGame t;
    std::shared_ptr<engine::Button> button;
    t.enterLevel(1, [&](LevelScene& s) {
        button = engine::newButton(t.engine().display(), t.engine().touch(), s.layers.menuLayer.get(),
                                   {.id = "buttonSound"});
        s.actions->playMusic("soundFiles/act1.mp3", {});
    });
    const int channel = t.toolkit().musicChannel;
    ASSERT_NE(0, channel);
    EXPECT_EQ(-1, t.game.fake.audio.voices[channel].loops);
    t.wait(500);
    t.actions().setSound(*button);
    // The remaining time is read right after the pause and compared exactly half a second later,
    // since a paused voice must not count down at all.
    const double left = t.game.fake.audio.voices[channel].left;
    t.wait(500);
    EXPECT_EQ(left, t.game.fake.audio.voices[channel].left) << "paused where it was";
    t.actions().setSound(*button);
    EXPECT_EQ(1, t.played("soundFiles/act1.mp3")) << "resumed, not restarted";
    EXPECT_TRUE(t.engine().audio().isPlaying(channel));
}

TEST(ToolkitSoundSwitch, ALevelEnteredWithSoundOffStartsItsMusicWhenSwitchedOn) {
    ToolkitGame t;
    t.state().isSoundOn = false;
    std::shared_ptr<engine::Button> button;
    t.enterLevel(1, [&](LevelScene& s) {
        button = engine::newButton(t.engine().display(), t.engine().touch(), s.layers.menuLayer.get(),
                                   {.id = "buttonSound"});
        s.actions->playMusic("soundFiles/act1.mp3", {});
    });
    EXPECT_EQ(0, t.played("soundFiles/act1.mp3"));
    // With the sound off, playMusic leaves no stream behind. The press below therefore has to
    // start the level's music itself, and the channel can only be read after it.
    EXPECT_FALSE(t.toolkit().musicStream);
    t.actions().setSound(*button);
    EXPECT_EQ(1, t.played("soundFiles/act1.mp3"));
    const int channel = t.toolkit().musicChannel;
    EXPECT_EQ(-1, t.game.fake.audio.voices[channel].loops);
    EXPECT_EQ(2, t.engine().audio().volume());
}

TEST(ToolkitSetLabel, KeepsTheLabelWhereItWasBeforeTheFirstRelabel) {
    ToolkitGame t;
    std::shared_ptr<engine::Button> button;
    t.enterLevel(1, [&](LevelScene& s) {
        button = engine::newButton(t.engine().display(), t.engine().touch(), s.layers.menuLayer.get(),
                                   {.id = "buttonSound", .label = "", .width = 313, .height = 111});
    });
    // The height is taken while the label is still empty, before setLabel has touched it.
    const float before = button->labelText().y;
    t.actions().setLabel(*button, "Sound on");
    // Moves the text away on purpose. If setLabel started from the current position, the second
    // call would leave it at before + 7 instead of before.
    button->labelText().y += 7;
    t.actions().setLabel(*button, "Sound off");
    EXPECT_EQ("Sound off", button->label());
    EXPECT_EQ(before, button->labelText().y);
}

TEST(ToolkitPointInRect, EdgesCountAsInside) {
    struct Case {
        float x, y;
        bool inside;
    };
    // The rectangle starts at 10, 20 and measures 100 by 50, so it spans 10 to 110 across and 20
    // to 70 down. The first row tests three corners and the middle. Each point of the second row
    // misses a different side by 0.1 while its other coordinate stays well inside.
    const Case cases[] = {
        {10, 20, true},    {110, 70, true},     {60, 45, true},     {10, 70, true},
        {9.9f, 45, false}, {110.1f, 45, false}, {60, 19.9f, false}, {60, 70.1f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.inside, game::pointInRect(c.x, c.y, 10, 20, 100, 50)) << c.x << "," << c.y;
}

}  // namespace
