// A seedable random generator with the same sequence on every machine (xoshiro256**,
// seeded through splitmix64), so that a seeded run draws the same choices everywhere.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint64_t next();
    double unit();                   // in [0, 1)
    int between(int low, int high);  // in [low, high], both included

private:
    uint64_t m_s[4] = {};
};

}  // namespace engine
