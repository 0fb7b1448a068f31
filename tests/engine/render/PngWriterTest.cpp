/*
 * Checks the PNG encoder by taking its output apart again: ReadChunks splits the file, Inflate
 * unwraps the pixel stream, and the rows are compared with the source image. Both readers use
 * PngWriter's own checksum functions, so a separate test first ties those to published values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PngWriter.h"

using namespace eng;

namespace {

// PNG stores its numbers with the highest byte first.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// Walks the chunks, checking every CRC on the way.
std::vector<Chunk> ReadChunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> out;
    // The first 8 bytes are the file signature, which the encoding test checks itself.
    size_t at = 8;
    while (at < png.size()) {
        uint32_t len = U32(png, at);
        Chunk c{std::string(png.begin() + at + 4, png.begin() + at + 8),
                std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + len)};
        uint32_t crc = U32(png, at + 8 + len);
        // The CRC covers the chunk's type and data but not its length field, hence len + 4 bytes
        // from offset 4.
        EXPECT_EQ(crc, PngWriter::Crc32(std::span<const uint8_t>(png.data() + at + 4, len + 4))) << c.type;
        out.push_back(std::move(c));
        // Length, type and CRC take 4 bytes each around the data.
        at += 12 + len;
    }
    EXPECT_EQ(at, png.size());
    return out;
}

// Undoes the stored deflate blocks; fails on any other block type.
std::vector<uint8_t> Inflate(const std::vector<uint8_t>& z, int& blocks) {
    std::vector<uint8_t> out;
    // The two zlib header bytes, read as one big-endian number, must divide by 31.
    EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0) << "zlib header check";
    size_t at = 2;
    blocks = 0;
    for (;;) {
        // Bit 0 marks the last block and bits 1 and 2 give its type, where 0 means stored.
        uint8_t head = z[at];
        EXPECT_EQ(head & 6, 0) << "stored blocks only";
        // Unlike the rest of the file, deflate lengths have the low byte first. The second field
        // is the first one's complement.
        uint16_t len = z[at + 1] | (z[at + 2] << 8);
        uint16_t nlen = z[at + 3] | (z[at + 4] << 8);
        EXPECT_EQ(uint16_t(~len), nlen);
        out.insert(out.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
        at += 5 + len;
        ++blocks;
        if (head & 1) break;
    }
    // The closing checksum is taken over the unpacked bytes, not the packed ones.
    EXPECT_EQ(U32(z, at), PngWriter::Adler32(out));
    EXPECT_EQ(at + 4, z.size());
    return out;
}

TEST(PngWriter, ChecksumsMatchKnownValues) {
    std::string s = "123456789";
    EXPECT_EQ(PngWriter::Crc32({reinterpret_cast<const uint8_t*>(s.data()), s.size()}), 0xCBF43926u);
    std::string w = "Wikipedia";
    EXPECT_EQ(PngWriter::Adler32({reinterpret_cast<const uint8_t*>(w.data()), w.size()}), 0x11E60398u);
}

TEST(PngWriter, SmallAndMultiBlockImagesDecodeToTheirPixels) {
    // The raw sizes are 13 * 2 = 26 bytes, which fit one block, and 1201 * 200 = 240200, which
    // need four blocks of at most 65535.
    for (auto [w, h] : {std::pair{3, 2}, std::pair{300, 200}}) {
        PixelImage img{w, h, {}};
        for (int i = 0; i < w * h * 4; ++i) img.Rgba.push_back(static_cast<uint8_t>(i * 7 + 3));
        auto png = PngWriter::Encode(img);
        ASSERT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
                  (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        auto chunks = ReadChunks(png);
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(U32(chunks[0].data, 0), uint32_t(w));
        EXPECT_EQ(U32(chunks[0].data, 4), uint32_t(h));
        EXPECT_EQ(chunks[0].data[8], 8);  // bits
        EXPECT_EQ(chunks[0].data[9], 6);  // RGBA
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");

        int blocks = 0;
        auto raw = Inflate(chunks[1].data, blocks);
        size_t rawSize = static_cast<size_t>(w * 4 + 1) * h;
        ASSERT_EQ(raw.size(), rawSize);
        EXPECT_EQ(blocks, static_cast<int>((rawSize + 65534) / 65535));
        for (int y = 0; y < h; ++y) {
            // Each row starts with a filter byte; 0 means unfiltered, so the pixels that follow
            // can be compared directly.
            EXPECT_EQ(raw[y * (w * 4 + 1)], 0) << "filter byte";
            EXPECT_TRUE(std::equal(img.Rgba.begin() + y * w * 4, img.Rgba.begin() + (y + 1) * w * 4,
                                   raw.begin() + y * (w * 4 + 1) + 1));
        }
    }
}

TEST(PngWriter, RefusesMismatchedPixelData) {
    // Four pixels need 16 bytes, and only 12 are given.
    PixelImage img{2, 2, std::vector<uint8_t>(12)};
    EXPECT_THROW(PngWriter::Encode(img), std::runtime_error);
    EXPECT_THROW(PngWriter::Encode(PixelImage{}), std::runtime_error);
}

}  // namespace
