#pragma once

#include "match3/pieces/content/slot_content.h"

namespace lark {

/// The layers of a piece, and their forms in level files and saved sessions.
class Layers : public ILayered {
public:
    static constexpr const char* kKey = "layer";

protected:
    ~Layers() = default;

    static int LayerIn(const SlotContent& info);

    void WriteLayer(pugi::xml_node& element) const;
    static void ReadLayer(const pugi::xml_node& element, SlotContent& info);
};

/// Gives a kind of piece the layers that its level file asks for. One that is placed during play has none, keeps the
/// look of its template, and goes at its first hit.
template <std::derived_from<ISlotContent> Piece>
class Layered : public Piece, public Layers, public IDestroyable, public INeedToBeSetup {
public:
    using Piece::destroying;
    void OnSetupByContentInfo(Slot&, SlotContent& info) override {
        layer = LayerIn(info);
        ShowLayers();
    }
    void OnSetup(Slot&) override {}

    void Serialize(pugi::xml_node& element) const override { WriteLayer(element); }
    void Deserialize(const pugi::xml_node& element, SlotContent& info) override { ReadLayer(element, info); }

protected:
    /// Makes it look as thick as `layer` says.
    virtual void ShowLayers() = 0;
};

}  // namespace lark
