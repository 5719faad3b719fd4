/*
 * Projects the shell's setup state into texts, flags and row lists for the panel, and passes the
 * player's actions back to the shell. settle() reads the picked type, the session and the NewGame
 * object and fills the lists from top to bottom, later parts using the seat pickers found earlier.
 * The action methods change nothing here themselves: they check or translate what the view sent
 * and call the shell, whose changed signal leads to notify().
 */
#include "morvane/new_game/new_game_panel.h"

#include <algorithm>
#include <chrono>

#include <date/date.h>

#include "morvane-api/json/value.h"
#include "morvane/admin/tiles.h"
#include "morvane/games/registry.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::new_game {

namespace {

using morvane_kit::ui::KeyedListModel;
using texts::qtranslate;
namespace json = morvane_api::json;

QString q(const std::string& s) { return QString::fromStdString(s); }

// The bounds of a number, worded; empty without bounds.
QString bounds_hint(const types::StartOption& o) {
    // Both bounds are tested first; otherwise a range such as 2 to 8 would be worded as at least
    // 2.
    if (o.min && o.max)
        return qtranslate("new_game.between", {{"min", std::to_string(*o.min)}, {"max", std::to_string(*o.max)}});
    if (o.min) return qtranslate("new_game.at_least", {{"min", std::to_string(*o.min)}});
    if (o.max) return qtranslate("new_game.at_most", {{"max", std::to_string(*o.max)}});
    return {};
}

QString kept_out_text(const types::KeptOut& kept) {
    // Without an end time there is no day to name, so the general text is used and the reason is
    // not looked at.
    if (!kept.until) return qtranslate("new_game.kept_out");
    // Flooring cuts the time of day, so 23:59 still names the same day and is not rounded to the
    // next.
    const auto day = date::format("%Y-%m-%d", date::floor<date::days>(kept.until->seconds));
    const std::string shown = admin::day(day);
    return qtranslate(kept.reason == "claims" ? "new_game.kept_out_claims" : "new_game.kept_out_until",
                      {{"day", shown}});
}

}  // namespace

NewGamePanel::NewGamePanel(shell::Shell& shell, QObject* parent) : ViewModel(parent), shell_(&shell) {
    // The panel is the receiver, so the connection ends with it. The direct call that follows
    // covers the state the shell already had before the connection.
    connect(&shell, &shell::Shell::changed, this, [this] { notify(); });
    notify();
}

QString NewGamePanel::play_anyone_text() const { return qtranslate("new_game.play_anyone"); }
QString NewGamePanel::or_choose_text() const { return qtranslate("new_game.or_choose"); }
bool NewGamePanel::starting() const { return shell_ && shell_->starting(); }
QString NewGamePanel::start_text() const { return qtranslate("new_game.start"); }

