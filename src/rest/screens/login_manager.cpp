/*
 * Leads the player from the welcome page to the next scene, by registration or by login.
 * Registration runs from CountryButton::SelectCountry through RegistrarUsuario to ValidarUsuario,
 * which opens the game type page, and TipoDeJuego then leaves the scene. A login runs from
 * LoginUser to validarLogin, which changes the scene itself. Form values reach CreateUser through
 * its static fields, so they are set before the request starts. The endpoint components and the
 * scene loader are found by object name when the scene starts.
 */
#include "rest/screens/login_manager.h"

#include "app/scenes/scene_change_manager.h"
#include "core/localization_assistant.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/waits.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/store.h"
#include "rest/account/create_user.h"
#include "rest/account/login_user.h"
#include "rest/screens/show.h"

namespace lark::Pelmo {
namespace {

// These are indexes into `paneles`, so they have to match the order of the list in the scene.
constexpr int kWelcomePage = 0;
constexpr int kRegistrationPage = 3;
constexpr int kLoginPage = 4;
constexpr int kGameTypePage = 6;

constexpr std::string_view kCutScene = "_CutScene";
/// What a story player of an earlier scene may leave behind, kept across scenes.
constexpr std::string_view kLeftoverStage = "StoryStage";
constexpr std::string_view kUserMenuScene = "UserMenuOff";

/// The object with the endpoint components.
constexpr std::string_view kJson = "Json";
/// The object with the scene loader. Only the first one of the run stays.
constexpr std::string_view kLoadingCanvas = "LoadingCanvas";
// CountryButton finds the LoginManager by this object name.
constexpr std::string_view kManager = "Manager";

SceneChangeManager& LoaderOn(const Handle<Object>& loadingCanvas) {
    return loadingCanvas->Require<SceneChangeManager>();
}

// The flag is static and outlives the scene, so it needs a reset of its own.
const RunReset kForgetReturn{[] { LoginManager::isReturining = false; }};

}  // namespace

void LoginManager::Describe(Description<LoginManager>& type) {
    type.Field("paneles", &LoginManager::paneles)
        .Field("UserName", &LoginManager::UserName)
        .Field("CompleteName", &LoginManager::CompleteName)
        .Field("email", &LoginManager::email)
        .Field("Password", &LoginManager::Password)
        .Field("loginMail", &LoginManager::loginMail)
        .Field("LoginPass", &LoginManager::LoginPass)
        .Field("Terms", &LoginManager::Terms)
        .Field("continueButton", &LoginManager::continueButton)
        .Field("panelError", &LoginManager::panelError)
        .Action("OpenPages", &LoginManager::OpenPages)
        .Action("ErrorPanel", &LoginManager::ErrorPanel)
        .Action("LoginUser", &LoginManager::LoginUser)
        .Action("validarLogin", &LoginManager::validarLogin)
        .Action("TipoDeJuego", &LoginManager::TipoDeJuego)
        .Action("OnButtonShowNativeWindow", &LoginManager::OnButtonShowNativeWindow);
}

void LoginManager::OnStart() {
    if (Object* leftover = Scenes::FindObject(kLeftoverStage)) leftover->Destroy();
    JSON = Scenes::FindObject(kJson);
    loadingCanvas = Scenes::FindObject(kLoadingCanvas);
    OpenPages(kWelcomePage);
}

void LoginManager::OnLateFrame() {
    // The button follows the toggle each frame: without accepted terms it is not there to press.
    continueButton->SetActive(Terms->isOn);
}

void LoginManager::OpenPages(int pagenumber) {
    // Every page but the chosen one is hidden. With 4, only `paneles[4]` is shown, and a number
    // outside the list, such as -1, closes them all.
    for (int page = 0; page < std::ssize(paneles); ++page) Show(paneles[page], page == pagenumber);
}

void LoginManager::ErrorPanel(int panel) {
    StartSequence(TiempoErrorPanel(panel));
}

Sequence LoginManager::TiempoErrorPanel(int panel) {
    Show(panelError, true);
    co_await Seconds(kBannerSeconds);
    // The page is opened while the banner is still up, so it is already there when the banner
    // goes.
    OpenPages(panel);
    Show(panelError, false);
}

// The sector is not set here: SelectCountry sets it before calling this method.
void LoginManager::RegistrarUsuario() {
    CreateUser::userName = UserName->text;
    CreateUser::completeName = CompleteName->text;
    CreateUser::userEmail = email->text;
    CreateUser::userPassword = Password->text;
    JSON->Require<CreateUser>().RegisterNewUser();
}

void LoginManager::ValidarUsuario(bool ok) {
    if (!ok) {
        // SelectCountry turned the loading panel on. It has to go before the banner and the
        // registration page can be used again.
        LoaderOn(loadingCanvas).LoadingPanel(false);
        return ErrorPanel(kRegistrationPage);
    }
    KeepCredentials(email->text, Password->text);
    Log::Info("Usuario {} guardado", email->text);
    OpenPages(kGameTypePage);
    // The canvas is switched off while the player picks a game type. TipoDeJuego switches it on
    // again before it asks for the scene change.
    loadingCanvas->SetActive(false);
}

void LoginManager::LoginUser() {
    KeepCredentials(loginMail->text, LoginPass->text);
    isReturining = true;
    // The namespace is needed because plain `LoginUser` would name this method and not the
    // component.
    JSON->Require<Pelmo::LoginUser>().Login();
}

void LoginManager::validarLogin(bool ok) {
    if (!ok) return ErrorPanel(kLoginPage);
    LoaderOn(loadingCanvas).ChangeScene(kUserMenuScene);
}

// Uses two fixed names, so there is room for one account, whether it was registered or logged in.
void LoginManager::KeepCredentials(const std::string& name, const std::string& password) {
    platform::Credentials::Get().Set("Username", name);
    platform::Credentials::Get().Set("Password", password);
}

void LoginManager::TipoDeJuego(bool online) {
    // ValidarUsuario left the canvas inactive, and the scene loader sits on it.
    loadingCanvas->SetActive(true);
    platform::Store::Get().SetString("Location", online ? "Varnholm" : "Outside");
    // The choice is written out before the scene changes.
    platform::Store::Get().Flush();
    LoaderOn(loadingCanvas).ChangeScene(kCutScene);
    JSON->Require<Pelmo::LoginUser>().Login();
}

void LoginManager::OnButtonShowNativeWindow(const std::string& content) {
    // The scene may give a phrase key, so that the message is in the player's language.
    const std::optional<int> choice = platform::Device::Get().Alert("Free Game", Phrase(content), {"OK", "Cancel"});
    // The choice is an index into the button list: 0 is OK, 1 is Cancel. An empty result matches
    // neither branch, so nothing happens.
    if (choice == 0) {
        Log::Info("Ok handler");
        LoaderOn(loadingCanvas).ChangeScene(kCutScene);
    } else if (choice == 1) {
        Log::Info("Cancel handler");
    }
}

void CountryButton::Describe(Description<CountryButton>& type) {
    type.Field("name", &CountryButton::name).Action("SelectCountry", &CountryButton::SelectCountry);
}

void CountryButton::OnStart() {
    const Handle<Object> screen = Scenes::FindObject(kManager);
    manager = screen ? screen->Get<LoginManager>() : nullptr;
    loadingCanvas = Scenes::FindObject(kLoadingCanvas);
}

void CountryButton::SelectCountry() {
    // The country has to be in place before RegistrarUsuario, which fills in the other fields and
    // sends the form.
    CreateUser::sector = name;
    LoaderOn(loadingCanvas).LoadingPanel(true);
    manager->RegistrarUsuario();
}

}  // namespace lark::Pelmo
