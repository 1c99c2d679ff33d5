#pragma once

#include "house/rooms/tappable.h"

namespace lark {

/// A place in a room where the season's gift may lie.
class ChristmasGIftObject final : public Tappable {
public:
    static void Describe(Description<ChristmasGIftObject>& type);

    void OnTap() override;

    bool enableClick = true;
};

}  // namespace lark
