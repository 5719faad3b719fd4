/*
 * Parses the compiled Unicode emoji list into rows and answers the chats' questions about them:
 * which code means which emoji, what to suggest or show in the deck, and where a text holds emoji.
 * Data flows one way: source() feeds build_all(), all() keeps the rows, and codes(),
 * lowered_names() and the table inside runs() are derived from them. Rows and glyphs are handed
 * out as pointers or views into that storage, so it must not change once built. The derived tables
 * call all() while they are being built, so nothing build_all() calls may ask for a table in turn.
 */
#include "morvane/chats/emoji.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include <QString>

#include "morvane/chats/unicode.h"

namespace morvane::chat::emoji {

namespace detail {
extern const char source_text[];
extern const std::size_t source_size;
}  // namespace detail

namespace {

// The well-known codes of the most used emoji, by English name.
struct Popular {
    std::string_view name;
    std::string_view code;
};
// Keyed by the name without its ": " part, so one entry also serves the skin tones of that emoji.
// Codes must not clash with one another or with a spelled name, since codes() keeps one glyph per
// code: the face takes "sunglasses", so the plain sunglasses are listed as "dark_sunglasses".
constexpr Popular POPULAR[] = {
    {"grinning face", "grinning"},
    {"grinning face with big eyes", "smiley"},
    {"grinning face with smiling eyes", "smile"},
    {"beaming face with smiling eyes", "grin"},
    {"grinning squinting face", "laughing"},
    {"grinning face with sweat", "sweat_smile"},
    {"rolling on the floor laughing", "rofl"},
    {"face with tears of joy", "joy"},
    {"winking face", "wink"},
    {"smiling face with smiling eyes", "blush"},
    {"smiling face with halo", "innocent"},
    {"smiling face with heart-eyes", "heart_eyes"},
    {"face blowing a kiss", "kissing_heart"},
    {"kissing face", "kissing"},
    {"face savoring food", "yum"},
    {"face with tongue", "stuck_out_tongue"},
    {"winking face with tongue", "stuck_out_tongue_winking_eye"},
    {"squinting face with tongue", "stuck_out_tongue_closed_eyes"},
    {"smiling face with open hands", "hugs"},
    {"face with hand over mouth", "hand_over_mouth"},
    {"thinking face", "thinking"},
    {"face with raised eyebrow", "raised_eyebrow"},
    {"expressionless face", "expressionless"},
    {"face without mouth", "no_mouth"},
    {"smirking face", "smirk"},
    {"unamused face", "unamused"},
    {"face with rolling eyes", "roll_eyes"},
    {"grimacing face", "grimacing"},
    {"relieved face", "relieved"},
    {"pensive face", "pensive"},
    {"sleepy face", "sleepy"},
    {"sleeping face", "sleeping"},
    {"face with medical mask", "mask"},
    {"face vomiting", "vomiting"},
    {"face with crossed-out eyes", "dizzy_face"},
    {"smiling face with sunglasses", "sunglasses"},
    {"sunglasses", "dark_sunglasses"},
    {"face with monocle", "monocle_face"},
    {"confused face", "confused"},
    {"worried face", "worried"},
    {"face with open mouth", "open_mouth"},
    {"hushed face", "hushed"},
    {"astonished face", "astonished"},
    {"flushed face", "flushed"},
    {"frowning face with open mouth", "frowning"},
    {"anguished face", "anguished"},
    {"fearful face", "fearful"},
    {"anxious face with sweat", "cold_sweat"},
    {"sad but relieved face", "disappointed_relieved"},
    {"crying face", "cry"},
    {"loudly crying face", "sob"},
    {"face screaming in fear", "scream"},
    {"confounded face", "confounded"},
    {"persevering face", "persevere"},
    {"disappointed face", "disappointed"},
    {"downcast face with sweat", "sweat"},
    {"weary face", "weary"},
    {"face with steam from nose", "triumph"},
    {"enraged face", "rage"},
    {"angry face", "angry"},
    {"face with symbols on mouth", "cursing_face"},
    {"smiling face with horns", "smiling_imp"},
    {"angry face with horns", "imp"},
    {"pile of poo", "poop"},
    {"see-no-evil monkey", "see_no_evil"},
    {"hear-no-evil monkey", "hear_no_evil"},
    {"speak-no-evil monkey", "speak_no_evil"},
    {"red heart", "heart"},
    {"hundred points", "100"},
    {"collision", "boom"},
    {"sweat droplets", "sweat_drops"},
    {"dashing away", "dash"},
    {"waving hand", "wave"},
    {"raised hand", "hand"},
    {"victory hand", "v"},
    {"sign of the horns", "metal"},
    {"backhand index pointing left", "point_left"},
    {"backhand index pointing right", "point_right"},
    {"backhand index pointing up", "point_up_2"},
    {"backhand index pointing down", "point_down"},
    {"index pointing up", "point_up"},
    {"thumbs up", "thumbsup"},
    {"thumbs down", "thumbsdown"},
    {"raised fist", "fist"},
    {"oncoming fist", "punch"},
    {"clapping hands", "clap"},
    {"raising hands", "raised_hands"},
    {"folded hands", "pray"},
    {"flexed biceps", "muscle"},
    {"person shrugging", "shrug"},
    {"person facepalming", "facepalm"},
    {"person bowing", "bow"},
    {"glowing star", "star2"},
    {"high voltage", "zap"},
    {"beer mug", "beer"},
    {"clinking beer mugs", "beers"},
    {"hot beverage", "coffee"},
    {"shortcake", "cake"},
    {"birthday cake", "birthday"},
    {"party popper", "tada"},
    {"wrapped gift", "gift"},
    {"soccer ball", "soccer"},
    {"bullseye", "dart"},
    {"light bulb", "bulb"},
    {"money bag", "moneybag"},
    {"check mark button", "white_check_mark"},
    {"check mark", "heavy_check_mark"},
    {"cross mark", "x"},
    {"red question mark", "question"},
    {"red exclamation mark", "exclamation"},
};
// Adding or dropping an entry above means changing this count too, so a line lost in an edit stops
// the build.
static_assert(std::size(POPULAR) == 110);

// Compares the whole name, so the caller cuts off the part from ": " on first, as code() does.
std::optional<std::string_view> popular_code(std::string_view name) {
    for (const auto& p : POPULAR)
        if (p.name == name) return p.code;
    return std::nullopt;
}

// Expects a row's full name: "thumbs up" is popular, "thumbs up: medium skin tone" is not, though
// both codes begin with "thumbsup". That lets suggested() rank the plain emoji ahead of its
// variants.
bool is_popular(std::string_view name) {
    static const std::unordered_set<std::string_view> names = [] {
        std::unordered_set<std::string_view> out;
        for (const auto& p : POPULAR) out.insert(p.name);
        return out;
    }();
    return names.contains(name);
}

// A 16-bit decimal with an optional leading "+", nothing else.
std::optional<std::uint16_t> number(std::string_view text) {
    // from_chars takes no plus sign itself, so one is dropped here; a second one still fails
    // below.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error covers a value above 65535 and a text with no leading digit; the end test refuses
    // digits with something after them, such as "1a".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads the file line by line. From "; fully-qualified # 👍🏽 E1.0 thumbs up: medium skin tone" it
// takes the glyph up to the first space, version 10 from "E1.0", and the rest as the name, which
// gives the code "thumbsup_medium_skin_tone". A line that lacks one of these parts is skipped.
std::vector<Emoji> build_all() {
    std::vector<Emoji> rows;
    rows.reserve(3655);
    std::string_view text = source();
    std::string_view group;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline empties the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.size() > 8 && line.starts_with("# group: ")) {
            // The group holds for the rows that follow until the next header, so the order of the
            // file's lines matters.
            group = line.substr(9);
            continue;
        }
        // The "; " in front keeps out comment lines that merely mention the status, and other
        // statuses such as "unqualified".
        if (line.find("; fully-qualified") == std::string_view::npos) continue;
        const auto hash = line.find("# ");
        if (hash == std::string_view::npos) continue;
        const std::string_view comment = line.substr(hash + 2);
        const auto space = comment.find(' ');
        if (space == std::string_view::npos) continue;
        const auto second = comment.find(' ', space + 1);
        if (second == std::string_view::npos) continue;
        const auto parsed = version(comment.substr(space + 1, second - space - 1));
        if (!parsed) continue;
        const std::string_view name = comment.substr(second + 1);
        rows.push_back({comment.substr(0, space), code(name), group, name, *parsed});
    }
    return rows;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The rows' names in lower case, in row order, for the deck's search.
const std::vector<std::string>& lowered_names() {
    // Entry i belongs to row i of all(); deck() reads both by the same index, so no row may be
    // left out here.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        out.reserve(all().size());
        for (const auto& row : all()) out.push_back(unicode::lower(row.name));
        return out;
    }();
    return names;
}

}  // namespace

