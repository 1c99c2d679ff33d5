/*
 * Fits an image into its parent by height first, and by width where that would be too wide.
 */
#include "app/utils/canvas_extensions.h"

#include <cmath>

#include "engine/ui/image.h"

namespace lark::CanvasExtensions {

Vec2 SizeToParent(Image& image, float padding) {
    Transform& own = image.transform();
    const Object* parent = image.object().parent();
    if (!parent) return own.LocalRect().Size();
    Vec2 room = parent->transform().LocalRect().Size();
    const long degrees = std::lround(own.rotation);
    // Adding 180 brings negative angles into range: -90 and 270 both give 90.
    if ((degrees % 180 + 180) % 180 == 90) room = {room.y, room.x};

    Vec2 size{0, 0};
    if (const Vec2 picture = image.sprite.box().Size(); image.sprite && picture.y > 0) {
        const float aspect = picture.x / picture.y;
        size.y = (1 - padding) * room.y;
        size.x = size.y * aspect;
        // In a room of 100 by 100, a picture of shape 2:1 first gets 200 by 100, then 100 by 50.
        if (size.x > (1 - padding) * room.x) {
            size.x = (1 - padding) * room.x;
            size.y = size.x / aspect;
        }
    }
    own.SetExtent(size);
    return size;
}

}  // namespace lark::CanvasExtensions
