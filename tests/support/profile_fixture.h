#pragma once

#include "engine/scene/description.h"
#include "profile/current_user.h"
#include "profile/profile_assistant.h"
#include "profile/time/true_time.h"
#include "support/engine_fixture.h"

namespace lark {

/// The profile's keeper with no floor above it: a test connects the ports it watches.
class ProfileFixture : public EngineFixture {
protected:
    ProfileFixture() { RegisterTypes<ProfileAssistant, TrueTime>(); }

    /// Reads the profile anew, as every scene does. A new player has 100 coins and 5 of 5 lives.
    static void EnterScene() {
        LoadScene(R"(<Object name="Profile"><TrueTime/><ProfileAssistant><firstStartInventory>
                       <Item type="coin" initialCount="100"/>
                       <Item type="life" initialCount="5"/>
                       <Item type="lifeslot" initialCount="5"/>
                     </firstStartInventory></ProfileAssistant></Object>)");
    }

    /// Lets that much time pass within one frame.
    void Pass(std::chrono::nanoseconds span) {
        clock().Advance(span - kFrame);
        RunFrames();
    }

    static CurrentUser& user() { return CurrentUser::main(); }
};

}  // namespace lark
