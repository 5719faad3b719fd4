/*
 * Backs the QML pages of one game type. The shell's session holds the key of each open page, and
 * the views look up everything else from that key. When the shell reports a change, a view rereads
 * what it caches and then emits its own changed signal, upon which QML reads the properties again.
 * Input runs the other way: buttons call the shell, while names and house rules are written to the
 * settings first and the shell is notified afterwards. The game and house-rules pages also listen
 * to the settings context, since part of what they show is stored there.
 */
#include "morvane/game_type/type_pages.h"

#include <algorithm>

#include <QQmlEngine>
#include <QTextDocumentFragment>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/dashboard/own_names.h"
#include "morvane/game_screen/rules_view.h"
#include "morvane/game_type/characters.h"
#include "morvane/game_type/info.h"
#include "morvane/games/registry.h"
#include "morvane/new_game/choices.h"
#include "morvane/new_game/settings_section.h"
#include "morvane/shell/shell.h"
#include "morvane/stars/stars.h"
#include "morvane/texts/app_texts.h"

namespace morvane::game_type {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
QString t(std::string_view key) { return texts::qtranslate(key); }

// Every page view redraws with the shell, in the same turn, as the catalogue does.
template <class View>
void track(View* view, shell::Shell& shell) {
    // The view is the connection's context object, so the connection ends with the view and the
    // captured pointer cannot dangle. The refresh comes before the signal because QML reads the
    // cached fields as soon as changed is emitted.
    QObject::connect(&shell, &shell::Shell::changed, view, [view] {
        view->refresh();
        emit view->changed();
    });
}

}  // namespace

// ---- the rules page

double rules_area_height(double page_height) { return std::max(page_height - 220, 200.0); }

RulesLook rules_look(const shell::Shell& shell, std::string_view key) {
    // A text already at hand wins over the checks below, so it shows whatever the state of the
    // type or its fetch.
    if (auto text = shell.rules_of(key)) return {RulesLook::State::Text, rules::view(text->toStdString()), false};
    const auto* type = shell.find_type(key);
    // A type the shell does not know counts as loading, not as failed, because the default
    // RulesLook is Loading.
    if (!type) return {};
    // Nothing to fetch: a wait would never end.
    if (type->rules.empty()) return {RulesLook::State::Failed, {}, false};
    const auto* entry = shell.rules_texts().entry(type->rules);
    // Only an entry marked absent is a failure that offers another try; no entry, or one still
    // without a text, falls through to loading.
    if (entry && entry->absent()) return {RulesLook::State::Failed, {}, true};
    return {};
}

RulesPage::RulesPage(shell::Shell& shell, QObject* parent) : ViewModel(parent), shell_(&shell) {
    track(this, shell);
    // The connection only brings later changes, so the first state has to be read here.
    refresh();
}

void RulesPage::refresh() {
    const auto& key = shell_->session().rules_page;
    const auto shown = key ? rules_look(*shell_, *key) : RulesLook{};
    // The HTML is parsed again only when the text differs, as the shell's changes often leave it
    // alone. The comparison needs the old look, so it has to come before look_ is replaced.
    if (shown.text != look_.text) plain_ = QTextDocumentFragment::fromHtml(shown.text).toPlainText();
    look_ = shown;
}

// The temporary that value_or returns ends with this statement, which is fine because q decodes it
// into a QString of its own.
QString RulesPage::game_type() const { return q(shell_->session().rules_page.value_or("")); }

QString RulesPage::state() const {
    switch (look_.state) {
    case RulesLook::State::Text: return "text";
    case RulesLook::State::Failed: return "failed";
    case RulesLook::State::Loading: return "loading";
    }
    return "loading";
}

QVariant RulesPage::logo() const { return shell_->logo_value(shell_->session().rules_page.value_or("")); }

QVariantMap RulesPage::words() const {
    return {{"loading", t("rules.loading")}, {"failed", t("rules.failed")}, {"tryAgain", t("rules.try_again")},
            {"back", t("rules.back")}, {"title", t("rules.title")}};
}

