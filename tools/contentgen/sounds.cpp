// Music and sound effects, synthesised and encoded as MP3 with LAME. Every file gets its own
// tune or sound from the hash of its name: music is a piece of a minute or so (the opening
// comic's one-shot cue: 20 seconds) of two melodies over a chord round and a bass line, in a
// scale, tempo and key of its own, seamless at the loop point; an effect is a short figure of one to
// four notes under a second. A few effects that the game names for what they are sound like
// it: the water drop, the fire (a loop of four and a half seconds), the close-up opening and
// closing, the inventory chime. Peaks stay at 30 % of full scale, well below clipping. Every
// file carries the Info tag that lets a gapless decoder drop the encoder's silence.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "drawings.hpp"
#include "game/content/contentPaths.hpp"
#include "generators.hpp"

namespace contentgen {

namespace {

constexpr int kRate = 44100;
constexpr float kPeak = 0.3f;
constexpr float kTau = 6.2831853f;

using Samples = std::vector<float>;

// A repeatable stream of pseudo-random numbers in 0..1.
class Dice {
public:
    // The seed is stirred first, so that names that hash alike still roll apart.
    explicit Dice(uint32_t seed) : m_state(stir(seed)) {}
    float next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return float(m_state & 0xffffff) / float(0xffffff);
    }
    int below(int n) { return std::min(n - 1, int(next() * float(n))); }

private:
    static uint32_t stir(uint32_t h) {
        h ^= h >> 16;
        h *= 0x7feb352du;
        h ^= h >> 15;
        h *= 0x846ca68bu;
        h ^= h >> 16;
        return h ? h : 1;
    }
    uint32_t m_state;
};

float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12); }

// One voice: a blend of sine and triangle (brightness 0..1), with attack and decay.
struct Note {
    float start = 0;   // seconds
    float length = 0;  // seconds
    float hz = 440;
    float level = 0.5f;
    float brightness = 0.3f;
    float decay = 3;  // per second, after the attack
};

// Adds a note; with `wrap` the part past the end sounds again at the start (for loops).
void play(Samples& s, const Note& n, bool wrap) {
    const int first = int(n.start * kRate), count = int((n.length + 0.08f) * kRate);
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / kRate;
        const float attack = std::min(1.0f, t / 0.008f);
        const float release = t > n.length ? std::max(0.0f, 1 - (t - n.length) / 0.08f) : 1.0f;
        const float env = attack * release * std::exp(-n.decay * t);
        phase += n.hz / kRate;
        phase -= std::floor(phase);
        const float sine = std::sin(kTau * phase), triangle = 4 * std::fabs(phase - 0.5f) - 1;
        const float v = n.level * env * (sine * (1 - n.brightness) + triangle * n.brightness);
        int at = first + i;
        if (at >= int(s.size())) {
            if (!wrap) break;
            at %= int(s.size());
        }
        s[size_t(at)] += v;
    }
}

void normalise(Samples& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : s) v *= kPeak / peak;
}

// How long a track lasts: the cue that the opening comic plays once, and the loops of the
// menus, the levels and the ending, long enough that their repeat is not heard at once.
constexpr float kOneShotSeconds = 20;
constexpr float kLoopSeconds = 64;
// The fire of level 6 loops for as long as the kitchen burns; long enough that its repeat is
// not heard as a beat.
constexpr float kFireSeconds = 4.5f;

