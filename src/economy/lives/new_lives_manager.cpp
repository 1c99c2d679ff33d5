#include "economy/lives/new_lives_manager.h"

#include "core/localization_assistant.h"
#include "economy/lives/profile_lives.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "platform/store.h"

namespace lark {

void NewLivesManager::Describe(Description<NewLivesManager>& type) {
    type.Field("textTimer", &NewLivesManager::textTimer)
        .Field("livesText", &NewLivesManager::livesText)
        .Field("msToWait", &NewLivesManager::msToWait)
        .Action("RewardClick", &NewLivesManager::RewardClick);
}

void NewLivesManager::OnStart() {
    ShowLives();
    if (isCounting) RewardClick();
}

void NewLivesManager::RewardClick() {
    lastRewarded = DateTime::Now();
    platform::Store::Get().SetString("LastRewarded", std::to_string(lastRewarded.ticks));
}

void NewLivesManager::OnFrame() {
    if (!isCounting) return;
    const TimeSpan left = lastRewarded + FromSeconds(msToWait / 1000) - DateTime::Now();
    if (left >= TimeSpan::zero()) {
        const std::chrono::hh_mm_ss time(left);
        textTimer->text =
            fmt::format("{}h {:02}m {:02}s ", time.hours().count(), time.minutes().count(), time.seconds().count());
        return;
    }
    RewardClick();
    if (profile_lives::Count() < profile_lives::kFull) profile_lives::Set(profile_lives::Count() + 1);
    ShowLives();
}

void NewLivesManager::ShowLives() {
    livesText->text = std::to_string(profile_lives::Count());
    isCounting = profile_lives::Count() < profile_lives::kFull;
    if (!isCounting) textTimer->text = Phrase("lives/full");
}

}  // namespace lark
