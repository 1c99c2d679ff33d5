/*
 * Draws small test pictures into a 64 by 64 frame without a window and reads single pixels back to
 * check placing, batching, clipping and the loading of textures. Pages and atlases are supplied as
 * in-memory overrides, so the expected colours follow from the bytes built here. Shapes fill the
 * draw list, the list is submitted before a pixel is read, and static calls on the texture class
 * mark the frames that decide what is loaded or dropped.
 */
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/render/owned_sprite.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "platform/host.h"
#include "platform/resources.h"

namespace lark {
namespace {

using platform::Bitmap;
using platform::Graphics;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0;
const Rect kFrame{{0, 0}, {64, 64}};

std::string Words(std::initializer_list<uint32_t> words) {
    return {reinterpret_cast<const char*>(words.begin()), words.size() * 4};
}

/// Draws on a black frame, with a page whose upper half is red and whose lower half is green, then transparent.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // The header gives 16 by 32 texels, then come pairs of counts, clear texels and opaque
        // ones, with the opaque colours after each pair. Here 0 clear and 256 opaque fill the
        // first 16 rows, and the closing pair leaves 256 clear.
        std::string page = Words({16, 32, 0, 16 * 16});
        for (int i = 0; i < 16 * 16; ++i) page += Words({i < 16 * 8 ? 0xFF0000FF : 0xFF00FF00});
        platform::Resources::Get().Override("atlases/test.0.page", page + Words({16 * 16, 0}));
        platform::Resources::Get().Override("atlases/test.atlas",
                                            "flag 0 2 2 12 12  -6 -6 6 6  -6 -6 6 6  4 4 4 4\n"
                                            "trimmed 0 2 2 4 4  0 0 4 4  -4 -4 4 4  0 0 0 0\n");
        list.Begin({64, 64}, Color::Black());
    }

    Shapes With(const Paint& paint = {}) { return {list, {}, paint}; }

    // Submits first, so that all shapes added so far are in the picture. Row 0 is the bottom one,
    // and alpha is left out of the result.
    uint32_t PixelAt(int x, int y) {
        list.Submit();
        const Bitmap pixel = Graphics::Get().ReadPixels({{x, y}, {1, 1}});
        return pixel.bytes[0] << 16 | pixel.bytes[1] << 8 | pixel.bytes[2];
    }

    // Members are built in this order and destroyed in reverse, so the host is there for the
    // list's whole life.
    platform::Host host{{.headless = true}};
    DrawList list;
};

TEST_F(Drawing, SpritesStandUprightAndKeepTheirTrimmedMargins) {
    With().Stretched(Sprite::Find("test/flag"), {{0, 0}, {32, 32}});
    With().Stretched(Sprite::Find("test/trimmed"), {{32, 32}, {64, 64}});

    EXPECT_EQ(PixelAt(16, 28), kRed);
    EXPECT_EQ(PixelAt(16, 4), kGreen);
    EXPECT_EQ(PixelAt(56, 56), kRed);
    EXPECT_EQ(PixelAt(40, 56), kBlack);
    EXPECT_FALSE(Sprite::Find("test/absent"));
}

TEST_F(Drawing, BatchesMergeOnlyWhereThePictureStaysTheSame) {
    const Sprite flag = Sprite::Find("test/flag");
    for (const float x : {0.f, 16.f, 32.f}) {
        With({.additive = x > 0}).Stretched(flag, {{x, 0}, {x + 16, 16}});
        With({Color::Hex(kBlue)}).Stretched({}, {{x, 0}, {x + 8, 8}});
    }
    With().Stretched(Sprite::Find("test/trimmed"), {{100, 0}, {120, 20}});
    // Page and plain quads alternate, yet two calls are enough: a quad may join an earlier batch
    // as long as it covers nothing drawn in between. Additive drawing does not split a batch.
    EXPECT_EQ(list.drawCalls(), 2);
    EXPECT_EQ(PixelAt(34, 2), kBlue);

    // This flag covers the first blue square. Joining the flags beneath it would leave pixel (2,
    // 2) blue, so it needs a third call.
    With().Stretched(flag, {{0, 0}, {16, 16}});
    EXPECT_EQ(list.drawCalls(), 3);
    EXPECT_EQ(PixelAt(2, 2), kGreen);
}

TEST_F(Drawing, ClipAdditiveAndHueShift) {
    With({Color::Hex(kBlue)}).Stretched({}, kFrame);
    list.SetClip({{0, 0}, {32, 64}});
    // The hue shift turns the flag's red into green, which is added to the blue. The clip's right
    // edge is exclusive, so column 32 stays plain blue.
    With({.additive = true, .shift = {.hue = 120}}).Stretched(Sprite::Find("test/flag"), kFrame);

    EXPECT_EQ(PixelAt(31, 60), kGreen | kBlue);
    EXPECT_EQ(PixelAt(32, 60), kBlue);
}

