/*
 * Gets a script past the story and checks that the story's steps fit together. MarkStoryAsSeen
 * stores the flags that its markup names. Follow alternates between a level's dialogue, during
 * which a pupil plays, and taps on the conversation or tutorial on show, until neither needs it.
 * CheckStoryChains loads each house scene for inspection and reports gaps and clashes in the
 * merged order of its tasks and conversations.
 */
#include "tool/story.h"

#include <algorithm>
#include <vector>

#include "engine/scene/markup.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "house/story/conversation_manager.h"
#include "house/tasks/task_configurator.h"
#include "house/tutorial/tutorial_overlay.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "match3/session/flow/session_info.h"
#include "platform/store.h"
#include "profile/prefs.h"
#include "tool/gestures.h"
#include "tool/play/players.h"
#include "tool/play/pupil.h"
#include "tool/sight.h"

namespace lark::tool {
namespace {

constexpr float kSecondsToAppear = 2;
constexpr float kSecondsBetweenTaps = 0.6f;
constexpr float kSecondsToStartLevel = 3;
constexpr float kLongestDialogueSeconds = 120;
constexpr int kMostTaps = 50;

// Walks the whole tree, since the names may sit on elements at any depth. An element without
// either name is passed over, but its children are still visited.
void MarkAsSeen(const Markup& element) {
    if (const auto name = element.Get("conversationName"); !name.empty()) platform::Store::Get().SetInt(name, 1);
    if (const auto name = element.Get("m_name"); !name.empty())
        UIScripts::FTUE::UIFirstTimeManager::SetFTUECompleteStatus(name);
    for (const Markup& child : element.children) MarkAsSeen(child);
}

/// Where the conversation or the tutorial on show wants its next tap.
Vec2 NextTap(Driver& driver) {
    if (const auto target = TutorialTarget()) return *target;
    // Both conversation players may be talking, the one on top covering the buttons of the other.
    for (const std::string button : {"NextLine", "LastLine"}) {
        if (std::ranges::any_of(FindVisible(button), [](const Object* each) { return Obstacle(*each).empty(); }))
            return Reach(driver, button);
    }
    // Neither button is free of obstacles here, so the choice rests on which is visible, with
    // NextLine first.
    return Reach(driver, FindVisible("NextLine").empty() ? "LastLine" : "NextLine");
}

bool IsPlayerBeingLed() {
    return !FindVisible("Conversation").empty() || !FindVisible("Tutorial").empty();
}

void TapThrough(Driver& driver) {
    // Nothing coming up in time is no failure: there may be nothing to follow.
    if (!driver.WaitUntil(IsPlayerBeingLed, kSecondsToAppear)) return;
    // The wait comes before every check, the first included, so that the last tap can take effect.
    // After 50 taps and one more wait, a story still on show is a failure.
    for (int taps = 0; driver.Wait(kSecondsBetweenTaps), IsPlayerBeingLed(); ++taps) {
        if (taps == kMostTaps) throw Failure("it has not ended after {} taps", taps);
        driver.Tap(NextTap(driver));
    }
}

/// A dialogue is followed once its level can be played.
void FollowLevelDialogue(Driver& driver) {
    if (Scenes::ActiveName() != "Level") return;
    if (!driver.WaitUntil(SessionInfo::IsPlaying, kSecondsToStartLevel) || !IsDialogueRunning()) return;
    Running pupil = StartPupil();
    // A conversation or tutorial in the middle of the dialogue also ends the wait, because the
    // pupil has to stop before TapThrough takes over.
    const bool hasEnded =
        driver.WaitUntil([] { return !IsDialogueRunning() || IsPlayerBeingLed(); }, kLongestDialogueSeconds);
    pupil.Stop();
    if (!hasEnded) throw Failure("the level's dialogue does not end");
}

void CheckChain(std::string_view sceneName, const Object& scene, Findings& findings) {
    const auto& configurator = *scene.GetInChildren<Corvale::GamePlay::TaskConfigurator>();
    if (!configurator.m_levelIndentifier.empty() && configurator.m_levelIndentifier != sceneName) {
        findings.Add(
            fmt::format("{}: its tasks were placed for the scene {}", sceneName, configurator.m_levelIndentifier));
    }
    // Tasks and conversations share one numbering, so they are checked as one list. The pointers
    // lead into the scene's own data and hold only while the scene lives.
    std::vector<const IUPSortable*> records;
    for (const IndividualTask& task : configurator.taskLevelConfiguration->m_taskList) records.push_back(&task);
    for (const Conversation& conversation :
         scene.GetInChildren<ConversationManager>()->houseConversations->conversations) {
        records.push_back(&conversation);
    }
    std::ranges::stable_sort(records, {}, &IUPSortable::GetID);

    const auto nameOf = [](const IUPSortable& record) {
        return dynamic_cast<const Conversation*>(&record.GetSelf())->conversationName;
    };
    for (size_t i = 0; i < records.size(); ++i) {
        const IUPSortable& record = records[i]->GetSelf();
        const bool isConversation = dynamic_cast<const Conversation*>(&record);
        const uint64_t step = record.GetID();
        if (isConversation && record.GetCalls() == 0) {
            findings.Add(fmt::format("{}: the conversation \"{}\" waits for no call of step {}, so it never starts",
                                     sceneName, nameOf(record), step));
        }
        // Two tasks may share a step, but a conversation may share its step with nothing.
        if (i > 0 && records[i - 1]->GetID() == step) {
            const IUPSortable& other = *records[i - 1];
            if (isConversation || dynamic_cast<const Conversation*>(&other.GetSelf())) {
                findings.Add(fmt::format("{}: the conversation \"{}\" needs step {} to itself", sceneName,
                                         nameOf(isConversation ? record : other), step));
            }
        } else if (step > 0 && (i == 0 || records[i - 1]->GetID() != step - 1)) {
            // Steps 0, 1, 3 report step 3, and a chain that begins at 1 reports step 1. Step 0
            // needs nothing before it, and testing for it first keeps the unsigned step - 1 from
            // wrapping round.
            findings.Add(fmt::format("{}: nothing leads to step {}", sceneName, step));
        }
    }
}

}  // namespace

void MarkStoryAsSeen() {
    Prefs::IntroFinished.Set(1);
    Prefs::FacebookPopUpLevel.Set(std::numeric_limits<int>::max());
    for (const std::string_view folder : {"house/story", "tutorial"}) {
        for (const std::string& name : Templates::List(folder)) MarkAsSeen(Templates::Source(name));
    }
    platform::Store::Get().Flush();
}

std::optional<Vec2> TutorialTarget() {
    const auto shown = FindVisible("Tutorial");
    if (shown.empty()) return std::nullopt;
    // A tutorial without a target rectangle still yields a point, the centre of a default Rect; an
    // empty result means that no tutorial is visible.
    return shown.front()->Require<UIScripts::FTUE::TutorialOverlay>().TargetRect().value_or(Rect{}).Centre();
}

void Follow(Driver& driver, Words) {
    // A tutorial may come up after a dialogue, or in the middle of one.
    do {
        // If a tutorial interrupts the dialogue, this returns early, TapThrough finishes the
        // tutorial, and the loop comes back for the rest of the dialogue.
        FollowLevelDialogue(driver);
        TapThrough(driver);
    } while (IsDialogueRunning() && SessionInfo::IsPlaying());
}

void CheckStoryChains(Findings& findings) {
    for (const std::string_view name : {"HouseOne", "HouseTwo"}) {
        Object& scene = Scenes::Inspect(name);
        CheckChain(name, scene, findings);
        // Only now, as CheckChain reads records that belong to the scene.
        scene.Destroy();
    }
}

}  // namespace lark::tool
