#include "economy/lives/lives_event_displays.h"

#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"

namespace lark::Brisolt::Common::Quillmoor::Display {
namespace {

template <class Display>
void FollowLives(Display& display, LivesManager& lives) {
    lives.OnLivesChanged.Add(display, &Display::OnLivesChanged);
    display.OnLivesChanged({lives.Lives(), lives.HasInfiniteLives(), lives.LivesText()});
}

}  // namespace

void LivesNumberTextDisplay::OnCreate() {
    if (auto* lives = Locator::Get<LivesManager>()) FollowLives(*this, *lives);
}

void LivesNumberTextDisplay::OnLivesChanged(const LivesStatus& status) {
    Require<Text>().text = status.LivesText;
}

void TimeToNextLifeTextDisplay::OnCreate() {
    auto* lives = Locator::Get<LivesManager>();
    if (!lives) return;
    lives->OnRecoveryTimeChanged.Add(*this, &TimeToNextLifeTextDisplay::OnTimeToNextLifeChanged);
    OnTimeToNextLifeChanged(lives->RemainingTimeString());
}

void TimeToNextLifeTextDisplay::OnTimeToNextLifeChanged(const std::string& text) {
    Require<Text>().text = text;
}

void LivesNumberSpriteDisplay::Describe(Description<LivesNumberSpriteDisplay>& type) {
    type.Field("lifeTemplate", &LivesNumberSpriteDisplay::lifeTemplate)
        .Field("infiniteTemplate", &LivesNumberSpriteDisplay::infiniteTemplate);
}

void LivesNumberSpriteDisplay::OnCreate() {
    auto* lives = Locator::Get<LivesManager>();
    if (!lives) return;
    lives->OnMaxLivesChanged.Add(*this, &LivesNumberSpriteDisplay::OnMaxLivesChanged);
    OnMaxLivesChanged(lives->MaxLives());
    FollowLives(*this, *lives);
}

void LivesNumberSpriteDisplay::OnMaxLivesChanged(int max) {
    while (std::ssize(lifeSprites) < max) lifeSprites.emplace_back(AddSprite(*lifeTemplate, "LifeSprite"));
    for (; std::ssize(lifeSprites) > std::max(max, 0); lifeSprites.pop_back()) lifeSprites.back()->Destroy();
}

void LivesNumberSpriteDisplay::OnLivesChanged(const LivesStatus& status) {
    if (status.HasInfiniteLives && !_infiniteLifeSprite) {
        _infiniteLifeSprite = AddSprite(*infiniteTemplate, "InfiniteLives");
    }
    if (_infiniteLifeSprite) _infiniteLifeSprite->SetActive(status.HasInfiniteLives);

    const int shown = status.HasInfiniteLives ? 0 : status.CurrentLives;
    if (std::ssize(lifeSprites) < shown) OnMaxLivesChanged(shown);
    for (int index = 0; index < std::ssize(lifeSprites); ++index) lifeSprites[index]->SetActive(index < shown);
}

Object& LivesNumberSpriteDisplay::AddSprite(const Object& original, std::string name) {
    Object& sprite = original.Instantiate(&object());
    sprite.name = std::move(name);
    sprite.SetActive(false);
    return sprite;
}

}  // namespace lark::Brisolt::Common::Quillmoor::Display
