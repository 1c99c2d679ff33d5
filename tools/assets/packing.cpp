/*
 * Spreads rectangles over texture pages, one page at a time. Pack fills a page of the full width,
 * moves what fitted to the front, and has Tighten seek a narrower page for the same rectangles;
 * the rest go on to the next page.
 */
#include "packing.h"

#include <algorithm>
#include <span>

#include <stb_rect_pack.h>

namespace lark::assets {
namespace {

constexpr int kWidthStep = 32;

/// Places what fits on a page of this width, and marks it as packed.
PageLayout Fill(std::span<stbrp_rect> rects, int width) {
    // With as many nodes as the page is wide, stb_rect_pack does not have to round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kMaxPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    PageLayout page;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        page.places.push_back({rect.id, rect.x, rect.y});
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    return page;
}

/// The layout of least area that holds the same rectangles as `best`.
PageLayout Tighten(std::span<stbrp_rect> rects, PageLayout best) {
    for (int width = kMaxPageSide - kWidthStep; width > 0; width -= kWidthStep) {
        PageLayout page = Fill(rects, width);
        if (page.places.size() == rects.size() && page.width * page.height < best.width * best.height) {
            best = std::move(page);
        }
    }
    return best;
}

}  // namespace

std::vector<PageLayout> Pack(const std::vector<Area>& items) {
    std::vector<stbrp_rect> rects;
    for (const Area& item : items) {
        rects.push_back({.id = static_cast<int>(rects.size()), .w = item.width, .h = item.height});
    }

    std::vector<PageLayout> pages;
    for (std::span<stbrp_rect> left = rects; !left.empty();) {
        PageLayout page = Fill(left, kMaxPageSide);
        const size_t count = page.places.size();
        // Must come before Tighten, whose trial runs overwrite was_packed. Reordering is harmless
        // because each rectangle's id keeps its original index. The loop ends only if each round
        // places something, hence the limit on item size.
        std::ranges::partition(left, &stbrp_rect::was_packed);
        pages.push_back(Tighten(left.first(count), std::move(page)));
        left = left.subspan(count);
    }
    return pages;
}

}  // namespace lark::assets