void RulesPage::setPageHeight(double height) {
    // Stopping at an unchanged height keeps a QML binding that reports its height from setting off
    // signal after signal. The area height is worked out when read, so the signal is all a new
    // height needs.
    if (height == page_height_) return;
    page_height_ = height;
    emit changed();
}

void RulesPage::retry() {
    shell_->load_rules();
    shell_->notify();
}

void RulesPage::back() { shell_->close_rules(); }

bool RulesPage::follow(const QString& address) const { return rules::follow(address); }

// ---- the info page

InfoPage::InfoPage(shell::Shell& shell, QObject* parent) : ViewModel(parent), shell_(&shell) {
    // This view caches nothing: its getters read the shell at each call, so passing the signal on
    // is enough and there is no refresh.
    connect(&shell, &shell::Shell::changed, this, [this] { emit changed(); });
}

namespace {
// Null means either that no info page is open or that the shell does not know its key; callers
// have to check for it. The pointer is looked up at each use and not kept, so it cannot go stale
// between changes.
const types::GameType* info_type(const shell::Shell& shell) {
    const auto& key = shell.session().info_page;
    return key ? shell.find_type(*key) : nullptr;
}
}  // namespace

QString InfoPage::game_type() const { return q(shell_->session().info_page.value_or("")); }
bool InfoPage::known() const { return info_type(*shell_) != nullptr; }

QString InfoPage::version() const {
    const auto* type = info_type(*shell_);
    return type ? QString::fromStdString(type->version) : QString();
}

bool InfoPage::beta() const {
    const auto* type = info_type(*shell_);
    return type && type->is_beta();
}

QString InfoPage::players() const {
    const auto* type = info_type(*shell_);
    return type ? game_type_info::players(type->min_players, type->max_players) : QString();
}

QString InfoPage::notes() const {
    const auto* type = info_type(*shell_);
    // An unknown type lands here too and shows as having no notes.
    if (!type || type->changes.empty()) return "none";
    const auto* entry = shell_->change_notes().entry(type->changes);
    // An entry still being asked for counts as loading even before its outcome is looked at, so
    // after a retry the page can leave "failed" while it waits.
    if (!entry || entry->asked()) return "loading";
    return entry->absent() ? "failed" : "list";
}

QVariantList InfoPage::releases() const {
    const auto* type = info_type(*shell_);
    // The list is empty until the notes have arrived, so QML goes by the notes state to tell
    // waiting from failure.
    const auto* notes = type ? shell_->changes_of(type->key) : nullptr;
    return notes ? game_type_info::releases(*notes) : QVariantList();
}

QVariant InfoPage::logo() const { return shell_->logo_value(shell_->session().info_page.value_or("")); }

QVariantMap InfoPage::words() const {
    return {{"version", t("info.version")},     {"players", t("info.players")}, {"whatsNew", t("info.whats_new")},
            {"loading", t("info.loading")},     {"failed", t("info.failed")},   {"tryAgain", t("rules.try_again")},
            {"back", t("rules.back")},          {"beta", t("game_type.beta")},  {"title", t("info.title")}};
}

void InfoPage::retry() {
    shell_->load_changes();
    shell_->notify();
}

void InfoPage::back() { shell_->show_info(std::nullopt); }

// ---- the own name

QValidator::State OwnNameValidator::validate(QString& input, int&) const {
    // A QString counts UTF-16 units, in which many emoji take two, so the text is converted to
    // count each code point once. The answer is never Intermediate: a text that is too long is
    // refused outright.
    return std::size_t(input.toUcs4().size()) <= own_names::LONGEST ? Acceptable : Invalid;
}

void store_own_name(std::string_view game_type, const QString& typed, morvane_kit::Context& context) {
    auto name = own_names::cleaned(typed.toStdString());
    // This path has to stay the same as the one in stored_own_name, or saved names would no longer
    // be found. Passing nullopt is what removes the entry.
    morvane_kit::settings::set_stored({"app", "game_names", game_type}, name ? std::optional(Json(*name)) : std::nullopt,
                                      context);
}

