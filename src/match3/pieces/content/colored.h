#pragma once

#include "match3/pieces/content/slot_content.h"

namespace lark {

/// The colour of a piece, and its forms in level files and saved sessions.
class PieceColor : public IColored {
public:
    ItemColor color() const override { return _color; }
    void SetColor(ItemColor color) override { _color = color; }

protected:
    ~PieceColor() = default;

    static ItemColor ColorIn(const SlotContent& info);
    /// One of the level's colours, unless this is a physical one.
    static ItemColor Decided(ItemColor color);

    void WriteColor(pugi::xml_node& element) const;
    static void ReadColor(const pugi::xml_node& element, SlotContent& info);

    ItemColor _color = ItemColor::Unknown;
};

/// Gives a kind of piece a colour: the one in its level file, the one it is placed with, or else one of the level's.
template <std::derived_from<ISlotContent> Piece>
class Colored : public Piece, public PieceColor, public INeedToBeSetup {
public:
    void OnSetupByContentInfo(Slot&, SlotContent& info) override { this->Repaint(ColorIn(info)); }
    void OnSetup(Slot&) override { this->Repaint(Decided(color())); }

    void Serialize(pugi::xml_node& element) const override { WriteColor(element); }
    void Deserialize(const pugi::xml_node& element, SlotContent& info) override { ReadColor(element, info); }
};

}  // namespace lark
