/*
 * Runs signing in, creating an account, resetting a password and signing in through a browser, and
 * holds what QML draws as one screen variant plus a problem line and a notice line. Form requests
 * run in `request_task_`, the browser wait in `browser_task_` and the showcase picture in
 * `showcase_task_`, so starting one kind does not drop another. An answer first checks that its
 * task is still the current one in its slot, then changes the screen or the lines and notifies.
 * Sign-in by password, by emailed code or by browser ends in `emit_signed_in()`. `stage()` sets
 * named states directly, without a request.
 */
#include "morvane/sign_in/sign_in_window.h"

#include <algorithm>
#include <utility>

#include <QGuiApplication>
#include <QWindow>
#include <QtQml/qqml.h>

#include "morvane-api/json/value.h"
#include "morvane-api/log/log.h"
#include "morvane-api/types/passkeys.h"
#include "morvane-api/types/sign_in.h"
#include "morvane/chats/unicode.h"
#include "morvane/games/registry.h"
#include "morvane/start/link_opener.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::sign_in_window {

namespace log = morvane_api::log;
namespace types = morvane_api::types;
namespace browser = morvane_kit::browser;
using morvane_api::client::KeptSignIn;
using morvane_api::client::Result;
using morvane_api::client::SignUp;

namespace {

constexpr std::string_view target = "morvane::sign_in_window";
constexpr std::string_view sample_address = "ada@example.org";

// The length is passed because a `string_view` need not end in a zero byte.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string s(const QString& text) { return text.toStdString(); }
std::string text(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}

}  // namespace

// The variant's index picks the name, so this array must keep the order of the alternatives in
// `Screen`; a new alternative needs its name at the same position.
std::string_view screen_name(const Screen& screen) {
    static constexpr std::string_view names[] = {"start", "waiting", "check_email", "closed", "forgot", "forgot_sent"};
    return names[screen.index()];
}

std::string trimmed(std::string_view text) { return std::string(chat::unicode::trimmed(text)); }

// Just these three names have a text key here. Another method comes back as it is, so a provider
// the texts do not know still shows something.
std::string provider_name(std::string_view method) {
    if (method == "apple" || method == "google" || method == "password")
        return text("sign_in.method." + std::string(method));
    return std::string(method);
}

// An empty list gives the general sentence and a lone password gives its own. Otherwise the names
// are joined: three methods a, b, c become "a, b or c", with the word "or" taken from the texts.
std::string has_account(const std::vector<std::string>& methods) {
    if (methods.empty()) return text("sign_in.has_account");
    if (methods.size() == 1 && methods.front() == "password") return text("sign_in.has_account_password");
    std::string joined = provider_name(methods.front());
    if (methods.size() > 1) {
        // Handles the names between the first and the last: with three methods it runs once, for
        // index 1, and with two it does not run.
        for (std::size_t i = 1; i + 1 < methods.size(); ++i) joined += ", " + provider_name(methods[i]);
        joined += " " + text("sign_in.methods_or") + " " + provider_name(methods.back());
    }
    return text("sign_in.has_account_with", {{"methods", joined}});
}

// Keeps the types that have a logo and are built in, then lets the clock choose among them. With
// three kept and 1,000,000,001 nanoseconds, the remainder is 2, so the third by key is taken. None
// is returned when nothing is kept.
std::optional<types::GameType> picked(std::vector<types::GameType> all, const std::vector<std::string>& built_in,
                                      Nanoseconds nanoseconds) {
    std::vector<types::GameType> kept;
    for (auto& t : all)
        if (!t.logo.empty() && std::find(built_in.begin(), built_in.end(), t.key) != built_in.end())
            kept.push_back(std::move(t));
    // Must come before the remainder below, which would otherwise divide by zero.
    if (kept.empty()) return std::nullopt;
    // Sorting by key makes the choice depend on the time and the set of keys, not on the order in
    // which the types arrived.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return std::move(kept[static_cast<std::size_t>(nanoseconds % kept.size())]);
}

// Whole nanoseconds since the epoch: 2 seconds and 5 nanoseconds give 2,000,000,005. A time before
// the epoch gives 0, since a negative count would wrap to a huge value in the unsigned arithmetic.
Nanoseconds nanoseconds_of(const morvane_kit::Timestamp& at) {
    const auto seconds = at.seconds.time_since_epoch().count();
    if (seconds < 0) return 0;
    return static_cast<Nanoseconds>(seconds) * 1'000'000'000u + at.nanos;
}

