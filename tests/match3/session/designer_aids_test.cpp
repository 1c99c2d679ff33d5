/*
 * Exercises aids for building levels: starting one without its popup, letting it play itself,
 * laying out a crowded goal panel, saving goals and generators, and choosing the tags a cell
 * shows. The tag test needs only parsed cell settings, while the others run in the level fixture.
 * The saving test goes full circle, from live objects to XML text and back into fresh records, so
 * a value must be both written and read rightly to pass.
 */
#include <pugixml.hpp>

#include "app/pages/question.h"
#include "engine/scene/description.h"
#include "match3/pieces/chips/ingredient_chip.h"
#include "match3/pieces/modifiers/ingredient_holder.h"
#include "match3/pieces/modifiers/water.h"
#include "match3/session/board/slot.h"
#include "match3/session/board/slot_generator.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/flow/start_level_button.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/hud/target_panel.h"
#include "support/level_fixture.h"

namespace lark {
namespace {

/// What no shipped scene uses.
using DesignerAids = LevelFixture;

TEST_F(DesignerAids, ALevelStartsWithoutItsPopupAndPlaysItself) {
    OpenScene();
    LevelAssistant::RunAI();
    LevelAssistant::TestLevel(8);
    RunScript("until BoostersMenu\n tap BoostersMenu/Start");
    ASSERT_TRUE(RunUntil(Question::IsOpen));
    // Counted while the question is open. After the answer the test taps nothing more, so the
    // three moves are spent by the game itself.
    const int moves = session().GetMovesCount();
    RunScript("tap Answer1");
    EXPECT_TRUE(RunUntil([&] { return session().GetMovesCount() <= moves - 3; }));
    EXPECT_EQ(session().level(), 8);
}

TEST_F(DesignerAids, AnAutomaticStartPlaysTheSelectedLevel) {
    OpenScene();
    // The component on a new object is all that asks for the start; the script only passes the
    // boosters menu.
    Object::Create("Start").Add<StartLevelEnable>();
    RunScript("until BoostersMenu\n tap BoostersMenu/Start");
    EXPECT_TRUE(RunUntil(SessionInfo::IsPlaying));
}

TEST_F(DesignerAids, ACrowdedGoalPanelKeepsTheColoursApart) {
    Play({.rows = "r r g r+G \n b y p o",
          .goals = Collect({5, 5, 5}) + Goal("GlassGoal") + Goal("RocketChipGoal", "count", 1)});
    Object& holder = Object::Create("Panel");
    // The holder stays inactive until the four handles are filled, so that the panel does not
    // start up with empty ones.
    holder.SetActive(false);
    auto& panel = holder.Add<TargetPanel>();
    for (Handle<Object>* part : {&panel.colorGoals, &panel.halfGoals1, &panel.halfGoals2, &panel.separator}) {
        *part = Object::Create("Part", &holder);
    }
    // Hidden beforehand, so that finding it active at the end shows that the panel turned it on.
    panel.separator->SetActive(false);
    holder.SetActive(true);

    // The three colours fill the first half, and the glass and rocket goals share the second.
    EXPECT_EQ(panel.halfGoals1->children().size(), 3);
    EXPECT_EQ(panel.halfGoals2->children().size(), 2);
    EXPECT_TRUE(panel.separator->IsActiveSelf());
}

TEST_F(DesignerAids, GoalsAndGeneratorsReadBackWhatTheySaved) {
    Play({.rows = "r+W r g r \n b y p o",
          .goals = Collect({9, 4}) + Goal("RocketChipGoal", "count", 2) + Goal("TimerGoal", "timer", 500),
          .legend = R"(<c symbol="W" name="Generator" type="2"><p name="probability_Pearl" value="0.256"/>
                         <p name="condition_Ingredient" value="1"/></c>)"});
    // The drawing's top row is y = 1, so the cell marked W is (0, 1). The charge is set by hand to
    // give the save something known to hold.
    Slot::all.Find({0, 1})->modifiers.at(0)->As<SlotGenerator>()->charge = {ItemColor::Purple, ItemColor::Red};
    pugi::xml_document saved;
    // pugixml copies the string it is given, so the temporary may end with this statement.
    saved.load_string(session().ToXml().c_str());

    std::vector<LevelGoalInfo> goals;
    for (const ILevelGoal& goal : Alive(session().goals)) {
        // Each goal finds its own element by its object's name and fills a new record, which keeps
        // the records in the session's order.
        goal.Deserialize(saved.first_child().child("goals").child(goal.object().name.c_str()), goals.emplace_back());
    }
    // Two colours were asked for, 9 and 4: "count" holds how many colours there are, and
    // "count_1", numbered from 0, the amount of the second.
    EXPECT_EQ(goals[0]["count"].Int(), 2);
    EXPECT_EQ(goals[0]["count_1"].Int(), 4);
    EXPECT_EQ(goals[1]["count"].Int(), 2);
    EXPECT_NEAR(goals[2]["timer"].Int(), 500, 3);

    SlotContent generator;
    SlotGenerator& live = *Slot::all.Find({0, 1})->modifiers.at(0)->As<SlotGenerator>();
    // Emptied first, so the colours found at the end must come from the saved text.
    live.charge.clear();
    live.Deserialize(saved.select_node("//Generator").node(), generator);
    // The probability comes back with two decimals: 0.256 as 0.26.
    EXPECT_FLOAT_EQ(generator["probability_Pearl"].Float, 0.26f);
    EXPECT_TRUE(generator["condition_Ingredient"].Bool());
    EXPECT_FALSE(generator.HasParameter("charge")) << "the charge is the generator's own";
    for (const LevelParameter& parameter : generator.parameters) EXPECT_EQ(parameter.Text, "") << parameter.name;
    EXPECT_THAT(live.charge, testing::ElementsAre(ItemColor::Purple, ItemColor::Red));
}

TEST(DesignerTags, EachTagShowsOnTheCellsThatHoldItsPiece) {
    struct Case {
        const char* content;
        bool water, holder, ingredients;
    };
    for (const Case& each : std::initializer_list<Case>{
             {R"(<c name="Water" type="2"/>)", true, false, false},
             {R"(<c name="IngredientHolder" type="2"/>)", false, true, false},
             {R"(<c name="Generator" type="2"><p name="condition_Ingredient" value="1"/></c>)", false, false, true},
             {R"(<c name="Generator" type="2"><p name="condition_Ingredient" value="0"/></c>)", false, false, false},
             {R"(<c name="Glass" type="2"/>)", false, false, false}}) {
        // The cell is built from settings alone, with no level running. The two generators differ
        // only in condition_Ingredient, so that value, not the generator, decides the ingredient
        // tag.
        SlotSettings cell;
        cell.content.push_back(SlotContent::Parse(each.content));
        EXPECT_EQ(Water::IsTagVisible(cell), each.water) << each.content;
        EXPECT_EQ(IngredientHolder::IsTagVisible(cell), each.holder) << each.content;
        EXPECT_EQ(IngredientChip::IsTagVisible(cell), each.ingredients) << each.content;
    }
}

}  // namespace
}  // namespace lark
