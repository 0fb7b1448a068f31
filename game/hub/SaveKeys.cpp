#include "game/hub/SaveKeys.h"

#include "engine/crypto/Crypto.h"

namespace game {

namespace {
// The value itself never goes into a message.
void Require(const eng::AssetReader& reader, const char* field, const std::string& text, size_t length, size_t bytes) {
    if (text.size() != length)
        reader.Fail(field, "must be Base64 text of " + std::to_string(length) + " characters, not " +
                               std::to_string(text.size()));
    auto decoded = eng::Base64Decode(text);
    if (!decoded || decoded->size() != bytes)
        reader.Fail(field, "must decode from Base64 to " + std::to_string(bytes) + " bytes");
}
}  // namespace

const SaveKeys& SaveKeys::Default() { return eng::Assets::Get<SaveKeys>(DefaultAsset); }

void SaveKeys::Read(SaveKeys& keys, const eng::AssetReader& reader) {
    keys.KEY = reader.String("KEY");
    keys.IV = reader.String("IV");
    Require(reader, "KEY", keys.KEY, 44, 32);
    Require(reader, "IV", keys.IV, 24, 16);
}

}  // namespace game
