#include "game/frame/SafePrefs.h"

#include <bit>
#include <cstring>

#include "engine/core/Assets.h"
#include "engine/crypto/Crypto.h"
#include "engine/store/SettingsStore.h"

namespace game {
namespace {
struct SafePrefsConfig {
    int32_t Salt = 0;
    int32_t Multiplier = 1;
    static void Read(SafePrefsConfig& c, const eng::AssetReader& r) {
        c.Salt = r.Int("salt");
        c.Multiplier = r.Int("multiplier");
        if ((c.Multiplier & 1) == 0) r.Fail("multiplier", "must be odd");
    }
};
const SafePrefsConfig& Config() { return eng::Assets::Get<SafePrefsConfig>("config/safe_prefs"); }
}  // namespace

int32_t SafePrefs::Salt() { return Config().Salt; }
int32_t SafePrefs::Multiplier() { return Config().Multiplier; }

std::string SafePrefs::StringHash(const std::string& x) { return eng::Sha256HexUpper(x); }

int32_t SafePrefs::IntHash(int32_t x) {
    // Unsigned arithmetic keeps the low 32 bits of products; the shifts are arithmetic, as on signed values.
    const uint32_t m = static_cast<uint32_t>(Multiplier());
    auto shr16 = [](uint32_t v) { return static_cast<uint32_t>(static_cast<int32_t>(v) >> 16); };
    uint32_t v = static_cast<uint32_t>(x);
    v ^= shr16(v);
    v *= m;
    v ^= shr16(v);
    v *= m;
    v ^= shr16(v);
    return static_cast<int32_t>(v);
}

// The value and its check go into the file in one update: a crash between two writes would leave a
// pair that fails its check, and the setting (the credits balance) would read as its default.
void SafePrefs::SetInt(const std::string& key, int value) {
    eng::SettingsStore::Apply(
        eng::SettingsBatch().SetInt(StringHash(key), value ^ Salt()).SetInt(StringHash("_" + key), IntHash(value)));
}

bool SafePrefs::TryRead(const std::string& key, int32_t& value) {
    std::string name = StringHash(key);
    if (!eng::SettingsStore::HasKey(name)) return false;
    int32_t v = eng::SettingsStore::GetInt(name) ^ Salt();
    int32_t check = eng::SettingsStore::GetInt(StringHash("_" + key), 0);
    if (check != IntHash(v)) return false;
    value = v;
    return true;
}

int SafePrefs::GetInt(const std::string& key, int defaultValue) {
    int32_t v = 0;
    return TryRead(key, v) ? v : defaultValue;
}

bool SafePrefs::HasKey(const std::string& key) {
    int32_t v = 0;
    return TryRead(key, v);
}

void SafePrefs::SetFloat(const std::string& key, float value) { SetInt(key, std::bit_cast<int32_t>(value)); }

float SafePrefs::GetFloat(const std::string& key, float defaultValue) {
    int32_t v = 0;
    return TryRead(key, v) ? std::bit_cast<float>(v) : defaultValue;
}

void SafePrefs::DeleteKey(const std::string& key) {
    eng::SettingsStore::Apply(eng::SettingsBatch().DeleteKey(StringHash(key)).DeleteKey(StringHash("_" + key)));
}

}  // namespace game