QString stored_own_name(std::string_view game_type, const morvane_kit::Context& context) {
    const auto value = morvane_kit::settings::stored({"app", "game_names", game_type}, context);
    // A stored value that is not a string reads as no name, since get would throw on it.
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

// ---- the game-type page

GamePage::GamePage(shell::Shell& shell, QObject* parent)
    : ViewModel(parent), shell_(&shell), section_(std::make_unique<settings_view::SettingsSection>(shell.context())) {
    // The unique_ptr owns the section; without this the QML engine might claim it as well and
    // delete it a second time.
    QQmlEngine::setObjectOwnership(section_.get(), QQmlEngine::CppOwnership);
    track(this, shell);
    // The own name, the star and the house-rule words are read from the context, so a settings
    // change has to reach QML even when the shell reports nothing.
    connect(&shell.context(), &morvane_kit::Context::invalidated, this, [this] {
        refresh();
        emit changed();
    });
    refresh();
}

// Defined here because the header only declares SettingsSection, and the unique_ptr needs the
// complete type to delete it.
GamePage::~GamePage() = default;

void GamePage::refresh() {
    const auto& key = shell_->session().game_page;
    // Read before the early return below, because a request for focus can come while the same type
    // stays open.
    focus_name_ = key && shell_->own_name_focus();
    const auto language = morvane_kit::text::language();
    // The section is rebuilt only for another type or language, the two things its labels depend
    // on. Toggling the star, for instance, changes neither and leaves the section as it is.
    if (key == shown_key_ && language == shown_language_) return;
    shown_key_ = key;
    shown_language_ = language;
    const auto* protocol = key ? games::find(*key) : nullptr;
    // The label function holds the bare protocol pointer, so the registry's entry has to stay
    // valid for as long as the section may call it.
    if (protocol)
        section_->section(t("settings.title"), protocol->settings,
                          [protocol](const QString& k) { return protocol->label(k.toStdString()); });
    else
        section_->section(t("settings.title"), {}, [](const QString& k) { return k; });
}

bool GamePage::settings_shown() const {
    const auto& key = shell_->session().game_page;
    const auto* protocol = key ? games::find(*key) : nullptr;
    return protocol && !protocol->settings.empty();
}

QString GamePage::game_type() const { return q(shell_->session().game_page.value_or("")); }
QString GamePage::title() const { return shell_->type_title(game_type()); }
QVariant GamePage::logo() const { return shell_->logo_value(shell_->session().game_page.value_or("")); }

bool GamePage::starred() const {
    const auto& key = shell_->session().game_page;
    return key && stars::is_starred_in(shell_->context(), *key);
}

// The tip names what a press will do, not the present state.
QString GamePage::star_tip() const { return t(starred() ? "stars.remove" : "stars.add"); }
bool GamePage::name_shown() const { return shell_->session().own_player.has_value() && shell_->session().game_page; }

QString GamePage::own_name() const {
    const auto& key = shell_->session().game_page;
    return key ? stored_own_name(*key, shell_->context()) : QString();
}

QString GamePage::name_placeholder() const {
    const auto& key = shell_->session().game_page;
    if (!key) return {};
    const auto* type = shell_->find_type(*key);
    // A type the shell does not know shows its raw key instead of a name.
    return q(type ? std::string_view(type->name) : std::string_view(*key));
}

namespace {
// The offered house rules of a type the page shows them for: known, built in, offering one.
std::vector<types::StartOption> page_house_rules(const shell::Shell& shell) {
    const auto& key = shell.session().game_page;
    if (!key || !games::find(*key)) return {};
    const auto* type = shell.find_type(*key);
    return type ? house_rules::offered(type->start_options) : std::vector<types::StartOption>{};
}
}  // namespace

bool GamePage::house_rules_shown() const { return !page_house_rules(*shell_).empty(); }

QString GamePage::house_rules_words() const {
    const auto rules = page_house_rules(*shell_);
    if (rules.empty()) return {};
    // The key can be dereferenced without a check: page_house_rules returns rules only when a game
    // page is open.
    const auto own = house_rules::own(rules, *shell_->session().game_page, shell_->context());
    return QString::fromStdString(house_rules::words(rules, own));
}

QVariantMap GamePage::words() const {
    return {{"back", t("settings.back")},
            {"field", t("own_names.field")},
            {"hint", t("own_names.hint")},
            {"houseRules", t("house_rules.title")},
            {"change", t("house_rules.change")}};
}

void GamePage::back() { shell_->show_game_page(std::nullopt, false); }

void GamePage::star() {
    if (const auto& key = shell_->session().game_page) shell_->toggle_star(*key);
}

void GamePage::houseRules() {
    if (const auto& key = shell_->session().game_page) shell_->open_house_rules(*key);
}

void GamePage::nameTyped(const QString& text) {
    const auto& key = shell_->session().game_page;
    // The same two conditions as name_shown, so a late signal from a field that is already hidden
    // stores nothing.
    if (!key || !shell_->session().own_player) return;
    store_own_name(*key, text, shell_->context());
    shell_->notify();
}

void GamePage::nameFocused() {
    // The shell is told first because refresh copies own_name_focus back into focus_name_. The
    // exchange then clears the local flag and emits only if it was set, so repeated focus events
    // stay quiet.
    shell_->own_name_focused();
    if (std::exchange(focus_name_, false)) emit changed();
}

// ---- the house-rules page

bool same_value(const Json& a, const Json& b) {
    // Only a pair of numbers is compared by value, so 2.0 matches 2; a number against the string
    // "2" goes to same_json.
    if (a.is_number() && b.is_number()) return a == b;
    return morvane_api::json::same_json(a, b);
}

Json shown_value(const types::StartOption& rule, const Json* stored) {
    // A stored value can be out of step with the rule, so it is used only if it fits. With choices
    // 2 and 4, a stored 2.0 returns the choice's own 2, while a stored 5 falls through to the
    // default.
    if (stored) {
        if (rule.type == "toggle" && stored->is_boolean()) return *stored;
        if (rule.type == "choice")
            for (const auto& c : rule.choices)
                if (same_value(c.value, *stored)) return c.value;
    }
    return rule.default_value;
}

void store_house_rule(const types::StartOption& rule, const Json& value, std::string_view game_type,
                      morvane_kit::Context& context) {
    // With the default no entry is kept, so a player who never departed from it follows along if
    // the rule's default later changes.
    const bool standard = same_value(value, rule.default_value);
    morvane_kit::settings::set_stored({"house_rules", game_type, rule.key}, standard ? std::nullopt : std::optional(value),
                                      context);
}

std::vector<morvane_kit::ui::KeyedListModel::Item> house_rule_rows(std::span<const types::StartOption> options,
                                                                   std::string_view game_type,
                                                                   const morvane_kit::Context& context) {
    std::vector<morvane_kit::ui::KeyedListModel::Item> rows;
    for (const auto& rule : house_rules::offered(options)) {
        if (!types::has_house_rule_control(rule)) continue;
        // The number is the count of rows so far, not the rule's position. If the second of three
        // rules has no control, the others become house-rule-0 and house-rule-1 without a gap.
        const QString id = "house-rule-" + QString::number(rows.size());
        const auto stored = morvane_kit::settings::stored({"house_rules", game_type, rule.key}, context);
        const Json value = shown_value(rule, stored ? &*stored : nullptr);
        QVariantList choices;
        // The choices keep the rule's own order, because the index QML hands to choose is used on
        // that same list. With nothing stored, the default's choice is the one marked current.
        for (std::size_t j = 0; j < rule.choices.size(); ++j)
            choices.append(QVariantMap{{"id", id + "-" + QString::number(j)},
                                       {"label", QString::fromStdString(rule.choices[j].label)},
                                       {"current", same_value(rule.choices[j].value, value)}});
        // The rule's key identifies the row in the model, and "on" checks for a boolean first
        // because a choice may hold a number or a string.
        rows.push_back({QString::fromStdString(rule.key),
                        {{"id", id},
                         {"key", QString::fromStdString(rule.key)},
                         {"kind", QString::fromStdString(rule.type)},
                         {"label", QString::fromStdString(rule.label)},
                         {"description", QString::fromStdString(rule.description)},
                         {"on", value.is_boolean() && value.get<bool>()},
                         {"choices", choices}}});
    }
    return rows;
}

HouseRulesPage::HouseRulesPage(shell::Shell& shell, QObject* parent)
    : ViewModel(parent), shell_(&shell), rows_(std::make_unique<morvane_kit::ui::KeyedListModel>()) {
    QQmlEngine::setObjectOwnership(rows_.get(), QQmlEngine::CppOwnership);
    track(this, shell);
    // The rows show stored values, so they are built again whenever the settings context is
    // invalidated.
    connect(&shell.context(), &morvane_kit::Context::invalidated, this, [this] {
        refresh();
        emit changed();
    });
    refresh();
}

HouseRulesPage::~HouseRulesPage() = default;

void HouseRulesPage::refresh() {
    const auto& key = shell_->session().house_rules_page;
    const auto* type = key ? shell_->find_type(*key) : nullptr;
    // The rows property is CONSTANT, so QML keeps the one model and its contents are replaced;
    // without a known type it is emptied.
    rows_->set(type ? house_rule_rows(type->start_options, *key, shell_->context())
                    : std::vector<morvane_kit::ui::KeyedListModel::Item>{});
}

QString HouseRulesPage::game_type() const { return q(shell_->session().house_rules_page.value_or("")); }

QString HouseRulesPage::title() const {
    return texts::qtranslate("house_rules.for", {{"name", shell_->type_title(game_type()).toStdString()}});
}

QVariantMap HouseRulesPage::words() const { return {{"back", t("settings.back")}, {"hint", t("house_rules.hint")}}; }

// Finds a rule of the open type by key, and only one that is a house rule with a control, so QML
// cannot change other start options through this page. The result points into the shell's type and
// is meant for use at once, not for keeping.
const types::StartOption* HouseRulesPage::rule(const QString& key) const {
    const auto& type_key = shell_->session().house_rules_page;
    const auto* type = type_key ? shell_->find_type(*type_key) : nullptr;
    if (!type) return nullptr;
    const auto k = key.toStdString();
    for (const auto& o : type->start_options)
        if (o.house_rule && o.key == k && types::has_house_rule_control(o)) return &o;
    return nullptr;
}

void HouseRulesPage::toggle(const QString& key, bool on) {
    const auto* r = rule(key);
    if (!r || r->type != "toggle") return;
    // A rule was found, so the page key is set and can be dereferenced.
    store_house_rule(*r, Json(on), *shell_->session().house_rules_page, shell_->context());
    shell_->notify();
}

void HouseRulesPage::choose(const QString& key, int choice) {
    const auto* r = rule(key);
    // The index comes from QML and is checked before use: with three choices, 0 to 2 pass, and -1
    // or 3 is ignored. A key that belongs to a toggle is ignored too.
    if (!r || r->type != "choice" || choice < 0 || std::size_t(choice) >= r->choices.size()) return;
    // What is stored is the choice's value, not its index, so a later reordering of the choices
    // does not change the player's rule.
    store_house_rule(*r, r->choices[std::size_t(choice)].value, *shell_->session().house_rules_page, shell_->context());
    shell_->notify();
}

void HouseRulesPage::back() { shell_->close_house_rules(); }

// ---- all of them

Pages::Pages(shell::Shell& shell, QObject* parent)
    : QObject(parent),
      rules_(std::make_unique<RulesPage>(shell)),
      info_(std::make_unique<InfoPage>(shell)),
      game_(std::make_unique<GamePage>(shell)),
      house_rules_(std::make_unique<HouseRulesPage>(shell)) {
    // The pages are made without a parent and belong to the unique_ptrs, so the QML engine must
    // not collect them.
    for (QObject* o : std::initializer_list<QObject*>{rules_.get(), info_.get(), game_.get(), house_rules_.get()})
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

Pages::~Pages() = default;

QVariantMap Pages::charactersWords() const { return characters_info::words(); }

}  // namespace morvane::game_type
