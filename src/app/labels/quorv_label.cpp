#include "app/labels/quorv_label.h"

#include "app/labels/item_counter.h"
#include "app/labels/placeholders.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"

namespace lark {

void QuorvLabel::Describe(Description<QuorvLabel>& type) {
    type.Field("key", &QuorvLabel::key, &QuorvLabel::Refresh)
        .Field("text", &QuorvLabel::text, &QuorvLabel::Refresh)
        .Field("delay", &QuorvLabel::delay)
        .Action("SetKey", &QuorvLabel::SetKey);
}

void QuorvLabel::SetKey(std::string_view phraseKey) {
    key = phraseKey;
    Refresh();
}

void QuorvLabel::Refresh() {
    const std::string& source = key.empty()                   ? text
                                : LocalizationAssistant::main ? (*LocalizationAssistant::main)[key]
                                                              : key;
    hasPlaceholders_ = source.find('{') != std::string::npos;
    if (key.empty() && text.empty()) return;

    // Shared by all labels, so that a refresh which changes nothing allocates nothing.
    static std::string filled;
    if (FillPlaceholders(source, filled)) Require<Text>().text = filled;
}

std::vector<std::string> QuorvLabel::RequriedLocalizationKeys() const {
    if (key.empty()) return {};
    return {key};
}

void QuorvLabel::OnCreate() {
    ItemCounter::refresh.Add(*this, &QuorvLabel::Refresh);
}

void QuorvLabel::OnFrame() {
    if (!hasPlaceholders_) return;
    lastTime += Time::Delta();
    if (lastTime < delay) return;
    lastTime = 0;
    Refresh();
}

}  // namespace lark
