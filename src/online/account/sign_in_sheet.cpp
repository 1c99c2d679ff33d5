/*
 * Runs the sheet as one awaited sequence: `ChooseAccount` opens the panel, waits for `isOpen_` to
 * fall and returns `chosen_`. The buttons and rows change only those two fields, and the waiting
 * sequence does the closing, so every way out passes through the same clean-up. The account list
 * loads beside the wait, and a name can be typed before it arrives.
 */
#include "online/account/sign_in_sheet.h"

#include "app/pages/c_panel.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/sequence/pending.h"
#include "engine/sequence/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "online/account/service_calls.h"

namespace lark {

void SignInSheet::Describe(Description<SignInSheet>& type) {
    type.Field("nameField", &SignInSheet::nameField)
        .Field("continueButton", &SignInSheet::continueButton)
        .Field("accounts", &SignInSheet::accounts)
        .Field("accountTemplate", &SignInSheet::accountTemplate)
        .Field("emptyNotice", &SignInSheet::emptyNotice)
        .Action("Continue", &SignInSheet::Continue)
        .Action("Cancel", &SignInSheet::Cancel);
}

SequenceOf<std::optional<std::string>> SignInSheet::ChooseAccount() {
    co_await CPanel::Settled();
    isOpen_ = true;
    // `Cancel` leaves this field alone, so a name from an earlier opening would otherwise be
    // returned.
    chosen_.reset();
    nameField->text.clear();
    Utils::DestroyChilds(*accounts);
    emptyNotice->SetActive(true);

    CPanel& panel = Require<CPanel>();
    panel.SetVisible(true);
    panel.freez = true;
    StartSequence(ListAccounts());
    // The game stands still while the network's screen covers it, and goes on at its own pace when it is shown again:
    // through the hide callback that the network was started with, or here when it was started without one.
    if (!SocialNetwork::Get().TellGameShown(false)) Time::SetScale(0);
    co_await While([&] { return isOpen_; });
    if (!SocialNetwork::Get().TellGameShown(true)) Time::SetScale(1);
    panel.SetVisible(false);
    co_return chosen_;
}

Sequence SignInSheet::ListAccounts() {
    Pending<std::vector<std::string>> listing;
    SocialNetwork::Get().ListAccounts(listing.Callback());
    for (const std::string& name : co_await listing) {
        Button& row = Instantiate(*accountTemplate, accounts.get());
        row.object().GetInChildren<Text>()->text = name;
        // The row outlives the loop, so it keeps its own copy of the name.
        row.onClick.Add(*this, [name](SignInSheet& self) { self.Pick(name); });
        emptyNotice->SetActive(false);
    }
}

void SignInSheet::Continue() {
    Pick(Trim(nameField->text));
}

void SignInSheet::Pick(std::string_view name) {
    // An empty name leaves the sheet open. The exchange closes it and lets only the first pick
    // count, so a second click before the sequence resumes changes nothing.
    if (!name.empty() && std::exchange(isOpen_, false)) chosen_ = name;
}

void SignInSheet::OnFrame() {
    continueButton->interactable = !Trim(nameField->text).empty();
}

}  // namespace lark
