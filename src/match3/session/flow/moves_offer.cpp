// The offer of extra moves to a player who has run out.

#include <fmt/core.h>

#include "app/pages/question.h"
#include "app/pages/ui_assistant.h"
#include "app/sound/audio_assistant.h"
#include "core/plugin_extension.h"
#include "core/utils.h"
#include "engine/text/rich_text.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr const char* kTitle = "no-more-moves/title";
constexpr const char* kDescription = "no-more-moves/description";
constexpr const char* kContinue = "no-more-moves/continue";
constexpr const char* kBreak = "no-more-moves/break";

// Answers true only when the player picks the first option. The texts carry {price} and {count}
// marks: with a count of 5 and a price of 900, the first becomes 900 followed by the coin sprite
// and the second becomes 5.
SequenceOf<bool> AskToBuy(int count, int price) {
    const auto filled = [&](std::string_view key) {
        std::string text = Phrase(key);
        text = Utils::ReplaceAll(text, "{price}", fmt::format("{} <sprite name=\"IL_Gem\">", price));
        return Utils::ReplaceAll(text, "{count}", std::to_string(count));
    };
    SetInlineSprite("IL_Gem", "ui/coin");
    Question& question = *Question::main;
    question.Ask(Phrase(kTitle), filled(kDescription), {filled(kContinue), Phrase(kBreak)});
    while (question.Wait()) co_await NextFrame();
    // Options count from zero in the order given to Ask, so 0 is the one to continue.
    co_return question.GetResult() == 0;
}

Sequence VisitStore() {
    co_await While([] { return CPanel::uiAnimation > 0; });
    UIAssistant::main->ShowPage(level_pages::kStore);
    // The store has to finish opening before the wait for the field page begins. The player's
    // return to that page ends the visit.
    co_await While([] { return CPanel::uiAnimation > 0; });
    co_await Until([] { return UIAssistant::main->IsCurrentPage(level_pages::kField); });
}

}  // namespace

std::vector<std::string> LevelRule::RequriedLocalizationKeys() const {
    return {kTitle, kDescription, kContinue, kBreak};
}

Sequence LevelRule::NoMoreMoves() {
    // A visit to the store leads back to the question, whether or not coins were gained there. A
    // refusal ends the loop with no moves added, and BeforeResourceChecking then yields YouLose.
    while (co_await AskToBuy(movesOfferCount, movesOfferPrice)) {
        CurrentUser& user = CurrentUser::main();
        if (user[ItemID::coin] < movesOfferPrice) {
            co_await VisitStore();
            continue;
        }
        user.Add(ItemID::coin, -movesOfferPrice);

        SessionInfo& session = *SessionInfo::current;
        PluginExtension::Times(movesOfferCount, [&session] { session.AddMove(); });
        // BeforeReaction queues a pass for each move by which the count is below this mark. With 5
        // moves bought at none left, the mark goes to 5, and the next move, leaving 4, queues one
        // pass. A mark still at 0 would queue none.
        eachMoveReaction = session.GetMovesCount();
        co_return;
    }
}

}  // namespace lark
