/*
 * Connects the buttons for inviting, sharing a result and opening a link. The first two start a
 * sequence that records the press, asks `OfflineQuestion` whether to go on, and hands its text to
 * the social network; `LogResult` takes the reply of both. `Shorten` keeps the invitation within
 * its limits.
 */
#include "online/social/share_buttons.h"

#include "app/project.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "match3/session/flow/session_info.h"
#include "online/account/account_layer.h"
#include "online/account/service_calls.h"
#include "online/analytics/tamber_analytics.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace lark {
namespace {

// Both limits are in the units that `Shorten` counts, which are neither bytes nor whole
// characters.
constexpr size_t kLongestInviteMessage = 60;
constexpr size_t kLongestInviteTitle = 50;

void LogResult(const SocialNetwork::Reply& reply) {
    Log::Info("{}{}", reply.raw, reply.error);
    TamberAnalytics::Event("Share Result", reply.Values());
}

// The press is recorded before the question, so it counts even if the player goes no further.
Sequence Invite() {
    TamberAnalytics::Event("Invite Button Press");
    if (!co_await AccountLayer::current->OfflineQuestion()) co_return;
    SocialNetwork::Get().Send({.message = Shorten(Phrase("invite/message"), kLongestInviteMessage),
                               .title = Shorten(Phrase("invite/title"), kLongestInviteTitle)},
                              LogResult);
}

Sequence Share() {
    TamberAnalytics::Event("Share Button Press");
    if (!co_await AccountLayer::current->OfflineQuestion()) co_return;
    const std::string picture = platform::Settings::Get().Text("share.picture", Project::main->invitePictureURL);
    // A post to the feed needs the address of its picture, and none is built in.
    if (picture.empty()) co_return;

    // The two placeholders are filled one after the other: "{level}: {score}" at level 12 with
    // 3400 points becomes "12: {score}" here and "12: 3400" below. It relies on a selected level
    // and a current session.
    const std::string caption =
        Utils::ReplaceAll(Phrase("share/link-caption"), "{level}", std::to_string(LevelDesign::selected->number));
    const int score = SessionInfo::current->score;
    SocialNetwork::Get().Share({.link = Project::storeAppLink(),
                                .linkName = Phrase("share/link-name"),
                                .linkCaption = Utils::ReplaceAll(caption, "{score}", std::to_string(score)),
                                .linkDescription = Phrase("share/link-description"),
                                .picture = picture},
                               LogResult);
}

}  // namespace

// Measures UTF-8 text in UTF-16 units and cuts it between characters. With a limit of 5, "abcde"
// is returned whole, while "abcdefg" becomes "ab...", again 5 units. The limit should be at least
// 3, the length of the ellipsis.
std::string Shorten(std::string_view text, size_t limit) {
    constexpr std::string_view kEllipsis = "...";
    size_t units = 0;
    size_t cut = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Bytes of the form 10xxxxxx continue a character, so only first bytes are counted and a
        // cut never falls inside one.
        if ((byte & 0xC0) == 0x80) continue;
        // Remembers the last character start that still leaves room for the ellipsis.
        if (units + kEllipsis.size() <= limit) cut = at;
        // A first byte from 0xF0 up opens a four-byte character, which takes a surrogate pair in
        // UTF-16.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units <= limit ? std::string(text) : std::string(text.substr(0, cut)).append(kEllipsis);
}

// The account layer runs both sequences, which outlast the page of the button.

void LeaderboardInvite::OnClick() {
    AccountLayer::current->StartSequence(Invite());
}

// These must match the phrases that `Invite` reads.
std::vector<std::string> LeaderboardInvite::RequriedLocalizationKeys() const {
    return {"invite/message", "invite/title"};
}

void LeaderboardInvite::OnCreate() {
    Require<Button>().onClick.Add(*this, &LeaderboardInvite::OnClick);
}

void ShareButton::OnClick() {
    AccountLayer::current->StartSequence(Share());
}

// These must match the phrases that `Share` reads, placeholders included.
std::vector<std::string> ShareButton::RequriedLocalizationKeys() const {
    return {"share/link-name", "share/link-caption", "share/link-description"};
}

void ShareButton::OnCreate() {
    Require<Button>().onClick.Add(*this, &ShareButton::OnClick);
}

void DiscordButton::Describe(Description<DiscordButton>& type) {
    type.Field("urlToOpen", &DiscordButton::urlToOpen).Action("OpenDiscordUrl", &DiscordButton::OpenDiscordUrl);
}

// The address comes from the scene data, through the field described above.
void DiscordButton::OpenDiscordUrl() {
    platform::Device::Get().OpenUrl(urlToOpen);
}

}  // namespace lark
