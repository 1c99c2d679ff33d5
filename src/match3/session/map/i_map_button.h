#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Something on the level map that a tap sets off.
class IMapButton : public Component {
public:
    virtual void OnClick() = 0;
};

}  // namespace lark
