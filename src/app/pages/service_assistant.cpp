/*
 * Decides when to ask the player for a rating, asks, and stores what follows from the answer.
 * Pages that are shown reach LevelMapPopup, and one tagged "POPUP" starts CheckPopups, which waits
 * for the panels to settle and then runs RateIt if IsRatingDue allows it. Two keys in Store keep
 * the outcome beyond the scene, while rate_it_showen holds for this object alone.
 */
#include "app/pages/service_assistant.h"

#include "app/pages/question.h"
#include "app/project.h"
#include "core/analytics_ports.h"
#include "engine/engine.h"
#include "engine/scene/description.h"
#include "platform/device.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/date_time.h"

namespace lark {
namespace {

using platform::Store;

constexpr std::string_view kRatedKey = "rateit.rated";
constexpr std::string_view kNextShowKey = "rateit.next_show";

constexpr int kFirstLevelToAsk = 10;
constexpr double kQuietSecondsAfterLaunch = 15;

/// In the order of the buttons.
enum class RateAnswer { Yes, Later, No };

// An index outside 0 to 2 gives an empty text and is not cast: 1 stands for Later, 3 gives "".
std::string_view ResultText(int answer) {
    return answer >= 0 && answer <= static_cast<int>(RateAnswer::No) ? EnumName(static_cast<RateAnswer>(answer)) : "";
}

void Postpone(std::chrono::days delay) {
    Store::Get().SetString(kNextShowKey, std::to_string((DateTime::Now() + delay).ticks));
    Store::Get().Flush();
}

bool IsPostponed() {
    return DateTime::ParseTicks(Store::Get().GetString(kNextShowKey)) > DateTime::Now();
}

}  // namespace

void ServiceAssistant::Describe(Description<ServiceAssistant>& type) {
    type.Action("OpenAppStore", &ServiceAssistant::OpenAppStore).Action("Quit", &ServiceAssistant::Quit);
}

void ServiceAssistant::OpenAppStore() {
    const std::string link = Project::main->internalAppLink();
    if (!link.empty()) platform::Device::Get().OpenUrl(link);
}

void ServiceAssistant::Quit() {
    Engine::Quit();
}

std::vector<std::string> ServiceAssistant::RequriedLocalizationKeys() const {
    return {"rateit/title", "rateit/description", "rateit/yes", "rateit/no", "rateit/later"};
}

void ServiceAssistant::OnCreate() {
    UIAssistant::onShowPage.Add(*this, &ServiceAssistant::LevelMapPopup);
    rate_it_showen = Store::Get().GetInt("Rated") == 1;
}

void ServiceAssistant::LevelMapPopup(const UIAssistant::Page& page) {
    // The sequence takes the name as a string of its own, because it goes on after this call has
    // returned.
    if (page.HasTag("POPUP")) StartSequence(CheckPopups(page.name));
}

Sequence ServiceAssistant::CheckPopups(std::string pageName) {
    co_await NextFrame();
    co_await CPanel::Settled();
    // The player may have moved on during the waits, and the dialog belongs to the page that
    // started this sequence.
    if (!UIAssistant::main->IsCurrentPage(pageName)) co_return;
    co_await NextFrame();
    // Asking over another question would hand this answer to its caller too.
    if (!IsRatingDue() || Question::IsOpen()) co_return;
    co_await RateIt();
    // Set once the answer is in. Until then the open question itself keeps a second sequence from
    // asking.
    rate_it_showen = true;
}

bool ServiceAssistant::IsRatingDue() const {
    // All conditions must hold at once: level 9 is too low at any time, level 10 is enough from
    // second 15 on.
    return !rate_it_showen && Store::Get().GetInt(kRatedKey) != 1 && !IsPostponed() &&
           CurrentUser::main().level() >= kFirstLevelToAsk && Time::RealNow() >= kQuietSecondsAfterLaunch;
}

Sequence ServiceAssistant::RateIt() {
    // The buttons must stay in the order of RateAnswer, since the index is cast to it: 1 means
    // Later and postpones by one day.
    const int answer = co_await Question::Answer(Phrase("rateit/title"), Phrase("rateit/description"),
                                                 {Phrase("rateit/yes"), Phrase("rateit/later"), Phrase("rateit/no")});
    switch (static_cast<RateAnswer>(answer)) {
        case RateAnswer::Yes:
            OpenAppStore();
            Store::Get().SetInt(kRatedKey, 1);
            break;
        case RateAnswer::Later: Postpone(std::chrono::days(1)); break;
        case RateAnswer::No: Postpone(std::chrono::days(3)); break;
    }

    analytics::Event("Rate It", {fmt::format("Result:{}", ResultText(answer))});
    analytics::Rate(ResultText(answer));
}

}  // namespace lark
