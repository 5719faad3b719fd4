/*
 * Loads the player's sign-in methods and passkeys, and removes them, sets a password, links a
 * provider through the browser or adds a passkey. Loading, removing, saving the password and
 * adding a passkey share task_, so starting one drops whatever still runs there; linking has
 * link_task_ to itself. A handler first checks that its context is still the slot's task, and so
 * ignores answers to replaced work. Apart from a password the server refused, an answered action
 * ends in a new load, because the lists come from the server alone. settle turns the fields into
 * the rows QML shows.
 */
#include "morvane/sign_in/sign_in_methods.h"

#include <utility>

#include <QGuiApplication>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqml.h>

#include "morvane-api/client/paths.h"
#include "morvane-api/types/invite_links.h"
#include "morvane-api/json/value.h"
#include "morvane-api/log/log.h"
#include "morvane/start/link_opener.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::sign_in_methods {

namespace browser = morvane_kit::browser;
namespace log = morvane_api::log;
namespace types = morvane_api::types;
using morvane_api::client::encode;
using morvane_api::client::Result;
using morvane_api::http::RequestBuilder;
using Json = morvane_api::json::Json;

namespace {

constexpr std::string_view target = "morvane::sign_in_methods";
// Marks a passkey's id in the one kind of key that confirm and remove take, so an id cannot be
// mistaken for a method name: id "7" becomes "passkey:7".
constexpr std::string_view passkey_prefix = "passkey:";
// offered() returns the providers in this order.
constexpr std::string_view providers_offered[] = {"google", "apple"};

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string text(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}

}  // namespace

// Takes a method name as well as a passkey key: "passkey:7" and "passkey" give the same words. A
// method without a text of its own is shown under the name the server gave it.
std::string name(std::string_view method) {
    if (method == "apple" || method == "google" || method == "passkey" || method == "password")
        return text("sign_in_methods." + std::string(method));
    if (method.starts_with(passkey_prefix)) return text("sign_in_methods.passkey");
    return std::string(method);
}

std::string passkey_key(std::string_view id) { return std::string(passkey_prefix) + std::string(id); }

// An empty made_on leaves out its separator too, so the line has either three parts or two and
// never begins with a dot.
std::string passkey_detail(const types::Passkey& passkey, const chat::Zone& zone) {
    std::string line;
    if (!passkey.made_on.empty()) line = passkey.made_on + " \u00b7 ";
    line += text("sign_in_methods.passkey_added", {{"day", chat::day_in(passkey.created_at, zone)}});
    line += " \u00b7 ";
    line += text("sign_in_methods.used", {{"day", chat::day_in(passkey.last_used_at, zone)}});
    return line;
}

// No value means the link succeeded; linked() stores the result as it is, which then clears an
// older problem.
std::optional<std::string> link_problem(const LinkOutcome& outcome, std::string_view provider) {
    namespace as = browser::returned_as;
    if (const auto* error = std::get_if<Error>(&outcome)) return errors::text(*error);
    const auto& returned = std::get<browser::Returned>(outcome);
    if (std::holds_alternative<as::Linked>(returned)) return std::nullopt;
    // The finish handler in link() lets only the codes "taken" and "held" become a MethodRefused,
    // so the second text stands for "held".
    if (const auto* refused = std::get_if<as::MethodRefused>(&returned))
        return text(refused->error == "sign_in_method_taken" ? "sign_in_methods.taken" : "sign_in_methods.held",
                    {{"method", name(provider)}});
    if (std::holds_alternative<as::Cancelled>(returned)) return text("sign_in.cancelled");
    return text("sign_in.failed");
}

// ---- the card

SignInMethods::SignInMethods(Client client, Setup setup, QObject* parent)
    : morvane_kit::ViewModel(parent), client_(std::move(client)), setup_(std::move(setup)) {
    // own_opener_ owns the object and setup_.opener only points to it; an opener given from
    // outside stays with its giver.
    if (!setup_.opener) {
        own_opener_ = std::make_unique<service::LinkOpener>();
        setup_.opener = own_opener_.get();
    }
    // By default each visible window asks to be activated when the browser comes back; hidden ones
    // are left alone.
    if (!setup_.activate)
        setup_.activate = [] {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (w->isVisible()) w->requestActivate();
        };
    if (!setup_.now) setup_.now = [] { return web_passkey::Clock::now(); };
    offers_passkeys_ = setup_.offers_passkeys;
    settle();
}

SignInMethods::~SignInMethods() {
    // The tasks go first: their ends touch the flags below them.
    link_task_.clear();
    task_.clear();
}

