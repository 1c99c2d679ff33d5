/*
 * Builds the script of a standard lesson from a few level parameters. LessonScript fills the frame
 * kLesson: CellsToShow turns piece names into cells, and Practice adds the part in which the
 * player makes a move. Pieces are looked up on the board as it stands, so its slots must be filled
 * by then.
 */
#include "house/dialogue/lesson.h"

#include <fmt/format.h>

#include "core/collections.h"
#include "engine/scene/value_text.h"
#include "house/dialogue/cells.h"
#include "house/dialogue/dialogue_helper.h"
#include "match3/session/board/slot.h"
#include "match3/session/level/level_parameter.h"
#include "platform/log.h"

namespace lark::dialogue {
namespace {

// Enums are written as numbers: `type="1"` is ActionType::Hide, so reordering that enum would
// change the lesson. The bare ActionLimitInteraction keeps the board closed while the character
// speaks.
constexpr const char* kLesson = R"(<actions>
    <ActionSettings keyPath="{topic}" hints="0"/>
    <ActionLimitInteraction/>
    <ActionCharacter prefab="{by}" pose="Showing"/>
    <ActionHighlightSlots slots="{show}"/>
    <ActionSay localized="1" key="1"/>
    {practice}
    <ActionCharacter prefab="{by}" pose="Happy"/>
    <ActionSay localized="1" key="2"/>
    <ActionCharacter type="1"/>
</actions>)";

// Opens just the cells of the move, and closes the board again once the move has played out.
constexpr const char* kPractice = R"(
    <ActionLimitInteraction slots="{move}"/>
    <ActionHelper slots="{move}" looping="{looping}"/>
    <ActionWaitNextMove/>
    <ActionLimitInteraction/>)";

/// `show` lists either cells, or the names of pieces.
std::string CellsToShow(std::string_view show) {
    if (show.starts_with('(')) return std::string(show);

    std::vector<int2> cells;
    for (const std::string_view piece : SplitList(show, ',')) {
        const auto isPiece = [&](Handle<ISlotContent> content) { return content && content->object().name == piece; };
        const auto holders =
            Slot::all.Where([&](const Slot& slot) { return Utils::Contains(slot.Content(), isPiece); });
        if (holders.empty()) Log::Warning("The dialogue shows '{}', and the board has none", piece);
        // A cell that holds two of the named pieces is listed twice.
        for (const Slot& slot : Alive(holders)) cells.push_back(slot.position);
    }
    return CellsToText(cells);
}

std::string Practice(const std::string& move) {
    // An empty move drops the practice, and the lesson is just its two lines.
    if (move.empty()) return {};
    // To and fro shows a swap; a longer path is drawn from its start each time.
    using enum DialogueHelper::LoopingMode;
    // "(1, 2);(1, 3)" splits into two cells and gives PingPong, which goes into the script as
    // looping="1".
    const auto looping = SplitList(move, ';').size() == 2 ? PingPong : Loop;
    return fmt::format(kPractice, fmt::arg("move", move), fmt::arg("looping", static_cast<int>(looping)));
}

}  // namespace

std::string LessonScript(const LevelParameters& lesson) {
    if (!lesson.Has("topic")) return {};
    const std::string& move = lesson["move"].Text;
    return fmt::format(kLesson, fmt::arg("topic", lesson["topic"].Text),
                       fmt::arg("by", lesson.Has("by") ? lesson["by"].Text : "Tilvane"),
                       fmt::arg("show", lesson.Has("show") ? CellsToShow(lesson["show"].Text) : move),
                       fmt::arg("practice", Practice(move)));
}

}  // namespace lark::dialogue
