/*
 * Edits a string at its end, for one field at a time: `focused` is shared by them all. In each
 * frame the focused field passes typed bytes through `Type` to `SetText`, which applies the limit
 * and raises the change. `OnLateFrame` then brings label, placeholder and caret into line, so a
 * text that was written directly is shown too.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "platform/display.h"

namespace lark {
namespace {

constexpr std::string_view kHiddenCharacter = "•";
constexpr float kBlinkSeconds = 1.1f;
/// Ems kept in view after and below the caret.
constexpr float kCaretMargin = 0.35f;

Handle<InputField> focused;

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so "é" (C3 A9) counts once, at C3.
    return (byte & 0xC0) != 0x80;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Describe(Description<InputField>& type) {
    type.Base<Widget>()
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("password", &InputField::password)
        .Field("multiLine", &InputField::multiLine)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("caret", &InputField::caret)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit)
        .Action("SetText", &InputField::SetText)
        .Action("Focus", &InputField::Focus);
}

void InputField::SetText(std::string value) {
    while (characterLimit > 0 && std::ranges::count_if(value, StartsCharacter) > characterLimit) {
        EraseLastCharacter(value);
    }
    // `exchange` stores the value and returns the old text. The comparison comes after the cut, so
    // a letter typed at the limit raises nothing.
    if (std::exchange(text, value) != value) onValueChanged.Invoke(value);
}

void InputField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The other field's `onEndEdit` runs before this one takes the keyboard.
    if (focused) focused->Blur();
    focused = this;
    blink_ = 0;
    platform::Display::Get().SetTextInput(true);
}

void InputField::Blur() {
    if (!IsFocused()) return;
    // Focus goes first, so an `onEndEdit` handler finds the field unfocused and a `Blur` from
    // there does nothing.
    ReleaseKeyboard();
    onEndEdit.Invoke(text);
}

bool InputField::IsFocused() const {
    return focused.get() == this;
}

void InputField::ReleaseKeyboard() {
    focused = nullptr;
    platform::Display::Get().SetTextInput(false);
}

void InputField::OnFrame() {
    Widget::OnFrame();
    if (!IsFocused()) return;
    blink_ = Repeat(blink_ + Time::MotionDelta(Timebase::Real), kBlinkSeconds);
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    if (Input::EnterPressed()) return multiLine ? Type("\n") : Submit();

    const bool pressedElsewhere =
        Input::PointerWentDown() && Pointer::PressReceiverAt(Input::PointerPosition()) != &object();
    if (pressedElsewhere || !IsInteractable()) Blur();
}

void InputField::Submit() {
    Blur();
    onSubmit.Invoke();
}

// Edits a copy, so a batch of bytes raises at most one change. Without the cast, bytes from 0x80
// up would be negative where `char` is signed, and would be dropped like control characters.
void InputField::Type(std::string_view typed) {
    std::string value = text;
    for (const char byte : typed) {
        if (byte == '\b') {
            EraseLastCharacter(value);
        } else if (static_cast<unsigned char>(byte) >= ' ' || (byte == '\n' && multiLine)) {
            value += byte;
        }
    }
    blink_ = 0;
    SetText(std::move(value));
}

void InputField::OnLateFrame() {
    // `shownText_` starts without a value, which differs even from an empty text, so the label is
    // set up once in any case.
    if (label && shownText_ != text) ShowText();
    if (placeholder) placeholder->SetActive(text.empty());
    if (caret) caret->SetActive(IsFocused() && blink_ < kBlinkSeconds / 2);
}

void InputField::ShowText() {
    shownText_ = text;
    label->text = password ? "" : text;
    for (const char byte : text) {
        if (password && StartsCharacter(byte)) label->text += kHiddenCharacter;
    }
    label->format.literal = true;
    label->format.minScale = 1;
    label->format.wrap = multiLine;

    // The caret goes where one more blank would.
    label->text += ' ';
    const Vec2 end = label->LetterPosition(label->LetterCount() - 1);
    label->text.pop_back();

    const Rect box = label->transform().LocalRect();
    const float margin = label->format.size * kCaretMargin;
    // Moves the label only as far as the caret would leave the view. With a right edge at 100, a
    // margin of 7 and `end.x` at 120, a single line shifts by -27; at 80 it stays at 0.
    label->transform().position = multiLine ? Vec2{0, std::max(box.min.y + margin - end.y, 0.f)}
                                            : Vec2{std::min(box.max.x - margin - end.x, 0.f), 0};
    if (caret) caret->transform().position = end - box.Centre();
}

void InputField::OnDisable() {
    Widget::OnDisable();
    // Unlike `Blur`, this raises no `onEndEdit`.
    if (IsFocused()) ReleaseKeyboard();
}

}  // namespace lark
