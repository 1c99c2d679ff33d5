/*
 * Exercises the Content registry: copying live content from templates, finding it by type or
 * condition, killing it, and checking names that selectors mark. The fixture adds three templates
 * but lists two in the scene's registry, so the third stands for content the registry does not
 * hold. Emitted copies show up in the queries of ILiveContent until they are killed or destroyed,
 * and the counters in Pebble tell which hooks ran. Loading another scene takes the registry away
 * with the old one.
 */
#include "core/content.h"

#include <gmock/gmock.h>

#include "core/content_selector.h"
#include "core/sds_mask.h"
#include "engine/scene/description.h"
#include "engine/scene/templates.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

// Neither a component nor live content. The virtual destructor makes it polymorphic, so a query
// can ask an object for it at run time.
struct Shiny {
    virtual ~Shiny() = default;
};

struct Pebble : ILiveContent {
    static void Describe(Description<Pebble>& type) { type.Field("size", &Pebble::size); }
    void Initialize() override { ++initializations; }
    void OnKill() override { ++kills; }

    // Static, because the objects are gone by the time a test reads the count.
    static inline int kills = 0;
    int size = 0;
    int initializations = 0;
};

// Adds no fields; the size set in its template is the one it has from Pebble. As a Pebble it also
// matches queries for that type.
struct Gem : Pebble, Shiny {};

// Only gem carries a selector. The plain field note is there to show that unmarked strings are not
// checked.
struct Wish : Component {
    static void Describe(Description<Wish>& type) {
        type.Field("gem", &Wish::gem).With(ContentSelector::Of<Gem>()).Field("note", &Wish::note);
    }
    std::string gem;
    std::string note;
};

class ContentTest : public EngineFixture {
protected:
    ContentTest() {
        // The count outlives a test, so it must be cleared for the next one.
        Pebble::kills = 0;
        // Types come first, since the templates and the scene below name them in their markup.
        RegisterTypes<Content, SDSMask, Pebble, Gem, Wish>();
        AddResource("templates/stones/a.xml", R"(<Template name="Pebble"><Pebble size="1"/></Template>)");
        AddResource("templates/stones/rare/b.xml", R"(<Template name="Gem"><Gem size="2"/></Template>)");
        AddResource("templates/loose/c.xml", R"(<Template name="Loose"><Pebble size="3"/></Template>)");
        LoadScene(R"(<Object name="Plain"><SDSMask requirements="maps"/></Object>
                     <Object name="Extra"><SDSMask requirements="maps, chat"/></Object>
                     <Object name="Content"><Content categories="stones, stones/rare" SDSymbols="maps"><cItems>
                       <Item item="@stones/a" path="stones"/><Item item="@stones/rare/b" path="stones/rare"/>
                     </cItems></Content></Object>)");
    }
};

TEST_F(ContentTest, EmitsByNameReferenceAndType) {
    const Pebble* prefab = Content::GetPrefab<Pebble>("Pebble");
    // Braced initializers run from left to right, so Find is called when two copies are already
    // alive. The request by type must give a Pebble, not the derived Gem.
    const std::array<ILiveContent*, 4> copies{Content::Emit("Pebble"), Content::Emit(*prefab),
                                              Content::Emit<Pebble>(ILiveContent::Find<Pebble>()),
                                              Content::Emit(TypeOf<Pebble>())};
    for (ILiveContent* copy : copies) {
        EXPECT_EQ(copy->object().name, "Pebble");
        EXPECT_EQ(copy->As<Pebble>()->initializations, 1);
        EXPECT_TRUE(copy->EqualContent(prefab) && prefab->EqualContent(copy) && copy->EqualContent(copies[0]));
    }
    EXPECT_FALSE(Content::Emit("Gem")->EqualContent(copies[0]));
    // A request by base type considers derived prefabs too, so the Gem, whose size is 2, is found
    // and the list holds both.
    EXPECT_EQ(Content::GetPrefab<Pebble>([](const Pebble& each) { return each.size == 2; })->object().name, "Gem");
    EXPECT_EQ(Content::GetPrefabList<Pebble>().size(), 2);
    EXPECT_EQ(Content::main->categories.back().fullPath(), "stones/rare");
}

