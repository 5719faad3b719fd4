// The shell's side of the plan card, the privacy section and the account deletion
// card: payment pages, the yearly switch, the plan read again after paying, the data
// archive, and deleting the account.

#include <chrono>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDate>
#include <QUrl>

#include "morvane-api/log/logging.h"
#include "morvane-api/types/payment_links.h"
#include "morvane/settings_page/privacy.h"
#include "morvane/shell/shell.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::shell {

namespace {

namespace log = morvane_api::log;
using morvane_api::client::Result;
using namespace std::chrono_literals;

constexpr std::string_view target = "morvane::shell";
constexpr auto reread_window = 1800s;  // a payment page opened less than this ago
constexpr int yearly_tries = 10;

QString text_of(const Error& error) { return QString::fromStdString(errors::text(error)); }

std::optional<PaidPlan> plan_of(const types::OwnPlayer& own) {
    if (!own.paid || !own.paid_until) return std::nullopt;
    return PaidPlan{own.plan, own.plan_provider, *own.paid_until, own.plan_ends, own.plan_past_due};
}

// A detached task of the shell: it ends after its last answer, or with the shell.
TaskContext* detached(QObject* shell) {
    auto* task = new TaskContext();
    task->setParent(shell);
    return task;
}

void show_in_file_manager(const QString& uri) {
    auto call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                               "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{uri} << QString();
    // No answer is awaited: a desktop without a file manager on the bus shows nothing.
    QDBusConnection::sessionBus().send(call);
}

}  // namespace

bool Shell::payment_link(std::string_view url) {
    const QUrl link(QString::fromUtf8(url.data(), qsizetype(url.size())), QUrl::StrictMode);
    return link.isValid() && link.scheme() == "https" && !link.host().isEmpty() && link.userInfo().isEmpty();
}

void Shell::open_link(std::string_view address) {
    if (opener_) {
        opener_(address);
        return;
    }
    service::open_link(address, [](const std::string& error) {
        log::write({log::Level::warn, target, "link not opened", {{"error", error}}, __FILE__});
    });
}

void Shell::open_policy(std::string_view path) {
    open_link(std::string(service::web_site) + std::string(path));
}

// ---- the plan and payments

void Shell::pay(int plan_action) {
    auto& s = session_;
    if (s.paying || plan_action < 0 || plan_action > 6) return;
    if (plan_action == 6) {
        s.yearly_switch.reset();
        s.pay_message.reset();
        notify();
        return;
    }
    if (!s.own_player) return;
    s.paying = true;
    s.pay_message.reset();
    notify();
    const std::string player = s.own_player->id;
    auto task = detached(this);
    // Only answers for the player who pressed reach the shell.
    const auto mine = [this, player] { return session_.own_player && session_.own_player->id == player; };

    if (plan_action <= 3) {
        auto call = plan_action <= 1 ? client_.checkout(plan_action == 0 ? "yearly" : "monthly") : client_.billing_portal();
        std::move(call).then(task, [this, task, mine](Result<types::PaymentLink> link) {
            task->deleteLater();
            if (!mine()) return;
            session_.paying = false;
            if (!link) {
                session_.pay_message = text_of(link.error());
            } else if (!payment_link(link->url)) {
                // The provider's host is the server's choice, but only a web page opens.
                log::write({log::Level::warn, target, "payment link refused", {}, __FILE__});
                session_.pay_message = texts::qtranslate("error.bad_answer");
            } else {
                if (log::enabled(log::Level::info))
                    log::write({log::Level::info, target, "payment page opened",
                                {{"host", QUrl(QString::fromStdString(link->url)).host().toStdString()}}, __FILE__});
                session_.payment_opened_at = steady().now();
                open_link(link->url);
            }
            notify();
        });
        return;
    }
    if (plan_action == 4) {
        client_.yearly_offer().then(task, [this, task, mine](Result<types::YearlySwitch> offer) {
            task->deleteLater();
            if (!mine()) return;
            session_.paying = false;
            if (offer)
                session_.yearly_switch = std::move(*offer);
            else
                session_.pay_message = text_of(offer.error());
            notify();
        });
        return;
    }
    std::optional<morvane_api::json::Timestamp> renews;
    if (s.yearly_switch) renews = s.yearly_switch->renews_at;
    client_.switch_to_yearly().then(task, [this, task, mine, renews, player](Result<void> done) {
        if (!mine()) return task->deleteLater();
        if (!done) {
            task->deleteLater();
            session_.paying = false;
            session_.yearly_switch.reset();
            session_.pay_message = text_of(done.error());
            notify();
            return;
        }
        poll_yearly(task, yearly_tries, renews, player);
    });
}

