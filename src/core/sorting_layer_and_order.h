/*
 * A sorting layer with an order inside it, and the reader of its text form.
 */
#pragma once

#include "engine/render/sorting_layer.h"
#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"

namespace lark {

struct SortingLayerAndOrder {
    SortingLayer layerID;
    int order = 0;
};

/// "Effects 3", or the layer alone.
inline bool ParseValue(std::string_view text, SortingLayerAndOrder& value) {
    const auto words = SplitList(text, ' ');
    // Reset first, so that a layer alone does not keep an earlier order.
    value.order = 0;
    return (words.size() == 1 || (words.size() == 2 && ParseValue(words[1], value.order))) &&
           ParseValue(words[0], value.layerID);
}

}  // namespace lark
