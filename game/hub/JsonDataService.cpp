#include "game/hub/JsonDataService.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/store/DataFolder.h"

namespace game {

namespace {

std::string PathOf(const std::string& name) { return eng::DataFolder::FileAt(name).string(); }

std::string Decoded(const std::string& base64, const char* what) {
    auto bytes = eng::Base64Decode(base64);
    // The setting's value stays out of the message.
    if (!bytes) throw std::runtime_error(std::string("the save files' ") + what + " is not Base64");
    return *bytes;
}

}  // namespace

std::string JsonDataService::FileName(const std::string& relativePath) {
    const std::string name = relativePath.starts_with('/') ? relativePath.substr(1) : std::string();
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
        eng::Log::Error("a save file must be named \"/<file name>\" in the data folder, not \"" + relativePath + "\"");
        return {};
    }
    return name;
}

std::string JsonDataService::Encrypt(const std::string& text) const {
    return eng::AesCbcEncrypt(text, Decoded(_keys.KEY, "KEY"), Decoded(_keys.IV, "IV"));
}

std::optional<std::string> JsonDataService::Decrypt(const std::string& bytes) const {
    return eng::AesCbcDecrypt(bytes, Decoded(_keys.KEY, "KEY"), Decoded(_keys.IV, "IV"));
}

std::string JsonDataService::WriteEncryptedData(const nlohmann::json& data) const {
    // Compact and ASCII: no whitespace, no line breaks, no byte-order mark.
    return Encrypt(data.dump(-1, ' ', true));
}

std::optional<std::string> JsonDataService::ReadEncryptedData(const std::string& bytes, const std::string& path) const {
    std::optional<std::string> text = Decrypt(bytes);
    if (!text) {
        eng::Log::Error("Cannot load file at " + path + ": its " + std::to_string(bytes.size()) +
                        " bytes do not decrypt with the game's key (another key, or a cut or damaged file)");
        return std::nullopt;
    }
    // Only the length: the text itself stays out of the log.
    eng::Log::Info("decrypted " + std::to_string(text->size()) + " bytes from " + path);
    return text;
}

bool JsonDataService::SaveJson(const std::string& relativePath, const nlohmann::json& data, bool encrypted) {
    const std::string name = FileName(relativePath);
    if (name.empty()) return false;
    const std::string path = PathOf(name);
    try {
        if (eng::DataFolder::Exists(name))
            eng::Log::Info("Data exists. Deleting old file and writing a new one!");
        else
            eng::Log::Info("Writing file for the first time!");
        const std::string bytes = encrypted ? WriteEncryptedData(data) : data.dump(-1, ' ', true);
        // A file that a load could not use is kept for a person to look at, out of the way.
        if (_unusable.contains(name) && eng::DataFolder::Exists(name)) {
            auto aside = eng::DataFolder::MoveAside(name, "broken");
            eng::Log::Warning("the unusable save file " + path + " is moved to " + aside.string() + " before it is replaced");
        }
        _unusable.erase(name);
        // A temporary file beside the old one, flushed, then renamed over it: it throws unless all of
        // that succeeded, and the old file is untouched then.
        eng::DataFolder::WriteAtomic(name, bytes);
        eng::Log::Info("saved " + name);
        return true;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Unable to save data due to: ") + e.what() + " (" + path + ")");
        return false;
    }
}

std::optional<nlohmann::json> JsonDataService::LoadJson(const std::string& relativePath, bool encrypted) {
    const std::string name = FileName(relativePath);
    if (name.empty()) return std::nullopt;
    const std::string path = PathOf(name);
    eng::DataFileRead read = eng::DataFolder::Read(name);
    if (read.Status == eng::DataFileRead::Result::Missing) {
        eng::Log::Error("Cannot load file at " + path + ". File does not exist!");
        return std::nullopt;
    }
    if (read.Status == eng::DataFileRead::Result::Unreadable) {
        ReportUnusable(relativePath, "it cannot be read (" + read.Error + ")");
        return std::nullopt;
    }
    std::optional<std::string> text;
    try {
        text = encrypted ? ReadEncryptedData(read.Bytes, path) : std::optional<std::string>(read.Bytes);
    } catch (const std::exception& e) {
        eng::Log::Error("Cannot load file at " + path + ": " + e.what());
    }
    if (!text) {
        _unusable.insert(name);
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        ReportUnusable(relativePath, "it does not hold JSON text");
        return std::nullopt;
    }
    return json;
}

void JsonDataService::ReportUnusable(const std::string& relativePath, const std::string& problem) {
    const std::string name = FileName(relativePath);
    if (name.empty()) return;
    eng::Log::Error("Cannot load file at " + PathOf(name) + ": " + problem +
                    "; no flag changes and the file is left as it is");
    _unusable.insert(name);
}

}  // namespace game
