/*
 * Sums one term per UTF-16 unit, made from its position, its value and the unit before it, so
 * order counts too.
 */
#include "profile/check_sum.h"

#include <cstdint>

#include <fmt/format.h>

#include "core/utf16.h"

namespace lark::Utils {

double CheckSum(std::string_view text) {
    double sum = 0;
    uint32_t position = 0;
    uint32_t previous = 0;
    // "AB" gives 1*1*66 + 66*2*67 = 8910.
    ForEachUtf16Unit(text, [&](uint32_t unit) {
        // Each term wraps to a signed 32-bit number.
        sum += static_cast<int32_t>((previous + 1) * ++position * (unit + 1));
        previous = unit;
    });
    return sum;
}

std::string CheckSumText(std::string_view text) {
    return fmt::format("{:.15G}", CheckSum(text));
}

}  // namespace lark::Utils
