#pragma once

#include <string_view>

#include "core/main_instance.h"

namespace lark {

/// A line of news that slides in over everything and leaves by itself. Its object has a `ClipPlayer` for that.
class Toast final : public MainInstance<Toast> {
public:
    /// In place of one that is showing.
    static void Show(std::string_view phraseKey);
    static void Hide();

    void OnFrame() override;
};

}  // namespace lark
