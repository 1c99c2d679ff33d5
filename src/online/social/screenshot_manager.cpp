/*
 * Takes a picture of the house and turns it into a card to share. `TakeScreenshot` starts `Delay`,
 * which hides the controls, captures the house with its locked rooms opened, flashes white and
 * shows the share panel. There the quote can be set, aligned or removed before `Share` draws the
 * card through a second camera. `UIManager::dialogueOpen` stays set from the capture until
 * `Cancel`, which brings the controls back.
 */
#include "online/social/screenshot_manager.h"

#include "app/labels/item_counter.h"
#include "app/labels/quorv_label.h"
#include "app/pages/c_panel.h"
#include "app/sound/audio_assistant.h"
#include "core/locator.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/room_manager.h"
#include "platform/device.h"
#include "platform/random.h"

namespace lark {
namespace {

constexpr const char* kStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
// Has "null" where `QuoteKey` puts a number, so no drawn quote can have the same key.
constexpr const char* kNoQuote = "MotivationalQuotes/null";

std::string QuoteKey(int number) {
    return fmt::format("MotivationalQuotes/{}", number);
}

}  // namespace

void ScreenshotManager::Describe(Description<ScreenshotManager>& type) {
    using Self = ScreenshotManager;
    type.Field("pictureHolder", &Self::pictureHolder)
        .Field("SnapShotFrame", &Self::SnapShotFrame)
        .Field("WhiteBG", &Self::WhiteBG)
        .Field("SharePanel", &Self::SharePanel)
        .Field("QuotesAmount", &Self::QuotesAmount)
        .Field("Quote_text", &Self::Quote_text)
        .Field("main", &Self::main)
        .Field("screenshotCam", &Self::screenshotCam)
        .Field("newCam", &Self::newCam)
        .Action("TakeScreenshot", &Self::TakeScreenshot)
        .Action("AddQuote", &Self::AddQuote)
        .Action("RemoveQuote", &Self::RemoveQuote)
        .Action("Alignment", &Self::Alignment)
        .Action("Cancel", &Self::Cancel)
        .Action("Share", &Self::Share);
}

void ScreenshotManager::OnStart() {
    RM = Locator::Get<RoomManager>();
    // Hidden until `ScreenshotCaptured` has a picture for it.
    pictureHolder->object().SetActive(false);
}

void ScreenshotManager::TakeScreenshot() {
    platform::Device& device = platform::Device::Get();
    // The first tap only asks.
    if (!device.HasPermission(kStoragePermission)) return device.RequestPermission(kStoragePermission);
    StartSequence(Delay());
    AudioAssistant::Shot("Shutter");
}

void ScreenshotManager::ScreenshotCaptured(OwnedSprite picture) {
    // An empty picture changes nothing, so an earlier one is kept.
    if (!picture) return;
    // The image is given only a sprite, so the member has to own the picture for as long as it is
    // shown.
    picture_ = std::move(picture);
    pictureHolder->sprite = picture_.sprite();
    pictureHolder->object().SetActive(true);
}

Sequence ScreenshotManager::Delay() {
    // Covered from the flash on: the back key would open the quit question over a house whose buttons are hidden.
    UIManager::dialogueOpen = true;
    // The controls must be gone before the capture on the next line, or they would be in the
    // picture.
    SnapShotFrame->SetActive(false);
    ScreenshotCaptured(CaptureHouse());
    co_await RealSeconds(0.02f);
    // The white cover goes up only after the capture, so the flash itself is not in the picture.
    WhiteBG->SetActive(true);
    co_await RealSeconds(0.2f);
    WhiteBG->SetActive(false);
    co_await RealSeconds(0.2f);
    SharePanel->SetVisible(true);
    // Set again in case the flag was cleared during the waits or as the panel came up.
    UIManager::dialogueOpen = true;
}

/// The rooms are opened and locked again within this one call, so that no frame, save or change of scene ever finds
/// them open.
OwnedSprite ScreenshotManager::CaptureHouse() {
    // Copies the locked rooms before any is opened, because afterwards their flags would no longer
    // tell which to lock again. If rooms 3 and 4 of five are locked, only those two are opened and
    // locked, and the others are not touched.
    Rooms_List.clear();
    for (const Rooms& room : RM->rooms) {
        if (room.isRoomLocked) Rooms_List.push_back(room);
    }
    for (const Rooms& room : Rooms_List) RM->UnlockRoom(room.roomIndex);
    // The house's camera makes way, so that the capture is drawn through the one that sees the
    // whole house.
    main->object().SetActive(false);
    screenshotCam->object().SetActive(true);
    const OwnedSprite picture(SceneRenderer::Capture());
    for (const Rooms& room : Rooms_List) RM->lockRoom(room.roomIndex);
    screenshotCam->object().SetActive(false);
    main->object().SetActive(true);
    return picture;
}

void ScreenshotManager::AddQuote() {
    Quote_text->localized = true;
    // Nothing rules out the present quote, so the same one can be drawn twice running.
    Quote_text->key = QuoteKey(CosmeticRandom().Range(0, QuotesAmount));
    Quote_text->delay = 0;
}

void ScreenshotManager::RemoveQuote() {
    Quote_text->localized = true;
    Quote_text->key = kNoQuote;
    Quote_text->delay = 0;
}

void ScreenshotManager::Alignment(int option) {
    using Align = decltype(TextFormat::valign);
    // The order is that of the option numbers set in the scene data. Numbers outside it leave the
    // quote as it is.
    constexpr std::array kOptions{Align::Top, Align::Middle, Align::Bottom};
    if (option < 0 || option >= std::ssize(kOptions)) return;
    // Each of them centred across.
    TextFormat& format = Quote_text->Require<Text>().format;
    format.valign = kOptions[option];
    format.align = TextFormat::Align::Centre;
}

// Undoes what `Delay` set up. The quote goes too, so that the next card starts without one.
void ScreenshotManager::Cancel() {
    pictureHolder->object().SetActive(false);
    SharePanel->SetVisible(false);
    SnapShotFrame->SetActive(true);
    RemoveQuote();
    UIManager::dialogueOpen = false;
}

void ScreenshotManager::Share() {
    StartSequence(Test());
}

// Stands the canvas in the world for a moment, so that a camera can draw it into a picture. An
// orthographic size is half the height seen, so a screen 1920 high gives 960.
Sequence ScreenshotManager::Test() {
    Canvas& canvas = Require<Canvas>();
    main->object().SetActive(false);
    canvas.inWorld = true;
    // The canvas keeps its art units in the world, so this shows it where the screen did.
    newCam->orthographicSize = Screen::Size().y / 2;
    newCam->object().SetActive(true);
    // Captured while the canvas stands in the world and `newCam` has taken over from `main`. The
    // member keeps the file after this sequence has ended.
    sharedPng_ = platform::EncodePng(SceneRenderer::Capture());
    co_await RealSeconds(0.2f);
    // Canvas and cameras are put back before the device's share dialog is called.
    canvas.inWorld = false;
    newCam->object().SetActive(false);
    main->object().SetActive(true);
    co_await RealSeconds(0.1f);
    platform::Device::Get().Share({}, {}, sharedPng_);
}

}  // namespace lark
