/*
 * Turns identifiers, prices, effects and past moves into display text. Nearly everything goes
 * through text_now, which gives back the key itself when the tables have no entry, and several
 * functions rely on that to detect a miss. Small pieces are worded first, then joined or put into
 * larger sentences: goods and kinds feed effect, effect feeds effects, and effects stands in for
 * cards and breakthroughs without a text of their own.
 */
#include "protocols/saltmere/src/lib/words.h"

#include <algorithm>
#include <utility>

#include "protocols/saltmere/src/lib/texts.h"

namespace saltmere::words {

namespace {

// The separator goes before every part but the first, so an empty list gives an empty string and a
// single part stands bare.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += between;
        out += parts[i];
    }
    return out;
}

// Order and duplicates are kept; only goods() merges repeats.
std::vector<std::string> each(const std::vector<std::string>& ids, std::string_view family) {
    std::vector<std::string> out;
    out.reserve(ids.size());
    for (const auto& id : ids) out.push_back(known(family, id));
    return out;
}

// The key's own text, or the key when the tables hold none: either way it is a text.
std::string face_or(std::string_view prefix, std::string_view id, const std::vector<Effect>& fallback) {
    const std::string key = std::string(prefix) + std::string(id);
    const std::string found = text_now(key);
    return found != key ? found : effects(fallback);
}

}  // namespace

// An identifier missing from the tables still reads as words: "red_clay" in family "good" is
// looked up as "saltmere.good.red_clay" and, if not found, becomes "red clay".
std::string known(std::string_view family, std::string_view id) {
    const std::string key = "saltmere." + std::string(family) + "." + std::string(id);
    const std::string found = text_now(key);
    if (found != key) return found;
    std::string plain(id);
    std::replace(plain.begin(), plain.end(), '_', ' ');
    return plain;
}

// The count is used twice: to derive the key that is looked up, and as the {count} value filled
// into that text.
std::string counting(std::string_view key, std::int64_t count, std::string_view what) {
    const std::string n = std::to_string(count);
    return text_now(morvane_kit::text::counted(key, count), {{"count", n}, {"what", what}});
}

// A chained price is worded as such whatever its coins say, so that test must come first.
// Affordability plays no part in the wording.
std::string price(const Price& price) {
    if (price.chained) return text_now("saltmere.price.chain");
    if (price.coins != 0) return counting("saltmere.price.coins", price.coins);
    return text_now("saltmere.price.free");
}

// This words the printed cost, whereas price() words what the viewer would pay. Coins of zero or
// less are dropped, and "free" appears only when there are no needs either.
std::string cost(std::int64_t coins, const std::vector<std::string>& needs) {
    std::vector<std::string> parts;
    if (coins > 0) parts.push_back(counting("saltmere.price.coins", coins));
    if (!needs.empty()) parts.push_back(goods(needs));
    if (parts.empty()) return text_now("saltmere.price.free");
    return joined(parts, ", ");
}

std::string detail(std::int64_t coins, std::int64_t points) {
    const std::string c = counting("saltmere.price.coins", coins);
    const std::string p = counting("saltmere.count.points", points);
    return text_now("saltmere.detail", {{"coins", c}, {"points", p}});
}

// Repeats are merged into a count, in order of first appearance: clay, wood, clay becomes "2×
// clay, wood". A sorted map would lose that order; the linear search keeps it.
std::string goods(const std::vector<std::string>& list) {
    std::vector<std::pair<std::string, std::size_t>> counted;
    for (const auto& id : list) {
        auto at = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == id; });
        if (at == counted.end()) counted.emplace_back(id, 1);
        else ++at->second;
    }
    std::vector<std::string> parts;
    for (const auto& [id, n] : counted)
        parts.push_back(n == 1 ? known("good", id) : std::to_string(n) + "\u00D7 " + known("good", id));
    return joined(parts, ", ");
}

std::string kinds(const std::vector<std::string>& list) { return joined(each(list, "kind"), " / "); }

// An explicit per wins. Otherwise the kinds themselves are what is counted, looked up in the "per"
// family rather than the "kind" family that kinds() uses, so the same identifier can be worded
// differently in the two places.
std::string what(const Effect& effect) {
    if (!effect.per.empty()) return known("per", effect.per);
    return joined(each(effect.kinds, "per"), " / ");
}

