// The game screen's render pass and the input its view hands it: the sizing, the
// action bar's contents and measurements, the side panel and its edge, the gear.

#include <cmath>

#include <QGuiApplication>

#include "morvane-api/types/requests.h"
#include "morvane-kit/settings/change.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/key_stroke.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/game_screen/rules_view.h"
#include "morvane/shell/tips.h"
#include "morvane/texts/app_texts.h"

namespace morvane::game_screen {

namespace {

using morvane_kit::ui::KeyedListModel;

// Writes a device setting; without a store (some tests) nothing is kept.
void set_device(morvane_kit::Context& context, std::string_view key, std::optional<morvane_kit::settings::Json> value) {
    if (!context.globals().find<morvane_kit::settings::Store>()) return;
    context.globals().write<morvane_kit::settings::Store>()->set_device(key, std::move(value));
}

const char* look_name(bar::Look look) {
    switch (look) {
    case bar::Look::Primary: return "primary";
    case bar::Look::Outline: return "outline";
    case bar::Look::Ghost: return "ghost";
    case bar::Look::Ring: return "ring";
    }
    // A value outside the cases above is drawn as an outline button.
    return "outline";
}

// The id is the row's key and also a field of it, because press() finds the button by that id.
// Only a Moves button can be selected, and only while its menu is open.
std::vector<KeyedListModel::Item> button_rows(const std::vector<bar::Button>& buttons, bool moves_open) {
    std::vector<KeyedListModel::Item> rows;
    for (const auto& b : buttons) {
        const QString id = QString::fromStdString(b.id);
        rows.push_back({id,
                        {{"id", id},
                         {"label", b.label},
                         {"look", look_name(b.look)},
                         {"small", b.small},
                         {"tooltip", b.tooltip},
                         {"selected", b.does == bar::Does::Moves && moves_open}}});
    }
    return rows;
}

std::vector<KeyedListModel::Item> chip_rows(const std::vector<bar::Chip>& chips, const char* prefix) {
    // Indexed by the chip's shape, so the names must stay in the order of that enum's values.
    static constexpr const char* shapes[] = {"outlined", "filled", "cut", "plain"};
    std::vector<KeyedListModel::Item> rows;
    // Chips are keyed by prefix and position, as in "chip0" and "chip1", so a chip's key changes
    // when one before it goes away.
    int i = 0;
    for (const auto& c : chips)
        rows.push_back({QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i++),
                        {{"text", c.text},
                         {"shape", shapes[static_cast<int>(c.shape)]},
                         {"slot", QString::fromStdString(c.slot)}}});
    return rows;
}

}  // namespace

// ---------------------------------------------------------------- the render pass

