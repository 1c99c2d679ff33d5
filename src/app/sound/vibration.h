#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/main_instance.h"

namespace lark {

/// Turns all the requests of one frame into one vibration, as long as the longest of them.
class Vibration final : public MainInstance<Vibration> {
public:
    void Vibrate(std::chrono::milliseconds duration);

    void OnLateFrame() override;

private:
    std::optional<std::chrono::milliseconds> vibrationTime;
};

/// Lets the events of a `ContentSound` be felt: `<ContentVibration clips="Destroying=40"/>`.
class ContentVibration final : public Component {
public:
    struct VibroClip {
        std::string name;
        int64_t duration = 0;  ///< Milliseconds.
    };

    static void Describe(Description<ContentVibration>& type);

    void Shot(std::string_view name) const;

    std::vector<VibroClip> clips;

    void OnCreate() override;

private:
    std::map<std::string, int64_t, std::less<>> _clips;  ///< From `clips`.
};

bool ParseValue(std::string_view text, ContentVibration::VibroClip& clip);

}  // namespace lark