void NewGamePanel::settle() {
    // Empties every list and text in one place, so that leaving early cannot leave rows of a
    // previous game type on screen.
    const auto clear = [this] {
        shown_ = anyone_shown_ = false;
        kept_out_.clear();
        anyone_explained_.clear();
        strength_title_.clear();
        ai_name_.clear();
        ai_character_ = -1;
        ai_lines_.clear();
        mark_heading_.clear();
        mark_note_.clear();
        house_title_.clear();
        month_notes_.clear();
        for (auto* m : {&members_, &seats_, &strengths_, &marks_, &options_, &house_rules_}) m->set({});
    };
    if (!shell_) return clear();
    auto& shell = *shell_;
    const auto& s = shell.session();
    const auto* type = shell.picked();
    auto* ng = shell.new_game();
    // The rest dereferences the type, the setup and the player without further tests, so one
    // missing piece clears the whole panel.
    if (!type || !ng || !s.own_player) return clear();
    shown_ = true;
    const std::size_t fill = shell.seats_to_fill();

    // The members of a group start.
    std::vector<KeyedListModel::Item> member_items;
    if (s.group_start)
        for (const auto& [id, name] : s.group_start->members)
            member_items.push_back({q(id),
                                    {{"name", name},
                                     {"ticked", s.group_start->ticked.contains(id)},
                                     {"locked", s.group_start->locked.contains(id)},
                                     {"elementId", "member-" + q(id)}}});
    members_.set(std::move(member_items));

    // The start with anyone, or why there is none.
    anyone_shown_ = fill > 0 && type->max_players >= 2 && !s.kept_out_of_open_seats;
    // This needs the very value that rules out the start with anyone, so the two are not shown
    // together. With no seat to fill both stay off.
    kept_out_ = fill > 0 && s.kept_out_of_open_seats ? kept_out_text(*s.kept_out_of_open_seats) : QString();

    // The seats.
    std::vector<KeyedListModel::Item> seat_items;
    // The same pickers serve the seat rows, the search by kind and the names for the marked seat,
    // so these parts agree.
    const auto shown_pickers = ng->seats.shown(fill);
    for (std::size_t i = 0; i < shown_pickers.size(); ++i)
        seat_items.push_back({QStringLiteral("seat-%1").arg(i),
                              {{"picker", QVariant::fromValue<QObject*>(shown_pickers[i])}, {"position", int(i)}}});
    seats_.set(std::move(seat_items));
    // Gives the first shown seat of the kind, or null; pickers with nothing chosen are passed
    // over.
    const auto chosen = [&](seats::Face::Kind kind) -> const seats::SeatRow* {
        for (auto* p : shown_pickers)
            if (p->chosen() && p->chosen()->face.kind == kind) return p->chosen();
        return nullptr;
    };
    anyone_explained_ = fill > 0 && chosen(seats::Face::Kind::Anyone) ? qtranslate("new_game.anyone_explained") : QString();

    // The computer's strength, while a seat holds the computer.
    std::vector<KeyedListModel::Item> strength_items;
    strength_title_.clear();
    // A type with one strength offers nothing to choose, so at least two are needed. The title is
    // set under the same condition as the rows and does not stand alone.
    if (shell.computer_seat() && fill > 0 && chosen(seats::Face::Kind::Computer) && type->strengths.size() >= 2) {
        strength_title_ = qtranslate("new_game.strength");
        // This falls back to the type's first strength, so one row is selected even when nothing
        // was remembered.
        const auto* current = computers::strength(*type, shell.context());
        for (std::size_t i = 0; i < type->strengths.size(); ++i) {
            const auto& st = type->strengths[i];
            strength_items.push_back({q(st.key),
                                      {{"label", q(st.name)},
                                       {"selected", current && current->key == st.key},
                                       {"elementId", QStringLiteral("strength-%1").arg(i)}}});
        }
    }
    strengths_.set(std::move(strength_items));

    // The AI character chosen, with its hint; the month's AI play at the end.
    ai_name_.clear();
    ai_character_ = -1;
    ai_lines_.clear();
    month_notes_.clear();
    const bool allows_ai = type->seats_ai_opponent;
    // Either sign is enough, the closing reason or the session's own flag, but a type without AI
    // seats ignores both.
    const bool month_spent =
        allows_ai && ((s.ai_opponent_closed && *s.ai_opponent_closed == "monthly_cap_reached") || s.ai_month_spent);
    // A character picked on a seat counts for nothing while the shell does not allow the AI.
    const seats::SeatRow* character = shell.ai_allowed() ? chosen(seats::Face::Kind::Character) : nullptr;
    // A spent month comes first and shows even when no character is chosen, with Wren standing in.
    // Zero percent is below 5, so the note is the one for a used-up month, and it takes the place
    // of the hint.
    if (month_spent) {
        const auto c = character ? character->face.character : types::Character::Wren;
        ai_name_ = ai_label(c);
        ai_character_ = int(c);
        if (auto note = wren_month::wren_month_note(0)) ai_lines_ << *note;
    } else if (character) {
        const auto c = character->face.character;
        ai_name_ = ai_label(c);
        ai_character_ = int(c);
        ai_lines_ << qtranslate("new_game." + std::string(character_word(c)) + "_hint");
        // An unknown share gives no note, and neither does one of 25 or more. A share of 12 is
        // announced as 10.
        if (s.ai_opponent_month_left)
            if (auto note = wren_month::wren_month_note(*s.ai_opponent_month_left)) month_notes_ << *note;
    }

    // The marked seat: who takes the game's role.
    std::vector<KeyedListModel::Item> mark_items;
    mark_heading_.clear();
    mark_note_.clear();
    if (games::find(type->key)) {
        // The player is entry 0, so positions in this list serve as the seat indexes for the mark.
        std::vector<QString> names{qtranslate("game.you", {{"name", s.own_player->name}})};
        // In a group start the names come from the ticked members, otherwise from the pickers with
        // something chosen. Empty pickers add no name, so the count can be below the table's size.
        if (s.group_start) {
            for (const auto& [id, name] : s.group_start->members)
                if (s.group_start->ticked.contains(id)) names.push_back(name);
        } else {
            for (auto* p : shown_pickers)
                if (p->chosen()) names.push_back(seats::display_name(*p->chosen()));
        }
        // The number of names is part of the question, so ticking a member or filling a seat can
        // make the role appear or vanish.
        if (const auto* role = games::marked(type->key, names.size())) {
            const auto* protocol = games::find(type->key);
            // A role's texts may name the game's own hand ("%{hand}"), worded by the game.
            const QString hand = protocol->label(type->key + ".the_dead_hand");
            const auto label = [&](std::string_view key) {
                return protocol->label(key).replace(QStringLiteral("%{hand}"), hand);
            };
            mark_heading_ = label(role->key);
            if (role->other) mark_note_ = label(*role->other);
            // The stored mark may be unset or date from another number of names, so the role works
            // out the current seat from the flag, the index and the count.
            const std::size_t current =
                role->chosen(ng->marked_choice.has_value(), ng->marked_choice.value_or(0), names.size());
            // Starts at 1 because the player's own entry gets no button. With three names the rows
            // carry the indexes 1 and 2, which chooseMark takes back unchanged.
            for (std::size_t i = 1; i < names.size(); ++i)
                mark_items.push_back({QStringLiteral("marked-%1").arg(i),
                                      {{"label", names[i]}, {"index", int(i)}, {"selected", i == current}}});
        }
    }
    marks_.set(std::move(mark_items));

    // The start options.
    std::vector<KeyedListModel::Item> option_items;
    for (std::size_t i = 0; i < ng->options.size(); ++i) {
        const auto& o = ng->options[i];
        // The kind starts out empty and stays so for an unknown type or a choice without a picker;
        // such a row still carries its label and description.
        QVariantMap row{{"label", q(o.label)}, {"description", q(o.description)}, {"kind", QString()}};
        if (o.type == "choice") {
            if (auto* picked = ng->choice(o.key)) {
                row["kind"] = QStringLiteral("choice");
                row["picked"] = QVariant::fromValue<QObject*>(picked);
                row["elementId"] = QStringLiteral("start-option-%1").arg(i);
            }
        } else if (o.type == "toggle") {
            // A toggle with no value, or one that is not a boolean, reads as off. toggleOption
            // reads it the same way, so a click turns what is shown around.
            const auto it = ng->values.find(o.key);
            const bool on = it != ng->values.end() && it->is_boolean() && it->get<bool>();
            row["kind"] = QStringLiteral("toggle");
            row["on"] = on;
            row["toggleText"] = qtranslate(on ? "new_game.on" : "new_game.off");
            row["elementId"] = QStringLiteral("toggle-%1").arg(i);
        } else if (o.type == "number") {
            row["kind"] = QStringLiteral("number");
            row["text"] = ng->number(o.key);
            row["hint"] = bounds_hint(o);
            row["elementId"] = QStringLiteral("number-%1").arg(i);
        }
        // The error is matched by key, so at most the refused option carries a text and the other
        // rows get an empty one.
        row["error"] = ng->option_error && ng->option_error->key == o.key ? ng->option_error->text : QString();
        option_items.push_back({q(o.key), std::move(row)});
    }
    options_.set(std::move(option_items));

    // The house rules of this game, and the question whether to keep a change.
    std::vector<KeyedListModel::Item> rule_items;
    house_title_ = ng->house_options.empty() ? QString() : qtranslate("house_rules.title");
    const QString type_name = shell.type_title(q(type->key));
    for (std::size_t i = 0; i < ng->house_options.size(); ++i) {
        const auto& o = ng->house_options[i];
        // A rule with no value for this game shows its default; toggleHouseRule uses the same
        // fallback.
        const auto it = ng->house_values.find(o.key);
        const json::Json value = it != ng->house_values.end() ? *it : o.default_value;
        QVariantMap row{{"label", q(o.label)},
                        {"description", q(o.description)},
                        {"kind", q(o.type)},
                        {"elementId", QStringLiteral("start-house-rule-%1").arg(i)}};
        // What is not a toggle is treated as a choice, which relies on the list having been
        // filtered by house_rules::shown.
        if (o.type == "toggle") {
            const bool on = value.is_boolean() && value.get<bool>();
            row["on"] = on;
            row["toggleText"] = qtranslate(on ? "new_game.on" : "new_game.off");
        } else {
            QVariantList choices;
            // Choices are compared by value, not by position, because the setup stores the value
            // itself. If none matches, no entry is selected.
            for (std::size_t c = 0; c < o.choices.size(); ++c)
                choices.push_back(QVariantMap{{"label", q(o.choices[c].label)},
                                              {"index", int(c)},
                                              {"selected", json::same_json(o.choices[c].value, value)}});
            row["choices"] = choices;
        }
        // An empty optional equals no key, so without an open question this is false in every row.
        // Otherwise the question appears under the one rule it concerns.
        const bool asking = ng->keep_asked == o.key;
        row["asking"] = asking;
        if (asking) {
            row["question"] = qtranslate("house_rules.keep", {{"name", type_name.toStdString()}});
            row["alwaysText"] = qtranslate("house_rules.always");
            row["justThisText"] = qtranslate("house_rules.just_this");
        }
        rule_items.push_back({q(o.key), std::move(row)});
    }
    house_rules_.set(std::move(rule_items));
}

