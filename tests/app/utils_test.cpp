/*
 * Exercises the CUtils helpers: splitting and weighted choice over lists, picture loading through
 * a file cache, local time, object trees, camera visibility, rotation and scrolling. The list
 * cases run on their own, while the rest run inside EngineFixture. For the web cases a test sets
 * failures_ or errorPage_, drives a load to its end with Finish, and then reads what the load's
 * callback collected. Within one test the cached files and the request count carry over from load
 * to load, so the order of the loads decides what each expectation means.
 */
#include <atomic>
#include <set>

#include <gmock/gmock.h>

#include "app/utils/device.h"
#include "app/utils/lists.h"
#include "app/utils/objects.h"
#include "app/utils/web.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/scroll_view.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/engine_fixture.h"
#include "support/stub_server.h"

namespace lark::CUtils {
namespace {

using testing::ElementsAre;

TEST(ListUtils, SplitsRunsAndLinesAndNeverChoosesAWeightOfZero) {
    EXPECT_THAT(Split(std::vector{1, 0, 2, 3, 0, 0, 4}, std::logical_not{}),
                ElementsAre(ElementsAre(1), ElementsAre(2, 3), ElementsAre(4)));
    // A "\r\n" pair is one break and a lone "\r" is one too, so "b\r\rc" holds an empty line. The
    // break at the end also opens a last, empty line.
    EXPECT_THAT(SeparateLines("a\r\nb\r\rc\n"), ElementsAre("a", "b", "", "c", ""));
    // Empty parts are dropped, so "4||7|" gives 4 and 7, but a part that is no number makes the
    // whole result empty.
    EXPECT_EQ(BuildStringFromCollection(BuildListFromString<int>("4||7|").value(), ','), "4,7");
    EXPECT_FALSE(BuildListFromString<int>("4|x"));

    int chosen[3]{};
    for (int i = 0; i < 1000; ++i) ++chosen[ChooseRandomWithProbs(std::array{1.f, 0.f, 3.f})];
    EXPECT_EQ(chosen[1], 0);
    // Weight 1 of a total of 4 should win about 250 of 1000 draws. The standard deviation is near
    // 14, so a margin of 60 leaves chance failures very rare.
    EXPECT_NEAR(chosen[0], 250, 60);
    // With no weight at all the choice falls on the last index.
    EXPECT_EQ(ChooseRandomWithProbs(std::array{0.f, 0.f}), 1);
}

TEST(ListUtils, ShufflesKeepEveryElementAndPicksComeFromTheList) {
    std::vector<int> cards{1, 2, 3, 4, 5};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 50; ++i) {
        // Shuffle works in place, so each pass starts from the order the last one left. Five cards
        // have 120 orders, and more than 10 must turn up in 50 passes.
        Shuffle(cards);
        orders.insert(cards);
        EXPECT_THAT(cards, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
        EXPECT_THAT(cards, testing::Contains(GetRandom(cards)));
    }
    EXPECT_GT(orders.size(), 10u);
    // An empty list has nothing to pick from and yields the element type's default value.
    EXPECT_EQ(GetRandom(std::vector<int>{}), 0);
    EXPECT_THAT(ToList(7), ElementsAre(7));
    // The comparison has a tolerance: a gap of 0.0003 in one axis passes, a gap of 0.001 does not.
    EXPECT_TRUE(EqualVector3({1, 2, 3}, CopyVector3({1, 2, 3.0003f})));
    EXPECT_FALSE(EqualVector3({1, 2, 3}, {1, 2, 3.001f}));
}

class WebUtils : public EngineFixture {
protected:
    /// Fails after a minute of game time, rather than wait for ever.
    template <class T>
    T Finish(SequenceOf<T> work) {
        // Step returns true while work is left. Frames run only after such a step, so work that is
        // done at once costs no game time.
        for (int frame = 0; work.Step(); ++frame) {
            if (frame == 60 * 60) throw std::runtime_error("the work is not done after a minute");
            RunFrames();
        }
        // Reached only once Step has returned false, so the result is there to be taken.
        return work.await_resume();
    }