// The names `scene_of()` accepts. Each needs a branch in `stage()`, which ignores a name it does
// not know.
const std::vector<std::string_view>& scene_names() {
    static const std::vector<std::string_view> names = {
        "create", "create-short", "has-account", "failed",       "cancelled",    "check",
        "check-again", "check-empty", "closed",  "closed-share", "forgot",       "forgot-empty",
        "forgot-sent", "forgot-again", "waiting:apple", "waiting:google"};
    return names;
}

// Reads "sign_in check" as the scene "check", with spaces around either word allowed. The view
// returned points into the static list and not into `text`, so it stays valid after the caller's
// string is gone.
std::optional<std::string_view> scene_of(std::string_view text) {
    const std::string whole = trimmed(text);
    constexpr std::string_view kind = "sign_in";
    if (!whole.starts_with(kind) || whole.size() == kind.size()) return std::nullopt;
    const std::string rest = trimmed(std::string_view(whole).substr(kind.size()));
    // Compares lengths to find the space: "sign_in check" has 13 characters against 7 + 5 = 12 and
    // passes, while "sign_incheck" has exactly 12 and is refused.
    if (rest.size() + kind.size() == whole.size()) return std::nullopt;  // no space after the kind
    for (auto name : scene_names())
        if (name == rest) return name;
    return std::nullopt;
}

// ---- the window

SignInWindow::SignInWindow(Client client, Setup setup, QObject* parent)
    : morvane_kit::ViewModel(parent), client_(std::move(client).without_sign_in()), setup_(std::move(setup)) {
    // An opener given by the caller stays the caller's and must outlive its use here; the fallback
    // is owned by `own_opener_`, with the raw pointer in `setup_` referring to it.
    if (!setup_.opener) {
        own_opener_ = std::make_unique<service::LinkOpener>();
        setup_.opener = own_opener_.get();
    }
    if (!setup_.wall_clock) setup_.wall_clock = &morvane_kit::wall_clock();
    // Tests for an absent list, not an empty one: a caller that passes an empty list keeps it, and
    // then `picked()` finds nothing to show.
    if (!setup_.built_in) {
        std::vector<std::string> keys;
        for (const auto* game : games::all()) keys.emplace_back(game->name);
        setup_.built_in = std::move(keys);
    }
    if (!setup_.activate)
        setup_.activate = [] {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (w->isVisible()) w->requestActivate();
        };
    // Comes last because the answer handler reads `built_in` and `wall_clock` from `setup_`, which
    // the fallbacks above fill in.
    load_showcase();
}

SignInWindow::~SignInWindow() = default;

// True on the screens reached from the start form, other than the closed one.
bool SignInWindow::goes_back() const {
    return std::holds_alternative<screen::Waiting>(screen_) || std::holds_alternative<screen::CheckEmail>(screen_) ||
           std::holds_alternative<screen::Forgot>(screen_) || std::holds_alternative<screen::ForgotSent>(screen_);
}

// The Enter key acts on the screen shown. Waiting, closed and forgot-sent also fall through to
// `submit()`, which does nothing unless the start form is up.
void SignInWindow::enter() {
    if (std::holds_alternative<screen::CheckEmail>(screen_))
        confirm_code();
    else if (std::holds_alternative<screen::Forgot>(screen_))
        send_reset();
    else
        submit();
}

// Checks the form before anything is sent, so a bad entry costs no request. The first failed check
// gives the problem line, with the address checked before the password.
void SignInWindow::submit() {
    if (busy() || !std::holds_alternative<screen::Start>(screen_)) return;
    const std::string email = trimmed(s(email_));
    // Unlike the address, the password is not trimmed: spaces at its ends are part of it.
    std::string password = s(password_);
    std::optional<std::string_view> failed;
    if (email.empty())
        failed = "sign_in.no_email";
    else if (creating_ && password_.toStdU32String().size() < 8)
        failed = "sign_in.password_rule";
    else if (!creating_ && password.empty())
        failed = "sign_in.no_password";
    if (failed) {
        problem_ = text(*failed);
        notify();
        return;
    }
    send(creating_, email, std::move(password));
}

