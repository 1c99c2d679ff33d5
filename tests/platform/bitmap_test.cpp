/*
 * Builds black PNG files byte by byte and checks at which sizes DecodeImage gives a picture and at
 * which it gives none. Chunk lengths, checksums and compressed blocks are all made to fit, so that
 * a refusal comes from the size and not from a damaged file. The last test also compares the peak
 * memory of the process before and after a refusal.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace lark::platform {
namespace {

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        // The subtraction gives a mask of all ones when the lowest bit is set and zero otherwise,
        // so the polynomial is applied only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void AppendChunk(std::string& png, std::string_view type, const std::string& data) {
    AppendBigEndian(png, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length before them.
    const std::string typed = std::string(type) + data;
    png += typed;
    AppendBigEndian(png, Crc32(typed));
}

/// A black one-bit picture, whole and valid, stored without compression: what a hostile server can send in earnest.
std::string BlackPng(uint32_t width, uint32_t height) {
    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header += std::string{1, 0, 0, 0, 0};  // one bit of grey, no interlacing

    // Each row is a filter byte and its pixels, eight to a byte and rounded up: a width of 2 takes
    // 1 + 1 bytes, a width of 16000 takes 2001.
    const std::string rows(static_cast<size_t>(height) * ((width + 7) / 8 + 1), '\0');
    std::string stream{0x78, 0x01};
    // A stored block gives its length in 16 bits, so longer data has to be split.
    constexpr size_t kBlock = 65535;
    for (size_t at = 0; at < rows.size(); at += kBlock) {
        const auto length = static_cast<uint16_t>(std::min(kBlock, rows.size() - at));
        stream.push_back(at + length == rows.size() ? 1 : 0);
        // The length and its complement go low byte first, unlike the numbers of the PNG itself.
        for (const uint16_t half : {length, static_cast<uint16_t>(~length)}) {
            stream.push_back(static_cast<char>(half & 0xFF));
            stream.push_back(static_cast<char>(half >> 8));
        }
        stream.append(rows, at, length);
    }
    // Over zeros the low sum stays at 1 and the high sum grows by 1 with each byte, so it is the
    // size modulo 65521.
    AppendBigEndian(stream, (static_cast<uint32_t>(rows.size() % 65521) << 16) | 1);  // Adler-32 of zeros

    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", stream);
    AppendChunk(png, "IEND", "");
    return png;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Bitmap, APictureIsDecodedOnlyUpToTheLargestTexture) {
    const auto side = static_cast<uint32_t>(kMaxTextureSide);
    EXPECT_EQ(DecodeImage(BlackPng(side, 2))->size, glm::ivec2(side, 2));
    EXPECT_EQ(DecodeImage(BlackPng(2, side))->size, glm::ivec2(2, side));
    EXPECT_FALSE(DecodeImage(BlackPng(side + 1, 2)));
    EXPECT_FALSE(DecodeImage(BlackPng(2, side + 1)));
}

TEST(Bitmap, APictureTooLargeIsRefusedBeforeItsPixelsTakeMemory) {
    // Its pixels take 80 MB once decoded, the file 10 MB.
    const std::string file = BlackPng(16000, 5000);
    // Read once the file is built, so its own 10 MB are already counted. The peak never falls, so
    // a large buffer that was freed again would still show.
    const long before = PeakKilobytes();
    EXPECT_FALSE(DecodeImage(file));
    EXPECT_LT(PeakKilobytes() - before, 16 * 1024);
}

}  // namespace
}  // namespace lark::platform
