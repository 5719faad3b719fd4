/*
 * Feeds three settings cards from the one session the shell holds. Each view model listens to the
 * shell's changed signal and passes it on to its own listeners, after refilling its keyed list
 * where it has one; the other getters read the session afresh at each call. Presses go the other
 * way, straight to the shell, so a card shows their effect once the shell signals again. The shell
 * is held through a QPointer, which turns null when the shell is destroyed, and the code that
 * needs it then gives an empty or false answer or does nothing.
 */
#include "morvane/settings_page/account_cards.h"

#include "morvane-api/types/stored_items.h"
#include "morvane/settings_page/plan.h"
#include "morvane/settings_page/privacy.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::settings_page {

namespace {

QString t(std::string_view key) { return texts::qtranslate(key); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// Text keys, shown by promises() in this order.
constexpr std::string_view PROMISES[] = {
    "privacy.promise.never_sold",    "privacy.promise.no_ads",       "privacy.promise.email_hidden",
    "privacy.promise.games_private", "privacy.promise.block_report", "privacy.promise.wren",
    "privacy.promise.card"};

// One policy link. The id goes out in words() and comes back through openLink, the label is a text
// key, and the path is what the shell is asked to open. The views point at string literals, so
// they never dangle.
struct Policy {
    std::string_view id, label, path;
};
constexpr Policy POLICIES[] = {{"privacy-policy", "privacy.policy", "/privacy/"},
                               {"privacy-terms", "privacy.terms", "/terms/"},
                               {"privacy-safety", "privacy.safety", "/safety/"}};

}  // namespace

// ---- the plan card

PlanCard::PlanCard(shell::Shell& shell, QObject* parent) : ViewModel(parent), shell_(&shell) {
    // The list is refilled before notify, so whoever reacts to the signal finds buttons that match
    // the texts. Passing this as the context ends the connection when the card is destroyed.
    connect(&shell, &ViewModel::changed, this, [this] {
        rebuild();
        notify();
    });
    // The first fill is done by hand, since the signal only covers later changes.
    rebuild();
}

// A signed-in player with a plan keeps the card even while payments are closed; a player without
// one sees it only while they are open.
bool PlanCard::shown() const {
    if (!shell_) return false;
    const auto& s = shell_->session();
    return s.own_player && (s.plan || s.payments_open);
}

QString PlanCard::title() const { return t("plan.title"); }

// A plan that carries no kind is passed on as an empty string, which kind_name returns unchanged,
// so the line stays empty and does not claim the free plan.
QString PlanCard::kind() const {
    if (!shell_) return {};
    const auto& plan = shell_->session().plan;
    return plan ? q(plan::kind_name(plan->plan.value_or(""))) : t("plan.free");
}

QString PlanCard::state() const {
    if (!shell_) return {};
    const auto& s = shell_->session();
    if (s.plan) return q(plan::state_line(*s.plan));
    // Tests whether a count is known, not its size, so a known 0 still gives the line with the
    // count.
    if (s.started_unfinished)
        return texts::qtranslate("plan.free_games", {texts::Named("count", std::int64_t(*s.started_unfinished))});
    return t("plan.free_note");
}

// Filled only while a yearly switch is held, the same field that makes rebuild show the two
// answers to it.
QString PlanCard::offer() const {
    if (!shell_ || !shell_->session().yearly_switch) return {};
    return q(plan::offer(*shell_->session().yearly_switch));
}

QString PlanCard::message() const { return shell_ ? shell_->session().pay_message.value_or(QString()) : QString(); }

bool PlanCard::paying() const { return shell_ && shell_->session().paying; }

void PlanCard::rebuild() {
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    if (shell_) {
        const auto& s = shell_->session();
        // No plan is passed as a null pointer, which the rules read as the free plan. The pointer
        // leads into the session and is not kept after the call.
        const auto actions = plan::card_actions(s.plan ? &*s.plan : nullptr, s.payments_open, s.yearly_switch.has_value());
        int position = 0;
        for (const auto action : actions) {
            const int number = int(action);
            // The key follows the action and the elementId follows the place. A renewing monthly
            // plan gives SwitchYearly (4) and Manage (2): keys action-4 and action-2, with ids
            // plan-0 and plan-1.
            items.push_back({"action-" + QString::number(number),
                             {{"elementId", "plan-" + QString::number(position++)},
                              {"action", number},
                              {"label", t(plan::label_key(action))},
                              {"primary", action == plan::Action::UpgradeYearly || action == plan::Action::ConfirmYearly}}});
        }
    }
    // Also reached without a shell, and then empties the list.
    buttons_.set(std::move(items));
}

// Takes the number from the row's "action" entry, which is the value of plan::Action.
void PlanCard::press(int action) {
    if (shell_) shell_->pay(action);
}

// ---- the privacy section

PrivacySection::PrivacySection(shell::Shell& shell, QObject* parent) : ViewModel(parent), shell_(&shell) {
    connect(&shell, &ViewModel::changed, this, [this] {
        rebuild();
        notify();
    });
    rebuild();
}

bool PrivacySection::shown() const { return shell_ && shell_->session().own_player.has_value(); }

// The download label depends on downloading(), so these words have to be read again after each
// change and cannot be cached once.
QVariantMap PrivacySection::words() const {
    QVariantMap w{{"heading", t("privacy.heading")},
                  {"stored", t("privacy.stored.heading")},
                  {"download", t(downloading() ? "privacy.download.busy" : "privacy.download")},
                  {"blocked", t("privacy.blocked")},
                  {"emails", t("settings.game_emails")}};
    QVariantList links;
    for (const auto& p : POLICIES)
        links.push_back(QVariantMap{{"id", QString::fromUtf8(p.id.data(), qsizetype(p.id.size()))}, {"label", t(p.label)}});
    w["links"] = links;
    return w;
}

QStringList PrivacySection::promises() const {
    QStringList out;
    for (const auto key : PROMISES) out << t(key);
    return out;
}

// Flattens the sections into one list, each heading followed by its items. Item numbers run on
// across sections: sections of two items and one item give section-0, item-0, item-1, section-1,
// item-2. The two prefixes keep the keys apart. With no stored list yet, the rows are empty.
void PrivacySection::rebuild() {
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    if (shell_ && shell_->session().stored) {
        const auto& list = shell_->session().stored->items;
        std::size_t index = 0;
        int group = 0;
        for (const auto& section : morvane_api::types::stored_sections(list)) {
            items.push_back({"section-" + QString::number(group++),
                             {{"kind", "heading"}, {"text", q(privacy::section(section.section))}}});
            for (const auto& item : section.items) {
                // This row gets its own kind and no value, because the state of its switch comes
                // from emails_on().
                const bool emails = item.kind == "game_emails";
                items.push_back({"item-" + QString::number(index++),
                                 {{"kind", emails ? "emails" : "item"},
                                  {"label", q(privacy::label(item.kind))},
                                  {"value", emails ? QString() : q(privacy::value(item))}}});
            }
        }
    }
    rows_.set(std::move(items));
}

bool PrivacySection::downloading() const { return shell_ && shell_->session().downloading; }

// A setting that is not known yet reads as off.
bool PrivacySection::emails_on() const { return shell_ && shell_->session().game_emails.value_or(false); }

void PrivacySection::download() {
    if (shell_) shell_->download_data();
}

void PrivacySection::blocked() {
    if (shell_) shell_->show_blocked();
}

// Looks the id up in POLICIES, so "privacy-terms" opens "/terms/" and an id outside the table does
// nothing.
void PrivacySection::openLink(const QString& id) {
    if (!shell_) return;
    for (const auto& p : POLICIES)
        if (id == QString::fromUtf8(p.id.data(), qsizetype(p.id.size()))) return shell_->open_policy(p.path);
}

void PrivacySection::setGameEmails(bool on) {
    if (shell_) shell_->set_game_emails(on);
}

// ---- the deletion card

DeletionCard::DeletionCard(shell::Shell& shell, QObject* parent) : ViewModel(parent), shell_(&shell) {
    // There is no list to refill here: all the getters read the session when asked, so passing the
    // signal on is enough.
    connect(&shell, &ViewModel::changed, this, [this] { notify(); });
}

bool DeletionCard::shown() const { return shell_ && shell_->session().own_player.has_value(); }

bool DeletionCard::is_open() const { return shell_ && shell_->session().deleting.has_value(); }

QVariantMap DeletionCard::words() const {
    const std::string name = shell_ && shell_->session().own_player ? shell_->session().own_player->name : std::string();
    return {{"heading", t("account.delete.heading")},
            {"hint", t("account.delete.hint")},
            {"open", t("account.delete.open")},
            {"keep", t("account.delete.keep")},
            {"confirm", t("account.delete.confirm")},
            {"goes", t("account.delete.goes")},
            {"stays", t("account.delete.stays")},
            {"staysLines", QStringList{t("account.delete.stays.games"), t("account.delete.stays.chats")}},
            {"renews", t("account.delete.renews")},
            {"type", texts::qtranslate("account.delete.type", {texts::Named("name", name)})}};
}

QStringList DeletionCard::goes() const {
    QStringList lines{t("account.delete.goes.profile")};
    if (shell_ && shell_->session().plan) lines << t("account.delete.goes.paid");
    return lines;
}

bool DeletionCard::renews_warning() const {
    if (!shell_) return false;
    const auto& plan = shell_->session().plan;
    // A plan without a provider compares unequal and gives no warning.
    return plan && plan->provider == std::optional<std::string>("app_store");
}

// The typed text lives in the session and not in this object, so can_confirm and the input field
// work from the same value.
QString DeletionCard::typed() const {
    return shell_ && shell_->session().deleting ? shell_->session().deleting->typed : QString();
}

QString DeletionCard::error() const {
    return shell_ && shell_->session().deleting ? shell_->session().deleting->error.value_or(QString()) : QString();
}

bool DeletionCard::busy() const { return shell_ && shell_->session().deleting && shell_->session().deleting->busy; }

// Needs an open deletion, a known player and no request under way; only then are the names
// compared. For the name "Player One", typing " player one " is enough, since outer spaces and
// case do not count.
bool DeletionCard::can_confirm() const {
    if (!shell_ || !shell_->session().deleting || !shell_->session().own_player || busy()) return false;
    return delete_account::confirmed(typed().toStdString(), shell_->session().own_player->name);
}

void DeletionCard::openCard() {
    if (shell_) shell_->open_delete_account();
}

void DeletionCard::keep() {
    if (shell_) shell_->close_delete_account();
}

void DeletionCard::type(const QString& text) {
    if (shell_) shell_->type_delete_name(text);
}

void DeletionCard::confirm() {
    if (shell_) shell_->delete_account();
}

}  // namespace morvane::settings_page
