#pragma once

// The rows of the settings view: one entry of a settings list becomes a caption and the
// control of its kind, and using a control stores the value at once. Rows keep no state
// of their own: they are rebuilt from the settings store whenever the windows redraw,
// and a keyed list keeps each row's delegate (and its focus) across rebuilds.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include <QQuickPaintedItem>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/settings/change.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane-kit/ui/wording.h"
#include "morvane-kit/base/view_model.h"

class QPainter;
class QRectF;

namespace morvane_kit::settings_view {

using settings::Setting;
using ui::Translator;

// One button, radio or picture tile of a row, in the definition's order.
struct ChoiceLook {
    std::size_t index = 0;
    QString label;
    bool current = false;
    bool operator==(const ChoiceLook&) const = default;
};

struct Row {
    enum class Kind { Buttons, Pictures, List, Switch, Heading };
    Kind kind = Kind::Buttons;
    QString key;      // the row's identity: the stored name, under its game's key for a game's own
    QString label;    // the caption, worded
    QString hint;     // a switch's second caption line; empty for none
    bool stacked = false;  // caption above the control rather than beside it
    std::vector<ChoiceLook> choices;
    bool on = false;  // a switch's state
    // A dimmed row shows this notice over its corner and takes no input.
    std::optional<QString> covered;
    QSizeF preview;   // the size of each picture tile's drawing
    std::optional<Setting> setting;  // what the controls change; none for a heading
};

// A row for a setting; stacked only chooses between the two layouts of buttons: the
// picture and list rows are always stacked, switches never. A heading entry gives its
// heading row.
Row row(const Setting& setting, bool stacked, const Translator& translate, const Context& context);
// A section caption between rows.
Row heading(const QString& label_key, const Translator& translate);
// The row faded and closed to input, with "<look> covers the table" over its corner.
Row dimmed(Row row, const QString& covered_by);
// A game's quick settings list, stacked: the kit's table-look buttons when offered
// (dimmed when a board look covers the table), the game's board pictures, its other
// settings, then the shared ones. Game settings are worded by the game, the others by
// the kit.
std::vector<Row> quick(std::span<const Setting> main, std::span<const Setting> shared, bool offer_table,
                       const std::optional<QString>& covered_by, const Translator& game, const Context& context);

// A list of rows for a view to draw, kept up to date with the store.
class SettingsRows : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that shows the settings")
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ model CONSTANT)
public:
    // One entry of a settings page: a setting (a heading entry among them) or, without
    // one, the heading given here.
    struct Entry {
        std::optional<Setting> setting;
        QString heading;
        bool stacked = false;
        Translator translate;
    };

    explicit SettingsRows(Context& context, QObject* parent = nullptr);

    void show(std::vector<Entry> entries);
    // A whole list worded by one translator, as a settings page shows it.
    void show(std::span<const Setting> list, bool stacked, Translator translate);
    void show_quick(std::span<const Setting> main, std::span<const Setting> shared, bool offer_table,
                    std::optional<QString> covered_by, Translator game);

    const std::vector<Row>& current() const { return rows_; }
    ui::KeyedListModel* model() { return &model_; }

    // What the controls call. A key that names no row of that kind, or a dimmed row,
    // changes nothing.
    Q_INVOKABLE void choose(const QString& key, int index);
    Q_INVOKABLE void toggle(const QString& key, bool on);
    // Draws the picture of one choice of a picture row into the tile.
    void paint_preview(const QString& key, int index, QPainter& painter, const QRectF& tile) const;

private:
    void rebuild();
    const Row* find(const QString& key) const;

    Context& context_;
    std::vector<Entry> entries_;
    bool quick_ = false;
    struct QuickArgs {
        std::vector<Setting> main, shared;
        bool offer_table = false;
        std::optional<QString> covered_by;
        Translator game;
    } quick_args_;
    std::vector<Row> rows_;
    ui::KeyedListModel model_;
};

// The drawing of one choice of a picture row.
class SettingsRowPreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(morvane_kit::settings_view::SettingsRows* rows READ rows WRITE set_rows NOTIFY changed)
    Q_PROPERTY(QString rowKey MEMBER key_ NOTIFY changed)
    Q_PROPERTY(int index MEMBER index_ NOTIFY changed)
public:
    explicit SettingsRowPreview(QQuickItem* parent = nullptr);
    SettingsRows* rows() const { return rows_; }
    void set_rows(SettingsRows* rows);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QPointer<SettingsRows> rows_;
    QString key_;
    int index_ = 0;
};

}  // namespace morvane_kit::settings_view
