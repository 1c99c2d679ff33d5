#include "profile/time_formats.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace lark {
namespace {

using namespace std::chrono;
using UtcTime = sys_time<TimeSpan>;

constexpr size_t kSntpPacketBytes = 48;
constexpr size_t kTransmitTimeOffset = 40;
constexpr char kVersion3Client = 0x1B;
constexpr int kServerMode = 4;
constexpr int kClockNotSet = 3;  ///< As the leap indicator.

uint32_t BigEndian32(std::string_view bytes) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
    return value;
}

}  // namespace

std::string SntpRequest() {
    std::string request(kSntpPacketBytes, '\0');
    request[0] = kVersion3Client;
    return request;
}

std::optional<UtcTime> ParseSntpReply(std::string_view bytes) {
    if (bytes.size() < kSntpPacketBytes) return std::nullopt;
    const auto flags = static_cast<uint8_t>(bytes[0]);
    const int64_t whole = BigEndian32(bytes.substr(kTransmitTimeOffset));
    const int64_t fraction = BigEndian32(bytes.substr(kTransmitTimeOffset + 4));
    if ((flags & 7) != kServerMode || flags >> 6 == kClockNotSet || (whole == 0 && fraction == 0)) return std::nullopt;

    // The count of seconds wraps in 2036. As RFC 4330 has it, what would lie before 1968 lies after that.
    const int64_t era = whole >> 31 ? 0 : int64_t{1} << 32;
    return sys_days{1900y / 1 / 1} + seconds{era + whole} + TimeSpan{(fraction * TimeSpan::period::den) >> 32};
}

std::optional<UtcTime> ParseHttpDate(const std::string& text) {
    constexpr const char* kPattern = "%a, %d %b %Y %H:%M:%S GMT";
    std::tm parts{};
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    if (!(in >> std::get_time(&parts, kPattern))) return std::nullopt;

    // The parser is lenient. Writing the date back finds a 30 February, a wrong weekday or stray text.
    const std::time_t time = timegm(&parts);
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&parts, kPattern);
    if (out.str() != text) return std::nullopt;
    return sys_seconds{seconds{time}};
}

UtcTime ReadHttpDate(const std::string& text) {
    if (const auto date = ParseHttpDate(text)) return *date;
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a date of the form \"ddd, dd MMM yyyy HH:mm:ss 'GMT'\"", text));
}

}  // namespace lark