void NewGamePanel::tickMember(const QString& id) {
    if (shell_) shell_->tick_member(id.toStdString());
}

void NewGamePanel::playAnyone() {
    if (shell_) shell_->play_with_anyone();
}

void NewGamePanel::chooseStrength(const QString& key) {
    if (shell_) shell_->set_strength(key.toStdString());
}

void NewGamePanel::chooseMark(int index) {
    // Index 0 is the player and has no button. The test also stops negative numbers, which would
    // turn into huge ones in the cast.
    if (shell_ && index > 0) shell_->set_marked(std::size_t(index));
}

void NewGamePanel::toggleOption(const QString& key) {
    if (!shell_ || !shell_->new_game()) return;
    const auto& values = shell_->new_game()->values;
    const auto it = values.find(key.toStdString());
    const bool on = it != values.end() && it->is_boolean() && it->get<bool>();
    // The new value is the opposite of the one just read, so a missing value becomes true.
    shell_->set_option(key.toStdString(), json::Json(!on));
}

void NewGamePanel::typeNumber(const QString& key, const QString& text) {
    if (shell_) shell_->set_number(key.toStdString(), text);
}

void NewGamePanel::pickHouseRule(const QString& key, int choice) {
    // A negative choice is refused before the cast to an unsigned index further down.
    if (!shell_ || !shell_->new_game() || choice < 0) return;
    const auto& rules = shell_->new_game()->house_options;
    const auto rule = std::ranges::find(rules, key.toStdString(), &types::StartOption::key);
    // A key or index left over from an earlier list is ignored instead of reading past the end.
    if (rule == rules.end() || std::size_t(choice) >= rule->choices.size()) return;
    shell_->pick_house_rule(rule->key, rule->choices[std::size_t(choice)].value);
}

void NewGamePanel::toggleHouseRule(const QString& key) {
    if (!shell_ || !shell_->new_game()) return;
    const auto* ng = shell_->new_game();
    const auto rule = std::ranges::find(ng->house_options, key.toStdString(), &types::StartOption::key);
    if (rule == ng->house_options.end()) return;
    const auto it = ng->house_values.find(rule->key);
    const json::Json value = it != ng->house_values.end() ? *it : rule->default_value;
    // The shell receives the finished value, not a request to flip, so a default of true with
    // nothing set is sent as false.
    shell_->pick_house_rule(rule->key, json::Json(!(value.is_boolean() && value.get<bool>())));
}

void NewGamePanel::keepHouseRule(bool always) {
    if (shell_) shell_->keep_house_rule(always);
}

void NewGamePanel::startSelected() {
    // No value is checked here; the start and any refusal of a typed number are left to the shell.
    if (shell_) shell_->start_selected();
}

}  // namespace morvane::new_game
