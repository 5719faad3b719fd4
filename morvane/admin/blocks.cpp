/*
 * Turns blocks into the maps the page draws from. look visits the Block variant, overload
 * resolution picks the matching block function, and kind stamps the result with the name that
 * tells the reader which fields to expect. Shares and tables can stand alone or inside a row, so
 * their maps are made by leaf, which both paths use.
 */
#include "morvane/admin/blocks.h"

#include "morvane/admin/looks.h"

namespace morvane::admin {

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The map is taken by value and returned with its tag; an entry already called "kind" would be
// replaced.
QVariantMap kind(const char* name, QVariantMap map) {
    map.insert("kind", QString::fromLatin1(name));
    return map;
}

// The empty text counts only when one is given and there are no rows. The field itself is filled
// either way, so a reader goes by "hasEmpty".
QVariantMap leaf(const ShareBlock& b) {
    return kind("share", {{"card", look(b.card)},
                          {"hasEmpty", b.empty.has_value() && b.card.rows.empty()},
                          {"empty", q(b.empty.value_or(""))},
                          {"width", b.width}});
}

// The first column is called "week" in the head and the rows alike, whatever the table lists
// there, so both have the same shape. The width is a fixed 0, whereas a share passes on its own.
QVariantMap leaf(const TableBlock& b) {
    QVariantList rows;
    for (const auto& r : b.rows) rows.push_back(QVariantMap{{"week", q(r.name)}, {"cells", look(std::span(r.cells))}});
    const bool empty = b.empty.has_value() && b.rows.empty();
    return kind("table", {{"title", q(b.title)},
                          {"note", q(b.note)},
                          {"head", QVariantMap{{"week", q(b.first)}, {"cells", look(std::span(b.heads))}}},
                          {"rows", rows},
                          {"hasEmpty", empty},
                          {"empty", q(b.empty.value_or(""))},
                          {"sourced", b.sourced ? look(*b.sourced) : QVariantMap{}},
                          {"hasSourced", b.sourced.has_value()},
                          {"width", 0.0f}});
}

QVariantMap block(const LabelBlock& b) { return kind("label", {{"text", q(b.text)}}); }
QVariantMap block(const FailedBlock& b) {
    return kind("failed", {{"text", q(b.text)}, {"section", q(b.section)}, {"again", q(b.again)}});
}
QVariantMap block(const NoteBlock& b) { return kind("note", {{"text", q(b.text)}}); }
QVariantMap block(const TilesBlock& b) {
    // A tile without a source still gets a "sourced" entry, an empty map, and "hasSourced" tells
    // the two cases apart.
    QVariantList tiles;
    for (const auto& t : b.tiles)
        tiles.push_back(QVariantMap{{"tile", look(t.tile)},
                                    {"hasSourced", t.sourced.has_value()},
                                    {"sourced", t.sourced ? look(*t.sourced) : QVariantMap{}}});
    return kind("tiles", {{"tiles", tiles}});
}
QVariantMap block(const ChartsBlock& b) { return kind("charts", {{"cards", look(std::span(b.cards))}}); }
QVariantMap block(const LegendBlock& b) { return kind("legend", {{"keys", look(std::span(b.keys))}}); }
QVariantMap block(const ShareBlock& b) { return leaf(b); }
QVariantMap block(const TableBlock& b) { return leaf(b); }
QVariantMap block(const ReportBlock& b) {
    QVariantList rows;
    for (const auto& r : b.rows) rows.push_back(look(r));
    // look returns the head texts and their widths together in one map; they are taken apart here
    // so that both lie beside the rows instead of one level deeper.
    QVariantMap heads = look(std::span(b.heads));
    return kind("report", {{"first", q(b.first)},
                           {"heads", heads["heads"]},
                           {"widths", heads["widths"]},
                           {"rows", rows},
                           {"whole", look(b.whole)}});
}
QVariantMap block(const OriginsBlock& b) {
    QVariantList rows;
    for (const auto& r : b.rows) rows.push_back(look(r));
    QVariantMap heads = look(std::span(b.heads));
    return kind("origins", {{"first", q(b.first)}, {"heads", heads["heads"]}, {"widths", heads["widths"]}, {"rows", rows}, {"note", q(b.note)}});
}
QVariantMap block(const StartedBlock& b) {
    QVariantList figures;
    for (const auto& f : b.figures) figures.push_back(look(f));
    return kind("started", {{"bar", look(b.bar)}, {"legend", look(std::span(b.legend))}, {"figures", figures}});
}
QVariantMap block(const RowBlock& b) {
    QVariantList items;
    // Each item goes through leaf and so brings its own "kind", which lets one row mix shares and
    // tables. A new type of item needs a leaf overload, or this does not compile.
    for (const auto& item : b.items) items.push_back(std::visit([](const auto& l) { return leaf(l); }, item));
    return kind("row", {{"items", items}, {"grid", b.grid}});
}

}  // namespace

SourcedTile sourced_tile(std::string id, std::string_view source_key, Tile tile) {
    return {sourced(std::move(id), source_key), std::move(tile)};
}

QVariantMap look(const Block& b) {
    // Each type in the variant needs a block overload above; a missing one stops the build here
    // instead of dropping the block at run time.
    return std::visit([](const auto& x) { return block(x); }, b);
}

QVariantList look(const Blocks& blocks) {
    QVariantList out;
    for (const auto& b : blocks) out.push_back(look(b));
    return out;
}

}  // namespace morvane::admin
