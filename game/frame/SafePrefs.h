#pragma once
#include <cstdint>
#include <string>

namespace game {

// Protected stored settings: each value sits under the SHA-256 of its key, masked, next to a check
// entry; a value changed or copied by hand fails the check and reads as absent.
class SafePrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue);
    static int GetInt(const std::string& key) { return GetInt(key, 0); }
    static bool HasKey(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue);
    static float GetFloat(const std::string& key) { return GetFloat(key, 0.0f); }
    static void DeleteKey(const std::string& key);

    // The entry name of a key: 64 upper-case hexadecimal digits.
    static std::string StringHash(const std::string& x);
    // The check value of an integer.
    static int32_t IntHash(int32_t x);

    // The mask and the multiplier come from assets/config/safe_prefs.json; every build that must read
    // stored values keeps the same ones.
    static int32_t Salt();
    static int32_t Multiplier();

private:
    static bool TryRead(const std::string& key, int32_t& value);
};

}  // namespace game