// Shared by the form and `send_again()`. The strings are taken by value, so the request does not
// depend on the fields or the screen, which may change before the answer comes.
void SignInWindow::send(bool creating, std::string email, std::string password) {
    problem_.reset();
    notice_.reset();
    // The slot's task is the context of the callback and also the token it compares on return.
    shell::TaskContext* task = request_task_.start();
    if (creating) {
        // The client writes the body now; the copy kept here is for the next screen.
        client_.sign_up_with_password(email, password)
            .then(task, [this, task, email, password = std::move(password)](Result<SignUp> r) mutable {
                // `finish()` refuses a task that is no longer the slot's own, so a late answer to
                // a replaced request changes nothing.
                if (!request_task_.finish(task)) return;
                if (r) {
                    // A sign-up that finds an account is a successful reply, not an error: it
                    // carries the methods that account already has, which `has_account()` turns
                    // into the problem line.
                    if (auto* existing = std::get_if<SignUp::Existing>(&r->outcome))
                        answered(answered_as::HasAccount{std::move(existing->methods)});
                    else
                        answered(answered_as::CheckEmail{std::move(email), std::move(password)});
                } else if (const auto* server = r.error().get<Error::Server>(); server && server->code == "sign_up_closed") {
                    answered(answered_as::Closed{});
                } else {
                    answered(answered_as::Failed{std::move(r.error())});
                }
            });
    } else {
        client_.sign_in_with_password(email, password).then(task, [this, task](Result<KeptSignIn> r) {
            if (!request_task_.finish(task)) return;
            if (r)
                answered(answered_as::SignedIn{std::move(*r)});
            else
                answered(answered_as::Failed{std::move(r.error())});
        });
    }
    notify();
}

// Repeats the sign-up with the address and password kept by the check-email screen, not with what
// the fields hold now. The success then finds that screen already up, which is how `answered()`
// knows to say "sent again".
void SignInWindow::send_again() {
    const auto* check = std::get_if<screen::CheckEmail>(&screen_);
    if (!check || busy()) return;
    send(true, check->email, check->password);
}

// Confirms the emailed code, then signs in with the address and password kept from the sign-up.
// Both requests run under one task, so the slot stays taken until the second one answers.
void SignInWindow::confirm_code() {
    const auto* check = std::get_if<screen::CheckEmail>(&screen_);
    if (!check || busy()) return;
    const auto cleaned = types::cleaned_code(s(code_));
    if (!cleaned) {
        problem_ = text("sign_in.no_code");
        notify();
        return;
    }
    problem_.reset();
    notice_.reset();
    shell::TaskContext* task = request_task_.start();
    // The code is sent in its cleaned form, as `cleaned_code()` returned it, and not as typed.
    auto builder = morvane_api::http::RequestBuilder::post(client_.base() + "/sign-up/code");
    builder.json(types::SignUpCodeRequest{check->email, *cleaned});
    client_.send<morvane_api::json::Json>(std::move(builder))
        .then(task, [this, task, client = client_, email = check->email, password = check->password](
                        Result<std::optional<morvane_api::json::Json>> r) mutable {
            // Checks the task without finishing it, because the sign-in below still needs it as
            // its context. `finish()` is left to the error path here and to the inner callback.
            if (!request_task_.context() || request_task_.context() != task) return;
            if (!r) {
                request_task_.finish(task);
                answered(answered_as::Failed{std::move(r.error())});
                return;
            }
            // Accepting the code does not sign anyone in here, so the password sign-in follows. If
            // it fails, the problem line is set and the check-email screen stays.
            client.sign_in_with_password(email, password).then(task, [this, task](Result<KeptSignIn> signed_in) {
                if (!request_task_.finish(task)) return;
                if (signed_in)
                    answered(answered_as::SignedIn{std::move(*signed_in)});
                else
                    answered(answered_as::Failed{std::move(signed_in.error())});
            });
        });
    notify();
}

// Serves both the forgot form and its "send again". From the sent screen it uses the address
// already written to, so editing the field in between does not redirect the second message.
void SignInWindow::send_reset() {
    if (busy()) return;
    std::string email;
    if (const auto* sent = std::get_if<screen::ForgotSent>(&screen_))
        email = sent->email;
    else
        email = trimmed(s(email_));
    if (email.empty()) {
        problem_ = text("sign_in.no_email");
        notify();
        return;
    }
    problem_.reset();
    shell::TaskContext* task = request_task_.start();
    auto builder = morvane_api::http::RequestBuilder::post(client_.base() + "/password/forgot");
    builder.json(types::ForgotPasswordRequest{email});
    client_.send<morvane_api::json::Json>(std::move(builder))
        .then(task, [this, task, email](Result<std::optional<morvane_api::json::Json>> r) {
            if (!request_task_.finish(task)) return;
            if (r) {
                // Must be read before the screen is replaced below: it tells a repeat, which gets
                // a notice, from a first send, which moves to the sent screen without one.
                if (std::holds_alternative<screen::ForgotSent>(screen_))
                    notice_ = text("sign_in.sent_again", {{"email", email}});
                else
                    notice_.reset();
                screen_ = screen::ForgotSent{email};
            } else {
                problem_ = errors::text(r.error());
            }
            notify();
        });
    notify();
}