// The length comes with the text, so no closing zero byte is needed to find the end.
std::string_view source() { return {detail::source_text, detail::source_size}; }

const std::vector<Emoji>& all() {
    static const std::vector<Emoji> rows = build_all();
    return rows;
}

const std::unordered_map<std::string_view, std::string_view>& codes() {
    static const std::unordered_map<std::string_view, std::string_view> map = [] {
        std::unordered_map<std::string_view, std::string_view> out;
        out.reserve(all().size());
        // The keys are views into the rows' own code strings, which stay put because all() never
        // changes. Should two rows share a code, the later one in the file wins.
        for (const auto& row : all()) out.insert_or_assign(std::string_view(row.code), row.glyph);
        return out;
    }();
    return map;
}

const System& this_system() {
    // Every Linux desktop this runs on draws Emoji 15.0 with its flags.
    static const System system{150, true};
    return system;
}

bool drawable(const Emoji& row, const System& system) {
    // With version 150 a row of E13.1 (131) passes and one of E15.1 (151) does not. The flag test
    // goes by the "flag: " prefix, so an emoji that merely has "flag" elsewhere in its name is not
    // affected.
    return row.version <= system.version && (system.flags || !row.name.starts_with("flag: "));
}

std::optional<std::uint16_t> version(std::string_view field) {
    if (!field.starts_with('E')) return std::nullopt;
    field.remove_prefix(1);
    const auto dot = field.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    // Only the first dot splits the field, so "E13.1.2" leaves "1.2" as the minor part and
    // number() refuses it.
    const auto major = number(field.substr(0, dot));
    const auto minor = number(field.substr(dot + 1));
    if (!major || !minor) return std::nullopt;
    return static_cast<std::uint16_t>(*major * 10 + *minor);
}