void GameScreen::settle() {
    // The order matters: a requested page and the tips settle panel_ first, because the sizing,
    // the bar and the panel items below all read it.
    const bool seats = state_ && state_->players.size() >= 2;
    // A missing value, or one that is not a plain true, counts as off.
    const bool grow = morvane_kit::settings::stored({"app", "boards_grow"}, context_) == morvane_kit::settings::Json(true);
    if (pending_panel_ != Panel::None) {
        // Taking the request out makes it work once, so a page the player closes later is not
        // opened again by the next pass. None stands for no request, so a request cannot close the
        // panel.
        panel_ = std::exchange(pending_panel_, Panel::None);
        if (panel_ == Panel::Chat) chat_opened();
    }

    // Tips open by themselves once per screen, on the first state shown.
    if (state_ && position_shown_ && !tips_checked_) {
        // Set before the test, so tips refused on the first state, for instance during a replay,
        // are not tried again on a later one.
        tips_checked_ = true;
        const auto seen = morvane_kit::settings::stored({"app", "tips_seen", protocol_.name}, context_);
        if (panel::tips_open(replaying_.has_value(), state_->is_game_over, protocol_.tips.size(),
                             seen ? &*seen : nullptr)) {
            // The flag lets mark_tips_seen() store the tips as seen later. The panel is opened
            // without store_panel(), so the remembered page stays as the player left it.
            tips_shown_ = true;
            panel_ = Panel::Rules;
        }
    }

    // Until window_sized() has reported a real size, sizes_ keeps its former values.
    if (window_w_ > 0 && window_h_ > 0) {
        layout::Input in;
        in.window_w = window_w_;
        in.window_h = window_h_;
        in.min_width = protocol_.min_width;
        in.min_height = protocol_.min_height;
        in.protocol_seats = protocol_.seats;
        in.players = seats ? state_->players.size() : (state_ ? state_->players.size() : 0);
        in.grow = grow;
        // The log's height counts the opened turn's moves, so it is worked out from the same card
        // the log shows.
        const auto card = log_shown();
        in.log_h = layout::log_height(
            {turns_.size(), log_expanded_, card.opened_lines, log_skipped_, replaying_.has_value()});
        in.actions_height = actions_height_;
        in.panel_width = panel_width_;
        in.panel_open = panel_ != Panel::None;
        in.decision = shown_decision() != nullptr;
        // Both calls of fit that layout::size() may make go to this one object, which ends with
        // the block.
        morvane_kit::protocol::TableHandle::Sizing sizing(*table_);
        sizes_ = layout::size(in, [&sizing](float w, float h) { return sizing.fit(w, h); });
    }

    // A failure after the first state is told once, then forgotten, by a screen a view
    // draws.
    if (position_shown_ && error_ && window_w_ > 0) {
        const QString message = *std::exchange(error_, std::nullopt);
        // Queued, so the signal's receivers run after this pass and not in its middle. The text is
        // copied into the call because error_ is already empty by then.
        QMetaObject::invokeMethod(this, [this, message] { emit error_notice(message); }, Qt::QueuedConnection);
    }
    rebuild_bar();
    rebuild_seats();
    rebuild_log();
    std::vector<KeyedListModel::Item> items;
    for (const auto& item : panel_items()) {
        const QVariantMap row = item.toMap();
        items.push_back({row.value("id").toString(), row});
    }
    panel_list_.set(std::move(items));

    // The gear's rows follow the table's look.
    std::pair<bool, std::optional<QString>> look{table_->table_look(), table_->table_covered()};
    // The rows are filled again only when the table's look or its cover differs from the pair they
    // were last built for.
    if (gear_shown_ != look) {
        gear_shown_ = look;
        const auto* game = &protocol_;
        gear_rows_.show_quick(protocol_.settings, protocol_.shared_settings, look.first, look.second,
                              [game](const QString& key) { return game->label(key.toStdString()); });
        static constexpr morvane_kit::settings::Setting motion[] = {
            morvane_kit::settings::Setting::buttons(morvane_kit::settings::MOVEMENT)};
        gear_motion_.show(motion, true,
                          [](const QString& key) { return QString::fromStdString(morvane_kit::text::kit(key.toStdString())); });
    }
}

void GameScreen::rebuild_bar() {
    const std::optional<std::string> note = step_label_;
    // Without a held state the bar gets a null pointer. The other pointers refer to the screen's
    // own members, or to the local note, and serve this call.
    bar::Input in{state_ ? &*state_ : nullptr, own_id_,   table_.get(),         &asking_,          &note, &again_,
                  &running_total_,            startable_, protocol_.replayable, asking_claim_};
    bar_ = bar::bar(in);
    // The headline is measured here from its text, while the widths of buttons and chips come from
    // the view, so a changed headline counts in the same pass.
    const qreal width = headline_width(QGuiApplication::font(), 16, bar_.headline);
    // Two rows leave the table less height, a smaller table can leave the main column
    // narrower, and a narrower bar needs two rows: judged by the width the bar has in
    // one row, the choice neither goes round nor stays in two rows once the headline
    // that needed them is gone.
    const auto under = std::tuple(window_w_, window_h_, panel_, panel_width_);
    // The last measured width is only the fallback. bar_measured() records a one-row width with
    // the window and panel it was taken under, and that one is used while these are unchanged.
    std::optional<float> room = bar_width_;
    if (one_row_width_ && one_row_width_->first == under) room = one_row_width_->second;
    const bool two = bar::two_rows(room, buttons_width_, width, chips_width_, bar_.claim_confirm);
    // Own turn here means the live game: a replay, a shown step, a finished game or an open claim
    // question ends the hold.
    const bool own_turn = state_ && !replaying_ && !step_label_ && !state_->is_game_over && !bar_.claim_confirm &&
                          state_->is_on_turn(own_id_);
    // The hold starts empty when the turn begins, and starts over when the window or the panel
    // changes. It then notes the headline; the first change of it fixes the row count and height,
    // and after that this chain leaves the hold alone.
    if (!own_turn) bar_hold_.reset();
    else if (!bar_hold_ || bar_hold_->under != under) bar_hold_ = BarHold{under, std::nullopt, 0, bar_.headline};
    else if (!bar_hold_->two_rows && bar_.headline != bar_hold_->headline) {
        // The player's doing changed the headline: the bar keeps what it showed.
        if (bar_height_ > 0 && buttons_width_) bar_hold_->two_rows = two_rows_, bar_hold_->height = bar_height_;
        // Noted even when nothing has been measured yet, so the next change is compared with the
        // headline now shown.
        bar_hold_->headline = bar_.headline;
    }
    // A fixed row count wins over the one just computed, so the bar does not jump while the player
    // is acting.
    two_rows_ = bar_hold_ && bar_hold_->two_rows ? *bar_hold_->two_rows : two;
    bar_buttons_.set(button_rows(bar_.buttons, moves_menu_ != nullptr));
    bar_apart_.set(button_rows(bar_.apart, false));
    bar_status_.set(chip_rows(bar_.status, "status"));
    bar_chips_.set(chip_rows(bar_.group, "chip"));
    // The optional chip is wrapped in a list of one or none, to go through the same row builder.
    bar_again_.set(chip_rows(bar_.again ? std::vector{*bar_.again} : std::vector<bar::Chip>{}, "again"));
}

