/*
 * Puts the events of the lives component on screen. Two displays copy the text they are handed to
 * the label on their own object; the third keeps a list of sprites and switches on as many as
 * there are lives. OnMaxLivesChanged sets the length of that list, and OnLivesChanged chooses what
 * is shown within it, lengthening it first when the lives exceed it.
 */
#include "economy/lives/lives_event_displays.h"

#include "core/collections.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "platform/log.h"

namespace lark::Brisolt::Common::Quillmoor::Display {

void LivesNumberTextDisplay::Describe(Description<LivesNumberTextDisplay>& type) {
    type.Action("OnLivesChanged", &LivesNumberTextDisplay::OnLivesChanged);
}

void LivesNumberTextDisplay::OnLivesChanged(const LivesStatus& status) {
    Require<Text>().text = status.LivesText;
}

void TimeToNextLifeTextDisplay::Describe(Description<TimeToNextLifeTextDisplay>& type) {
    type.Action("OnTimeToNextLifeChanged", &TimeToNextLifeTextDisplay::OnTimeToNextLifeChanged);
}

void TimeToNextLifeTextDisplay::OnTimeToNextLifeChanged(const std::string& text) {
    Require<Text>().text = text;
}

void LivesNumberSpriteDisplay::Describe(Description<LivesNumberSpriteDisplay>& type) {
    type.Field("lifeTemplate", &LivesNumberSpriteDisplay::lifeTemplate)
        .Field("infiniteTemplate", &LivesNumberSpriteDisplay::infiniteTemplate)
        .Action("OnMaxLivesChanged", &LivesNumberSpriteDisplay::OnMaxLivesChanged)
        .Action("OnLivesChanged", &LivesNumberSpriteDisplay::OnLivesChanged);
}

void LivesNumberSpriteDisplay::OnMaxLivesChanged(int max) {
    while (std::ssize(lifeSprites) < max) lifeSprites.emplace_back(AddSprite(*lifeTemplate, "LifeSprite"));
    while (std::ssize(lifeSprites) > max) {
        // Reached when `max` is negative: the list is then empty and still longer than asked, and
        // RemoveSprite needs an element to take.
        if (lifeSprites.empty()) return Log::Error("Lives display contains no life sprites.");
        RemoveSprite();
    }
}

/// The first hidden one, or else the first.
void LivesNumberSpriteDisplay::RemoveSprite() {
    // Taking hidden sprites first keeps the shown count right for as long as possible: 5 sprites
    // with 3 shown, cut to 3, lose just the two hidden ones.
    auto sprite = std::ranges::find_if(lifeSprites, [](Handle<Object> life) { return !life->IsActiveSelf(); });
    if (sprite == lifeSprites.end()) sprite = lifeSprites.begin();
    (*sprite)->Destroy();
    lifeSprites.erase(sprite);
}

void LivesNumberSpriteDisplay::OnLivesChanged(const LivesStatus& status) {
    const auto isShown = [](Handle<Object> life) { return life->IsActiveSelf(); };
    if (status.HasInfiniteLives) {
        for (Handle<Object> life : lifeSprites) life->SetActive(false);
        // Made when first needed and then kept, hidden, for the next unlimited period.
        if (!_infiniteLifeSprite) _infiniteLifeSprite = AddSprite(*infiniteTemplate, "InfiniteLives");
        _infiniteLifeSprite->SetActive(true);
        return;
    }
    if (_infiniteLifeSprite) _infiniteLifeSprite->SetActive(false);
    // Lives may exceed the maximum: 7 lives with 5 sprites add two more. Without them the loop
    // below would run out of hidden sprites and dereference the end of the list.
    if (std::ssize(lifeSprites) < status.CurrentLives) OnMaxLivesChanged(status.CurrentLives);
    // At most one of these two loops has work to do. Going from 2 shown to 4 switches on the first
    // two hidden ones.
    while (Utils::Count(lifeSprites, isShown) < status.CurrentLives) {
        (*std::ranges::find_if_not(lifeSprites, isShown))->SetActive(true);
    }
    while (Utils::Count(lifeSprites, isShown) > status.CurrentLives) {
        (*std::ranges::find_if(lifeSprites, isShown))->SetActive(false);
    }
}

Object& LivesNumberSpriteDisplay::AddSprite(const Object& original, std::string name) {
    if (!_container) _container = object();
    Object& sprite = original.Instantiate(&*_container);
    sprite.name = std::move(name);
    sprite.transform().SetScale(1);
    // Starts hidden, so adding a sprite does not change the number of lives shown; the caller
    // switches it on.
    sprite.SetActive(false);
    return sprite;
}

}  // namespace lark::Brisolt::Common::Quillmoor::Display
