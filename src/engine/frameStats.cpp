// Keeping and summing up frame times. Percentiles take the nearest rank, so every figure
// is a frame that was really measured.
#include "engine/frameStats.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

double nearestRank(const std::vector<double>& sorted, double fraction) {
    const size_t rank = size_t(std::ceil(fraction * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// To the microsecond: finer digits are the clock's noise.
double microseconds(double ms) { return std::round(ms * 1000) / 1000; }

nlohmann::json summaryJson(const std::vector<double>& samples) {
    FrameStats::Summary s = FrameStats::summarise(samples);
    return {{"medianMs", microseconds(s.medianMs)},
            {"p95Ms", microseconds(s.p95Ms)},
            {"longestMs", microseconds(s.longestMs)}};
}

}  // namespace

// The reference points into m_scenes, so a later call that adds a scene can invalidate it. Calls
// must come in frame order, because a visit is told apart only by comparing with the previous
// call's scene.
FrameStats::SceneFrames& FrameStats::frameOf(const std::string& scene, double workMs) {
    // Scenes come and go in runs, so the last one is nearly always the one asked for.
    auto it = std::find_if(m_scenes.rbegin(), m_scenes.rend(), [&](const SceneFrames& s) { return s.scene == scene; });
    SceneFrames& frames = it != m_scenes.rend() ? *it : m_scenes.emplace_back(SceneFrames{scene});
    // Frames of A, A, B, A give A two visits, the last frame being visit 2, frame 1. The test on
    // visits counts a new entry even if its name equals what m_lastScene starts with.
    if (frames.visits == 0 || scene != m_lastScene) {
        ++frames.visits;
        m_frameOfVisit = 0;
        m_lastScene = scene;
    }
    ++m_frameOfVisit;
    // Strictly greater, so the earliest of equally long frames keeps its place.
    if (workMs > frames.longestWorkMs) {
        frames.longestWorkMs = workMs;
        frames.longestWorkAt = {frames.visits, m_frameOfVisit};
    }
    frames.workMs.push_back(workMs);
    return frames;
}

// Forgetting the last present keeps the pause around a left-out frame from being counted as an
// interval of the next drawn one.
void FrameStats::addLeftOut(const std::string& scene, double workMs) {
    ++frameOf(scene, workMs).leftOutFrames;
    m_lastPresentMs = -1;
}

void FrameStats::add(const std::string& scene, const DrawnFrame& frame) {
    SceneFrames& frames = frameOf(scene, frame.workMs);
    frames.frameMs.push_back(frame.frameMs);
    ++frames.stepsPerFrame[frame.steps];
    // The interval belongs to the later frame's scene, even when the present before it showed
    // another scene.
    if (m_lastPresentMs >= 0) {
        frames.intervalsMs += frame.presentMs - m_lastPresentMs;
        ++frames.intervals;
    }
    m_lastPresentMs = frame.presentMs;
}

// Taken by value because sorting must not disturb the caller's samples, which stay in frame order.
FrameStats::Summary FrameStats::summarise(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    return {nearestRank(samples, 0.5), nearestRank(samples, 0.95), samples.back()};
}

nlohmann::json FrameStats::toJson(const nlohmann::json& run) const {
    nlohmann::json scenes = nlohmann::json::array();
    for (const SceneFrames& s : m_scenes) {
        nlohmann::json steps = nlohmann::json::object();
        for (const auto& [count, frames] : s.stepsPerFrame) steps[std::to_string(count)] = frames;
        const auto repeated = s.stepsPerFrame.find(0);
        // Three intervals adding up to 50 ms give 3 * 1000 / 50 = 60 frames a second; a scene
        // without intervals reports 0.
        const double perSecond = s.intervalsMs > 0 ? double(s.intervals) * 1000 / s.intervalsMs : 0;
        const auto slow = std::count_if(s.frameMs.begin(), s.frameMs.end(), [](double ms) { return ms > kRefreshMs; });
        nlohmann::json work = summaryJson(s.workMs);
        work["longestAt"] = {{"visit", s.longestWorkAt.visit}, {"frame", s.longestWorkAt.frame}};
        scenes.push_back({{"scene", s.scene},
                          {"frames", s.frameMs.size()},
                          {"leftOutFrames", s.leftOutFrames},
                          {"repeatedFrames", repeated == s.stepsPerFrame.end() ? 0 : repeated->second},
                          {"mostSteps", s.stepsPerFrame.empty() ? 0 : s.stepsPerFrame.rbegin()->first},
                          {"stepsPerFrame", std::move(steps)},
                          {"framesPerSecond", std::round(perSecond * 10) / 10},
                          {"slowFrames", slow},
                          {"engineWork", std::move(work)},
                          {"wholeFrame", summaryJson(s.frameMs)}});
    }
    return {{"run", run}, {"scenes", std::move(scenes)}};
}

}  // namespace engine
