/*
 * Registers the engine's component types, grouped by area, with the widgets left to their own
 * function. A new engine component has to be added here before scene files can name it.
 */
#include "engine/engine_types.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_channel.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/start_calls.h"
#include "engine/ui/cut_out_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_types.h"

namespace lark {

// Called by each Engine's constructor, so it runs again for every engine that a process makes.
void RegisterEngineTypes() {
    RegisterWidgetTypes();
    RegisterTypes<ClipPlayer>();
    RegisterTypes<BoxCollider, OutlineCollider>();
    RegisterTypes<AudioChannel>();
    RegisterTypes<Camera, Canvas, MeshRenderer, SpriteRenderer>();
    RegisterTypes<ParticleSystem, Trail>();
    RegisterTypes<CutOutMask, Image, Text>();
    RegisterTypes<StartCalls>();
}

}  // namespace lark