TEST_F(Drawing, MeshesRepeatTheirSpriteAndSwitchToTheSecond) {
    Mesh mesh;
    // Each corner holds a position, a place in the first sprite and, optionally, one in the
    // second. From -1 to 1 the first sprite repeats twice over 64 pixels, so its green and red
    // halves change every 16.
    mesh.AddQuad({{0, 0}, {0, -1}}, {{32, 0}, {1, -1}}, {{32, 64}, {1, 1}}, {{0, 64}, {0, 1}});
    mesh.AddQuad({{32, 0}, {}, {0, 0}}, {{64, 0}, {}, {1, 0}}, {{64, 64}, {}, {1, 1}}, {{32, 64}, {}, {0, 1}});
    With().Triangles(mesh, Sprite::Find("test/flag"), Sprite::Find("test/trimmed"));

    EXPECT_THAT((std::array{PixelAt(9, 8), PixelAt(9, 24), PixelAt(9, 40), PixelAt(9, 56)}),
                testing::ElementsAre(kGreen, kRed, kGreen, kRed));
    EXPECT_EQ(PixelAt(60, 60), kRed);
    EXPECT_EQ(PixelAt(60, 8), kBlack);
}

TEST_F(Drawing, SectorsReachTheCornersAndStopAtTheirAngle) {
    With({Color::Hex(kBlue)}).Sector({}, kFrame, 90, -10);

    EXPECT_EQ(PixelAt(63, 63), kBlue);
    // Angles run anticlockwise from the right, seen from the centre. This pixel lies about 5
    // degrees below the horizontal, within the limit of 10, while the next one lies about 21
    // below.
    EXPECT_EQ(PixelAt(62, 29), kBlue);
    EXPECT_EQ(PixelAt(62, 20), kBlack);
    EXPECT_EQ(PixelAt(30, 60), kBlack);
}

TEST_F(Drawing, TexturesAreHeldOnlyWhileDrawn) {
    const Sprite flag = Sprite::Find("test/flag");
    EXPECT_EQ(Graphics::Get().TextureBytes(), 0u);
    With().Stretched(flag, kFrame);
    Texture::EndFrame();
    EXPECT_GT(Graphics::Get().TextureBytes(), 0u);

    Texture::DropUnusedSoon();
    Texture::EndFrame();
    EXPECT_EQ(Graphics::Get().TextureBytes(), 0u);

    list.Begin({64, 64}, Color::Black());
    With().Stretched(flag, kFrame);
    EXPECT_EQ(PixelAt(32, 60), kRed);
}

TEST_F(Drawing, APageReadInTheBackgroundIsDrawnOnceItIsReadyAndOnlyIfStillWanted) {
    const auto frame = [&](bool inBackground) {
        // The mode must be set before the sprite is drawn, because drawing is what asks for the
        // page.
        Texture::BeginFrame(inBackground);
        list.Begin({64, 64}, Color::Black());
        With().Stretched(Sprite::Find("test/flag"), kFrame);
    };
    frame(true);
    EXPECT_EQ(PixelAt(32, 60), kBlack);
    Texture::EndFrame();
    Texture::FinishLoading();
    frame(true);
    EXPECT_EQ(PixelAt(32, 60), kRed);

    // Once a page is no longer drawn, as after a change of scene, its read is thrown away.
    Texture::EndFrame();
    Texture::DropUnusedSoon();
    Texture::EndFrame();
    ASSERT_EQ(Graphics::Get().TextureBytes(), 0u);
    frame(true);
    Texture::EndFrame();
    Texture::EndFrame();
    Texture::FinishLoading();
    EXPECT_EQ(Graphics::Get().TextureBytes(), 0u);

    // A picture that must be complete loads what it shows at once, and waits for what is being read.
    frame(true);
    frame(false);
    EXPECT_EQ(PixelAt(32, 60), kRed);
}

