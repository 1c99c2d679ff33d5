#include "match3/pieces/boosters/booster_assistant.h"

#include "app/labels/item_counter.h"
#include "app/pages/ui_assistant.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_board.h"
#include "match3/pieces/boosters/ui/booster_ui.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/view/control_assistant.h"
#include "profile/current_user.h"

namespace lark {
namespace {

using ControlMode = ControlAssistant::ControlMode;

bool IsLevelOpen() {
    if (!SessionInfo::IsPlaying()) return false;
    const SessionInfo& session = *SessionInfo::current;
    const PlayingMode mode = session.rule->GetMode();
    return !session.rule->targetIsReached && mode != PlayingMode::YouLose && mode != PlayingMode::YouWin;
}

IBooster& EmitOnBoard(const IBooster& prefab) {
    IBooster& booster = *Content::Emit(prefab);
    booster.object().SetParent(FieldAssistant::main->sceneFolder.get(), Object::Keep::Local);
    Utils::Reset(booster.transform());
    return booster;
}

void Charge(const IBooster& booster) {
    // One that has taken its own item may have taken the last: the count never goes below nothing.
    if (CurrentUser::main()[booster.itemID] > 0) CurrentUser::main().Add(booster.itemID, -1);
    CurrentUser::main().Save();
    ItemCounter::RefreshAll();
}

}  // namespace

void BoosterAssistant::Describe(Description<BoosterAssistant>& type) {
    type.Action("Cancel", &BoosterAssistant::Cancel);
}

bool BoosterAssistant::CanRun() const {
    // A hand that waits for its second tap holds the board: another booster's blows could take the window of a deep
    // level away from the hand's cells, and the level could never be played on.
    return !isRunning_ && IsLevelOpen() && ControlAssistant::main->GetMode() != ControlMode::Click;
}

Sequence BoosterAssistant::Run(Handle<IBooster> prefab) {
    if (!CanRun()) co_return;
    if (prefab->Count() <= 0) co_return UIAssistant::main->ShowPage(level_pages::kStore);

    isRunning_ = true;
    isActing_ = true;
    currentLogic = EmitOnBoard(*prefab);

    co_await BoosterUI::main->Show();
    if (!IsCalledOff()) co_await Perform(*prefab);

    boosterMode.reset();
    isActing_ = false;
    // A hand that waited for its second tap may have had it from this booster's aim: with nobody left to take the
    // taps, the board is given back rather than left deaf for the rest of the level.
    ControlAssistant& control = *ControlAssistant::main;
    if (control.GetMode() == ControlMode::Click && control.onClick.IsEmpty()) control.ChangeMode(ControlMode::Regular);
    co_await BoosterUI::main->Hide();
    currentLogic = nullptr;
    isRunning_ = false;
}

Sequence BoosterAssistant::Perform(const IBooster& prefab) {
    // On the booster, so that it ends with the board: on the runner a glove whose board has gone would be waited for
    // for ever.
    const Running logic = currentLogic->StartSequence(currentLogic->Logic());
    const Handle cancelable(currentLogic->As<IMultipleUseBooster>());
    // Put back once it has taken its aim, it would still deal its blow: that one is paid for all the same.
    co_await While([&] { return cancelable && cancelable->IsAiming(); });
    const bool putBack = cancelable && cancelable->IsCanceled();
    co_await While([&] { return logic.IsRunning(); });
    if (putBack) co_return;
    // A single-use one is paid for once it has acted, even if its copy went with the board as it did.
    if (currentLogic) {
        Charge(*currentLogic);
    } else if (prefab.Is<ISingleUseBooster>()) {
        Charge(prefab);
    }
}

bool BoosterAssistant::IsCalledOff() const {
    // Gone with the board, it has nothing to act on.
    if (!currentLogic) return true;
    // Put back before it acts, it would act all the same, and for nothing.
    const auto* cancelable = currentLogic->As<IMultipleUseBooster>();
    return cancelable && cancelable->IsCanceled();
}

void BoosterAssistant::Cancel() {
    auto* cancelable = currentLogic ? currentLogic->As<IMultipleUseBooster>() : nullptr;
    if (cancelable) cancelable->Cancel();
    ItemCounter::RefreshAll();
}

std::vector<std::vector<std::string>> BoosterAssistant::RequriedLocalizationKeys() const {
    std::vector<std::vector<std::string>> keys;
    for (const IBooster& prefab : Alive(Content::GetPrefabList<IBooster>())) {
        std::vector<std::string> own = prefab.RequriedLocalizationKeys();
        if (!own.empty()) keys.push_back(std::move(own));
    }
    return keys;
}

}  // namespace lark
