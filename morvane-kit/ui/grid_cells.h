#pragma once

// The cells of a grid board as a list model: one row per cell, row by row from the top
// left, each with its column, row, name and rectangles from the grid look. A change of
// shape inserts or removes cells at the end and a change of size only updates them, so
// a board's cell items (and their hover and drop state) live as long as the board.
//
// Each cell also carries what it shows, as the table works it out on every redraw: the
// look most boards share (fill, mark, fade, glow, tooltip) and roles of the game's own,
// named when the table makes its cells. A redraw updates only the cells whose data
// changed, with the roles that changed, so the other delegates are left alone:
//
//   grid::GridCells cells_{{"piece", "dot"}};           // a member of the table
//   cells_.set_grid(8, 8);  cells_.set_look(look);
//   cells_.show(data);                                    // one CellData per cell, row by row
//
// QML draws it with GridBoard (model: table.cells); a cell delegate (a GridCell)
// declares the roles it reads:
//   required property int column; required property int row; required property rect box
//   required property color fill; required property string piece

#include <cstddef>
#include <optional>
#include <vector>

#include <QAbstractListModel>
#include <QColor>
#include <QPoint>
#include <QRectF>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/ui/board_grid.h"
#include "morvane-kit/ui/highlight_marks.h"

namespace morvane_kit::grid {

// What one cell shows beyond its place. Each member but `roles` is a role of the same
// name; `roles` holds the game's own, each a role of its key.
struct CellData {
    QColor fill = Qt::transparent;
    lit::Lit mark = lit::Lit::Plain;     // read by HighlightMark's `lit`
    double fade = 1;                     // the opacity of what the cell holds
    bool glow = false;                   // changed by another player since the player's turn
    std::optional<TooltipLook> tooltip;  // undefined in QML when there is none
    QVariantMap roles;                   // the game's own roles; names it was not made with are ignored
    bool operator==(const CellData&) const = default;
};

class GridCells : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns READ columns WRITE set_columns NOTIFY shapeChanged)
    Q_PROPERTY(int rows READ rows WRITE set_rows NOTIFY shapeChanged)
    Q_PROPERTY(double cellWidth READ cell_width WRITE set_cell_width NOTIFY lookChanged)
    Q_PROPERTY(double cellHeight READ cell_height WRITE set_cell_height NOTIFY lookChanged)
    Q_PROPERTY(double inset READ inset WRITE set_inset NOTIFY lookChanged)
    Q_PROPERTY(QColor line READ line WRITE set_line NOTIFY lookChanged)
    // The element name of every cell: prefix + "-" + (column + 10000 × row).
    Q_PROPERTY(QString prefix READ prefix WRITE set_prefix NOTIFY lookChanged)
    Q_PROPERTY(double boardWidth READ board_width NOTIFY lookChanged)
    Q_PROPERTY(double boardHeight READ board_height NOTIFY lookChanged)
    Q_PROPERTY(double radius READ radius NOTIFY lookChanged)
    Q_PROPERTY(int count READ count NOTIFY shapeChanged)
public:
    enum Role {
        ColumnRole = Qt::UserRole + 1,
        RowRole,
        NumberRole,
        NameRole,
        BoxRole,
        PitchRole,
        FillRole,
        MarkRole,
        FadeRole,
        GlowRole,
        TooltipRole,
        OwnRole = Qt::UserRole + 64,  // the game's roles follow, in the order named
    };

    explicit GridCells(QObject* parent = nullptr);
    // Cells with roles of the game's own beside the common ones.
    explicit GridCells(QStringList roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Grid& grid() const { return grid_; }
    const Look& look() const { return look_; }
    void set_look(const Look& look);
    // Columns (0 counts as 1) and rows in one change.
    void set_grid(std::size_t columns, std::size_t rows) { reshape(columns, rows); }

    // The cells' data, row by row from the top left; cells past the list's end show the
    // default. Only cells whose data changed are reported, each with its changed roles.
    void show(std::vector<CellData> cells);
    const CellData& data_of(int index) const;
    // Every role of one cell by name, as a delegate reads them; empty past the end.
    Q_INVOKABLE QVariantMap get(int index) const;
    int count() const { return static_cast<int>(grid_.effective_columns() * grid_.rows); }

    int columns() const { return static_cast<int>(grid_.effective_columns()); }
    void set_columns(int n);
    int rows() const { return static_cast<int>(grid_.rows); }
    void set_rows(int n);
    double cell_width() const { return look_.cell_width; }
    void set_cell_width(double w);
    double cell_height() const { return look_.cell_height; }
    void set_cell_height(double h);
    double inset() const { return look_.inset; }
    void set_inset(double v);
    QColor line() const { return look_.line.qcolor(); }
    void set_line(const QColor& c);
    QString prefix() const { return prefix_; }
    void set_prefix(const QString& p);
    double board_width() const;
    double board_height() const;
    double radius() const { return 2 * look_.inset; }

    // The cell under a board point as a point (x column, y row), or undefined off the board.
    Q_INVOKABLE QVariant cellAt(double x, double y) const;
    Q_INVOKABLE QRectF cellBox(int column, int row) const;
    Q_INVOKABLE QRectF spot(int column, int row, int len) const;
    Q_INVOKABLE QRectF item(int column, int row, int width) const;
    Q_INVOKABLE QPoint landing(int column, int row, int grab, int len) const;
    Q_INVOKABLE int span(int len) const;
    Q_INVOKABLE QString name(int column, int row) const;

signals:
    void shapeChanged();
    void lookChanged();

private:
    QVariant own(const CellData& cell, int role) const;
    void reshape(std::size_t columns, std::size_t rows);
    void restyle(const Look& look);

    Grid grid_{1, 0};
    Look look_;
    QString prefix_ = "cell";
    QStringList roles_;            // the game's own role names
    std::vector<CellData> data_;   // one per cell
};

QRectF to_rect(const Box& box);

}  // namespace morvane_kit::grid