bool SignInMethods::has_password() const {
    for (const auto& m : methods_)
        if (m.method == "password") return true;
    return false;
}

// With google and password held, only apple is left. Before the first load nothing counts as held
// and both come back, which is why shows_actions also asks for loaded_.
std::vector<std::string> SignInMethods::offered() const {
    std::vector<std::string> out;
    for (auto provider : providers_offered) {
        bool held = false;
        for (const auto& m : methods_) held = held || m.method == provider;
        if (!held) out.emplace_back(provider);
    }
    return out;
}

// ---- load

void SignInMethods::load() {
    // Drops an earlier load or an action still waiting in this slot. The dropped action's on_end
    // resets its flag, but its request still runs to its end at the server.
    shell::TaskContext* task = task_.start();
    const bool offers = offers_passkeys_;
    Client client = client_;
    // The requests run one after the other: methods, passkeys, then a passkey start where passkeys
    // are offered. A failed step does not stop the chain; the methods' result is carried along
    // unopened and judged in loaded(), so the card changes once, with everything in hand.
    client.get<std::vector<types::SignInMethod>>("/players/me/sign-in-methods")
        .then(task, [this, task, client, offers](Result<std::vector<types::SignInMethod>> methods) mutable {
            // Only a look at the slot, not finish(): the task has to stay in place for the
            // requests that follow.
            if (task_.context() != task) return;
            client.get<std::vector<types::Passkey>>("/players/me/passkeys")
                .then(task, [this, task, client, offers,
                             methods = std::move(methods)](Result<std::vector<types::Passkey>> keys) mutable {
                    if (task_.context() != task) return;
                    std::vector<types::Passkey> passkeys;
                    // A failed passkey request counts as an empty list and shows no problem; only
                    // the methods' failure is reported.
                    if (keys) passkeys = std::move(*keys);
                    if (!offers) {
                        if (task_.finish(task)) loaded(std::move(methods), std::move(passkeys), std::nullopt);
                        return;
                    }
                    // Fetched before it is needed, so that add_passkey has a start at hand. If
                    // this fails, the load still succeeds and ahead stays empty.
                    client.start_passkey().then(
                        task, [this, task, methods = std::move(methods),
                               passkeys = std::move(passkeys)](Result<types::PasskeyStart> started) mutable {
                            std::optional<web_passkey::Ahead> ahead;
                            // The time of arrival is kept with the start, by the same clock that
                            // add_passkey reads when it uses it.
                            if (started) ahead = web_passkey::Ahead{std::move(*started), setup_.now()};
                            if (task_.finish(task)) loaded(std::move(methods), std::move(passkeys), std::move(ahead));
                        });
                });
        });
}

void SignInMethods::loaded(Result<std::vector<types::SignInMethod>> methods, std::vector<types::Passkey> passkeys,
                           std::optional<web_passkey::Ahead> ahead) {
    // A problem of another action stays; the one of a failed load goes once it comes.
    const bool failed_before = std::exchange(load_failed_, !methods);
    // A failed load leaves methods_ and loaded_ alone, so a list shown before stays on the card
    // beside the problem. The passkeys and the start are replaced either way.
    if (methods) {
        methods_ = std::move(*methods);
        loaded_ = true;
        // Example: a refused removal sets problem_ and loads again. If that load succeeds,
        // failed_before is false and the refusal stays readable. If it fails, its own text takes
        // over, and the next good load clears it.
        if (failed_before) problem_.reset();
    } else {
        problem_ = errors::text(methods.error());
    }
    passkeys_ = std::move(passkeys);
    ahead_ = std::move(ahead);
    notify();
}

// ---- confirmation and removal

void SignInMethods::confirm(const QString& key) {
    // One key at most is being confirmed, so asking about a second row turns the first back into a
    // plain one. The key is a method name or one made by passkey_key.
    confirming_ = key.toStdString();
    problem_.reset();
    notify();
}

void SignInMethods::cancel() {
    confirming_.reset();
    // One cancel serves the question and the password editor alike, and wipes what was typed.
    close_editor();
    notify();
}

