/*
 * Turns UTF-8 text into letters that each carry their own style. The rich reader tries each
 * opening bracket as a tag: a style tag changes what later letters get, others add a letter or a
 * picture, and what is no tag stays as text. Plain text takes the same path through TakeCharacter
 * and AddCharacter without the tags. Sprite aliases are the state shared between calls; open tags
 * last for one text.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>
#include <map>

#include "engine/run_reset.h"
#include "engine/scene/value_text.h"
#include "platform/log.h"

namespace lark {
namespace {

constexpr char32_t kUnreadable = '?';
constexpr float kLargestScale = 8;
constexpr std::string_view kEscapedBracket = "<lt>";

constexpr std::array<std::pair<std::string_view, uint32_t>, 9> kNamedColors{{{"white", 0xFFFFFF},
                                                                             {"black", 0x000000},
                                                                             {"red", 0xE5432E},
                                                                             {"orange", 0xFF9A1F},
                                                                             {"yellow", 0xFFC93C},
                                                                             {"green", 0x3E9A30},
                                                                             {"blue", 0x2F7FD6},
                                                                             {"purple", 0x9152D0},
                                                                             {"grey", 0x8C8274}}};

// Named by the game as it runs.
std::map<std::string, std::string, std::less<>> spriteAliases;
const RunReset kForgetAliases{[] { spriteAliases.clear(); }};

std::map<std::string, std::string, std::less<>>& SpriteAliases() {
    return spriteAliases;
}

// Takes one UTF-8 character off the front of a text that must not be empty. At least one byte goes
// each time, so the loops that call this come to an end even on broken input.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: none for ASCII, two to four for longer
    // characters. A single one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;

    // For the bytes C3 A9 the mask 0x1F leaves 3, and 3 << 6 | 0x29 makes 0xE9, an e with an acute
    // accent.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text and read as the start of the next
        // character, so a cut sequence does not swallow what follows it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kUnreadable;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // ASCII spelt in several bytes is refused: C1 81 would otherwise give an "A".
    return character < 0x80 ? kUnreadable : character;
}

void AddCharacter(Letter letter, char32_t character, std::vector<Letter>& letters) {
    letter.character = character == '\t' ? ' ' : character;
    // Other control characters are dropped, so a carriage return before a line feed leaves a
    // single line break.
    if (letter.character >= ' ' || letter.character == '\n') letters.push_back(letter);
}

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote from counting as both its own opening and closing one.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == value) return Color::Hex(rgb);
    }
    Color color;
    return ParseValue(value, color) ? std::optional(color) : std::nullopt;
}

// Gives a factor on the text's size: at size 32 both "48" and "150%" make 1.5, and "1000%" is held
// to 8.
std::optional<float> ParseScale(std::string_view value, float size) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float number = 0;
    // The number stays 0 when the value is empty or out of range, so the test for more than 0
    // refuses those as well as zero, negatives and NaN.
    if (std::from_chars(value.begin(), value.end(), number).ptr != value.end() || !(number > 0)) return std::nullopt;
    return std::min(number / (percent ? 100 : size), kLargestScale);
}

/// The values of one kind of tag that are still open. Nesting deeper than it holds replaces the innermost.
template <class T>
class OpenTags {
public:
    explicit OpenTags(T outermost) { values_[0] = outermost; }

    const T& current() const { return values_[depth_]; }

    /// Opens with a value, unless that could not be read.
    bool Open(const auto& value) {
        if (!value) return false;
        // Slot 0 holds the outermost value, which leaves room for seven open tags.
        depth_ = std::min(depth_ + 1, values_.size() - 1);
        values_[depth_] = *value;
        return true;
    }

    bool Close() {
        // Closing with nothing open changes nothing but still counts as a tag, so a stray closing
        // tag is not shown.
        if (depth_ > 0) --depth_;
        return true;
    }

private:
    std::array<T, 8> values_{};
    size_t depth_ = 0;
};

class RichTextReader {
public:
    RichTextReader(float size, std::vector<Letter>& letters) : size_(size), letters_(letters) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && Follow(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // Only the bracket is taken as text, and reading goes on right behind it. In "<x
                // <b>y" the first bracket is shown, and the bold tag after it still works.
                AddCharacter(Styled(), TakeCharacter(text), letters_);
            }
        }
    }

private:
    Letter Styled() const { return {.scale = scales_.current(), .color = colors_.current(), .bold = bold_.current()}; }

    /// False when it is no tag.
    bool Follow(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        // A tag without a value yields an empty one, which neither the size nor the colour parser
        // accepts, so it is shown as text.
        const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
        if (name == "size") return scales_.Open(ParseScale(value, size_));
        if (name == "color") return colors_.Open(ParseColor(value));
        if (name == "sprite name") return AddPicture(value);
        if (tag == "b") return bold_.Open(std::optional(true));
        if (tag == "/size") return scales_.Close();
        if (tag == "/color") return colors_.Close();
        if (tag == "/b") return bold_.Close();
        if (tag != "br" && tag != "lt") return false;
        // The bracket goes straight to the letters and is never read again, so it cannot open a
        // tag.
        AddCharacter(Styled(), tag == "br" ? '\n' : '<', letters_);
        return true;
    }

    bool AddPicture(std::string_view name) {
        // An alias wins over a sprite of the same name. The map's transparent comparison lets it
        // be searched without building a string.
        const auto alias = SpriteAliases().find(name);
        Letter letter = Styled();
        letter.picture = Sprite::Find(alias == SpriteAliases().end() ? name : alias->second);
        letter.picture ? letters_.push_back(letter) : Log::Error("A text names the unknown sprite \"{}\"", name);
        // An unknown sprite still counts as a tag: it is logged and leaves no letter, rather than
        // showing its markup.
        return true;
    }

    float size_;
    std::vector<Letter>& letters_;
    OpenTags<float> scales_{1};
    OpenTags<std::optional<Color>> colors_{std::nullopt};
    OpenTags<bool> bold_{false};
};

}  // namespace

void ReadPlainText(std::string_view text, std::vector<Letter>& letters) {
    letters.clear();
    while (!text.empty()) AddCharacter({}, TakeCharacter(text), letters);
}

void ReadRichText(std::string_view text, float size, std::vector<Letter>& letters) {
    letters.clear();
    RichTextReader(size, letters).Read(text);
}

void SetInlineSprite(std::string_view alias, std::string_view spriteName) {
    // Replaces an earlier alias of that name. The sprite is looked up when a text is read, so
    // letters already made keep their picture.
    SpriteAliases()[std::string(alias)] = spriteName;
}

std::string EscapeTags(std::string_view text) {
    std::string escaped;
    // Escaping the opening bracket is enough, as a closing one means nothing without it. "<b>"
    // becomes "<lt>b>", which ReadRichText turns back into "<b>"; ReadPlainText would show the
    // escape itself.
    for (const char c : text) c == '<' ? escaped += kEscapedBracket : escaped += c;
    return escaped;
}

}  // namespace lark
