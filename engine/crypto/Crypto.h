#pragma once
#include <optional>
#include <string>

namespace eng {

// SHA-256 of the bytes, as 64 upper-case hexadecimal digits.
std::string Sha256HexUpper(const std::string& bytes);

// AES-256-CBC with PKCS#7 padding. Key 32 bytes, IV 16 bytes; throws std::invalid_argument otherwise.
std::string AesCbcEncrypt(const std::string& plain, const std::string& key, const std::string& iv);
// Empty when the data does not decrypt (wrong key, bad padding, truncated).
std::optional<std::string> AesCbcDecrypt(const std::string& cipher, const std::string& key, const std::string& iv);

std::string Base64Encode(const std::string& bytes);
// Empty when the text is not valid Base64.
std::optional<std::string> Base64Decode(const std::string& text);

}  // namespace eng
