#pragma once
#include <set>
#include <string>

#include "game/hub/IDataService.h"
#include "game/hub/SaveKeys.h"

namespace game {

// The save files: nothing but one AES-256-CBC ciphertext (PKCS#7 padding) of the record's compact
// JSON, under the data folder. Key and IV are the Base64 settings shipped with the build, decoded at
// every use. A save goes to a temporary file beside the old one and is renamed over it, so a failed
// or interrupted save leaves the previous file whole. The decrypted text, the key and the IV are
// never logged.
class JsonDataService : public IDataService {
public:
    JsonDataService() : JsonDataService(SaveKeys::Default()) {}
    explicit JsonDataService(SaveKeys keys) : _keys(std::move(keys)) {}

    void ReportUnusable(const std::string& relativePath, const std::string& problem) override;

    // The encrypted bytes of a JSON text (what a file holds), and the text back; none when the bytes
    // do not decrypt.
    std::string Encrypt(const std::string& text) const;
    std::optional<std::string> Decrypt(const std::string& bytes) const;

protected:
    bool SaveJson(const std::string& relativePath, const nlohmann::json& data, bool encrypted) override;
    std::optional<nlohmann::json> LoadJson(const std::string& relativePath, bool encrypted) override;

private:
    // The file name in the data folder of a relative path ("/characters.json"); empty (and logged)
    // for anything but a plain name under the folder.
    static std::string FileName(const std::string& relativePath);
    std::string WriteEncryptedData(const nlohmann::json& data) const;
    std::optional<std::string> ReadEncryptedData(const std::string& bytes, const std::string& path) const;

    SaveKeys _keys;
    // Files found unusable by a load: left as they are until a save moves them aside.
    std::set<std::string> _unusable;
};

}  // namespace game
