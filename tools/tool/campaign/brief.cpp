/*
 * Turns the text of the plan into briefs, one for each line of words: the first word is the
 * level's number and the others adjust the defaults in any order.
 */
#include "tool/campaign/brief.h"

#include <algorithm>

#include "tool/campaign/text_file.h"
#include "tool/script.h"

namespace lark::tool {
namespace {

constexpr std::string_view kFamilies[] = {"walls", "portal", "bend", "deep", "well"};

void ReadWord(std::string_view word, Brief& brief) {
    // Without an equals sign `find` gives npos, and adding 1 wraps to 0, so the value is the whole
    // word; "seed=12" gives "12".
    const std::string_view value = word.substr(word.find('=') + 1);
    // Motifs are looked up first, so a motif's name wins over a keyword spelled the same.
    if (const Motif* motif = Motif::Named(word)) {
        brief.motifs.push_back(motif);
    } else if (std::ranges::count(kFamilies, word) > 0) {
        brief.family = word;
    } else if (word == "tap") {
        brief.rule = "MatchClickRule";
    } else if (word == "chain") {
        brief.rule = "MatchChainRule";
    } else if (word == "rise") {
        brief.chipsRise = true;
    } else if (word.starts_with("on=")) {
        brief.shape = value;
    } else if (word.starts_with("seed=")) {
        brief.seed = static_cast<int>(ReadNumber(value));
    } else {
        throw Failure("the plan of level {} has the unknown word '{}'", brief.number, word);
    }
}

}  // namespace

std::vector<Brief> Brief::ParseAll(std::string_view text) {
    std::vector<Brief> briefs;
    for (const std::vector<std::string>& words : SplitIntoWords(text)) {
        // The reference holds only until the next `emplace_back`, which may move the briefs.
        Brief& brief = briefs.emplace_back(Brief{.number = static_cast<int>(ReadNumber(words.front()))});
        for (const std::string& word : Words(words).subspan(1)) ReadWord(word, brief);
    }
    return briefs;
}

}  // namespace lark::tool
