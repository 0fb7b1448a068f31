#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Random.h"

namespace game {

// An integer kept masked in memory with a mask of its own.
struct SafeInt {
    int32_t value = 0;
    int32_t salt = 0;

    SafeInt() : SafeInt(0) {}
    SafeInt(int32_t plain) : salt(eng::Random::Range(1, 0x7fffffff)) { value = plain ^ salt; }
    operator int32_t() const { return value ^ salt; }
    std::string ToString() const { return std::to_string(value ^ salt); }
    bool Equals(int32_t plain) const { return (value ^ salt) == plain; }
};

}  // namespace game
