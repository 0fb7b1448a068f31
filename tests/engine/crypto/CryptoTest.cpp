// SHA-256 in upper-case hex, AES-256-CBC with PKCS#7 and Base64, against published vectors.
#include <gtest/gtest.h>

#include "engine/crypto/Crypto.h"

namespace {

using namespace eng;

// Reads two digits per byte, so "0a1f" gives the bytes 10 and 31. Text that does not start with a
// hex digit makes std::stoi throw, which for the constants below happens before any test runs.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TEST(Sha256, KnownVectorsInUpperCaseHex) {
    EXPECT_EQ(Sha256HexUpper("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(Sha256HexUpper(""), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    EXPECT_EQ(Sha256HexUpper("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1");
    // The explicit length keeps the zero byte and the "b" after it. Built from the bare literal,
    // the string would end at "a", and the comparison below would compare equal inputs.
    EXPECT_EQ(Sha256HexUpper(std::string("a\0b", 3)).size(), 64u);  // bytes, not a C string
    EXPECT_NE(Sha256HexUpper(std::string("a\0b", 3)), Sha256HexUpper("a"));
}

// NIST SP 800-38A, F.2.5: CBC-AES256, the first block; PKCS#7 then adds a full block of 0x10.
const std::string NistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string NistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string NistPlain = FromHex("6bc1bee22e409f96e93d7e117393172a");
const std::string NistCipher = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6");

TEST(Aes, MatchesTheKnownVectorAndRoundTrips) {
    std::string cipher = AesCbcEncrypt(NistPlain, NistKey, NistIv);
    // Sixteen bytes of text already fill a block, so the padding adds another: 16 + 16 = 32.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(cipher.substr(0, 16), NistCipher);
    EXPECT_EQ(AesCbcDecrypt(cipher, NistKey, NistIv), std::optional<std::string>(NistPlain));

    // The lengths sit around the block edge: 0 and 15 bytes give 16, 16 gives 32, and 1000 gives
    // (62 + 1) * 16 = 1008. The empty text also checks that an empty result differs from a failed
    // decryption, which has no value.
    for (std::string plain : {std::string(), std::string("x"), std::string(15, 'a'), std::string(16, 'b'),
                              std::string(1000, 'c'), std::string("{\"Unlocked\":[true,false]}")}) {
        std::string c = AesCbcEncrypt(plain, NistKey, NistIv);
        EXPECT_EQ(c.size(), (plain.size() / 16 + 1) * 16) << plain.size();
        EXPECT_EQ(AesCbcDecrypt(c, NistKey, NistIv), std::optional<std::string>(plain));
    }
}

TEST(Aes, WrongKeyBadPaddingOrTruncationGivesEmpty) {
    std::string cipher = AesCbcEncrypt("the weapons unlocked so far", NistKey, NistIv);
    std::string otherKey = NistKey;
    // One changed key bit turns the decrypted block into noise, whose ending is then no valid
    // padding. Noise could end in valid padding by chance, so the text, key and IV stay fixed to
    // keep the outcome the same on each run.
    otherKey[0] ^= 1;
    EXPECT_FALSE(AesCbcDecrypt(cipher, otherKey, NistIv).has_value());
    // The 27 characters encrypt to 32 bytes. With one cut off, 31 is no multiple of the block
    // size.
    EXPECT_FALSE(AesCbcDecrypt(cipher.substr(0, cipher.size() - 1), NistKey, NistIv).has_value());
    // Even an empty text encrypts to one full block, so empty input cannot be a real cipher text.
    EXPECT_FALSE(AesCbcDecrypt("", NistKey, NistIv).has_value());
    // A last block whose padding bytes disagree.
    std::string badPad = AesCbcEncrypt(std::string(16, 'p'), NistKey, NistIv).substr(0, 16);
    // The kept block decrypts to sixteen 'p' bytes. Read as a padding length, 'p' is 112, well
    // over the 16 that PKCS#7 allows for this block size.
    EXPECT_FALSE(AesCbcDecrypt(badPad, NistKey, NistIv).has_value());
    // A key or IV of the wrong length throws, while bad data gives an empty optional. The second
    // call has both a one-byte cipher text and a short IV, and the exception has to win.
    EXPECT_THROW(AesCbcEncrypt("x", "short", NistIv), std::invalid_argument);
    EXPECT_THROW(AesCbcDecrypt("x", NistKey, "short"), std::invalid_argument);
}

TEST(Base64, KnownVectorsAndInvalidInput) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded), std::optional<std::string>(plain));
    }
    std::string bytes;
    // All 256 byte values go through, so zero bytes and values above 127 are covered. 256 is 85 *
    // 3 + 1, so the encoded text ends in two padding signs.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), std::optional<std::string>(bytes));
    EXPECT_EQ(Base64Decode("Zm9v\nYmFy\r\n"), std::optional<std::string>("foobar"));  // line breaks are skipped

    // "Zm9" is an unfinished group, "Zm9v!" has a character outside the alphabet, "Z===" holds six
    // bits and so no whole byte, and "Zg=a" and "Zm=v" go on with data after the padding.
    for (const char* bad : {"Zm9", "Zm9v!", "Z===", "Zg=a", "====", "Zm=v", "Zm9v Y"}) EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
}

}  // namespace
