#pragma once

// The view model of an open menu: one level at a time, the highlighted row, the
// search field's text, keys and pointer. A new one is made for every opening; it
// never closes itself but announces dismissed(), after which its owner drops it.

#include <optional>
#include <vector>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/ui/dropdown_menu.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane-kit/ui/key_stroke.h"
#include "morvane-kit/base/view_model.h"

namespace morvane_kit::dropdown {

class Dropdown : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An open menu is made by its owner")
    Q_PROPERTY(bool hasSearch READ has_search CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString searchText READ search_text NOTIFY changed)
    Q_PROPERTY(int highlighted READ highlighted_index NOTIFY changed)
    Q_PROPERTY(double minWidth READ min_width CONSTANT)
    Q_PROPERTY(double maxWidth READ max_width CONSTANT)
    Q_PROPERTY(bool noMatch READ no_match NOTIFY changed)
    Q_PROPERTY(QString noMatchText READ no_match_text NOTIFY changed)
    Q_PROPERTY(bool hasLeading READ has_leading NOTIFY changed)
    Q_PROPERTY(int depth READ depth NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
public:
    Dropdown(Menu menu, Context& context, float anchor_width, QObject* parent = nullptr);

    // The capture-phase key handler; true when the key is stopped.
    bool key(const ui::KeyStroke& stroke);
    Q_INVOKABLE bool keyPressed(int key, int modifiers, const QString& text) {
        return this->key(ui::from_qt(key, modifiers, text));
    }

    void light(std::optional<std::size_t> v);
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void enter(int index);
    Q_INVOKABLE void back();
    Q_INVOKABLE void clearSearch();
    // The search field's change handler: the field reports each edit here.
    Q_INVOKABLE void searchEdited(const QString& text);
    Q_INVOKABLE void hover(int index);
    Q_INVOKABLE void followLink(int index);
    Q_INVOKABLE void pressedOutside();
    // The panel's height limit for a window's viewport height.
    Q_INVOKABLE double heightLimit(double viewport_height) const;

    bool has_search() const { return has_search_; }
    QString placeholder() const { return placeholder_; }
    QString search_text() const { return search_text_; }
    std::optional<std::size_t> highlighted() const { return highlighted_; }
    int highlighted_index() const { return highlighted_ ? static_cast<int>(*highlighted_) : -1; }
    double min_width() const { return min_width_; }
    double max_width() const { return max_width_; }
    bool no_match() const;
    QString no_match_text() const;
    bool has_leading() const;
    int depth() const { return static_cast<int>(parents_.size()); }
    ui::KeyedListModel* rows() { return &rows_; }
    const std::vector<Entry>& shown() const { return shown_; }
    const std::vector<Entry>& entries() const { return entries_; }

signals:
    void dismissed();
    // The field must show an empty text; the view sets it.
    void searchCleared();
    // The list should bring this index into view.
    void scrollTo(int index);

private:
    struct Level {
        std::vector<Entry> entries;
        std::optional<std::size_t> index;
    };

    void step(bool forward);
    void dismiss();
    void scroll(std::optional<std::size_t> index);
    void redraw();
    bool row_at(int index, const Row** out) const;

    Context& context_;
    std::vector<Entry> entries_;
    std::vector<Entry> shown_;
    std::vector<Level> parents_;
    std::optional<std::size_t> highlighted_;
    bool has_search_ = false;
    QString placeholder_;
    QString search_text_;
    double min_width_ = 200;
    double max_width_ = 340;
    ui::KeyedListModel rows_;
};

}  // namespace morvane_kit::dropdown
