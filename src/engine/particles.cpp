// Particle effects: the emission clock of each attached type, the birth, motion and removal of
// particles, their quads, and the system that moves every emitter of the display tree.
// Particles are plain structs in one vector per attached type, compacted in place as they go,
// so a frame allocates nothing once an effect has reached its size.
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr double kTimeTolerance = 1e-6;                // ms, so that whole-frame times do not slip a frame
constexpr float kAgeTolerance = 1e-4f;                 // s
constexpr float kMarkerSize = 8;                       // of a drawn emitter's square
constexpr uint64_t kSeedSalt = 0x9e3779b97f4a7c15ull;  // keeps the particles' draws apart from the game's

float unitOf(Random& random) { return float(random.unit()); }

// The fade-out and scale-out only begin when they have a speed; before that, fade-in and
// scale-in run for the whole life.
float alphaAt(const ParticleTypeDef& t, float alpha0, float age) {
    const float delay = float(t.fadeOutDelayMs / 1000.0);
    // With alpha0 0, fade-in 2 a second, a delay of 1000 ms and fade-out -0.5 a second, alpha is 1
    // at 1 s and 0.5 at 2 s. Clamping the value at the delay matters: the fade-out would otherwise
    // start from 2 and stay invisible for two seconds.
    if (t.fadeOutSpeed == 0 || age < delay) return std::clamp(alpha0 + t.fadeInSpeed * age, 0.0f, 1.0f);
    const float atDelay = std::clamp(alpha0 + t.fadeInSpeed * delay, 0.0f, 1.0f);
    return std::clamp(atDelay + t.fadeOutSpeed * (age - delay), 0.0f, 1.0f);
}

// Scale has no upper bound, and the scale-out continues from whatever scale-in reached: scale0 1,
// scale-in 0.5, a delay of 2 s and scale-out -1 give 1 + 1 - 1 = 1 at 3 s.
float scaleAt(const ParticleTypeDef& t, float scale0, float age) {
    const float delay = float(t.scaleOutDelayMs / 1000.0);
    if (t.scaleOutSpeed == 0 || age < delay) return std::max(0.0f, scale0 + t.scaleInSpeed * age);
    return std::max(0.0f, scale0 + t.scaleInSpeed * delay + t.scaleOutSpeed * (age - delay));
}

// The age (s) at which a particle has nothing left to show: the end of its life, or the moment
// its fade-out reaches nothing.
float endOf(const ParticleTypeDef& t, float alpha0) {
    // A life of 5 s, alpha 1 without fade-in, a delay of 1 s and a fade-out of -0.5 a second end
    // at 1 + 1 / 0.5 = 3 s. The alpha at the delay must be worked out as in alphaAt(), or
    // particles would vanish early or linger unseen.
    const float life = float(t.lifeMs / 1000.0);
    if (t.fadeOutSpeed >= 0) return life;
    const float delay = float(t.fadeOutDelayMs / 1000.0);
    const float atDelay = std::clamp(alpha0 + t.fadeInSpeed * delay, 0.0f, 1.0f);
    return std::min(life, delay + atDelay / -t.fadeOutSpeed);
}

// How far the picture's centre lies below the particle's place, at scale 1.
float centreOffset(const ParticleTypeDef& t) { return t.referenceY ? t.height / 2 - *t.referenceY : 0.0f; }

float channel(float start, float change, float age) { return std::clamp(start + change * age, 0.0f, 1.0f); }

}  // namespace

// One component beyond 1 in size marks all three as being on the 0 to 255 scale: (255, 51, 0)
// becomes (1, 0.2, 0), while (1, 1, 1) stays. Sizes are compared without sign because colour
// changes pass through here too and may be negative.
Rgb Rgb::normalised() const {
    const float largest = std::max({std::fabs(r), std::fabs(g), std::fabs(b)});
    if (largest <= 1) return *this;
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}

