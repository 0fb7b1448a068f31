/*
 * Builds a PNG byte by byte in memory, then saves it in one go. Encode checks the image, puts a
 * filter byte before each row, wraps the rows in a zlib stream and frames that with chunks. Write
 * encodes before it opens the file, so a refused image leaves an existing file untouched.
 */
#include "engine/render/PngWriter.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace eng {

namespace {

// Entry n is the CRC step for byte value n, worked out bit by bit, so Crc32 can take a whole byte
// at a time. Built on first use.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// PNG and zlib checksums go high byte first: 0x01020304 is written as 01 02 03 04.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// The length counts only the data, not the type or the CRC. `data` must not point into `out`,
// which may reallocate while growing.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data.
    PutU32(out, PngWriter::Crc32(std::span<const uint8_t>(out.data() + typeAt, 4 + data.size())));
}

}  // namespace

// Pass an earlier result as `crc` to continue over more bytes: the first inversion undoes the last
// one of that call.
uint32_t PngWriter::Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
    const auto& table = CrcTable();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t PngWriter::Adler32(std::span<const uint8_t> bytes) {
    uint32_t a = 1, b = 0;
    for (uint8_t x : bytes) {
        // Both sums stay below 65521, so each fits its 16-bit half of the result.
        a = (a + x) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> PngWriter::Encode(const PixelImage& image) {
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Rgba.size() != static_cast<size_t>(image.Width) * image.Height * 4)
        throw std::runtime_error("PNG encode: image size and pixel data do not match");

    // Scanlines, each led by filter type 0 (none).
    const size_t stride = static_cast<size_t>(image.Width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * image.Height);
    for (int y = 0; y < image.Height; ++y) {
        raw.push_back(0);
        const uint8_t* row = image.Rgba.data() + stride * y;
        raw.insert(raw.end(), row, row + stride);
    }

    // A zlib stream of stored deflate blocks of at most 65535 bytes.
    std::vector<uint8_t> z;
    // Five header bytes a block; the 16 covers the last block's header, the two stream bytes and
    // the checksum.
    z.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
    // Deflate with a 32K window; the second byte makes 0x7801 a multiple of 31, as zlib demands.
    z.push_back(0x78);
    z.push_back(0x01);
    size_t pos = 0;
    do {
        size_t len = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        // Bit 0 marks the last block; the two zero bits above it mean stored.
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(len));
        z.push_back(uint8_t(len >> 8));
        // The length again, inverted: 5 is written as 05 00 FA FF.
        z.push_back(uint8_t(~len));
        z.push_back(uint8_t(~len >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
        pos += len;
    } while (pos < raw.size());
    PutU32(z, Adler32(raw));

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(image.Width));
    PutU32(header, static_cast<uint32_t>(image.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

void PngWriter::Write(const std::filesystem::path& path, const PixelImage& image) {
    auto bytes = Encode(image);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path.string());
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    f.close();  // a full disk often shows only when the last bytes go out
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace eng
