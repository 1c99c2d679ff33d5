/*
 * Gives facts about the running game as JSON, for scripts and failure messages. One table pairs
 * each field's name with a function that reads it at the moment of asking; StateLine calls them
 * all, while StateField calls just the one named and then walks down into its value. Readers whose
 * source may be absent, such as the user, the page or the session, return null then, so a new
 * entry should do the same.
 */
#include "tool/state.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "app/pages/ui_assistant.h"
#include "engine/engine.h"
#include "engine/scene/markup.h"
#include "engine/scene/names.h"
#include "engine/scene/scenes.h"
#include "house/rooms/items/item_handler.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "profile/current_user.h"
#include "tool/sight.h"

namespace lark::tool {
namespace {

using Json = nlohmann::json;

Json TappableNames() {
    // Made an array at once, so that having no buttons gives [] and not null.
    Json names = Json::array();
    for (const Object* object : Tappables()) names.push_back(object->name);
    return names;
}

/// As the device shows it: "2027-03-10T12:00".
Json LocalTime() {
    const auto& clock = platform::Clock::Get();
    // The offset is added by hand and the sum formatted as if it were UTC, which keeps the time
    // zone of the computer out of it: 10:00 UTC with an offset of two hours gives 12:00. The floor
    // makes the count whole seconds, as gmtime expects.
    const auto local = std::chrono::floor<std::chrono::seconds>(clock.UtcNow()) + clock.UtcOffset();
    return fmt::format("{:%FT%R}", fmt::gmtime(local.time_since_epoch().count()));
}

Json PageName() {
    const UIAssistant::Page* page = UIAssistant::main ? UIAssistant::main->GetCurrentPage() : nullptr;
    return page ? Json(page->name) : Json();
}

template <int CurrentUser::* kField>
Json Progress() {
    return CurrentUser::HasMain() ? Json(CurrentUser::main().*kField) : Json();
}

Json ItemCounts() {
    if (!CurrentUser::HasMain()) return nullptr;
    Json counts;
    for (const ItemID item : EnumValues<ItemID>()) counts[std::string(EnumName(item))] = CurrentUser::main().Peek(item);
    return counts;
}

/// The design on show of each piece of the house; null outside a house.
Json Designs() {
    const auto pieces = Scenes::FindAll<ItemHandler>();
    if (pieces.empty()) return nullptr;
    Json designs;
    for (const ItemHandler& piece : Alive(pieces)) designs[piece.object().name] = piece.currentAppliedID;
    return designs;
}

/// Null while there is no board.
Json SessionFacts() {
    const SessionInfo* session = SessionInfo::current.get();
    if (!session || !session->rule) return nullptr;
    return {{"level", session->level()},
            {"mode", EnumName(session->rule->GetMode())},
            {"moves", session->GetMovesCount()},
            {"score", session->score}};
}

struct Field {
    std::string_view name;
    Json (*read)();
};

constexpr Field kFields[] = {
    {"scene", [] { return Json(Scenes::ActiveName()); }},
    {"level", Progress<&CurrentUser::currentLevel>},
    {"stars", Progress<&CurrentUser::stars>},
    {"items", ItemCounts},
    {"designs", Designs},
    {"time", LocalTime},
    {"page", PageName},
    {"session", SessionFacts},
    {"quitting", [] { return Json(Engine::IsQuitting()); }},
    {"tappable", TappableNames},
};

}  // namespace

std::string StateLine() {
    Json state;
    for (const Field& field : kFields) state[std::string(field.name)] = field.read();
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw and
    // hide the failure being reported.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json StateField(std::string_view path) {
    const std::vector<std::string_view> names = SplitList(path, '.');
    const Field* field = names.empty() ? std::end(kFields) : std::ranges::find(kFields, names.front(), &Field::name);
    if (field == std::end(kFields)) return nullptr;

    Json value = field->read();
    for (const std::string_view name : std::span(names).subspan(1)) {
        // A missing key, or a name asked of something that is not an object, gives null, and null
        // stays null for the names after it. So "session.moves" is null without a board, just as a
        // misspelt name is.
        value = value.is_object() ? value.value(std::string(name), Json()) : Json();
    }
    return value;
}

}  // namespace lark::tool