QVariantMap GameScreen::sizes_map() const {
    // Most entries are copied from the last sizing, but "seats" is read from the state and needs
    // at least two players.
    const auto& s = sizes_;
    return {{"fitW", s.fit_w},
            {"fitH", s.fit_h},
            {"mainW", s.main_w},
            {"mainMin", s.main_min},
            {"sideColumn", s.side_column},
            {"sideWanted", s.side_wanted},
            {"sideW", s.side_w},
            {"narrow", s.narrow},
            {"panelOnlyH", s.panel_only_h},
            {"seats", state_ && state_->players.size() >= 2},
            {"seatsWide", s.seats_wide},
            {"seatsRoomy", s.seats_roomy}};
}

QVariantMap GameScreen::bar_map() const {
    // A holdHeight of 0 means that no height is held: there is no hold, or it has not been fixed
    // yet.
    return {{"headline", bar_.headline},
            {"twoRows", two_rows_},
            {"claimConfirm", bar_.claim_confirm},
            {"confirming", bar_.confirming},
            {"question", texts::qtranslate("stall.claim_ask")},
            {"look", headline_look()},
            {"holdHeight", bar_hold_ ? bar_hold_->height : 0.0f}};
}

// ---------------------------------------------------------------- measurements

void GameScreen::window_sized(double width, double height) {
    // Compared as float, the type that is stored; a double that differs only beyond float's
    // precision would otherwise look like a new size each time.
    if (float(width) == window_w_ && float(height) == window_h_) return;
    window_w_ = float(width);
    window_h_ = float(height);
    notify();
}

void GameScreen::bar_measured(double width, double height) {
    // The extra height is taken for the row count the bar has now, so this must use two_rows_ as
    // the last pass left it.
    const float extra = bar::extra_height(height, two_rows_);
    // Kept before the early return below, because the hold in rebuild_bar() needs the height even
    // when nothing else changed.
    bar_height_ = float(height);
    // Only a one-row bar gives this width. Recording the narrower two-row one would let the bar's
    // own choice feed back into itself.
    if (!two_rows_) one_row_width_ = {std::tuple(window_w_, window_h_, panel_, panel_width_), float(width)};
    if (bar_width_ == float(width) && extra == actions_height_) return;
    bar_width_ = float(width);
    actions_height_ = extra;
    notify();
}

void GameScreen::buttons_measured(double width) {
    // A repeated width ends here, so the view's reports do not keep causing updates.
    if (buttons_width_ == float(width)) return;
    buttons_width_ = float(width);
    notify();
}

void GameScreen::chips_measured(double width) {
    if (chips_width_ == float(width)) return;
    chips_width_ = float(width);
    notify();
}

void GameScreen::column_measured(double x, double y, double width, double height) {
    // No notify here: the bounds are only read when the moves menu is placed.
    column_bounds_ = bar::Bounds{x, y, width, height};
}

void GameScreen::moves_measured(double x, double y, double width, double height) {
    // The width is also handed to open_moves(), both from the button and from the key.
    moves_bounds_ = bar::Bounds{x, y, width, height};
}