// ---- Emitter -------------------------------------------------------------------------------

struct ParticleEmitter::Particle {
    // Being in the parent's space, a particle already born does not follow when the emitter itself
    // moves.
    float x, y;          // in the parent's coordinates
    float dirX, dirY;    // unit vector of the direction at birth
    float speed;         // along that direction
    float pushX, pushY;  // velocity gained from weight and fields
    float age;           // s
    float end;           // s
    float alpha0, scale0, rotation0;
    uint32_t picture;
};

// One attached type with its emission clock and its live particles. Particles keep only what was
// drawn at birth and read the rest from `type` each frame, so changing the type also changes those
// already out.
struct ParticleEmitter::Stream {
    ParticleTypeDef type;
    EmissionDef emission;
    double elapsedMs = 0;  // into the current cycle of delay and duration
    double owed = 0;       // particles due but not yet born (the fraction carries over)
    bool begun = false;    // this cycle's first particle has been born
    bool finished = false;
    std::vector<Particle> particles;
    mutable std::vector<TextureId> textures;  // of the pictures, looked up at each drawing

    // Resets the emission clock only; particles already out live on.
    void restart() {
        elapsedMs = 0;
        owed = 0;
        begun = false;
        finished = false;
    }
    int due(double dtMs, bool looping);
};

// A field converted to the emitter's parent coordinates, with its turn's sine and cosine worked
// out once for all particles.
struct ParticleEmitter::Push {
    float x, y;
    float radius;
    float strength;
    float cosTurn, sinTurn;
};

struct ParticleEmitter::Frame {
    float dt;  // s
    double dtMs;
    Random& random;
    Rect screen;       // content coordinates
    Affine toContent;  // the parent's coordinates to content coordinates
    const std::vector<Push>& pushes;
};

// Births are the rate times the overlap of this frame with the span from delay to end, plus one at
// once when a cycle's span opens. At 150 a second, a first frame of 10 ms owes 1 + 1.5, so two are
// born and 0.5 carries over.
int ParticleEmitter::Stream::due(double dtMs, bool looping) {
    const EmissionDef& e = emission;
    // Without a duration the end is infinite, so the stream neither finishes nor starts another
    // cycle.
    const double end = e.durationMs > 0 ? e.delayMs + e.durationMs : std::numeric_limits<double>::infinity();
    double from = elapsedMs, to = elapsedMs + dtMs;
    for (;;) {
        const double a = std::max(from, e.delayMs), b = std::min(to, end);
        // An overlap of mere rounding size must not open the cycle, or its first particle would
        // come a frame early.
        if (b - a > kTimeTolerance && e.rate > 0) {
            if (!begun) {
                begun = true;
                owed += 1;
            }
            owed += double(e.rate) * (b - a) / 1000.0;
        }
        if (to + kTimeTolerance < end) break;
        if (!looping) {
            finished = true;
            break;
        }
        // The next cycle starts where this one ended, within the same frame if need be.
        const double cycle = std::max(end, 1.0);
        // Shifts the frame into the next cycle's time: with a cycle of 100 ms, a frame from 90 to
        // 110 becomes -10 to 10, and the next pass sees the part after 0. A cycle counts as at
        // least 1 ms, so each pass makes progress and the loop ends.
        from -= cycle;
        to -= cycle;
        begun = false;
        owed = 0;
        if (to <= kTimeTolerance) break;
    }
    elapsedMs = to;
    const int count = int(owed);
    owed -= count;
    return count;
}

ParticleEmitter::ParticleEmitter(const EmitterDef& def, Prefetch prefetch)
    : DisplayObject(ObjectKind::emitter),
      looping(def.looping),
      autoDestroy(def.autoDestroy),
      isDrawn(def.isDrawn),
      m_prefetch(std::move(prefetch)) {
    name = def.name;
    x = def.x;
    y = def.y;
    // The display object's rotation doubles as the emission direction, so turning the emitter
    // turns its later births.
    rotation = def.direction;
}

