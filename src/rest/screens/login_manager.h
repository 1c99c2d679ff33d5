#pragma once

#include "engine/sequence/sequence.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace lark::Pelmo {

/// Runs the pages of the login scene.
class LoginManager final : public Component {
public:
    static void Describe(Description<LoginManager>& type);

    void OpenPages(int pagenumber);
    void CloseEveryPanel() { OpenPages(-1); }
    /// Shows the error banner for a while, and then that page.
    void ErrorPanel(int panel);

    void RegistrarUsuario();
    /// How the registration went.
    void ValidarUsuario(bool ok);
    /// Has the back end check a returning player's name and password.
    void LoginUser();
    /// What the back end said to them.
    void validarLogin(bool ok);
    void TipoDeJuego(bool online);
    /// Offers to play without an account. `content` is a phrase key, or the words themselves.
    void OnButtonShowNativeWindow(const std::string& content) { StartSequence(OfferFreeGame(content)); }

    void OnStart() override;
    void OnLateFrame() override;

    std::vector<Handle<Object>> paneles;
    Handle<InputField> UserName, CompleteName, email, Password;
    Handle<InputField> loginMail, LoginPass;
    Handle<Toggle> Terms;
    Handle<Object> continueButton;
    Handle<Object> panelError;
    Handle<Object> JSON;
    Handle<Object> loadingCanvas;

    /// Set for the rest of the run once a returning player has tried to log in.
    static inline bool isReturining = false;

private:
    struct Attempt {
        std::string name;
        std::string password;
    };

    Sequence TiempoErrorPanel(int panel);
    Sequence OfferFreeGame(std::string content);
    void BeginAttempt(Attempt attempt);
    /// Keeps what was sent to the back end, which the fields may no longer hold.
    void KeepAttempt();

    Attempt attempt_;
    Running error_;
};

/// Ends the registration form: it picks the player's country, and sends the form.
class CountryButton final : public Component {
public:
    static void Describe(Description<CountryButton>& type);

    void SelectCountry();
    void OnStart() override;

    std::string name;
    Handle<LoginManager> manager;
    Handle<Object> loadingCanvas;
};

}  // namespace lark::Pelmo
