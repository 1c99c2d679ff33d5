/*
 * Lays out and paints words, and fills their fields from named styles. Drawing and measuring both
 * go through LaidOut, which hands the present text, format and rectangle to the one cached layout.
 * That layout works in art units, so what goes in is divided by the art unit and what comes out is
 * multiplied by it. Styles are read while a scene loads and leave only ordinary field values
 * behind.
 */
#include "engine/ui/text.h"

#include "engine/render/scene_renderer.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

const Markup* FindStyle(std::string_view name) {
    // The styles are loaded once, at the first lookup, and live until the program ends, so the
    // pointer returned below stays valid.
    static const Markup kStyles = Markup::Load("text-styles.xml");
    const auto found = std::ranges::find(kStyles.children, name, [](const Markup& style) { return style.Get("name"); });
    return found == kStyles.children.end() ? nullptr : &*found;
}

}  // namespace

/// The field `style` is the whole component: naming a style reads its attributes into it.
template <>
struct Codec<Text> {
    static void ReadText(Text& text, std::string_view name, Where where, Loading& loading) {
        const Markup* style = FindStyle(name);
        if (!style) return loading.Report(where, fmt::format("there is no text style '{}'", name));
        if (where.file == style->where.file && where.line <= style->where.line) {
            return loading.Report(where, fmt::format("the style '{}' must be defined before it is used", name));
        }
        for (const Markup::Attribute& attribute : style->attributes) {
            // `name` is the key of the style and not a field of the text, so it is skipped. The
            // others are read just as if they stood on the component.
            if (attribute.name != "name") text.type().Read(static_cast<Entity*>(&text), attribute, loading);
        }
    }
    // Nothing to copy: what a style wrote sits in fields that Describe lists separately.
    static void Copy(Text&, const Text&, const Remap&) {}
};

void Text::Describe(Description<Text>& type) {
    // These two turn a pointer to a member of `format` or `look` into an accessor on the whole
    // component, so scene files can name the nested fields without a prefix.
    const auto format = [](auto member) { return [member](Text& self) -> auto& { return self.format.*member; }; };
    const auto look = [](auto member) { return [member](Text& self) -> auto& { return self.look.*member; }; };
    type.Base<Drawable>()
        .Field("style", [](Text& self) -> Text& { return self; })
        .Field("text", &Text::text)
        .Field("reveal", &Text::reveal)
        .Field("size", format(&TextFormat::size))
        .Field("minScale", format(&TextFormat::minScale))
        .Field("spacing", format(&TextFormat::spacing))
        .Field("lineHeight", format(&TextFormat::lineHeight))
        .Field("align", format(&TextFormat::align))
        .Field("valign", format(&TextFormat::valign))
        .Field("wrap", format(&TextFormat::wrap))
        .Field("literal", format(&TextFormat::literal))
        .Field("shade", look(&TextLook::shade))
        .Field("outlineColor", look(&TextLook::outlineColor))
        .Field("weight", look(&TextLook::weight))
        .Field("outline", look(&TextLook::outline))
        .Field("lip", look(&TextLook::lip))
        .Field("arch", look(&TextLook::arch))
        .Action<std::string>("SetText", [](Text& self, const std::string& words) { self.text = words; });
}

void Text::SetColor(std::string_view name, Color value) {
    if (name == "_OutlineColor") {
        look.outlineColor = value;
    } else {
        Drawable::SetColor(name, value);
    }
}

void Text::Draw(DrawList& list, const DrawState& state) {
    const TextLayout& layout = LaidOut(state.placement.rect, state.artUnit);
    // The layout is in art units and the matrix scales it back. With an art unit of 2, a rectangle
    // 200 wide is laid out as 100 and drawn at twice the size. A negative `reveal` passes the full
    // count of letters.
    PaintText(list, layout, look, state.placement.toWorld * Affine::From({}, 0, Vec2(state.artUnit)),
              {.face = color, .tint = state.tint}, reveal < 0 ? layout.letters().size() : static_cast<size_t>(reveal));
}

Vec2 Text::PreferredSize(float width) const {
    const float artUnit = ArtUnitOf(object());
    // A width of 0 is still 0 after the division, so it keeps its meaning of no wrapping.
    return LaidOut().Measure(width / artUnit) * artUnit;
}

Rect Text::ShownRect() const {
    return Affine::From({}, 0, Vec2(ArtUnitOf(object()))).Bounds(LaidOut().bounds());
}

int Text::LetterCount() const {
    return static_cast<int>(LaidOut().letters().size());
}

Vec2 Text::LetterPosition(int index) const {
    // `index` is used as it comes, so the caller must keep it within the placed letters.
    return LaidOut().placed()[static_cast<size_t>(index)].pen * ArtUnitOf(object());
}

const TextLayout& Text::LaidOut(const Rect& rect, float artUnit) const {
    // Passing everything on each call lets callers write the public fields directly, with no need
    // to mark the text as changed. The layout is mutable so that const queries can refresh it, and
    // a reference returned earlier shows the newest update.
    layout_.Update(text, format, {rect.min / artUnit, rect.max / artUnit});
    return layout_;
}

const TextLayout& Text::LaidOut() const {
    return LaidOut(transform().LocalRect(), ArtUnitOf(object()));
}

}  // namespace lark
