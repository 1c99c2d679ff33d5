#include "rest/screens/login_manager.h"

#include "app/pages/question.h"
#include "app/scenes/scene_change_manager.h"
#include "core/localization_assistant.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/waits.h"
#include "platform/log.h"
#include "platform/store.h"
#include "rest/account/create_user.h"
#include "rest/account/login_user.h"
#include "rest/screens/show.h"

namespace lark::Pelmo {
namespace {

constexpr int kWelcomePage = 0;
constexpr int kRegistrationPage = 3;
constexpr int kLoginPage = 4;
constexpr int kGameTypePage = 6;

constexpr std::string_view kCutScene = "_CutScene";
constexpr std::string_view kUserMenuScene = "UserMenuOff";

/// The object named "LoadingCanvas", with the scene loader. Only the first one of the run stays.
Handle<Object> FindLoadingCanvas() {
    return SceneChangeManager::instance ? Handle<Object>(SceneChangeManager::instance->object()) : Handle<Object>();
}

SceneChangeManager& LoaderOn(const Handle<Object>& loadingCanvas) {
    return loadingCanvas->Require<SceneChangeManager>();
}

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
        .Field("JSON", &LoginManager::JSON)
        .Action("OpenPages", &LoginManager::OpenPages)
        .Action("ErrorPanel", &LoginManager::ErrorPanel)
        .Action("LoginUser", &LoginManager::LoginUser)
        .Action("TipoDeJuego", &LoginManager::TipoDeJuego)
        .Action("OnButtonShowNativeWindow", &LoginManager::OnButtonShowNativeWindow);
}

void LoginManager::OnStart() {
    loadingCanvas = FindLoadingCanvas();
    OpenPages(kWelcomePage);
}

void LoginManager::OnLateFrame() {
    continueButton->SetActive(Terms->isOn);
}

void LoginManager::OpenPages(int pagenumber) {
    for (int page = 0; page < std::ssize(paneles); ++page) Show(paneles[page], page == pagenumber);
}

void LoginManager::ErrorPanel(int panel) {
    error_.Stop();
    error_ = StartSequence(TiempoErrorPanel(panel));
}

Sequence LoginManager::TiempoErrorPanel(int panel) {
    Show(panelError, true);
    co_await Seconds(kBannerSeconds);
    OpenPages(panel);
    Show(panelError, false);
}

void LoginManager::RegistrarUsuario() {
    BeginAttempt({email->text, Password->text});
    CreateUser::userName = UserName->text;
    CreateUser::completeName = CompleteName->text;
    CreateUser::userEmail = email->text;
    CreateUser::userPassword = Password->text;
    JSON->Require<CreateUser>().RegisterNewUser();
}

void LoginManager::ValidarUsuario(bool ok) {
    LoaderOn(loadingCanvas).LoadingPanel(false);
    if (!ok) return ErrorPanel(kRegistrationPage);
    KeepAttempt();
    Log::Info("Usuario {} guardado", attempt_.name);
    OpenPages(kGameTypePage);
}

void LoginManager::LoginUser() {
    isReturining = true;
    BeginAttempt({loginMail->text, LoginPass->text});
    JSON->Require<Pelmo::LoginUser>().LoginAs(attempt_.name, attempt_.password);
}

void LoginManager::validarLogin(bool ok) {
    if (!ok) {
        LoaderOn(loadingCanvas).LoadingPanel(false);
        return ErrorPanel(kLoginPage);
    }
    KeepAttempt();
    LoaderOn(loadingCanvas).ChangeScene(kUserMenuScene);
}

void LoginManager::BeginAttempt(Attempt attempt) {
    attempt_ = std::move(attempt);
    // The last failure must not lead back to its page once this attempt has succeeded.
    error_.Stop();
    Show(panelError, false);
    LoaderOn(loadingCanvas).LoadingPanel(true);
}

void LoginManager::KeepAttempt() {
    KeepCredentials("Username", attempt_.name, "Password", attempt_.password);
}

void LoginManager::TipoDeJuego(bool online) {
    platform::Store::Get().SetString("Location", online ? "Varnholm" : "Outside");
    platform::Store::Get().Flush();
    LoaderOn(loadingCanvas).ChangeScene(kCutScene);
    JSON->Require<Pelmo::LoginUser>().Login();
}

Sequence LoginManager::OfferFreeGame(std::string content) {
    const int choice = co_await Question::Answer(Phrase("login/free-game"), Phrase(content),
                                                 {Phrase("login/ok"), Phrase("login/cancel")});
    Log::Info("{}", choice == 0 ? "Ok handler" : "Cancel handler");
    if (choice == 0) LoaderOn(loadingCanvas).ChangeScene(kCutScene);
}

void CountryButton::Describe(Description<CountryButton>& type) {
    type.Field("name", &CountryButton::name).Action("SelectCountry", &CountryButton::SelectCountry);
}

void CountryButton::OnStart() {
    manager = Scenes::Find<LoginManager>();
    loadingCanvas = FindLoadingCanvas();
}

void CountryButton::SelectCountry() {
    CreateUser::sector = name;
    LoaderOn(loadingCanvas).LoadingPanel(true);
    manager->RegistrarUsuario();
}

}  // namespace lark::Pelmo
