// A platform for engine tests: a renderer that measures text at 10 units a character (at
// size 20) and keeps the quads it was given, a silent audio device with set durations, an
// in-memory file system and a browser that remembers addresses. Nothing touches a device.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/platform.hpp"

namespace enginetest {

// Stands in for the devices an engine runs on, with state held in public fields: a test sets what
// the engine will meet, such as the time, queued input or files, and afterwards reads what the
// engine left there. FakePlatform ties the fakes into one engine::Platform that refers to them,
// and TestEngine builds a headless engine on top and steps it. Time does not pass by itself: the
// clock stands still until a test moves it, and sounds run down by the time handed to the audio
// device's update.
class FakeClock : public engine::Clock {
public:
    double now = 0;
    // Separate from now: moving one does not move the other.
    int64_t epoch = 1798000000;
    double nowMs() override { return now; }
    int64_t epochSeconds() override { return epoch; }
};

class FakeRenderer : public engine::Renderer {
public:
    engine::Vec2 output{1280, 800};
    std::vector<engine::DrawQuad> lastFrame;
    std::map<std::string, engine::TextureInfo> textures;
    float contentScale = 1;
    bool preparing = false;  // pictures asked for ahead are being made ready
    int framesDrawn = 0;

    engine::Vec2 outputSize() override { return output; }
    void setContentScale(float s) override { contentScale = s; }
    // A test may put a picture of its own size into textures beforehand; any other path is given
    // 256 by 256 and remembered, so asking again returns the same id. Ids start at 2, as the map's
    // size is taken before the new entry goes in: the first path gets 2 and the next 3, clear of
    // the white texture's 1.
    engine::TextureInfo texture(const std::string& path) override {
        auto it = textures.find(path);
        if (it != textures.end()) return it->second;
        return textures[path] = {engine::TextureId(textures.size() + 2), 256, 256};
    }
    void prefetch(const std::string& path) override { prefetched.push_back(path); }
    std::vector<std::string> prefetched;  // every picture asked for ahead, in order
    bool isPreparingPictures() const override { return preparing; }
    engine::TextureId whiteTexture() override { return 1; }
    // Five characters at size 20 measure 50 by 24, and at size 40 100 by 48. The count is of
    // bytes, so a letter that takes two bytes in UTF-8 is twice as wide, and a line break does not
    // add height.
    engine::Vec2 measureText(const std::string& text, const engine::TextStyle& style) override {
        return {float(text.size()) * 10 * style.size / 20, style.size * 1.2f};
    }
    engine::TextureInfo textTexture(const std::string& text, const engine::TextStyle& style) override {
        engine::Vec2 size = measureText(text, style);
        // All texts share the id 1000, so a test can tell text from pictures but not one text from
        // another by id. Sizes are cut to whole pixels: five characters at size 21 are 52.5 by
        // 25.2 and become 52 by 25.
        return {1000, int(size.x), int(size.y)};
    }
    void beginFrame(engine::Color) override { lastFrame.clear(); }
    // Each call replaces the list, so lastFrame holds the quads of the latest draw, and they stay
    // readable after endFrame until the next frame begins.
    void draw(const engine::DrawQuad* quads, size_t count) override { lastFrame.assign(quads, quads + count); }
    void endFrame() override { ++framesDrawn; }
    bool saveFrame(const std::string&) override { return true; }
};

class FakeAudioDevice : public engine::AudioDevice {
public:
    std::map<std::string, double> durations;  // by path; unknown paths last 1000 ms
    struct Voice {
        int sound = 0;
        double left = 0;
        int loops = 0;
        bool paused = false;
    };
    std::map<int, std::string> loaded;
    std::map<int, Voice> voices;
    std::map<int, float> volumes;
    float master = 1;
    bool starting = false;  // a play waits for its sound

