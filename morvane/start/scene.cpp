/*
 * Parses a scene's text form into the Scene variant, gathers the environment's wishes into a
 * Stage, and puts an AI character into a list of seated players. The first word of a scene picks
 * its kind; the words after it are checked against that kind's Grammar before its struct is
 * filled, except for sign-in screens, which sign_in_window looks up. A text that does not fit
 * gives no scene, which stage_from_environment logs before it goes on with the other variables.
 */
#include "morvane/start/scene.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <span>

#include "morvane-api/log/log.h"
#include "morvane/sign_in/sign_in_window.h"

namespace morvane::scene {

namespace {

constexpr std::string_view blanks = " \t\n\v\f\r";

// The views point into `text` and last only as long as its characters. Runs of blanks give no
// empty words, and there is no quoting, so a value cannot contain a blank.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos) return out;
        text.remove_prefix(first);
        const auto end = text.find_first_of(blanks);
        // Without a further blank `end` is npos, and substr takes all that is left.
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return out;
        text.remove_prefix(end);
    }
}

// The words after the kind: positional texts, name=value options and bare flags.
struct Args {
    std::vector<std::string> positional;
    // std::less<> lets option() search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> options;
    std::vector<std::string> flags;

    std::optional<std::string> option(std::string_view name) const {
        auto it = options.find(name);
        if (it == options.end()) return std::nullopt;
        return it->second;
    }
    bool flag(std::string_view name) const {
        for (const auto& f : flags)
            if (f == name) return true;
        return false;
    }
};

// Options and flags a kind knows; anything else makes the scene invalid.
struct Grammar {
    std::size_t required = 0;
    std::size_t optional_positional = 0;
    std::vector<std::string_view> options;
    std::vector<std::string_view> flags;
};

bool known(const std::vector<std::string_view>& names, std::string_view name) {
    for (auto n : names)
        if (n == name) return true;
    return false;
}

// Sorts words by form: one with '=' must name a known option, one equal to a known flag is a flag,
// and the rest are positional. A misspelt flag therefore becomes a positional and is caught by the
// count: "game_at g1 chta" has two where one is allowed.
std::optional<Args> parse_args(std::span<const std::string_view> in, const Grammar& g) {
    Args args;
    for (auto word : in) {
        if (auto eq = word.find('='); eq != std::string_view::npos) {
            const auto name = word.substr(0, eq);
            if (!known(g.options, name)) return std::nullopt;
            // Splits at the first '=', so "question=a=b" keeps "a=b". A repeated option overwrites
            // the earlier value, and "note=" is present but empty.
            args.options[std::string(name)] = std::string(word.substr(eq + 1));
        } else if (known(g.flags, word)) {
            args.flags.emplace_back(word);
        } else {
            args.positional.emplace_back(word);
        }
    }
    if (args.positional.size() < g.required || args.positional.size() > g.required + g.optional_positional)
        return std::nullopt;
    return args;
}

std::optional<std::string> at(const Args& a, std::size_t i) {
    if (i < a.positional.size()) return a.positional[i];
    return std::nullopt;
}

