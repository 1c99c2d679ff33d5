/*
 * Reads and writes whole text files, and cuts text into words line by line, passing over lines
 * that begin with "//".
 */
#include "tool/campaign/text_file.h"

#include <fstream>
#include <sstream>

#include "engine/scene/markup.h"
#include "tool/script.h"

namespace lark::tool {

std::string ReadTextFile(const std::filesystem::path& path) {
    const std::ifstream file(path);
    if (!file) throw Failure("cannot read {}", path.string());
    return (std::ostringstream() << file.rdbuf()).str();
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    // The flush sends the buffered text out before the stream is tested, so that a write failing
    // late also throws.
    if (!(std::ofstream(path) << text << std::flush)) throw Failure("cannot write {}", path.string());
}

std::vector<std::vector<std::string>> SplitIntoWords(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    for (const std::string_view line : SplitList(text, '\n')) {
        if (line.starts_with("//")) continue;
        const std::vector<std::string_view> words = SplitList(line, ' ');
        lines.emplace_back(words.begin(), words.end());
    }
    return lines;
}

}  // namespace lark::tool