void SignInMethods::remove() {
    // Removal needs confirm() first, and waits for no other action: while a removal or a password
    // save runs, the call does nothing and the question stays.
    if (!confirming_ || busy_) return;
    // Taking the key out closes the question at once, so a second press finds nothing to remove.
    const std::string key = *std::exchange(confirming_, std::nullopt);
    busy_ = true;
    notify();
    // The end function also runs when the task is dropped before its answer, for instance by a new
    // load; without it busy_ would stay set and block every later removal and save.
    shell::TaskContext* task = task_.start([this] { busy_ = false; });
    // "passkey:7" becomes /players/me/passkeys/7 and "google" becomes
    // /players/me/sign-in-methods/google. The last part is encoded because it has to stay a single
    // path segment.
    const std::string path = key.size() >= passkey_prefix.size() && key.starts_with(passkey_prefix)
                                 ? "/players/me/passkeys/" + encode(std::string_view(key).substr(passkey_prefix.size()))
                                 : "/players/me/sign-in-methods/" + encode(key);
    client_.send<Json>(RequestBuilder("DELETE", client_.base() + path))
        .then(task, [this, task](Result<std::optional<Json>> r) {
            // The task must be finished before load() below, which starts its own in the same
            // slot.
            if (!task_.finish(task)) return;
            busy_ = false;
            if (!r) problem_ = errors::text(r.error());
            notify();
            // Loads after a refusal too. The refusal's text outlives a good load, since loaded()
            // clears only the problem of an earlier failed load.
            load();
        });
}

// ---- the password editor

void SignInMethods::close_editor() {
    password_open_ = false;
    // The characters are overwritten first, as clear() alone does not do that.
    password_.fill(QChar(0));
    password_.clear();
}

// Goes through close_editor first, so opening an editor that is already open starts again with an
// empty field.
void SignInMethods::open_password() {
    confirming_.reset();
    problem_.reset();
    close_editor();
    password_open_ = true;
    notify();
}

void SignInMethods::edit_password(const QString& typed) {
    // Text that arrives while the editor is closed is dropped, and an unchanged text causes no
    // notify.
    if (!password_open_ || password_ == typed) return;
    password_ = typed;
    notify();
}

void SignInMethods::save_password() {
    if (!password_open_ || busy_) return;
    busy_ = true;
    notify();
    shell::TaskContext* task = task_.start([this] { busy_ = false; });
    // Sent as typed: the hint states the rule and the server decides. The body is
    // written here and the copy wiped.
    std::string typed = password_.toStdString();
    auto builder = RequestBuilder::post(client_.base() + "/players/me/password");
    builder.json(types::AddPasswordRequest{typed});
    std::fill(typed.begin(), typed.end(), '\0');
    client_.send<Json>(std::move(builder)).then(task, [this, task](Result<std::optional<Json>> r) {
        if (!task_.finish(task)) return;
        busy_ = false;
        // Success closes the editor and fetches the new list. After a refusal the editor keeps the
        // typed text for another try, and nothing is loaded because the list has not changed.
        if (r) {
            close_editor();
            problem_.reset();
            notify();
            load();
        } else {
            problem_ = errors::text(r.error());
            notify();
        }
    });
}

// ---- linking a provider in the browser

