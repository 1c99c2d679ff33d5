#include "core/localization_assistant.h"

#include "engine/scene/description.h"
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
    const std::array<std::array<const char*, 3>, 5> cases{{{"Spanish", "French, Spanish", "Spanish"},
                                                           {"Elvish", "English, French", "French"},
                                                           {"", "Spanish, English", "English"},
                                                           {"", "German, Spanish", "German"},
                                                           {"", "", "English"}}};
    for (const auto& [stored, offered, chosen] : cases) {
        platform::Store::Get().SetString("Language", stored);
        Offer(offered);
        EXPECT_EQ(platform::Store::Get().GetString("Language"), chosen) << offered;
    }
}

TEST_F(LocalizationTest, AMissingPhraseOrAFaultyFileAnswersTheKey) {
    AddResource("Languages/English.xml", R"(<a><phrase k="hi" v="Hey"/><note/><phrase k="hi" v="Hello"/></a>)");
    AddResource("Languages/Spanish.xml", R"(<a><phrase key="hi" text="Hola"/><phrase )");
    Offer("English, Spanish");
    EXPECT_EQ(Phrase("hi"), "Hello");
    EXPECT_EQ(Phrase("bye"), "bye");
    LocalizationAssistant::main->LearnLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Phrase("hi"), "hi");
}

}  // namespace
}  // namespace lark
