#pragma once

// The pages of one game type: its rules, its info with the release notes, its own page
// (own name, display settings, house rules, star) and its house-rules page. Each view
// follows the shell, which holds which page is open and the fetched texts; the buttons
// go back to the shell. The own-name field and the house-rule controls store what the
// player chooses at once.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QValidator>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/start_options.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/keyed_list_model.h"

namespace morvane_kit {
class Context;
}
namespace morvane::shell {
class Shell;
}
namespace morvane::settings_view {
class SettingsSection;
}

namespace morvane::game_type {

namespace types = morvane_api::types;
using morvane_api::json::Json;

// ---- the rules page

// The rules area's height for a page of this height: 220 px less, at least 200.
double rules_area_height(double page_height);

struct RulesLook {
    enum class State : std::uint8_t { Text, Loading, Failed };
    State state = State::Loading;
    QString text;        // the rich text, for Text
    bool retry = false;  // Failed with a path to fetch again
    bool operator==(const RulesLook&) const = default;
};
// A type without a rules path fails at once, with nothing to try again.
RulesLook rules_look(const shell::Shell& shell, std::string_view key);

class RulesPage : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString gameType READ game_type NOTIFY changed)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString plainText READ plain_text NOTIFY changed)
    Q_PROPERTY(bool retryShown READ retry_shown NOTIFY changed)
    Q_PROPERTY(double areaHeight READ area_height NOTIFY changed)
    Q_PROPERTY(QVariant logo READ logo NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
public:
    explicit RulesPage(shell::Shell& shell, QObject* parent = nullptr);

    QString game_type() const;
    QString state() const;
    QString text() const { return look_.text; }
    // The text as assistive technology reads it.
    QString plain_text() const { return plain_; }
    bool retry_shown() const { return look_.retry; }
    double area_height() const { return rules_area_height(page_height_); }
    QVariant logo() const;
    QVariantMap words() const;

    Q_INVOKABLE void setPageHeight(double height);
    // "Try again": every failed rules path is asked for again.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void back();
    Q_INVOKABLE bool follow(const QString& address) const;

    // Reads the shell again; the shell's changes call it.
    void refresh();

private:
    shell::Shell* shell_;
    RulesLook look_;
    QString plain_;
    double page_height_ = 0;
};

// ---- the info page

class InfoPage : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString gameType READ game_type NOTIFY changed)
    Q_PROPERTY(bool known READ known NOTIFY changed)
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(bool beta READ beta NOTIFY changed)
    Q_PROPERTY(QString players READ players NOTIFY changed)
    // "none" (the type has no notes), "loading", "failed" or "list".
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(QVariantList releases READ releases NOTIFY changed)
    Q_PROPERTY(QVariant logo READ logo NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
public:
    explicit InfoPage(shell::Shell& shell, QObject* parent = nullptr);

    QString game_type() const;
    bool known() const;
    QString version() const;
    bool beta() const;
    QString players() const;
    QString notes() const;
    QVariantList releases() const;
    QVariant logo() const;
    QVariantMap words() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void back();

private:
    shell::Shell* shell_;
};

// ---- the own name of a game type

// Refuses a text of more than 40 characters, counted as code points.
class OwnNameValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Stores the typed text, cleaned, as the player's own name of the type; no name
// (blanks only) removes it.
void store_own_name(std::string_view game_type, const QString& typed, morvane_kit::Context& context);
// The stored own name, empty when none.
QString stored_own_name(std::string_view game_type, const morvane_kit::Context& context);

// ---- the game-type page

