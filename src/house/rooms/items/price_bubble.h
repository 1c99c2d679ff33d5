#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "house/tasks/home_event.h"

namespace lark {

class Text;

/// Lies beside an `ItemHandler`, and hangs the price over the piece while its task is open.
class PriceBubble final : public Component {
public:
    static void Describe(Description<PriceBubble>& type);

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    Handle<Object> bubble;
    Handle<Text> price;
    /// Where the bubble points, from the piece's foot. By default at its top, or its middle under the ceiling.
    std::optional<Vec2> tip;

private:
    void Hear(const TaskInfo& task);
    Vec2 DefaultTip() const;

    bool isTaskOpen_ = false;
    bool isShown_ = false;
};

}  // namespace lark