TEST_F(ContentTest, RefusesWhatItDoesNotHold) {
    // Names are matched with their case. GetItem answers null for an unknown name, where Emit
    // throws.
    EXPECT_EQ(Content::GetItem("pebble"), nullptr);
    EXPECT_THROW(Content::Emit("pebble"), std::invalid_argument);
    // Emit takes what GetPrefab returns but refuses the object that GetItem returns.
    EXPECT_THROW(Content::Emit(*Content::GetItem<Pebble>("Pebble")), std::invalid_argument);
    // The template exists, but the registry does not list it.
    EXPECT_THROW(Content::Emit(Templates::Get("loose/c").Require<Pebble>()), std::invalid_argument);
    EXPECT_ANY_THROW(Content::Emit<Gem>("Pebble"));
    try {
        Content::Emit(TypeOf<SDSMask>());
        ADD_FAILURE() << "a type that is not live content was emitted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The ref type must be assignable from ILiveContent");
    }
    // The refusals above must not leave a copy behind, not even the one whose name was right and
    // whose type was wrong.
    EXPECT_TRUE(ILiveContent::all().empty());

    LoadScene("");
    // With no registry in the scene, Emit answers null and does not throw as it does for an
    // unknown name.
    EXPECT_EQ(Content::Emit("Pebble"), nullptr);
    EXPECT_TRUE(Content::GetPrefabList<Pebble>().empty());

    // One template listed twice is two templates of one name.
    LoadScene(R"(<Object name="Content"><Content><cItems>
                   <Item item="@stones/a" path="stones"/><Item item="@stones/a" path="stones"/>
                 </cItems></Content></Object>)");
    EXPECT_EQ(TakeFaults(), "Content on Content: Two templates are named 'Pebble'\n");
}

TEST_F(ContentTest, QueriesFollowEmissionsAndKillsInOrder) {
    Pebble* first = Content::Emit<Pebble>("Pebble");
    Pebble* gem = Content::Emit<Pebble>("Gem");
    EXPECT_THAT(ILiveContent::GetAll<Pebble>(), testing::ElementsAre(first, gem));

    first->Kill();
    first->Kill();
    Content::Emit("Gem")->object().Destroy();
    Pebble* last = Content::Emit<Pebble>("Pebble");
    RunFrames();

    // Only the first Kill counts: the second call on the same object does nothing, and destroying
    // the other Gem directly does not run OnKill.
    EXPECT_EQ(Pebble::kills, 1);
    EXPECT_THAT(ILiveContent::GetAll<Pebble>(), testing::ElementsAre(gem, last));
    // The second argument keeps only copies of that prefab, which drops the Gem although it is a
    // Pebble.
    EXPECT_THAT(ILiveContent::GetAll<Pebble>(nullptr, Content::GetPrefab<Pebble>("Pebble")),
                testing::ElementsAre(last));
    EXPECT_EQ(ILiveContent::GetAll<Shiny>().size(), 1);
    EXPECT_EQ(ILiveContent::Count<Pebble>([](const Pebble& each) { return each.size == 2; }), 1);
}

TEST_F(ContentTest, KillingEverythingSkipsWhatIsAlreadyGone) {
    // Destroyed but not killed, so KillEverything must pass over it and the count rises for the
    // Gem alone.
    Content::Emit("Pebble")->object().Destroy();
    // A handle, unlike a raw pointer, can still be tested after its object is gone.
    const Handle<ILiveContent> gem = Content::Emit("Gem");
    ILiveContent::KillEverything();
    EXPECT_EQ(Pebble::kills, 1);
    EXPECT_FALSE(gem);
    EXPECT_FALSE(ILiveContent::Contains<Pebble>());
}

TEST_F(ContentTest, CheckingFindsMarkedNamesThatNoTemplateOfTheirTypeAnswers) {
    Object& scene = Object::Create("Scene");
    Object::Create("Registry", &scene).Add<Content>().cItems = {{Templates::Get("stones/a")},
                                                                {Templates::Get("stones/rare/b")}};
    EXPECT_THAT(ContentSelector::Unresolved(scene), testing::IsEmpty());
    // "Gem" is answered, and the empty name counts as no wish. "Pebble" names a template of the
    // wrong type and "Opal" names none, so these two are reported, in tree order.
    for (const char* wanted : {"Gem", "", "Pebble", "Opal"}) {
        Wish& wish = Object::Create(wanted, &scene).Add<Wish>();
        wish.gem = wanted;
        wish.note = "Opal";
    }
    EXPECT_THAT(ContentSelector::Unresolved(scene),
                testing::ElementsAre("Pebble: Wish.gem names no template with a Gem: 'Pebble'",
                                     "Opal: Wish.gem names no template with a Gem: 'Opal'"));
    EXPECT_THAT(ContentSelector::Unresolved(Named("Plain")), testing::IsEmpty()) << "no registry to ask";
}

TEST_F(ContentTest, AnObjectThatNeedsAMissingModuleIsRemoved) {
    // The registry declares only "maps". Plain needs just that and stays, while Extra also needs
    // "chat" and is removed.
    EXPECT_NE(Scenes::FindObject("Plain"), nullptr);
    EXPECT_EQ(Scenes::FindObject("Extra"), nullptr);
}

}  // namespace
}  // namespace lark