// Defined here because destroying the streams needs the complete Stream type, which the header
// does not have.
ParticleEmitter::~ParticleEmitter() = default;

// A type of the same name is replaced and its clock restarted, but its live particles stay and
// take on the new type. This does not start a stopped emitter.
void ParticleEmitter::attach(ParticleTypeDef type, EmissionDef emission) {
    Stream* stream = nullptr;
    for (auto& s : m_streams)
        if (s->type.name == type.name) stream = s.get();
    if (!stream) stream = m_streams.emplace_back(std::make_unique<Stream>()).get();
    stream->type = std::move(type);
    stream->emission = emission;
    stream->restart();
    // Attached well before it sends out, as a rule: the decoder has the frames between.
    if (m_prefetch)
        for (const std::string& picture : stream->type.pictures) m_prefetch(picture);
}

// Null when no such type is attached. Each stream is allocated on its own, so the pointer survives
// later attach() calls; attaching the same name overwrites what it points to.
ParticleTypeDef* ParticleEmitter::type(const std::string& wanted) {
    for (auto& s : m_streams)
        if (s->type.name == wanted) return &s->type;
    return nullptr;
}

void ParticleEmitter::start() {
    for (auto& s : m_streams) s->restart();
    m_running = true;
}

// Only births cease; update() still moves the particles that are out until they end.
void ParticleEmitter::stop() { m_running = false; }

void ParticleEmitter::clear() {
    for (auto& s : m_streams) s->particles.clear();
}

size_t ParticleEmitter::particleCount() const {
    size_t n = 0;
    for (auto& s : m_streams) n += s->particles.size();
    return n;
}

std::vector<std::string> ParticleEmitter::pictures() const {
    std::vector<std::string> paths;
    for (auto& s : m_streams) paths.insert(paths.end(), s->type.pictures.begin(), s->type.pictures.end());
    return paths;
}

// Every stream must have run to its end and be empty. An emitter halted by stop() before that has
// unfinished streams and is not spent, nor is one without any types.
bool ParticleEmitter::isSpent() const {
    if (!autoDestroy || m_running || m_streams.empty()) return false;
    for (auto& s : m_streams)
        if (!s->finished || !s->particles.empty()) return false;
    return true;
}

