/*
 * Checks when components hear their hooks, how long handles and scenes live, and how time and
 * events behave while things change. A probe component appends each hook it receives to one shared
 * string, and the tests compare that string with the exact order expected. Frames and fixed steps
 * are only counted, since their number would swamp the text.
 */
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

std::string heard;

struct Probe : Component {
    static void Describe(Description<Probe>& type) { type.Field("other", &Probe::other); }

    void Note(std::string_view hook) { heard += fmt::format("{}.{} ", object().name, hook); }
    // The name of the other probe can be noted only if the reference is already bound here, even
    // when it points to an inactive object further down the scene.
    void OnCreate() override { Note(other ? "create+" + other->object().name : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { ++fixedSteps; }
    void OnFrame() override { ++frames; }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Handle<Probe> other;
    int frames = 0;
    int fixedSteps = 0;
};

class Hooks : public EngineFixture {
protected:
    Hooks() {
        heard.clear();
        RegisterTypes<Probe>();
    }
    // Reading also empties the record, so a bare call drops what the setup caused and the next
    // check sees only what follows.
    static std::string Heard() { return std::exchange(heard, {}); }
};

TEST_F(Hooks, HooksComeInOrderAndWaitForActivation) {
    LoadScene(R"(<Object name="A"><Probe other="B"/></Object> <Object name="B" active="false"><Probe/></Object>)");
    RunFrames(2);
    EXPECT_EQ(Heard(), "A.create+B A.enable A.start ");

    // Creating and enabling happen within the call, but the start waits for a frame. B is switched
    // off before one comes, so its start follows the second activation, without a second create.
    Named("B").SetActive(true);
    Named("B").SetActive(false);
    RunFrames();
    Named("B").SetActive(true);
    RunFrames();
    EXPECT_EQ(Heard(), "B.create B.enable B.disable B.enable B.start ");
    EXPECT_EQ(Named("A").Require<Probe>().frames, 4);
    EXPECT_EQ(Named("B").Require<Probe>().frames, 1);
}

TEST_F(Hooks, HandlesEmptyAtOnceAndStayEmptyWhenTheirPlaceIsReused) {
    LoadScene(R"(<Object name="A"><Object name="B"><Probe/></Object></Object>)");
    const Handle<Probe> probe = Named("B").Get<Probe>();
    Heard();
    Named("A").Destroy();
    EXPECT_EQ(Heard(), "B.disable B.destroy ");

    // New probes may take over the freed place. The old handle must not come to life again and
    // refer to one of them.
    for (int i = 0; i < 5; ++i) Object::Create("New").Add<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(*probe, std::logic_error);
}

TEST_F(Hooks, TheOldSceneGoesFirstAndKeptObjectsStay) {
    AddResource("scenes/Next.xml", R"(<Scene><Object name="New"><Probe/></Object></Scene>)");
    LoadScene(R"(<Object name="Old"><Probe/><Object name="Kept"><Probe/></Object></Object>)");
    Named("Kept").KeepAcrossScenes();
    RunFrames();
    Heard();

    const auto progress = Scenes::LoadGradually("Next");
    RunFrames();
    EXPECT_FALSE(progress->isDone);
    RunFrames();
    EXPECT_TRUE(progress->isDone);
    EXPECT_EQ(Heard(), "Old.disable Old.destroy New.create New.enable New.start ");

    Scenes::Load("Absent");
    RunFrames();
    EXPECT_EQ(TakeFaults(), "scenes/Absent.xml: no such file\n");
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_TRUE(Named("Kept").IsActive());
}

TEST_F(Hooks, TemplatesAreInertAndCopiesReferToTheirOwnParts) {
    AddResource("templates/pair.xml", R"(<Template><Probe other="Inner"/>
                                           <Object name="Inner"><Probe other="@pair"/></Object></Template>)");
    Object& original = Templates::Get("pair");
    RunFrames();
    EXPECT_EQ(Heard(), "");

    Object& copy = original.Instantiate();
    // Both references lead into the copy. Had they been copied as they stand, they would still
    // point at the template's own parts.
    const Handle<Probe> inner = copy.Require<Probe>().other;
    EXPECT_EQ(inner->object().parent(), &copy);
    EXPECT_EQ(inner->other, copy.Get<Probe>());
}

TEST_F(Hooks, WhatTheSceneHoldsIsFoundAnewAfterEveryChangeThatMatters) {
    LoadScene(R"(<Object name="A"><Probe/></Object> <Object name="B"><Object name="C"><Probe/></Object></Object>)");
    const auto names = [] {
        std::string found;
        for (Probe& probe : Alive(Scenes::FindAll<Probe>())) found += probe.object().name;
        return found;
    };
    EXPECT_EQ(names(), "AC");
    EXPECT_EQ(names(), "AC");

    Named("B").Add<Probe>();
    EXPECT_EQ(names(), "ABC");
    Named("A").SetParent(&Named("C"));
    // The order follows the tree, parents before children: A now hangs below C, which hangs below
    // B, hence BCA.
    EXPECT_EQ(names(), "BCA");
    Named("B").SetSiblingIndex(1);
    Object::Create("D");
    EXPECT_EQ(names(), "BCA");
    Named("C").Require<Probe>().RemoveFromObject();
    EXPECT_EQ(names(), "BA");
    Named("A").Destroy();
    EXPECT_EQ(names(), "B");
    Instantiate(Named("B").Require<Probe>());
    EXPECT_EQ(names(), "BB");
}

TEST_F(Hooks, TimeScaleSlowsFixedStepsAndMinimisingStopsFrames) {
    Probe& probe = Object::Create("A").Add<Probe>();
    Time::SetScale(0.5f);
    RunSeconds(2);
    EXPECT_NEAR(probe.fixedSteps, 50, 1);
    Heard();

    display().Post({.kind = platform::DisplayEvent::Kind::Paused});
    RunSeconds(5);
    display().Post({.kind = platform::DisplayEvent::Kind::Resumed});
    RunFrames(2);
    EXPECT_EQ(Heard(), "A.pause A.resume ");
    // Two seconds at 60 frames each give 120, and two more follow the pause. The five seconds
    // asleep count as real time only; at half speed they would have brought the game's clock to
    // about 3.5.
    EXPECT_EQ(probe.frames, 122);
    EXPECT_NEAR(Time::RealNow(), 7, 0.05);
    EXPECT_NEAR(Time::Now(), 1.05, 0.02);
}

TEST_F(Hooks, ListenersMayChangeTheirEventWhileItRuns) {
    Event<int> event;
    Probe& a = Object::Create("A").Add<Probe>();
    Probe& b = Object::Create("B").Add<Probe>();
    Probe& c = Object::Create("C").Add<Probe>();
    event.Add(a, [&](Probe& self, int) {
        // The listener keeps running after its own removal and still uses what it captured. B,
        // destroyed before its turn, is skipped in the same round, and the listener added here is
        // first heard in the next round, after C.
        self.Note("once");
        event.Remove(self);
        event.Add(self, [](Probe& again, int) { again.Note("late"); });
        b.object().Destroy();
    });
    event.Add(b, [](Probe& self, int) { self.Note("dead"); });
    event.Add(c, [](Probe& self, int value) { self.Note(std::to_string(value)); });
    Heard();

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(Heard(), "A.once B.disable B.destroy C.1 C.2 A.late ");
}

}  // namespace
}  // namespace lark