QPointF GameScreen::moves_anchor() const {
    const auto p = bar::menu_anchor(window_w_, column_bounds_, moves_bounds_);
    // The menu is kept 8 px inside the window.
    const double x = std::clamp(p.x, 8.0, std::max(8.0, double(window_w_) - 300 - 8));
    return {x, p.y};
}

// ---------------------------------------------------------------- input

void GameScreen::press(const QString& id) {
    // Looks through both button lists of the bar as last built. An id that is in neither does
    // nothing, as when the button went away before the press arrived.
    const std::string wanted = id.toStdString();
    const bar::Button* hit = nullptr;
    for (const auto* list : {&bar_.buttons, &bar_.apart})
        for (const auto& b : *list)
            if (b.id == wanted) hit = &b;
    if (!hit) return;
    const bar::Button b = *hit;  // the bar is rebuilt by what follows
    // Presses name table actions by the table's own names.
    auto action_name = [this](const std::string& key) -> std::string_view {
        // An action the table does not offer gives an empty name, and Run and Prompt then do
        // nothing.
        for (const auto& a : table_->actions())
            if (a.name == key) return a.name;
        return {};
    };
    switch (b.does) {
    case bar::Does::Run:
        if (auto name = action_name(b.key); !name.empty()) clicked({Press::Run{name}});
        break;
    case bar::Does::Prompt:
        if (auto name = action_name(b.key); !name.empty()) clicked({Press::Prompt{name}});
        break;
    case bar::Does::Close: clicked({Press::Close{}}); break;
    case bar::Does::Invite: invitation_answered(b.reply); break;
    case bar::Does::Again: again_answered(b.reply); break;
    case bar::Does::Moves: open_moves(moves_bounds_.width); break;
    case bar::Does::PlayAgain: play_again_clicked(); break;
    case bar::Does::Claim: ask_claim(); break;
    case bar::Does::ClaimYes: confirm_claim(); break;
    case bar::Does::ClaimNo: keep_waiting(); break;
    case bar::Does::Replay:
        emit focus_asked();
        // The argument is true only when a finished game is held; with no state it is false.
        start_replay(state_ && state_->is_game_over);
        break;
    case bar::Does::Scores: scores_clicked(); break;
    case bar::Does::Tool:
        // The tool is looked up among those the table has now, so a name it no longer has does
        // nothing.
        for (const auto& tool : table_->tools())
            if (tool.name == b.key) table_->act(tool.name);
        break;
    }
}

bool GameScreen::key_pressed(int key, int modifiers, const QString& text, bool focused) {
    // Turns the key into a stroke and lets pressed() judge it. The answer is true when the screen
    // used the key up and false when others may still have it.
    auto stroke = morvane_kit::ui::from_qt(key, modifiers, text);
    // Home and End get their names here, whatever from_qt() made of them.
    if (key == Qt::Key_Home) stroke.name = "home";
    if (key == Qt::Key_End) stroke.name = "end";
    const Pressed p = pressed(stroke, replaying_.has_value(), focused, *table_, asking_);
    switch (p.kind) {
    case Pressed::Kind::Escape: escape(focused); return true;
    case Pressed::Kind::Ignored:
        // The replay's keys leave the key to whatever else wants it.
        if (replaying_) {
            // The position is passed on signed, and gone() brings the wanted step into range: a
            // wish for step 20 among 10 steps goes to 9.
            const std::size_t at = replaying_->at;
            const std::size_t n = replaying_->steps.size();
            const auto wanted = replay::key(stroke.name.toStdString(), std::int64_t(at), n);
            if (const auto* go = std::get_if<replay::Go>(&wanted)) go_to(replay::gone(go->at, at, n));
            else if (std::holds_alternative<replay::TogglePlay>(wanted)) toggle_play();
        }
        return false;
    case Pressed::Kind::Handled: break;
    }
    // A result may carry the moves menu, a button, both or neither; a button from the keyboard
    // takes the same path as a click.
    if (p.moves) open_moves(moves_bounds_.width);
    if (p.button) press(QString::fromStdString(p.button->id));
    return true;
}

void GameScreen::table_touched() {
    // Only a live, running game without an open invitation counts.
    if (replaying_ || !state_ || state_->is_game_over || state_->invitation) return;
    // A touch off turn does not set the flag, but does not clear it either; notify() runs only
    // when it changes.
    const bool now = touched_ || state_->is_on_turn(own_id_);
    if (std::exchange(touched_, now) != now) notify();
}

