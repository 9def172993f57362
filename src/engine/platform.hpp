// What the engine needs of the machine it runs on. The engine and the game are written
// against these interfaces only; src/platform implements them on SDL, and tests supply
// their own small fakes. Coordinates handed to a Renderer are window pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

// Wall and monotonic time. The engine's logic runs on its own frame count; this is
// used to pace real frames and to seed random draws ("current time in whole seconds").
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() = 0;          // monotonic milliseconds
    virtual int64_t epochSeconds() = 0;  // current time in whole seconds
};

using TextureId = uint32_t;  // 0 is "no texture"

enum class BlendMode { normal, add, screen };
enum class TextAlign { left, center, right };

struct TextStyle {
    std::string font;     // a font name of the game, resolved through the font map
    float size = 20;      // in pixels of the texture
    float wrapWidth = 0;  // 0 = one line
    TextAlign align = TextAlign::left;
};

// One textured quad. dst is the unrotated rectangle in window pixels; the quad turns by
// angleDeg (clockwise) about its centre. src is in texture pixels; an empty src means all.
struct DrawQuad {
    TextureId texture = 0;
    Rect src;
    Rect dst;
    float angleDeg = 0;
    bool flipX = false;
    bool flipY = false;
    Color tint;  // multiplies the texture's colour; tint.a is the opacity
    BlendMode blend = BlendMode::normal;

    bool operator==(const DrawQuad&) const = default;
};

// A frame's write to a PNG file that may end after the call that started it.
struct FrameWrite {
    uint64_t ticket = 0;  // names a write that may still fail later; 0 when it has ended already
    std::string path;
    std::string error;  // why it failed (the system's words), empty while it has not
};

struct TextureInfo {
    TextureId id = 0;
    int width = 0;  // of the file actually loaded (an @2x file is twice the size)
    int height = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Size of the drawable area in pixels (window, or offscreen surface when headless).
    virtual Vec2 outputSize() = 0;
    // Device pixels per content unit, told by the engine so that "@2x" files are chosen.
    virtual void setContentScale(float pixelsPerUnit) = 0;
    // The texture of a content picture, cached by path; a missing file gives a visible
    // placeholder and one console line, never an error.
    virtual TextureInfo texture(const std::string& path) = 0;
    // Tells that the picture at `path` will be drawn soon, so it may be read ahead.
    virtual void prefetch(const std::string& /*path*/) {}
    // Readies the picture at `path` for its first draw with at most one picture's work now:
    // a renderer that decodes ahead asks for it ahead (the coming frames make it), another
    // makes it at once.
    virtual void preparePicture(const std::string& path) { texture(path); }
    // Whether pictures asked for ahead are still being made ready, which goes on at the start
    // of each frame drawn: until they are, frames must go on being drawn.
    virtual bool isPreparingPictures() const { return false; }
    // A plain white 1x1 texture, tinted to draw rectangles.
    virtual TextureId whiteTexture() = 0;
    // Size in pixels that a text takes at the given style.
    virtual Vec2 measureText(const std::string& text, const TextStyle& style) = 0;
    // A white texture of the rendered text (tint it to colour it); cached, and dropped by
    // the renderer once it has not been drawn for a while.
    virtual TextureInfo textTexture(const std::string& text, const TextStyle& style) = 0;
    virtual void beginFrame(Color clear) = 0;
    virtual void draw(const DrawQuad* quads, size_t count) = 0;
    virtual void endFrame() = 0;  // presents; headless: keeps the frame for saveFrame
    // Writes the last frame to pngPath before it returns.
    virtual bool saveFrame(const std::string& pngPath) = 0;
    // Starts writing the last frame to pngPath; the file may be written after this returns,
    // on another thread. A failure found at once is in the answer's error, a later one comes
    // from takeFailedFrameWrites(). A renderer that writes at once needs none of the three.
    virtual FrameWrite startFrameWrite(const std::string& pngPath) {
        return {0, pngPath, saveFrame(pngPath) ? "" : "the frame could not be saved"};
    }
    // Waits until every write started to pngPath has ended, so that the file can be read or
    // replaced.
    virtual void waitForFrameWrites(const std::string& pngPath) {}
    // The started writes that failed since the last call, in the order they were started;
    // with `wait`, after every write started has ended.
    virtual std::vector<FrameWrite> takeFailedFrameWrites(bool wait) { return {}; }
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Loads a sound (decoded at once) or a stream from a content-relative path, as pictures
    // are named; returns 0 when the file cannot be used.
    virtual int load(const std::string& path, bool stream) = 0;
    virtual void release(int sound) = 0;
    virtual double durationMs(int sound) = 0;
    // Plays on device channel `channel` (1..channelCount); loops: 0 once, -1 forever, n extra.
    virtual bool play(int sound, int channel, int loops, int fadeInMs) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void setVolume(int channel, float volume) = 0;  // 0..1
    virtual void setMasterVolume(float volume) = 0;         // 0..1
    virtual int channelCount() = 0;
    // Advances by dtMs of logic time (a frame, or the frames passed at rest); returns the
    // channels that finished playing since the last call (not those stopped by stop()).
    virtual std::vector<int> update(double dtMs) = 0;
    // Whether a play waits for its sound to be ready, to be started by a coming update().
    virtual bool isStartingSounds() const { return false; }
};

