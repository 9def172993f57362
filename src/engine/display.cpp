// The display tree's behaviour: placement in the tree, transforms, bounds, visibility,
// touch listeners, sheets, texts and sprite animation.
#include "engine/display.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- DisplayObject -------------------------------------------------------------------

void DisplayObject::removeSelf() {
    // The parent's list may hold the last owner, so this object can be destroyed before the call
    // returns; no member may be touched after it.
    if (m_parent) m_parent->remove(*this);
}

void DisplayObject::toFront() {
    if (!m_parent) return;
    auto& kids = m_parent->m_children;
    auto it = std::find_if(kids.begin(), kids.end(), [this](auto& c) { return c.get() == this; });
    // Rotating only the tail moves this child to the end and keeps the order of its siblings: with
    // B chosen, A B C D becomes A C D B.
    if (it != kids.end()) std::rotate(it, it + 1, kids.end());
}

void DisplayObject::toBack() {
    if (!m_parent) return;
    auto& kids = m_parent->m_children;
    auto it = std::find_if(kids.begin(), kids.end(), [this](auto& c) { return c.get() == this; });
    // The mirror case rotates the head of the list: with C chosen, A B C D becomes C A B D.
    if (it != kids.end()) std::rotate(kids.begin(), it, it + 1);
}

Affine DisplayObject::localTransform() const { return Affine::fromParts(x, y, xScale, yScale, rotation); }

// Starts with the object's own transform and appends each ancestor's, innermost first. The order
// matters because scaling and rotating do not commute with moving. Nothing is cached, so a change
// to any ancestor shows at the next call.
Affine DisplayObject::contentTransform() const {
    Affine t = localTransform();
    for (const Group* p = m_parent; p; p = p->parent()) t = t.then(p->localTransform());
    return t;
}

Vec2 DisplayObject::localToContent(Vec2 p) const { return contentTransform().apply(p); }

Vec2 DisplayObject::contentToLocal(Vec2 p) const { return contentTransform().inverse().apply(p); }

Rect DisplayObject::localBounds() const { return {-width / 2, -height / 2, width, height}; }

