/*
 * Links the board's cells, keeps the books of what stands in each, and passes hits, presses and
 * gravity on to that content. `InitializeAll` must run once the cells are in `Slot::all`, since
 * falling relies on the links and hits on the active flags that it sets. A chip and its cell point
 * at each other: `SetChip` keeps both ends in step, while `AttachContent` and `DetachContent`
 * change the cell's end alone.
 */
#include "match3/session/board/slot.h"

#include <pugixml.hpp>

#include "app/animators/set_sprite_color.h"
#include "core/area.h"
#include "engine/physics/collider.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "match3/pieces/chips/chip_physic.h"
#include "match3/pieces/content/big_object.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/score_effect.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

const RunReset kForgetBoard{[] {
    Slot::all.Clear();
    Slot::allActive.Clear();
    Slot::interactive.reset();
}};

}  // namespace

void Slot::Describe(Description<Slot>& type) {
    type.Field("highlight", &Slot::highlight);
}

void Slot::Initialize() {
    Require<BoxCollider>().size = Vec2(RunningLevel::SlotOffset());
}

void Slot::InitializeAll() {
    for (Slot& slot : all) {
        for (const Side side : Utils::allSides)
            slot.nearSlot[static_cast<size_t>(side)] = all.Find(slot.position + side);
        // Needs this cell's own links, set just above: a neighbour without a link is taken for one
        // behind a wall.
        slot.CulculateFallingSlot();
    }
    CalculateActiveSlots();
    SessionInfo::current->chipPhysic->Initialize();
    interactive.reset();
}

void Slot::CalculateActiveSlots() {
    allActive.Clear();
    for (Slot& slot : all) {
        slot.isActiveSlot = SessionInfo::current->activeArea().IsItInclude(slot.position);
        if (slot.isActiveSlot) allActive.Add(slot);
    }
}

void Slot::CulculateFallingSlot() {
    for (Fall& fall : falling) fall.slot = NextSlotTowards(fall.side);
}

Slot* Slot::NextSlotTowards(Side side) const {
    // A neighbour that is there but not linked lies behind a wall.
    if (all.Contains(position + side)) return (*this)[side];

    const area board = SessionInfo::current->design().area();
    // Reached when the neighbouring place is a hole. With two holes below a cell, `Bottom` steps
    // over both and yields the cell at the third place; past the board's edge the search ends in
    // null.
    for (int2 point = position + side; board.IsItInclude(point); point = point + side) {
        if (Slot* slot = all.Find(point)) return slot;
    }
    return nullptr;
}

std::vector<Handle<ISlotContent>> Slot::Content() const {
    std::vector<Handle<ISlotContent>> contents{block, _chip};
    contents.insert(contents.end(), modifiers.begin(), modifiers.end());
    EraseDead(contents);
    return contents;
}

const TypeInfo* Slot::GetCurrentType() const {
    const ISlotContent* content = GetCurrentContent();
    return content ? &content->type() : nullptr;
}

ItemColor Slot::color() const {
    const ISlotContent* content = GetCurrentContent();
    return content ? content->ColorOrUnknown() : ItemColor::Unknown;
}

void Slot::ExchangeChipsToLookAt(Slot& a, Slot& b) {
    std::swap(a._chip, b._chip);
    if (a._chip) a._chip->slot = a;
    if (b._chip) b._chip->slot = b;
}

void Slot::SetChip(IChip* newChip) {
    // Letting go first also covers a chip that is here already: its `slot` is null by the check
    // below, so it is not detached and `_chip` stays set.
    if (_chip) _chip->slot = nullptr;
    _chip = newChip;
    if (!newChip) return;

    if (newChip->slot) newChip->slot->DetachContent(*newChip);
    newChip->slot = *this;
    const Vec2 place = newChip->transform().WorldPosition();
    newChip->object().SetParent(&object(), Object::Keep::Local);
    // From world to cell coordinates: a chip at (2, 3) taken over by a cell centred on (2, 2) gets
    // (0, 1) and still has that way to go.
    newChip->transform().position = place - Center();
}

// Writes the cell's books only: the content's own `slot`, parent and position stay as they are. A
// modifier already on the list is not added twice.
void Slot::AttachContent(ISlotContent& content) {
    if (auto* newChip = content.As<IChip>()) {
        _chip = newChip;
    } else if (auto* newBlock = content.As<IBlock>()) {
        block = newBlock;
    } else if (const Handle modifier(content.As<ISlotModifier>()); std::ranges::count(modifiers, modifier) == 0) {
        modifiers.push_back(modifier);
    }
}

void Slot::DetachContent(ISlotContent& content) {
    // Comparing first keeps a late call for a departed chip from clearing its successor.
    if (chip() == &content) _chip = nullptr;
    if (block.get() == &content) block = nullptr;
    std::erase_if(modifiers, [&](Handle<ISlotModifier> modifier) { return !modifier || modifier.get() == &content; });
}

int Slot::Hit(const OptionalHitContext& context) {
    if (!isActiveSlot) return 0;
    OnUnpress();
    // A block takes the whole hit: the modifiers and the chip under it go untouched and add no
    // points.
    if (block) return block->Hit(context);

    int score = 0;
    for (ISlotModifier& modifier : Alive(modifiers)) score += modifier.Hit(context);
    return _chip ? score + _chip->Hit(context) : score;
}

void Slot::HitAndScore(const OptionalHitContext& context) {
    const int score = Hit(context);
    ScoreEffect::ShowScore(Center(), score, color());
}

bool Slot::GravityReaction() {
    if (!MayDropChip()) return false;
    Slot* target = SessionInfo::current->chipPhysic->GetFallingSlot(*this);
    if (!target) return false;
    // Set before the handover, which empties this cell's `_chip`.
    _chip->toLand = true;
    target->SetChip(chip());
    return true;
}

bool Slot::MayDropChip() const {
    if (!gravity || GravityLock::IsHeld() || RunningLevel::Mode() != PlayingMode::Gravity) return false;
    const IChip* free = FreeChip();
    if (!free) return false;
    // The chip is a child of the cell, so this is its distance from the middle. With cells 1
    // apart, a chip just handed down from the middle is at 1 and may go on at once; at 2 it has to
    // wait.
    const Vec2 away = glm::abs(free->transform().position);
    return std::max(away.x, away.y) <= RunningLevel::SlotOffset();
}

bool Slot::IsInteractive() const {
    // No list frees every cell; an empty list bars them all.
    return !interactive || std::ranges::count(*interactive, position) > 0;
}

void Slot::OnPress() {
    if (!std::exchange(isPressed, true) && GetCurrentContent()) GetCurrentContent()->OnPress();
}

void Slot::OnUnpress() {
    if (std::exchange(isPressed, false) && GetCurrentContent()) GetCurrentContent()->OnUnpress();
}

void Slot::Highlight() {
    if (highlight && ItemColorUtils::IsPhysicalColor(color())) highlight->SetColor(color());
    Animate("Highlight");
}

void Slot::Repaint(ItemColor newColor) {
    if (ItemColorUtils::IsColored(newColor) && GetCurrentContent()) GetCurrentContent()->Repaint(newColor);
}

void Slot::Serialize(pugi::xml_node element) const {
    element.append_attribute("position") = position.ToString().c_str();
    for (const ISlotContent& content : Alive(Content())) {
        if (content.Is<IBigObject>()) continue;
        pugi::xml_node child = element.append_child(content.object().name.c_str());
        content.Serialize(child);
    }
}

}  // namespace lark