void SignInMethods::link(const QString& provider_text) {
    const std::string provider = provider_text.toStdString();
    // linking_ is not asked here: a second call while the browser is open replaces the first
    // attempt.
    if (busy_ || (provider != "google" && provider != "apple")) return;
    auto pair = browser::pkce();
    // Listening begins only once the key pair exists. If either is missing, the call ends before
    // linking_ is set, so there is nothing to undo.
    auto listening = pair ? browser::listen() : std::nullopt;
    if (!pair || !listening) {
        problem_ = text("sign_in.failed");
        notify();
        return;
    }
    // From here until linked() the card shows the waiting text and hides its other actions.
    linking_ = provider;
    problem_.reset();
    confirming_.reset();
    notify();
    shell::TaskContext* task = link_task_.start();
    // The task owns the listener from here: dropped with the task, it closes.
    auto* held = task->keep(std::make_unique<browser::Listening>(std::move(*listening)));
    // Only the challenge goes out now. The verifier is handed from one lambda to the next and sent
    // with the code at the end, which lets the server tie the finish to this start.
    client_.link_start(provider, pair->challenge, held->port)
        .then(task, [this, task, held, provider, verifier = std::move(pair->verifier)](
                        Result<std::optional<types::LinkStart>> r) mutable {
            // The task stays in the slot through the whole trip to the browser; linked() is what
            // finishes it, on every way out.
            if (link_task_.context() != task) return;
            if (!r) return linked(task, provider, std::move(r.error()));
            // An answer that succeeded but has no body carries no address to open, so it is
            // treated as an error.
            if (!*r) return linked(task, provider, Error(Error::Empty{}));
            const std::string& url = (*r)->url;
            // The address comes from the server's answer and is opened only if service::trusted
            // accepts it against the client's base. Otherwise the attempt ends as Failed, with the
            // general text.
            if (!service::trusted(url, client_.base())) {
                // Only the host is logged, which keeps the path and query of the address out of
                // the log.
                log::write({log::Level::warn, target, "link address not opened",
                            {{"host", QUrl(q(url)).host().toStdString()}}, __FILE__});
                return linked(task, provider, browser::Returned{browser::returned_as::Failed{}});
            }
            // The listener has been open since before link_start, so a browser that returns
            // quickly is not missed while the watch is still being made.
            setup_.opener->open(QUrl(q(url), QUrl::StrictMode));
            // The listener moves out of the kept Listening into Waiting, which the Watch then
            // owns. The task keeps the Watch, so dropping the task still closes the listener.
            auto waiting = std::make_unique<browser::Waiting>(std::move(held->listener), text("sign_in.return"));
            auto* watch = task->keep(std::make_unique<browser::Watch>(std::move(waiting), setup_.poll));
            // The task is the connection's context: once it is deleted, came_back no longer calls
            // this handler.
            connect(watch, &browser::Watch::came_back, task,
                    [this, task, provider, verifier = std::move(verifier)](const browser::Returned& came) {
                        if (link_task_.context() != task) return;
                        // The app asks for the front after any return, a cancelled or failed one
                        // included.
                        setup_.activate();
                        const browser::Returned returned = came;
                        const auto* code = std::get_if<browser::returned_as::Code>(&returned);
                        // Only a code needs another request; whatever else came back is already
                        // the outcome.
                        if (!code) return linked(task, provider, returned);
                        auto builder = RequestBuilder::post(client_.base() + "/players/me/sign-in-methods/" +
                                                            encode(provider) + "/finish");
                        builder.json(types::RedeemRequest{code->code, verifier});
                        client_.send<Json>(std::move(builder))
                            .then(task, [this, task, provider](Result<std::optional<Json>> f) {
                                namespace as = browser::returned_as;
                                if (link_task_.context() != task) return;
                                if (f) return linked(task, provider, browser::Returned{as::Linked{provider}});
                                // These two refusals become MethodRefused so that link_problem can
                                // name the provider in its text; other errors keep the text
                                // errors::text gives them.
                                if (const auto* server = f.error().get<Error::Server>();
                                    server && (server->code == "sign_in_method_held" ||
                                               server->code == "sign_in_method_taken"))
                                    return linked(task, provider, browser::Returned{as::MethodRefused{server->code}});
                                linked(task, provider, std::move(f.error()));
                            });
                    });
        });
}

void SignInMethods::linked(shell::TaskContext* task, const std::string& provider, LinkOutcome outcome) {
    // A replaced or already finished attempt stops here, so one attempt sets the outcome once at
    // most.
    if (!link_task_.finish(task)) return;
    linking_.reset();
    problem_ = link_problem(outcome, provider);
    notify();
    // The list is fetched again after a failure as well as after a success.
    load();
}

// ---- adding a passkey

void SignInMethods::add_passkey() {
    // The start is taken out of ahead_ and so used for one attempt only; the load that follows the
    // answer brings a new one. Without one, add() is called with an empty value.
    auto call = web_passkey::add(client_, std::exchange(ahead_, std::nullopt), setup_.now());
    adding_passkey_ = true;
    problem_.reset();
    confirming_.reset();
    notify();
    shell::TaskContext* task = task_.start([this] { adding_passkey_ = false; });
    std::move(call).then(task, [this, task](web_passkey::Added added) {
        if (!task_.finish(task)) return;
        adding_passkey_ = false;
        problem_.reset();
        // Only NotMade leaves a message, with the general text if it carries no error. Any other
        // result clears the problem and lets the loaded list speak.
        if (auto* not_made = std::get_if<web_passkey::added_as::NotMade>(&added))
            problem_ = not_made->error ? errors::text(*not_made->error) : text("sign_in_methods.passkey_failed");
        notify();
        load();
    });
}

// ---- what QML reads

bool SignInMethods::offers_password() const { return !has_password() && !password_open_; }
// A password in the loaded list hides the editor even while password_open_ is still set.
bool SignInMethods::editor_shown() const { return password_open_ && !has_password(); }
// Nothing is offered before the first good load, because the empty list would make every method
// look free to add.
bool SignInMethods::shows_actions() const {
    return loaded_ && !linking_ && (offers_passkeys_ || !offered().empty() || offers_password());
}
QString SignInMethods::waiting_text() const {
    return linking_ ? q(text("sign_in_methods.waiting", {{"method", name(*linking_)}})) : QString();
}
QString SignInMethods::problem_text() const { return problem_ ? q(*problem_) : QString(); }

QVariantList SignInMethods::providers() const {
    QVariantList out;
    for (const auto& provider : offered())
        out.append(QVariantMap{{"provider", q(provider)},
                               {"label", q(text("sign_in_methods.add", {{"method", name(provider)}}))}});
    return out;
}

