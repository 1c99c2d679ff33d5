#include "match3/pieces/boosters/ui/booster_panel.h"

#include "app/pages/ui_assistant.h"
#include "app/ports.h"
#include "core/content.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "match3/pieces/boosters/booster.h"
#include "match3/pieces/boosters/ui/booster_button.h"
#include "match3/pieces/content/capabilities.h"
#include "match3/ports.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/goals/level_goal.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr int kMenuTutorialLevel = 6;
constexpr float kDelaySeconds = 0.01f;
constexpr Vec2 kButtonSize{70, 70};

}  // namespace

void BoosterPanel::Describe(Description<BoosterPanel>& description) {
    description.Field("button", &BoosterPanel::button)
        .Field("type", &BoosterPanel::type)
        .Field("except", &BoosterPanel::except)
        .Field("IsLevelSelect", &BoosterPanel::IsLevelSelect);
}

bool BoosterPanel::Validate(const IBooster& prefab) {
    const SessionInfo& session = *SessionInfo::current;
    const auto* rules = prefab.As<ILevelRuleExclusive>();
    if (rules && !rules->IsCompatibleWith(*session.rule)) return false;

    const auto* goals = prefab.As<IGoalExclusive>();
    return !goals || Utils::Contains(session.GetGoals(),
                                     [&](Handle<ILevelGoal> goal) { return goals->IsCompatibleWithGoal(*goal); });
}

void BoosterPanel::OnCreate() {
    UIAssistant::onShowPage.Add(*this, [](BoosterPanel& panel, const UIAssistant::Page& page) {
        if (page.name == level_pages::kField) panel.ShowAgain();
    });
}

void BoosterPanel::ShowAgain() {
    // The scene stays for the next level, and nothing else would show what a dialogue of the level before hid: the next
    // level has it enabled as a first one would, to offer its lesson and hide it again if it has a dialogue too. The
    // level itself keeps it hidden to its end, its dialogue over or not.
    if (!hiddenWith_) return;
    if (SessionInfo::current && SessionInfo::current->level() == hiddenFor_) return;
    IsLevelSelect = *std::exchange(hiddenWith_, std::nullopt);
    if (Object* first = FirstOfParent()) first->SetActive(true);
    object().SetActive(true);
}

Object* BoosterPanel::FirstOfParent() const {
    Object* parent = object().parent();
    if (!parent) return nullptr;
    for (Object& first : parent->children()) return &first;
    return nullptr;
}

void BoosterPanel::OnEnable() {
    StartSequence(After(kDelaySeconds, [this] { Delay(); }));
    if (!IsLevelSelect) return Rebuild();
    // The scene stays for the next level, whose rule or goals may suit other boosters.
    if (built_ && *built_ != Suiting()) Rebuild();
    if (CurrentUser::main().currentLevel == kMenuTutorialLevel) app_ports::offerTutorial("Level06Tutorial");
}

void BoosterPanel::Delay() {
    if (!match3_ports::hasDialogue()) {
        IsLevelSelect = true;
        return;
    }
    if (!hiddenWith_) hiddenWith_ = IsLevelSelect;
    if (SessionInfo::current) hiddenFor_ = SessionInfo::current->level();
    IsLevelSelect = false;
    object().SetActive(false);
    if (Object* first = FirstOfParent()) first->SetActive(false);
}

std::vector<Handle<IBooster>> BoosterPanel::Suiting() const {
    if (!SessionInfo::current || !SessionInfo::current->rule) return {};
    auto prefabs = Content::GetPrefabList<IBooster>([&](IBooster& prefab) {
        return prefab.Is<ISingleUseBooster>() == (type == Type::SingleUse) &&
               std::ranges::count(except, Handle(prefab)) == 0 && Validate(prefab);
    });
    std::ranges::sort(prefabs, {}, [](Handle<IBooster> prefab) { return prefab->object().name; });
    return prefabs;
}

void BoosterPanel::Rebuild() {
    Utils::DestroyChilds(object());
    if (!SessionInfo::current || !SessionInfo::current->rule) return;

    const auto prefabs = Suiting();
    built_ = prefabs;
    for (IBooster& prefab : Alive(prefabs)) {
        BoosterButton& copy = *Content::GetItem<BoosterButton>(button->object().name);
        copy.SetPrefab(prefab);
        copy.icon->sprite = prefab.icon;
        copy.object().SetParent(&object());
        Utils::Reset(copy.transform());
        copy.transform().SetExtent(kButtonSize);
    }
}

}  // namespace lark