// A tune of its own for every file: a scale, tempo and key, two melodies of two bars (the
// second a variation of the first), and a four-bar chord round under them with a bass line,
// laid out as A A' B A' for as many rounds as fill the length. A loop's notes that run past
// its end sound again at its start, so the repeat is seamless; a one-shot cue ends on its last
// chord instead.
Samples music(uint32_t h, bool loops) {
    Dice dice(h);
    static constexpr int kScales[][5] = {{0, 3, 5, 7, 10}, {0, 2, 4, 7, 9}, {0, 2, 3, 7, 8}, {0, 2, 5, 7, 9}};
    static constexpr int kRounds[][4] = {{0, 5, 3, 4}, {0, 3, 4, 0}, {0, 4, 5, 3}, {5, 3, 0, 4}};
    const int* scale = kScales[dice.below(4)];
    const int* round = kRounds[dice.below(4)];
    const float bpm = 80 + 40 * dice.next(), beat = 60 / bpm, bar = beat * 4;
    const float root = float(45 + dice.below(12));
    auto degree = [&](int d) { return root + float(12 * (d / 5) + scale[d % 5]); };
    const float brightness = 0.2f + 0.5f * dice.next();
    const bool ticks = h & 0x100;

    // Two bars of eighth notes: a degree per step, or -1 for a rest.
    auto melody = [&](int start) {
        std::vector<int> steps(16, -1);
        int d = start;
        for (int& step : steps) {
            if (dice.next() < 0.22f) continue;
            d = std::clamp(d + dice.below(5) - 2, 3, 12);
            step = d;
        }
        return steps;
    };
    const std::vector<int> a = melody(5 + dice.below(4));
    std::vector<int> varied = a;
    for (size_t i = 8; i < varied.size(); ++i)  // the answer: the second bar moves
        if (varied[i] >= 0) varied[i] = std::clamp(varied[i] + dice.below(5) - 2, 3, 12);
    const std::vector<int> b = melody(7 + dice.below(4));
    const std::vector<int>* form[] = {&a, &varied, &b, &varied};

    const float target = loops ? kLoopSeconds : kOneShotSeconds;
    const int phrases = 4 * int(std::ceil(target / (8 * bar)));  // whole rounds of the form
    Samples s(size_t(float(phrases) * 2 * bar * kRate) + (loops ? 0 : size_t(2 * kRate)), 0.0f);
    for (int p = 0; p < phrases; ++p) {
        const float at = float(p) * 2 * bar;
        const std::vector<int>& tune = *form[p % 4];
        for (size_t i = 0; i < tune.size(); ++i) {
            if (tune[i] < 0) continue;
            const bool held = i + 1 < tune.size() && tune[i + 1] < 0;
            const float len = beat / 2 * (held ? 2 : 1);
            play(s, {at + float(i) * beat / 2, len * 0.9f, midiHz(degree(tune[i]) + 12), 0.32f, brightness, 2.5f},
                 loops);
        }
        for (int half = 0; half < 2; ++half) {  // one bar of the chord round, with its bass
            const int chord = round[(2 * p + half) % 4];
            const float start = at + float(half) * bar;
            for (int voice : {0, 2, 4})
                play(s, {start, bar * 0.95f, midiHz(degree(chord + voice)), 0.1f, 0.0f, 0.3f}, loops);
            for (int k = 0; k < 2; ++k)
                play(s, {start + float(k) * bar / 2, bar * 0.45f, midiHz(degree(chord + 2 * k) - 12), 0.5f, 0.1f, 0.8f},
                     loops);
        }
        if (ticks) {  // soft ticks on the off-beats
            Dice noise(h ^ 0x9e3779b9u ^ uint32_t(p));
            for (int i = 1; i < 16; i += 2)
                for (int k = 0; k < kRate / 40; ++k)
                    s[size_t((at + float(i) * beat / 2) * kRate) + size_t(k)] += (noise.next() - 0.5f) * 0.08f
                                                                                 * std::exp(-float(k)
                                                                                            / (kRate / 200.0f));
        }
    }
    if (!loops)  // the last chord rings out
        for (int voice : {0, 2, 4})
            play(s, {float(phrases) * 2 * bar, 1.5f, midiHz(degree(voice)), 0.14f, 0.0f, 1.2f}, false);
    normalise(s);
    return s;
}

// A tone sliding from one pitch to another, as for opening and closing a close-up.
Samples sweep(float fromHz, float toHz, float seconds, float decay) {
    Samples s(size_t(seconds * kRate), 0.0f);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate, k = t / seconds;
        phase += (fromHz * std::pow(toHz / fromHz, k)) / kRate;
        s[i] = std::sin(kTau * phase) * std::min(1.0f, t / 0.01f) * std::exp(-decay * t)
               * std::min(1.0f, (seconds - t) / 0.02f);
    }
    return s;
}

// The fire: a rumble of filtered noise with cracks in it, made a little longer than it lasts
// and its end laid over its start, so that it loops without a seam.
Samples crackle(uint32_t h, float seconds) {
    Dice dice(h);
    const size_t length = size_t(seconds * kRate), overlap = kRate / 5;
    Samples s(length + overlap, 0.0f);
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        low += (dice.next() - 0.5f - low) * 0.05f;
        s[i] += low * 2;
        if (dice.next() < 0.0009f)  // a crack
            for (size_t k = 0; k < 300 && i + k < s.size(); ++k)
                s[i + k] += (dice.next() - 0.5f) * std::exp(-float(k) / 60.0f);
    }
    for (size_t i = 0; i < overlap; ++i) {
        const float t = float(i) / float(overlap);
        s[i] = s[i] * std::sqrt(t) + s[length + i] * std::sqrt(1 - t);
    }
    s.resize(length);
    return s;
}

