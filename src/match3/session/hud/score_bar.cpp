#include "match3/session/hud/score_bar.h"

#include <fmt/core.h>

#include "core/plugin_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

/// How much of the third star's score rolls by in a second.
constexpr float kRollSpeed = 0.3f;

const SessionInfo& Session() {
    return *SessionInfo::current;
}

float ShareOfBar(int score) {
    return Clamp01(static_cast<float>(score) / static_cast<float>(std::max(Session().design().thirdStarScore, 1)));
}

const RunReset kForgetListeners{[] { ScoreBar::onStarGet.RemoveAll(); }};

}  // namespace

void ScoreCounter::OnEnable() {
    current_ = static_cast<float>(Session().score);
    OnFrame();
}

void ScoreCounter::OnFrame() {
    const float speed = kRollSpeed * static_cast<float>(Session().design().thirdStarScore);
    current_ = MoveTowards(current_, static_cast<float>(Session().score), speed * Time::MotionDelta(Timebase::Real));
    Require<Text>().text = std::to_string(std::lround(current_));
}

void ScoreBar::OnEnable() {
    current_ = Session().GetStarCount();
    Require<Image>().fillAmount = ShareOfBar(Session().score);
}

void ScoreBar::OnFrame() {
    Require<Image>().fillAmount = ShareOfBar(Session().score);
    while (current_ < Session().GetStarCount()) onStarGet.Invoke(StarType{++current_});
}

void ScoreBarNotch::Describe(Description<ScoreBarNotch>& type) {
    type.Field("star", &ScoreBarNotch::star);
}

void ScoreBarNotch::OnEnable() {
    const float width = object().parent()->transform().LocalRect().Size().x;
    const float x = width * (ShareOfBar(Session().design().ScoreFor(star)) - 0.5f);
    PluginExtension::SetLocalX(transform(), std::clamp(x, -width / 2, kRightmost));
}

void ScoreBarStar::Describe(Description<ScoreBarStar>& type) {
    type.Field("starType", &ScoreBarStar::starType);
}

void ScoreBarStar::OnEnable() {
    ScoreBar::onStarGet.Add(*this, &ScoreBarStar::OnStarGet);
    Require<Image>().SetEnabled(starType <= Session().GetStar());
}

void ScoreBarStar::OnDisable() {
    ScoreBar::onStarGet.Remove(*this);
}

void ScoreBarStar::OnStarGet(StarType star) {
    if (star != starType) return;
    Require<Image>().SetEnabled(true);
    ClipPlayer& player = Require<ClipPlayer>();
    player.Play(player.defaultClip);
}

}  // namespace lark
