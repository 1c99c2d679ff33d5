/*
 * Keeps answers, bubbles and minigames in JSON tables with a fixed number of slots. A write makes
 * the file if it is missing, loads the whole table, changes it in memory and saves all of it.
 * Answers have their ids set in advance, while bubbles and minigames share a template that gives
 * slots out as ids arrive. Reads go through `Load`, which falls back on a blank table but does not
 * itself write that to disk. The public methods at the end only choose the file and the table
 * type.
 */
#include "platform/files.h"
#include "platform/log.h"
#include "rest/files/json_file.h"
#include "rest/files/json_utilities.h"

namespace lark::Pelmo {
namespace {

using platform::Files;

/// `blank` when the file is missing or damaged. A table of another size is taken as it is.
template <class Table>
Table Load(const char* file, Table blank) {
    // `blank` is both the fallback and the result. It is replaced only once the whole table has
    // been read, so a `JsonError` halfway leaves it untouched.
    ReadJsonFile(file, [&](const JsonTree& tree) {
        Table stored = Read<Table>(tree);
        // One without a slot, such as "{}", could never take an entry: it is a new one.
        if (!std::get<0>(stored.Members()).empty()) blank = std::move(stored);
    });
    return blank;
}

template <class Table>
bool Save(const char* file, const Table& table) {
    return Files::Get().Replace(file, ToTree(table).Write());
}

/// A table that is written to is first made, and logged.
template <class Table>
void MakeIfMissing(const char* file, const Table& blank) {
    // An existing file is left alone, whatever it holds. Should it be damaged, the load that
    // follows sets it aside and the save then writes a table based on the blank one.
    if (Files::Get().Exists(file)) return;
    const std::string text = ToTree(blank).Write();
    Log::Info("{}", text);
    Files::Get().Replace(file, text);
}

JsonFormat_SaveAnswers BlankAnswers() {
    JsonFormat_SaveAnswers blank;
    // Ids start at 1 and are stored as text: "1", "2" and so on up to "40".
    for (int id = 1; id <= JsonUtilities::MAX_QUESTIONS; ++id) blank.answers.push_back({std::to_string(id)});
    return blank;
}

JsonFormat_SaveAnswers LoadAnswers(const char* file) {
    return Load(file, BlankAnswers());
}

bool SetAnswer(const char* file, const JsonFormat_Answer& answer) {
    MakeIfMissing(file, BlankAnswers());
    JsonFormat_SaveAnswers table = LoadAnswers(file);
    bool hasSlot = false;
    for (JsonFormat_Answer& slot : table.answers) {
        // There is no early exit, so if an id occurs twice, both slots get the answer.
        if (slot.idQuestion != answer.idQuestion) continue;
        // Comparing through a `string_view` compares the characters; two plain pointers would be
        // compared by address.
        if (file == std::string_view(JsonUtilities::LocalUserAnswersFile)) {
            Log::Info("*** Id {0} cambia {1} -> {2}", slot.idQuestion, slot.answer, answer.answer);
        }
        slot.answer = answer.answer;
        hasSlot = true;
    }
    // `Save` stands first so that it runs even when no slot matched. The result is true only if
    // the id was found and the file was written.
    return Save(file, table) && hasSlot;
}

/// A file that holds a set of ids.
template <class Entry, std::string Entry::* kId, int kSlots>
struct IdTable {
    // Makes `kSlots` default entries. A slot counts as free while its id equals `kFreeSlot`.
    static DataList<Entry> Blank() { return {std::vector<Entry>(kSlots)}; }
    static DataList<Entry> From(const char* file) { return Load(file, Blank()); }

    /// False, with the table written back as it was, when it has no free slot.
    static bool Insert(const char* file, const Entry& entry) {
        MakeIfMissing(file, Blank());
        if (file == std::string_view(JsonUtilities::LocalBurstedBubblesFile)) {
            Log::Info("{}", Files::Get().Read(file).value_or(""));
        }
        DataList<Entry> table = From(file);
        // The id itself is looked for before a free slot, which keeps ids unique. With "7" in the
        // first slot and the rest free, "7" overwrites the first slot and "9" takes the second. In
        // the other order, a repeated "7" would fill a second slot.
        auto slot = std::ranges::find(table.data, entry.*kId, kId);
        if (slot == table.data.end()) slot = std::ranges::find(table.data, kFreeSlot, kId);
        const bool hasSlot = slot != table.data.end();
        if (hasSlot) *slot = entry;
        return Save(file, table) && hasSlot;
    }
};

using Bubbles = IdTable<JsonFormat_Bubble, &JsonFormat_Bubble::idBubble, JsonUtilities::MAX_BUBBLES>;
using Minigames = IdTable<JsonFormat_Minigame, &JsonFormat_Minigame::idMinigame, JsonUtilities::MAX_MINIGAMES>;

}  // namespace

bool JsonUtilities::HasLocalAnswers() {
    return Files::Get().Exists(LocalUserAnswersFile);
}

bool JsonUtilities::HasLocalBubbles() {
    return Files::Get().Exists(LocalBurstedBubblesFile);
}

bool JsonUtilities::HasLocalMinigames() {
    return Files::Get().Exists(LocalWinMinigameFile);
}

JsonFormat_SaveAnswers JsonUtilities::ReadAnswers() {
    return LoadAnswers(UserAnswersFile);
}

JsonFormat_SaveAnswers JsonUtilities::ReadLocalAnswers() {
    return LoadAnswers(LocalUserAnswersFile);
}

JsonFormat_BurstedBubble JsonUtilities::ReadBubbles() {
    return Bubbles::From(BurstedBubblesFile);
}

JsonFormat_BurstedBubble JsonUtilities::ReadLocalBubbles() {
    return Bubbles::From(LocalBurstedBubblesFile);
}

JsonFormat_WonMinigame JsonUtilities::ReadMinigames() {
    return Minigames::From(WinMinigameFile);
}

JsonFormat_WonMinigame JsonUtilities::ReadLocalMinigames() {
    return Minigames::From(LocalWinMinigameFile);
}

bool JsonUtilities::WriteAnswers(const JsonFormat_Answer& answer) {
    return SetAnswer(UserAnswersFile, answer);
}

bool JsonUtilities::WriteLocalAnswers(const JsonFormat_Answer& answer) {
    return SetAnswer(LocalUserAnswersFile, answer);
}

bool JsonUtilities::WriteBurstBubbles(const JsonFormat_Bubble& bubble) {
    return Bubbles::Insert(BurstedBubblesFile, bubble);
}

bool JsonUtilities::WriteLocalBurstBubbles(const JsonFormat_Bubble& bubble) {
    return Bubbles::Insert(LocalBurstedBubblesFile, bubble);
}

bool JsonUtilities::WriteWonMinigame(const JsonFormat_Minigame& minigame) {
    return Minigames::Insert(WinMinigameFile, minigame);
}

bool JsonUtilities::WriteLocalWinMinigame(const JsonFormat_Minigame& minigame) {
    return Minigames::Insert(LocalWinMinigameFile, minigame);
}

}  // namespace lark::Pelmo
