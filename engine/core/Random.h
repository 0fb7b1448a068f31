#pragma once
#include <cstdint>

namespace eng {

// A small deterministic generator (xoshiro256**), so a seed gives the same numbers on every build.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // [a, b); a when b <= a.
    int Range(int a, int b);
    // [a, b], both ends included.
    float Range(float a, float b);
    // [0, 1], both ends included.
    float Value();

private:
    uint64_t _s[4]{};
};

// The global generator every game system draws from; tests and --seed make it repeatable.
class Random {
public:
    static void InitState(uint64_t seed) { Global().Seed(seed); }
    static int Range(int a, int b) { return Global().Range(a, b); }
    static float Range(float a, float b) { return Global().Range(a, b); }
    static float Value() { return Global().Value(); }
    // A fresh seed for a sub-generator (the cave fill when a level asks for a drawn seed).
    static uint64_t NextSeed() { return Global().Next(); }
    static RandomGenerator& Global();
};

}  // namespace eng
