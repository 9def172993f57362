// Particle effects: smoke, fire, snow and sparkles. An emitter is a display object, so it
// sits in a group and follows that group's zoom and pan; it sends out particles of the types
// attached to it, and the engine moves every emitter in the display tree once a logic frame.
// Emitters belong to an owner (a scene): releasing the owner stops and removes them.
//
// Units, throughout:
// - places and sizes: units of the emitter's parent group (content units in an unscaled one);
//   particles live in that group's coordinates, so moving the emitter leaves the particles
//   it has already sent where they are;
// - directions: degrees clockwise from up (0 up, 90 right, 180 down);
// - speeds: units per second; speed changes (velocity change, weight, field strength): units
//   per second gained each logic frame (60 times that is the acceleration per second squared);
// - alpha, scale and colour speeds: change per second; rotation change: degrees per second;
// - times (life, delays, durations): milliseconds; rates: particles per second.
// A variation widens a start value by a uniform random amount from 0 up to the variation (so
// a start value is the least a particle gets); a direction variation spreads either side of
// the emitter's aim by up to that many degrees.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"

namespace engine {

// A colour in 0..1, or in 0..255 when any component's size is above 1 (the effect data uses
// both); also used for colour changes, whose components may be negative.
struct Rgb {
    float r = 1;
    float g = 1;
    float b = 1;
    Rgb normalised() const;  // in 0..1
};

// Where the particles are born, around the emitter's place, with the type's emission radius.
enum class EmissionShape {
    point = 0,   // at the emitter's place; the radius is not used
    circle = 1,  // on a circle of the radius around it
    disc = 2,    // anywhere inside that circle, evenly over its area
};

// Everything that makes a kind of particle. Changed through ParticleEmitter::type(), the new
// settings apply to particles born from then on.
struct ParticleTypeDef {
    std::string name;
    std::vector<std::string> pictures;  // each particle shows one of them, drawn at random
    float width = 64;                   // of the pictures at scale 1
    float height = 64;
    // The point of the picture, from its top, that sits on the particle's place and about which
    // it scales and turns; none: the picture's centre. A flame drawn from its foot grows upward.
    std::optional<float> referenceY;

    EmissionShape shape = EmissionShape::point;
    float emissionRadius = 0;

    float velocity = 0;  // start speed along the particle's direction
    float velocityVariation = 0;
    float velocityChange = 0;  // per frame; a negative change brakes to a standstill, never back
    float directionVariation = 0;
    // The particle moves straight away from the emitter's place, through its birth point
    // (born on the place itself it takes the emitter's aim); otherwise along the aim.
    bool facesEmitter = false;
    // The picture is turned to the particle's direction at birth; otherwise it stands upright
    // (before its own rotation) however the emitter is aimed.
    bool followsEmitterDirection = false;
    float weight = 0;  // per frame, downward; a negative weight lifts (smoke, fire)

    float alpha = 1;  // at birth
    float alphaVariation = 0;
    float fadeInSpeed = 0;      // per second, up to full opacity, until the fade-out begins
    float fadeOutSpeed = 0;     // per second, negative to fade out; 0: no fade-out
    double fadeOutDelayMs = 0;  // from birth

    float scale = 1;  // at birth
    float scaleVariation = 0;
    float scaleInSpeed = 0;      // per second, until the scale-out begins
    float scaleOutSpeed = 0;     // per second, negative to shrink; 0: no scale-out
    double scaleOutDelayMs = 0;  // from birth

    float rotationVariation = 0;  // start rotation, degrees
    float rotationChange = 0;     // degrees per second, clockwise

    Rgb color{1, 1, 1};
    Rgb colorChange{0, 0, 0};  // per second; the colour stays within 0..1

