// The display tree: groups, rectangles, pictures, texts and sprites. Parents own their
// children through shared pointers; everything else refers to an object through a weak
// handle (engine::Ref), so a reference to a removed object simply stops working.
// Every object is anchored at its centre; x and y place that centre in the parent.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/platform.hpp"

namespace engine {

class DisplayObject;
class Group;
class Animator;

template <class T>
using Ref = std::weak_ptr<T>;

struct TouchEvent {
    enum class Phase { began, moved, ended, cancelled };
    Phase phase = Phase::began;
    int id = 0;
    Vec2 position;              // content coordinates now
    Vec2 start;                 // content coordinates where the touch began
    double timeMs = 0;          // engine time of the event
    Ref<DisplayObject> target;  // the object whose listener is being called
};

// Whether the touch is over: it ended or was cancelled, the phases on which handlers act.
inline bool ends(const TouchEvent& event) {
    return event.phase == TouchEvent::Phase::ended || event.phase == TouchEvent::Phase::cancelled;
}

// Returns true when the touch is handled, which stops it from going further down.
using TouchListener = std::function<bool(const TouchEvent&)>;

// A pinch that comes as one step rather than as two fingers (Ctrl + wheel on a desktop):
// what is under `position` grows by `factor` (shrinks below 1).
struct ZoomEvent {
    Vec2 position;  // content coordinates
    float factor = 1;
};
// Returns true when the zoom is taken, which stops it from going further down.
using ZoomListener = std::function<bool(const ZoomEvent&)>;

enum class ObjectKind { group, rectangle, image, text, sprite, emitter };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(ObjectKind kind) : m_kind(kind) {}
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;  // degrees, clockwise
    float alpha = 1;
    bool isVisible = true;
    // Own size before scaling, for every kind but groups (whose extent is localBounds()).
    float width = 0;
    float height = 0;

    ObjectKind kind() const { return m_kind; }
    Group* parent() const { return m_parent; }
    Ref<DisplayObject> ref() { return weak_from_this(); }

    void removeSelf();  // takes the object out of its parent (which may destroy it)
    void toFront();     // last child of its parent: drawn on top
    void toBack();      // first child of its parent: drawn below its siblings

    Affine localTransform() const;    // own position, scale and rotation
    Affine contentTransform() const;  // own coordinates to content coordinates
    Vec2 localToContent(Vec2 p) const;
    Vec2 contentToLocal(Vec2 p) const;
    // Extent in own coordinates; leaves: the centred width by height box.
    virtual Rect localBounds() const;
    // Axis-aligned extent on screen in content coordinates, scales and rotations applied.
    Rect contentBounds() const;

    // It and every ancestor visible, and the product of their alphas above 0.
    bool isEffectivelyVisible() const;
    float effectiveAlpha() const;

    // True when the content point lies on the object (groups never do themselves).
    virtual bool hitTest(Vec2 contentPoint) const;

    void addTouchListener(TouchListener listener);
    void clearTouchListeners();
    bool hasTouchListeners() const { return !m_touchListeners.empty(); }
    // Calls the listeners in the order they were added until one handles the touch.
    bool dispatchTouch(TouchEvent event);
    // The one listener of zooms over this object; an empty one lets zooms pass.
    void setZoomListener(ZoomListener listener) { m_zoomListener = std::move(listener); }
    bool hasZoomListener() const { return bool(m_zoomListener); }
    // Calls the zoom listener; true when it took the zoom.
    bool dispatchZoom(const ZoomEvent& event);

private:
    friend class Group;
    ObjectKind m_kind;
    Group* m_parent = nullptr;
    std::vector<TouchListener> m_touchListeners;
    ZoomListener m_zoomListener;
};

class Group : public DisplayObject {
public:
    Group() : DisplayObject(ObjectKind::group) {}
    ~Group() override;

    // Moves `child` out of its old parent (if any) and places it on top of this group.
    void insert(const std::shared_ptr<DisplayObject>& child);
    // The same at a 0-based position among the children (clamped to the end).
    void insertAt(size_t index, const std::shared_ptr<DisplayObject>& child);
    void remove(DisplayObject& child);
    void removeAll();
    size_t numChildren() const { return m_children.size(); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return m_children; }
    // First object of that name in this subtree (depth first, in drawing order); one that is
    // effectively visible is preferred over one that is not.
    std::shared_ptr<DisplayObject> findByName(const std::string& name) const;

    Rect localBounds() const override;
    bool hitTest(Vec2) const override { return false; }

private:
    friend class DisplayObject;
    std::vector<std::shared_ptr<DisplayObject>> m_children;
};

class Rectangle : public DisplayObject {
public:
    Rectangle() : DisplayObject(ObjectKind::rectangle) {}
    Color fillColor{1, 1, 1, 1};
};

// A frame of an image sheet, in the sheet's own pixels. A trimmed frame lost transparent
// margins when it was packed: it is shown at its untrimmed (source) size, offset inside it.
struct SheetFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;  // 0 = not trimmed
    int sourceHeight = 0;
    bool isTrimmed() const { return sourceWidth > 0 && sourceHeight > 0; }
    float untrimmedWidth() const { return float(isTrimmed() ? sourceWidth : width); }
    float untrimmedHeight() const { return float(isTrimmed() ? sourceHeight : height); }
};

// One picture file cut into numbered frames (1-based, as the game's data numbers them).
struct ImageSheet {
    std::string path;
    std::vector<SheetFrame> frames;
    // Size of the sheet the frames are measured in; an "@2x" file is twice as large.
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;