    int load(const std::string& path, bool) override {
        // A path with "missing" in it fails to load and gives 0, so a test picks a failed load by
        // the name of the file.
        if (path.find("missing") != std::string::npos) return 0;
        int id = int(loaded.size()) + 1;
        loaded[id] = path;
        return id;
    }
    void release(int sound) override { loaded.erase(sound); }
    double durationMs(int sound) override {
        auto it = durations.find(loaded[sound]);
        return it == durations.end() ? 1000 : it->second;
    }
    bool play(int sound, int channel, int loops, int) override {
        // Takes over the channel from whatever was playing there. The voice starts with the
        // sound's full duration; loops counts the repeats after the first pass, and a negative
        // number is not counted down.
        voices[channel] = {sound, durationMs(sound), loops, false};
        return true;
    }
    // The voice is gone at once, so update does not report a stopped channel as finished.
    void stop(int channel) override { voices.erase(channel); }
    void pause(int channel) override {
        // Without the check, the lookup would create a voice with 0 ms left on an idle channel,
        // and the next update would report it as finished; resume checks for the same reason.
        if (voices.count(channel)) voices[channel].paused = true;
    }
    void resume(int channel) override {
        if (voices.count(channel)) voices[channel].paused = false;
    }
    void setVolume(int channel, float v) override { volumes[channel] = v; }
    void setMasterVolume(float v) override { master = v; }
    int channelCount() override { return 32; }
    bool isStartingSounds() const override { return starting; }
    // Moves the voices on by dt milliseconds and returns the channels that ended, in rising order.
    // A 1000 ms sound with one loop, updated by 600 twice, goes to 400 and then to -200; the loop
    // is used up and 800 is left, so it ends after 2000 ms in all.
    std::vector<int> update(double dt) override {
        std::vector<int> finished;
        for (auto it = voices.begin(); it != voices.end();) {
            Voice& v = it->second;
            if (!v.paused) v.left -= dt;
            if (v.left <= 0 && v.loops != 0) {
                if (v.loops > 0) --v.loops;
                // Adding, instead of setting, carries the time past the end into the next pass, so
                // loops do not drift.
                v.left += durationMs(v.sound);
            }
            if (v.left <= 0) {
                finished.push_back(it->first);
                // Erasing returns the next voice, which is why the loop header does not advance; v
                // and the old iterator are invalid from here on.
                it = voices.erase(it);
            } else {
                ++it;
            }
        }
        return finished;
    }
};

class FakeEvents : public engine::EventSource {
public:
    std::vector<engine::InputEvent> queued;
    // Hands over the queue and leaves it empty, so an event reaches the engine once.
    std::vector<engine::InputEvent> poll() override { return std::exchange(queued, {}); }
};

class FakeFiles : public engine::FileSystem {
public:
    std::map<std::string, std::string> files;  // full path to content
    std::string contentPath(const std::string& r) override { return "content/" + r; }
    std::string documentsPath(const std::string& r) override { return "documents/" + r; }
    bool exists(const std::string& p) override { return files.count(p) > 0; }
    // A missing file gives a default FileRead. A file of exactly maxBytes is still read; one byte
    // more gives tooLarge and no content.
    engine::FileRead read(const std::string& p, size_t maxBytes) override {
        auto it = files.find(p);
        if (it == files.end()) return {};
        if (it->second.size() > maxBytes) return {engine::FileRead::Status::tooLarge, ""};
        return {engine::FileRead::Status::read, it->second};
    }
    // Takes effect at once and always succeeds; a test plays a failed save by filling failedLater.
    bool writeFileAtomic(const std::string& p, const std::string& d) override {
        files[p] = d;
        return true;
    }
    bool removeFile(const std::string& p) override { return files.erase(p) > 0; }
    std::vector<std::string> failedLater;  // later writes that failed, told at the next ask
    std::vector<std::string> takeFailedWrites() override { return std::exchange(failedLater, {}); }
};

class FakeBrowser : public engine::Browser {
public:
    std::vector<std::string> opened;
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

// Everything an engine test needs, with a recorded console.
struct FakePlatform {
    FakeClock clock;
    FakeRenderer renderer;
    FakeAudioDevice audio;
    FakeEvents events;
    FakeFiles files;
    FakeBrowser browser;
    // Refers to the members above, so a copy of this struct would have a platform that still
    // points at the original's fakes.
    engine::Platform platform{clock, renderer, audio, events, files, browser};
};

struct TestEngine {
    explicit TestEngine(engine::EngineDef def = {}) : engine(fake.platform, withHeadless(def), log) {}
    static engine::EngineDef withHeadless(engine::EngineDef def) {
        def.headless = true;
        return def;
    }
    FakePlatform fake;
    engine::Log log{[](const std::string&) {}};
    // Must stay below fake and log: members are built in the order they are declared, and the
    // engine is given both while it is constructed. It is also destroyed before them.
    engine::Engine engine;
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
};

}  // namespace enginetest
