// The game screen's seat cards, friend requests, reports and result banner.

#include <QGuiApplication>

#include "morvane-api/types/friend_records.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/colours.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/game_screen/headline.h"
#include "morvane/game_type/characters.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::game_screen {

namespace {

using morvane_kit::ui::KeyedListModel;
using texts::qtranslate;

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// ---------------------------------------------------------------- seat cards

std::vector<seats::Card> GameScreen::seat_values() const {
    // Gathers what the card rules need from the screen's present state. The input points into
    // members, so it serves this call only. The press handlers below call this again to judge a
    // press by the cards as they are now.
    seats::Input in;
    in.state = state_ ? &*state_ : nullptr;
    in.me = own_id_;
    in.circle = &circle_;
    in.online = &online_;
    in.here = &here_;
    in.reported = &reported_;
    if (befriending_) in.befriending = befriending_->first;
    in.open_player = open_player_;
    in.replaying = replaying_.has_value();
    // Without a step in range the input's step stays unset, while replaying still tells that a
    // replay is open.
    if (replaying_ && replaying_->at < replaying_->steps.size()) in.step = &replaying_->steps[replaying_->at];
    in.touched = touched_;
    in.moving = morvane_kit::settings::moving(context_);
    in.reduced = context_.motion().reduced();
    in.visible = window_visible_;
    in.wide = sizes_.seats_wide;
    in.roomy = sizes_.seats_roomy;
    if (state_)
        for (std::size_t i = 0; i < state_->players.size() && !in.seat_viewed; ++i) {
            // The loop stops at the first seat whose view is on, since the cards are told only
            // that there is one.
            const auto view = table_->seat_view(i);
            in.seat_viewed = view && view->on;
        }
    return seats::cards(in);
}

void GameScreen::rebuild_seats() {
    std::vector<KeyedListModel::Item> rows;
    // Counts along with the cards and indexes state_->players, so the cards must come one per
    // player and in the players' order.
    std::size_t seat = 0;
    for (const auto& c : seat_values()) {
        QVariantList menu;
        for (const auto& row : c.menu)
            menu.push_back(QVariantMap{{"does", int(row.does)}, {"label", qtranslate(row.key)}, {"warning", row.warning}});
        // Anything but a request waiting to be accepted gets the "add friend" words; whether the
        // button shows at all is decided by befriendButton.
        const char* ask = c.offer == friends::Offer::Accept ? "friends.accept_request" : "friends.add_friend";
        const auto detail = table_->player_detail(seat);
        const auto view = table_->seat_view(seat);
        // An own card without a suffix carries a text key as its name, which is translated here.
        // Otherwise the name is shown as it stands and the suffix, if there is one, is the key.
        // faceName is the player's name in both cases.
        rows.push_back({q(c.id),
                        {{"id", q(c.id)},
                         {"seat", int(seat)},
                         {"name", c.own && c.suffix.empty() ? qtranslate(c.name) : q(c.name)},
                         {"suffix", c.suffix.empty() ? QString() : qtranslate(c.suffix)},
                         {"faceName", q(state_->players[seat].name)},
                         {"own", c.own},
                         {"computer", c.computer},
                         // An AI character: its card offers "Who is this?".
                         {"aiCharacter", state_->players[seat].computer && state_->players[seat].computer->ai_opponent},
                         {"compact", c.compact},
                         {"onTurn", c.on_turn},
                         {"ownTurn", c.own_turn},
                         {"glow", int(c.glow)},
                         {"glowStrength", c.glow_strength},
                         {"present", c.present},
                         {"presence", c.present ? qtranslate(c.presence) : QString()},
                         {"opened", c.opened},
                         {"pill", c.pill},
                         {"pressable", c.pressable},
                         {"befriendButton", c.befriend_button},
                         {"befriendLabel", qtranslate(ask)},
                         {"befriendEnabled", c.befriend_enabled},
                         {"befriendLoading", c.befriend_loading},
                         {"reportButton", c.report_button},
                         {"reportedLabel", c.opened && c.reported},
                         {"requestSent", c.offer == friends::Offer::Sent},
                         {"detail", detail.value_or(QString())},
                         {"viewLabel", view ? view->label : QString()},
                         {"viewOn", view && view->on},
                         {"menu", menu}}});
        ++seat;
    }
    seat_cards_.set(std::move(rows));
}

QVariantMap GameScreen::seat_words() const {
    return {{"yourTurn", qtranslate("game.your_turn")},
            {"report", qtranslate("report.report")},
            {"reported", qtranslate("report.reported")},
            {"requestSent", qtranslate("friends.request_sent")},
            {"who", qtranslate("characters.who")},
            {"characters", characters_info::words()},
            {"putAway", qtranslate("game.result.put_away")}};
}

void GameScreen::window_seen(bool visible) {
    // A repeated report of the same visibility must not cause a redraw.
    if (visible == window_visible_) return;
    window_visible_ = visible;
    notify();
}

void GameScreen::seat_pressed(const QString& player) {
    const auto id = player.toStdString();
    // The cards are worked out afresh, because the one pressed may have changed since it was
    // drawn. A player no longer there, or a card no longer pressable, ends the press.
    const auto all = seat_values();
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.id == id; });
    if (it == all.end() || !it->pressable) return;
    // The own card clears the table's chosen seat view. Another card opens, or closes if it was
    // open; with a single open_player_, opening one closes the one before.
    if (it->own) table_->view_seat(std::nullopt);
    else if (open_player_ == id) open_player_.reset();
    else open_player_ = id;
    notify();
}

