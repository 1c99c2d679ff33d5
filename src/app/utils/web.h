#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/owned_sprite.h"
#include "engine/sequence/sequence.h"

/// Pictures from the web, and whether the web can be reached.
namespace lark::CUtils {

/// The cache file of an address, as `platform::Files` names it. It is called after the last step of the address's
/// path, and always lies directly in the cache's own folder.
std::string GetLocalPath(std::string_view url);
bool IsCacheExists(std::string_view url);
/// The rectangle (0, 0, width, height) of the picture, counted from its top left, with the pivot at its centre and
/// one art unit a pixel. Empty when the rectangle does not fit the picture.
OwnedSprite CreateSprite(const platform::Bitmap& texture, int width, int height);
using PictureCallback = std::function<void(OwnedSprite)>;

/// Hands the file's picture, drawn opaque at width by height, to `callback`. False, and no call, when there is no
/// such file, it is no picture or the size is none that a texture can have.
bool LoadFromLocal(const PictureCallback& callback, std::string_view localPath, int width, int height);
/// Hands the downloaded picture, at its own size, to `callback` and caches it. When the download fails, or at once
/// with `useCached`, the cached one as `LoadFromLocal` gives it; no call when there is none either.
Sequence LoadPicture(std::string url, PictureCallback callback, int width, int height, bool useCached = true);
/// Downloads the picture into the cache, and tells `callback`, when given, whether it arrived.
Sequence CachePicture(std::string url, std::function<void(bool)> callback = {});

std::string GetFacePictureURL(std::string_view userId, std::optional<int> width = {}, std::optional<int> height = {},
                              std::string_view type = {});

enum class Connection { Connected, Failed, EmptyReply };

/// Asks for the page that the setting "connectivity.page" names.
SequenceOf<Connection> CheckConnection();
/// True when two requests, two seconds apart, have both failed.
SequenceOf<bool> CheckDisconnection();

}  // namespace lark::CUtils