QVariantMap SignInMethods::words() const {
    static constexpr std::string_view plain[] = {
        "sign_in_methods.title",  "sign_in_methods.emailed",     "sign_in_methods.remove",
        "sign_in_methods.cancel", "sign_in_methods.save",        "sign_in_methods.add_password",
        "sign_in_methods.add_passkey", "sign_in_methods.password_hint", "sign_in_methods.try_again"};
    QVariantMap w;
    // Cuts off "sign_in_methods.", which has 16 characters, so QML reads short names such as
    // "title" or "add_password". A key added above must begin with the same prefix.
    for (auto key : plain) w.insert(q(key.substr(16)), q(text(key)));
    return w;
}

// Builds all rows anew from the fields, methods first and passkeys after them.
void SignInMethods::settle() {
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    QVariantMap seen;
    // Model keys stay unique even if the server repeats a name.
    auto item_key = [&seen](QString key) {
        // Counts how often the plain key has come: the first "method google" stays as it is, the
        // second becomes "method google#1", the third "method google#2".
        const int n = seen.value(key, 0).toInt();
        seen.insert(key, n + 1);
        return n == 0 ? key : key + "#" + QString::number(n);
    };
    // A question row has no name, detail or removable entry; its kind tells QML which fields to
    // expect.
    auto confirm_row = [](const std::string& key) {
        return QVariantMap{{"kind", "confirm"},
                           {"key", q(key)},
                           {"question", q(text("sign_in_methods.confirm", {{"method", name(key)}}))}};
    };
    // Passkeys do not sign in to this app, so a method listed as one neither counts
    // towards the two nor is kept back as the last.
    std::size_t counted = 0;
    // Either source is enough, the passkey list or a method listed as a passkey, to choose the
    // rule text that mentions passkeys.
    bool any_passkey = !passkeys_.empty();
    for (const auto& m : methods_) {
        if (types::is_passkey(m.method))
            any_passkey = true;
        else
            ++counted;
    }
    const QString rule = q(text(any_passkey ? "sign_in_methods.only_with_passkeys" : "sign_in_methods.only"));
    // A screen reader hears each Remove button with the method it takes away, so two
    // passkeys (or a password and a passkey) are told apart.
    auto remove_name = [](const std::string& method, const std::string& detail) {
        return q(text("sign_in_methods.remove_named", {{"method", method}}) + ", " + detail);
    };
    for (const auto& m : methods_) {
        // With google and apple, counted is 2 and both can go. With google and a passkey it is 1:
        // google stays and shows the rule, while the passkey can still be removed.
        const bool removable = counted >= 2 || types::is_passkey(m.method);
        QVariantMap row = confirming_ == m.method
                              ? confirm_row(m.method)
                              : QVariantMap{{"kind", "method"},
                                            {"key", q(m.method)},
                                            {"name", q(name(m.method))},
                                            {"detail", q(text("sign_in_methods.added",
                                                              {{"day", chat::day_in(m.added_at, setup_.zone)}}))},
                                            {"removeName", remove_name(name(m.method),
                                                                       text("sign_in_methods.added",
                                                                            {{"day", chat::day_in(m.added_at, setup_.zone)}}))},
                                            {"removable", removable},
                                            {"rule", removable ? QString() : rule}};
        // The item key is the same for the plain row and its question, so confirming changes a row
        // without giving it a new identity. The "method " prefix keeps it apart from the passkey
        // rows' keys.
        items.push_back({item_key("method " + q(m.method)), std::move(row)});
    }
    for (const auto& p : passkeys_) {
        const std::string key = passkey_key(p.id);
        // Passkeys are not counted above, so their rows are removable whatever else is left and
        // carry no rule.
        QVariantMap row = confirming_ == key ? confirm_row(key)
                                             : QVariantMap{{"kind", "passkey"},
                                                           {"key", q(key)},
                                                           {"name", q(name(key))},
                                                           {"detail", q(passkey_detail(p, setup_.zone))},
                                                           {"removeName", remove_name(name(key), passkey_detail(p, setup_.zone))},
                                                           {"removable", true},
                                                           {"rule", QString()}};
        items.push_back({item_key(q(key)), std::move(row)});
    }
    rows_.set(std::move(items));
}

void register_qml_types() {
    // The static is initialised on the first call only, so calling this again registers nothing
    // twice. QML can use the type but not create one.
    static const bool done = [] {
        qmlRegisterUncreatableType<SignInMethods>("Morvane", 1, 0, "SignInMethods", "made by the settings page");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::sign_in_methods