// An unknown type gives an empty string, which effects() skips. A new type from the server
// therefore stays out of the list until it gets a branch here.
std::string effect(const Effect& e) {
    const std::string amount = std::to_string(e.amount);
    const std::string_view t = e.type;
    if (t == "coins") return text_now("saltmere.effect.coins", {{"count", amount}});
    if (t == "ships") return text_now("saltmere.effect.ships", {{"count", amount}});
    if (t == "points") return text_now("saltmere.effect.points", {{"count", amount}});
    if (t == "fleet_bonus") return text_now("saltmere.effect.fleet_bonus", {{"count", amount}});
    if (t == "again") return text_now("saltmere.effect.again");
    if (t == "tolls") return text_now("saltmere.effect.tolls");
    if (t == "revive") return text_now("saltmere.effect.revive");
    if (t == "landmark_again") return text_now("saltmere.effect.landmark_again");
    if (t == "drain") return counting("saltmere.effect.drain", e.amount);
    if (t == "chain_coins") return counting("saltmere.effect.chain_coins", e.amount);
    if (t == "fewer") return counting("saltmere.effect.fewer", e.amount, kinds(e.kinds));
    if (t == "coins_per") return counting("saltmere.effect.coins_per", e.amount, what(e));
    if (t == "points_per") return counting("saltmere.effect.points_per", e.amount, what(e));
    if (t == "society") {
        // Without coins the plain counted text is enough. With both, points and coins are each
        // worded by their own count first, since one text key can follow only one count.
        if (e.coins <= 0) return counting("saltmere.effect.society", e.amount, what(e));
        const std::string points = counting("saltmere.count.points", e.amount);
        const std::string coins = counting("saltmere.price.coins", e.coins);
        const std::string counted = what(e);
        return text_now("saltmere.effect.society_coins", {{"points", points}, {"coins", coins}, {"what", counted}});
    }
    if (t == "destroy") return text_now("saltmere.effect.destroy", {{"what", kinds(e.kinds)}});
    if (t == "discount") return text_now("saltmere.effect.discount", {{"goods", goods(e.goods)}});
    if (t == "symbol") return text_now("saltmere.effect.symbol", {{"name", known("symbol", e.symbol)}});
    // A choice lists alternatives, "wood / clay", while produce below lists everything together,
    // "wood, clay", with repeats counted.
    if (t == "choice") return joined(each(e.goods, "good"), " / ");
    if (t == "produce") return goods(e.goods);
    return {};
}

// Within each part, the space before a plus sign is swapped for a no-break space. The search
// resumes at the same position, and it moves on because the ordinary space it matched is gone.
std::string effects(const std::vector<Effect>& list) {
    std::vector<std::string> parts;
    for (const auto& e : list) {
        std::string part = effect(e);
        // Skipped before joining, so that no separator is left with nothing beside it.
        if (part.empty()) continue;
        // A line break never parts an amount from its word.
        for (std::size_t at = part.find(" +"); at != std::string::npos; at = part.find(" +", at))
            part.replace(at, 1, "\u00A0");
        parts.push_back(std::move(part));
    }
    return joined(parts, " \u00B7 ");
}

std::string face_text(const Card& card) { return face_or("saltmere.face_text.", card.id, card.effects); }

std::string breakthrough_text(const Breakthrough& b) {
    return face_or("saltmere.breakthrough_text.", b.id, b.effects);
}

// The kinds are the move tags of records.cpp. Only the arguments a kind needs are used, so the
// rest may be empty; "landmark" is the one that uses two, the landmark and the card.
std::string told(std::string_view name, std::string_view kind, std::string_view card, std::string_view landmark,
                 std::string_view breakthrough) {
    if (kind == "build" || kind == "discard" || kind == "destroy" || kind == "revive") {
        // The kind becomes part of the key, so adding one to this condition also calls for a
        // matching "saltmere.told." text; otherwise the bare key would be shown.
        const std::string key = "saltmere.told." + std::string(kind);
        return text_now(key, {{"name", name}, {"card", known("card", card)}});
    }
    if (kind == "draft") return text_now("saltmere.told.draft", {{"name", name}, {"landmark", known("landmark", landmark)}});
    if (kind == "landmark")
        return text_now("saltmere.told.landmark",
                        {{"name", name}, {"landmark", known("landmark", landmark)}, {"card", known("card", card)}});
    if (kind == "breakthrough")
        return text_now("saltmere.told.breakthrough",
                        {{"name", name}, {"breakthrough", known("breakthrough", breakthrough)}});
    if (kind == "resign") return text_now("saltmere.told.resign", {{"name", name}});
    // A kind not handled above still yields a sentence with the player's name.
    return text_now("saltmere.told.unknown", {{"name", name}});
}

}  // namespace saltmere::words
