/*
 * Works out which tiles a player has marked, in what order they are laid and what they count.
 * Marks holds the marked ids and an anchor from which a range extends; its methods change nothing
 * in place but return a new Marks, which the caller must keep. laid_order() turns marked ids into
 * a laying order. worths() gives the value of each tile in a valid set, and opening_value() adds
 * those up for the player's own marked tiles.
 */
#include "protocols/tilerummy/src/lib/marks.h"

#include <algorithm>

namespace tilerummy {

namespace {

bool in(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::optional<std::size_t> index_of(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    const auto at = std::find(ids.begin(), ids.end(), id);
    if (at == ids.end()) return std::nullopt;
    return static_cast<std::size_t>(at - ids.begin());
}

}  // namespace

bool Marks::marked(std::uint32_t id) const { return in(ids, id); }

Marks Marks::within(const std::vector<std::uint32_t>& keep) const {
    Marks out;
    for (auto id : ids)
        if (in(keep, id)) out.ids.push_back(id);
    // The anchor is tested by itself, and goes once its tile is not among those kept.
    if (anchor && in(keep, *anchor)) out.anchor = anchor;
    return out;
}

Marks Marks::without(const std::vector<std::uint32_t>& drop) const {
    Marks out;
    for (auto id : ids)
        if (!in(drop, id)) out.ids.push_back(id);
    if (anchor && !in(drop, *anchor)) out.anchor = anchor;
    return out;
}

// An extending click marks everything between the anchor and the tile, both included and in either
// direction. With order 5, 8, 2, 9 and anchor 8, a click on 9 adds 2 and 9. It never unmarks, and
// the anchor stays for the next one.
Marks Marks::clicked(std::uint32_t id, bool extend, const std::vector<std::uint32_t>& order) const {
    if (extend && anchor) {
        const auto a = index_of(order, *anchor);
        const auto i = index_of(order, id);
        // If either tile is missing from the order, the click falls through to a plain toggle.
        if (a && i) {
            Marks out = *this;
            for (std::size_t k = std::min(*a, *i); k <= std::max(*a, *i); ++k)
                if (!out.marked(order[k])) out.ids.push_back(order[k]);
            return out;
        }
    }
    Marks out = *this;
    if (marked(id)) {
        std::erase(out.ids, id);
        // Unmarking any tile clears the anchor, so an extending click right after it acts as a
        // plain one.
        out.anchor.reset();
    } else {
        out.ids.push_back(id);
        out.anchor = id;
    }
    return out;
}

// Tiles that form a run come back by rising number, so 7, 5, 6 of one colour gives 5, 6, 7. All
// others keep their order in tiles; the order of marking plays no part.
std::vector<std::uint32_t> laid_order(const std::vector<std::uint32_t>& marked, const std::vector<Tile>& tiles) {
    std::vector<Tile> picked;
    for (const auto& t : tiles)
        if (in(marked, t.id)) picked.push_back(t);
    if (picked.size() >= 2) {
        std::vector<Tile> by_number = picked;
        std::stable_sort(by_number.begin(), by_number.end(), [](const Tile& a, const Tile& b) {
            return (a.number ? int(*a.number) : -1) < (b.number ? int(*b.number) : -1);
        });
        bool run = true;
        for (std::size_t k = 0; k < by_number.size() && run; ++k) {
            const Tile& t = by_number[k];
            // One joker is enough to refuse the run, since its place among the numbers is open.
            if (t.joker || !t.number || t.colour != by_number[0].colour) run = false;
            else if (k > 0 && int(*t.number) != int(*by_number[k - 1].number) + 1) run = false;
        }
        if (run) return ids_of(by_number);
    }
    return ids_of(picked);
}

std::optional<std::vector<std::uint32_t>> worths(const Set& set) {
    const std::size_t n = set.size();
    if (n < 3) return std::nullopt;
    // Positions, not tiles, because a run derives each value from where a tile stands. A set of
    // jokers alone leaves this empty and has no worth.
    std::vector<std::size_t> naturals;
    for (std::size_t p = 0; p < n; ++p)
        if (!set[p].joker) naturals.push_back(p);

    // A group: one number, distinct colours, at most four tiles.
    std::optional<std::uint64_t> group_total;
    std::uint64_t group_number = 0;
    if (!naturals.empty() && set[naturals[0]].number && n <= 4) {
        const std::uint8_t number = *set[naturals[0]].number;
        bool ok = true;
        for (std::size_t a = 0; a < naturals.size() && ok; ++a) {
            const Tile& t = set[naturals[a]];
            if (t.number != number) ok = false;
            for (std::size_t b = a + 1; b < naturals.size() && ok; ++b)
                if (set[naturals[b]].colour == t.colour) ok = false;
        }
        if (ok) {
            group_number = number;
            // Jokers count as the group's number: two nines and a joker make 27.
            group_total = std::uint64_t(number) * n;
        }
    }

    // A run: one colour, numbers rising by one from start ≥ 1 to at most 13.
    std::optional<std::int64_t> run_start;
    if (!naturals.empty() && set[naturals[0]].number) {
        const Tile& first = set[naturals[0]];
        // Counts back from the first natural tile: joker, 5, 6 gives 5 - 1 = 4, the joker's worth.
        // It is signed because leading jokers can push it below 1.
        const std::int64_t start = std::int64_t(*first.number) - std::int64_t(naturals[0]);
        // The end is checked too: 12, 13, joker would reach 14 and is no run.
        bool ok = start >= 1 && start + std::int64_t(n) - 1 <= 13;
        for (auto p : naturals) {
            if (!ok) break;
            const Tile& t = set[p];
            if (!t.number || std::int64_t(*t.number) != start + std::int64_t(p) || t.colour != first.colour) ok = false;
        }
        if (ok) run_start = start;
    }

    if (run_start) {
        const std::int64_t sum = std::int64_t(n) * (2 * *run_start + std::int64_t(n) - 1) / 2;
        // One natural tile among jokers can fit both readings, and the higher sum wins. 5, joker,
        // joker is 18 as a run against 15 as a group; joker, 5, joker is 15 either way and stays a
        // group.
        if (!group_total || std::int64_t(*group_total) < sum) {
            std::vector<std::uint32_t> out;
            for (std::size_t p = 0; p < n; ++p) out.push_back(static_cast<std::uint32_t>(*run_start + std::int64_t(p)));
            return out;
        }
    }
    if (group_total) return std::vector<std::uint32_t>(n, static_cast<std::uint32_t>(group_number));
    return std::nullopt;
}

std::uint32_t opening_value(const std::vector<Set>& sets, const std::vector<Tile>& rack,
                            const std::vector<std::uint32_t>& own, const std::vector<std::uint32_t>& marked) {
    std::uint32_t sum = 0;
    const auto add = [&](std::uint32_t id, std::uint32_t value) {
        if (in(marked, id) && in(own, id)) sum += value;
    };
    for (const auto& set : sets) {
        const auto values = worths(set);
        // In a set that is neither group nor run, tiles count their printed number and jokers
        // nothing, as on the rack.
        for (std::size_t k = 0; k < set.size(); ++k)
            add(set[k].id, values ? (*values)[k] : (set[k].number ? *set[k].number : 0u));
    }
    for (const auto& t : rack) add(t.id, t.number ? *t.number : 0u);
    return sum;
}

}  // namespace tilerummy
