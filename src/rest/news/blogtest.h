#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark::Pelmo {

/// One news card.
class newsItem final : public Component {
public:
    static void Describe(Description<newsItem>& type);

    Handle<Text> Title;
    Handle<Text> Excerpt;
    Handle<Image> thumbnail;
    std::string imageUrl;
};

/// Makes a card for each post of the `RetrievePublicData` beside it, the last on top.
class blogtest final : public Component {
public:
    static void Describe(Description<blogtest>& type);

    void PopulateNews();

    Handle<Pelmo::newsItem> newsItem;
    Handle<Object> newsHolder;
    /// With none, a card keeps the picture of its template.
    std::vector<Sprite> imagesPlaceholder;
};

}  // namespace lark::Pelmo