class GamePage : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString gameType READ game_type NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariant logo READ logo NOTIFY changed)
    Q_PROPERTY(bool starred READ starred NOTIFY changed)
    Q_PROPERTY(QString starTip READ star_tip NOTIFY changed)
    Q_PROPERTY(bool nameShown READ name_shown NOTIFY changed)
    Q_PROPERTY(QString ownName READ own_name NOTIFY changed)
    Q_PROPERTY(QString namePlaceholder READ name_placeholder NOTIFY changed)
    Q_PROPERTY(bool focusName READ focus_name NOTIFY changed)
    Q_PROPERTY(bool settingsShown READ settings_shown NOTIFY changed)
    Q_PROPERTY(morvane::settings_view::SettingsSection* section READ section CONSTANT)
    Q_PROPERTY(bool houseRulesShown READ house_rules_shown NOTIFY changed)
    Q_PROPERTY(QString houseRulesWords READ house_rules_words NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_MOC_INCLUDE("morvane/new_game/settings_section.h")
public:
    explicit GamePage(shell::Shell& shell, QObject* parent = nullptr);
    ~GamePage() override;

    QString game_type() const;
    QString title() const;
    QVariant logo() const;
    bool starred() const;
    QString star_tip() const;
    bool name_shown() const;
    QString own_name() const;
    QString name_placeholder() const;
    bool focus_name() const { return focus_name_; }
    bool settings_shown() const;
    settings_view::SettingsSection* section() const { return section_.get(); }
    bool house_rules_shown() const;
    QString house_rules_words() const;
    QVariantMap words() const;

    Q_INVOKABLE void back();
    Q_INVOKABLE void star();
    Q_INVOKABLE void houseRules();
    Q_INVOKABLE void nameTyped(const QString& text);
    // The field took the focus that "Rename" asked for; it is not asked again.
    Q_INVOKABLE void nameFocused();

    void refresh();

private:
    shell::Shell* shell_;
    std::unique_ptr<settings_view::SettingsSection> section_;
    std::optional<std::string> shown_key_;
    std::string shown_language_;
    bool focus_name_ = false;
};

// ---- the house-rules page

// The value a rule shows: the stored one when the rule takes it (a number matches a
// choice of equal value, 2.0 matching 2), else the rule's default.
Json shown_value(const types::StartOption& rule, const Json* stored);
// JSON equality with numbers compared by value.
bool same_value(const Json& a, const Json& b);
// Stores the chosen value, or removes the entry when it is the rule's default.
void store_house_rule(const types::StartOption& rule, const Json& value, std::string_view game_type,
                      morvane_kit::Context& context);
// The page's rows: toggles and choices among the type's house rules, numbered among
// themselves, each {id, key, kind, label, description, on, choices[{id, label, current}]}.
std::vector<morvane_kit::ui::KeyedListModel::Item> house_rule_rows(std::span<const types::StartOption> options,
                                                                   std::string_view game_type,
                                                                   const morvane_kit::Context& context);

class HouseRulesPage : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString gameType READ game_type NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
public:
    explicit HouseRulesPage(shell::Shell& shell, QObject* parent = nullptr);
    ~HouseRulesPage() override;

    QString game_type() const;
    QString title() const;
    morvane_kit::ui::KeyedListModel* rows() const { return rows_.get(); }
    QVariantMap words() const;

    Q_INVOKABLE void toggle(const QString& key, bool on);
    Q_INVOKABLE void choose(const QString& key, int choice);
    Q_INVOKABLE void back();

    void refresh();

private:
    const types::StartOption* rule(const QString& key) const;
    shell::Shell* shell_;
    std::unique_ptr<morvane_kit::ui::KeyedListModel> rows_;
};

// ---- all of them, as the shell hands them to QML

class Pages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(morvane::game_type::RulesPage* rules READ rules CONSTANT)
    Q_PROPERTY(morvane::game_type::InfoPage* info READ info CONSTANT)
    Q_PROPERTY(morvane::game_type::GamePage* game READ game CONSTANT)
    Q_PROPERTY(morvane::game_type::HouseRulesPage* houseRules READ house_rules CONSTANT)
public:
    explicit Pages(shell::Shell& shell, QObject* parent = nullptr);
    ~Pages() override;
    RulesPage* rules() const { return rules_.get(); }
    InfoPage* info() const { return info_.get(); }
    GamePage* game() const { return game_.get(); }
    HouseRulesPage* house_rules() const { return house_rules_.get(); }
    // The AI characters dialog's texts (characters_info::words), in the current
    // language at each call.
    Q_INVOKABLE QVariantMap charactersWords() const;

private:
    std::unique_ptr<RulesPage> rules_;
    std::unique_ptr<InfoPage> info_;
    std::unique_ptr<GamePage> game_;
    std::unique_ptr<HouseRulesPage> house_rules_;
};

}  // namespace morvane::game_type
