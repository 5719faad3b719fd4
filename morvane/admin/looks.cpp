/*
 * Flattens the admin blocks into QVariant maps and lists that QML reads by key. Overloads of one
 * name call each other for nested blocks: a list of chart cards goes through each card to its
 * plot, and a game type row through its cells to a bar's stack. The keys are plain strings looked
 * up at run time, so renaming one here breaks its reader in QML without a compile error. Texts are
 * copied, so a look does not depend on the block it was made from.
 */
#include "morvane/admin/looks.h"

#include <algorithm>

#include <QQmlEngine>

#include "morvane/texts/app_texts.h"

namespace morvane::admin {

namespace {

// The length is passed because a string_view need not end in a null character.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Source notes are explanations: they wrap at this width.
constexpr int TIP_WIDTH = 360;

}  // namespace

QVariantMap look(const Plot& plot) {
    QVariantList points;
    // push_back keeps each point as a nested pair; append with a list would flatten x and y into
    // one run of numbers.
    for (const auto& p : plot.points) points.push_back(QVariantList{p.x, p.y});
    QVariantList axis;
    for (const auto& a : plot.axis) axis.push_back(QVariantMap{{"text", q(a.text)}, {"top", a.top}});
    QVariantList grid;
    for (const float top : plot.grid_tops) grid.push_back(top);
    QVariantMap out{{"points", points},
                    {"solid", static_cast<int>(plot.solid)},
                    {"height", plot.height},
                    {"axis", axis},
                    {"grid", grid},
                    {"hasLast", plot.last.has_value()},
                    {"lastText", q(plot.last_text)}};
    // back() on an empty list is undefined, so the points are checked as well as the last value.
    // The zeros keep both keys defined as numbers for QML.
    if (plot.last && !plot.points.empty()) {
        out["lastX"] = plot.points.back().x;
        out["lastY"] = plot.points.back().y;
    } else {
        out["lastX"] = 0.0;
        out["lastY"] = 0.0;
    }
    return out;
}

QVariantMap look(const ChartCard& card) {
    return {{"title", q(card.title)},       {"subtitle", q(card.subtitle)}, {"plot", look(card.plot)},
            {"dayRow", card.day_row},       {"firstDay", q(card.first_day)}, {"lastDay", q(card.last_day)}};
}

QVariantList look(std::span<const ChartCard> cards) {
    QVariantList out;
    for (const auto& c : cards) out.push_back(look(c));
    return out;
}

QVariantList look(std::span<const LegendKey> keys) {
    QVariantList out;
    for (const auto& k : keys) out.push_back(QVariantMap{{"text", q(k.text)}, {"rgb", k.rgb}});
    return out;
}

// hasNote tells a missing note from an empty one, since both reach QML as the same empty text.
QVariantMap look(const Tile& tile) {
    return {{"value", q(tile.value)},
            {"label", q(tile.label)},
            {"hasNote", tile.note.has_value()},
            {"note", q(tile.note.value_or(""))}};
}

QVariantMap look(const Stack& stack) {
    QVariantList segments;
    for (const auto& s : stack.segments) segments.push_back(QVariantMap{{"width", s.width}, {"rgb", s.rgb}});
    return {{"segments", segments}, {"track", stack.track}, {"height", stack.height}};
}

QVariantList look(std::span<const Tag> tags) {
    QVariantList out;
    for (const auto& t : tags) out.push_back(QVariantMap{{"text", q(t.text)}, {"rgb", t.rgb}});
    return out;
}

QVariantMap look(const Cell& cell) {
    QVariantMap out{{"text", q(cell.text)},
                    {"muted", cell.muted},
                    {"isBar", cell.bar.has_value()},
                    {"width", cell.bar ? BAR_WIDTH : CELL_WIDTH}};
    // The bar key exists only for a bar cell, so QML has to look at isBar before reading it.
    if (cell.bar) out["bar"] = look(*cell.bar);
    return out;
}

QVariantMap look(const GameTypeRow& row) {
    QVariantList cells;
    for (const auto& c : row.cells) cells.push_back(look(c));
    return {{"id", q(row.id)},     {"reachId", q(row.reach_id)}, {"key", q(row.key)},
            {"name", q(row.name)}, {"tags", look(row.tags)},     {"cells", cells}};
}

// The two lists run in parallel: the text and the width at one index belong to the same column.
QVariantMap look(std::span<const Head> heads) {
    QVariantList texts;
    QVariantList widths;
    for (const auto& h : heads) {
        texts.push_back(q(h.text));
        widths.push_back(h.width);
    }
    return {{"heads", texts}, {"widths", widths}};
}

// A fill of 1.2 goes out as 1 and one of -0.1 as 0; the text beside it is passed on unchanged.
QVariantMap look(const ShareRow& row) {
    // The bar clips a fill past its end, and shows nothing of a negative one.
    return {{"label", q(row.label)}, {"text", q(row.text)}, {"fill", std::clamp(row.fill, 0.0f, 1.0f)}};
}

QVariantMap look(const ShareCard& card) {
    QVariantList rows;
    for (const auto& r : card.rows) rows.push_back(look(r));
    return {{"title", q(card.title)}, {"rows", rows}};
}

QVariantMap look(const OriginRow& row) {
    return {{"name", q(row.name)},           {"tag", q(row.tag)},   {"made", q(row.made)},
            {"stillPlaying", q(row.still_playing)}, {"retention", q(row.retention)}, {"border", row.border}};
}

QVariantMap look(const DecisionRow& row) {
    return {{"sentence", q(row.sentence)}, {"time", q(row.time)}, {"reason", q(row.reason)}};
}

QVariantMap look(const Sourced& sourced) {
    return {{"id", q(sourced.id)}, {"key", q(sourced.key)}, {"stretch", sourced.stretch}};
}

QVariantMap look(const FixedCell& cell) {
    return {{"text", q(cell.text)}, {"width", cell.width}, {"wraps", cell.wraps}};
}

QVariantList look(std::span<const FixedCell> cells) {
    QVariantList out;
    for (const auto& c : cells) out.push_back(look(c));
    return out;
}

QVariantMap look(const activity::CohortRow& row) { return {{"week", q(row.week)}, {"cells", look(row.cells)}}; }

AdminBlocks* AdminBlocks::create(QQmlEngine*, QJSEngine*) {
    // One object serves the whole process: it is made on the first call, and later calls return
    // the same pointer.
    static AdminBlocks* blocks = new AdminBlocks;
    // Without this the engine could delete the object it was handed, and the static pointer would
    // dangle for the next call.
    QQmlEngine::setObjectOwnership(blocks, QQmlEngine::CppOwnership);
    return blocks;
}

QVariantMap AdminBlocks::source(const QString& key) const {
    return {{"text", texts::qtranslate(key.toStdString())}, {"maxWidth", TIP_WIDTH}};
}

}  // namespace morvane::admin
