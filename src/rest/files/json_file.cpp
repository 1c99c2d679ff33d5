/*
 * Parses a named file and lends the tree to a callback, which runs inside the `try` so that its
 * own `JsonError` is handled like a parsing error.
 */
#include "rest/files/json_file.h"

#include "platform/files.h"
#include "platform/log.h"

namespace lark::Pelmo {

void ReadJsonFile(std::string_view name, const std::function<void(const JsonTree&)>& take) {
    platform::Files& files = platform::Files::Get();
    if (!files.Exists(name)) return;
    try {
        // A file that exists but gives no text is parsed as empty text.
        const JsonTree tree = JsonTree::Parse(files.Read(name).value_or(""));
        if (tree.kind != JsonTree::Kind::Object) throw JsonError("an object was expected");
        take(tree);
    } catch (const JsonError& error) {
        Log::Error("{} is damaged: {}", name, error.what());
        files.SetAside(name);
    }
}

}  // namespace lark::Pelmo
