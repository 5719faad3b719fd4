/*
 * Presents a grid of cells to views as a flat list, row after row: with 5 columns, index 7 is
 * column 2 of row 1. Places and boxes are worked out from grid_ and look_ when asked for, while
 * fill, mark and the other contents come from data_. reshape() alone changes the number of cells,
 * show() replaces contents within that number, and restyle() changes the geometry. Each compares
 * with the present state first and signals only what differs, so views redraw little.
 */
#include "morvane-kit/ui/grid_cells.h"

#include <algorithm>

namespace morvane_kit::grid {

namespace {
// Callers pass signed numbers; without this a -1 would become a huge unsigned count.
std::size_t count_of(int n) { return n < 0 ? 0 : static_cast<std::size_t>(n); }
}  // namespace

QRectF to_rect(const Box& box) { return {box.x, box.y, box.width, box.height}; }

GridCells::GridCells(QObject* parent) : QAbstractListModel(parent) {}

GridCells::GridCells(QStringList roles, QObject* parent) : QAbstractListModel(parent), roles_(std::move(roles)) {
    // A game role named like one of the grid's own would make the delegates' required
    // properties depend on hash order: some cells would then never be made.
    const auto names = roleNames();
    // names also contains the entries of roles_, so this catches a role repeated within the list
    // as well as a clash with a built-in name. qFatal ends the program.
    for (const QString& role : roles_)
        if (names.keys(role.toUtf8()).size() > 1) qFatal("grid cell role \"%s\" is named twice", qPrintable(role));
}

QVariant GridCells::own(const CellData& cell, int role) const {
    switch (role) {
    case FillRole: return cell.fill;
    case MarkRole: return static_cast<int>(cell.mark);
    case FadeRole: return cell.fade;
    case GlowRole: return cell.glow;
    case TooltipRole: return cell.tooltip ? QVariant::fromValue(*cell.tooltip) : QVariant();
    default: break;
    }
    // Custom roles are numbered from OwnRole in the order of roles_, so OwnRole + 2 reads the
    // value stored under roles_[2]. A cell without that name gives an invalid value.
    const int i = role - OwnRole;
    if (i < 0 || i >= roles_.size()) return {};
    return cell.roles.value(roles_[i]);
}

const CellData& GridCells::data_of(int index) const {
    // Static, so that the reference returned for an index out of range stays valid. A reference to
    // a real cell lasts only until reshape() resizes data_.
    static const CellData none;
    return index >= 0 && index < static_cast<int>(data_.size()) ? data_[static_cast<std::size_t>(index)] : none;
}

QVariantMap GridCells::get(int i) const {
    QVariantMap out;
    if (i < 0 || i >= count()) return out;
    const QModelIndex at = index(i);
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it) out[QString::fromUtf8(it.value())] = data(at, it.key());
    return out;
}

void GridCells::show(std::vector<CellData> cells) {
    // The shape rules, not the list: missing cells become default ones, which clears what stood
    // there, and surplus cells are dropped. Growing data_ here would change the count without
    // telling the views.
    cells.resize(data_.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CellData& was = data_[i];
        CellData& now = cells[i];
        if (was == now) continue;
        QList<int> changed;
        if (was.fill != now.fill) changed << FillRole;
        if (was.mark != now.mark) changed << MarkRole;
        if (was.fade != now.fade) changed << FadeRole;
        if (was.glow != now.glow) changed << GlowRole;
        if (was.tooltip != now.tooltip) changed << TooltipRole;
        for (int r = 0; r < roles_.size(); ++r)
            if (was.roles.value(roles_[r]) != now.roles.value(roles_[r])) changed << OwnRole + r;
        // Stored before the signal, because views read the new values back through data() while it
        // is being sent. The comparisons above must come first, as the move empties the new cell.
        was = std::move(now);
        // Names the cells were not made with change nothing that is drawn.
        if (changed.isEmpty()) continue;
        const QModelIndex at = index(static_cast<int>(i));
        emit dataChanged(at, at, changed);
    }
}

