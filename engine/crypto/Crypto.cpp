#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace eng {

std::string Sha256HexUpper(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Fetched once: an implicit fetch on every digest costs more than hashing a settings value.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    if (!sha256 || EVP_Digest(bytes.data(), bytes.size(), digest, &length, sha256, nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

namespace {
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void CheckKey(const std::string& key, const std::string& iv) {
    if (key.size() != 32) throw std::invalid_argument("AES-256 needs a 32-byte key");
    if (iv.size() != 16) throw std::invalid_argument("AES-CBC needs a 16-byte IV");
}

std::optional<std::string> Run(bool encrypt, const std::string& in, const std::string& key, const std::string& iv) {
    CheckKey(key, iv);
    // The smart pointer frees the context on each early return below.
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("cannot make a cipher context");
    auto k = reinterpret_cast<const unsigned char*>(key.data());
    auto v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding adds 1 to 16 bytes, so the buffer has room to spare: 16 bytes of plain text encrypt
    // to 32, and the buffer holds 48.
    std::string out(in.size() + 32, '\0');
    int written = 0, total = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
        return std::nullopt;
    total = written;
    // Writes behind what the update produced. When encrypting, this emits the padded last block;
    // when decrypting, it checks the padding, so a wrong key or cut-off data mostly shows up here.
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &written) != 1)
        return std::nullopt;
    total += written;
    out.resize(static_cast<size_t>(total));
    return out;
}
}  // namespace

std::string AesCbcEncrypt(const std::string& plain, const std::string& key, const std::string& iv) {
    auto out = Run(true, plain, key, iv);
    if (!out) throw std::runtime_error("AES encryption failed");
    return *out;
}

std::optional<std::string> AesCbcDecrypt(const std::string& cipher, const std::string& key, const std::string& iv) {
    return Run(false, cipher, key, iv);
}

std::string Base64Encode(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // EVP_EncodeBlock writes. Four bytes need 4 * 2 + 1 = 9; the resize below drops the zero and
    // leaves 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(const std::string& text) {
    std::string clean;
    for (char c : text)
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t') clean.push_back(c);
    if (clean.size() % 4 != 0) return std::nullopt;
    // Must return before the checks below, which read the second-last character.
    if (clean.empty()) return std::string();
    for (size_t i = 0; i < clean.size(); ++i) {
        char c = clean[i];
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
                  (c == '=' && i >= clean.size() - 2);
        if (!ok) return std::nullopt;
    }
    // Padding runs to the end: "TQ==" and "TWE=" pass, "TQ=A" does not.
    if (clean[clean.size() - 2] == '=' && clean.back() != '=') return std::nullopt;
    std::string out(clean.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes. "TQ==" gives n = 3 with two pads,
    // which leaves the one real byte.
    size_t pad = 0;
    if (clean.back() == '=') ++pad;
    if (clean[clean.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

}  // namespace eng