// ---------------------------------------------------------------- the side panel

void GameScreen::mark_tips_seen() {
    // Clearing the flag first makes repeated calls harmless: the setting is written only if tips
    // were showing. It is kept per protocol name, so each kind of game has its own.
    if (!std::exchange(tips_shown_, false)) return;
    morvane_kit::settings::set_stored({"app", "tips_seen", protocol_.name}, morvane_kit::settings::Json(true),
                                      context_);
}

void GameScreen::store_panel() {
    // Writes panel_ as it is now, so callers set it first. A closed panel passes no value instead
    // of a name.
    switch (panel_) {
    case Panel::Chat: set_device(context_, "side_panel", morvane_kit::settings::Json("chat")); break;
    case Panel::Rules: set_device(context_, "side_panel", morvane_kit::settings::Json("rules")); break;
    case Panel::None: set_device(context_, "side_panel", std::nullopt); break;
    }
}

void GameScreen::panel_item(int page) {
    // Pages are the numbers panel_items() hands out, 0 for chat and 1 for rules, and the cast
    // below needs the enum to keep that order.
    if (page < 0 || page > 1) return;
    const Panel item = static_cast<Panel>(page);
    const Panel next = panel::clicked(panel_, item);
    // Leaving the rules page counts as having seen the tips, whether the click closes the panel or
    // goes to chat.
    if (next != Panel::Rules) mark_tips_seen();
    panel_ = next;
    store_panel();
    if (panel_ == Panel::Chat) chat_opened();
    emit focus_asked();
    notify();
}

void GameScreen::chat_opened() {
    // Shared by settle() and panel_item(), so chat scrolls down, loads and is marked read
    // whichever way it was opened.
    emit chat_.toBottom();
    fetch_chat();
    mark_read();
}

void GameScreen::set_unread(std::uint32_t count) {
    if (std::exchange(unread_, count) != count) notify();
}

void GameScreen::close_panel() {
    // Must come before store_panel(), which would otherwise write the page being closed.
    panel_ = Panel::None;
    mark_tips_seen();
    store_panel();
    notify();
}

void GameScreen::request_panel(Panel page) {
    // Only notes the page; settle() opens it, and the stored page is not changed.
    pending_panel_ = page;
    notify();
}

void GameScreen::set_width(float width) {
    // Every drag ends here, and only here is the width stored. The panel keeps the exact value
    // while the setting gets the rounded one, or none for the default.
    panel_width_ = width;
    drag_.reset();
    const auto kept = panel::kept_width(width);
    set_device(context_, "side_panel_width", kept ? std::optional(morvane_kit::settings::Json(*kept)) : std::nullopt);
    notify();
}

void GameScreen::edge_pressed(double x, int clicks, bool grows, double room) {
    panel::Drag d{grows, grows ? float(room) : 0.f, float(x), panel_width_, window_w_, window_h_};
    // A single press starts a drag. A further click puts the panel back to its default width
    // instead.
    if (clicks <= 1) {
        drag_ = d;
        notify();
        return;
    }
    // The reset is run as a drag by the missing difference, so the same limits hold. From 300 that
    // is -40, and a window of 1408 that may narrow goes to 1368.
    const auto s = panel::step(d, panel::DEFAULT_WIDTH - panel_width_, protocol_.min_width, protocol_.seats);
    if (s.window_width != window_w_) emit resize_window(s.window_width, d.window_height);
    set_width(s.panel_width);
}

void GameScreen::edge_moved(double x, bool left_held) {
    // Without a drag this is mere hovering and changes nothing.
    if (!drag_) return;
    // The button was let go without edge_released() being called, so the drag ends at the width
    // reached.
    if (!left_held) return set_width(panel_width_);
    // Measured from where the drag began, not from the last move, so a pointer that went past a
    // limit must come back to it before the width changes again.
    const auto s = panel::step(*drag_, float(x) - drag_->start_x, protocol_.min_width, protocol_.seats);
    panel_width_ = s.panel_width;
    // window_w_ is not set here; it follows when window_sized() reports the new size.
    if (s.window_width != window_w_) emit resize_window(s.window_width, drag_->window_height);
    notify();
}

void GameScreen::edge_released() {
    // After a double click the drag is already gone, so the release does not store the width
    // again.
    if (drag_) set_width(panel_width_);
}