// Opens the browser and waits for it to come back. If that cannot start, the screen stays as it
// was with a problem line, and no task is made.
void SignInWindow::start(const QString& provider_text) {
    const std::string provider = s(provider_text);
    auto started = browser::start(
        *setup_.opener,
        [this, &provider](std::string_view challenge, std::uint16_t port) {
            return client_.sign_in_start(provider, challenge, port);
        },
        text("sign_in.return"));
    if (!started) {
        problem_ = text("sign_in.failed");
        notify();
        return;
    }
    screen_ = screen::Waiting{provider};
    problem_.reset();
    shell::TaskContext* task = browser_task_.start();
    // The task owns the watch, so dropping the task also ends the wait.
    auto* watch = task->keep(std::make_unique<browser::Watch>(std::move(started->waiting), setup_.poll));
    // The verifier moves into this handler and leaves it only in the redeem request, together with
    // the code the browser brought back. The task is the connection's context object, so Qt cuts
    // the connection when the task is destroyed.
    connect(watch, &browser::Watch::came_back, task,
            [this, task, verifier = std::move(started->verifier)](const browser::Returned& returned) {
                if (browser_task_.context() != task) return;
                setup_.activate();
                if (const auto* code = std::get_if<browser::returned_as::Code>(&returned)) {
                    // A code is not yet a sign-in: it is exchanged first, under the same task. The
                    // waiting screen stays up meanwhile, so `back()` can still drop the exchange.
                    client_.post<types::SignedIn>("/sign-in/redeem", types::RedeemRequest{code->code, verifier})
                        .then(task, [this, task](Result<types::SignedIn> r) {
                            if (!browser_task_.finish(task)) return;
                            if (r)
                                redeemed(Client::kept(std::move(*r)));
                            else
                                redeemed(std::unexpected(std::move(r.error())));
                        });
                    return;
                }
                // Copied before the task is finished, because the reference comes from the watch,
                // which the task owns.
                const browser::Returned copy = returned;
                if (!browser_task_.finish(task)) return;
                came_back(copy);
            });
    notify();
}

// The start screen comes back first in both cases, so an error is shown on the form, where the
// player can try again.
void SignInWindow::redeemed(Result<KeptSignIn> result) {
    screen_ = screen::Start{};
    if (result)
        emit_signed_in(std::move(*result));
    else
        problem_ = errors::text(result.error());
    notify();
}

// Handles a return without a code. The start form is set first and just the closed outcome
// replaces it, carrying over whether the player chose to share the address; the others leave a
// problem line on the form.
void SignInWindow::came_back(const browser::Returned& returned) {
    namespace as = browser::returned_as;
    screen_ = screen::Start{};
    if (const auto* closed = std::get_if<as::Closed>(&returned))
        screen_ = screen::Closed{closed->share_my_email};
    else if (const auto* has = std::get_if<as::HasAccount>(&returned))
        problem_ = has_account(has->methods);
    else if (std::holds_alternative<as::Cancelled>(returned))
        problem_ = text("sign_in.cancelled");
    else
        problem_ = text("sign_in.failed");
    notify();
}

void SignInWindow::forgot() {
    screen_ = screen::Forgot{};
    problem_.reset();
    notice_.reset();
    notify();
}

// Clearing the slot drops the browser wait, and a code exchange if one has begun, so a later
// return from the browser no longer moves the screen.
void SignInWindow::back() {
    browser_task_.clear();
    screen_ = screen::Start{};
    problem_.reset();
    notice_.reset();
    notify();
}

// Changes between signing in and creating an account. The typed address and password are kept, so
// they carry over to the other tab.
void SignInWindow::show_tab(bool creating) {
    creating_ = creating;
    screen_ = screen::Start{};
    problem_.reset();
    notice_.reset();
    notify();
}

