/*
 * Builds the news cards on screen from the lists of RetrievePublicData. Each post gets a copy of
 * the template card, a random placeholder picture if there are some, and its title and excerpt
 * through ShowTranslated, which shows the English text first and may swap it for a translation
 * later.
 */
#include "rest/news/blogtest.h"

#include "app/utils/lists.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "platform/random.h"
#include "rest/news/retrieve_public_data.h"
#include "rest/news/translation.h"

namespace lark::Pelmo {
namespace {

/// A description comes between "<p>" and "</p>". One that is too short for that is shown whole.
std::string ExcerptOf(const std::string& description) {
    constexpr size_t kOpening = 3;
    constexpr size_t kClosing = 4;

    std::vector<size_t> starts;  // Of the characters, in UTF-8.
    for (size_t at = 0; at < description.size(); ++at) {
        // A byte of the form 10xxxxxx continues a character, so only the others are counted and a
        // cut never splits one.
        if ((description[at] & 0xC0) != 0x80) starts.push_back(at);
    }
    if (starts.size() < kOpening + kClosing) return description;
    // "<p>Año</p>" has 10 characters in 11 bytes: starts[3] is 3 and starts[6] is 7, so the 4
    // bytes of "Año" remain. A bare "<p></p>" gives an empty text.
    return description.substr(starts[kOpening], starts[starts.size() - kClosing] - starts[kOpening]);
}

}  // namespace

void newsItem::Describe(Description<newsItem>& type) {
    type.Field("Title", &newsItem::Title)
        .Field("Excerpt", &newsItem::Excerpt)
        .Field("thumbnail", &newsItem::thumbnail)
        .Field("imageUrl", &newsItem::imageUrl);
}

void blogtest::Describe(Description<blogtest>& type) {
    type.Field("newsItem", &blogtest::newsItem)
        .Field("newsHolder", &blogtest::newsHolder)
        .Field("imagesPlaceholder", &blogtest::imagesPlaceholder)
        .Action("PopulateNews", &blogtest::PopulateNews);
}

void blogtest::PopulateNews() {
    // The old cards go first, so that filling the holder again does not double the news.
    Utils::DestroyChilds(*newsHolder);
    const RetrievePublicData& posts = Require<RetrievePublicData>();
    // PostID sets the count for Title and Description too, which works because
    // RetrievePublicData::Blog fills all its lists from the same posts.
    for (size_t i = 0; i < posts.PostID.size(); ++i) {
        // The type needs its namespace, because the member newsItem hides it inside this class.
        Pelmo::newsItem& card = Instantiate(*newsItem, newsHolder.get());
        // Each card goes in front of the earlier ones, so the posts A, B, C end up as C, B, A.
        card.object().SetSiblingIndex(0);
        card.transform().SetScale(1);
        if (!imagesPlaceholder.empty()) card.thumbnail->sprite = CUtils::GetRandom(imagesPlaceholder);
        ShowTranslated(*card.Title, TextKind::Title, posts.Title[i]);
        ShowTranslated(*card.Excerpt, TextKind::Content, ExcerptOf(posts.Description[i]));
    }
}

}  // namespace lark::Pelmo
