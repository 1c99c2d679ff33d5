/*
 * Exercises the ways to reach shared objects: services that the Locator lists by type, a Singleton
 * made on first use, objects listed by tag, and the subclasses of a type. A Baker adds itself when
 * it is created, so placing one in a scene is enough to register it. Scene loads and engine
 * restarts between the steps show what outlives them.
 */
#include "core/locator.h"

#include "core/object_tag.h"
#include "core/singleton.h"
#include "core/utils.h"
#include "platform/log.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

struct Baker : Component {
    // PastryCook inherits this call, which passes it on as a Baker. It is still listed as a
    // PastryCook, so the object's run-time type decides.
    void OnCreate() override { Locator::Add(*this); }
};
struct PastryCook : Baker {};
struct Mayor : Corvale::Core::Singleton<Mayor> {};

class LocatorTest : public EngineFixture {
protected:
    LocatorTest() { RegisterTypes<Locator, ObjectTag, Baker, PastryCook>(); }
};

TEST_F(LocatorTest, FindsServicesByExactTypeAcrossScenes) {
    LoadScene(R"(<Object name="Cook"><PastryCook/><PastryCook/></Object><Use template="core/locator"/>)");
    const Locator* first = Locator::I();
    // A lookup does not accept a subclass. Of the two cooks on one object, the first keeps the
    // place.
    EXPECT_EQ(Locator::Get<Baker>(), nullptr);
    EXPECT_EQ(Locator::Get<PastryCook>(), Named("Cook").Get<PastryCook>());

    LoadScene(R"(<Use template="core/locator"/>)");
    // The second scene brings a locator of its own, but the first one lives on and the newcomer is
    // removed.
    EXPECT_EQ(Locator::I(), first);
    EXPECT_EQ(Scenes::FindAll<Locator>().size(), 1);
    // The cook went with its scene, so Contains denies it, while ContainsTypeOf still knows the
    // type.
    EXPECT_FALSE(Locator::Contains<PastryCook>());
    EXPECT_TRUE(Locator::ContainsTypeOf<PastryCook>());

    Object::Create("Baker").Add<Baker>();
    EXPECT_EQ(Locator::Count(), 1);
}

TEST_F(LocatorTest, ProvideReplacesOnlyWhenAsked) {
    Baker& spare = Object::Create("Spare").Add<Baker>();
    // Without this the load on the next line would destroy the spare.
    spare.object().KeepAcrossScenes();
    LoadScene(R"(<Use template="core/locator"/><Object name="Baker"><Baker/><PastryCook/></Object>)");
    Locator::Provide(spare);
    EXPECT_NE(Locator::Get<Baker>(), &spare);
    Locator::Provide(spare, true);
    EXPECT_EQ(Locator::Get<Baker>(), &spare);
    // The replacement takes over the old entry's place, so the spare is printed before the pastry
    // cook.
    EXPECT_EQ(Locator::IndexOf<Baker>(), 0);
    std::string logged;
    {
        const Log::Subscription log([&](Log::Level, std::string_view line) { logged.append(line).append("\n"); });
        Locator::PrintAllServices("test");
    }
    EXPECT_EQ(logged,
              "<color=cyan>I.PrintAllServices().requestedBy: test</color>\n"
              "<color=blue>I.PrintAllServices().services: Spare (Baker)</color>\n"
              "<color=blue>I.PrintAllServices().services: Baker (PastryCook)</color>\n");
    Locator::Remove(spare);
    // Only the pastry cook is left: the baker that the spare replaced does not come back.
    EXPECT_EQ(Locator::Count(), 1);
}

TEST_F(LocatorTest, ASingletonIsMadeOnceAndNeverAfterTheEnd) {
    const Mayor* mayor = Mayor::Instance();
    LoadScene("");
    EXPECT_EQ(Mayor::Instance(), mayor);
    EXPECT_EQ(mayor->object().name, "Mayor (Singleton)");
    Engine::Quit();
    // After the engine has quit, Instance answers null and makes no new object.
    EXPECT_EQ(Mayor::Instance(), nullptr);

    // The next engine is a new run, and has one of its own.
    RestartEngine();
    ASSERT_NE(Mayor::Instance(), nullptr);
    EXPECT_EQ(Mayor::Instance()->object().name, "Mayor (Singleton)");
}

TEST_F(LocatorTest, TheFirstScenesTagsAreListedOnceByTheStartHookAndLaterOnesAsPlaced) {
    LoadScene(R"(<Object name="Old"><ObjectTag tag="Moves"/><Object name="Off" active="false"><ObjectTag tag="Moves"/>
                 </Object></Object>)");
    // Tags of the first scene are not listed until Initialize runs. The second call adds nothing,
    // and the inactive object is listed like the active one.
    EXPECT_EQ(ObjectTag::GetFirst("Moves"), nullptr);
    ObjectTag::Initialize();
    ObjectTag::Initialize();
    EXPECT_EQ(ObjectTag::Get("Moves"), (std::vector<Handle<Object>>{Named("Old"), Named("Off")}));

    LoadScene(R"(<Object name="New" active="false"><ObjectTag tag="Moves"/></Object>)");
    // Now the tag is listed without Initialize, and the objects of the old scene have left the
    // list.
    EXPECT_EQ(ObjectTag::Get("Moves"), std::vector<Handle<Object>>{Named("New")});
    EXPECT_EQ(ObjectTag::GetRandom("Score"), nullptr);
    Named("New").Destroy();
    EXPECT_EQ(ObjectTag::GetFirst("Moves"), nullptr);
    // The tag keeps its entry after its last object is gone, so a present key does not mean that
    // there is an object.
    EXPECT_TRUE(ObjectTag::objects.contains("Moves"));
}

TEST_F(LocatorTest, SubclassesCanBeListed) {
    // The base type itself is not part of the result.
    EXPECT_EQ(Utils::FindInheritorTypes<Baker>(), std::vector{&TypeOf<PastryCook>()});
}

}  // namespace
}  // namespace lark
