/*
 * Runs an open menu: shown_ holds the entries of the current level that pass the search, and
 * highlighted_ is an index into shown_. Keys, pointer and search edits move the highlight through
 * light(), which calls the rows' callbacks, and redraw() then rebuilds the row model from shown_.
 * Because the highlight is a bare index, it must be cleared with light({}) before shown_ is
 * replaced, or the callback for losing the highlight would go to whatever row has that place
 * afterwards. Entering a submenu pushes the current level on parents_, and back() pops it.
 */
#include "morvane-kit/ui/dropdown.h"

#include <algorithm>
#include <map>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/colours.h"

namespace morvane_kit::dropdown {

namespace {

constexpr std::size_t SEARCH_FROM_ROWS = 11;

}  // namespace

Dropdown::Dropdown(Menu menu, Context& context, float anchor_width, QObject* parent)
    : ViewModel(parent), context_(context), rows_(this) {
    if (menu.same_width_) {
        min_width_ = max_width_ = std::max(anchor_width, 200.0f);
    } else {
        // The wider of anchor and asked width counts, kept within 200 to 340: an anchor of 120
        // with no asked width gives 200, an asked width of 500 gives 340.
        min_width_ = std::clamp(std::max(anchor_width, menu.width_), 200.0f, 340.0f);
        max_width_ = 340;
    }
    if (menu.search_) {
        has_search_ = true;
        // Only rows count towards the limit, so ten rows with several headings still get no search
        // field.
        placeholder_ = *menu.search_;
    } else if (menu.row_count() >= SEARCH_FROM_ROWS) {
        has_search_ = true;
        placeholder_ = QString::fromStdString(text::kit("dropdown.search"));
    }
    entries_ = std::move(menu.entries);
    shown_ = entries_;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (shown_[i].enabled_row() && shown_[i].row()->checked_) {
            light(i);
            scroll(i);
            break;
        }
    }
    redraw();
}

bool Dropdown::row_at(int index, const Row** out) const {
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return false;
    *out = shown_[index].row();
    return *out != nullptr;
}

void Dropdown::light(std::optional<std::size_t> v) {
    // A repeat of the same index calls no callback, so pointer moves within a row stay silent.
    if (highlighted_ && v == highlighted_) return;
    if (highlighted_ && *highlighted_ < shown_.size())
        if (const Row* r = shown_[*highlighted_].row(); r && r->on_light_) (*r->on_light_)(false, context_);
    // The old row is told before the index changes and the new row after it, so highlighted()
    // already names the new row when its callback runs with true.
    highlighted_ = v;
    if (v && *v < shown_.size())
        if (const Row* r = shown_[*v].row(); r && r->on_light_) (*r->on_light_)(true, context_);
}

void Dropdown::step(bool forward) {
    if (shown_.empty()) {
        light({});
        return;
    }
    // With nothing highlighted, the first arrow press lands on the checked row itself rather than
    // on its neighbour.
    if (!highlighted_) {
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            if (shown_[i].enabled_row() && shown_[i].row()->checked_) {
                light(i);
                scroll(i);
                return;
            }
        }
    }
    const auto next = stepped(shown_, highlighted_, forward);
    light(next);
    if (next) scroll(next);
}

bool Dropdown::key(const ui::KeyStroke& stroke) {
    const QString& name = stroke.name;
    if (name == "up" || name == "down") {
        step(name == "down");
        redraw();
        return true;
    }
    if (name == "tab") {
        light({});
        dismiss();
        return true;
    }
    if (name == "left" && !parents_.empty()) {
        back();
        return true;
    }
    if (name == "right" && highlighted_ && *highlighted_ < shown_.size()) {
        if (const Row* r = shown_[*highlighted_].row(); r && r->submenu_) {
            enter(static_cast<int>(*highlighted_));
            return true;
        }
    }
    if (name == "enter") {
        // Enter is stopped even with no highlight, so it does not reach whatever lies behind the
        // menu.
        if (highlighted_) choose(static_cast<int>(*highlighted_));
        return true;
    }
    if (name == "escape") {
        // Escape undoes one thing at a time: first the search text, then the submenu level, and
        // only at the top level with no text does it dismiss the menu.
        if (has_search_ && !search_text_.isEmpty()) {
            clearSearch();
        } else if (!parents_.empty()) {
            back();
        } else {
            light({});
            dismiss();
        }
        return true;
    }
    // Letter jump; with a search field typed text goes to the field.
    if (has_search_ || stroke.text.isEmpty()) return false;
    const QChar c = stroke.text[0];
    if (!c.isLetterOrNumber()) return false;
    const auto to = lettered(shown_, highlighted_, c);
    light(to);
    if (to) scroll(to);
    redraw();
    // The key is not reported as stopped although the highlight may have moved.
    return false;
}

void Dropdown::choose(int index) {
    const Row* r = nullptr;
    if (!row_at(index, &r) || !r->enabled()) return;
    if (r->back) {
        back();
        return;
    }
    // A submenu wins over an action: on_choose_ of such a row is not run.
    if (r->submenu_) {
        enter(index);
        return;
    }
    const auto action = r->on_choose_;  // the row goes when the owner drops the menu
    light({});
    dismiss();
    if (action) (*action)(context_);
}

