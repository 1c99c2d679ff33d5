/*
 * Exercises how LocalizationAssistant picks a language and learns its phrases. Offer loads a scene
 * with the given languages, and the choice made during that load is written to the store under
 * "Language". The stored value and the device's language must therefore be set before Offer is
 * called.
 */
#include "core/localization_assistant.h"

#include "engine/scene/description.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

class LocalizationTest : public EngineFixture {
protected:
    LocalizationTest() { RegisterTypes<LocalizationAssistant>(); }

    static void Offer(const std::string& languages) {
        LoadScene(R"(<Object name="Phrases"><LocalizationAssistant languages=")" + languages + R"("/></Object>)");
    }
};

TEST_F(LocalizationTest, ChoosesTheStoredLanguageThenTheDevicesThenEnglishThenTheFirst) {
    platform::Settings::Get().Set("device.language", "French");
    // Each row holds the stored, the offered and the chosen language. In the third, French is both
    // stored and the device's but is not offered, so English wins. An empty offer still gives
    // English.
    const std::array<std::array<const char*, 3>, 5> cases{{{"Spanish", "French, Spanish", "Spanish"},
                                                           {nullptr, "English, French", "French"},
                                                           {"French", "Spanish, English", "English"},
                                                           {nullptr, "German, Spanish", "German"},
                                                           {nullptr, "", "English"}}};
    for (const auto& [stored, offered, chosen] : cases) {
        if (stored) {
            platform::Store::Get().SetString("Language", stored);
        } else {
            // The row before left its choice in the store, which would count as a stored language
            // here.
            platform::Store::Get().DeleteKey("Language");
        }
        Offer(offered);
        EXPECT_EQ(platform::Store::Get().GetString("Language"), chosen) << offered;
    }
}

TEST_F(LocalizationTest, AMissingPhraseAnswersTheKeyAndAFaultyFileFailsTheLoad) {
    // Both spellings of the attributes, k and v or key and text, are in use. Other elements are
    // skipped, and the later of two phrases with one key wins.
    AddResource("Languages/English.xml", R"(<a><phrase k="hi" v="Hey"/><note/><phrase k="hi" v="Hello"/></a>)");
    AddResource("Languages/Spanish.xml", R"(<a><phrase key="hi" text="Hola"/><phrase )");
    AddResource("Languages/French.xml", R"(<a><phrase key="hi"/></a>)");
    AddResource("Languages/German.xml", "");
    Offer("English, Spanish, French, German");
    EXPECT_EQ(Phrase("hi"), "Hello");
    EXPECT_EQ(Phrase("bye"), "bye");
    // The Spanish file breaks off after a good phrase and the French one lacks a text. The old
    // phrases must survive both, so new ones may replace them only once the whole file is read.
    for (const SystemLanguage faulty : {SystemLanguage::Spanish, SystemLanguage::French}) {
        EXPECT_THROW(LocalizationAssistant::main->LearnLanguage(faulty), DataError);
        EXPECT_EQ(Phrase("hi"), "Hello");
    }
    // An empty file is no fault. It gives a language without phrases, so the English text is gone
    // and the key comes back.
    LocalizationAssistant::main->LearnLanguage(SystemLanguage::German);
    EXPECT_EQ(Phrase("hi"), "hi");
}

TEST_F(LocalizationTest, AStoredTextThatIsNoLanguageFailsTheChoice) {
    platform::Store::Get().SetString("Language", "Elvish");
    std::string logged;
    const Log::Subscription log([&](Log::Level, std::string_view line) { logged.append(line); });
    Offer("English, French");
    // The bad value does not fall back to English: the error is logged and the store keeps its
    // text.
    EXPECT_EQ(logged, "Language: 'Elvish' is not a language");
    EXPECT_EQ(platform::Store::Get().GetString("Language"), "Elvish");
}

}  // namespace
}  // namespace lark
