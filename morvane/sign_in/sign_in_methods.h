#pragma once

// The sign-in methods card of the settings page: the Account's sign-in methods and
// passkeys, removing one (after a confirmation, keeping the last method), adding a
// password inline, linking Google or Apple through the browser, and adding a passkey.
//
// The card holds two task slots: `task` for the load, a passkey addition, a password
// save or a removal, and `link_task` for a link waiting on the browser. A new task in
// a slot drops the old one; dropping a task clears the flag its operation set, so no
// button stays disabled. Every change reloads, so the card shows the server's lists.
// The typed password is never logged; the verifier never leaves the link task.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "morvane-api/client/client.h"
#include "morvane-api/client/error.h"
#include "morvane-api/types/passkeys.h"
#include "morvane-api/types/sign_in_methods.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/signin/browser_wait.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/chats/chat.h"
#include "morvane/shell/task_slot.h"
#include "morvane/sign_in/web_passkey.h"

namespace morvane::sign_in_methods {

using morvane_api::client::Client;
using morvane_api::client::Error;

// A method name or row key as shown: "Apple", "Google", "Password", "Passkey" (also for
// every "passkey:" key); anything else as it is.
std::string name(std::string_view method);

// The row key of a passkey: "passkey:" and its id.
std::string passkey_key(std::string_view id);

// The passkey's second line: where it was made (when known), the day it was added and
// the day it was last used, joined by " · ".
std::string passkey_detail(const morvane_api::types::Passkey& passkey, const chat::Zone& zone);

// What a link task ends with: a client error, or what the browser (or the finish) gave.
using LinkOutcome = std::variant<Error, morvane_kit::browser::Returned>;

// The problem line a link outcome leaves; none for a link made.
std::optional<std::string> link_problem(const LinkOutcome& outcome, std::string_view provider);

class SignInMethods : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QVariantList providers READ providers NOTIFY changed)
    Q_PROPERTY(bool showsActions READ shows_actions NOTIFY changed)
    Q_PROPERTY(bool offersPasskeys READ offers_passkeys NOTIFY changed)
    Q_PROPERTY(bool offersPassword READ offers_password NOTIFY changed)
    Q_PROPERTY(bool editorShown READ editor_shown NOTIFY changed)
    Q_PROPERTY(QString passwordText READ password_text NOTIFY changed)
    Q_PROPERTY(bool linking READ is_linking NOTIFY changed)
    Q_PROPERTY(QString waiting READ waiting_text NOTIFY changed)
    Q_PROPERTY(QString problem READ problem_text NOTIFY changed)
    Q_PROPERTY(bool loadFailed READ load_failed NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool addingPasskey READ adding_passkey NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
public:
    struct Setup {
        morvane_kit::browser::Opener* opener = nullptr;  // none: the desktop's
        std::chrono::milliseconds poll{250};
        // Brings the program's windows to the front when the browser comes back; none:
        // every visible top-level window asks for activation.
        std::function<void()> activate;
        // The monotonic clock a prepared ceremony is timed on; none: the steady clock.
        std::function<web_passkey::Clock::time_point()> now;
        chat::Zone zone = chat::Zone::local();
        // Nothing in the program switches this on; the card then has no passkey button.
        bool offers_passkeys = false;
    };

    // `client` is signed in. Nothing is asked until load().
    SignInMethods(Client client, Setup setup, QObject* parent = nullptr);
    explicit SignInMethods(Client client) : SignInMethods(std::move(client), Setup{}) {}
    ~SignInMethods() override;

    // ---- operations
    Q_INVOKABLE void load();
    Q_INVOKABLE void confirm(const QString& key);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void open_password();
    Q_INVOKABLE void edit_password(const QString& text);
    Q_INVOKABLE void save_password();
    Q_INVOKABLE void link(const QString& provider);
    Q_INVOKABLE void add_passkey();

    // ---- state
    const std::vector<morvane_api::types::SignInMethod>& methods() const { return methods_; }
    const std::vector<morvane_api::types::Passkey>& passkeys() const { return passkeys_; }
    const std::optional<web_passkey::Ahead>& ahead() const { return ahead_; }
    const std::optional<std::string>& confirming() const { return confirming_; }
    const std::optional<std::string>& problem() const { return problem_; }
    // The list did not come: nothing is offered until it does, since offering what the
    // player may hold already would mislead.
    bool load_failed() const { return load_failed_; }
    const std::optional<std::string>& linking() const { return linking_; }
    bool password_open() const { return password_open_; }
    bool loading() const { return task_.running(); }
    bool link_running() const { return link_task_.running(); }
    bool busy() const { return busy_; }
    bool adding_passkey() const { return adding_passkey_; }
    bool offers_passkeys() const { return offers_passkeys_; }
    // The providers offered for linking, in order.
    std::vector<std::string> offered() const;
    bool has_password() const;

    morvane_kit::ui::KeyedListModel* rows() { return &rows_; }
    QVariantList providers() const;
    bool shows_actions() const;
    bool offers_password() const;
    bool editor_shown() const;
    QString password_text() const { return password_; }
    bool is_linking() const { return linking_.has_value(); }
    QString waiting_text() const;
    QString problem_text() const;
    QVariantMap words() const;

private:
    void settle() override;
    void loaded(morvane_api::client::Result<std::vector<morvane_api::types::SignInMethod>> methods,
                std::vector<morvane_api::types::Passkey> passkeys, std::optional<web_passkey::Ahead> ahead);
    void linked(shell::TaskContext* task, const std::string& provider, LinkOutcome outcome);
    void close_editor();

    Client client_;
    Setup setup_;
    std::unique_ptr<morvane_kit::browser::Opener> own_opener_;
    std::vector<morvane_api::types::SignInMethod> methods_;
    std::vector<morvane_api::types::Passkey> passkeys_;
    std::optional<web_passkey::Ahead> ahead_;
    std::optional<std::string> confirming_;
    std::optional<std::string> problem_;
    bool loaded_ = false;  // the list came at least once
    bool load_failed_ = false;
    bool password_open_ = false;
    QString password_;
    std::optional<std::string> linking_;
    bool offers_passkeys_ = false;
    bool adding_passkey_ = false;
    bool busy_ = false;
    morvane_kit::ui::KeyedListModel rows_;
    // Last, so that a task dropped with the card still finds the flags it clears.
    shell::TaskSlot task_;
    shell::TaskSlot link_task_;
};

void register_qml_types();

}  // namespace morvane::sign_in_methods