void Dropdown::enter(int index) {
    const Row* r = nullptr;
    if (!row_at(index, &r) || !r->submenu_ || !r->enabled()) return;
    // r points into shown_, so the new level is built from it before shown_ is assigned further
    // down; after that the pointer is no longer valid.
    auto level = entered(r->label, *r->submenu_);
    light({});
    parents_.push_back({std::move(entries_), static_cast<std::size_t>(index)});
    entries_ = std::move(level);
    shown_ = entries_;
    clearSearch();
    std::optional<std::size_t> first;
    // Place 0 holds the row that leads back, so the search starts behind it; the back row is taken
    // only when no other row is enabled.
    for (std::size_t i = 1; i < shown_.size() && !first; ++i)
        if (shown_[i].enabled_row()) first = i;
    if (!first && shown_[0].enabled_row()) first = 0;
    light(first);
    scroll(first);
    redraw();
}

void Dropdown::back() {
    if (parents_.empty()) return;
    Level top = std::move(parents_.back());
    parents_.pop_back();
    light({});
    entries_ = std::move(top.entries);
    shown_ = entries_;
    clearSearch();
    if (top.index) {
        light(top.index);
        scroll(top.index);
    }
    redraw();
}

void Dropdown::clearSearch() {
    if (!has_search_) return;
    search_text_.clear();
    emit searchCleared();
    // Setting the field raises its change event even when it was empty already; it
    // arrives after this update, as edits do.
    QMetaObject::invokeMethod(this, [this] { searchEdited(QString()); }, Qt::QueuedConnection);
}

void Dropdown::searchEdited(const QString& text) {
    if (!has_search_) return;
    search_text_ = text;
    light({});
    shown_ = filtered(entries_, text);
    // Stepping from nowhere gives the first checked row that is enabled, else the first enabled
    // one, so Enter acts on a match right after typing.
    light(stepped(shown_, {}, true));
    redraw();
}

void Dropdown::hover(int index) {
    const Row* r = nullptr;
    if (!row_at(index, &r) || !r->enabled() || highlighted_index() == index) return;
    light(static_cast<std::size_t>(index));
    redraw();
}

void Dropdown::followLink(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
    const auto* h = std::get_if<Heading>(&shown_[index].value);
    if (!h || !h->link) return;
    const auto action = h->link->action;
    light({});
    dismiss();
    if (action) (*action)(context_);
}

void Dropdown::pressedOutside() {
    light({});
    dismiss();
}

double Dropdown::heightLimit(double viewport_height) const {
    // Leaves 16 of the viewport free and caps the panel at 400: a viewport of 300 gives 284, one
    // of 900 gives 400.
    const float m = std::min(static_cast<float>(viewport_height) - 16, 400.0f);
    return fitted_height(shown_, has_search_, m);
}

bool Dropdown::no_match() const {
    // Headings do not count as matches, so a list holding only headings or separators also reports
    // none.
    return std::none_of(shown_.begin(), shown_.end(), [](const Entry& e) { return e.row() != nullptr; });
}

QString Dropdown::no_match_text() const { return QString::fromStdString(text::kit("dropdown.no_match")); }

bool Dropdown::has_leading() const {
    return std::any_of(shown_.begin(), shown_.end(), [](const Entry& e) { return e.row() && e.row()->leading_; });
}

void Dropdown::dismiss() {
    // Queued, so a chosen row's action runs before the owner closes the menu.
    QMetaObject::invokeMethod(this, [this] { emit dismissed(); }, Qt::QueuedConnection);
}

void Dropdown::scroll(std::optional<std::size_t> index) {
    if (index) emit scrollTo(static_cast<int>(*index));
}

void Dropdown::redraw() {
    const ui::Palette p = ui::palette(context_);
    std::vector<ui::KeyedListModel::Item> items;
    items.reserve(shown_.size());
    std::map<QString, int> seen;  // keys stay the same for the same entry across filtering
    const QString level = QString::number(parents_.size()) + ":";
    for (const auto& e : shown_) {
        QVariantMap v;
        QString key;
        if (const Row* r = e.row()) {
            key = "r:" + r->label;
            v["kind"] = "row";
            v["label"] = r->label;
            v["detail"] = r->detail_.value_or(QString());
            v["badge"] = r->badge_.value_or(QString());
            v["hint"] = r->hint_.value_or(QString());
            v["checked"] = r->checked_;
            v["disabled"] = r->disabled_;
            v["danger"] = r->danger_;
            v["submenu"] = static_cast<bool>(r->submenu_);
            v["back"] = r->back;
            // Disabled is tested before danger, so a disabled dangerous row is drawn muted, not
            // red.
            v["textColour"] = ui::color(r->disabled_ ? p.muted : r->danger_ ? p.red : p.ink).qcolor();
            if (r->leading_) {
                // The builder runs on every redraw, so it should be cheap; between redraws the
                // look stays as last built.
                const LeadingLook look = (*r->leading_)(context_);
                v["leadingIcon"] = look.icon;
                v["leadingPicture"] = look.picture;
                v["leadingColour"] = ui::color(look.rgb).qcolor();
                v["leadingSize"] = look.size;
            }
        } else if (const auto* h = std::get_if<Heading>(&e.value)) {
            key = "h:" + h->label;
            v["kind"] = "heading";
            v["label"] = h->label.toUpper();
            v["link"] = h->link ? h->link->text : QString();
        } else {
            key = "s";
            v["kind"] = "separator";
        }
        // At the top level two rows labelled Copy get the keys 0:r:Copy#0 and 0:r:Copy#1. The
        // depth in front keeps a submenu's rows apart from the parent's rows with the same labels.
        key = level + key + "#" + QString::number(seen[key]++);
        items.push_back({key, std::move(v)});
    }
    rows_.set(std::move(items));
    notify();
}

}  // namespace morvane_kit::dropdown
