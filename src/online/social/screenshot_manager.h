#pragma once

#include "engine/render/owned_sprite.h"
#include "engine/scene/component.h"
#include "house/rooms/room_manager.h"

namespace lark {

class Camera;
class CPanel;
class Image;
class QuorvLabel;

/// Takes a picture of the whole house, with every room open, and offers it framed and with a quote for sharing.
class ScreenshotManager final : public Component {
public:
    static void Describe(Description<ScreenshotManager>& type);

    void TakeScreenshot();
    /// Shows the picture, when there is one.
    void ScreenshotCaptured(OwnedSprite picture);
    void AddQuote();
    void RemoveQuote();
    /// Of the quote: 0 top, 1 middle, 2 bottom.
    void Alignment(int option);
    void Cancel();
    /// Shares the card as it looks now.
    void Share();
    void OnStart() override;

    Handle<Image> pictureHolder;
    /// The controls of the house, which are kept out of the picture.
    Handle<Object> SnapShotFrame;
    Handle<Object> WhiteBG;
    Handle<CPanel> SharePanel;
    Handle<RoomManager> RM;
    /// Those opened for the picture.
    std::vector<Rooms> Rooms_List;
    int QuotesAmount = 1;
    Handle<QuorvLabel> Quote_text;
    /// The house's own.
    Handle<Camera> main;
    /// Disabled. It sees the whole house.
    Handle<Camera> screenshotCam;
    /// Disabled. It sees the panel's canvas, once that stands in the world, as the screen shows it.
    Handle<Camera> newCam;

private:
    /// Takes the picture, flashes, and offers it.
    Sequence Delay();
    OwnedSprite CaptureHouse();
    /// Draws the screen through `newCam` and shares it.
    Sequence Test();

    OwnedSprite picture_;
    /// The last picture of the card, as a file.
    std::string sharedPng_;
};

}  // namespace lark
