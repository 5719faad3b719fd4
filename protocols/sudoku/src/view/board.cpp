/*
 * Turns a layout into line widths, cell and key sizes, and a look for each keypad key. Frame::of
 * comes first, and geometry needs the frame made from the same layout, because it adds the frame's
 * line widths to the cells. geometry takes a first cell size from cell_size and shrinks it until
 * the board fits beside or above the keypad. The functions keep no state, so a new size or view
 * means calling them again.
 */
#include "protocols/sudoku/src/view/board.h"

#include <algorithm>
#include <cmath>

namespace sudoku::view {

namespace {

// A side that is not a number gives way to the other.
float least(float a, float b) {
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return std::min(a, b);
}

// Rounds up: 9 digits in rows of 4 need 3 rows.
std::size_t ceil_div(std::size_t a, std::size_t b) { return b == 0 ? 0 : (a + b - 1) / b; }

}  // namespace

Frame Frame::of(const Layout& layout) {
    Frame f;
    f.rows = layout.rows;
    f.columns = layout.columns;
    f.grid.assign(layout.rows * layout.columns, std::nullopt);
    for (CellIndex i = 0; i < layout.cells.size(); ++i) {
        const Place& p = layout.cells[i];
        // A cell placed outside the grid is left out, and of two cells at one position the later
        // one stays.
        if (p.row < layout.rows && p.column < layout.columns) f.grid[p.row * layout.columns + p.column] = i;
    }
    // Call it only with a cell that is there, since the optional is read unchecked.
    const auto box_of = [&](std::optional<CellIndex> cell) { return layout.cells[*cell].box; };
    // A line is thick along its whole length once one stretch of it borders a hole,
    // the grid's edge or another box.
    const auto thick_between = [&](std::optional<CellIndex> a, std::optional<CellIndex> b) {
        if (a.has_value() != b.has_value()) return true;
        // Two holes leave the line thin, as do two cells of the same box.
        return a && b && box_of(a) != box_of(b);
    };
    f.column_lines.assign(layout.columns + 1, THIN);
    // Line j lies between columns j - 1 and j. The outer lines have one neighbour, so they are
    // thick only where a cell touches them.
    for (std::uint64_t j = 0; j <= layout.columns; ++j) {
        bool thick = false;
        for (std::uint64_t r = 0; r < layout.rows && !thick; ++r) {
            const auto left = j > 0 ? f.at(r, j - 1) : std::nullopt;
            const auto right = j < layout.columns ? f.at(r, j) : std::nullopt;
            if (j == 0) thick = right.has_value();
            else if (j == layout.columns) thick = left.has_value();
            else thick = thick_between(left, right);
        }
        f.column_lines[j] = thick ? THICK : THIN;
    }
    f.row_lines.assign(layout.rows + 1, THIN);
    // The same rule for rows, line i lying between rows i - 1 and i.
    for (std::uint64_t i = 0; i <= layout.rows; ++i) {
        bool thick = false;
        for (std::uint64_t c = 0; c < layout.columns && !thick; ++c) {
            const auto above = i > 0 ? f.at(i - 1, c) : std::nullopt;
            const auto below = i < layout.rows ? f.at(i, c) : std::nullopt;
            if (i == 0) thick = below.has_value();
            else if (i == layout.rows) thick = above.has_value();
            else thick = thick_between(above, below);
        }
        f.row_lines[i] = thick ? THICK : THIN;
    }
    return f;
}

std::optional<CellIndex> Frame::at(std::uint64_t row, std::uint64_t column) const {
    if (row >= rows || column >= columns) return std::nullopt;
    return grid[row * columns + column];
}

float Frame::sum_columns(std::size_t upto) const {
    // Widths of 3, 1, 1 and 3 give 5 for the first three; a count past the end gives the whole
    // sum.
    float sum = 0;
    for (std::size_t i = 0; i < upto && i < column_lines.size(); ++i) sum += column_lines[i];
    return sum;
}

float Frame::sum_rows(std::size_t upto) const {
    float sum = 0;
    for (std::size_t i = 0; i < upto && i < row_lines.size(); ++i) sum += row_lines[i];
    return sum;
}

std::size_t key_columns(std::size_t digits) {
    // Whole numbers avoid a rounded square root: 9 digits give 3, 10 give 4 and none give 1.
    std::size_t k = 1;
    while (k * k < digits) ++k;
    return k;
}

std::size_t keys_per_row(std::size_t digits, float room) {
    if (digits < 2) return 1;
    // Tries one row of keys, then two and so on, so the first fit has the most keys per row. With
    // 9 digits and 300 px, nine keys would be 26 px wide, but five are 53.6 px and pass MIN_KEY.
    for (std::size_t j = 1; j < digits; ++j) {
        const std::size_t p = ceil_div(digits, j);
        if ((room - KEY_GAP * float(p - 1)) / float(p) >= MIN_KEY) return p;
    }
    return 1;
}

float cell_size(bool wide, const Frame& frame, std::size_t k, std::size_t digits, float width, float height) {
    const float R = float(frame.rows), C = float(frame.columns), n = float(std::max<std::size_t>(digits, 1));
    const float SV = frame.across(), SH = frame.down();
    float s0 = 0;
    if (wide) {
        // Cells and key columns share the width, a key counting as at least one cell. A 9 × 9
        // board of 3 × 3 boxes has 18 px of lines, so at 900 × 700 the width gives 826 / 12 = 68.8
        // and the height 72.2, making 68.
        s0 = least((width - 32 - SV - KEY_GAP * float(k)) / (C + float(k) * std::max(R / n, 1.0f)),
                   (height - 32 - SH) / R);
    } else {
        const std::size_t p1 = keys_per_row(digits, width - 32);
        const std::size_t r1 = ceil_div(digits, p1);
        float tall = 0;
        if (r1 == 1) {
            // A single row of keys grows with the cells, so it joins the divisor; 1.15 is a key's
            // height to its width.
            tall = (height - 32 - SH - 16) / (R + 1.15f * std::max(C / n, 1.0f));
        } else {
            // With several rows the key width comes from the room alone, so their height is
            // subtracted before the rest is shared among the board's rows.
            const float q = least((width - 32 - KEY_GAP * float(p1 - 1)) / float(p1), MOST_KEY);
            tall = (height - 32 - SH - 16 - (1.15f * q * float(r1) + KEY_GAP * float(r1 - 1))) / R;
        }
        s0 = least((width - 32 - SV) / C, tall);
    }
    const float s = std::floor(s0);
    // Also what a size that is not a number gives.
    if (!(s >= MIN_CELL)) return MIN_CELL;
    return std::min(s, MOST_CELL);
}

Geometry geometry(const Layout& layout, const Frame& frame, std::pair<float, float> size) {
    const auto [W, H] = size;
    Geometry g;
    const std::size_t n = layout.digits;
    const float R = float(layout.rows), C = float(layout.columns), nf = float(std::max<std::size_t>(n, 1));
    g.wide = W >= 1.2f * H;
    g.k = key_columns(n);
    // The estimate leaves the keypad less than the layout then takes; a smaller cell
    // until the board fits the room that is left, so the grid is never cut.
    for (float s = cell_size(g.wide, frame, g.k, n, W, H);; --s) {
        g.cell = s;
        g.board_width = frame.across() + C * s;
        g.board_height = frame.down() + R * s;
        // The narrow keypad is no wider than the board above it.
        const float a = least(g.board_width, W - 32);
        g.p = keys_per_row(n, a);
        g.key_rows = ceil_div(n, g.p);
        if (g.wide) {
            // Keys come out slightly larger here than in the estimate. In the 900 × 700 example a
            // cell of 68 leaves 607 px for a board of 630; at 66 the board needs 612 of 613 and
            // the loop ends.
            g.key = least(std::floor(1.05f * s * std::max(R / nf, 1.0f)), MOST_KEY);
            g.room_width = W - 64 - float(g.k) * g.key - KEY_GAP * float(g.k - 1);
            g.room_height = H - 32;
        } else {
            g.key = least(std::floor((a - KEY_GAP * float(g.p - 1)) / float(g.p)), MOST_KEY);
            g.room_width = W - 32;
            g.room_height = H - 64 - float(g.key_rows) * std::ceil(1.15f * g.key) - KEY_GAP * float(g.key_rows - 1);
        }
        // Reads the sizes set in this pass. At MIN_CELL the loop ends even if the board does not
        // fit, so overflows() can still be true for the caller.
        if (!g.overflows() || s <= MIN_CELL) break;
    }
    return g;
}

QString centre_text(const std::vector<Digit>& digits) {
    QStringList parts;
    for (Digit d : digits) parts << QString::number(d);
    return parts.join('/');
}

std::vector<KeyLook> keys(const View& view, const std::vector<bool>& playable) {
    std::vector<KeyLook> out;
    // The test for 0 ends the loop if the counter wraps round.
    for (Digit d = 1; d <= view.layout.digits && d != 0; ++d) {
        std::uint64_t placed = 0;
        for (CellIndex cell = 0; cell < view.cell_count(); ++cell)
            if (view.shown(cell) == d) ++placed;
        KeyLook key;
        key.digit = d;
        // More placed than the layout has of a digit gives 0, not an unsigned wrap.
        key.left = placed >= view.layout.each ? 0 : view.layout.each - placed;
        // A digit beyond the end of the list counts as not playable.
        key.playable = d - 1 < playable.size() && playable[d - 1];
        // A used-up digit is faintest, even when it is marked playable.
        key.opacity = key.left == 0 ? 0.15 : key.playable ? 1.0 : 0.55;
        out.push_back(key);
    }
    return out;
}

}  // namespace sudoku::view
