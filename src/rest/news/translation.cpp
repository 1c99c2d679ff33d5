#include "rest/news/translation.h"

#include "core/localization_assistant.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "rest/files/json_file.h"
#include "rest/frame/server_credentials.h"

namespace lark::Pelmo {
namespace {

/// None in English, which needs no translation; empty for a language that the service is not asked for by name.
std::optional<std::string_view> TargetCode() {
    if (!LocalizationAssistant::main) return std::nullopt;
    switch (LocalizationAssistant::main->current_language) {
        case SystemLanguage::English: return std::nullopt;
        case SystemLanguage::German: return "de";
        case SystemLanguage::Portuguese: return "pt";
        case SystemLanguage::Russian: return "ru";
        case SystemLanguage::Spanish: return "es";
        default: return "";
    }
}

/// Under the data folder, where its path would be followed by "/LocalizationFiles/".
std::string CacheFile(std::string_view code, TextKind kind) {
    const std::string path = "/LocalizationFiles/" + std::string(code) + "/" +
                             std::string(kind == TextKind::Title ? "title.json" : "content.json");
    return path.substr(1);
}

JsonTree LoadCache(const std::string& file) {
    JsonTree cache{.kind = JsonTree::Kind::Object};
    ReadJsonFile(file, [&](const JsonTree& stored) { cache = stored; });
    return cache;
}

/// The reply starts with a list of sentences, each a list that starts with its translation. Empty after a failure.
std::string TranslationIn(const platform::HttpResponse& response) {
    std::string translation;
    try {
        if (!response.Ok()) throw JsonError(response.error);
        const JsonTree reply = JsonTree::Parse(response.body);
        for (const JsonTree& sentence : reply[0].children) translation += sentence[0].text;
        if (translation.empty()) throw JsonError("the reply holds no text");
    } catch (const JsonError& error) {
        Log::Error("No translation: {}", error.what());
    }
    return translation;
}

}  // namespace

void ShowTranslated(Text& label, TextKind kind, const std::string& english) {
    label.text = english;
    const std::optional<std::string_view> target = TargetCode();
    if (!target) return;
    const std::string code(*target);

    const std::string file = CacheFile(code, kind);
    if (const std::string cached = LoadCache(file)[english].text; !cached.empty()) {
        label.text = cached;
        return;
    }

    const std::string query =
        "?client=gtx&sl=" + std::string("en") + "&tl=" + code + "&dt=t&q=" + platform::EncodeUrlSegment(english);
    const auto take = [label = Handle<Text>(label), file, english](const platform::HttpResponse& response) {
        const std::string translation = TranslationIn(response);
        if (translation.empty()) return;
        JsonTree cache = LoadCache(file);
        cache.Add(english, JsonTree::Of(translation));
        // Without its cache the label stays as it is.
        if (!platform::Files::Get().Replace(file, cache.Write())) return;
        Log::Info("LOCALIZATION_CHANGED");
        if (label) label->text = translation;
    };
    platform::Http::Get().Send(platform::HttpRequest::Get(serverCredentials::TranslationAddress() + query), take);
}

}  // namespace lark::Pelmo
