/*
 * Wraps a bitmap made at run time in a texture and a sprite record, so that it draws like a sprite
 * from an atlas.
 */
#include "engine/render/owned_sprite.h"

#include <deque>

#include "engine/render/texture.h"

namespace lark {
namespace {

/// Sprites point at these few bytes, which therefore outlive the pixels.
SpriteData& NewRecord() {
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier stay good.
    static auto& records = *new std::deque<SpriteData>;
    return records.emplace_back();
}

}  // namespace

struct OwnedSprite::Pixels {
    explicit Pixels(platform::Bitmap bitmap) : texture(std::move(bitmap)) { record.texture = &texture; }
    // Shapes::FillOf gives a clear fill for a record whose texture is null.
    ~Pixels() { record.texture = nullptr; }

    Texture texture;
    SpriteData& record = NewRecord();
};

OwnedSprite::OwnedSprite(platform::Bitmap pixels, float pixelsPerUnit) {
    // Read before the bitmap is moved from.
    const Vec2 size = pixels.size;
    pixels_ = std::make_shared<Pixels>(std::move(pixels));
    SpriteData& record = pixels_->record;
    record.texels = {{}, size};
    // At 2 pixels per unit, 200 by 100 pixels make a box of 100 by 50 about the pivot.
    record.trim = record.box = Rect::Around({}, size / pixelsPerUnit);
}

OwnedSprite OwnedSprite::Decode(std::string_view file) {
    auto pixels = platform::DecodeImage(file);
    return pixels ? OwnedSprite(std::move(*pixels)) : OwnedSprite();
}

Sprite OwnedSprite::sprite() const {
    return pixels_ ? Sprite(pixels_->record) : Sprite();
}

}  // namespace lark
