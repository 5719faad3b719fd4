/*
 * Turns players, statistics, settings and files into what the profile pages show. Translated text
 * goes through text_in(), or through counted_in() where a number picks the wording, and numbers()
 * and long_date() assemble lines from them. Settings are read down a chain of lookups that accept
 * null, so a missing level means not shared. The functions keep no state between calls, and
 * read_picture() returns its failures as an Error.
 */
#include <fstream>
#include <system_error>

#include "morvane-kit/text/text.h"
#include "morvane-kit/settings/store.h"
#include "morvane/profile/profile.h"
#include "morvane/stars/stars.h"
#include "morvane/texts/app_texts.h"

namespace morvane::profile {

namespace {

// Gives null for a null or non-object parent, so calls can be nested without checks between them.
// The pointer refers into the object and must not outlive it.
const Json* member(const Json* object, std::string_view key) {
    if (!object || !object->is_object()) return nullptr;
    const auto it = object->find(key);
    return it == object->end() ? nullptr : &*it;
}

// Only a JSON true counts; a missing value, null, 1 or "true" gives false.
bool is_true(const Json* value) { return value && value->is_boolean() && value->get<bool>(); }

}  // namespace

std::string page_id(const Who& who) {
    switch (who.kind) {
    case Who::Kind::Own: return "profile";
    case Who::Kind::Preview: return "profile-preview";
    case Who::Kind::Player: return "profile-" + who.player_id;
    }
    return "profile";
}

Who for_player(std::string_view player_id, std::string_view own_id) {
    if (player_id == own_id) return Who::own();
    return Who::player(std::string(player_id));
}

const Known* find_known(std::span<const Known> known, std::string_view key) {
    for (const auto& k : known)
        if (k.key == key) return &k;
    return nullptr;
}

std::string game_name(std::span<const Known> known, std::string_view key) {
    const auto* k = find_known(known, key);
    return k ? k->name : std::string(key);
}

std::vector<std::pair<types::SharedGame, Standing>> together(std::span<const types::SharedGame> shared,
                                                             std::span<const types::Game> games,
                                                             std::string_view me) {
    std::vector<std::pair<types::SharedGame, Standing>> out;
    for (const auto& s : shared) {
        // The result keeps the order of shared and leaves out a game not found in games, since its
        // turn cannot be told.
        const auto it = std::ranges::find(games, s.id, &types::Game::id);
        if (it == games.end()) continue;
        out.emplace_back(s, it->is_on_turn(me) ? Standing::YourTurn : Standing::TheirTurn);
    }
    return out;
}

std::string text_in(std::string_view key, std::string_view locale) {
    return std::string(texts::try_translate(locale, key).value_or(key));
}

std::string counted_in(std::string_view key, std::int64_t count, std::string_view locale) {
    // The kit picks the key for this count and language; the number is then filled into the text
    // under that key.
    const std::string chosen = morvane_kit::text::counted_in(key, count, locale);
    return texts::fill(text_in(chosen, locale), {texts::Named("count", count)});
}

std::string numbers(const types::PlayedStats& stats, bool solo, std::string_view locale) {
    std::vector<std::string> parts;
    parts.push_back(counted_in("profile.n_played", stats.played, locale));
    parts.push_back(counted_in("profile.n_won", stats.won, locale));
    // With 5 played, 3 won, 2 lost, 0 drawn and a win rate of 60, a game that is not solo gets
    // five parts, the last "60%".
    if (!solo) {
        parts.push_back(counted_in("profile.n_lost", stats.lost, locale));
        parts.push_back(counted_in("profile.n_drawn", stats.drawn, locale));
        parts.push_back(std::to_string(stats.win_rate) + "%");
    }
    // A best score of 0 is shown; only an absent one is left out.
    if (stats.best_score)
        parts.push_back(texts::fill(text_in("profile.n_best", locale),
                                    {texts::Named("score", std::to_string(*stats.best_score))}));
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += " \u00b7 ";
        out += p;
    }
    return out;
}

std::string long_date(std::uint32_t day, std::uint32_t month, std::int32_t year, std::string_view locale) {
    // One translated text holds all the month names, split at commas. The views in names point
    // into it, so it must outlive them.
    const std::string months = text_in("profile.months", locale);
    std::vector<std::string_view> names;
    for (std::size_t from = 0;;) {
        const auto comma = months.find(',', from);
        names.push_back(std::string_view(months).substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    // Month 3 takes names[2]. Month 0 is treated as 1, which keeps the unsigned subtraction from
    // wrapping, and a month past the list gives an empty name.
    const std::size_t index = month == 0 ? 0 : month - 1;
    const std::string month_name = index < names.size() ? std::string(names[index]) : std::string();
    const std::string day_text = day == 1 ? text_in("profile.first_day", locale) : std::to_string(day);
    return texts::fill(text_in("profile.date", locale), {texts::Named("day", day_text), texts::Named("month", month_name),
                                                         texts::Named("year", std::to_string(year))});
}

std::vector<std::string> offered(std::span<const std::string> offered_by_server) {
    std::vector<std::string> out;
    // The result follows the order of stock_sources, not the server's, and "initial" needs no
    // offer from the server.
    for (auto name : stock_sources)
        if (name == "initial" || std::ranges::find(offered_by_server, name) != offered_by_server.end())
            out.emplace_back(name);
    return out;
}

bool favorites_shared(const Json* settings) { return is_true(member(member(settings, "profile"), "favorite_games")); }

bool stats_shared(const Json* settings, std::string_view game_type) {
    return is_true(member(member(member(settings, "profile"), "stats"), game_type));
}

std::vector<std::string> favorites(const Json* settings, std::span<const Known> known) {
    std::vector<std::string> out;
    if (!settings) return out;
    for (auto& key : stars::starred(*settings))
        if (find_known(known, key)) out.push_back(std::move(key));
    return out;
}

bool waiting(const std::optional<types::PlayerName>& name, const Timestamp& now) {
    // A change allowed from exactly now no longer waits.
    return name && name->change_from && *name->change_from > now;
}

Error refused(std::string code) {
    // The code doubles as the message, and is copied before the move below empties it.
    std::string message = code;
    return morvane_api::client::refused(std::move(code), std::move(message));
}

std::expected<Bytes, Error> read_picture(const std::filesystem::path& path, std::uintmax_t limit) {
    std::error_code failed;
    const auto status = std::filesystem::status(path, failed);
    // Devices, pipes and folders are no picture files, whatever their size says.
    if (failed || !std::filesystem::is_regular_file(status)) return std::unexpected(refused("picture_unreadable"));
    const auto size = std::filesystem::file_size(path, failed);
    if (failed) return std::unexpected(refused("picture_unreadable"));
    // Tested before the buffer is made, so a huge file costs no memory.
    if (size > limit) return std::unexpected(refused("picture_too_large"));
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::unexpected(refused("picture_unreadable"));
    // One byte past the limit tells a file that grew since its size was read.
    Bytes bytes(std::size_t(size) + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(std::min<std::uintmax_t>(size + 1, limit + 1)));
    // Asking for one byte too many makes a normal read hit the end of the file and set the fail
    // bit, so only bad() marks an error.
    if (in.bad()) return std::unexpected(refused("picture_unreadable"));
    const auto got = std::size_t(in.gcount());
    // With a limit of 1000, a file that was 1000 bytes and has grown delivers 1001 and is refused.
    if (got > limit) return std::unexpected(refused("picture_too_large"));
    // Drops the spare byte, and more if the file has shrunk.
    bytes.resize(got);
    return bytes;
}

}  // namespace morvane::profile
