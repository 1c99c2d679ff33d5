#pragma once

#include <optional>

#include "core/main_instance.h"

namespace lark {

class Button;
class InputField;

/// Stands in for the social network's own sign-in screen. It is on the object of its panel.
class SignInSheet final : public MainInstance<SignInSheet> {
public:
    static void Describe(Description<SignInSheet>& type);

    /// The name of an account that was picked or typed; none when the sheet was closed.
    SequenceOf<std::optional<std::string>> ChooseAccount();

    void Continue();
    void Cancel() { isOpen_ = false; }
    void OnFrame() override;

    Handle<InputField> nameField;
    Handle<Button> continueButton;
    Handle<Object> accounts;
    Handle<Button> accountTemplate;
    Handle<Object> emptyNotice;

private:
    Sequence ListAccounts();
    void Pick(std::string_view name);

    bool isOpen_ = false;
    std::optional<std::string> chosen_;
};

}  // namespace lark
