/*
 * Serves posts, videos, a closing notice and their Spanish translations from constant tables; no
 * handler here writes to the database. Posts, Videos, ReportVideo and Notice call UserOf first, so
 * a request without a valid token ends there, while Translate asks for none. The English texts
 * double as the keys of the translation: a client sends back a text it was served, and InSpanish
 * looks it up in the same tables.
 */
#include "sandbox/services/rest/rest.h"

namespace lark::sandbox::rest {
namespace {

/// The translation service knows the sandbox's own texts, in Spanish, and nothing else.
struct Words {
    std::string_view english;
    std::string_view spanish;
};

// The category goes out untranslated: InSpanish searches title and text only, so asking for
// "village" gives a 404.
struct Article {
    std::string_view category;
    Words title;
    Words text;
};

// A post's id is its place in this list, counted from 1, so a new entry anywhere but at the end
// renumbers those after it. The same holds for kVideos.
constexpr Article kPosts[] = {
    {"village",
     {"The larks are back", "Han vuelto las alondras"},
     {"Marrek counted eleven over the meadow, and says that each one wished him good morning.",
      "Marrek contó once sobre el prado y dice que todas le dieron los buenos días."}},
    {"village",
     {"Spring fair on Saturday", "Feria de primavera el sábado"},
     {"Jam, bunting and a sack race. The mayor promises that his speech will be short this year.",
      "Mermelada, banderines y carrera de sacos. El alcalde promete un discurso corto este año."}},
    {"house",
     {"Lights in the old cottage", "Luces en la vieja casita"},
     {"Tilvane has moved in with one dog and nine paintbrushes. Do drop by and say hello!",
      "Tilvane se ha mudado con un perro y nueve brochas. ¡Pásate a saludar!"}},
};

constexpr Article kVideos[] = {
    {"COACHING",
     {"Colour with Veskra", "El color según Veskra"},
     {"Three shades to a room, darling, and never a fourth.", "Tres tonos por habitación, cielo, y nunca un cuarto."}},
    {"ELEARNING",
     {"Measure three times", "Mide tres veces"},
     {"The carpenter puts up a shelf, very gently.", "El carpintero cuelga un estante con mucho cariño."}},
    {"TRAINING",
     {"Bombs and rockets", "Bombas y cohetes"},
     {"Which pairs clear the most of a board?", "¿Qué parejas despejan más el tablero?"}},
};

// One constant serves both Notice and InSpanish, so the text sent and the text looked up cannot
// drift apart.
constexpr Words kNotice{"The village fair is over. Thank you for playing, and see you at the next one!",
                        "La feria del pueblo ha terminado. ¡Gracias por jugar y hasta la próxima!"};

Response Posts(const Request& request, Database& database) {
    // Called for its refusal alone; the posts are the same for each player.
    UserOf(request, database);
    Json posts = Json::array();
    for (const Article& post : kPosts) {
        const size_t id = posts.size() + 1;
        // The description has paragraph tags around the text and trimed_description has not.
        // InSpanish finds only the bare text.
        posts.push_back({{"id", id},
                         {"slug", "post-" + std::to_string(id)},
                         {"category_name", post.category},
                         {"title", post.title.english},
                         {"description", "<p>" + std::string(post.text.english) + "</p>"},
                         {"thumb_image", ""},
                         {"banner_image", ""},
                         {"created_at", "2027-03-01 09:00:00"},
                         {"trimed_description", post.text.english}});
    }
    return Data(posts);
}

Json VideosFor(int64_t user) {
    Json videos = Json::array();
    for (const Article& video : kVideos) {
        videos.push_back({{"id", videos.size() + 1},
                          {"catalogType", video.category},
                          {"user_id", user},
                          {"title", video.title.english},
                          {"description", video.text.english}});
    }
    return videos;
}

Response Videos(const Request& request, Database& database) {
    return Data(VideosFor(UserOf(request, database)));
}

Response ReportVideo(const Request& request, Database& database) {
    const int64_t user = UserOf(request, database);
    const int64_t id = NumberOf(request, "idVideo");
    for (const Json& video : VideosFor(user)) {
        // Both must match: id 2 with ELEARNING is found, while id 2 with TRAINING runs through the
        // whole list and ends in the 404.
        if (video["id"] != id || video["catalogType"] != request.Parameter("catalogType")) continue;
        return Response::Of({{"id", id}, {"catalogType", video["catalogType"]}, {"user_id", user}, {"data", video}});
    }
    throw Refusal{404, "No such video"};
}

Response Notice(const Request& request, Database& database) {
    UserOf(request, database);
    return Response::Of({{"message", kNotice.english}});
}

// Matches the whole text byte for byte and gives an empty view when nothing fits. The vector dies
// on return, but the views point into string literals, so the result stays valid.
std::string_view InSpanish(std::string_view english) {
    std::vector<Words> known{kNotice};
    for (const Article& post : kPosts) known.insert(known.end(), {post.title, post.text});
    for (const Article& video : kVideos) known.insert(known.end(), {video.title, video.text});
    const auto found = std::ranges::find(known, english, &Words::english);
    return found == known.end() ? "" : found->spanish;
}

Response Translate(const Request& request, Database&) {
    const std::string& text = request.Parameter("q");
    // Another target language and an unknown text both come out empty and share one 404.
    const std::string_view translation = request.Parameter("tl") == "es" ? InSpanish(text) : "";
    if (translation.empty()) throw Refusal{404, "The sandbox cannot translate this"};
    // For "Measure three times" with sl "en" the body is [[["Mide tres veces", "Measure three
    // times"]], null, "en"]. Json::array is spelled out because nlohmann reads a braced pair of
    // strings inside braces as an object's key and value.
    const Json sentence = Json::array({translation, text});
    return Response::Of(Json::array({Json::array({sentence}), nullptr, request.Parameter("sl")}));
}

}  // namespace

void AddNews(Backend& backend) {
    backend.Route("GET", "/rest/api/blog-list", Posts);
    backend.Route("GET", "/rest/api/videos", Videos);
    backend.Route("POST", "/rest/api/videos", ReportVideo);
    backend.Route("GET", "/notifications/api/notifications/game-over", Notice);
    backend.Route("GET", "/translation/translate_a/single", Translate);
}

}  // namespace lark::sandbox::rest