// Movement comes before births, so a newborn is first drawn at age 0 at its birthplace rather than
// one step along.
void ParticleEmitter::update(const Frame& f) {
    bool allFinished = !m_streams.empty();
    for (auto& streamPtr : m_streams) {
        Stream& s = *streamPtr;
        const ParticleTypeDef& t = s.type;

        // Move the particles that are out, dropping those whose time is over.
        const float dt = f.dt, speedChange = t.velocityChange, weight = t.weight;
        const bool cull = t.removedOutsideScreen;
        // The larger of the two axis scales, so that the size used for removal does not fall short
        // under uneven scaling.
        const float unitsPerLocal = std::max(std::hypot(f.toContent.a, f.toContent.b),
                                             std::hypot(f.toContent.c, f.toContent.d));
        // Radius of a circle around the particle's place that holds the picture at any rotation: a
        // 30 by 40 picture without a reference point gives 25, or 50 in a parent scaled by 2.
        const float extent = (std::hypot(t.width, t.height) / 2 + std::fabs(centreOffset(t))) * unitsPerLocal;
        size_t kept = 0;
        // Each particle is copied out because survivors are written back to the front of the same
        // vector; `kept` never passes the one being read.
        for (Particle p : s.particles) {
            p.age += dt;
            // Summed float steps can fall just short of the end; the tolerance keeps that from
            // adding a frame of life.
            if (p.age >= p.end - kAgeTolerance) continue;
            // Speed change, weight and field pushes are added once per update, not scaled by dt,
            // so their effect depends on the number of steps. Speed stops at zero, so braking
            // cannot reverse a particle; only the separate push can.
            p.speed = std::max(0.0f, p.speed + speedChange);
            p.pushY += weight;
            for (const Push& push : f.pushes) {
                const float dx = p.x - push.x, dy = p.y - push.y, d2 = dx * dx + dy * dy;
                // The exact centre has no outward direction and would divide by zero; at or beyond
                // the radius there is no push.
                if (d2 <= 0 || d2 >= push.radius * push.radius) continue;
                const float d = std::sqrt(d2);
                // The push falls off linearly: strength 10 and radius 100 at distance 25 give 10 *
                // 0.75 = 7.5 outward. Dividing by d makes dx and dy a unit vector. The turn then
                // rotates it, so 180 degrees pulls inward.
                const float k = push.strength * (1 - d / push.radius) / d;
                const float ox = dx * k, oy = dy * k;
                p.pushX += ox * push.cosTurn - oy * push.sinTurn;
                p.pushY += ox * push.sinTurn + oy * push.cosTurn;
            }
            p.x += (p.dirX * p.speed + p.pushX) * dt;
            p.y += (p.dirY * p.speed + p.pushY) * dt;
            if (cull) {
                const Vec2 c = f.toContent.apply({p.x, p.y});
                const float r = extent * scaleAt(t, p.scale0, p.age);
                // Removal waits until the whole circle is off screen, and is final even for a
                // particle on its way back.
                if (c.x + r < f.screen.x || c.x - r > f.screen.right() || c.y + r < f.screen.y
                    || c.y - r > f.screen.bottom())
                    continue;
            }
            s.particles[kept++] = p;
        }
        s.particles.resize(kept);

        // Then the births of this frame, at the emitter's place now.
        if (m_running && !s.finished) {
            // The clock advances only while the emitter runs. All births share one random
            // sequence, so adding, dropping or reordering a draw below changes every later
            // particle.
            const int count = s.due(f.dtMs, looping);
            for (int i = 0; i < count; ++i) {
                Random& rnd = f.random;
                float ox = 0, oy = 0;
                if (t.shape != EmissionShape::point) {
                    const float angle = unitOf(rnd) * 2 * std::numbers::pi_v<float>;
                    // The square root spreads births evenly over the disc: a quarter of the draws
                    // lie below 0.25 and land within half the radius, which is a quarter of the
                    // area. A circle places them on its rim only.
                    const float r = t.shape == EmissionShape::circle ? t.emissionRadius
                                                                     : t.emissionRadius * std::sqrt(unitOf(rnd));
                    ox = r * std::sin(angle);
                    oy = -r * std::cos(angle);
                }
                float direction = rotation;
                // Reverses the sine and cosine above, so the particle heads away from the emitter:
                // an offset of (5, 0) gives 90 degrees, with 0 pointing up.
                if (t.facesEmitter && (ox != 0 || oy != 0)) direction = std::atan2(ox, -oy) / kDegrees;
                direction += (unitOf(rnd) * 2 - 1) * t.directionVariation;
                // Capped above only. A negative start is kept and delays the appearance: -0.5 with
                // a fade-in of 1 a second shows after half a second.
                const float alpha0 = std::min(1.0f, t.alpha + unitOf(rnd) * t.alphaVariation);
                Particle p;
                p.x = x + ox;
                p.y = y + oy;
                p.dirX = std::sin(direction * kDegrees);
                p.dirY = -std::cos(direction * kDegrees);
                p.speed = std::max(0.0f, t.velocity + unitOf(rnd) * t.velocityVariation);
                p.pushX = 0;
                p.pushY = 0;
                p.age = 0;
                // Fixed at birth, so later changes to the type's life or fade do not move the end
                // of particles already out.
                p.end = endOf(t, alpha0);
                p.alpha0 = alpha0;
                p.scale0 = t.scale + unitOf(rnd) * t.scaleVariation;
                p.rotation0 = unitOf(rnd) * t.rotationVariation + (t.followsEmitterDirection ? direction : 0.0f);
                p.picture = t.pictures.size() > 1 ? uint32_t(rnd.between(0, int(t.pictures.size()) - 1)) : 0;
                s.particles.push_back(p);
            }
        }
        allFinished = allFinished && s.finished;
    }
    // Running ends by itself once every stream is finished, though particles may still be out;
    // isSpent() then waits for those.
    if (allFinished) m_running = false;
}

