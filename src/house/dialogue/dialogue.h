#pragma once

#include "engine/render/canvas.h"
#include "house/dialogue/action_info.h"
#include "match3/pieces/visuals/content_animator.h"
#include "match3/session/level/level_extension.h"

namespace lark::dialogue {

/// Runs a level's script, step by step, from the moment its board can be played; docs/dialogue.md has the form.
/// The actions share what they show, so a level has at most one.
class Dialogue final : public ILevelExtension, public IAnimated {
public:
    using Actions = std::vector<std::unique_ptr<ActionInfo>>;

    /// Adds an empty one when it is missing.
    static LevelParameter& GetActionParameter(LevelExtensionInfo& info);
    /// What can't be read is left out.
    static Actions GetActionList(LevelExtensionInfo& info);

    void Setup(const LevelExtensionInfo& source) override;
    void OnKill() override {
        ILevelExtension::OnKill();
        Abandon();
    }
    std::vector<std::string> GetAnimationNames() const override { return {"Show", "Hide"}; }

    void Show();

    Handle<ContentAnimator> animator;
    /// The parent of the portraits and the bubble.
    Handle<Canvas> canvas;
    /// None once the dialogue is complete.
    Actions actions;

private:
    /// A scene that ends destroys its content without killing it.
    void OnDestroy() override { Abandon(); }

    Sequence Showing();
    void CompleteActions();
    void Abandon();

    bool forbidsSaving_ = false;
};

}  // namespace lark::dialogue