namespace {
// A rotated box is no longer axis-aligned, so all four corners are transformed and the box around
// them is returned. A box of 4 by 2 centred on the origin and turned by 90 degrees goes from {-2,
// -1, 4, 2} to {-1, -2, 2, 4}.
Rect transformRect(const Rect& r, const Affine& t) {
    Vec2 corners[4] = {t.apply({r.x, r.y}), t.apply({r.right(), r.y}), t.apply({r.x, r.bottom()}),
                       t.apply({r.right(), r.bottom()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

Rect DisplayObject::contentBounds() const {
    Rect local = localBounds();
    // An object without extent, such as a group with nothing sized in it, still reports where its
    // origin lies, as a box of zero size.
    if (local.isEmpty()) {
        Vec2 c = localToContent({0, 0});
        return {c.x, c.y, 0, 0};
    }
    return transformRect(local, contentTransform());
}

bool DisplayObject::isEffectivelyVisible() const {
    for (const DisplayObject* o = this; o; o = o->parent())
        if (!o->isVisible || o->alpha <= 0) return false;
    return true;
}

// Each alpha is clamped before multiplying, so a value above 1 cannot make up for a faint
// ancestor: 0.5 inside a group at 0.5 gives 0.25, and 2 inside that group gives 0.5.
float DisplayObject::effectiveAlpha() const {
    float a = 1;
    for (const DisplayObject* o = this; o; o = o->parent()) {
        if (!o->isVisible) return 0;
        a *= std::clamp(o->alpha, 0.0f, 1.0f);
    }
    return a;
}

// The point is brought into the object's own coordinates, where the test is a plain comparison
// with half the size, edges included. Visibility plays no part in the answer.
bool DisplayObject::hitTest(Vec2 contentPoint) const {
    if (width <= 0 || height <= 0) return false;
    Affine t = contentTransform();
    // A zero scale flattens the object to a line or a point; such a transform has no inverse, so
    // there is nothing to hit.
    if (t.determinant() == 0) return false;
    Vec2 p = t.inverse().apply(contentPoint);
    return std::fabs(p.x) <= width / 2 && std::fabs(p.y) <= height / 2;
}

void DisplayObject::addTouchListener(TouchListener listener) { m_touchListeners.push_back(std::move(listener)); }

void DisplayObject::clearTouchListeners() { m_touchListeners.clear(); }

// The event is taken by value so that its target can be set here without changing the caller's
// copy. The object must be owned by a shared pointer, or shared_from_this throws. As the loop runs
// over a copy, clearing the listeners during a call does not stop the remaining ones from being
// asked.
bool DisplayObject::dispatchTouch(TouchEvent event) {
    event.target = weak_from_this();
    // A listener may remove its own object or add listeners: work on a copy, keep us alive.
    auto self = shared_from_this();
    auto listeners = m_touchListeners;
    for (auto& l : listeners)
        if (l && l(event)) return true;
    return false;
}

bool DisplayObject::dispatchZoom(const ZoomEvent& event) {
    // The listener may remove its own object.
    auto self = shared_from_this();
    // Copied because the listener may replace or clear itself through setZoomListener while it
    // runs.
    auto listener = m_zoomListener;
    return listener && listener(event);
}

// ---- Group ---------------------------------------------------------------------------

Group::~Group() {
    // Children held elsewhere by shared pointers outlive the group, and their raw parent pointer
    // would otherwise dangle.
    for (auto& c : m_children) c->m_parent = nullptr;
}

void Group::insert(const std::shared_ptr<DisplayObject>& child) { insertAt(m_children.size(), child); }

// Moves the child in three steps: refuse null, itself or an ancestor, since a cycle would make
// every walk up the parents endless; detach it from its old parent; then place it. A child thus
// has one parent at a time.
void Group::insertAt(size_t index, const std::shared_ptr<DisplayObject>& child) {
    if (!child || child.get() == this) return;
    for (const Group* g = this; g; g = g->parent())
        if (g == child.get()) return;  // a group cannot hold one of its ancestors
    // The argument may refer to the very element in the old parent's list that remove erases, so a
    // copy keeps both the pointer and the object alive.
    auto keep = child;
    if (child->m_parent) child->m_parent->remove(*child);
    // Clamped only after the removal, which may have shortened this same list. Inserting A again
    // into A B C arrives with index 3, the list is then B C, and the index becomes 2, giving B C
    // A.
    index = std::min(index, m_children.size());
    m_children.insert(m_children.begin() + long(index), keep);
    keep->m_parent = this;
}

void Group::remove(DisplayObject& child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == &child; });
    if (it == m_children.end()) return;
    auto keep = *it;  // destroyed, if nobody else holds it, after the vector is consistent
    m_children.erase(it);
    keep->m_parent = nullptr;
}

void Group::removeAll() {
    // The children are taken out first, so the group is already empty when they are released at
    // the end of the function.
    auto old = std::move(m_children);
    m_children.clear();
    for (auto& c : old) c->m_parent = nullptr;
}

std::shared_ptr<DisplayObject> Group::findByName(const std::string& wanted) const {
    std::shared_ptr<DisplayObject> hidden;
    // Depth first in drawing order, keeping the first hidden match as a fallback.
    struct Walker {
        const std::string& wanted;
        std::shared_ptr<DisplayObject>& hidden;
        std::shared_ptr<DisplayObject> walk(const Group& g) {
            for (auto& c : g.children()) {
                if (c->name == wanted) {
                    // Visibility is checked up through the ancestors of the searched group too. If
                    // that group is itself hidden, no match counts as visible and the first one
                    // found is returned.
                    if (c->isEffectivelyVisible()) return c;
                    if (!hidden) hidden = c;
                }
                // A group that matched but is hidden is still searched, as is one with another
                // name.
                if (c->kind() == ObjectKind::group)
                    if (auto found = walk(static_cast<const Group&>(*c))) return found;
            }
            return nullptr;
        }
    } walker{wanted, hidden};
    if (auto found = walker.walk(*this)) return found;
    return hidden;
}

// Joins the children's boxes after moving each into this group's coordinates. Nested groups
// recurse through the virtual call, and their result is already an axis-aligned box, so a rotated
// subgroup can yield more than its tightest extent. Hidden children count as well.
Rect Group::localBounds() const {
    Rect r;
    for (auto& c : m_children) {
        Rect b = c->localBounds();
        if (b.isEmpty()) continue;
        r = r.united(transformRect(b, c->localTransform()));
    }
    return r;
}

// ---- Sheets ----------------------------------------------------------------------------

std::shared_ptr<const ImageSheet> ImageSheet::fromFrames(std::string path, std::vector<SheetFrame> frames,
                                                         int sheetContentWidth, int sheetContentHeight) {
    auto s = std::make_shared<ImageSheet>();
    s->path = std::move(path);
    s->frames = std::move(frames);
    s->sheetContentWidth = sheetContentWidth;
    s->sheetContentHeight = sheetContentHeight;
    return s;
}

std::shared_ptr<const ImageSheet> ImageSheet::grid(std::string path, int frameWidth, int frameHeight, int frameCount,
                                                   int sheetWidth) {
    auto s = std::make_shared<ImageSheet>();
    s->path = std::move(path);
    // Only whole frames fit in a row: a sheet 100 wide with frames 32 wide has 3 columns. At least
    // one column is kept, so the divisions below cannot be by zero.
    int columns = std::max(1, frameWidth > 0 ? sheetWidth / frameWidth : 1);
    for (int i = 0; i < frameCount; ++i)
        s->frames.push_back({(i % columns) * frameWidth, (i / columns) * frameHeight, frameWidth, frameHeight});
    // Rounds up, so a partly filled last row counts: 7 frames in 3 columns give (7 + 2) / 3 = 3
    // rows.
    int rows = (frameCount + columns - 1) / columns;
    s->sheetContentWidth = std::max(sheetWidth, columns * frameWidth);
    s->sheetContentHeight = rows * frameHeight;
    return s;
}

// The pointer leads into the sheet's own vector, so it is valid only while the sheet lives.
const SheetFrame* ImageSheet::frame(int number) const {
    if (number < 1 || number > int(frames.size())) return nullptr;
    return &frames[size_t(number - 1)];
}

// ---- Text ------------------------------------------------------------------------------

Text::Text(Renderer* measurer, TextDef def)
    : DisplayObject(ObjectKind::text), m_measurer(measurer), m_def(std::move(def)) {
    x = m_def.x;
    y = m_def.y;
    measure();
}

void Text::setText(const std::string& text) {
    if (text == m_def.text) return;
    m_def.text = text;
    // The stored fit is looked up by size and wrap width alone, so a new text has to discard it.
    m_fitted.reset();
    measure();
}

float Text::drawnSize(Renderer& renderer, const TextStyle& style) {
    if (!m_def.fitWords || style.wrapWidth <= 0) return style.size;
    if (m_fitted && m_fitted->size == style.size && m_fitted->wrapWidth == style.wrapWidth) return m_fitted->drawn;
    // Whole pixels, as a renderer draws a size; the box's own width rounded down.
    const float room = std::floor(style.wrapWidth);
    std::vector<std::string> words;
    // Splits at spaces and newlines. A failed search gives npos, which is cut to the text's
    // length; start then passes the length and ends the loop. Separators in a row give empty
    // pieces, which are skipped.
    for (size_t start = 0; start <= m_def.text.size();) {
        const size_t end = std::min(m_def.text.find_first_of(" \n", start), m_def.text.size());
        if (end > start) words.push_back(m_def.text.substr(start, end - start));
        start = end + 1;
    }
    auto widest = [&](float size) {
        float most = 0;
        for (const std::string& word : words)
            most = std::max(most, renderer.measureText(word, {style.font, size, 0, TextAlign::left}).x);
        return most;
    };
    float drawn = style.size;
    if (const float most = widest(drawn); most > room) {
        // Widths grow about as the size does; the renderer's hinting may want a pixel less.
        drawn = std::max(1.0f, std::floor(drawn * room / most));
        while (drawn > 1 && widest(drawn) > room) drawn -= 1;
    }
    m_fitted = Fitted{style.size, style.wrapWidth, drawn};
    return drawn;
}

TextStyle Text::style() const { return {m_def.font, m_def.fontSize, m_def.width, m_def.align}; }

// A size given in the definition wins over the measured one, each dimension by itself. Without a
// measurer, a dimension not given becomes 0.
void Text::measure() {
    Vec2 size = m_measurer ? m_measurer->measureText(m_def.text, style()) : Vec2{};
    width = m_def.width > 0 ? m_def.width : size.x;
    height = m_def.height > 0 ? m_def.height : size.y;
}

// ---- Sprite ----------------------------------------------------------------------------

Sprite::Sprite(Animator* animator, SheetRef sheetRef, std::vector<SequenceDef> sequences)
    : DisplayObject(ObjectKind::sprite),
      sheet(std::move(sheetRef)),
      m_animator(animator),
      m_sequences(std::move(sequences)) {
    // Without sequences, the whole sheet becomes one endless sequence. Runs are then spelled out
    // as lists, start 5 and count 3 becoming 5, 6, 7, so the other methods need to read only the
    // frames.
    if (m_sequences.empty() && sheet) m_sequences.push_back({"default", {}, 1, sheet->frameCount(), 0, 0});
    for (auto& s : m_sequences)
        if (s.frames.empty())
            for (int i = 0; i < s.count; ++i) s.frames.push_back(s.start + i);
    fitToFrame();
}

// Rewinds everything, even when the name is that of the current sequence, and clears the started
// flag so that the next play reports began again. An unknown name changes nothing.
bool Sprite::setSequence(const std::string& wanted) {
    for (size_t i = 0; i < m_sequences.size(); ++i) {
        if (m_sequences[i].name != wanted) continue;
        m_sequence = i;
        m_index = 0;
        m_elapsed = 0;
        m_loopsDone = 0;
        m_playing = false;
        m_started = false;
        fitToFrame();
        return true;
    }
    return false;
}

const std::string& Sprite::sequence() const {
    static const std::string kNone;
    return m_sequences.empty() ? kNone : m_sequences[m_sequence].name;
}

// Began is reported only on the first play after a sequence is set; resuming after a pause is
// silent. The playing flag is set before listeners run, so one that pauses at once has its way.
void Sprite::play() {
    if (m_sequences.empty() || m_playing) return;
    m_playing = true;
    if (m_animator) m_animator->add(std::static_pointer_cast<Sprite>(shared_from_this()));
    if (!m_started) {
        m_started = true;
        emit(SpriteEvent::Phase::began);
    }
}

// The time already spent on the frame is kept for resuming. The Animator drops the sprite at the
// end of its next update, and play registers it again.
void Sprite::pause() { m_playing = false; }

void Sprite::setFrame(int index) {
    if (m_sequences.empty()) return;
    int n = numFrames();
    m_index = std::clamp(index, 1, std::max(1, n)) - 1;
    m_elapsed = 0;
    fitToFrame();
}

int Sprite::numFrames() const { return m_sequences.empty() ? 0 : int(m_sequences[m_sequence].frames.size()); }

int Sprite::sheetFrame() const {
    if (m_sequences.empty() || m_sequences[m_sequence].frames.empty()) return 1;
    return m_sequences[m_sequence].frames[size_t(m_index)];
}

void Sprite::addSpriteListener(std::function<void(const SpriteEvent&)> listener) {
    m_listeners.push_back(std::move(listener));
}

// Shares the sequence's time equally: 1000 ms over 8 frames is 125 ms each. The caller must have
// checked that there is a sequence.
double Sprite::frameTime() const {
    const auto& s = m_sequences[m_sequence];
    if (s.time <= 0 || s.frames.empty()) return 1000.0 / 60.0;
    return s.time / double(s.frames.size());
}

void Sprite::advance(double dtMs) {
    if (!m_playing || m_sequences.empty()) return;
    auto self = shared_from_this();  // a listener may remove the sprite
    m_elapsed += dtMs;
    const double step = frameTime();
    // A small tolerance keeps whole-frame durations from slipping a frame on rounding.
    while (m_playing && m_elapsed + 1e-6 >= step) {
        m_elapsed -= step;
        const auto& s = m_sequences[m_sequence];
        int n = int(s.frames.size());
        if (m_index + 1 < n) {
            ++m_index;
            fitToFrame();
            emit(SpriteEvent::Phase::next);
            continue;
        }
        ++m_loopsDone;
        if (s.loopCount > 0 && m_loopsDone >= s.loopCount) {
            // State is settled before the event, so a listener that starts another sequence is not
            // overwritten. The index stays put, leaving the last frame shown.
            m_playing = false;
            m_elapsed = 0;
            emit(SpriteEvent::Phase::ended);
            return;
        }
        m_index = 0;
        fitToFrame();
        emit(SpriteEvent::Phase::loop);
    }
}

void Sprite::emit(SpriteEvent::Phase phase) {
    SpriteEvent e{phase, weak_from_this()};
    // Copied so that a listener can add others while the loop runs; those are first called at the
    // next event.
    auto listeners = m_listeners;
    for (auto& l : listeners) l(e);
}

void Sprite::fitToFrame() {
    if (!sheet) return;
    if (const SheetFrame* f = sheet->frame(sheetFrame())) {
        // Only a sprite without any size takes the frame's, so a size set by the caller or by an
        // earlier frame survives later frames and sequences.
        if (width == 0 && height == 0) {
            width = f->untrimmedWidth();
            height = f->untrimmedHeight();
        }
    }
}

void Animator::add(const std::shared_ptr<Sprite>& sprite) {
    // A sprite paused and played again between two updates is still listed; a second entry would
    // advance it twice per frame.
    for (auto& w : m_sprites)
        if (w.lock() == sprite) return;
    m_sprites.push_back(sprite);
}

// The list can hold paused or destroyed sprites until the next update clears them, so each one is
// asked.
bool Animator::isMoving() const {
    return std::any_of(m_sprites.begin(), m_sprites.end(), [](const std::weak_ptr<Sprite>& w) {
        auto s = w.lock();
        return s && s->isPlaying();
    });
}

void Animator::update(double dtMs) {
    // Sprites started during this update begin moving on the next frame.
    auto now = m_sprites;
    for (auto& w : now)
        if (auto s = w.lock()) s->advance(dtMs);
    std::erase_if(m_sprites, [](auto& w) {
        auto s = w.lock();
        return !s || !s->isPlaying();
    });
}

// ---- Display ---------------------------------------------------------------------------

template <class T>
std::shared_ptr<T> Display::attach(Group* parent, std::shared_ptr<T> object) {
    if (parent) parent->insert(object);
    return object;
}

std::shared_ptr<Group> Display::newGroup(Group* parent) { return attach(parent, std::make_shared<Group>()); }

std::shared_ptr<Rectangle> Display::newRect(Group* parent, const RectDef& def) {
    auto r = std::make_shared<Rectangle>();
    r->x = def.x;
    r->y = def.y;
    r->width = def.width;
    r->height = def.height;
    r->fillColor = def.fillColor;
    r->name = def.name;
    return attach(parent, r);
}

std::shared_ptr<Image> Display::newImageRect(Group* parent, const std::string& path, float w, float h) {
    auto i = std::make_shared<Image>();
    i->path = path;
    i->width = w;
    i->height = h;
    m_renderer.prefetch(path);
    return attach(parent, i);
}

std::shared_ptr<Image> Display::newImage(Group* parent, const SheetRef& sheet, int frame, float w, float h) {
    auto i = std::make_shared<Image>();
    i->sheet = sheet;
    i->frame = frame;
    // The frame's size is used only when both dimensions are 0. With an unknown frame number the
    // image keeps a size of 0 by 0.
    if (w == 0 && h == 0 && sheet)
        if (const SheetFrame* f = sheet->frame(frame)) {
            w = f->untrimmedWidth();
            h = f->untrimmedHeight();
        }
    i->width = w;
    i->height = h;
    if (sheet) m_renderer.prefetch(sheet->path);
    return attach(parent, i);
}

std::shared_ptr<Text> Display::newText(Group* parent, const TextDef& def) {
    // The text keeps this address for measuring again in setText, so the renderer must outlive it.
    return attach(parent, std::make_shared<Text>(&m_renderer, def));
}

std::shared_ptr<Sprite> Display::newSprite(Group* parent, const SheetRef& sheet, std::vector<SequenceDef> sequences) {
    if (sheet) m_renderer.prefetch(sheet->path);
    // The size comes from the first sequence's first frame, set in the constructor. The sprite
    // keeps the animator's address for later calls to play.
    return attach(parent, std::make_shared<Sprite>(&m_animator, sheet, std::move(sequences)));
}

}  // namespace engine