Samples effect(const std::string& stem, uint32_t h) {
    Samples s;
    if (stem == "waterdrop")
        s = sweep(1500, 450, 0.3f, 14);
    else if (stem == "splash-open")
        s = sweep(280, 900, 0.32f, 4);
    else if (stem == "splash-close")
        s = sweep(900, 280, 0.32f, 4);
    else if (stem == "fire")
        s = crackle(h, kFireSeconds);
    else if (stem == "inventory") {
        s.assign(size_t(0.4f * kRate), 0.0f);
        play(s, {0, 0.1f, midiHz(88), 0.5f, 0.5f, 8}, false);
        play(s, {0.1f, 0.2f, midiHz(95), 0.5f, 0.5f, 8}, false);
    } else {
        Dice dice(h);
        const int notes = 1 + dice.below(4);
        // At most 0.6 s of notes and a 0.2 s tail: every effect ends within a second.
        const float length = std::min(0.08f + 0.14f * dice.next(), 0.6f / float(notes)), brightness = dice.next();
        const float base = float(50 + dice.below(30));
        s.assign(size_t((float(notes) * length + 0.2f) * kRate), 0.0f);
        static constexpr int kSteps[] = {0, 2, 3, 4, 5, 7, -2, -5};
        float pitch = base;
        for (int i = 0; i < notes; ++i) {
            play(s, {float(i) * length, length, midiHz(pitch), 0.5f, brightness, 4 + 8 * dice.next()}, false);
            pitch += float(kSteps[dice.below(8)]);
        }
    }
    normalise(s);
    return s;
}

// Encoded at a constant rate with LAME's Info tag in the first frame: it records the encoder's
// delay and padding, so that a gapless decoder (mpg123, which SDL_mixer plays MP3 with) gives
// back exactly the samples given here and a loop repeats without the encoder's silence.
std::string encodeMp3(const Samples& samples, int kbps) {
    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = short(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    lame_global_flags* lame = lame_init();
    if (!lame) return "";
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    lame_set_write_id3tag_automatic(lame, 0);
    std::string out;
    if (lame_init_params(lame) == 0) {
        std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
        int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), buffer.data(), int(buffer.size()));
        if (n >= 0) {
            const int tail = lame_encode_flush(lame, buffer.data() + n, int(buffer.size()) - n);
            if (tail >= 0) out.assign(reinterpret_cast<const char*>(buffer.data()), size_t(n + tail));
        }
        // The encoder left room for the tag at the start; it can be written only now.
        std::vector<unsigned char> tag(4096);
        const size_t tagBytes = lame_get_lametag_frame(lame, tag.data(), tag.size());
        if (tagBytes == 0 || tagBytes > tag.size() || tagBytes > out.size())
            out.clear();
        else
            out.replace(0, tagBytes, reinterpret_cast<const char*>(tag.data()), tagBytes);
    }
    lame_close(lame);
    return out;
}

}  // namespace

void addSounds(Jobs& jobs, const Lettering&) {
    // LAME fills some of its tables on first use; one encoder at a time keeps that safe.
    auto encoding = std::make_shared<std::mutex>();
    for (const game::content::ContentFile& file : game::content::allContentFiles()) {
        const bool isMusic = file.kind == game::content::FileKind::music;
        if (!isMusic && file.kind != game::content::FileKind::sound) continue;
        jobs.add(file.path, [file, isMusic, encoding](Output& out) {
            const uint32_t h = stableHash(file.path);
            const Samples samples = isMusic ? music(h, file.path != game::content::kIntroMusic.path)
                                            : effect(fileStem(file.path), h);
            std::string mp3;
            {
                std::lock_guard lock(*encoding);
                mp3 = encodeMp3(samples, 64);
            }
            if (mp3.empty())
                out.fail(file.path, "the MP3 encoder refused it");
            else
                out.bytes(file.path, mp3);
        });
    }
}

}  // namespace contentgen
