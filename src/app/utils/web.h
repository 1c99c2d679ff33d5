#pragma once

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
/// Empty when there is no such file, or it is no picture.
OwnedSprite LoadFromLocal(std::string_view localPath);
/// Downloads a picture and caches it. When that fails it gives the cached one, or none.
SequenceOf<OwnedSprite> LoadPicture(std::string url, bool useCached = true);
/// Whether the picture arrived.
SequenceOf<bool> CachePicture(std::string url);

std::string GetFacePictureURL(std::string_view userId, std::optional<int> width = {}, std::optional<int> height = {},
                              std::string_view type = {});

enum class Connection { Connected, Failed, EmptyReply };

/// Asks for the page that the setting "connectivity.page" names.
SequenceOf<Connection> CheckConnection();
/// True when two requests, two seconds apart, have both failed.
SequenceOf<bool> CheckDisconnection();

}  // namespace lark::CUtils
