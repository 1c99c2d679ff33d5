#pragma once

#include "engine/scene/binding.h"
#include "engine/ui/widget.h"

namespace lark {

class Text;

/// A text that the player types, at its end. A tap gives it the keyboard; Enter, or a press elsewhere, ends that.
class InputField final : public Widget {
public:
    static void Describe(Description<InputField>& type);

    /// Raises `onValueChanged` when it is a change. Write `text` to change it silently.
    void SetText(std::string value);

    void Focus();
    /// Raises `onEndEdit`.
    void Blur();
    bool IsFocused() const;

    void OnClick(const PointerEvent&) override { Focus(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    std::string text;
    /// 0 for no limit.
    int characterLimit = 0;
    bool password = false;
    /// Enter then starts a new line.
    bool multiLine = false;

    /// Fills its parent, which masks it; it is moved to keep the end in view.
    Handle<Text> label;
    Handle<Object> placeholder;
    /// A child of the label, with its pivot on the baseline.
    Handle<Object> caret;

    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;
    /// The enter key ended the edit.
    SceneEvent<> onSubmit;

private:
    void Submit();
    void Type(std::string_view typed);
    void ShowText();
    void ReleaseKeyboard();

    std::optional<std::string> shownText_;
    float blink_ = 0;
};

}  // namespace lark