bool GameScreen::rules_link(const QString& address) { return rules::follow(address); }

void GameScreen::show_tips() {
    // Setting the flag also means that mark_tips_seen() will store these tips as seen.
    tips_shown_ = true;
    notify();
}

void GameScreen::tips_got_it() {
    mark_tips_seen();
    notify();
}

QVariantMap GameScreen::panel_words() const {
    // Before a state is held, the house rules are described against an empty set of options.
    return {{"rules", texts::qtranslate("rules.title")},
            {"tips", texts::qtranslate("tips.title")},
            {"loadingRules", texts::qtranslate("rules.loading")},
            {"back", texts::qtranslate("replay.back_to_game")},
            {"edge", texts::qtranslate("game.panel_edge")},
            {"rulesText", rules_shown_},
            {"rulesPlain", rules_plain_},
            {"chat", texts::qtranslate("chat.title")},
            {"houseRules", QString::fromStdString(house_rules::described(house_rules_, state_ ? state_->options : morvane_api::json::Json::object()))},
            {"hasRules", rules_.has_value()},
            {"hasTips", !protocol_.tips.empty()}};
}

QVariantList GameScreen::panel_items() const {
    QVariantList items;
    // Chat is offered only for a live game whose players can use it; the rules item is there in
    // all cases.
    if (state_ && morvane_api::types::has_chat(state_->players) && !replaying_)
        items.push_back(QVariantMap{{"id", "panel-chat"},
                                    {"page", 0},
                                    {"label", texts::qtranslate("chat.title")},
                                    {"icon", "message-square"},
                                    {"badge", panel_ != Panel::Chat && unread_ != 0 ? QString::number(unread_) : QString()},
                                    {"selected", panel_ == Panel::Chat}});
    items.push_back(QVariantMap{{"id", "panel-rules"},
                                {"page", 1},
                                {"label", texts::qtranslate("rules.title")},
                                {"icon", "book-open"},
                                {"selected", panel_ == Panel::Rules}});
    return items;
}

QVariant GameScreen::tips_card() const { return QVariant::fromValue(tips::card(protocol_)); }

// ---------------------------------------------------------------- the gear

void GameScreen::toggle_gear() {
    gear_open_ = !gear_open_;
    notify();
}

void GameScreen::open_gear() {
    // The guard keeps a second call from closing the gear again.
    if (!gear_open_) toggle_gear();
}

void GameScreen::gear_link(bool app) {
    // Flips the gear, so it expects the gear to be open when the link is used.
    toggle_gear();
    settings_link(app ? OpenSettings::App : OpenSettings::Game);
}

void GameScreen::gear_laid_out(double bottom) {
    auto& globals = context_.globals();
    // Installed on first use; until then gear_limit() finds no value and passes none on.
    if (!globals.find<morvane_kit::settings::GearBottom>()) globals.install(morvane_kit::settings::GearBottom{});
    // Nothing observes it, so storing it draws nothing.
    globals.write<morvane_kit::settings::GearBottom>()->bottom = float(bottom);
}

double GameScreen::gear_limit() const {
    const auto* b = context_.globals().find<morvane_kit::settings::GearBottom>();
    return gear::limit(window_h_, b ? std::optional(b->bottom) : std::nullopt);
}

QString GameScreen::gear_title() const {
    // The stored name comes first, then the game type's, then the name the screen was opened with.
    // A stored name of blanks only is passed over.
    const auto stored = morvane_kit::settings::stored({"app", "game_names", protocol_.name}, context_);
    if (stored && stored->is_string()) {
        const QString own = QString::fromStdString(stored->get<std::string>()).trimmed();
        if (!own.isEmpty()) return own;
    }
    if (game_type_ && !game_type_->name.empty()) return QString::fromStdString(game_type_->name);
    return QString::fromStdString(opened_name_);
}

QVariantMap GameScreen::gear_words() const {
    const std::string title = gear_title().toStdString();
    return {{"title", gear_title()},
            {"heading", QString::fromStdString(morvane_kit::text::kit("settings.board"))},
            {"gameLink", QString::fromStdString(morvane_kit::text::fill(morvane_kit::text::kit("settings.game_type"),
                                                                        {{"name", title}}))},
            {"appLink", QString::fromStdString(morvane_kit::text::kit("settings.app_settings"))}};
}

}  // namespace morvane::game_screen
