#pragma once

#include <forward_list>

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/service_address.h"
#include "platform/settings.h"
#include "support/game_fixture.h"
#include "support/listening.h"

namespace lark::Pelmo {

class RestFixture : public GameFixture {
protected:
    template <class T>
    static T& The() {
        return *Scenes::Find<T>();
    }

    static std::string File(std::string_view name) { return platform::Files::Get().Read(name).value_or("(missing)"); }
    static std::string Sandbox(std::string_view path) {
        return platform::Settings::Get().Text(platform::kSandboxAddressKey).append(path);
    }

    /// Makes every call to the sandbox under that path go wrong, until `Heal`.
    static void Break(std::string_view path, std::string_view mode = "fail") {
        const auto rule = fmt::format(R"({{"path": "{}", "mode": "{}", "count": -1}})", path, mode);
        platform::Http::Get().Send(platform::HttpRequest::PostJson(Sandbox("/control/faults"), rule));
    }
    static void Heal() { platform::Http::Get().Send({.method = "DELETE", .url = Sandbox("/control/faults")}); }

    /// Long enough for a token and five tries.
    void Settle() { RunFrames(20); }

    /// Adds "+" to `events_` for each success of `T`, and "-" for each error.
    template <class... T>
    void Watch() {
        (watching_.emplace_front(T::SyncSuccessfull, [this] { events_ += '+'; }), ...);
        (watching_.emplace_front(T::SyncError, [this] { events_ += '-'; }), ...);
    }
    std::string SettledEvents() {
        Settle();
        return std::exchange(events_, {});
    }

private:
    std::string events_;
    std::forward_list<Listening<>> watching_;
};

}  // namespace lark::Pelmo
