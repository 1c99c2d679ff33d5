#pragma once

#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/http.h"

namespace lark {

/// Makes one call under a headless host, which must answer it in the next poll.
inline platform::HttpResponse Fetch(platform::HttpRequest request) {
    const auto answers = std::make_shared<std::vector<platform::HttpResponse>>();
    platform::Http::Get().Send(std::move(request), [answers](const auto& answer) { answers->push_back(answer); });
    EXPECT_TRUE(answers->empty());
    platform::Host::Poll();
    EXPECT_EQ(answers->size(), 1u);
    return answers->at(0);
}

}  // namespace lark
