/*
 * Turns a seed into four words of state and derives integers and floats from them, so equal seeds
 * and equal call order give equal results.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
    // SplitMix advances the local seed each time, so even seed 0 fills the state with non-zero
    // bits; an all-zero state would yield zeros forever.
    for (auto& s : _s) s = SplitMix(seed);
}

uint64_t RandomGenerator::Next() {
    uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

int RandomGenerator::Range(int a, int b) {
    if (b <= a) return a;
    // Widened to 64 bits so that a range across the whole int span cannot overflow. Range(3, 7)
    // has span 4 and gives 3 to 6.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Value() {
    // 24 bits over [0, 2^24 - 1] so that 1.0 itself can come up.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::Range(float a, float b) { return a + (b - a) * Value(); }

RandomGenerator& Random::Global() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace eng