void ParticleEmitter::appendQuads(const Affine& parentToPixels, float alpha, Renderer& renderer,
                                  std::vector<DrawQuad>& out) const {
    const Affine& m = parentToPixels;
    // Splits the transform into lengths, angle and mirroring, since a quad cannot carry shear. For
    // a=0, b=2, c=-3, d=0, sx is 2, the determinant 6 gives a height scale of 3, and the angle is
    // 90 degrees. A negative determinant means a mirrored picture.
    const float sx = std::hypot(m.a, m.b);
    const float signedSy = sx > 0 ? m.determinant() / sx : 0;
    const float sy = std::fabs(signedSy);
    const float frameAngle = std::atan2(m.b, m.a) / kDegrees;
    const bool flipY = signedSy < 0;

    if (isDrawn) {
        DrawQuad q;
        const Vec2 c = m.apply({x, y});
        q.texture = renderer.whiteTexture();
        q.dst = {c.x - kMarkerSize * sx / 2, c.y - kMarkerSize * sy / 2, kMarkerSize * sx, kMarkerSize * sy};
        q.angleDeg = frameAngle;
        q.tint = {1, 1, 1, alpha};
        out.push_back(q);
    }

    for (auto& streamPtr : m_streams) {
        const Stream& s = *streamPtr;
        const ParticleTypeDef& t = s.type;
        if (s.particles.empty() || t.pictures.empty()) continue;
        // Looked up once per stream rather than per particle; the vector is kept between calls to
        // reuse its memory.
        s.textures.clear();
        for (auto& picture : t.pictures) s.textures.push_back(renderer.texture(picture).id);
        const Rgb color = t.color.normalised(), change = t.colorChange.normalised();
        const float offset = centreOffset(t);
        for (const Particle& p : s.particles) {
            const float a = alphaAt(t, p.alpha0, p.age) * alpha;
            const float scale = scaleAt(t, p.scale0, p.age);
            if (a <= 0 || scale <= 0) continue;
            const float turn = p.rotation0 + t.rotationChange * p.age;
            float cx = p.x, cy = p.y;
            if (offset != 0) {
                // Swings the centre around the particle's place so that the reference point stays
                // put while the picture turns and scales. Height 40 with referenceY 30 gives an
                // offset of -10: at turn 0 the centre lies 10 above.
                cx -= std::sin(turn * kDegrees) * offset * scale;
                cy += std::cos(turn * kDegrees) * offset * scale;
            }
            const Vec2 c = m.apply({cx, cy});
            const float pw = t.width * scale * sx, ph = t.height * scale * sy;
            DrawQuad q;
            // The index was drawn at birth, and attach() may since have brought a shorter picture
            // list, hence the bound.
            q.texture = s.textures[std::min<size_t>(p.picture, s.textures.size() - 1)];
            q.dst = {c.x - pw / 2, c.y - ph / 2, pw, ph};
            q.angleDeg = frameAngle + turn;
            q.flipY = flipY;
            q.tint = {channel(color.r, change.r, p.age), channel(color.g, change.g, p.age),
                      channel(color.b, change.b, p.age), a};
            q.blend = t.blend;
            out.push_back(q);
        }
    }
}

// ---- System --------------------------------------------------------------------------------

ParticleSystem::ParticleSystem(const Group& root, uint64_t seed, ParticleEmitter::Prefetch prefetch)
    : m_root(root), m_random(seed ^ kSeedSalt), m_prefetch(std::move(prefetch)) {}