    // Counts failed requests as well as answered ones. The server's handler and the test body both
    // use it, hence the atomic.
    std::atomic<int> requests_ = 0;
    std::atomic<int> failures_ = 0;
    /// Answers with a page that is no picture, and no error.
    std::atomic<bool> errorPage_ = false;
    // Declared after the members its handler uses, so it is built after them and destroyed before
    // them. Moving it above them would let the handler touch members that do not exist.
    StubServer server_{[this](const sandbox::Request&) {
        ++requests_;
        // The counter drops on every request, also below zero. With 1 stored, the first request
        // fails and the second sees 0 and goes on. Tests therefore assign it afresh instead of
        // adding to it.
        if (failures_-- > 0) return sandbox::Response{.status = 500};
        if (errorPage_) return sandbox::Response{.body = "<html>Not here</html>"};
        return sandbox::Response{.body = platform::EncodePng(platform::Bitmap({4, 4}))};
    }};
};

TEST_F(WebUtils, NoAddressNamesAFileOutsideTheCache) {
    for (const std::string& path : std::vector<std::string>{"store.db", "..", "", "a/%2e%2e%2fstore.db", "..\\store.db",
                                                            "x?to=/../store.db", std::string(999, 'x')}) {
        // Any address must become one plain file name, whether it holds dots, encoded or backward
        // slashes, a query or 999 letters. The leading underscore keeps "store.db" from naming the
        // real file of that name.
        const std::string name = GetLocalPath("https://host/" + path);
        // This must be an ASSERT: the next line dereferences what Locate finds, which needs the
        // file to have been written.
        ASSERT_TRUE(platform::Files::Get().Replace(name, "picture")) << path;
        EXPECT_EQ(platform::Files::Get().Locate(name)->parent_path(), dataDirectory_) << path;
        EXPECT_TRUE(name.starts_with('_')) << path;
    }
}

TEST_F(WebUtils, PicturesComeFromTheCacheWhenAskedOrWhenTheWebFails) {
    const std::string url = server_.Url("face.png");
    std::vector<Vec2> sizes;
    const auto load = [&](std::string address, bool useCached = true) {
        // The callback runs only when there is a picture, so a failed load leaves sizes as it was.
        // The 2 and 3 are the size given to a picture read from the cache.
        Finish(LoadPicture(
            std::move(address), [&](OwnedSprite picture) { sizes.push_back(picture.sprite().box().Size()); }, 2, 3,
            useCached));
    };
    // The first load meets the failure with an empty cache and delivers nothing. The second
    // downloads and stores the picture. The third has a query added yet makes no request, so the
    // query is not part of the cached name.
    failures_ = 1;
    load(url);
    EXPECT_TRUE(sizes.empty());
    load(url);
    load(url + "?size=2");
    EXPECT_EQ(requests_, 2);
    // The download comes at its own size, the cached file at the size asked for.
    EXPECT_THAT(sizes, ElementsAre(Vec2(0.04f, 0.04f), Vec2(2, 3)));

    // Without useCached the server is asked first, which makes the third request. It fails, and
    // the file stored earlier steps in at the size asked for.
    failures_ = 1;
    load(url, /*useCached=*/false);
    EXPECT_EQ(requests_, 3);
    EXPECT_EQ(sizes.back(), Vec2(2, 3));
    // The file exists, but a width of 0 is refused and the callback must not run.
    EXPECT_FALSE(LoadFromLocal([](OwnedSprite) { FAIL(); }, GetLocalPath(url), 0, 3));
}

TEST_F(WebUtils, APageThatIsNoPictureLeavesTheCachedOneInPlace) {
    const std::string url = server_.Url("face.png");
    std::vector<bool> arrived;
    const auto cache = [&] { Finish(CachePicture(url, [&](bool ok) { arrived.push_back(ok); })); };
    cache();
    // From here the server answers without an error status, so only decoding the body can show
    // that it is no picture.
    errorPage_ = true;
    cache();
    EXPECT_THAT(arrived, ElementsAre(true, false));

    std::vector<Vec2> sizes;
    // The server is asked again and sends the page again. A size of 2 by 3 shows that the picture
    // came from the file, which the failed caching did not overwrite.
    Finish(LoadPicture(
        url, [&](OwnedSprite picture) { sizes.push_back(picture.sprite().box().Size()); }, 2, 3, /*useCached=*/false));
    EXPECT_THAT(sizes, ElementsAre(Vec2(2, 3)));
}

TEST_F(WebUtils, ASpriteIsCutFromTheTopLeftOfItsPicture) {
    platform::Bitmap picture({4, 3});
    *picture.At(1, 1) = 200;
    const OwnedSprite part = CreateSprite(picture, 2, 2);
    ASSERT_TRUE(part);
    // A hundred pixels make one art unit.
    EXPECT_EQ(part.sprite().box(), Rect::Around({}, {0.02f, 0.02f}));
    // A part wider than the picture (5 of 4 pixels) or with no width gives an empty sprite.
    EXPECT_FALSE(CreateSprite(picture, 5, 1));
    EXPECT_FALSE(CreateSprite(picture, 0, 1));
}

TEST_F(WebUtils, TheClockCountsLocalTimeSince1970) {
    // The third of January is 2 days after the start of 1970, and the offset of 12 hours adds the
    // half day.
    clock().SetUtcNow(std::chrono::sys_days{std::chrono::year{1970} / 1 / 3});
    clock().SetUtcOffset(std::chrono::hours{12});
    EXPECT_DOUBLE_EQ(GetCurrentTimeInDays(), 2.5);
    EXPECT_DOUBLE_EQ(GetCurrentTime(), 2.5 * 86'400);
    EXPECT_DOUBLE_EQ(GetCurrentTimeInMills(), 2.5 * 86'400'000);
}

TEST_F(WebUtils, OneFailedRequestIsNoDisconnection) {
    platform::Settings::Get().Set("connectivity.page", server_.Url("probe"));
    // The check tries twice. One failure is made good by the second try, and two failures mean
    // disconnected; a third try would find the counter at 0 and succeed.
    for (const int failures : {0, 1, 2}) {
        failures_ = failures;
        EXPECT_EQ(Finish(CheckDisconnection()), failures == 2);
    }
}

using ObjectUtils = EngineFixture;

TEST_F(ObjectUtils, ReachWholeTreesAndKnowWhatTheCameraSees) {
    LoadScene(R"(<Object name="Camera"><Camera orthographicSize="5"/></Object>
        <Object name="Tree" position="0 5.5">
          <Object name="Hidden" active="false"/>
          <Object name="Bough"><Object name="Leaf"><SpriteRenderer order="2"/></Object></Object>
        </Object>)");
    const Object& tree = Named("Tree");
    // Both lists stop at direct children, so the leaf is in neither. They differ only in the
    // inactive child.
    EXPECT_THAT(GetActiveChildren(tree), ElementsAre(Handle(Named("Bough"))));
    EXPECT_THAT(GetChildren(tree), ElementsAre(Handle(Named("Hidden")), Handle(Named("Bough"))));
    EXPECT_EQ(GetSprite("ui", "heart"), Sprite::Find("ui/heart"));
    EXPECT_FALSE(GetSprite("ui", "no-such-sprite"));
    // The layer value is added to the order a renderer has, 2 + 5 = 7, and reaches the leaf two
    // levels down.
    ChangeSortingLayerRecursively(tree, {}, 5);
    ChangeRendererColorRecursively(tree, Color::Black());
    EXPECT_EQ(Named("Leaf").Require<SpriteRenderer>().order, 7);
    EXPECT_EQ(Named("Leaf").Require<SpriteRenderer>().color, Color::Black());

    // The view reaches 5 up from its middle and the tree stands at 5.5, which is 1.05 of the
    // view's height from its lower edge. The margin is a share of the view, so 0.1 takes it in.
    EXPECT_FALSE(IsObjectSeenByCamera(*Camera::Main(), tree));
    EXPECT_TRUE(IsObjectSeenByCamera(*Camera::Main(), tree, 0.1f));
    Named("Tree").transform().z = -1;
    EXPECT_FALSE(IsObjectSeenByCamera(*Camera::Main(), tree, 0.1f)) << "behind the camera";
    Named("Tree").transform().z = Camera::Main()->farClipPlane + 1;
    EXPECT_TRUE(IsObjectSeenByCamera(*Camera::Main(), tree, 0.1f)) << "far ahead is still in front";
    EXPECT_EQ(GetSign({0, 0}, {4, 0}, GetMiddlePoint({0, 0}, {4, 0}, 1)), 1);
}

TEST_F(ObjectUtils, APointTurnsAboutItsPivotByEulerAnglesZThenXThenY) {
    const struct {
        Vec3 angles;
        Vec3 turned;
    } kCases[] = {
        {{0, 0, 90}, {1, 2, 0}},  {{90, 0, 0}, {2, 1, 0}},
        {{0, 90, 0}, {1, 1, -1}}, {{90, 0, 90}, {1, 1, 1}},  // Up by z, then tipped forward by x.
        {{0, 90, 90}, {1, 2, 0}},                            // Up by z lies on the axis of y.
    };
    for (const auto& [angles, turned] : kCases) {
        // The point lies 1 to the right of the pivot. For {90, 0, 90} the turn about z moves it to
        // 1 above, and the turn about x then to 1 ahead, giving (1, 1, 1). With x first it would
        // end at (1, 2, 0).
        const Vec3 point = RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, angles);
        EXPECT_NEAR(glm::distance(point, turned), 0, 1e-5f) << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST_F(ObjectUtils, AChildIsScrolledToTheMiddleAsFarAsTheEndsAllow) {
    const std::string rows = [] {
        std::string text;
        for (int i = 0; i < 10; ++i) text += R"(<Object size="100 100"/>)";
        return text;
    }();
    // The format puts the same ten children into both lists through {0}.
    LoadScene(fmt::format(R"(<Object name="Screen"><Canvas/>
        <Object name="Column" size="400 400"><ScrollView content="./Rows"/>
          <Object name="Rows" anchor="fill-top" pivot="0.5 1"><ColumnLayout fit="true"/>{0}</Object>
          <Object name="Empty" anchor="fill-top" pivot="0.5 1"/>
        </Object>
        <Object name="Row" size="400 400"><ScrollView content="./Cards" horizontal="true" vertical="false"/>
          <Object name="Cards" anchor="fill-left" pivot="0 0.5"><RowLayout fit="true"/>{0}</Object>
        </Object></Object>)",
                          rows));
    auto& column = Named("Column").Require<ScrollView>();
    auto& row = Named("Row").Require<ScrollView>();

    // Ten children of 100 in a view of 400: a list that runs down moves up by 0 to 600, one that runs right moves
    // left by as much.
    const struct {
        ScrollView& view;
        int index;
        int direction;
        Vec2 position;
    } kCases[] = {
        {column, 0, 0, {0, 0}},    {column, 3, 0, {0, 150}}, {column, 9, 0, {0, 600}}, {column, -2, 0, {0, 0}},
        {column, 99, 0, {0, 600}}, {row, 0, 1, {0, 0}},      {row, 5, 1, {-350, 0}},   {row, 42, 1, {-600, 0}},
    };
    // Child 3 has its middle at 350; less half the view, 200, that is a shift of 150. Child 0
    // would need -150 and stays at 0, and child 9 would need 750 and stops at 600. Indexes outside
    // the list act as the nearest end.
    for (const auto& each : kCases) {
        ShowChildInScrollView(each.view, each.index, nullptr, each.direction);
        EXPECT_EQ(each.view.content->transform().position, each.position) << each.index;
    }

    Object& empty = Named("Empty");
    empty.transform().position = {0, 50};
    // A content passed in takes the place of the view's own. This one has no children, so it must
    // stay where it was put.
    ShowChildInScrollView(column, 3, &empty);
    EXPECT_EQ(empty.transform().position, Vec2(0, 50));
}

}  // namespace
}  // namespace lark::CUtils