void GameScreen::seat_menu(const QString& player, int does) {
    const auto id = player.toStdString();
    const auto all = seat_values();
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.id == id; });
    if (it == all.end()) return;
    // The row's number comes back from the view, so it is looked up in the player's present menu.
    // A row that has gone since the menu opened does nothing.
    const auto row = std::find_if(it->menu.begin(), it->menu.end(), [&](const auto& r) { return int(r.does) == does; });
    if (row == it->menu.end()) return;
    // The card's position doubles as the player's index, the same order rebuild_seats relies on.
    const std::string name = state_->players[std::size_t(it - all.begin())].name;
    switch (row->does) {
    case seats::MenuRow::Does::Profile:
        profile_chosen(id);
        return;
    case seats::MenuRow::Does::Block:
        // Blocking waits for the answer to a question. The screen may be gone by then, so the
        // callback holds it weakly and does nothing without it.
        blocking::ask_block(name, [screen = QPointer(this), id] {
            if (screen) screen->block_confirmed(id);
        }, block_layer_);
        return;
    case seats::MenuRow::Does::Report:
        report_after(id, it->can_block).open(name);
        return;
    case seats::MenuRow::Does::Befriend:
        befriend(player);
        return;
    }
}

void GameScreen::view_seat_pressed(int seat) {
    if (!state_ || seat < 0 || std::size_t(seat) >= state_->players.size()) return;
    const auto view = table_->seat_view(std::size_t(seat));
    // A view already on is left alone: this turns a seat's view on but does not toggle it. The way
    // back is a press on the own card.
    if (!view || view->on) return;
    table_->view_seat(std::size_t(seat));
    notify();
}

void GameScreen::report_pressed(const QString& player) {
    const auto id = player.toStdString();
    const auto all = seat_values();
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.id == id; });
    // The card must still offer its report button at the moment of the press.
    if (it == all.end() || !it->report_button) return;
    report_after(id, it->can_block).open(state_->players[std::size_t(it - all.begin())].name);
}

