/*
 * Turns the two video requests into sequences and their replies into the component's records. Both
 * requests go to the same address: the one with a form reports a video, the one without fetches
 * the list. Each sequence names the method that parses its reply, which fills the public fields
 * and then writes the JSON through JsonUtilities. The user menu and its cards read the results
 * from those fields.
 */
#include "rest/news/videos.h"

#include "engine/scene/description.h"
#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"

namespace lark::Pelmo {

void Videos::Describe(Description<Videos>& type) {
    type.Action("GET_Videos", &Videos::GET_Videos);
}

void Videos::POST_Video(int idVideo, CATALOG_TYPE tipoCatalogo) {
    Log::Info("*** POST VIDEO");
    // The catalogue request uses the same counter, so each new request starts it from zero.
    errorCount = 0;
    StartSequence(IEVideo(idVideo, tipoCatalogo));
}

Sequence Videos::IERetrieveVideos() {
    return Sync(*this,
                {.success = "*** IERetrieveVideos correcto , LOG : {0} ",
                 .failure = "*** IERetrieveVideos incorrecto , LOG : {0} ",
                 .url = address_,
                 .waitsForToken = true},
                TriesOf(*this, &Videos::IERetrieveVideos), &Videos::GetVideos);
}

// The id and the catalogue go to TriesOf along with the method, so that another try can report the
// same video.
Sequence Videos::IEVideo(int idVideo, CATALOG_TYPE tipoCatalogo) {
    const platform::Fields form{{"catalogType", FieldOf(tipoCatalogo)}, {"idVideo", std::to_string(idVideo)}};
    return Sync(*this,
                {.success = "*** IEVideo correcto , LOG : {0} ",
                 .failure = "*** IEVideo incorrecto , LOG : {0} ",
                 .url = address_,
                 .form = form,
                 .eachTry = idVideo < 0 ? "*** la variable idVIdeo no puede ser menor a 0 " : "",
                 .waitsForToken = true},
                TriesOf(*this, &Videos::IEVideo, idVideo, tipoCatalogo), &Videos::GetVideo);
}

bool Videos::GetVideos(std::string_view json) {
    const ReplyReader reader{.exception = "*** Exception at GetVideos :: ",
                             .refusal = "*** Error at GetVideos : {0}",
                             .error = &errorVideos,
                             .reply = "*** GetVideos JSON {0}",
                             .marker = "catalogType"};
    const auto take = [&](const JsonTree& reply) { videos = Read<decltype(videos)>(reply["data"]); };
    // The JSON is written only once the reply is accepted, and the result is true only if both
    // steps succeed.
    return reader.Accept(json, take) && JsonUtilities::WriteVideos(json);
}

bool Videos::GetVideo(std::string_view json) {
    const ReplyReader reader{.exception = "*** Exception at GetVideo :: ",
                             .refusal = "*** Error at GetVideo : {0}",
                             .error = &errorVideo,
                             .reply = "*** GetVideo JSON {0}",
                             .marker = "catalogType"};
    // The ids and the catalogue stand at the top level of this reply, the title and description
    // under "data", so the record is put together from two reads.
    const auto take = [&](const JsonTree& reply) {
        const auto report = Read<JsonResponse_Videos>(reply);
        const auto about = Read<JsonResponse_Videos>(reply["data"]);
        // The values go in by position, so they must keep the field order of JsonResponse_Videos.
        video = {report.id, report.catalogType, report.user_id, about.title, about.description};
    };
    return reader.Accept(json, take) && JsonUtilities::WriteVideo(json);
}

}  // namespace lark::Pelmo