void Shell::poll_yearly(TaskContext* task, int tries_left, std::optional<morvane_api::json::Timestamp> renews,
                        std::string player) {
    // The server takes a moment to show the switch: its record is read once a second.
    // The waits live in the task, which goes with its last answer or with the shell.
    task->keep(std::make_unique<morvane_kit::Timer>(timers_->once(1s, [this, task, tries_left, renews, player] {
        client_.me().then(task, [this, task, tries_left, renews, player](Result<types::OwnPlayer> own) {
            if (!session_.own_player || session_.own_player->id != player) return task->deleteLater();
            const bool found = own && own->plan == std::optional<std::string>("yearly");
            if (!found && tries_left > 1) return poll_yearly(task, tries_left - 1, renews, player);
            task->deleteLater();
            end_yearly(found ? std::optional(std::move(*own)) : std::nullopt, renews);
        });
    })));
}

void Shell::end_yearly(std::optional<types::OwnPlayer> found, std::optional<morvane_api::json::Timestamp> renews) {
    auto& s = session_;
    s.paying = false;
    s.yearly_switch.reset();
    s.payment_opened_at = steady().now();
    if (found) {
        s.plan = plan_of(*found);
    } else if (s.plan) {
        // The server took the switch; its record catches up at the next read.
        s.plan->plan = "yearly";
        if (renews) s.plan->paid_until = *renews;
    }
    notify();
}

void Shell::reread_plan() {
    const auto& s = session_;
    if (!s.payment_opened_at || !s.own_player) return;
    if (steady().now() - *s.payment_opened_at >= reread_window) return;
    const std::string player = s.own_player->id;
    auto task = detached(this);
    client_.me().then(task, [this, task, player](Result<types::OwnPlayer> own) {
        task->deleteLater();
        // Silent on failure: the plan shown stays.
        if (!own || !session_.own_player || session_.own_player->id != player) return;
        session_.plan = plan_of(*own);
        session_.payments_open = own->payments_open;
        session_.started_unfinished = own->started_unfinished;
        session_.game_emails = own->game_emails;
        notify();
    });
}

// ---- the privacy section

void Shell::download_data() {
    auto& s = session_;
    if (s.downloading || !s.own_player) return;
    s.downloading = true;
    notify();
    const std::string player = s.own_player->id;
    auto task = detached(this);
    client_.my_data().then(task, [this, task, player](Result<morvane_api::client::Bytes> archive) {
        task->deleteLater();
        if (!session_.own_player || session_.own_player->id != player) return;
        session_.downloading = false;
        if (!archive) {
            fail(archive.error());
            notify();
            return;
        }
        const QDate today = QDate::currentDate();
        const std::chrono::year_month_day day{std::chrono::year(today.year()), std::chrono::month(unsigned(today.month())),
                                              std::chrono::day(unsigned(today.day()))};
        const auto where = privacy::folders();
        const auto saved = privacy::save_archive(*archive, day, where);
        if (!saved) {
            log::write({log::Level::warn, target, "data archive not saved", {{"error", saved.error()}}, __FILE__});
            session_.error_toast = texts::qtranslate("privacy.download.not_saved");
        } else {
            const QString path = QString::fromStdString(saved->string());
            const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
            if (reveal_)
                reveal_(uri);
            else
                show_in_file_manager(uri);
            // Bytes that are no text show as replacement characters.
            const QString file = QString::fromUtf8(saved->filename().string());
            // Where the desktop names no Downloads folder the file went home: say so.
            const char* key = where.downloads ? "privacy.download.saved" : "privacy.download.saved_home";
            session_.info_toasts.push_back(texts::qtranslate(key, {{"file", file.toStdString()}}));
        }
        notify();
    });
}

void Shell::show_blocked() {
    // Whatever place the page was to open at before, with any text it held, gives way.
    session_.friends_at = scene::FriendsAt{scene::FriendsAt::Shown{}};
    show_friends(true);
}

// ---- account deletion

void Shell::open_delete_account() {
    session_.deleting = Session::Deleting{};
    notify();
}

void Shell::close_delete_account() {
    // A request already sent goes on; its failure is only logged.
    session_.deleting.reset();
    notify();
}

void Shell::type_delete_name(QString typed) {
    if (!session_.deleting) return;
    session_.deleting->typed = std::move(typed);
    notify();
}

void Shell::delete_account() {
    auto& s = session_;
    if (!s.deleting || s.deleting->busy || !s.own_player) return;
    if (!delete_account::confirmed(s.deleting->typed.toStdString(), s.own_player->name)) return;
    s.deleting->busy = true;
    s.deleting->error.reset();
    notify();
    const std::string player = s.own_player->id;
    auto task = detached(this);
    client_.delete_account().then(task, [this, task, player](Result<void> done) {
        task->deleteLater();
        const bool same = session_.own_player && session_.own_player->id == player;
        if (!done) {
            log::write({log::Level::warn, target, "account not deleted", {{"error", done.error().text()}}, __FILE__});
            if (same && session_.deleting) {
                session_.deleting->busy = false;
                session_.deleting->error = text_of(done.error());
            }
            notify();
            return;
        }
        log::write({log::Level::info, target, "account deleted", {}, __FILE__});
        if (!same) return;
        session_.deleting.reset();
        show_settings(false);
        forget_me();
        load_players();
        session_.load_failure = texts::qtranslate("account.delete.done");
        notify();
    });
}

}  // namespace morvane::shell