std::string spelled(std::string_view name) {
    // Lower case comes first because the swaps below list only small letters.
    std::string text = unicode::lower(name);
    struct Swap {
        std::string_view from, to;
    };
    // Apostrophes vanish rather than split a word: "woman's hat" becomes "womans_hat", not
    // "woman_s_hat". The signs get spaces around them so that each becomes a word of its own;
    // without a swap, "#" and "*" would leave nothing of a keycap's name.
    static constexpr Swap swaps[] = {
        {"'", ""},       {"\u2019", ""},  {"\u00E3", "a"}, {"\u00E5", "a"},        {"\u00E7", "c"},
        {"\u00E9", "e"}, {"\u00ED", "i"}, {"\u00F1", "n"}, {"\u00F4", "o"},        {"#", " hash "},
        {"*", " asterisk "}, {"&", " and "},
    };
    for (const auto& s : swaps) {
        std::string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size();) {
            // Works on bytes, which is sound in UTF-8: a whole character never matches in the
            // middle of another one.
            if (text.compare(i, s.from.size(), s.from) == 0) {
                out += s.to;
                i += s.from.size();
            } else {
                out += text[i++];
            }
        }
        text = std::move(out);
    }
    std::string out;
    bool gap = false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) {
            // A gap is written only once a further letter or digit follows, so a run of other
            // characters gives one "_" and none stands at either end.
            if (gap && !out.empty()) out += '_';
            gap = false;
            out += c;
        } else {
            gap = true;
        }
    }
    return out;
}

// Only the part before the first ": " is looked up among the popular names; what follows is always
// spelled out. "thumbs up: medium skin tone" gives "thumbsup" and "medium_skin_tone", while
// "keycap: *" gives "keycap_asterisk".
std::string code(std::string_view name) {
    const auto colon = name.find(": ");
    const std::string_view head = name.substr(0, colon);
    std::string out = popular_code(head).transform([](std::string_view c) { return std::string(c); })
                          .value_or(spelled(head));
    if (colon == std::string_view::npos) return out;
    out += '_';
    out += spelled(name.substr(colon + 2));
    return out;
}

std::string with_codes(std::string_view text) {
    // Left to right: a ":" whose candidate is no code stays and may open the next one.
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (true) {
        const auto open = text.find(':', from);
        const auto close = open == std::string_view::npos ? open : text.find(':', open + 1);
        if (close == std::string_view::npos) {
            out += text.substr(from);
            return out;
        }
        // Codes are stored in lower case, so ":HEART:" is found as well.
        const auto found = codes().find(unicode::lower(text.substr(open + 1, close - open - 1)));
        if (found != codes().end()) {
            out += text.substr(from, open - from);
            out += found->second;
            from = close + 1;
        } else {
            // Goes on right after the opening colon, so the closing one can open the next code. In
            // "a:b:heart:" the candidate "b" fails and "a:" is copied; then "heart" is tried from
            // the second colon and replaced, giving "a:b" and the emoji.
            out += text.substr(from, open + 1 - from);
            from = open + 1;
        }
    }
}

std::optional<Typed> typing(std::string_view text, std::size_t cursor) {
    // The zero test must come before the search below, where cursor - 1 would wrap round to the
    // largest offset.
    if (cursor > text.size() || !unicode::boundary(text, cursor) || cursor == 0) return std::nullopt;
    const auto colon = text.rfind(':', cursor - 1);
    if (colon == std::string_view::npos) return std::nullopt;
    // Keeps times and finished codes from counting: in "10:30" a digit stands before the colon,
    // and after ":heart:" the nearest colon is the closing one, with a "t" before it.
    if (colon > 0 && !unicode::white_space(unicode::before(text, colon))) return std::nullopt;
    const std::string_view query = text.substr(colon + 1, cursor - colon - 1);
    if (query.size() < 2) return std::nullopt;
    for (const char c : query) {
        const auto u = static_cast<unsigned char>(c);
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'))
            return std::nullopt;
    }
    // The query is a view into the caller's text and lives no longer than that text.
    return Typed{colon, query};
}

