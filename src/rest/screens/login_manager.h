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
    /// Offers to play without an account, in a box of the system's own.
    void OnButtonShowNativeWindow(const std::string& content);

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
    Sequence TiempoErrorPanel(int panel);
    /// In the credential store, never in the settings.
    static void KeepCredentials(const std::string& name, const std::string& password);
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
