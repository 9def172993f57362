// xoshiro256** with splitmix64 seeding.
#include "engine/random.hpp"

namespace engine {

namespace {
// Moves x on through the reference, so repeated calls on the same variable give a series of
// different words.
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
    // The four words come from different inputs of a one-to-one mix, so they can't all be zero, a
    // state next() would never leave.
    for (auto& s : m_s) s = splitmix(seed);
}

uint64_t Random::next() {
    uint64_t result = rotl(m_s[1] * 5, 7) * 9;
    uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 45);
    return result;
}

// The top 53 bits fill a double exactly; the largest result is 1 - 2^-53.
double Random::unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

int Random::between(int low, int high) {
    if (high <= low) return low;
    // 64-bit arithmetic keeps the full int range from overflowing; between(1, 6) has span 6, so
    // remainders 0 to 5 give 1 to 6.
    uint64_t span = uint64_t(int64_t(high) - int64_t(low)) + 1;
    return int(int64_t(low) + int64_t(next() % span));
}

}  // namespace engine