// Makes a new dropdown for each call, or gives null for an unknown player or an empty menu. Chosen
// rows go through seat_menu, which checks them again.
morvane_kit::dropdown::Dropdown* GameScreen::seat_dropdown(const QString& player) {
    namespace dropdown = morvane_kit::dropdown;
    const auto id = player.toStdString();
    const auto all = seat_values();
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.id == id; });
    if (it == all.end() || it->menu.empty()) return nullptr;
    dropdown::Menu menu;
    // The rows hold the screen weakly, so a choice made after it has gone is ignored.
    const QPointer<GameScreen> self(this);
    for (const auto& row : it->menu)
        menu = std::move(menu).row(dropdown::Row(qtranslate(row.key))
                                       .danger(row.warning)
                                       .on_choose([self, player, does = int(row.does)](morvane_kit::Context&) {
                                           if (self) self->seat_menu(player, does);
                                       }));
    auto* made = new dropdown::Dropdown(std::move(menu), context_, 0, this);
    // The screen is the parent, but a dismissed dropdown goes sooner. The queued connection lets
    // the dismissal finish before deletion is asked for.
    connect(made, &dropdown::Dropdown::dismissed, made, &QObject::deleteLater, Qt::QueuedConnection);
    return made;
}

QVariant GameScreen::seat_glow(double p) const {
    QVariantList out;
    for (const auto& s : glow(morvane_kit::ui::palette(context_).amber, float(p))) out.push_back(QVariant::fromValue(s));
    return out;
}

void GameScreen::celebration_frame() {
    // Once the celebration is over celebrating() gives -1, which empties the layer.
    confetti_.set_time(float(celebrating()));
    notify();
}

void GameScreen::headline_room(double room) {
    const float w = float(headline_width(QGuiApplication::font(), 16, bar_.headline));
    auto next = headline::measured(bar_.headline, w, float(room), headline_);
    // With no new measurement nothing is queued, so the redraw it would cause does not happen
    // either.
    if (!next) return;
    // After the current frame: measuring never redraws inside the drawing.
    QMetaObject::invokeMethod(
        this, [this, next = *next] {
            headline_ = next;
            notify();
        },
        Qt::QueuedConnection);
}

QVariantMap GameScreen::headline_look() const {
    const auto l = headline::look(bar_.headline, headline_, two_rows_);
    // maxWidth is an invalid value when the look sets no limit.
    return {{"size", l.size},
            {"lineHeight", l.line_height},
            {"maxLines", l.max_lines},
            {"wraps", l.wraps},
            {"maxWidth", l.max_width ? QVariant(*l.max_width) : QVariant()}};
}

// ---------------------------------------------------------------- friend requests

void GameScreen::befriend(const QString& player) {
    // One friend request at a time for the whole screen: a second press, even for another player,
    // is ignored until the first is answered.
    if (befriending_) return;
    asked_friend_.reset();
    open_player_.reset();
    // The player's id is kept beside the task so that seat_values and after_offers can mark the
    // waiting player. Both names refer into befriending_ and end with it.
    auto& [id, slot] = befriending_.emplace(player.toStdString(), TaskSlot{});
    auto* task = slot.start();
    client_.post<types::AskedFriend>("/friend-requests", types::AskFriendRequest{id})
        .then(task, [this, task](Result<types::AskedFriend> answer) {
            // The optional is tested before its slot is touched; an answer whose task is no longer
            // current is dropped.
            if (!befriending_ || !befriending_->second.finish(task)) return;
            // Cleared on failure as well, so the player can be asked again.
            befriending_.reset();
            if (!answer) {
                error_ = q(errors::text(answer.error()));
            } else {
                // The answer goes into circle_ first, because the event below is built from it.
                // The signal itself is sent from the event loop, after this callback has ended.
                friends::asked(circle_, std::move(*answer));
                QMetaObject::invokeMethod(
                    this, [this, event = Befriended{circle_}] { emit befriended(event); }, Qt::QueuedConnection);
            }
            notify();
        });
    // Draws the waiting state at once, before the answer comes.
    notify();
}

// ---------------------------------------------------------------- reports

ReportAfter GameScreen::report_after(const std::string& player, bool offer_block) {
    // Bundles what a report needs, with the screen held weakly, so that it can be opened now or
    // later.
    return ReportAfter{client_, game_id_, player, QPointer<QObject>(this), offer_block};
}