// A flat list has children only under the invalid root index.
int GridCells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant GridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    // Content roles must be numbered from FillRole upwards and place roles below it; a place role
    // added above would be looked up in the cell's contents.
    if (role >= FillRole) return own(data_[static_cast<std::size_t>(index.row())], role);
    const std::size_t n = grid_.effective_columns();
    // The column count is a divisor here, which is why the effective one is used rather than the
    // stored number.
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
    QHash<int, QByteArray> names{{ColumnRole, "column"}, {RowRole, "row"},   {NumberRole, "number"},
                                 {NameRole, "name"},     {BoxRole, "box"},   {PitchRole, "pitch"},
                                 {FillRole, "fill"},     {MarkRole, "mark"}, {FadeRole, "fade"},
                                 {GlowRole, "glow"},     {TooltipRole, "tooltip"}};
    for (int i = 0; i < roles_.size(); ++i) names[OwnRole + i] = roles_[i].toUtf8();
    return names;
}

void GridCells::reshape(std::size_t columns, std::size_t rows) {
    const int before = count();
    // Taken before grid_ changes, since the old column count is gone afterwards.
    const bool same_columns = Grid{columns, 0}.effective_columns() == grid_.effective_columns();
    if (columns == grid_.columns && rows == grid_.rows) return;
    const int after = static_cast<int>(Grid{columns, rows}.effective_columns() * rows);
    if (after > before) {
        // The begin call has to come before the count changes and the end call after both grid_
        // and data_ are updated, or views would read rows that do not match what was announced.
        beginInsertRows({}, before, after - 1);
        grid_ = {columns, rows};
        data_.resize(static_cast<std::size_t>(after));
        endInsertRows();
    } else if (after < before) {
        // Cells leave from the end of the flat list; those that stay keep their index and
        // contents, even if their column and row change.
        beginRemoveRows({}, after, before - 1);
        grid_ = {columns, rows};
        data_.resize(static_cast<std::size_t>(after));
        endRemoveRows();
    } else {
        grid_ = {columns, rows};
    }
    // With another column count the cells that stay have moved.
    const int kept = std::min(before, after);
    // Going from 3 columns and 4 rows to 4 and 3 keeps 12 cells, yet index 3 moves from column 0
    // of row 1 to column 3 of row 0. No role list is given, so views reread everything.
    if (!same_columns && kept > 0) emit dataChanged(index(0), index(kept - 1));
    emit shapeChanged();
}

void GridCells::restyle(const Look& look) {
    if (look == look_) return;
    look_ = look;
    // Only these two roles are computed from the look, so the contents need not be read again.
    if (count() > 0) emit dataChanged(index(0), index(count() - 1), {BoxRole, PitchRole});
    emit lookChanged();
}

void GridCells::set_look(const Look& look) { restyle(look); }
// Columns and rows are set one at a time, so changing both passes through a shape in between,
// which can drop cells at the end that then return empty.
void GridCells::set_columns(int n) { reshape(count_of(n), grid_.rows); }
void GridCells::set_rows(int n) { reshape(grid_.columns, count_of(n)); }

void GridCells::set_cell_width(double w) {
    // Changes one field of a copy, so that restyle() can still compare it with the look in force.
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
    // Qt reports a hue of -1 for greys, which lies outside the 0 to 1 range the colour type uses.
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
    // No cell at the point gives an invalid value, which QML sees as undefined.
    if (!cell) return {};
    return QPoint(static_cast<int>(cell->column), static_cast<int>(cell->row));
}

// Negative places count as 0, so column -1 gives the box of column 0.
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
    // NameRole is answered from here too, so a name asked for by place equals the one its delegate
    // gets.
    return prefix_ + "-" + QString::number(Look::number(count_of(column), count_of(row)));
}

}  // namespace morvane_kit::grid
