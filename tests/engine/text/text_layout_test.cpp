/*
 * Lays out short texts and compares the resulting letters, lines and sizes. Lines updates the
 * shared layout and writes its result as one string; the checks that follow a call read details
 * from that same layout, so they describe the latest text only. No window is needed, since the
 * host runs headless.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "platform/host.h"

namespace lark {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    /// The letters as they are laid out, with a bar where a new line begins.
    std::u32string Lines(std::string_view text, const TextFormat& format = {}, Vec2 room = {}) {
        // A room of zero sets no limit, so a text without a given room breaks only where it says
        // so itself.
        layout.Update(text, format, {{}, room});
        std::u32string lines;
        for (size_t i = 0; i < layout.letters().size(); ++i) {
            // A line break is a letter too and stands on the line it ends. An empty line therefore
            // still gives a bar: a, two breaks and b read as a||b.
            if (i > 0 && layout.placed()[i].pen.y < layout.placed()[i - 1].pen.y) lines += '|';
            if (layout.letters()[i].character != '\n') lines += layout.letters()[i].character;
        }
        return lines;
    }

    Vec2 SizeOf(std::string_view text) {
        Lines(text);
        return layout.Measure(0);
    }

    // Declared before the layout, so it is built first and torn down last.
    platform::Host host{{.headless = true}};
    TextLayout layout;
};

TEST_F(TextLayoutTest, ReadsTagsAndSurvivesBadInput) {
    // A tag with a value that cannot be used stays visible as text, though closing tags without a
    // partner vanish. A byte that is no valid UTF-8 and a character the font lacks both become a
    // question mark. The literal is split after \xFF because the a that follows would be read as
    // another hex digit.
    const std::pair<std::string, std::u32string> cases[] = {
        {"¿Qué <b>tal</b>?", U"¿Qué tal?"},
        {"a<br>b\r\n\nc", U"a|b||c"},
        {"1 < 2 > 0 <", U"1 < 2 > 0 <"},
        {"<size=big><color=#12>x</size></size>", U"<size=big><color=#12>x"},
        {"<size=-5><size=nan>", U"<size=-5><size=nan>"},
        {"\xFF"
         "a\xC3",
         U"?a?"},
        {"日", U"?"},
        {EscapeTags("<b>me<lt>"), U"<b>me<lt>"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text), lines) << text;
    EXPECT_EQ(Lines("<b>me</b>", {.literal = true}), U"<b>me</b>");
}

TEST_F(TextLayoutTest, TagsNestAndEnd) {
    // A percentage refers to the size around it, 40 * 50% = 20, while a bare number is absolute.
    // Each end tag brings back the size before it, and without a colour tag a letter has no colour
    // of its own.
    Lines("<size=50%>a<size=80><color='#00FF00'>b</color></size>c</size>d", {.size = 40});

    EXPECT_THAT(std::vector(layout.placed().begin(), layout.placed().end()),
                testing::Pointwise(testing::Truly([](auto pair) { return get<0>(pair).size == get<1>(pair); }),
                                   {20.f, 80.f, 20.f, 40.f}));
    EXPECT_EQ(layout.letters()[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(layout.letters()[2].color, std::nullopt);
}

TEST_F(TextLayoutTest, WrapsAtWordsAndSplitsOnlyThoseTooLong) {
    // The space at the break stays on the first line but does not count towards its width, as the
    // room is exactly that of the two words.
    EXPECT_EQ(Lines("one two three", {}, {SizeOf("one two").x, 0}), U"one two |three");
    EXPECT_EQ(Lines("mmmmm", {}, {SizeOf("mm").x, 0}), U"mm|mm|m");
    // Even a room narrower than one letter gets one letter a line, so the splitting comes to an
    // end.
    EXPECT_EQ(Lines("ab", {}, {1, 0}), U"a|b");
    EXPECT_EQ(Lines("one two", {.wrap = false}, {10, 0}), U"one two");
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordOrOverflow) {
    const Vec2 natural = SizeOf("Continuar");
    EXPECT_EQ(Lines("Continuar",
                    {.minScale = 0.5f, .align = TextFormat::Align::Right, .valign = TextFormat::VerticalAlign::Top},
                    {natural.x * 0.75f, 500}),
              U"Continuar");
    // The word needs 0.75 of its size to fit, 40 * 0.75 = 30, which is above the smallest scale of
    // 0.5 and so avoids a split.
    EXPECT_NEAR(layout.placed()[0].size, 30, 0.3);
    EXPECT_FLOAT_EQ(layout.bounds().max.x, natural.x * 0.75f);
    EXPECT_FLOAT_EQ(layout.bounds().max.y, 500);

    // Four lines in the height of one would need a quarter of the size, but the scale stops at
    // 0.5, which gives 20 and lets the text run over.
    Lines("a\nb\nc\nd", {.minScale = 0.5f}, natural);
    EXPECT_EQ(layout.placed()[0].size, 20);
}

}  // namespace
}  // namespace lark
