/*
 * Menus are put together as values: the builder methods run on a temporary and return it by move,
 * so calls chain in one expression and a named menu or row needs std::move first. An entry is a
 * row, a heading or a separator. Callbacks and submenus sit behind shared pointers to const, so
 * the copies made when a list is filtered or a submenu entered share them instead of duplicating
 * them.
 */
#pragma once

// The one description of every menu, and the pure functions the dropdown view runs on
// it: search filter, arrow step, letter jump, submenu level and panel height.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include <QChar>
#include <QString>

namespace morvane_kit {
class Context;
}

namespace morvane_kit::dropdown {

// What a row shows before its label, built afresh each time the row is drawn.
struct LeadingLook {
    QString icon;        // a kit icon name, or empty
    QString picture;     // an image URL, or empty
    std::uint32_t rgb = 0;
    double size = 16;
    bool operator==(const LeadingLook&) const = default;
};

using Action = std::function<void(Context&)>;
using LightCallback = std::function<void(bool, Context&)>;
using LeadingBuilder = std::function<LeadingLook(Context&)>;

// Declared ahead because the types form a circle: a row may hold a menu, which holds entries,
// which hold rows. The shared pointer in Row breaks it, since it accepts an incomplete type.
struct Menu;
struct Entry;

// An empty optional or a null pointer means the row does not have that part. The members with a
// trailing underscore have a builder method of the same name without it.
struct Row {
    QString label;
    std::optional<QString> detail_;
    std::optional<QString> badge_;
    std::optional<QString> hint_;
    std::shared_ptr<const LeadingBuilder> leading_;
    std::shared_ptr<const Action> on_choose_;
    // Called with true when the row gains the highlight and with false when it loses it, also when
    // the menu is dismissed.
    std::shared_ptr<const LightCallback> on_light_;
    std::shared_ptr<const Menu> submenu_;
    bool checked_ = false;
    bool disabled_ = false;
    bool danger_ = false;
    // Set by entered() on the row that leads out of a submenu; choosing it goes up a level before
    // any submenu or action is looked at.
    bool back = false;

    explicit Row(QString text) : label(std::move(text)) {}
    Row detail(QString t) && { detail_ = std::move(t); return std::move(*this); }
    Row badge(QString t) && { badge_ = std::move(t); return std::move(*this); }
    Row hint(QString t) && { hint_ = std::move(t); return std::move(*this); }
    Row leading(LeadingBuilder f) && { leading_ = std::make_shared<const LeadingBuilder>(std::move(f)); return std::move(*this); }
    Row on_choose(Action f) && { on_choose_ = std::make_shared<const Action>(std::move(f)); return std::move(*this); }
    Row on_light(LightCallback f) && { on_light_ = std::make_shared<const LightCallback>(std::move(f)); return std::move(*this); }
    // Defined below Menu, because moving a Menu into shared storage needs the complete type.
    Row submenu(Menu m) &&;
    Row checked(bool on = true) && { checked_ = on; return std::move(*this); }
    Row disabled(bool on = true) && { disabled_ = on; return std::move(*this); }
    Row danger(bool on = true) && { danger_ = on; return std::move(*this); }

    bool enabled() const { return !disabled_; }
    // A detail adds a second size even when its text is empty, since only its presence is tested.
    // fitted_height() adds up these numbers, so the drawn rows have to match them.
    double height() const { return detail_ ? 52 : 44; }
};

struct Link {
    QString text;
    // May be null: following the link then just dismisses the menu.
    std::shared_ptr<const Action> action;
};

struct Heading {
    QString label;
    std::optional<Link> link;
};

struct Separator {};

struct Entry {
    std::variant<Row, Heading, Separator> value;

    // Null for headings and separators, so test the result before using it.
    const Row* row() const { return std::get_if<Row>(&value); }
    bool is_separator() const { return std::holds_alternative<Separator>(value); }
    bool is_heading() const { return std::holds_alternative<Heading>(value); }
    bool enabled_row() const { const Row* r = row(); return r && r->enabled(); }
    double height() const;
};

struct Menu {
    std::vector<Entry> entries;
    // A prompt forces the search field however few rows there are; without one the dropdown
    // decides by the row count.
    std::optional<QString> search_;
    // A wish, not a fixed size: the dropdown takes the anchor's width if that is larger and limits
    // the result. It is ignored when same_width_ is set.
    float width_ = 0;
    bool same_width_ = false;

    Menu row(Row r) && { entries.push_back(Entry{std::move(r)}); return std::move(*this); }
    Menu rows(std::vector<Row> rs) && {
        entries.reserve(entries.size() + rs.size());
        for (auto& r : rs) entries.push_back(Entry{std::move(r)});
        return std::move(*this);
    }
    // Never first and never doubled.
    Menu separator() && {
        if (!entries.empty() && !entries.back().is_separator()) entries.push_back(Entry{Separator{}});
        return std::move(*this);
    }
    Menu heading(QString label, std::optional<Link> link = {}) && {
        entries.push_back(Entry{Heading{std::move(label), std::move(link)}});
        return std::move(*this);
    }
    Menu search(QString prompt) && { search_ = std::move(prompt); return std::move(*this); }
    Menu width(float px) && { width_ = px; return std::move(*this); }
    Menu same_width(bool on = true) && { same_width_ = on; return std::move(*this); }

    std::size_t row_count() const;
};

inline Row Row::submenu(Menu m) && {
    submenu_ = std::make_shared<const Menu>(std::move(m));
    return std::move(*this);
}

using Entries = std::span<const Entry>;

// The result owns its entries and may outlive the span. A blank query returns a copy of
// everything.
std::vector<Entry> filtered(Entries entries, const QString& query);
// Wraps at both ends and skips entries that cannot be chosen; the result is empty when no row is
// enabled.
std::optional<std::size_t> stepped(Entries entries, std::optional<std::size_t> from, bool forward);
std::optional<std::size_t> lettered(Entries entries, std::optional<std::size_t> from, QChar letter);
std::vector<Entry> entered(const QString& label, const Menu& submenu);
float fitted_height(Entries entries, bool has_search, float max);

// The search bar above the list, and the list's top padding when there is none.
inline constexpr float SEARCH_TOP = 46;
inline constexpr float PLAIN_TOP = 5;

}  // namespace morvane_kit::dropdown
