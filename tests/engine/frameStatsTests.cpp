// Frame statistics: the summary of a scene's frame times, and what the engine measures into
// them: the logic steps since the last drawn frame and the draw list as its work, the whole
// frame with drawing and presenting, how many steps each frame shows (none: a repeat), each
// frame under the scene that is current when drawn; frames left out for showing the last one
// again, and where each scene's longest work fell.
#include "engine/frameStats.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "fakePlatform.hpp"

using namespace engine;

namespace {

TEST(FrameStats, SummaryTakesTheMedianNinetyFifthPercentileAndLongestOfRealFrames) {
    struct Case {
        std::vector<double> samples;
        double median, p95, longest;
    };
    std::vector<double> twenty;
    for (int i = 20; i >= 1; --i) twenty.push_back(i);
    std::vector<double> hundredWithOneStall(99, 1.0);
    hundredWithOneStall.push_back(40);
    const Case cases[] = {
        {{}, 0, 0, 0},        {{3}, 3, 3, 3},
        {{5, 1, 3}, 3, 5, 5}, {{4, 1, 3, 2}, 2, 4, 4},  // the lower middle: a frame that was measured
        {twenty, 10, 19, 20}, {hundredWithOneStall, 1, 1, 40},
    };
    for (const auto& c : cases) {
        FrameStats::Summary s = FrameStats::summarise(c.samples);
        EXPECT_EQ(s.medianMs, c.median) << c.samples.size();
        EXPECT_EQ(s.p95Ms, c.p95) << c.samples.size();
        EXPECT_EQ(s.longestMs, c.longest) << c.samples.size();
    }
}

TEST(FrameStats, FramesOfAScenePoolOverItsVisitsInTheOrderScenesFirstCame) {
    FrameStats stats;
    // Presents 10 ms apart for the logo, then one 40 ms after the previous for the menu; two
    // logo frames, one just past a 60 Hz refresh, and one menu frame are slow.
    const std::pair<const char*, FrameStats::DrawnFrame> frames[] = {
        {"logo", {1, 2, 1, 100}},    {"logo", {5, 16.6, 0, 110}}, {"menu", {3, 25, 1, 150}},
        {"logo", {7, 16.7, 3, 160}}, {"logo", {9, 30, 1, 170}},
    };
    for (const auto& [scene, frame] : frames) stats.add(scene, frame);
    nlohmann::json written = stats.toJson({{"renderer", "software"}});
    EXPECT_EQ(written["run"]["renderer"], "software");
    ASSERT_EQ(written["scenes"].size(), 2u);
    EXPECT_EQ(written["scenes"][0]["scene"], "logo");
    EXPECT_EQ(written["scenes"][0]["frames"], 4);
    EXPECT_EQ(written["scenes"][0]["repeatedFrames"], 1);
    EXPECT_EQ(written["scenes"][0]["mostSteps"], 3);
    EXPECT_EQ(written["scenes"][0]["stepsPerFrame"], (nlohmann::json{{"0", 1}, {"1", 2}, {"3", 1}}));
    EXPECT_EQ(written["scenes"][0]["framesPerSecond"], 100.0);  // three frames 10 ms after a present
    EXPECT_EQ(written["scenes"][1]["framesPerSecond"], 25.0);
    EXPECT_EQ(written["scenes"][0]["engineWork"],
              (nlohmann::json{
                  {"medianMs", 5.0}, {"p95Ms", 9.0}, {"longestMs", 9.0}, {"longestAt", {{"visit", 2}, {"frame", 2}}}}));
    EXPECT_EQ(written["scenes"][1]["engineWork"]["longestAt"], (nlohmann::json{{"visit", 1}, {"frame", 1}}));
    EXPECT_EQ(written["scenes"][0]["leftOutFrames"], 0);
    EXPECT_EQ(written["scenes"][0]["wholeFrame"]["longestMs"], 30.0);
    EXPECT_EQ(written["scenes"][0]["slowFrames"], 2);
    EXPECT_EQ(written["scenes"][1]["slowFrames"], 1);
    EXPECT_EQ(written["scenes"][1]["scene"], "menu");
    EXPECT_EQ(written["scenes"][1]["frames"], 1);
    EXPECT_EQ(written["scenes"][1]["repeatedFrames"], 0);
}

// A frame left out adds its work, not a frame; the present after it follows no frame, so the
// time between does not count against the frames a second.
TEST(FrameStats, AFrameLeftOutCountsItsWorkAndNoFrame) {
    FrameStats stats;
    stats.add("menu", {1, 3, 1, 100});
    stats.add("menu", {1, 3, 1, 110});
    stats.addLeftOut("menu", 0.5);
    stats.addLeftOut("menu", 4);
    stats.add("menu", {2, 4, 1, 5000});
    nlohmann::json menu = stats.toJson({})["scenes"][0];
    EXPECT_EQ(menu["frames"], 3);
    EXPECT_EQ(menu["leftOutFrames"], 2);
    EXPECT_EQ(menu["framesPerSecond"], 100.0);
    EXPECT_EQ(menu["engineWork"]["longestMs"], 4.0);
    EXPECT_EQ(menu["engineWork"]["longestAt"], (nlohmann::json{{"visit", 1}, {"frame", 4}}));
    EXPECT_EQ(menu["wholeFrame"]["longestMs"], 4.0);
    EXPECT_EQ(menu["stepsPerFrame"], (nlohmann::json{{"1", 3}}));
}

// Every logic step takes 2 ms of the clock and presenting takes 5; building the draw list
// takes 0.5 ms, spent where the renderer is asked for a picture.
struct TimedEngine {
    struct PresentingRenderer : enginetest::FakeRenderer {
        enginetest::FakeClock* clock = nullptr;
        TextureInfo texture(const std::string& path) override {
            clock->now += 0.5;
            return FakeRenderer::texture(path);
        }
        void endFrame() override { clock->now += 5; }
    };
    enginetest::FakePlatform fake;
    PresentingRenderer renderer;
    Platform platform{fake.clock, renderer, fake.audio, fake.events, fake.files, fake.browser};
    Log log{[](const std::string&) {}};
    Engine engine{platform, EngineDef{.headless = true}, log};
    FrameStats stats;