void ReportAfter::open(const std::string& name) const {
    // Null once the screen has gone, and then no form is made.
    auto* screen = qobject_cast<GameScreen*>(this->screen.data());
    if (!screen) return;
    const QPointer<GameScreen> weak(screen);
    report::After after;
    after.done = std::make_shared<std::function<void()>>([weak, id = player] {
        if (!weak) return;
        // reported_ feeds seat_values, so the redraw shows the player's card as reported.
        weak->reported_.insert(id);
        weak->notify();
    });
    if (offer_block)
        after.block = std::make_shared<std::function<void()>>([weak, id = player] {
            // The form's block button is itself the player's consent.
            if (weak) weak->block_confirmed(id);
        });
    // The new form has no parent yet; show_report takes it over.
    screen->show_report(new report::ReportForm(client, game, player, name, std::move(after)));
}

void GameScreen::show_report(report::ReportForm* form) {
    // One form at a time: an earlier one is replaced. It is deleted later rather than on the spot,
    // since it may still be in the middle of a signal.
    if (report_form_) report_form_->deleteLater();
    form->setParent(this);
    report_form_ = form;
    // Notices are passed on from the event loop, not from inside the form's own signal.
    connect(form, &report::ReportForm::notice, this, [this](const QString& message) {
        QMetaObject::invokeMethod(this, [this, message] { emit info_notice(message); }, Qt::QueuedConnection);
    });
    // A new language words the open form again.
    connect(&context_, &morvane_kit::Context::invalidated, form, &report::ReportForm::notify);
    connect(form, &report::ReportForm::closed, this, [this, form] {
        // A replaced form may still report that it closed; the comparison keeps it from clearing
        // the newer one.
        if (report_form_ == form) report_form_ = nullptr;
        form->deleteLater();
        notify();
    });
    notify();
}

// ---------------------------------------------------------------- the result banner

std::optional<QString> GameScreen::result_shown() const {
    // Collects the facts for result_banner::title, which makes the decision. It borrows the state
    // and the viewer's id for this call.
    result_banner::Shown shown;
    shown.state = state_ ? &*state_ : nullptr;
    shown.me = own_id_;
    shown.replaying = replaying_.has_value();
    shown.settled = last_settled_.has_value();
    shown.put_away = result_banner::is_put_away(context_.globals(), game_id_);
    // The table is asked for its own line only once the game is over.
    if (state_ && state_->is_game_over) shown.table_result = table_->result();
    return result_banner::title(shown);
}

void GameScreen::put_result_away() {
    // Noted under the game's id in the globals, not in this screen, so another screen for the same
    // game leaves the banner away too.
    result_banner::put_away(context_.globals(), game_id_);
    notify();
}

QVariantList GameScreen::after_offers() const {
    QVariantList out;
    // The offers go with the banner: in a replay, or once it is put away, there are none.
    if (!result_shown()) return out;
    seats::Input in;
    in.state = state_ ? &*state_ : nullptr;
    in.me = own_id_;
    in.circle = &circle_;
    if (befriending_) in.befriending = befriending_->first;
    for (const auto& o : seats::befriend_offers(in))
        out.push_back(QVariantMap{{"id", q(o.id)},
                                  {"label", o.sent ? qtranslate("friends.request_sent")
                                                   : qtranslate("friends.add_named", {{"name", o.name}})},
                                  {"sent", o.sent},
                                  {"loading", o.loading}});
    return out;
}

// Seconds since the celebration began, or -1 for none, the value Confetti takes as nothing to
// draw. At 4.4 s this gives 4.4; from 4.5 s on it gives -1.
double GameScreen::celebrating() const {
    if (!celebration_) return -1;
    const double t = std::chrono::duration<double>(clock_.now() - *celebration_).count();
    return t < celebration::LASTS ? t : -1;
}

}  // namespace morvane::game_screen
