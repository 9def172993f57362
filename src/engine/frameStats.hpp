// Frame times of a run, scene by scene, for the --stats file: for every drawn frame, the
// engine's own work (the logic steps since the last drawn frame and building the draw list),
// the whole frame (that work, then drawing and presenting) and how many logic steps it
// shows (none: it repeats the previous frame), from the time between presents the frames a
// second each scene was shown at, and how many frames took longer than a 60 Hz display's
// refresh, so that one would have been shown twice. The engine adds a frame each time it renders,
// under the scene that is current then; this class only keeps and sums up.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class FrameStats {
public:
    static constexpr double kRefreshMs = 1000.0 / 60.0;  // a whole frame longer than this is slow

    struct Summary {
        double medianMs = 0;
        double p95Ms = 0;
        double longestMs = 0;
    };
    // One drawn frame as the engine measured it.
    struct DrawnFrame {
        double workMs = 0;     // logic steps since the last drawn frame and the draw list
        double frameMs = 0;    // that, then drawing and presenting
        int steps = 0;         // logic steps since the last drawn frame
        double presentMs = 0;  // on the clock, when presenting ended
    };
    struct SceneFrames {
        std::string scene;
        std::vector<double> workMs;           // one a drawn frame, in order
        std::vector<double> frameMs;          // the same frames, whole
        std::map<int, size_t> stepsPerFrame;  // logic steps before a drawn frame: how many frames
        double intervalsMs = 0;               // from the present before each frame to its own
        size_t intervals = 0;                 // frames that had a present before them
    };

    // Adds one drawn frame of the scene.
    void add(const std::string& scene, const DrawnFrame& frame);
    // Every scene that had a frame, in the order they first had one.
    const std::vector<SceneFrames>& scenes() const { return m_scenes; }
    // Median, 95th percentile (nearest rank) and longest of the samples; zeros when empty.
    static Summary summarise(std::vector<double> samples);
    // The --stats file: `run` (what ran, on which renderer) and one entry a scene.
    nlohmann::json toJson(const nlohmann::json& run) const;

private:
    std::vector<SceneFrames> m_scenes;
    double m_lastPresentMs = -1;  // none yet
};

}  // namespace engine
