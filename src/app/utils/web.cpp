/*
 * Downloads pictures, keeps them as files and turns them into sprites, and probes whether the web
 * answers. A download is decoded first and written to the cache only if that worked; the file's
 * name comes from the address, so later loads find it by the same address. The requests are
 * coroutines that suspend until the reply arrives, while reading from the cache finishes within
 * the call.
 */
#include "app/utils/web.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/sequence/pending.h"
#include "engine/sequence/waits.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace lark::CUtils {
namespace {

using platform::Files;
using platform::HttpResponse;

/// Well under any file system's limit, with room for the ending of a file that is being replaced.
constexpr size_t kLongestFileName = 120;

constexpr float kPixelsPerUnit = 100;

// The pending reply lives in the coroutine's frame, so it outlasts the suspension while the
// request runs.
SequenceOf<HttpResponse> Fetch(std::string url) {
    Pending<HttpResponse> reply;
    platform::Http::Get().Send(platform::HttpRequest::Get(std::move(url)), reply.Callback());
    co_return co_await reply;
}

/// The whole of a PNG or JPEG file's picture; empty for anything else.
OwnedSprite Decode(std::string_view file) {
    const auto pixels = platform::DecodeImage(file);
    return pixels ? CreateSprite(*pixels, pixels->size.x, pixels->size.y) : OwnedSprite();
}

/// Caches only what is a picture, so that an error page never replaces one.
SequenceOf<OwnedSprite> Download(std::string url) {
    // The address is copied into the request because it is needed again for the file name.
    const HttpResponse response = co_await Fetch(url);
    const OwnedSprite picture = response.Ok() ? Decode(response.body) : OwnedSprite();
    if (picture) Files::Get().Replace(GetLocalPath(url), response.body);
    co_return picture;
}

/// Each pixel the nearest of the picture's, with its colour as it shows over black, at full alpha.
platform::Bitmap OpaqueAtSize(const platform::Bitmap& picture, int width, int height) {
    platform::Bitmap result({width, height});
    const int channels = static_cast<int>(picture.format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer scaling stays inside the picture: from 100 pixels to 50, column 49 reads
            // column 98.
            const uint8_t* from = picture.At(x * picture.size.x / width, y * picture.size.y / height);
            uint8_t* to = result.At(x, y);
            // A one-channel picture repeats its single value in red, green and blue.
            for (int channel = 0; channel < 3; ++channel) to[channel] = from[std::min(channel, channels - 1)];
            to[3] = 255;
        }
    }
    return result;
}

}  // namespace

std::string GetLocalPath(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    // "shop/cat.png?w=2" becomes "_cat.png". Without a slash, npos + 1 wraps to 0 and the whole
    // text is kept.
    std::string name = platform::EncodeUrlSegment(url.substr(url.rfind('/') + 1));
    // Cuts from the front, so the file's ending survives: a name of 130 characters loses its first
    // 10.
    if (name.size() > kLongestFileName) name.erase(0, name.size() - kLongestFileName);
    // The prefix makes file names even of "" and "..", and keeps a picture from taking the name of the game's own
    // files.
    return "_" + name;
}

bool IsCacheExists(std::string_view url) {
    return Files::Get().Exists(GetLocalPath(url));
}

OwnedSprite CreateSprite(const platform::Bitmap& texture, int width, int height) {
    if (width <= 0 || height <= 0 || width > texture.size.x || height > texture.size.y) return {};
    platform::Bitmap part({width, height}, texture.format);
    const size_t row = static_cast<size_t>(width) * static_cast<size_t>(texture.format);
    // Copies row by row, since the source's rows may be wider than the part's.
    for (int y = 0; y < height; ++y) std::copy_n(texture.At(0, y), row, part.At(0, y));
    return OwnedSprite(std::move(part), kPixelsPerUnit);
}

bool LoadFromLocal(const PictureCallback& callback, std::string_view localPath, int width, int height) {
    const auto file = Files::Get().Read(localPath);
    const auto pixels = file ? platform::DecodeImage(*file) : std::nullopt;
    // The size is checked before a bitmap of that size is made.
    if (!pixels || width <= 0 || height <= 0 || width > platform::kMaxTextureSide ||
        height > platform::kMaxTextureSide) {
        return false;
    }
    callback(OwnedSprite(OpaqueAtSize(*pixels, width, height)));
    return true;
}

// A cache hit ends the sequence without a request, so the stored file is not refreshed. The size
// applies only to cached pictures; a fresh download keeps its own. `callback` must hold a
// function, as it is called unchecked.
Sequence LoadPicture(std::string url, PictureCallback callback, int width, int height, bool useCached) {
    if (useCached && LoadFromLocal(callback, GetLocalPath(url), width, height)) co_return;
    if (OwnedSprite picture = co_await Download(url)) {
        callback(std::move(picture));
    } else {
        LoadFromLocal(callback, GetLocalPath(url), width, height);
    }
}

Sequence CachePicture(std::string url, std::function<void(bool)> callback) {
    const bool cached = static_cast<bool>(co_await Download(std::move(url)));
    // Calling an empty std::function would throw.
    if (callback) callback(cached);
}

// User 7 with width 50 gives "/7/picture?g&width=50&redirect=false".
std::string GetFacePictureURL(std::string_view userId, std::optional<int> width, std::optional<int> height,
                              std::string_view type) {
    std::string url = fmt::format("/{0}/picture?g", userId);
    if (width) url += fmt::format("&width={}", *width);
    if (height) url += fmt::format("&height={}", *height);
    if (!type.empty()) url += fmt::format("&type={}", type);
    return url + "&redirect=false";
}

SequenceOf<Connection> CheckConnection() {
    const HttpResponse response = co_await Fetch(platform::Settings::Get().Text("connectivity.page"));
    // Judged before the body, so a failed request with no body counts as Failed, not EmptyReply.
    if (!response.Ok()) co_return Connection::Failed;
    co_return response.body.empty() ? Connection::EmptyReply : Connection::Connected;
}

SequenceOf<bool> CheckDisconnection() {
    // Any answer, even an empty one, ends the check at once; only a first failure leads to the
    // wait and the second request.
    if (co_await CheckConnection() != Connection::Failed) co_return false;
    co_await Seconds(2);
    co_return co_await CheckConnection() == Connection::Failed;
}

}  // namespace lark::CUtils
