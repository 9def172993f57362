// The engine's frame: input, listeners, timers, tweens, sprites, particles, audio and scene
// changes, in that order; and the walk of the display tree that turns it into textured quads.
#include "engine/engine.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/frameStats.hpp"
#include "engine/services.hpp"

namespace engine {

// Joins the subsystems and carries input through to a drawn frame. Platform events wait in m_queue
// until step() hands them on, while the deliver calls act at once; both ways meet in the same
// functions and mark m_stirred. Drawing walks the tree into a list of quads, and renderIfChanged()
// compares that list with m_drawn to decide whether to present it. A window loop calls step(),
// then renderIfChanged(), then restingSteps(), and passes at most that many steps to
// passRestingSteps(). The rest depends on m_settled, which a judged frame sets and a plain
// render() clears.
Engine::Engine(Platform& platform, EngineDef def, Log& log)
    : m_platform(platform),
      m_def(std::move(def)),
      m_log(log),
      m_runtime(log),
      m_display(platform.renderer, m_animator),
      m_touch(m_runtime),
      m_random(m_def.seed) {
    // The three children are made in the order they are drawn, so the fade covers the scenes but
    // leaves the overlay clear.
    m_root = m_display.newGroup(nullptr);
    m_sceneRoot = m_display.newGroup(m_root.get());
    m_sceneRoot->name = "scenes";
    // The size is left at zero here because buildDrawList() fits the rectangle to the window each
    // time.
    m_fade = m_display.newRect(m_root.get(), {0, 0, 0, 0, {0, 0, 0, 1}, "sceneFade"});
    m_fade->isVisible = false;
    m_overlay = m_display.newGroup(m_root.get());
    m_overlay->name = "overlay";
    m_particles = std::make_unique<ParticleSystem>(*m_root, m_def.seed,
                                                   [&renderer = m_platform.renderer](const std::string& path) {
                                                       renderer.prefetch(path);
                                                   });
    m_scenes = std::make_unique<SceneManager>(m_runtime, m_display, *m_sceneRoot, log);
    m_audio = std::make_unique<Audio>(platform.audio, log);
    // The callback reaches audio and particles through this, so both are built before it is
    // registered.
    m_runtime.onOwnerReleased([this](OwnerId owner) {
        m_audio->releaseOwner(owner);
        m_particles->releaseOwner(owner);
    });
    m_services = makeRecordingServices(platform.browser);
}

Engine::~Engine() {
    // A scene's exit may still close a service's panel, so the scenes go first.
    m_scenes->shutdown();
    m_services.reset();
}

// Null keeps the services in place, so services() has an object to return. A replacement destroys
// the former one, and references taken from services() before then must not be used again.
void Engine::setServices(std::unique_ptr<Services> services) {
    if (services) m_services = std::move(services);
}

void Engine::setContentSize(float width, float height) {
    m_def.contentWidth = width;
    m_def.contentHeight = height;
}

Letterbox Engine::letterbox() const {
    Vec2 size = m_platform.renderer.outputSize();
    return Letterbox::fit(m_def.contentWidth, m_def.contentHeight, size.x, size.y);
}

// Logic time is cut down to whole seconds: a start of 1000 and 2500 ms of logic time give 1002.
int64_t Engine::epochSeconds() {
    if (m_def.headless || m_def.wallClockFromLogic) return m_def.startEpochSeconds + int64_t(timeMs() / 1000.0);
    return m_platform.clock.epochSeconds();
}

void Engine::post(const InputEvent& event) { m_queue.push_back(event); }

void Engine::tellObserver(DeliveredInput input) {
    if (!m_inputObserver) return;
    // Queued input is handed on after step() has counted its frame.
    input.framesBefore = m_deliveringQueue ? m_frames - 1 : m_frames;
    input.atFrameStart = m_deliveringQueue;
    m_inputObserver(input);
}

// The observer is told before the touch is routed, so a recorder notes the input ahead of anything
// the game does in answer. The overlay comes first in the roots, ahead of the scenes.
void Engine::deliverTouch(TouchEvent::Phase phase, int id, Vec2 contentPosition) {
    m_stirred = true;
    tellObserver({.kind = DeliveredInput::Kind::touch, .phase = phase, .touchId = id, .position = contentPosition});
    std::vector<Group*> roots{m_overlay.get()};
    // While scenes change hands, touches reach only the overlay.
    if (!m_scenes->isChanging()) roots.push_back(m_sceneRoot.get());
    m_touch.route(phase, id, contentPosition, roots);
}

void Engine::deliverZoom(Vec2 contentPosition, float factor) {
    m_stirred = true;
    tellObserver({.kind = DeliveredInput::Kind::zoom, .position = contentPosition, .factor = factor});
    std::vector<Group*> roots{m_overlay.get()};
    if (!m_scenes->isChanging()) roots.push_back(m_sceneRoot.get());
    m_touch.routeZoom({contentPosition, factor}, roots);
}

// Keys are dispatched during a scene change too, unlike touches and zooms, which are then kept
// from the scenes.
void Engine::deliverKey(const std::string& key, bool down) {
    m_stirred = true;
    tellObserver({.kind = DeliveredInput::Kind::key, .key = key, .down = down});
    m_runtime.dispatchKey({key, down});
}

void Engine::deliverSystem(SystemEvent event) {
    m_stirred = true;
    tellObserver({.kind = DeliveredInput::Kind::system, .system = event});
    // The flag is cleared before the dispatch below, so the game's resume listeners already find
    // the engine running. A resume without a suspension changes no state here but is still
    // dispatched.
    if (event == SystemEvent::resume && m_suspended) {
        m_suspended = false;
        m_audio->endSuspension();
        // A device may have dropped the window's picture while the app was away.
        m_drawAgain = true;
    }
    m_runtime.dispatchSystem(event);
    // The game saves as it hears of the suspension, so it still runs while it answers.
    if (event == SystemEvent::suspend && !m_suspended) {
        m_suspended = true;
        m_audio->suspend();
    }
    if (event == SystemEvent::exit) requestExit();
}

void Engine::deliver(const InputEvent& e) {
    using T = InputEvent::Type;
    using P = TouchEvent::Phase;
    // Window pixels become content coordinates at the moment of delivery, with the letterbox of
    // the current output size. Events without a position don't call this.
    auto content = [&] { return letterbox().toContent(e.position); };
    switch (e.type) {
        case T::touchBegan: deliverTouch(P::began, e.touchId, content()); break;
        case T::touchMoved: deliverTouch(P::moved, e.touchId, content()); break;
        case T::touchEnded: deliverTouch(P::ended, e.touchId, content()); break;
        case T::touchCancelled: deliverTouch(P::cancelled, e.touchId, content()); break;
        case T::keyDown: deliverKey(e.key, true); break;
        case T::keyUp: deliverKey(e.key, false); break;
        case T::suspend: deliverSystem(SystemEvent::suspend); break;
        case T::resume: deliverSystem(SystemEvent::resume); break;
        case T::exit: deliverSystem(SystemEvent::exit); break;
        case T::zoom: deliverZoom(content(), e.zoomFactor); break;
        // The letterbox follows the output size at every use; the window's picture is drawn anew.
        case T::resize:
        case T::exposed: m_drawAgain = true; break;
    }
}

// The pointer is kept, not owned: the statistics must outlive the measuring or be replaced with
// null first. The sums start again at zero so that steps run before this call are not charged to
// the first measured frame.
void Engine::setFrameStats(FrameStats* stats) {
    m_stats = stats;
    m_workSinceDrawMs = 0;
    m_stepsSinceDraw = 0;
}

void Engine::deliverQueue() {
    // The queue is taken out whole before delivery. An event posted by a listener meanwhile lands
    // in the emptied m_queue and waits for the next step, and the loop never walks a vector that
    // is growing.
    auto queue = std::move(m_queue);
    m_queue.clear();
    for (auto& e : queue) deliver(e);
}

void Engine::step() {
    if (m_suspended) {
        // Only a resume (or the exit) can come of this: it is heard between two frames.
        deliverQueue();
        return;
    }
    // Real time, not logic time: this is the cost of the step, for the frame statistics.
    const double begin = m_stats ? m_platform.clock.nowMs() : 0;
    // Asked before anything runs, because a tween or scene change that finishes in this step would
    // no longer count as busy afterwards, though its last effect still has to be judged. Waiting
    // input counts too, as the queue is still full here.
    m_stirred = m_stirred || isBusy();
    const uint64_t timersFired = m_runtime.timersFired();
    ++m_frames;
    // Time is the frame count times the frame length, not a running sum, so rounding errors don't
    // pile up: frame 60 reads 1000 ms however the frames were spread. passRestingSteps() uses the
    // same product.
    const double now = double(m_frames) * kFrameMs;
    m_runtime.setTime(now);
    m_deliveringQueue = true;
    deliverQueue();
    m_deliveringQueue = false;
    for (const std::string& path : m_platform.files.takeFailedWrites())
        m_log.line("files: could not write " + path + "; it keeps what it held before");
    // This is tested after the whole queue was delivered, so a suspend followed by a resume in the
    // same queue lets the frame run on.
    if (m_suspended) {
        // Suspended as this frame began: it does not run. The clock already reads its time, as
        // between the frames of a test driver's input, and the frame runs at the resume.
        --m_frames;
        return;
    }
    m_runtime.runFrameListeners();
    m_runtime.updateTimers(now);
    // The count is compared with the one taken at the start of the step, so a timer that fired and
    // left nothing visible behind still keeps the engine awake for one more judged frame.
    if (m_runtime.timersFired() != timersFired) m_stirred = true;
    m_runtime.updateTweens(now);
    m_animator.update(kFrameMs);
    m_particles->update(kFrameMs, letterbox().visibleContentRect());
    m_audio->update(kFrameMs);

    const Scene* before = m_scenes->current();
    const bool wasChanging = m_scenes->isChanging();
    // Both the scene and the changing state were noted before this update. Comparing the two
    // catches the start and the end of a change even when the current scene stays the same object.
    m_scenes->update(now);
    // Touches in progress belong to the scene they began in: a change forgets them.
    if (before != m_scenes->current() || wasChanging != m_scenes->isChanging()) m_touch.reset();
    if (!m_stats) return;
    m_workSinceDrawMs += m_platform.clock.nowMs() - begin;
    ++m_stepsSinceDraw;
}

namespace {

struct PixelFrame {
    Affine toPixels;  // local coordinates to window pixels
    float sx = 1;     // pixel length of one local unit along x
    float sy = 1;     // ... along y (always positive; a mirror sets flipY)
    float angle = 0;
    bool flipY = false;
};

// Splits a transform into lengths, an angle and a flip, which is all a quad can carry; any skew is
// lost. A mirror along x with scale 2 (a = -2, d = 2) has sx 2, angle 180 and determinant -4, so
// sy is -2 and becomes length 2 with flipY set. A transform with no x length gets sy 0 rather than
// a division by zero.
PixelFrame pixelFrame(const Affine& toPixels) {
    PixelFrame f{toPixels};
    f.sx = std::hypot(toPixels.a, toPixels.b);
    f.angle = std::atan2(toPixels.b, toPixels.a) * 180.0f / std::numbers::pi_v<float>;
    float sy = f.sx > 0 ? toPixels.determinant() / f.sx : 0;
    f.flipY = sy < 0;
    f.sy = std::fabs(sy);
    return f;
}

// Places the local rectangle (left, top, w, h) of an object on screen.
DrawQuad quadFor(const PixelFrame& f, float left, float top, float w, float h) {
    // The quad is placed by its transformed centre and given as an unrotated rectangle around it;
    // the turn travels separately in angleDeg.
    DrawQuad q;
    Vec2 c = f.toPixels.apply({left + w / 2, top + h / 2});
    float pw = w * f.sx, ph = h * f.sy;
    q.dst = {c.x - pw / 2, c.y - ph / 2, pw, ph};
    q.angleDeg = f.angle;
    q.flipY = f.flipY;
    return q;
}

Color withAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

}  // namespace

// Walks the tree depth first and appends quads from back to front. A hidden or fully transparent
// object ends the walk for its whole subtree. Alpha multiplies on the way down: a child at 0.5 in
// a group at 0.5 is drawn at 0.25, and an object's own value above 1 counts as 1.
void Engine::collect(DisplayObject& object, const Affine& parentToPixels, float parentAlpha, const Letterbox& box,
                     std::vector<DrawQuad>& out) {
    if (!object.isVisible || object.alpha <= 0) return;
    const float alpha = parentAlpha * std::min(object.alpha, 1.0f);
    const Affine toPixels = object.localTransform().then(parentToPixels);
    Renderer& r = m_platform.renderer;
    const float w = object.width, h = object.height;

    switch (object.kind()) {
        case ObjectKind::group:
            for (auto& child : static_cast<Group&>(object).children()) collect(*child, toPixels, alpha, box, out);
            return;
        case ObjectKind::rectangle: {
            if (w <= 0 || h <= 0) return;
            DrawQuad q = quadFor(pixelFrame(toPixels), -w / 2, -h / 2, w, h);
            q.texture = r.whiteTexture();
            q.tint = withAlpha(static_cast<Rectangle&>(object).fillColor, alpha);
            out.push_back(q);
            return;
        }
        case ObjectKind::image:
        case ObjectKind::sprite: {
            if (w <= 0 || h <= 0) return;
            const SheetRef* sheet = nullptr;
            int frameNumber = 1;
            BlendMode blend = BlendMode::normal;
            Color tint{1, 1, 1, 1};
            if (object.kind() == ObjectKind::image) {
                auto& image = static_cast<Image&>(object);
                blend = image.blend;
                tint = image.tint;
                // Without a sheet the whole picture is stretched over the object's box, and src
                // keeps its default.
                if (!image.sheet) {
                    DrawQuad q = quadFor(pixelFrame(toPixels), -w / 2, -h / 2, w, h);
                    q.texture = r.texture(image.path).id;
                    q.tint = withAlpha(tint, alpha);
                    q.blend = blend;
                    out.push_back(q);
                    return;
                }
                sheet = &image.sheet;
                frameNumber = image.frame;
            } else {
                auto& sprite = static_cast<Sprite&>(object);
                sheet = &sprite.sheet;
                frameNumber = sprite.sheetFrame();
                blend = sprite.blend;
            }
            // A missing sheet or an unknown frame number draws nothing and leaves the rest of the
            // tree unaffected.
            if (!*sheet) return;
            const SheetFrame* f = (*sheet)->frame(frameNumber);
            if (!f) return;
            TextureInfo tex = r.texture((*sheet)->path);
            // Frame rectangles are given in the sheet's content units, while the loaded texture
            // may be larger. A sheet 1024 wide with a texture of 2048 gives k = 2, so a frame at x
            // 100 is read from pixel 200. Without a content width the units are taken as pixels.
            float k = (*sheet)->sheetContentWidth > 0 ? float(tex.width) / float((*sheet)->sheetContentWidth) : 1.0f;
            // A trimmed frame sits inside its untrimmed box, scaled with it.
            float ux = w / f->untrimmedWidth(), uy = h / f->untrimmedHeight();
            // With w 50 and an untrimmed width of 100, ux is 0.5; a sourceX of 20 puts the left
            // edge at -25 + 10 = -15, and 60 kept pixels are drawn 30 wide.
            float left = -w / 2 + (f->isTrimmed() ? float(f->sourceX) * ux : 0);
            float top = -h / 2 + (f->isTrimmed() ? float(f->sourceY) * uy : 0);
            DrawQuad q = quadFor(pixelFrame(toPixels), left, top, float(f->width) * ux, float(f->height) * uy);
            q.texture = tex.id;
            q.src = {float(f->x) * k, float(f->y) * k, float(f->width) * k, float(f->height) * k};
            q.tint = withAlpha(tint, alpha);
            q.blend = blend;
            out.push_back(q);
            return;
        }
        case ObjectKind::text: {
            auto& text = static_cast<Text&>(object);
            if (text.text().empty()) return;
            // Text is made at window pixel size so that it stays sharp, then measured back in
            // content units. At scale 2 a size of 20 is asked for as 40, and a texture 300 pixels
            // wide counts as 150 units, which the transform brings back to 300.
            const float s = box.scale();
            TextStyle style = text.style();
            style.size *= s;
            style.wrapWidth *= s;
            style.size = text.drawnSize(r, style);
            TextureInfo tex = r.textTexture(text.text(), style);
            if (!tex.id) return;
            float tw = float(tex.width) / s, th = float(tex.height) / s;
            // The texture is aligned within the object's box: for a box 200 wide and text 150
            // wide, the left edge is -100, -75 or -50 for left, centre and right.
            float left = -w / 2;
            if (style.align == TextAlign::center) left = -tw / 2;
            if (style.align == TextAlign::right) left = w / 2 - tw;
            DrawQuad q = quadFor(pixelFrame(toPixels), left, -h / 2, tw, th);
            q.texture = tex.id;
            q.tint = withAlpha(text.color(), alpha);
            out.push_back(q);
            return;
        }
        case ObjectKind::emitter:
            // Particles live in the parent's coordinates: the emitter's own place only aims them.
            static_cast<ParticleEmitter&>(object).appendQuads(parentToPixels, alpha, r, out);
            return;
    }
}

// Appends to out without clearing it, so the callers empty their list first. It also writes to the
// tree, fitting the fade to the current window and fade level before the walk reads it.
void Engine::buildDrawList(std::vector<DrawQuad>& out) {
    const Letterbox box = letterbox();
    Rect visible = box.visibleContentRect();
    float level = float(m_scenes->fadeLevel());
    // A rectangle is drawn around its position, so the middle of the visible area is needed: a
    // left edge at -40 and a width of 1360 give x 640.
    m_fade->x = visible.x + visible.width / 2;
    m_fade->y = visible.y + visible.height / 2;
    m_fade->width = visible.width;
    m_fade->height = visible.height;
    m_fade->alpha = level;
    m_fade->isVisible = level > 0;
    const float s = box.scale();
    const Vec2 o = box.offset();
    // The root transform takes content to window pixels: at scale 2 with offset (0, 40), the point
    // (100, 50) lands on (200, 140).
    collect(*m_root, Affine{s, 0, 0, s, o.x, o.y}, 1, box, out);
}

// Draws without comparing and even while suspended, as a screenshot needs. Clearing m_settled
// makes restingSteps() give 0 until renderIfChanged() has judged a frame again.
void Engine::render() {
    Clock& clock = m_platform.clock;
    const double begin = m_stats ? clock.nowMs() : 0;
    m_platform.renderer.setContentScale(letterbox().scale());
    m_drawn.clear();
    buildDrawList(m_drawn);
    m_settled = false;
    drawFrame(begin, m_stats ? clock.nowMs() : 0);
}

bool Engine::renderIfChanged() {
    if (m_suspended) return false;
    Clock& clock = m_platform.clock;
    const double begin = m_stats ? clock.nowMs() : 0;
    m_platform.renderer.setContentScale(letterbox().scale());
    m_judged.clear();
    buildDrawList(m_judged);
    const bool changed = m_drawAgain || m_judged != m_drawn || m_platform.renderer.isPreparingPictures();
    // An unchanged picture is not enough for rest. Input or a timer since the last judgement may
    // have set something a listener answers only in the next step, so the engine settles one
    // judged frame later, if nothing stirs again.
    m_settled = !changed && !m_stirred;
    m_stirred = false;
    if (changed) {
        // The judged list becomes the drawn one without a copy, and the old list's storage serves
        // the next judgement.
        std::swap(m_judged, m_drawn);
        drawFrame(begin, m_stats ? clock.nowMs() : 0);
        return true;
    }
    if (m_stats) {
        // The steps and the comparison cost time even though nothing was presented, so they are
        // recorded apart and the sums restart for the next frame.
        m_stats->addLeftOut(m_scenes->currentKey(), m_workSinceDrawMs + (clock.nowMs() - begin));
        m_workSinceDrawMs = 0;
        m_stepsSinceDraw = 0;
    }
    return false;
}

bool Engine::isBusy() const {
    return !m_queue.empty() || m_drawAgain || m_runtime.hasTweens() || m_animator.isMoving() || m_particles->isMoving()
           || m_scenes->isChanging() || m_scenes->isChangeAskedFor() || m_audio->awaitsCompletion()
           || m_platform.renderer.isPreparingPictures();
}

// If the timer fires at frame 30 and 10 frames have run, the answer is 30 - 10 - 1 = 19: those
// steps may be left out, and the next step() is the one that fires it. A timer due at the very
// next frame gives 0.
uint64_t Engine::restingSteps() const {
    if (m_suspended) return m_queue.empty() ? kRestsForever : 0;
    if (!m_settled || isBusy()) return 0;
    const std::optional<double> due = m_runtime.nextTimerDueMs();
    if (!due) return kRestsForever;
    // A step a little before the timer's, then the first that fires it by the timers' own rule.
    const double before = std::floor(*due / kFrameMs) - 1;
    if (!(before < 1e15)) return kRestsForever;  // as good as never, and no count overflows
    uint64_t firing = std::max(m_frames + 1, uint64_t(std::max(0.0, before)));
    while (!Runtime::isDue(*due, double(firing) * kFrameMs)) ++firing;
    return firing - m_frames - 1;
}

// Timers, tweens and listeners are not run here, so a count above restingSteps() would carry the
// clock past a timer that is due.
void Engine::passRestingSteps(uint64_t steps) {
    if (steps == 0 || m_suspended) return;
    m_frames += steps;
    m_runtime.setTime(double(m_frames) * kFrameMs);
    // The sounds that play on without a callback end on their own time meanwhile.
    m_audio->update(double(steps) * kFrameMs);
}

// Presents m_drawn and ends the demand for a redraw. With 3 ms of steps, 1 ms for the list and 5
// ms of drawing, workMs is 4 and frameMs is 9. Without statistics both arguments are 0 and go
// unused.
void Engine::drawFrame(double begin, double built) {
    Clock& clock = m_platform.clock;
    Renderer& r = m_platform.renderer;
    r.beginFrame({0, 0, 0, 1});
    r.draw(m_drawn.data(), m_drawn.size());
    r.endFrame();
    m_drawAgain = false;
    if (!m_stats) return;
    const double end = clock.nowMs();
    m_stats->add(m_scenes->currentKey(), {.workMs = m_workSinceDrawMs + (built - begin),
                                          .frameMs = m_workSinceDrawMs + (end - begin),
                                          .steps = m_stepsSinceDraw,
                                          .presentMs = end});
    m_workSinceDrawMs = 0;
    m_stepsSinceDraw = 0;
}

bool Engine::saveScreenshot(const std::string& pngPath) {
    render();
    return m_platform.renderer.saveFrame(pngPath);
}

FrameWrite Engine::startScreenshot(const std::string& pngPath) {
    render();
    return m_platform.renderer.startFrameWrite(pngPath);
}

// The current scene's view is searched first, then all scenes, then the overlay. The first visible
// match ends the search; a hidden one is remembered and returned if no later group yields a
// visible one, and an unknown name gives null.
std::shared_ptr<DisplayObject> Engine::findByName(const std::string& name) {
    std::shared_ptr<DisplayObject> fallback;
    auto consider = [&](Group& g) -> std::shared_ptr<DisplayObject> {
        auto found = g.findByName(name);
        if (found && found->isEffectivelyVisible()) return found;
        if (found && !fallback) fallback = found;
        return nullptr;
    };
    if (Scene* current = m_scenes->current())
        if (auto found = consider(current->view())) return found;
    if (auto found = consider(*m_sceneRoot)) return found;
    if (auto found = consider(*m_overlay)) return found;
    return fallback;
}

}  // namespace engine