// The one place where the outcome of a form sign-in or sign-up becomes state. An existing account
// or a failure leaves the screen alone and sets the problem line, so what was typed is still there
// to correct.
void SignInWindow::answered(Answered outcome) {
    std::visit(
        [this](auto&& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, answered_as::SignedIn>) {
                emit_signed_in(std::move(a.sign_in));
            } else if constexpr (std::is_same_v<A, answered_as::CheckEmail>) {
                // Looks at the old screen before it is replaced. The notice also has to be made
                // before the address is moved into the new screen.
                if (std::holds_alternative<screen::CheckEmail>(screen_))
                    notice_ = text("sign_in.sent_again", {{"email", a.email}});
                else
                    notice_.reset();
                screen_ = screen::CheckEmail{std::move(a.email), std::move(a.password)};
            } else if constexpr (std::is_same_v<A, answered_as::HasAccount>) {
                problem_ = has_account(a.methods);
            } else if constexpr (std::is_same_v<A, answered_as::Closed>) {
                screen_ = screen::Closed{false};
            } else {
                problem_ = errors::text(a.error);
            }
        },
        std::move(outcome));
    notify();
}

// Both callers go on to `notify()` after the signal, so the window must still exist when directly
// connected slots return.
void SignInWindow::emit_signed_in(SignedIn sign_in) {
    // Signed in: the typed password has done its work (the check-email screen's copy
    // stays only while that screen is shown, and the shell replaces the window).
    password_.clear();
    if (auto* check = std::get_if<screen::CheckEmail>(&screen_)) {
        // `clear()` resets the length and may leave the characters in the buffer, so they are
        // overwritten first.
        std::fill(check->password.begin(), check->password.end(), '\0');
        check->password.clear();
    }
    // Only the player's id goes into the log line, not the address or the password.
    if (log::enabled(log::Level::info))
        log::write({log::Level::info, target, "signed in", {{"player", sign_in.player_id}}, __FILE__});
    emit signed_in(sign_in);
}

// Puts the window into one of the states of `scene_names()` using the sample address. An unknown
// name returns before `notify()`, so nothing changes.
void SignInWindow::stage(std::string_view name) {
    auto filled = [this](std::string_view password) {
        email_ = q(sample_address);
        password_ = q(password);
    };
    const std::string address(sample_address);
    if (name == "create") {
        creating_ = true;
    } else if (name == "create-short") {
        creating_ = true;
        filled("abc");
        problem_ = text("sign_in.password_rule");
    } else if (name == "has-account") {
        creating_ = true;
        filled("plum river lamp");
        problem_ = has_account({"google", "apple"});
    } else if (name == "failed") {
        problem_ = text("sign_in.failed");
    } else if (name == "cancelled") {
        problem_ = text("sign_in.cancelled");
    } else if (name == "check" || name == "check-again" || name == "check-empty") {
        // The kept password is empty because a staged screen has had no real sign-up.
        screen_ = screen::CheckEmail{address, ""};
        notice_.reset();
        problem_.reset();
        if (name == "check-again") notice_ = text("sign_in.sent_again", {{"email", address}});
        if (name == "check-empty") problem_ = text("sign_in.no_code");
    } else if (name == "closed" || name == "closed-share") {
        screen_ = screen::Closed{name == "closed-share"};
    } else if (name == "forgot") {
        filled("");
        screen_ = screen::Forgot{};
    } else if (name == "forgot-empty") {
        screen_ = screen::Forgot{};
        problem_ = text("sign_in.no_email");
    } else if (name == "forgot-sent" || name == "forgot-again") {
        screen_ = screen::ForgotSent{address};
        notice_.reset();
        if (name == "forgot-again") notice_ = text("sign_in.sent_again", {{"email", address}});
    } else if (name == "waiting:apple" || name == "waiting:google") {
        // Skips the 8 characters of "waiting:", so "waiting:apple" gives the provider "apple".
        screen_ = screen::Waiting{std::string(name.substr(8))};
    } else {
        return;
    }
    notify();
}

void SignInWindow::edit_email(const QString& text) {
    // An unchanged text sends no signal. Without this, a field bound both ways would answer each
    // notification with another edit. The parameter hides the `text()` helper in these three
    // methods.
    if (email_ == text) return;
    email_ = text;
    notify();
}
void SignInWindow::edit_password(const QString& text) {
    if (password_ == text) return;
    password_ = text;
    notify();
}
void SignInWindow::edit_code(const QString& text) {
    if (code_ == text) return;
    code_ = text;
    notify();
}

// ---- showcase

