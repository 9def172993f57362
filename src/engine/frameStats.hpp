// Frame times of a run, scene by scene, for the --stats file: for every drawn frame, the
// engine's own work (the logic steps since the last drawn frame and building the draw list),
// the whole frame (that work, then drawing and presenting) and how many logic steps it
// shows (none: it repeats the previous frame), from the time between presents the frames a
// second each scene was shown at, and how many frames took longer than a 60 Hz display's
// refresh, so that one would have been shown twice. The engine adds a frame each time it renders,
// under the scene that is current then; this class only keeps and sums up. A frame the engine
// left out in a window, since it would have shown the last one again, counts for the engine's
// work alone. Each scene's longest engine work is told with where it fell: which visit of the
// scene and which frame of that visit, so that a scene's first frame, or the one in which its
// fade ends and it is entered, shows as what it is.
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
    // Where a frame fell: the scene's visit (1 is the first) and the frame of that visit.
    struct FramePlace {
        size_t visit = 0;
        size_t frame = 0;
    };
    struct SceneFrames {
        std::string scene;
        std::vector<double> workMs;           // one a frame, left out or drawn, in order
        std::vector<double> frameMs;          // the drawn frames, whole
        std::map<int, size_t> stepsPerFrame;  // logic steps before a drawn frame: how many frames
        double intervalsMs = 0;               // from the present before each frame to its own
        size_t intervals = 0;                 // frames that had a present just before them
        size_t leftOutFrames = 0;
        size_t visits = 0;
        double longestWorkMs = -1;  // none yet
        FramePlace longestWorkAt;   // the frame of that work
    };

    // Adds one drawn frame of the scene.
    void add(const std::string& scene, const DrawnFrame& frame);
    // Adds a frame of the scene that was left out, with the engine's work for it.
    void addLeftOut(const std::string& scene, double workMs);
    // Every scene that had a frame, in the order they first had one.
    const std::vector<SceneFrames>& scenes() const { return m_scenes; }
    // Median, 95th percentile (nearest rank) and longest of the samples; zeros when empty.
    static Summary summarise(std::vector<double> samples);
    // The --stats file: `run` (what ran, on which renderer) and one entry a scene.
    nlohmann::json toJson(const nlohmann::json& run) const;

private:
    // The scene's frames, its visit counted when it follows another scene's frame; the work
    // of a new frame is added to them.
    SceneFrames& frameOf(const std::string& scene, double workMs);

    std::vector<SceneFrames> m_scenes;
    double m_lastPresentMs = -1;  // none yet, or a frame was left out since
    std::string m_lastScene;      // of the last frame
    size_t m_frameOfVisit = 0;    // of the last frame
};

}  // namespace engine
