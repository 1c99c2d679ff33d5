#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/localization_assistant.h"
#include "engine/scene/component.h"
#include "platform/regex.h"

namespace lark {

class Text;

/// Keeps the `Text` of its object showing a phrase, or a fixed text, with the placeholders that its masks name
/// filled in: "{coins}" by a word of the table, "{item:glove}" by the profile's count of that item.
///
/// The engine has one text component, for plain and tagged text alike, in the interface and in the world, so the four
/// targets of a label find the same one.
class QuorvLabel final : public Component, public ILocalized {
public:
    /// One placeholder: "{key}" is replaced by the word named `value`, or, with `item`, by the item word of the key.
    struct Mask {
        static void Describe(Description<Mask>& type);

        std::string key;
        std::string value;
        bool item = false;
    };

    /// A word's text; none when what it tells of (the profile, the level, the session) is not there.
    using Word = std::function<std::optional<std::string>()>;

    static void Describe(Description<QuorvLabel>& type);

    std::vector<std::string> RequriedLocalizationKeys() const override;

    /// "{N/A}" for a key that is not "item:NAME", "{WrongKey}" when NAME is no item or there is no profile.
    static std::string ItemWord(std::string_view itemKey);
    /// Filled the first time a label is set up.
    static void FillWords();

    static inline std::map<std::string, Word, std::less<>> words;
    static inline bool initialized = false;
    static const Regex itemWordFormat;

    // Found on the object when the label is set up.
    Handle<Text> label;       ///< Plain text in the interface.
    Handle<Text> tmpLabelUI;  ///< Rich text in the interface.
    Handle<Text> tmpLabel;    ///< Rich text in the world.
    Handle<Text> textMesh;    ///< A text mesh in the world.
    bool localized = false;
    std::string key;
    std::string text;     ///< Shown when the label is not localized.
    float delay = 0.03f;  ///< Seconds of game time between two refreshes.
    float lastTime = 0;
    std::vector<Mask> masks;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    /// Keeps what is shown when a word has nothing to tell yet.
    void Refresh();
    /// The level's moves and number wait for the level to be chosen.
    bool IsSetUpLate() const;
    Sequence SetUpLater();
    void SetUp();

    /// The phrase of `key`, kept with what it was looked up by, so that a label at rest does not look it up again.
    struct Looked {
        std::string key;
        unsigned edition = 0;
        std::string phrase;
    };
    const std::string& PhraseOfKey();

    std::optional<Looked> looked_;
    std::string filled_;  ///< The text being built, kept so that its memory is used again.
};

}  // namespace lark