void SignInWindow::load_showcase() {
    shell::TaskContext* task = showcase_task_.start();
    client_.game_types().then(task, [this, task](Result<morvane_api::json::TextMap<types::GameType>> r) {
        // The task is only compared here, since the logo request below still needs it.
        if (showcase_task_.context() != task || !r) return;
        std::vector<types::GameType> all;
        for (auto& [key, type] : *r) all.push_back(std::move(type));
        auto chosen = picked(std::move(all), *setup_.built_in, nanoseconds_of(setup_.wall_clock->now()));
        if (!chosen) return;
        client_.logo(chosen->logo).then(
            task, [this, task, key = chosen->key, name = chosen->name](Result<morvane_api::client::Bytes> logo) {
                if (!showcase_task_.finish(task)) return;
                // Stays empty when the logo does not come. The game's key and name are shown even
                // so, and `showcase_logo()` then returns an invalid variant.
                ui::Image image;
                if (logo)
                    image = ui::png(QByteArrayView(reinterpret_cast<const char*>(logo->data()), qsizetype(logo->size())));
                showcase_ = Showcase{key, name, std::move(image)};
                notify();
            });
    });
}

// ---- what QML reads

QString SignInWindow::screen_text() const { return q(screen_name(screen_)); }
QString SignInWindow::problem_text() const { return problem_ ? q(*problem_) : QString(); }
QString SignInWindow::notice_text() const { return notice_ ? q(*notice_) : QString(); }
// The share choice kept by the closed screen; false on any other screen.
bool SignInWindow::relay() const {
    const auto* closed = std::get_if<screen::Closed>(&screen_);
    return closed && closed->relay;
}
QString SignInWindow::showcase_key() const { return showcase_ ? q(showcase_->key) : QString(); }
QString SignInWindow::showcase_name() const { return showcase_ ? q(showcase_->name) : QString(); }
QVariant SignInWindow::showcase_logo() const {
    // Decoded on the first drawing that asks; a picture that does not decode is none.
    if (!showcase_ || !showcase_->logo || showcase_->logo->image().isNull()) return {};
    return QVariant(showcase_->logo->image());
}

// Built anew on each read, because some sentences contain the address, the provider or the app
// version. The keys given to QML lack the "sign_in." prefix.
QVariantMap SignInWindow::words() const {
    static constexpr std::string_view plain[] = {
        "sign_in.tab.sign_in",      "sign_in.tab.create_account", "sign_in.invited_address", "sign_in.email",
        "sign_in.password",         "sign_in.choose_password",    "sign_in.password_hint",   "sign_in.forgot",
        "sign_in.sign_in",          "sign_in.create_account",     "sign_in.or",              "sign_in.continue.google",
        "sign_in.continue.apple",   "sign_in.waiting_lead",       "sign_in.cancel",          "sign_in.check_email",
        "sign_in.check_email_lead", "sign_in.code",               "sign_in.send_again",      "sign_in.used_the_link",
        "sign_in.closed",           "sign_in.closed_lead",        "sign_in.hide_my_email",   "sign_in.share_my_email",
        "sign_in.ask_again",        "sign_in.back",               "sign_in.forgot_lead",     "sign_in.send_link",
        "sign_in.about",            "sign_in.email_example",      "sign_in.code_example"};
    QVariantMap w;
    // Drops the 8 characters of "sign_in.": "sign_in.tab.sign_in" becomes "tab.sign_in". A key
    // with another prefix would be cut in the wrong place.
    for (auto key : plain) w.insert(q(key.substr(8)), q(text(key)));
    std::string email;
    // The variant holds one screen at a time, so at most one of these two sets the address. On
    // other screens it is empty, and the sentences are made with an empty name.
    if (const auto* check = std::get_if<screen::CheckEmail>(&screen_)) email = check->email;
    if (const auto* sent = std::get_if<screen::ForgotSent>(&screen_)) email = sent->email;
    w.insert("check_email_sent", q(text("sign_in.check_email_sent", {{"email", email}})));
    w.insert("forgot_sent", q(text("sign_in.forgot_sent", {{"email", email}})));
    const auto* waiting = std::get_if<screen::Waiting>(&screen_);
    w.insert("waiting", q(text("sign_in.waiting", {{"method", waiting ? provider_name(waiting->provider) : ""}})));
    w.insert("version", q(text("sign_in.version", {{"version", service::app_version}})));
    return w;
}

// The static's initializer runs once, so repeated calls register nothing twice. The type is
// uncreatable: QML can name it and use an instance handed to it, but cannot make one.
void register_qml_types() {
    static const bool done = [] {
        qRegisterMetaType<SignedIn>();
        qmlRegisterUncreatableType<SignInWindow>("Morvane", 1, 0, "SignInWindow", "made by the shell");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::sign_in_window
