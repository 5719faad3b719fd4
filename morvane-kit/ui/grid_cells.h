#pragma once

// The cells of a grid board as a list model: one row per cell, row by row from the top
// left, each with its column, row, name and rectangles from the grid look. A change of
// shape inserts or removes cells at the end and a change of size only updates them, so
// a board's cell items (and their hover and drop state) live as long as the board.
//
// QML draws it with GridBoard; a cell delegate declares the roles it reads:
//   required property int column; required property int row; required property rect box

#include <cstddef>

#include <QAbstractListModel>
#include <QColor>
#include <QPoint>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/ui/board_grid.h"

namespace morvane_kit::grid {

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
public:
    enum Role { ColumnRole = Qt::UserRole + 1, RowRole, NumberRole, NameRole, BoxRole, PitchRole };

    explicit GridCells(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Grid& grid() const { return grid_; }
    const Look& look() const { return look_; }
    void set_look(const Look& look);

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
    int count() const { return static_cast<int>(grid_.effective_columns() * grid_.rows); }
    void reshape(std::size_t columns, std::size_t rows);
    void restyle(const Look& look);

    Grid grid_{1, 0};
    Look look_;
    QString prefix_ = "cell";
};

QRectF to_rect(const Box& box);

}  // namespace morvane_kit::grid