    TimedEngine() {
        renderer.clock = &fake.clock;
        for (const char* key : {"first", "second"})
            engine.scenes().registerScene(key, [this] {
                struct Pictured : Scene {
                    explicit Pictured(Engine& e) : engine(e) {}
                    void create(const std::any&) override { engine.display().newImageRect(&view(), "a.png", 10, 10); }
                    Engine& engine;
                };
                return std::make_unique<Pictured>(engine);
            });
        engine.runtime().addFrameListener(kRunOwner, [this] { fake.clock.now += 2; });
        engine.scenes().gotoScene("first");
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
};

TEST(FrameStats, EngineMeasuresItsWorkAndTheWholeFrameOfEveryDrawnFrame) {
    TimedEngine t;
    t.steps(4);  // before measuring: none of this counts
    t.engine.setFrameStats(&t.stats);
    t.steps(3);
    t.engine.render();  // three steps and the draw list, then presenting
    t.engine.scenes().gotoScene("second");
    t.steps(1);
    t.engine.render();
    t.engine.render();  // a frame drawn again without logic (a screenshot)
    t.engine.setFrameStats(nullptr);
    t.steps(2);
    t.engine.render();

    const auto& scenes = t.stats.scenes();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].scene, "first");
    EXPECT_EQ(scenes[0].workMs, (std::vector<double>{6.5}));
    EXPECT_EQ(scenes[0].frameMs, (std::vector<double>{11.5}));
    EXPECT_EQ(scenes[1].scene, "second");
    EXPECT_EQ(scenes[1].workMs, (std::vector<double>{2.5, 0.5}));
    EXPECT_EQ(scenes[1].frameMs, (std::vector<double>{7.5, 5.5}));
    EXPECT_EQ(scenes[0].stepsPerFrame, (std::map<int, size_t>{{3, 1}}));
    EXPECT_EQ(scenes[1].stepsPerFrame, (std::map<int, size_t>{{0, 1}, {1, 1}}));
}

TEST(FrameStats, AFrameTheEngineLeavesOutCountsTheWorkOfItsStepsAndItsJudging) {
    TimedEngine t;
    t.engine.setFrameStats(&t.stats);
    t.steps(1);
    EXPECT_TRUE(t.engine.renderIfChanged());  // the first frame is drawn
    t.steps(2);
    EXPECT_FALSE(t.engine.renderIfChanged());  // the same picture again
    t.steps(1);
    EXPECT_FALSE(t.engine.renderIfChanged());

    const auto& scenes = t.stats.scenes();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].workMs, (std::vector<double>{2.5, 4.5, 2.5}));
    EXPECT_EQ(scenes[0].frameMs, (std::vector<double>{7.5}));
    EXPECT_EQ(scenes[0].leftOutFrames, 2u);
    EXPECT_EQ(scenes[0].stepsPerFrame, (std::map<int, size_t>{{1, 1}}));
}

}  // namespace
