// Sprite sequences: frame timing, pausing mid-step, the end event, and trimmed frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/display.hpp"

using namespace engine;

namespace {

// Drives sprites through an Animator in updates of a sixtieth of a second and checks what shows
// just before and just after a boundary. The sprite tests build on hintButton or a small looping
// sheet and move time with run, so one 3750 ms step is 225 updates. frame() gives the place in the
// sequence and sheetFrame() the picture in the sheet, both counted from 1.
constexpr double kFrame = 1000.0 / 60.0;

// The hint button's shape: 16 frames of 82 by 82, shown 16, 1, 2, ... 15 over 60 s, once.
std::shared_ptr<Sprite> hintButton(Animator& animator) {
    auto sheet = ImageSheet::grid("images/common/inventory/hintButton.png", 82, 82, 16, 82 * 16);
    std::vector<int> order{16};
    for (int i = 1; i <= 15; ++i) order.push_back(i);
    return std::make_shared<Sprite>(&animator, sheet, std::vector<SequenceDef>{{"hint", order, 1, 0, 60000, 1}});
}

void run(Animator& a, double ms) {
    // The small allowance stops a quotient that rounding leaves a hair above a whole number from
    // adding an update: 3750 ms must give 225, not 226.
    for (int i = 0, n = int(std::ceil(ms / kFrame - 1e-9)); i < n; ++i) a.update(kFrame);
}

TEST(Sprites, SixteenFramesOverSixtySecondsStepEvery3750ms) {
    Animator animator;
    auto s = hintButton(animator);
    EXPECT_FLOAT_EQ(s->width, 82);
    s->play();
    EXPECT_EQ(s->sheetFrame(), 16);
    run(animator, 3750 - kFrame);
    EXPECT_EQ(s->frame(), 1);
    run(animator, kFrame);
    EXPECT_EQ(s->frame(), 2);
    EXPECT_EQ(s->sheetFrame(), 1);
    run(animator, 3750 * 13);
    EXPECT_EQ(s->frame(), 15);
}

TEST(Sprites, PausingMidStepResumesWhereItStood) {
    Animator animator;
    auto s = hintButton(animator);
    s->setFrame(2);
    s->play();
    run(animator, 2000);
    s->pause();
    run(animator, 10000);
    EXPECT_EQ(s->frame(), 2);
    s->play();
    // 120 updates ran before the pause, so 104 more stop one short of 225; the paused time counts
    // for nothing.
    run(animator, 1750 - kFrame);
    EXPECT_EQ(s->frame(), 2);
    run(animator, kFrame);
    EXPECT_EQ(s->frame(), 3);
}

TEST(Sprites, EndEventAfterTheLastFrameHasHadItsTime) {
    Animator animator;
    auto s = hintButton(animator);
    std::vector<SpriteEvent::Phase> phases;
    s->addSpriteListener([&](const SpriteEvent& e) {
        if (e.phase != SpriteEvent::Phase::next) phases.push_back(e.phase);
    });
    s->setFrame(2);
    s->play();
    // From place 2 there are 15 places left, 56250 ms in all.
    run(animator, 15 * 3750 - kFrame);
    EXPECT_EQ(phases, (std::vector<SpriteEvent::Phase>{SpriteEvent::Phase::began}));
    run(animator, kFrame);
    EXPECT_EQ(phases.back(), SpriteEvent::Phase::ended);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->frame(), 16);
    EXPECT_EQ(animator.playingCount(), 0u);
}

TEST(Sprites, LoopingSequenceReportsLoops) {
    Animator animator;
    auto sheet = ImageSheet::grid("s.png", 10, 10, 4, 40);
    auto s = std::make_shared<Sprite>(&animator, sheet, std::vector<SequenceDef>{{"spin", {}, 1, 4, 400, 0}});
    int loops = 0;
    s->addSpriteListener([&](const SpriteEvent& e) { loops += e.phase == SpriteEvent::Phase::loop; });
    s->play();
    // A turn takes 24 updates, so the third loop falls on the last of these 72.
    run(animator, 1200);
    EXPECT_EQ(loops, 3);
    EXPECT_TRUE(s->isPlaying());
}

TEST(Sprites, RemovedSpriteStopsBeingAnimated) {
    Animator animator;
    auto s = hintButton(animator);
    s->play();
    // Drops the only owner in mid-play: the animator must not keep the sprite alive.
    s.reset();
    run(animator, 100);
    EXPECT_EQ(animator.playingCount(), 0u);
}

TEST(Sheets, GridFramesRunRowByRowAndTrimmedFramesKeepTheirUntrimmedSize) {
    auto sheet = ImageSheet::grid("g.png", 217, 217, 4, 434);
    ASSERT_EQ(sheet->frameCount(), 4);
    // Two columns fit in 434, so frame 3 opens the second row.
    EXPECT_EQ(sheet->frame(3)->x, 0);
    EXPECT_EQ(sheet->frame(3)->y, 217);
    EXPECT_EQ(sheet->frame(5), nullptr);

    SheetFrame trimmed{10, 20, 30, 40, 5, 6, 50, 60};
    EXPECT_FLOAT_EQ(trimmed.untrimmedWidth(), 50);
    EXPECT_FLOAT_EQ(trimmed.untrimmedHeight(), 60);
}

}  // namespace
