/*
 * Works out from the shell's session what the dashboard's name, passkey and e-mails cards say and
 * whether they show, and passes the player's answers back to the shell. Nothing is cached here:
 * each getter reads the session again, so the cards follow it as soon as QML hears the changed
 * signal. The e-mails card goes through two steps, one that gathers plain facts from the session
 * and the settings and one that decides from those facts alone. A button changes nothing in this
 * object; its effect comes back through the shell's own signal.
 */
#include "morvane/prompt_cards/prompt_cards.h"

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/store.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::prompt_cards {

namespace {

// The values fill the marks of the text by name, so {"name", "Ada"} turns "Keep %{name}" into
// "Keep Ada".
QString t(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::qtranslate(key, values);
}

// Empty while the session has no own player, so the callers can build their texts without a check
// of their own.
std::string own_name(const shell::Shell& shell) {
    const auto& me = shell.session().own_player;
    return me ? me->name : std::string();
}

}  // namespace

// Picks the most exact text the session allows: the plain one when nothing waits for the name, one
// naming the game when its type can be found, and one that just says "your game" otherwise.
QString name_body(const shell::Shell& shell) {
    const auto& s = shell.session();
    const std::string name = own_name(shell);
    if (!s.after_name) return t("name.choose_body", {{"name", name}});
    // A game about to be created carries its type, so it can be named without a search.
    if (const auto* create = std::get_if<shell::AfterName::Create>(&s.after_name->action))
        return t("name.choose_then", {{"name", name}, {"game", shell.type_name(create->game_type).toStdString()}});
    // std::get throws when the action holds anything but Take, so a further kind of action needs
    // its own branch above this line.
    const auto& take = std::get<shell::AfterName::Take>(s.after_name->action);
    // Taking a seat carries only the game's id; the type has to come from the open seats the
    // session lists now.
    const auto it = std::ranges::find(s.open_seats, take.game_id, &types::WaitingGame::id);
    // The seat can be absent from the list while the name is still being asked for. The end
    // iterator must not be read, so the text does without the game's name.
    if (it == s.open_seats.end()) return t("name.choose_then_any", {{"name", name}});
    return t("name.choose_then", {{"name", name}, {"game", shell.type_name(it->game_type).toStdString()}});
}

// Decides from the facts alone, with no look at the shell. With e-mails off and no answer yet,
// hosting gives Seat, and a game with strangers gives Turn only when the player is not hosting.
std::optional<EmailsOffer> emails_offer(const EmailsFacts& f) {
    // An unknown setting is not the same as one that is off: until the value is there, nothing is
    // offered. This check also has to come first because the lines below read the optional's
    // value.
    if (!f.game_emails || f.answered) return std::nullopt;
    // Hosting settles the matter here, whichever way it goes. With e-mails off, hosting and
    // with_strangers both true give Seat and never reach the Turn check; with e-mails on, the
    // result is none. The explicit optional gives the two branches a common type, which
    // std::nullopt and a bare EmailsOffer lack.
    if (f.hosting) return *f.game_emails ? std::nullopt : std::optional(EmailsOffer::Seat);
    if (!*f.game_emails && f.with_strangers) return EmailsOffer::Turn;
    return std::nullopt;
}

// Takes a snapshot for emails_offer. It is gathered anew at each call, so a getter that needs the
// offer repeats the settings read and both list scans.
EmailsFacts emails_facts(const shell::Shell& shell) {
    const auto& s = shell.session();
    EmailsFacts f;
    f.game_emails = s.game_emails;
    // The answer lives in the settings store and not in the session, which is why the shell's
    // context is needed here.
    const auto answered = morvane_kit::settings::stored({"app", "game_emails_offered"}, shell.context());
    // Only a stored boolean true counts as answered. A missing value, false, or another type such
    // as the text "true" leaves the offer open; the type is checked before the value is taken out.
    f.answered = answered && answered->is_boolean() && answered->get<bool>();
    // The own player is tested first because the lambda reads its id; without one the scan does
    // not run and hosting is false.
    f.hosting = s.own_player && std::ranges::any_of(s.waiting_games, [&](const types::WaitingGame& g) {
                    return g.started_by == s.own_player->id;
                });
    // The member itself serves as the test. With no games the result is false.
    f.with_strangers = std::ranges::any_of(s.games, &types::Game::began_open);
    return f;
}

// Keeps a plain pointer to the shell without owning it, and the getters and buttons use it
// unchecked, so the shell has to outlive the cards. Both connections name this object as receiver
// and end when it is destroyed.
PromptCards::PromptCards(shell::Shell& shell, QObject* parent) : ViewModel(parent), shell_(&shell) {
    // Redraws with the shell, in the same turn.
    connect(&shell, &shell::Shell::changed, this, [this] { emit changed(); });
    // The context is followed as well as the shell, since the cards also depend on a setting read
    // through it. This path goes through the inherited notify instead of emitting changed
    // directly.
    connect(&shell.context(), &morvane_kit::Context::invalidated, this, &PromptCards::notify);
}

// A pending name is not enough: without the own player the card would ask about an empty name.
bool PromptCards::name_shown() const { return shell_->session().name_pending && shell_->session().own_player; }
bool PromptCards::keep_busy() const { return shell_->session().keeping_name; }

// Can be read while the card is hidden. Without an own player the name is empty, and the texts are
// still built around it.
QVariantMap PromptCards::name_words() const {
    const std::string name = own_name(*shell_);
    return {{"title", t("name.choose_title")},
            {"body", name_body(*shell_)},
            {"keep", t("name.keep", {{"name", name}})},
            {"choose", t("name.choose")}};
}

bool PromptCards::passkey_shown() const { return shell_->session().passkey_offer; }
bool PromptCards::passkey_adding() const { return shell_->session().passkey_adding; }
// The property is a plain string, so no error reaches QML as an empty one.
QString PromptCards::passkey_error() const { return shell_->session().passkey_error.value_or(QString()); }

// The button's text has its key under "sign_in_methods", not "passkey", so a change to that
// wording changes this card too.
QVariantMap PromptCards::passkey_words() const {
    return {{"title", t("passkey.offer_title")},
            {"body", t("passkey.offer_body")},
            {"notNow", t("passkey.not_now")},
            {"add", t("sign_in_methods.add_passkey")}};
}

// Works out the offer again for itself instead of sharing it with emails_shown; both take it from
// the same two functions, so they agree as long as the session and the setting stay the same
// between the reads.
QVariantMap PromptCards::emails_words() const {
    const auto offer = emails_offer(emails_facts(*shell_));
    // Comparing an empty optional with a value gives false, so with no offer the map holds the
    // Seat wording. That is not seen as an offer, because emails_shown is false in the same case.
    const bool turn = offer == EmailsOffer::Turn;
    // The two offers differ in title and hint only; the Seat hint is the text under
    // "settings.game_emails.hint", while yes, no and later are common to both.
    return {{"title", t(turn ? "open.emails_offer.title_turn" : "open.emails_offer.title")},
            {"hint", t(turn ? "open.emails_offer.hint_turn" : "settings.game_emails.hint")},
            {"yes", t("open.emails_offer.yes")},
            {"no", t("open.emails_offer.no")},
            {"later", t("open.emails_offer.later")}};
}

// The buttons hand the decision to the shell and return nothing. A card disappears or shows
// progress only once the session has changed and the getters are read again.
void PromptCards::keepName() { shell_->keep_name(); }
void PromptCards::chooseName() { shell_->choose_name(); }
void PromptCards::addPasskey() { shell_->add_passkey_from_home(); }
void PromptCards::passkeyNotNow() { shell_->passkey_not_now(); }
// Yes and no go through the same call and differ only in the flag; the kind of offer, Seat or
// Turn, is not passed along.
void PromptCards::emailsYes() { shell_->answer_emails_offer(true); }
void PromptCards::emailsNo() { shell_->answer_emails_offer(false); }

}  // namespace morvane::prompt_cards