ParticleSystem::~ParticleSystem() = default;

// The system keeps only a weak reference; the parent group or the caller keeps the emitter alive.
// Without a parent it must be inserted before the next update(), which otherwise stops it and
// clears its particles.
std::shared_ptr<ParticleEmitter> ParticleSystem::newEmitter(Group* parent, OwnerId owner, const EmitterDef& def) {
    auto emitter = std::make_shared<ParticleEmitter>(def, m_prefetch);
    if (parent) parent->insert(emitter);
    m_emitters.push_back({emitter, owner});
    return emitter;
}

void ParticleSystem::addField(OwnerId owner, const FieldDef& def) { m_fields.push_back({owner, def}); }

bool ParticleSystem::isInTree(const DisplayObject& object) const {
    const DisplayObject* top = &object;
    while (top->parent()) top = top->parent();
    return top == &m_root;
}

void ParticleSystem::update(double dtMs, const Rect& screen) {
    for (auto& entry : m_emitters) {
        auto emitter = entry.emitter.lock();
        if (!emitter) continue;
        // The entry stays, so an emitter put back into the tree works again after a new start().
        if (!isInTree(*emitter)) {
            emitter->stop();
            emitter->clear();
            continue;
        }
        const Affine toContent = emitter->parent()->contentTransform();
        const Affine toLocal = toContent.inverse();
        const float unitsPerLocal = std::hypot(toContent.a, toContent.b);
        m_pushes.clear();
        for (auto& field : m_fields) {
            if (field.owner != entry.owner || unitsPerLocal <= 0) continue;
            const Vec2 c = toLocal.apply(field.def.position);
            const float turn = field.def.rotation * kDegrees;
            // Fields are given in content units: a radius of 200 becomes 100 inside a parent
            // scaled by 2.
            m_pushes.push_back({c.x, c.y, field.def.radius / unitsPerLocal, field.def.strength / unitsPerLocal,
                                std::cos(turn), std::sin(turn)});
        }
        emitter->update({float(dtMs / 1000.0), dtMs, m_random, screen, toContent, m_pushes});
        // The local shared pointer keeps the emitter alive through its own removal. Entries are
        // erased after the loop because erasing here would upset the iteration.
        if (emitter->isSpent()) {
            emitter->removeSelf();
            entry.emitter.reset();
        }
    }
    std::erase_if(m_emitters, [](const Entry& e) { return e.emitter.expired(); });
}

// Stopping and clearing matter for code that still holds the emitter. Resetting the weak reference
// makes the erase below drop the entry even then.
void ParticleSystem::releaseOwner(OwnerId owner) {
    for (auto& entry : m_emitters) {
        if (entry.owner != owner) continue;
        if (auto emitter = entry.emitter.lock()) {
            emitter->stop();
            emitter->clear();
            emitter->removeSelf();
        }
        entry.emitter.reset();
    }
    std::erase_if(m_emitters, [](const Entry& e) { return e.emitter.expired(); });
    std::erase_if(m_fields, [owner](const Field& f) { return f.owner == owner; });
}

size_t ParticleSystem::emitterCount() const {
    return size_t(
        std::count_if(m_emitters.begin(), m_emitters.end(), [](const Entry& e) { return !e.emitter.expired(); }));
}

// A running emitter counts even before its first birth, as its delay must still pass.
bool ParticleSystem::isMoving() const {
    return std::any_of(m_emitters.begin(), m_emitters.end(), [](const Entry& entry) {
        auto emitter = entry.emitter.lock();
        return emitter && (emitter->isRunning() || emitter->particleCount() > 0);
    });
}

size_t ParticleSystem::particleCount() const {
    size_t n = 0;
    for (auto& entry : m_emitters)
        if (auto emitter = entry.emitter.lock()) n += emitter->particleCount();
    return n;
}

}  // namespace engine
