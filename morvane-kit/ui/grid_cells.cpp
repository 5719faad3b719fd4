#include "morvane-kit/ui/grid_cells.h"

#include <algorithm>

namespace morvane_kit::grid {

namespace {
std::size_t count_of(int n) { return n < 0 ? 0 : static_cast<std::size_t>(n); }
}  // namespace

QRectF to_rect(const Box& box) { return {box.x, box.y, box.width, box.height}; }

GridCells::GridCells(QObject* parent) : QAbstractListModel(parent) {}

int GridCells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant GridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const std::size_t n = grid_.effective_columns();
    const std::size_t column = static_cast<std::size_t>(index.row()) % n;
    const std::size_t row = static_cast<std::size_t>(index.row()) / n;
    switch (role) {
    case ColumnRole: return static_cast<int>(column);
    case RowRole: return static_cast<int>(row);
    case NumberRole: return static_cast<qulonglong>(Look::number(column, row));
    case NameRole: return name(static_cast<int>(column), static_cast<int>(row));
    case BoxRole: return to_rect(look_.cell_box(column, row));
    case PitchRole: return to_rect(look_.item(column, row, 1));
    default: return {};
    }
}

QHash<int, QByteArray> GridCells::roleNames() const {
    return {{ColumnRole, "column"}, {RowRole, "row"}, {NumberRole, "number"},
            {NameRole, "name"},     {BoxRole, "box"}, {PitchRole, "pitch"}};
}

void GridCells::reshape(std::size_t columns, std::size_t rows) {
    const int before = count();
    const bool same_columns = Grid{columns, 0}.effective_columns() == grid_.effective_columns();
    if (columns == grid_.columns && rows == grid_.rows) return;
    const int after = static_cast<int>(Grid{columns, rows}.effective_columns() * rows);
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        grid_ = {columns, rows};
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        grid_ = {columns, rows};
        endRemoveRows();
    } else {
        grid_ = {columns, rows};
    }
    // With another column count the cells that stay have moved.
    const int kept = std::min(before, after);
    if (!same_columns && kept > 0) emit dataChanged(index(0), index(kept - 1));
    emit shapeChanged();
}

void GridCells::restyle(const Look& look) {
    if (look == look_) return;
    look_ = look;
    if (count() > 0) emit dataChanged(index(0), index(count() - 1), {BoxRole, PitchRole});
    emit lookChanged();
}

void GridCells::set_look(const Look& look) { restyle(look); }
void GridCells::set_columns(int n) { reshape(count_of(n), grid_.rows); }
void GridCells::set_rows(int n) { reshape(grid_.columns, count_of(n)); }

void GridCells::set_cell_width(double w) {
    Look l = look_;
    l.cell_width = static_cast<float>(w);
    restyle(l);
}
void GridCells::set_cell_height(double h) {
    Look l = look_;
    l.cell_height = static_cast<float>(h);
    restyle(l);
}
void GridCells::set_inset(double v) {
    Look l = look_;
    l.inset = static_cast<float>(v);
    restyle(l);
}
void GridCells::set_line(const QColor& c) {
    Look l = look_;
    l.line = {std::max(0.0f, c.hslHueF()), c.hslSaturationF(), c.lightnessF(), c.alphaF()};
    restyle(l);
}
void GridCells::set_prefix(const QString& p) {
    if (p == prefix_) return;
    prefix_ = p;
    if (count() > 0) emit dataChanged(index(0), index(count() - 1), {NameRole});
    emit lookChanged();
}

double GridCells::board_width() const { return look_.board(grid_.effective_columns(), grid_.rows).width; }
double GridCells::board_height() const { return look_.board(grid_.effective_columns(), grid_.rows).height; }

QVariant GridCells::cellAt(double x, double y) const {
    const auto cell = look_.at(x, y, grid_.effective_columns(), grid_.rows);
    if (!cell) return {};
    return QPoint(static_cast<int>(cell->column), static_cast<int>(cell->row));
}

QRectF GridCells::cellBox(int column, int row) const { return to_rect(look_.cell_box(count_of(column), count_of(row))); }

QRectF GridCells::spot(int column, int row, int len) const {
    return to_rect(look_.spot(count_of(column), count_of(row), count_of(len)));
}

QRectF GridCells::item(int column, int row, int width) const {
    return to_rect(look_.item(count_of(column), count_of(row), count_of(width)));
}

QPoint GridCells::landing(int column, int row, int grab, int len) const {
    const Cell c = grid_.landing(count_of(column), count_of(row), count_of(grab), count_of(len));
    return {static_cast<int>(c.column), static_cast<int>(c.row)};
}

int GridCells::span(int len) const { return static_cast<int>(grid_.width(count_of(len))); }

QString GridCells::name(int column, int row) const {
    return prefix_ + "-" + QString::number(Look::number(count_of(column), count_of(row)));
}

}  // namespace morvane_kit::grid
