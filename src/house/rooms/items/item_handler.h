#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/binding.h"
#include "house/tasks/item.h"

namespace lark {

class Room;
class SpriteRenderer;
class TaskManager;

/// Shows one look of a piece of furniture, and knows which design the player has chosen for it.
class ItemHandler : public Component {
public:
    static void Describe(Description<ItemHandler>& type);

    /// With `save` the design becomes the item's own; without, it is a preview. A number that the item does not
    /// have is logged, and shows the worn look.
    void UpdateImage(int design, bool save, bool playEffects);
    /// Records nothing.
    void UpdateImage(Sprite sprite);

    int DesignCount() const { return static_cast<int>(itemInformation.items.size()) - 1; }
    Sprite ElementImage() const;
    void SetElementImage(Sprite sprite);

    /// Takes what the scene did not give from its own object and its parents, and shows the worn look.
    void OnPlace() override;
    void OnStart() override;

    Handle<SpriteRenderer> elementImage;
    Item itemInformation;
    Handle<Room> room;
    /// It has a design, so a tap changes it for free.
    bool unlocked = false;
    /// The id of the task that furnishes it.
    std::string taskIndex;
    int currentAppliedID = 0;
    /// The scene's, unless the scene names one.
    Handle<TaskManager> taskManager;

    /// The design and the object's name, whenever one is saved. The scene may bind to it, as the checklist does.
    SceneEvent<int, std::string_view> OnSaveStatus;
    /// The design and whether it was saved, when the sprite really changes.
    Event<int, bool> OnImageChange;
    Event<bool> PlayEffects;

private:
    void Record(int design);
    Sprite SpriteOf(int design) const;
};

}  // namespace lark
