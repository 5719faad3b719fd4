#pragma once

// The game type catalogue as the pages show it: the start card's tiles and rows, the
// all-games page with its search and filter chips, and each type's menu. It sits
// beside the shell and owns only the all-games page's search and filter; every
// click goes to the shell.

#include <memory>

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/ui/dropdown_menu.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/catalogue/filter.h"
#include "morvane/catalogue/words.h"

namespace morvane::shell {
class Shell;
}

namespace morvane::catalogue {

namespace types = morvane_api::types;
using morvane_kit::ui::KeyedListModel;

// What every view of one type agrees on.
struct Facts {
    bool built_in = false;
    bool needs_update = false;
    bool beta_shown = false;  // beta, and no update needed
    bool startable = false;
    std::uint32_t open_count = 0;
    QString name;  // the player's own name, else the server's, else the key
    bool picked = false;
    bool operator==(const Facts&) const = default;
};
Facts facts(const shell::Shell& shell, const types::GameType& type);

// Whether a row shows its Rules button: a rules path, no update needed, and picked
// or built in but not startable.
bool row_rules(const Facts& f, const types::GameType& type);

// The menu's rows: Rename, Settings, House rules, Rules, Info, as the type allows.
morvane_kit::dropdown::Menu type_menu(shell::Shell& shell, std::string_view key);

class Catalogue : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* allTiles READ all_tiles CONSTANT)
    Q_PROPERTY(QVariantList seatChips READ seat_chips NOTIFY changed)
    Q_PROPERTY(QVariantList kindChips READ kind_chips NOTIFY changed)
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(QString countLine READ count_line NOTIFY changed)
    Q_PROPERTY(bool clearShown READ clear_shown NOTIFY changed)
    Q_PROPERTY(double tileWidth READ tile_width NOTIFY changed)
    // The words and the logos change seldom: a binding that reads one of them (a whole
    // map, made anew in JavaScript at each reading) follows their own signals.
    Q_PROPERTY(QVariantMap words READ words NOTIFY wordsChanged)
    // The logos that arrived, by type key; a type without one is missing.
    Q_PROPERTY(QVariantMap logos READ logos NOTIFY logosChanged)
public:
    explicit Catalogue(shell::Shell& shell, QObject* parent = nullptr);
    ~Catalogue() override;

    KeyedListModel* tiles() const { return tiles_.get(); }
    KeyedListModel* rows() const { return rows_.get(); }
    KeyedListModel* all_tiles() const { return all_.get(); }
    QVariantList seat_chips() const;
    QVariantList kind_chips() const;
    QString query() const { return query_; }
    QString count_line() const { return count_line_; }
    bool clear_shown() const { return !filter_.empty(); }
    double tile_width() const { return tile_width_; }
    QVariantMap words() const { return words_map_; }
    QVariantMap logos() const { return logos_; }
    const filter::Filter& filter() const { return filter_; }

    // The start card's tile width, and the font names are measured in.
    void set_words(Words words);
    Q_INVOKABLE void setTileWidth(double width);

    Q_INVOKABLE void pick(const QString& key);
    Q_INVOKABLE void pickFromAll(const QString& key);
    Q_INVOKABLE void rules(const QString& key);
    Q_INVOKABLE void star(const QString& key);
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* menu(const QString& key, double anchor_width);
    Q_INVOKABLE void setQuery(const QString& text);
    Q_INVOKABLE void toggleSeats(int index);
    Q_INVOKABLE void toggleKind(int index);
    Q_INVOKABLE void clearFilter();
    Q_INVOKABLE void back();
    // The all-games page's width decides its tiles' width.
    Q_INVOKABLE void setPageWidth(double width);

signals:
    void wordsChanged();
    void logosChanged();

private:
    void rebuild();
    void reword();
    QVariantMap entry(const types::GameType& type, int index, const QString& form) const;

    shell::Shell* shell_;
    std::unique_ptr<KeyedListModel> tiles_;
    std::unique_ptr<KeyedListModel> rows_;
    std::unique_ptr<KeyedListModel> all_;
    filter::Filter filter_;
    QString query_;
    QString count_line_;
    QVariantMap logos_;
    QVariantMap words_map_;
    bool was_browsing_ = false;
    double tile_width_ = 80;
    double all_width_ = 146;
    Words words_;
};

// Registers the catalogue's view model in the QML module Morvane.
void register_qml_types();

}  // namespace morvane::catalogue
