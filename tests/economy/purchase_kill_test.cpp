/*
 * Kills the game at chosen steps and at one write after another, then starts it again on the same
 * data folder to see what was kept. Live runs the game once in a child process and turns its end
 * into an Outcome; the first run acts, the second audits. Payment and goods must agree afterwards.
 * The tests over writes raise nth until a run gets through unharmed, so they follow the number of
 * writes that the game makes.
 */
#include <csignal>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/grant.h"
#include "economy/store/soft_purchase_item.h"
#include "economy/store/tamber_store.h"
#include "engine/scene/scenes.h"
#include "game/game.h"
#include "online/sheets/sandbox_sheet.h"
#include "platform/write_fault.h"
#include "profile/current_user.h"
#include "profile/prefs.h"
#include "support/sandbox_control.h"
#include "support/scratch_folder.h"
#include "tool/commands.h"
#include "tool/story.h"

namespace lark {
namespace {

using platform::WriteFault;

// Travels from the child as its exit status, of which the parent sees eight bits, so the values
// must stay small.
enum Outcome { kNoCharge, kGrantedOnce, kWrong, kKilled };

void Play(Game& game, int frames) {
    while (frames-- > 0) game.engine().Update();
}

/// One run of the game, in a process of its own.
Outcome Live(const ScratchFolder& folder, const std::function<Outcome(Game&)>& life) {
    // The child builds its own Game and leaves through _exit, so neither Game's destructor nor an
    // exit handler writes anything late: the next run finds just what was stored by then. The
    // parent waits for it, so two runs do not overlap in the folder.
    if (fork() == 0) {
        Game game({.headless = true, .dataDirectory = folder.path(), .settings = platform::WithoutNetworkTime()});
        tool::MarkStoryAsSeen();
        game.Start("HouseOne");
        Play(game, 5);
        _exit(life(game));
    }
    int status = 0;
    wait(&status);
    // SIGKILL alone counts as the intended death; a crash by another signal is kWrong.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? kKilled
           : WIFEXITED(status)                                ? static_cast<Outcome>(WEXITSTATUS(status))
                                                              : kWrong;
}

// Runs in the second process, after the start and five frames have had their chance to finish a
// pending purchase. One charge must mean 2500 coins, 6 gloves, one pack counted and nothing
// unacknowledged; no charge means 500 and 3.
Outcome Audit(Game&) {
    const int charges = Charges();
    CurrentUser& user = CurrentUser::main();
    const bool agrees = user[ItemID::coin] == 500 + 2000 * charges && user[ItemID::glove] == 3 + 3 * charges &&
                        Prefs::GetPurchasePromoPack("promo1") == charges && UnacknowledgedPurchases() == 0;
    return !agrees || charges > 1 ? kWrong : charges == 1 ? kGrantedOnce : kNoCharge;
}

void Ask() {
    TamberStore::main->PurchaseIAP("promo1", TamberStore::main->offers.at(0)->item.pack);
}

void Pay() {
    PaymentSheet::main->Choose(PaymentSheet::Payment::Confirmed);
}

TEST(PurchaseKill, AtEachStepTheGoodsComeOnceOrNothingIsCharged) {
    // The sheet is open; the money is taken; the goods are stored and acknowledged.
    constexpr Outcome kAfterSteps[]{kNoCharge, kGrantedOnce, kGrantedOnce};
    for (int steps = 0; steps < std::ssize(kAfterSteps); ++steps) {
        const ScratchFolder folder;
        const auto buy = [&](Game& game) {
            Ask();
            if (steps > 0) Pay();
            if (steps > 1) Play(game, 2);
            raise(SIGKILL);
            return kWrong;
        };
        ASSERT_EQ(Live(folder, buy), kKilled);
        EXPECT_EQ(Live(folder, Audit), kAfterSteps[steps]) << steps;
    }
}

TEST(PurchaseKill, AtEachWriteTheGoodsComeOnce) {
    for (const auto kind : {WriteFault::Kind::Kill, WriteFault::Kind::DiskFull}) {
        int nth = 1;
        for (;; ++nth) {
            const ScratchFolder folder;
            const Outcome first = Live(folder, [&](Game& game) {
                Ask();
                Pay();
                // Armed after the payment, so nth counts the writes made from here on. A kill ends
                // the process by itself; a full disk does not, so that run reports kKilled through
                // HasStruck.
                const WriteFault fault(kind, nth);
                Play(game, 2);
                return fault.HasStruck() ? kKilled : kGrantedOnce;
            });
            EXPECT_EQ(Live(folder, Audit), kGrantedOnce) << "write " << nth;
            if (first != kKilled) break;
        }
        // Ending at 3 or more means that at least two writes were struck; a loop that stopped
        // sooner would have tested too little.
        EXPECT_GT(nth, 2);
    }
}

TEST(LivesKill, AShownLifeGivenDuringUnlimitedLivesIsStoredAtOnce) {
    const ScratchFolder folder;
    const auto give = [](Game&) {
        LivesManager& lives = *Locator::Get<LivesManager>();
        // The five slots are full and one shown life makes 6, which must be stored by the time
        // GiveShownLives returns, as no frame follows.
        lives.GiveInifinite(60);
        lives.GiveShownLives(1);
        raise(SIGKILL);
        return kWrong;
    };
    ASSERT_EQ(Live(folder, give), kKilled);
    EXPECT_EQ(Live(folder, [](Game&) { return CurrentUser::main()[ItemID::life] == 6 ? kGrantedOnce : kWrong; }),
              kGrantedOnce);
}

TEST(LivesKill, AtEachWriteAGrantOfLivesAndCoinsIsStoredWholeOrNotAtAll) {
    const auto stored = [](int lives, int coins) {
        return Locator::Get<LivesManager>()->Lives() == lives && CurrentUser::main()[ItemID::coin] == coins;
    };
    int nth = 1;
    for (;; ++nth) {
        const ScratchFolder folder;
        const Outcome first = Live(folder, [&](Game&) {
            // Spent before the fault is armed, so the second run should find 4 lives and 500
            // coins, or 5 and 600. A mix such as 5 and 500 means that the grant was split.
            Locator::Get<LivesManager>()->ConsumeLife();
            const ItemAmount gift[]{{ItemID::coin, 100}, {ItemID::life, 1}};
            const WriteFault fault(WriteFault::Kind::Kill, nth);
            Grant(gift);
            return kGrantedOnce;
        });
        const Outcome after = Live(folder, [&](Game&) {
            return stored(4, 500) ? kNoCharge : stored(5, 600) ? kGrantedOnce : kWrong;
        });
        EXPECT_NE(after, kWrong) << "write " << nth;
        if (first != kKilled) break;
    }
    EXPECT_GT(nth, 2);
}

// The lives goods of the coin store are stored with the profile's coins: a kill keeps both or neither.
TEST(LivesKill, AtEachWriteACoinStorePurchaseOfLivesIsStoredWithItsPayment) {
    constexpr int kCoins = 2000;
    // Pairs each price with a sign that the goods came. The sign must be false beforehand, which
    // is why a life is spent first: otherwise five lives would prove nothing about refuel.
    const struct {
        const char* key;
        int price;
        bool (*given)(const LivesManager&);
    } kGoods[]{
        {"lifehour", 150, [](const LivesManager& lives) { return lives.HasInfiniteLives(); }},
        {"refuel", 60, [](const LivesManager& lives) { return lives.Lives() == 5; }},
        {"life7", 1100, [](const LivesManager& lives) { return lives.MaxLives() == 7; }},
    };
    const auto entry = [](std::string_view key) -> SoftPurchaseItem& {
        for (SoftPurchaseItem& item : Alive(Scenes::FindAll<SoftPurchaseItem>())) {
            if (item.item == key) return item;
        }
        throw std::runtime_error(fmt::format("no entry {}", key));
    };
    for (const auto& [key, price, given] : kGoods) {
        int nth = 1;
        for (;; ++nth) {
            const ScratchFolder folder;
            const Outcome first = Live(folder, [&](Game& game) {
                tool::Driver driver(game.engine());
                for (const auto& line : tool::Script::Parse("tap Header/Lives\n wait 0.5").lines) {
                    tool::Perform(driver, line);
                }
                Locator::Get<LivesManager>()->ConsumeLife();
                CurrentUser::main().Set(ItemID::coin, kCoins);
                CurrentUser::main().Save();
                SoftPurchaseItem& goods = entry(key);
                const WriteFault fault(WriteFault::Kind::Kill, nth);
                // The entry is charged at its own pricecoins while the audit subtracts the table's
                // price, so the two must agree: refuel leaves 1940 of 2000.
                return goods.ProcessPurchase(goods.pricecoins) ? kGrantedOnce : kWrong;
            });
            // A refused purchase leaves the coins untouched and would pass below as kNoCharge, so
            // it has to stop the test here.
            ASSERT_NE(first, kWrong) << key;
            const Outcome after = Live(folder, [&](Game&) {
                const int coins = CurrentUser::main()[ItemID::coin];
                const bool gotten = given(*Locator::Get<LivesManager>());
                return !gotten && coins == kCoins          ? kNoCharge
                       : gotten && coins == kCoins - price ? kGrantedOnce
                                                           : kWrong;
            });
            EXPECT_NE(after, kWrong) << key << " write " << nth;
            if (first != kKilled) break;
        }
        EXPECT_GT(nth, 2) << key;
    }
}

}  // namespace
}  // namespace lark
