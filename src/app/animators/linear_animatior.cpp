#include "app/animators/linear_animatior.h"

#include "engine/render/drawable.h"
#include "engine/scene/description.h"

namespace lark {

void LinearAnimatior::Describe(Description<LinearAnimatior>& type) {
    type.Field("localTime", &LinearAnimatior::localTime)
        .Field("realTime", &LinearAnimatior::realTime)
        .Field("rotZ", &LinearAnimatior::rotZ)
        .Field("rotZvelocity", &LinearAnimatior::rotZvelocity)
        .Field("sizeX", &LinearAnimatior::sizeX)
        .Field("sizeY", &LinearAnimatior::sizeY)
        .Field("posX", &LinearAnimatior::posX)
        .Field("posY", &LinearAnimatior::posY)
        .Field("alpha", &LinearAnimatior::alpha);
}

void LinearAnimatior::OnStart() {
    rotationOffset_ = transform().rotation;
    sizeOffset_ = transform().scale;
    positionOffset_ = transform().position;
    if (alpha) alphaOffset_ = Require<Drawable>().color.a;
}

void LinearAnimatior::OnFrame() {
    const Timebase timebase = realTime ? Timebase::Real : Timebase::Game;
    elapsed_ += Time::Delta(timebase);
    const double t = localTime ? elapsed_ : Time::Now(timebase);
    const auto byAngle = [t](Wave wave) {
        return wave.ampl * static_cast<float>(std::sin(wave.phase + wave.freq * t));
    };
    const auto byTime = [&](Wave wave) { return byAngle({wave.ampl, wave.freq, wave.phase * wave.freq}); };

    Transform& pose = transform();
    if (rotZ || rotZvelocity != 0) {
        const auto turned = static_cast<float>(std::fmod(rotZvelocity * t, 360));
        pose.rotation = rotationOffset_ + byTime(rotZ.value_or(Wave{})) + turned;
    }
    if (sizeX) pose.scale.x = sizeOffset_.x + byAngle(*sizeX);
    if (sizeY) pose.scale.y = sizeOffset_.y + byAngle(*sizeY);
    if (posX) pose.position.x = positionOffset_.x + byAngle(*posX);
    if (posY) pose.position.y = positionOffset_.y + byAngle(*posY);
    if (alpha) Require<Drawable>().color.a = Clamp01(alphaOffset_ + byTime(*alpha));
}

bool ParseValue(std::string_view text, LinearAnimatior::Wave& wave) {
    const auto numbers = SplitList(text, ' ');
    wave = {};
    return (numbers.size() == 2 || (numbers.size() == 3 && ParseValue(numbers[2], wave.phase))) &&
           ParseValue(numbers[0], wave.ampl) && ParseValue(numbers[1], wave.freq);
}

}  // namespace lark
