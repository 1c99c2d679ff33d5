/*
 * Flattens a JSON file and command-style assignments into one map from dotted keys to texts.
 * Values are stored as text and only interpreted by the getter that reads them, so a value of the
 * wrong form shows up as a fallback there and not as an error at loading.
 */
#include "platform/settings.h"

#include <charconv>
#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lark::platform {
namespace {

void SetAll(Settings& settings, const nlohmann::json& object, const std::string& prefix) {
    for (const auto& [name, value] : object.items()) {
        if (value.is_object()) {
            SetAll(settings, value, prefix + name + '.');
        } else if (!value.is_null()) {
            // Strings go in without quotes, anything else as its JSON text: 8 becomes "8". A null
            // is skipped, so the getters use their fallback.
            settings.Set(prefix + name, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
}

}  // namespace

Settings::Settings(const std::filesystem::path& file, std::span<const std::string> assignments) {
    // A file that cannot be opened is passed over without an error.
    if (std::ifstream stream{file}) {
        // The parser's own message quotes the text, which may hold a key.
        const auto root = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
        // Also catches a failed parse, whose discarded result is no object.
        if (!root.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.native()));
        SetAll(*this, root, "");
    }
    for (const std::string& assignment : assignments) {
        // Splits at the first sign, so "a=b=c" sets "a" to "b=c". An empty value is allowed, an
        // empty key is not.
        const size_t sign = assignment.find('=');
        if (sign == 0 || sign == std::string::npos) throw std::runtime_error("A setting is given as KEY=VALUE");
        Set(assignment.substr(0, sign), assignment.substr(sign + 1));
    }
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

double Settings::Number(std::string_view key, double fallback) const {
    const std::string text = Text(key);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "2.5" passes, while "12px" and a missing key's empty text
    // give the fallback.
    return error == std::errc{} && *end == '\0' ? number : fallback;
}

bool Settings::Flag(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() && (found->second == "true" || found->second == "1");
}

}  // namespace lark::platform