std::vector<const Emoji*> suggested(std::string_view query) {
    const std::string q = unicode::lower(query);
    // Substring tests, so part of a longer word is enough to let the skin tones in.
    const bool tones = contains(q, "skin") || contains(q, "tone") || contains(q, "light") ||
                       contains(q, "medium") || contains(q, "dark");
    const auto candidate = [&](const Emoji& row) {
        return drawable(row) && row.group != "Component" && (tones || !contains(row.name, "skin tone"));
    };
    using Tier = bool (*)(const Emoji&, std::string_view);
    // No row fits two tiers, so none is suggested twice. For "heart" the exact code comes first,
    // then the popular "heart_eyes", then other codes beginning with "heart", then those holding
    // it further in, such as "green_heart". Within a tier the file's order stands.
    static constexpr Tier tiers[] = {
        [](const Emoji& r, std::string_view q) { return r.code == q; },
        [](const Emoji& r, std::string_view q) { return r.code != q && r.code.starts_with(q) && is_popular(r.name); },
        [](const Emoji& r, std::string_view q) { return r.code != q && r.code.starts_with(q) && !is_popular(r.name); },
        [](const Emoji& r, std::string_view q) { return !r.code.starts_with(q) && contains(r.code, q); },
    };
    std::vector<const Emoji*> out;
    for (const Tier tier : tiers)
        for (const auto& row : all()) {
            // Checked before each row, so a full list ends the search across all the tiers.
            if (out.size() == 6) return out;
            if (candidate(row) && tier(row, q)) out.push_back(&row);
        }
    return out;
}

std::vector<const Emoji*> deck(std::size_t group, std::string_view search) {
    const std::string s = unicode::lower(unicode::trimmed(search));
    std::vector<const Emoji*> out;
    const auto& rows = all();
    if (!s.empty()) {
        const auto& names = lowered_names();
        // A search runs over all groups but "Component" and keeps skin tones; the limit of 120
        // applies here and not to a tab's rows.
        for (std::size_t i = 0; i < rows.size() && out.size() < 120; ++i)
            if (rows[i].group != "Component" && contains(names[i], s) && drawable(rows[i])) out.push_back(&rows[i]);
        return out;
    }
    // An index past the end falls back to the last tab, so 12 shows the flags.
    const std::string_view name = DECK_GROUPS[std::min(group, DECK_GROUPS.size() - 1)].name;
    for (const auto& row : rows)
        if (row.group == name && !contains(row.name, "skin tone") && drawable(row)) out.push_back(&row);
    return out;
}

std::size_t columns(double width) {
    if (!(width >= 80)) return 1;  // also a width not measured yet (or not a number)
    // Each column takes 40 and the fraction is dropped: 119 gives 2 columns, 120 gives 3.
    return static_cast<std::size_t>(width / 40);
}

std::vector<Run> runs(QStringView text) {
    // Every sequence by its first code unit, longest first, so that a skin tone or a
    // joined family is taken whole rather than as its first face.
    static const std::unordered_map<char16_t, std::vector<QString>> starts = [] {
        std::unordered_map<char16_t, std::vector<QString>> out;
        for (const auto& row : all()) {
            const QString glyph = QString::fromUtf8(row.glyph.data(), qsizetype(row.glyph.size()));
            if (!glyph.isEmpty()) out[glyph.front().unicode()].push_back(glyph);
        }
        // Many emoji share their first UTF-16 unit, half of a surrogate pair, so one list can be
        // long and its order decides which sequence is matched.
        for (auto& [first, glyphs] : out)
            std::ranges::stable_sort(glyphs, [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return out;
    }();
    std::vector<Run> out;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype taken = 0;
        // A shared first unit is not enough, the whole sequence must follow: a plain "1" finds the
        // list of its keycap emoji but matches nothing there and keeps the text font.
        if (const auto found = starts.find(text[at].unicode()); found != starts.end())
            for (const QString& glyph : found->second)
                if (text.mid(at).startsWith(glyph)) {
                    taken = glyph.size();
                    break;
                }
        if (taken == 0) {
            ++at;
            continue;
        }
        // Joins an emoji that starts where the last run ends. In "a😀😀b" the faces take two units
        // each, at 1 and 3, and come out as one run with start 1 and length 4.
        if (!out.empty() && out.back().start + out.back().length == at)
            out.back().length += taken;
        else
            out.push_back({at, taken});
        at += taken;
    }
    return out;
}

}  // namespace morvane::chat::emoji
