// The game type catalogue's assets: logos, rules texts and change notes, fetched once
// per path and again only after a failure; the rules and house-rules pages a type's
// menu opens; a player's new picture.

#include "morvane/catalogue/catalogue.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/pictures/pictures.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

namespace {

// The paths the types name, in catalogue order; a type without one adds nothing.
template <class Field>
std::vector<std::string> paths(const std::vector<types::GameType>& types, Field field) {
    std::vector<std::string> out;
    for (const auto& t : types)
        if (!(t.*field).empty()) out.push_back(t.*field);
    return out;
}

}  // namespace

void Shell::make_catalogue() { catalogue_ = std::make_unique<catalogue::Catalogue>(*this); }

void Shell::load_type_resources() {
    load_logos();
    load_rules();
    load_changes();
}

// Each fetch is detached: what arrives belongs in the cache whatever the shell shows by
// then. A failure is only an absent entry, taken again by the next load.
void Shell::load_logos() {
    for (auto& path : logos_.missing(paths(game_types_, &types::GameType::logo))) {
        client_.logo(path).then(this, [this, path](morvane_api::client::Result<morvane_api::client::Bytes> bytes) {
            std::optional<ui::Image> image;
            if (bytes)
                image = ui::png(QByteArrayView(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())));
            logos_.fetched(path, std::move(image));
            if (auto* screen = screen_of_path(path, &types::GameType::logo)) screen->set_logo(logo_of(screen->protocol().name));
            notify();
        });
    }
}

void Shell::load_rules() {
    for (auto& path : rules_texts_.missing(paths(game_types_, &types::GameType::rules))) {
        client_.rules(path).then(this, [this, path](morvane_api::client::Result<std::string> text) {
            rules_texts_.fetched(path, text ? std::optional(std::move(*text)) : std::nullopt);
            if (auto* screen = screen_of_path(path, &types::GameType::rules)) screen->set_rules(rules_of(screen->protocol().name));
            notify();
        });
    }
}

void Shell::load_changes() {
    const auto& info = session_.info_page;
    if (!info) return;
    const auto* type = find_type(*info);
    if (!type) return;
    for (auto& path : change_notes_.missing(std::vector<std::string>{type->changes})) {
        client_.changes(path).then(this, [this, path](morvane_api::client::Result<std::vector<types::Release>> notes) {
            change_notes_.fetched(path, notes ? std::optional(std::move(*notes)) : std::nullopt);
            notify();
        });
    }
}

std::optional<QImage> Shell::logo_of(std::string_view key) const {
    const auto* type = find_type(key);
    if (!type) return std::nullopt;
    const auto* image = logos_.get(type->logo);
    if (!image || !*image) return std::nullopt;
    const QImage& decoded = (*image)->image();
    if (decoded.isNull()) return std::nullopt;
    return decoded;
}

QVariant Shell::logo_value(std::string_view key) const {
    const auto logo = logo_of(key);
    return logo ? QVariant(*logo) : QVariant();
}

std::optional<QString> Shell::rules_of(std::string_view key) const {
    const auto* type = find_type(key);
    if (!type) return std::nullopt;
    const auto* text = rules_texts_.get(type->rules);
    if (!text) return std::nullopt;
    return QString::fromStdString(*text);
}

const std::vector<types::Release>* Shell::changes_of(std::string_view key) const {
    const auto* type = find_type(key);
    return type ? change_notes_.get(type->changes) : nullptr;
}

// The open game screen, when its type names this path in that field.
game_screen::GameScreen* Shell::screen_of_path(std::string_view path, std::string types::GameType::*field) const {
    auto* screen = open_screen();
    if (!screen) return nullptr;
    const auto* type = find_type(screen->protocol().name);
    return type && type->*field == path ? screen : nullptr;
}

void Shell::open_rules(std::string_view key) {
    session_.rules_page = std::string(key);
    load_rules();
    notify();
}

void Shell::open_house_rules(std::string_view key) {
    session_.house_rules_page = std::string(key);
    notify();
}

void Shell::pictured(std::optional<std::string> player_id, std::string picture) {
    auto& me = session_.own_player;
    if (!me) return;
    const std::string id = player_id ? std::move(*player_id) : me->id;
    if (id == me->id) me->picture = picture;
    if (!pictures::changed(known_players_, id, picture)) return;
    load_pictures();
    notify();
}

}  // namespace morvane::shell
