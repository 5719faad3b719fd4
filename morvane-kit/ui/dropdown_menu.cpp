/*
 * Computes on a span of entries and leaves it unchanged: lists come back as new vectors and places
 * as indices into the span that was passed. Those indices count headings and separators too, so
 * they fit only that same list, not a filtered copy of it.
 */
#include "morvane-kit/ui/dropdown_menu.h"

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/colours.h"

namespace morvane_kit::dropdown {

double Entry::height() const {
    if (const Row* r = row()) return r->height();
    return is_heading() ? 28 : 9;
}

std::size_t Menu::row_count() const {
    std::size_t n = 0;
    for (const auto& e : entries) n += e.row() != nullptr;
    return n;
}

namespace {

// The query must arrive in lower case, as filtered() prepares it; only the row's texts are lowered
// here.
bool matches(const Row& row, const QString& q) {
    if (row.label.toLower().contains(q)) return true;
    return row.detail_ && row.detail_->toLower().contains(q);
}

}  // namespace

std::vector<Entry> filtered(Entries entries, const QString& query) {
    const QString q = query.trimmed().toLower();
    if (q.isEmpty()) return {entries.begin(), entries.end()};
    std::vector<Entry> out;
    std::vector<Entry> group;
    bool group_has_row = false;
    const auto close_group = [&] {
        if (group_has_row) {
            // Separators are made anew between groups that still have a matching row, so none is
            // left at either end or doubled.
            if (!out.empty()) out.push_back(Entry{Separator{}});
            for (auto& e : group) out.push_back(std::move(e));
        }
        group.clear();
        group_has_row = false;
    };
    for (const auto& e : entries) {
        if (e.is_separator()) {
            close_group();
        } else if (e.is_heading()) {
            group.push_back(e);
        } else if (matches(*e.row(), q)) {
            group.push_back(e);
            group_has_row = true;
        }
    }
    // The last group has no separator behind it to close it.
    close_group();
    return out;
}

std::optional<std::size_t> stepped(Entries entries, std::optional<std::size_t> from, bool forward) {
    const std::size_t n = entries.size();
    if (n == 0) return {};
    std::size_t s;
    if (!from) {
        for (std::size_t i = 0; i < n; ++i)
            if (entries[i].enabled_row() && entries[i].row()->checked_) return i;
        // Starts one place before the wanted end: with 5 entries forward tries 4 + 1, which wraps
        // to 0, and backward tries 0 - 1, which wraps to 4.
        s = forward ? n - 1 : 0;
    } else {
        s = *from % n;
    }
    for (std::size_t k = 1; k < n; ++k) {
        // n is added before subtracting because the values are unsigned: from 0 back one in 4
        // entries is (0 + 4 - 1) % 4 = 3.
        const std::size_t i = forward ? (s + k) % n : (s + n - k % n) % n;
        if (entries[i].enabled_row()) return i;
    }
    if (entries[s].enabled_row()) return s;
    return {};
}

std::optional<std::size_t> lettered(Entries entries, std::optional<std::size_t> from, QChar letter) {
    const QString p = QString(letter).toLower();
    const std::size_t n = entries.size();
    if (n == 0) return {};
    // The search begins behind the current row, so pressing the same letter again walks through
    // all rows that start with it.
    const std::size_t s = from ? *from % n : n - 1;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = (s + k) % n;  // k == n comes back to s itself
        if (entries[i].enabled_row() && entries[i].row()->label.toLower().startsWith(p)) return i;
    }
    return {};
}

std::vector<Entry> entered(const QString& label, const Menu& submenu) {
    Row back(label);
    back.back = true;
    back.leading_ = std::make_shared<const LeadingBuilder>([](Context& context) {
        return LeadingLook{.icon = QStringLiteral("chevron-left"), .rgb = ui::palette(context).muted};
    });
    std::vector<Entry> out;
    out.reserve(submenu.entries.size() + 2);
    out.push_back(Entry{std::move(back)});
    out.push_back(Entry{Separator{}});
    out.insert(out.end(), submenu.entries.begin(), submenu.entries.end());
    return out;
}

float fitted_height(Entries entries, bool has_search, float max) {
    float top = has_search ? SEARCH_TOP : PLAIN_TOP;
    std::vector<float> tops;
    tops.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float h = static_cast<float>(entries[i].height());
        tops.push_back(top);
        if (top + h <= max) {
            top += h;
            continue;
        }
        if (i == 0) return max;
        // A row cut by the edge shows that the list goes on, if at least a third of it is visible.
        // Otherwise the panel ends halfway down the last row above: with 44-high rows, no search
        // and max 365, the ninth row starts at 357 and shows only 8, so the height is 313 + 22 =
        // 335.
        if (entries[i].row() && max - top >= h / 3) return max;
        for (std::size_t j = i; j-- > 0;)
            if (entries[j].row()) return tops[j] + static_cast<float>(entries[j].height()) / 2;
        return max;
    }
    return max;
}

}  // namespace morvane_kit::dropdown