    static std::shared_ptr<const ImageSheet> fromFrames(std::string path, std::vector<SheetFrame> frames,
                                                        int sheetContentWidth, int sheetContentHeight);
    // Frames of frameWidth by frameHeight, row by row across a sheet sheetWidth wide.
    static std::shared_ptr<const ImageSheet> grid(std::string path, int frameWidth, int frameHeight, int frameCount,
                                                  int sheetWidth);
    int frameCount() const { return int(frames.size()); }
    const SheetFrame* frame(int number) const;  // nullptr when out of range
};

using SheetRef = std::shared_ptr<const ImageSheet>;

class Image : public DisplayObject {
public:
    Image() : DisplayObject(ObjectKind::image) {}
    std::string path;  // a picture file, or
    SheetRef sheet;    // a frame of a sheet
    int frame = 1;
    BlendMode blend = BlendMode::normal;
    Color tint{1, 1, 1, 1};
};

struct TextDef {
    std::string text;
    std::string font;
    float fontSize = 20;
    float width = 0;   // box width; 0 = one line as wide as the text
    float height = 0;  // box height; 0 = as tall as the wrapped text
    TextAlign align = TextAlign::left;
    Color color{0, 0, 0, 1};
    float x = 0;
    float y = 0;
    // In a box (width > 0) lines break only at spaces: a word wider than the box is not cut,
    // the whole text is drawn smaller, as large as fontSize allows with every word fitting.
    bool fitWords = false;
};

class Text : public DisplayObject {
public:
    Text(Renderer* measurer, TextDef def);
    const std::string& text() const { return m_def.text; }
    void setText(const std::string& text);  // re-measures a one-line text
    const TextDef& def() const { return m_def; }
    Color color() const { return m_def.color; }
    void setColor(Color color) { m_def.color = color; }
    TextStyle style() const;
    // The size to draw at in `style` (the text's style in the renderer's pixels): its own
    // size, or with fitWords the largest whole size not above it at which the renderer
    // measures every word within the wrap width. Kept until the text or the style changes.
    float drawnSize(Renderer& renderer, const TextStyle& style);

private:
    void measure();
    Renderer* m_measurer;
    TextDef m_def;
    struct Fitted {
        float size = 0;
        float wrapWidth = 0;
        float drawn = 0;
    };
    std::optional<Fitted> m_fitted;  // for the current text
};

struct SequenceDef {
    std::string name;
    std::vector<int> frames;  // sheet frame numbers in playing order, or
    int start = 1;            // a run of `count` sheet frames from `start`
    int count = 0;
    double time = 0;    // of the whole sequence in ms; 0 = one frame per logic frame
    int loopCount = 0;  // 0 = forever
};

struct SpriteEvent {
    enum class Phase { began, next, loop, ended };
    Phase phase = Phase::began;
    Ref<DisplayObject> target;
};

class Sprite : public DisplayObject {
public:
    Sprite(Animator* animator, SheetRef sheet, std::vector<SequenceDef> sequences);

    SheetRef sheet;
    BlendMode blend = BlendMode::normal;

    bool setSequence(const std::string& name);  // shows its first frame, paused
    const std::string& sequence() const;
    void play();
    void pause();
    bool isPlaying() const { return m_playing; }
    void setFrame(int index);  // 1-based index within the sequence
    int frame() const { return m_index + 1; }
    int numFrames() const;   // of the current sequence
    int sheetFrame() const;  // sheet frame number shown now
    void addSpriteListener(std::function<void(const SpriteEvent&)> listener);
    // Advances the animation; called by the Animator every logic frame while playing.
    void advance(double dtMs);

private:
    void emit(SpriteEvent::Phase phase);
    void fitToFrame();
    double frameTime() const;
    Animator* m_animator;
    std::vector<SequenceDef> m_sequences;
    size_t m_sequence = 0;
    int m_index = 0;
    double m_elapsed = 0;  // time spent on the current frame
    int m_loopsDone = 0;
    bool m_playing = false;
    bool m_started = false;
    std::vector<std::function<void(const SpriteEvent&)>> m_listeners;
};

// Keeps the sprites that are playing and moves them on every logic frame.
class Animator {
public:
    void add(const std::shared_ptr<Sprite>& sprite);
    void update(double dtMs);
    size_t playingCount() const { return m_sprites.size(); }
    bool isMoving() const;  // some sprite plays

private:
    std::vector<std::weak_ptr<Sprite>> m_sprites;
};

struct RectDef {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    Color fillColor{1, 1, 1, 1};
    std::string name;
};

// Makes display objects. A null parent leaves the new object detached: the caller's
// shared pointer is then its only owner.
class Display {
public:
    Display(Renderer& renderer, Animator& animator) : m_renderer(renderer), m_animator(animator) {}

    std::shared_ptr<Group> newGroup(Group* parent);
    std::shared_ptr<Rectangle> newRect(Group* parent, const RectDef& def);
    // A picture file shown at the given size.
    std::shared_ptr<Image> newImageRect(Group* parent, const std::string& path, float width, float height);
    // A sheet frame shown at the given size (0 by 0: its untrimmed size).
    std::shared_ptr<Image> newImage(Group* parent, const SheetRef& sheet, int frame, float width = 0, float height = 0);
    std::shared_ptr<Text> newText(Group* parent, const TextDef& def);
    std::shared_ptr<Sprite> newSprite(Group* parent, const SheetRef& sheet, std::vector<SequenceDef> sequences);

    Renderer& renderer() { return m_renderer; }

private:
    template <class T>
    std::shared_ptr<T> attach(Group* parent, std::shared_ptr<T> object);
    Renderer& m_renderer;
    Animator& m_animator;
};

}  // namespace engine
