#include "engine/engine_types.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/description.h"

namespace lark {

void RegisterEngineTypes() {
    RegisterTypes<ClipPlayer>();
    RegisterTypes<BoxCollider, OutlineCollider>();
    RegisterTypes<Camera, Canvas>();
}

}  // namespace lark
