/*
 * Builds a board from a `LevelDesign` in stages: the background, the slots with their pieces, the
 * big pieces, the set-up of the pieces and finally the extensions. Pieces are collected in
 * `placed_` as they are emitted, and the set-up stage works from that list once they are all in
 * place. The stages share one time slice and may stop for a frame between steps, so the design
 * must outlive the sequence, and pieces are held by handles that are checked again after a pause.
 * Steps that can fail on the level's data run through `InFile`, which adds the place in the file
 * to the error.
 */
#include "match3/session/board/board_builder.h"

#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>

#include "core/content.h"
#include "match3/pieces/content/big_object.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot_renderer.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/level/level_design.h"

namespace lark {
namespace {

constexpr float kSliceSeconds = 0.05f;

}  // namespace

BoardBuilder::BoardBuilder(LevelDesign& design, Object& folder)
    : design_(design), folder_(folder), slice_(kSliceSeconds, false) {}

Sequence BoardBuilder::Build() {
    if (DrawBoard()) co_await Breathe();
    co_await PlaceSlots();
    // By now `PlaceSlots` has entered the last slot in `Slot::all`. The big pieces come afterwards
    // and look up their origin in that same list.
    Slot::InitializeAll();
    co_await PlaceBigObjects();
    co_await SetUpContents();
    co_await EmitExtensions();
}

bool BoardBuilder::DrawBoard() const {
    const Handle<SlotRenderer> prefab = RunningLevel::Rule().slotRenderer;
    // A rule without a renderer is valid: the board then has no background, and `Build` goes
    // straight on to the slots.
    if (!prefab) return false;

    std::vector<int2> cells;
    for (const SlotSettings& settings : design_.slots) cells.push_back(settings.position);
    SlotRenderer& renderer = *Content::Emit(*prefab);
    renderer.object().SetParent(folder_.get(), Object::Keep::Local);
    renderer.Rebuild(std::move(cells));
    return true;
}

Sequence BoardBuilder::PlaceSlots() {
    // Both lists are shared by all boards, so entries of an earlier board must go before
    // `EmitSlot` adds new ones.
    Slot::all.Clear();
    Slot::allActive.Clear();
    const Slot* prefab = Content::GetPrefab<Slot>();
    if (!prefab) throw LevelError("Slot prefab is missing", 0, design_.file);

    for (const SlotSettings& settings : design_.slots) {
        const Handle<Slot> slot = EmitSlot(*prefab, settings.position);
        co_await Breathe();
        for (const SlotContent& record : settings.content) {
            ISlotContent* content = EmitContent(record);
            // A name without a prefab is passed over silently, and the rest of the cell is still
            // filled.
            if (!content) continue;
            InFile(record.line, [&] { content->Setup(*slot); });
            co_await Breathe();
        }
    }
}

Slot& BoardBuilder::EmitSlot(const Slot& prefab, int2 position) const {
    Slot& slot = *Content::Emit(prefab);
    slot.object().SetParent(folder_.get(), Object::Keep::Local);
    slot.object().name = fmt::format("Slot_{}x{}", position.x, position.y);
    // Adding half a cell puts the slot in the middle of its cell: cell (2, 0) lies at 2.5 and 0.5
    // slot offsets from the folder's origin.
    slot.transform().position = (Vec2(position.x, position.y) + 0.5f) * RunningLevel::SlotOffset();
    slot.position = position;
    Slot::all.Add(slot);
    return slot;
}

Sequence BoardBuilder::PlaceBigObjects() {
    for (const BigObjectSettings& settings : *design_.bigObjects) {
        ISlotContent* content = EmitContent(settings.content);
        if (!content) continue;
        // Only cells listed in the design have a slot, so a failed lookup means that the big
        // piece's origin is a hole.
        Slot* origin = Slot::all.Find(settings.position);
        if (!origin) {
            throw LevelError(
                fmt::format("{} at {} stands on a hole", settings.content.name, settings.position.ToString()),
                settings.content.line, design_.file);
        }
        InFile(settings.content.line, [&] { content->Require<IBigObject>().BigSetup(*origin); });
        co_await Breathe();
    }
}

// Kind by kind, so that the first piece of a kind already sees all the others on the board. A piece takes the first
// record of its kind's name in its cell, or the big piece of that name that stands there.
Sequence BoardBuilder::SetUpContents() {
    for (const auto prefabs = Content::GetPrefabList<ISlotContent>(); const auto& prefab : prefabs) {
        if (!prefab->Is<INeedToBeSetup>()) continue;
        const ISlotContent& model = *prefab;
        const std::type_info& type = typeid(model);
        std::vector<Handle<ISlotContent>> kind;
        for (const Handle<ISlotContent>& content : placed_) {
            // The exact class must match, so a piece of a derived class is left for its own
            // prefab. Prefabs that share a class gather the same pieces, and the records, looked
            // up by prefab name, then decide which cells each of them serves.
            if (const ISlotContent* piece = content.get(); piece && typeid(*piece) == type) kind.push_back(content);
        }
        if (!kind.empty()) {
            const std::map<int2, SlotContent*> records = RecordsOf(*prefab);
            for (const Handle<ISlotContent>& content : kind) {
                // Checked again for each piece, because an earlier set-up or a frame in between
                // may have destroyed it or taken it off its slot.
                const auto record = content && content->slot ? records.find(content->slot->position) : records.end();
                // Nothing in the level's file describes this piece under the prefab's name, so it
                // gets no set-up call.
                if (record == records.end()) continue;
                InFile(record->second->line,
                       [&] { content->As<INeedToBeSetup>()->OnSetupByContentInfo(*content->slot, *record->second); });
                co_await Breathe();
            }
        }
        co_await Breathe();
    }
}

std::map<int2, SlotContent*> BoardBuilder::RecordsOf(const ISlotContent& prefab) {
    const std::string& name = prefab.object().name;
    std::map<int2, SlotContent*> records;
    if (prefab.Is<IBigObject>()) {
        for (BigObjectSettings& big : *design_.bigObjects) {
            if (big.content.name != name) continue;
            // `emplace` keeps the first record and reports the second, which is how two big pieces
            // of one name at one cell are found.
            if (!records.emplace(big.position, &big.content).second) {
                throw LevelError(fmt::format("two {} stand at {}", name, big.position.ToString()), big.content.line,
                                 design_.file);
            }
        }
        return records;
    }
    for (SlotSettings& slot : design_.slots) {
        if (SlotContent* record = slot.GetSlotContent(name)) records.emplace(slot.position, record);
    }
    return records;
}

Sequence BoardBuilder::EmitExtensions() {
    for (const ILevelExtension::LevelExtensionInfo& info : design_.extensions) {
        if (!info.prefab) continue;
        ILevelExtension& extension = *Content::Emit(*info.prefab);
        // The extension gets its own copy first, and `Setup` works on that copy rather than on the
        // design's entry.
        extension.info = info;
        // Errors here fall back on the line of the design as a whole, not on one of the extension.
        InFile(design_.line, [&] { extension.Setup(extension.info); });
        co_await Breathe();
    }
}

ISlotContent* BoardBuilder::EmitContent(const SlotContent& record) {
    const ISlotContent* prefab = Content::GetPrefab<ISlotContent>(record.name);
    if (!prefab) return nullptr;
    // Listed before the caller has placed it in a slot. Should it never get one, `SetUpContents`
    // skips it.
    return placed_.emplace_back(Content::Emit(*prefab)).get();
}

void BoardBuilder::InFile(int line, const std::function<void()>& step) const {
    try {
        step();
    } catch (const LevelError& error) {
        throw error.At(line, design_.file);
    }
}

Sequence BoardBuilder::Breathe() {
    // Awaiting `Breathe` is cheap when the slice is not used up: it then returns without giving up
    // the frame.
    if (slice_.GetAccess()) co_await NextFrame();
}

}  // namespace lark