    double lifeMs = 1000;               // a particle also goes as soon as it has faded out
    bool removedOutsideScreen = false;  // goes once wholly outside the visible area
    BlendMode blend = BlendMode::normal;
};

// How an attached type is sent out: nothing before the delay, then `rate` a second for the
// duration (the first particle at once). A looping emitter starts the delay again afterwards.
struct EmissionDef {
    float rate = 10;
    double durationMs = 0;  // 0: without end
    double delayMs = 0;
};

struct EmitterDef {
    std::string name;
    float x = 0;
    float y = 0;
    float direction = 0;  // the aim, held as the emitter's rotation
    bool looping = false;
    // Once every attached type has had its duration and the last particle is gone, the emitter
    // takes itself out of its group.
    bool autoDestroy = false;
    // A small square marks the emitter's place (an aid when placing effects); the particles
    // are drawn either way.
    bool isDrawn = false;
};

// A push around a point of the content area that acts on the particles of its owner's
// emitters. Numbered as the game's effect data numbers field kinds.
enum class FieldKind {
    // Pushes along the line from its centre through the particle, turned clockwise by the
    // field's rotation: 0 drives particles out, 180 draws them in, 90 swirls them clockwise and
    // angles between make a spiral. Full strength at the centre, none at the radius.
    vortex = 3,
};

struct FieldDef {
    FieldKind kind = FieldKind::vortex;
    Vec2 position;       // content coordinates
    float strength = 0;  // per frame
    float radius = 0;    // content units
    float rotation = 0;  // degrees
};

class ParticleSystem;

// An emitter in the display tree. Its x and y place it, its rotation is its aim; its alpha and
// visibility apply to all its particles; its scales are not used (each particle has its own).
class ParticleEmitter : public DisplayObject {
public:
    // Told of each picture an attached type may show, so that it is decoded before the first
    // particle shows it.
    using Prefetch = std::function<void(const std::string& path)>;

    explicit ParticleEmitter(const EmitterDef& def, Prefetch prefetch = {});
    ~ParticleEmitter() override;

    bool looping = false;
    bool autoDestroy = false;
    bool isDrawn = false;

    // Adds a type with its emission (begun at once when the emitter runs); a type of a name
    // already attached takes the new settings and emission and keeps its particles.
    void attach(ParticleTypeDef type, EmissionDef emission = {});
    // The settings of an attached type, to change them; nullptr when no type has that name.
    ParticleTypeDef* type(const std::string& name);
    // Starts sending out (again): every attached type's delay and duration begin anew.
    void start();
    // Stops sending out; the particles already out live their lives.
    void stop();
    bool isRunning() const { return m_running; }
    void clear();  // drops every particle at once
    size_t particleCount() const;
    // Every picture the attached types may show, so that they can be decoded ahead.
    std::vector<std::string> pictures() const;

    // Appends one quad per particle; parentToPixels places the parent's coordinates in window
    // pixels and alpha is the opacity inherited down to the emitter.
    void appendQuads(const Affine& parentToPixels, float alpha, Renderer& renderer, std::vector<DrawQuad>& out) const;

private:
    friend class ParticleSystem;
    struct Particle;
    struct Stream;
    struct Push;  // a field in the parent's coordinates
    struct Frame;
    void update(const Frame& frame);
    bool isSpent() const;                            // auto-destroy is due
    std::vector<std::unique_ptr<Stream>> m_streams;  // stable, for type()
    bool m_running = false;
    Prefetch m_prefetch;
};

// Keeps every emitter through weak handles and moves them on.
class ParticleSystem {
public:
    // root: the top of the display tree; seed: the run's seed (particles draw from their own
    // generator, so they never shift the game's random choices); prefetch: told of every
    // picture a type attached to one of its emitters may show.
    ParticleSystem(const Group& root, uint64_t seed, ParticleEmitter::Prefetch prefetch = {});
    ~ParticleSystem();

    // A stopped emitter in `parent` (null: detached). Emitters run only in the display tree:
    // one found outside it at a frame is stopped and loses its particles.
    std::shared_ptr<ParticleEmitter> newEmitter(Group* parent, OwnerId owner, const EmitterDef& def);
    void addField(OwnerId owner, const FieldDef& def);

    // One logic frame for every emitter in the display tree; `screen` is the visible area in
    // content coordinates. An emitter that has left the tree stops and loses its particles.
    void update(double dtMs, const Rect& screen);
    // Stops the owner's emitters, drops their particles, takes them out of their groups and
    // forgets them and the owner's fields.
    void releaseOwner(OwnerId owner);

    size_t emitterCount() const;   // alive and known
    size_t particleCount() const;  // of all of them
    bool isMoving() const;         // some emitter sends out particles or has some out

private:
    struct Entry {
        std::weak_ptr<ParticleEmitter> emitter;
        OwnerId owner;
    };
    struct Field {
        OwnerId owner;
        FieldDef def;
    };
    bool isInTree(const DisplayObject& object) const;

    const Group& m_root;
    Random m_random;
    std::vector<Entry> m_emitters;
    std::vector<Field> m_fields;
    std::vector<ParticleEmitter::Push> m_pushes;  // reused every frame
    ParticleEmitter::Prefetch m_prefetch;
};

}  // namespace engine
