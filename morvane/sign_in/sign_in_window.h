#pragma once

// The sign-in window: e-mail and password (with the code or link mailed on sign-up),
// Apple or Google in the system browser, and the password-reset link. It emits
// signed_in once per sign-in and keeps nothing: the shell keeps the sign-in.
//
// All state and every rule live here; SignInWindow.qml only draws the two panes and
// forwards clicks, Enter and the three inputs' edits. The password is held only while
// the flow needs it, and no log line holds it, a code, the verifier or a token.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "morvane-api/client/client.h"
#include "morvane-api/client/error.h"
#include "morvane-api/types/game_type.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane-kit/signin/browser_wait.h"
#include "morvane-kit/signin/sign_in.h"
#include "morvane/pictures/image.h"
#include "morvane/shell/task_slot.h"

namespace morvane::sign_in_window {

using morvane_api::client::Client;
using morvane_api::client::Error;

namespace screen {
struct Start {
    bool operator==(const Start&) const = default;
};
struct Waiting {
    std::string provider;  // "apple" or "google"
    bool operator==(const Waiting&) const = default;
};
struct CheckEmail {
    std::string email;
    std::string password;  // for sending the sign-up again and signing in after the code
    bool operator==(const CheckEmail&) const = default;
};
struct Closed {
    bool relay = false;  // the provider gave a relay address no invite matches
    bool operator==(const Closed&) const = default;
};
struct Forgot {
    bool operator==(const Forgot&) const = default;
};
struct ForgotSent {
    std::string email;
    bool operator==(const ForgotSent&) const = default;
};
}  // namespace screen

using Screen = std::variant<screen::Start, screen::Waiting, screen::CheckEmail, screen::Closed, screen::Forgot,
                            screen::ForgotSent>;

// "start", "waiting", "check_email", "closed", "forgot", "forgot_sent".
std::string_view screen_name(const Screen& screen);

// The event's payload: player id and token.
using SignedIn = morvane_kit::sign_in::SignIn;

namespace answered_as {
struct SignedIn {
    sign_in_window::SignedIn sign_in;
};
struct CheckEmail {
    std::string email;
    std::string password;
};
struct HasAccount {
    std::vector<std::string> methods;
};
struct Closed {};
struct Failed {
    Error error;
};
}  // namespace answered_as

// What the password or code task brought back.
using Answered = std::variant<answered_as::SignedIn, answered_as::CheckEmail, answered_as::HasAccount,
                              answered_as::Closed, answered_as::Failed>;

// The game type shown in the brand pane.
struct Showcase {
    std::string key;
    std::string name;
    ui::Image logo;  // null: the letter tile
};

// "Apple", "Google", "email and password" in the current language; any other
// identifier as it is.
std::string provider_name(std::string_view method);

// Why a sign-up found an Account, naming its sign-in methods.
std::string has_account(const std::vector<std::string>& methods);

// Whole nanoseconds since the epoch (the wall clock needs more than 64 bits' range).
__extension__ using Nanoseconds = unsigned __int128;

// The showcase among the server's game types: those of a built-in game with a logo,
// sorted by key, the one at (nanoseconds modulo their number). None when none is left.
std::optional<morvane_api::types::GameType> picked(std::vector<morvane_api::types::GameType> types,
                                                   const std::vector<std::string>& built_in,
                                                   Nanoseconds nanoseconds);

// The wall clock as nanoseconds since the epoch; 0 before it.
Nanoseconds nanoseconds_of(const morvane_kit::Timestamp& at);

// The scene names stage knows, in their order.
const std::vector<std::string_view>& scene_names();

// The scene an automation-mode scene text names: "sign_in" and one of scene_names(),
// separated by white space; none for anything else.
std::optional<std::string_view> scene_of(std::string_view text);

// The trimmed text: Unicode white space gone at both ends.
std::string trimmed(std::string_view text);

class SignInWindow : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString screen READ screen_text NOTIFY changed)
    Q_PROPERTY(bool creating READ creating NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString problem READ problem_text NOTIFY changed)
    Q_PROPERTY(QString notice READ notice_text NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString password READ password NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(bool relay READ relay NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(bool hasShowcase READ has_showcase NOTIFY changed)
    Q_PROPERTY(QString showcaseKey READ showcase_key NOTIFY changed)
    Q_PROPERTY(QString showcaseName READ showcase_name NOTIFY changed)
    Q_PROPERTY(QVariant showcaseLogo READ showcase_logo NOTIFY changed)
public:
    struct Setup {
        morvane_kit::browser::Opener* opener = nullptr;      // none: the desktop's
        const morvane_kit::WallClock* wall_clock = nullptr;  // none: the system's
        std::optional<std::vector<std::string>> built_in;    // none: the game registry's keys
        std::chrono::milliseconds poll{150};
        // Brings the program's windows to the front when the browser comes back; none:
        // every top-level window asks for activation (a Wayland compositor may refuse).
        std::function<void()> activate;
    };

    // `client` carries no sign-in (a signed-in one is copied without it). Starts the
    // showcase task.
    SignInWindow(Client client, Setup setup, QObject* parent = nullptr);
    explicit SignInWindow(Client client) : SignInWindow(std::move(client), Setup{}) {}
    ~SignInWindow() override;

    // ---- operations
    Q_INVOKABLE void submit();
    void send(bool creating, std::string email, std::string password);
    Q_INVOKABLE void send_again();
    Q_INVOKABLE void confirm_code();
    Q_INVOKABLE void send_reset();
    Q_INVOKABLE void start(const QString& provider);
    Q_INVOKABLE void forgot();
    Q_INVOKABLE void back();
    Q_INVOKABLE void show_tab(bool creating);
    void answered(Answered outcome);
    // Enter in any of the three inputs.
    Q_INVOKABLE void enter();
    // A scene of the screenshot mode, on a freshly made window; unknown names do nothing.
    void stage(std::string_view name);

    // The inputs' edits.
    Q_INVOKABLE void edit_email(const QString& text);
    Q_INVOKABLE void edit_password(const QString& text);
    Q_INVOKABLE void edit_code(const QString& text);

    // ---- state
    const Screen& current() const { return screen_; }
    bool creating() const { return creating_; }
    bool busy() const { return request_task_.running(); }
    bool waiting_for_browser() const { return browser_task_.running(); }
    const std::optional<std::string>& problem() const { return problem_; }
    const std::optional<std::string>& notice() const { return notice_; }
    const std::optional<Showcase>& showcase() const { return showcase_; }
    // Whether the shell's go-back action calls back on this screen.
    bool goes_back() const;

    QString screen_text() const;
    QString problem_text() const;
    QString notice_text() const;
    QString email() const { return email_; }
    QString password() const { return password_; }
    QString code() const { return code_; }
    bool relay() const;
    QVariantMap words() const;
    bool has_showcase() const { return showcase_.has_value(); }
    QString showcase_key() const;
    QString showcase_name() const;
    QVariant showcase_logo() const;

signals:
    // Once per sign-in; queued, so a handler may drop the window.
    void signed_in(const morvane::sign_in_window::SignedIn& sign_in);

private:
    void load_showcase();
    void redeemed(morvane_api::client::Result<morvane_api::client::KeptSignIn> result);
    void came_back(const morvane_kit::browser::Returned& returned);
    void emit_signed_in(SignedIn sign_in);

    Client client_;
    Setup setup_;
    std::unique_ptr<morvane_kit::browser::Opener> own_opener_;
    std::optional<Showcase> showcase_;
    Screen screen_;
    shell::TaskSlot showcase_task_;
    shell::TaskSlot browser_task_;
    shell::TaskSlot request_task_;
    std::optional<std::string> problem_;
    std::optional<std::string> notice_;
    QString email_;
    QString password_;
    QString code_;
    bool creating_ = false;
};

void register_qml_types();

}  // namespace morvane::sign_in_window

Q_DECLARE_METATYPE(morvane::sign_in_window::SignedIn)