// The whole text must be a number: a sign, a blank or trailing characters fail. `max` must not
// exceed 255, and it is tested before the cast, so 256 is refused instead of wrapping to 0.
std::optional<std::uint8_t> small_number(std::string_view text, unsigned max) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// A variable set to an empty text counts as unset.
std::optional<std::string> env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::optional<Scene> scene_from(std::string_view text) {
    const auto all = words(text);
    if (all.empty()) return std::nullopt;
    const std::string_view kind = all.front();
    const std::span<const std::string_view> rest(all.data() + 1, all.size() - 1);
    const auto with = [&](const Grammar& g) { return parse_args(rest, g); };

    // These kinds take no payload; "settings x" matches no branch and ends at the last return.
    if (kind == "dashboard" && rest.empty()) return Dashboard{};
    if (kind == "browse" && rest.empty()) return Browse{};
    if (kind == "settings" && rest.empty()) return Settings{};
    if (kind == "home" && rest.empty()) return Home{};
    if (kind == "waiting_turns" && rest.empty()) return WaitingTurns{};
    if (kind == "outdated" && rest.empty()) return Outdated{};
    if (kind == "update_offer" && rest.empty()) return UpdateOffer{};
    if (kind == "updating" && rest.empty()) return Updating{};
    if (kind == "unopened" && rest.empty()) return Unopened{};
    if (kind == "sign_in") {
        // Takes the whole text, kind included, not the split words.
        if (auto name = sign_in_window::scene_of(text)) return SignIn{std::string(*name)};
        return std::nullopt;
    }
    if (kind == "daily_row") {
        // A Grammar is filled in field order: required texts, optional texts, options, flags. {1}
        // means exactly one text and nothing else.
        if (auto a = with({1})) return DailyRow{a->positional[0]};
    } else if (kind == "changes") {
        if (auto a = with({1})) return Changes{a->positional[0]};
    } else if (kind == "scores") {
        if (auto a = with({1})) return Scores{a->positional[0]};
    } else if (kind == "unopened_named") {
        if (auto a = with({1})) return UnopenedNamed{a->positional[0]};
    } else if (kind == "game_at") {
        if (auto a = with({1, 0, {"note", "question"}, {"chat", "display_a", "display_b"}}))
            return GameAt{a->positional[0],      a->option("note"),      a->option("question"),
                          a->flag("chat"),        a->flag("display_a"),   a->flag("display_b")};
    } else if (kind == "replay_at") {
        if (auto a = with({1, 1})) {
            std::uint8_t choice = 0;
            if (auto c = at(*a, 1)) {
                // A missing choice stays 0, but one that does not parse, such as 300, spoils the
                // whole scene.
                auto n = small_number(*c, 255);
                if (!n) return std::nullopt;
                choice = *n;
            }
            return ReplayAt{a->positional[0], choice};
        }
    } else if (kind == "new_game") {
        if (auto a = with({1, 0, {"find", "seat", "friend", "friend_name", "character"},
                           {"anyone", "computer", "seat_first", "spare"}})) {
            NewGame g{a->positional[0], a->option("find"), a->option("seat")};
            // Without a friend_name the id doubles as the name; a friend_name without a friend is
            // accepted and dropped.
            if (auto id = a->option("friend")) g.with_friend = std::pair{*id, a->option("friend_name").value_or(*id)};
            g.anyone = a->flag("anyone");
            g.computer = a->flag("computer");
            g.seat_first = a->flag("seat_first");
            g.spare = a->flag("spare");
            if (auto c = a->option("character")) {
                // Unlike an absent character, an unreadable one or one above 2 makes the scene
                // invalid.
                g.character = small_number(*c, 2);
                if (!g.character) return std::nullopt;
            }
            return g;
        }
    } else if (kind == "house_rules") {
        if (auto a = with({1, 0, {}, {"changed"}})) return HouseRules{a->positional[0], a->flag("changed")};
    } else if (kind == "friends") {
        if (auto a = with({0, 0, {"chat", "embedded", "entry"}, {"shown"}})) {
            // At most one place may be named. "friends chat=f1 shown" counts two and fails, as
            // does "shown" given twice; no words at all mean the list.
            if (a->options.size() + a->flags.size() > 1) return std::nullopt;
            if (auto id = a->option("chat")) return Friends{{FriendsAt::Chat{*id}}};
            if (auto t = a->option("embedded")) return Friends{{FriendsAt::Embedded{*t}}};
            if (auto t = a->option("entry")) return Friends{{FriendsAt::Entry{*t}}};
            if (a->flag("shown")) return Friends{{FriendsAt::Shown{}}};
            return Friends{{FriendsAt::List{}}};
        }
    } else if (kind == "admin") {
        if (auto a = with({0, 1})) return Admin{at(*a, 0)};
    } else if (kind == "profile") {
        if (auto a = with({0, 1})) return Profile{at(*a, 0)};
    } else if (kind == "daily_board") {
        if (auto a = with({1, 1})) return DailyBoard{a->positional[0], at(*a, 1)};
    } else if (kind == "open_seats") {
        if (auto a = with({0, 0, {"type", "name"}})) return OpenSeats{a->option("type"), a->option("name")};
    }
    return std::nullopt;
}

Stage stage_from_environment() {
    namespace log = morvane_api::log;
    Stage stage;
    if (auto shot = env("MORVANE_SHOT")) stage.shot = std::filesystem::path(*shot);
    if (auto text = env("MORVANE_SCENE")) {
        stage.scene = scene_from(*text);
        if (!stage.scene)
            log::write({log::Level::warn, "morvane::shot", "scene not understood", {{"scene", *text}}, __FILE__});
    }
    stage.language = env("MORVANE_LANGUAGE");
    if (auto size = env("MORVANE_SIZE")) {
        const auto x = size->find('x');
        int w = 0, h = 0;
        if (x != std::string::npos) {
            const auto [e1, ec1] = std::from_chars(size->data(), size->data() + x, w);
            const auto [e2, ec2] = std::from_chars(size->data() + x + 1, size->data() + size->size(), h);
            // Each number must fill its side of the first 'x' and be above zero. "1280x800" gives
            // 1280 by 800, while "1280x", "1280x800px" and "0x800" leave the size unset without a
            // log line.
            if (ec1 == std::errc() && ec2 == std::errc() && e1 == size->data() + x &&
                e2 == size->data() + size->size() && w > 0 && h > 0)
                stage.window_size = WindowSize{w, h};
        }
    }
    // Only these exact lower-case words count; others leave the appearance unset.
    if (auto mode = env("MORVANE_APPEARANCE")) {
        if (*mode == "dark") stage.appearance = morvane_kit::Mode::Dark;
        else if (*mode == "light") stage.appearance = morvane_kit::Mode::Light;
    }
    return stage;
}

std::string_view character_name(std::uint8_t character) {
    switch (character) {
    case 1: return "Bramble";
    case 2: return "Sorrel";
    // Covers 0 and also numbers above 2.
    default: return "Wren";
    }
}

// Changes at most one seat. With character 1 and seats without id, with id "a" and with id "b",
// the second becomes Bramble and the third stays as it was.
std::vector<SeatedPlayer> with_wren(std::vector<SeatedPlayer> players, std::optional<std::uint8_t> character) {
    if (!character || players.empty()) return players;
    for (const auto& p : players)
        if (p.player_id && p.ai) return players;
    for (auto& p : players) {
        if (!p.player_id) continue;
        p.name = std::string(character_name(*character));
        // The id stays present, so a further call finds this AI seat in the loop above and changes
        // nothing.
        p.player_id = std::string();
        p.ai = true;
        p.character = *character;
        break;
    }
    return players;
}

}  // namespace morvane::scene
