/*
 * Shows the session's score as a rolling number, a filling bar and stars that light up. Each part
 * reads the score or stars from the current session. ScoreBar alone watches for new stars and
 * announces them through the static `onStarGet`, to which each ScoreBarStar listens while enabled.
 */
#include "match3/session/hud/score_bar.h"

#include <fmt/core.h>

#include "core/plugin_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

/// How much of the third star's score rolls by in a second.
constexpr float kRollSpeed = 0.3f;

const SessionInfo& Session() {
    return *SessionInfo::current;
}

float ShareOfBar(int score) {
    // The lower bound of 1 avoids dividing by zero. A score of 1500 with the third star at 3000
    // gives 0.5, and anything past the third star stays at 1.
    return Clamp01(static_cast<float>(score) / static_cast<float>(std::max(Session().design().thirdStarScore, 1)));
}

const RunReset kForgetListeners{[] { ScoreBar::onStarGet.RemoveAll(); }};

}  // namespace

void ScoreCounter::OnCreate() {
    label = Require<Text>();
}

void ScoreCounter::OnEnable() {
    // Starting from the present score keeps the number from rolling up from an old value.
    current = static_cast<float>(Session().score);
    OnFrame();
}

void ScoreCounter::OnFrame() {
    target = static_cast<float>(Session().score);
    const float speed = kRollSpeed * static_cast<float>(Session().design().thirdStarScore);
    // With the third star at 10000 the number rolls 3000 points a second, whatever the size of the
    // gain.
    current = MoveTowards(current, target, speed * Time::MotionDelta(Timebase::Real));
    label->text = std::to_string(std::lround(current));
}

void ScoreBar::OnCreate() {
    image = Require<Image>();
}

void ScoreBar::OnEnable() {
    // Stars already earned count as announced, so enabling the bar does not light them again.
    if (SessionAssistant::main) current = static_cast<float>(Session().GetStarCount());
}

void ScoreBar::OnFrame() {
    image->fillAmount = ShareOfBar(Session().score);
    // One call a star: a score that passes two at once lights both.
    while (current < static_cast<float>(Session().GetStarCount())) {
        current += 1;
        onStarGet.Invoke(StarType{static_cast<int>(current)});
    }
}

void ScoreBarNotch::Describe(Description<ScoreBarNotch>& type) {
    type.Field("star", &ScoreBarNotch::star);
}

void ScoreBarNotch::OnCreate() {
    rect = &transform();
}

void ScoreBarNotch::OnEnable() {
    const float width = object().parent()->transform().LocalRect().Size().x;
    // Positions are measured from the middle: in a bar 400 wide, a share of 0.25 lands at -100.
    const float x = width * (ShareOfBar(Session().design().ScoreFor(star)) - 0.5f);
    PluginExtension::SetLocalX(transform(), std::clamp(x, -width / 2, kRightmost));
}

void ScoreBarStar::Describe(Description<ScoreBarStar>& type) {
    type.Field("starType", &ScoreBarStar::starType);
}

void ScoreBarStar::OnCreate() {
    anim = Require<ClipPlayer>();
    image = Require<Image>();
    state = anim->defaultClip.name();
}

void ScoreBarStar::OnEnable() {
    ScoreBar::onStarGet.Add(*this, &ScoreBarStar::OnStarGet);
    // Scale 0 hides the star, and it stays so if there is no session to refresh it from.
    transform().SetScale(0);
    if (!SessionInfo::current) return;
    filled = starType <= Session().GetStar();
    Refresh();
}

void ScoreBarStar::Refresh() {
    image->SetEnabled(filled);
    // Puts back the pose, which a clip broken off midway could have left changed.
    transform().position = {};
    transform().rotation = 0;
    transform().SetScale(1);
}

void ScoreBarStar::OnDisable() {
    ScoreBar::onStarGet.Remove(*this);
}

void ScoreBarStar::OnStarGet(StarType star) {
    if (star != starType || !object().IsActive()) return;
    image->SetEnabled(true);
    anim->SetEnabled(true);
    anim->Play(state);
}

}  // namespace lark