TEST_F(Drawing, ATextureMayGoOrTurnOutDamagedWhileItsPageIsRead) {
    platform::Resources::Get().Override("atlases/damaged.0.page", Words({2, 1, 0, 2, 7}));
    auto gone = std::make_unique<Texture>("atlases/test.0.page");
    Texture damaged("atlases/damaged.0.page");
    Texture after("atlases/test.0.page");
    Texture::BeginFrame(true);
    // All three reads are waiting when the first texture goes and the second turns out too short.
    // Neither may keep the third from loading.
    for (Texture* texture : {gone.get(), &damaged, &after}) EXPECT_EQ(texture->Use(), 0u);
    gone.reset();

    Texture::FinishLoading();
    Texture::EndFrame();
    Texture::BeginFrame(true);
    EXPECT_EQ(damaged.Use(), 0u);
    EXPECT_NE(after.Use(), 0u);
    EXPECT_EQ(after.size(), Vec2(16, 32));
    EXPECT_EQ(Graphics::Get().TextureBytes(), 16u * 32 * 4);
    Texture::FinishLoading();
    Texture::BeginFrame(false);
}

TEST_F(Drawing, APageReadInTheBackgroundComesInBandsAndIsDrawnOnlyWhenWhole) {
    // 4 by 256 texels, uploaded in two bands: transparent above, then red, then green in one run across both bands.
    std::string page = Words({4, 256, 4 * 20, 4 * 236});
    for (int i = 4 * 20; i < 4 * 256; ++i) page += Words({i < 4 * 100 ? 0xFF0000FF : 0xFF00FF00});
    platform::Resources::Get().Override("atlases/tall.0.page", page);
    platform::Resources::Get().Override("atlases/tall.atlas",
                                        "strip 0 0 0 4 256  -2 -128 2 128  -2 -128 2 128  0 0 0 0\n");
    const Sprite strip = Sprite::Find("tall/strip");
    Texture& texture = *strip.data().texture;
    const Rect acrossBands{{0, 120}, {4, 140}}, clearInFirstBand{{0, 10}, {4, 200}};
    texture.WatchOpacity(acrossBands);
    texture.WatchOpacity(clearInFirstBand);
    const auto draw = [&] {
        list.Begin({64, 64}, Color::Black());
        With().Stretched(strip, kFrame);
    };

    Texture::BeginFrame(true);
    draw();
    // Each new frame gives the upload a chance to go on. Stopping at the first bytes leaves the
    // second band outstanding, and the draw that follows begins no frame that could bring it.
    for (int wait = 0; wait < 5000 && Graphics::Get().TextureBytes() == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Texture::BeginFrame(true);
    }
    ASSERT_NE(Graphics::Get().TextureBytes(), 0u) << "the first band was never uploaded";
    draw();
    EXPECT_EQ(PixelAt(32, 50), kBlack);

    Texture::FinishLoading();
    EXPECT_EQ(texture.size(), Vec2(4, 256));
    EXPECT_TRUE(texture.IsOpaque(acrossBands));
    EXPECT_FALSE(texture.IsOpaque(clearInFirstBand));
    draw();
    // Four rows of the page share one pixel, counted from the top: pixel row 62 shows about row 6,
    // which is clear, row 50 about 54, red, and row 20 about 174, green and in the second band.
    EXPECT_EQ(PixelAt(32, 62), kBlack);
    EXPECT_EQ(PixelAt(32, 50), kRed);
    EXPECT_EQ(PixelAt(32, 20), kGreen);
    Texture::BeginFrame(false);
}

TEST_F(Drawing, AnOwnedSpriteSurvivesPngAndDrawsNothingOnceFreed) {
    Bitmap pixels({1, 1});
    // The colour is already multiplied by its alpha, so 128 on black stays 0x80. Applying alpha
    // once more would give 0x40.
    pixels.bytes = {0, 0, 128, 128};
    auto owner = OwnedSprite::Decode(platform::EncodePng(pixels));
    const Sprite sprite = owner.sprite();
    With().Stretched(sprite, kFrame);
    EXPECT_EQ(PixelAt(5, 5), 0x000080u);

    owner = {};
    list.Begin({64, 64}, Color::Black());
    With().Stretched(sprite, kFrame);
    EXPECT_EQ(PixelAt(5, 5), kBlack);
    EXPECT_FALSE(OwnedSprite::Decode("<html>Not found</html>"));
    EXPECT_FALSE(OwnedSprite::Decode(""));
}

TEST(AtlasPage, DamagedFilesAreRefused) {
    // In turn: no height, one texel of two described, one colour missing, a run past the end, a
    // huge clear run, and a size of 2^30 by 4, whose product wraps to 0 in 32 bits and would make
    // the file look complete.
    for (const std::string& file : {Words({2}), Words({2, 1, 1, 0}), Words({2, 1, 0, 2, 7}), Words({1, 1, 1, 1, 7}),
                                    Words({2, 1, 0xFFFFFFFF, 0}), Words({1u << 30, 4})}) {
        std::istringstream stream(file);
        EXPECT_FALSE(DecodeAtlasPage(stream));
    }
}

}  // namespace
}  // namespace lark