// Input as the platform sees it, in window pixels.
struct InputEvent {
    enum class Type {
        touchBegan,
        touchMoved,
        touchEnded,
        touchCancelled,
        keyDown,
        keyUp,
        suspend,
        resume,
        exit,
        resize,
        exposed,  // the window's picture was lost or uncovered: it must be drawn again
        zoom      // a pinch that comes as one step (Ctrl + wheel), with no fingers to touch anything
    };
    Type type = Type::touchBegan;
    int touchId = 0;  // the mouse is 0, fingers have their own ids
    Vec2 position;
    std::string key;       // "back" for Escape and the Android back key
    float zoomFactor = 1;  // zoom: how much the picture under `position` grows
};

class EventSource {
public:
    virtual ~EventSource() = default;
    virtual std::vector<InputEvent> poll() = 0;
    // Waits until something comes or timeoutMs has passed (infinity: until something comes),
    // then returns what came, as poll() does; a source that cannot wait returns at once.
    virtual std::vector<InputEvent> wait(double /*timeoutMs*/) { return poll(); }
};

// The largest file a reader takes unless it names its own bound: files come from disks that
// other programs and people change, and a reader must not take a machine's memory.
inline constexpr size_t kMaxFileBytes = size_t(16) << 20;

// What reading a whole file found.
struct FileRead {
    enum class Status { read, missing, notAFile, tooLarge, unreadable };
    Status status = Status::missing;
    std::string text;  // the whole content when read

    bool ok() const { return status == Status::read; }
};

// What the machine says of a path that the command line names.
struct PathFacts {
    enum class Kind { missing, regularFile, other };  // other: a folder, a device, a pipe, a link
    Kind kind = Kind::missing;
    std::string resolved;  // absolute, links and dots resolved as far as the path exists
    std::optional<std::pair<uint64_t, uint64_t>> identity;  // device and inode of what exists
};

// Why a read failed, as the end of a console line ("is a folder or a device, not a file").
inline std::string fileReadProblem(const FileRead& read, size_t maxBytes) {
    switch (read.status) {
        case FileRead::Status::read: return "was read";
        case FileRead::Status::missing: return "does not exist";
        case FileRead::Status::notAFile: return "is a folder or a device, not a file";
        case FileRead::Status::tooLarge: return "is larger than the " + std::to_string(maxBytes) + " bytes it may hold";
        case FileRead::Status::unreadable: return "cannot be read";
    }
    return "cannot be read";
}

// Files: the read-only content folder and the writable documents folder.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::string contentPath(const std::string& relative) = 0;    // full path
    virtual std::string documentsPath(const std::string& relative) = 0;  // full path
    virtual bool exists(const std::string& path) = 0;
    // A regular file's whole content, when it holds at most maxBytes.
    virtual FileRead read(const std::string& path, size_t maxBytes) = 0;
    // The same without the reason: nullopt unless the file was read whole.
    std::optional<std::string> readFile(const std::string& path, size_t maxBytes = kMaxFileBytes) {
        FileRead result = read(path, maxBytes);
        if (!result.ok()) return std::nullopt;
        return std::move(result.text);
    }
    // Atomic replace: temporary file, flush and fsync, rename, fsync of the folder.
    virtual bool writeFileAtomic(const std::string& path, const std::string& data) = 0;
    // The same replace, which may be made later on another thread so that the caller does
    // not wait for the disk; a later read, test, write or removal of the path waits for it.
    // False when it failed at once; one that fails later is told by takeFailedWrites().
    virtual bool writeFileAtomicLater(const std::string& path, const std::string& data) {
        return writeFileAtomic(path, data);
    }
    // The paths whose later writes failed since the last call.
    virtual std::vector<std::string> takeFailedWrites() { return {}; }
    virtual bool removeFile(const std::string& path) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void openUrl(const std::string& url) = 0;
};

// The whole platform as the engine receives it.
struct Platform {
    Clock& clock;
    Renderer& renderer;
    AudioDevice& audio;
    EventSource& events;
    FileSystem& files;
    Browser& browser;
};

}  // namespace engine
