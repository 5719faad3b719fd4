/*
 * Draws parts of the admin page in small QML windows and checks them by picture, item geometry and
 * pixel colour. A drawing test sets the theme, turns fixed figures into look values with the admin
 * functions, passes those to one of the QML strings as initial properties, opens the window, grabs
 * an image, checks the text fit and saves a PNG. Most then measure items found by object name.
 * Theme, language and the QML engine are shared between tests, so the theme is set before a scene
 * opens, and the test that switches language switches it back.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/admin/activity.h"
#include "morvane/admin/charts.h"
#include "morvane/admin/decisions.h"
#include "morvane/admin/email.h"
#include "morvane/admin/games.h"
#include "morvane/admin/health.h"
#include "morvane/admin/looks.h"
#include "morvane/admin/shares.h"
#include "morvane/admin/tables.h"
#include "morvane/texts/app_texts.h"
#include "quick_find.h"

// The QML modules are linked in statically, and nothing in the C++ code refers to their plugin
// classes. These two macros pull the plugins in; without them the imports of Morvane and
// Morvane.Kit in the strings below would not resolve.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane::admin;
namespace stats = morvane_api::stats;
namespace types = morvane_api::types;

namespace {

// The 16 px margins matter to the test: the grid is 720 - 32 = 688 px wide, so its right edge lies
// at 704, the limit the value labels are checked against. As in the other scenes, required
// properties must be given when the window is created, under exactly these names.
const char* CHARTS = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var cards
    width: 720; height: 420; visible: true; color: Theme.page
    AdminCharts { x: 16; y: 16; width: window.width - 32; cards: window.cards }
}
)";

// The first tile sits inside AdminSourced and the rest come from the Repeater over slice(1), so a
// walk through the items meets the tiles in list order. A preferred width of 0 together with
// fillWidth shares the row by equal parts, whatever the length of a tile's text.
const char* TILES = R"(
import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var tiles
    required property var figure
    required property var keys
    required property var sourced
    width: 860; height: 220; visible: true; color: Theme.page
    ColumnLayout {
        x: 16; y: 16; width: parent.width - 32
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AdminSourced {
                look: window.sourced
                Layout.fillHeight: true
                AdminTile { look: window.tiles[0] }
            }
            Repeater {
                model: window.tiles.slice(1)
                AdminTile {
                    required property var modelData
                    look: modelData
                    Layout.fillWidth: true; Layout.preferredWidth: 0; Layout.fillHeight: true
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            AdminFigure { look: window.figure; Layout.fillWidth: true }
            AdminLegend { keys: window.keys }
        }
    }
}
)";

// The head row, the game type rows and the whole-service row are stacked in one column and must
// agree on their cells, since each gets its own look. A row's chosen signal writes its key to the
// window's own property, which is where the C++ side can read the outcome of a click.
const char* TABLE = R"(
import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var heads
    required property var rows
    required property var service
    required property var share
    required property string label
    width: 1000; height: 420; visible: true; color: Theme.page
    property string chosen: ""
    ColumnLayout {
        x: 16; y: 8; width: parent.width - 32
        spacing: 8
        AdminLabel { text: window.label; Layout.fillWidth: true }
        Card {
            Layout.fillWidth: true
            implicitHeight: table.implicitHeight
            ColumnLayout {
                id: table
                width: parent.width
                spacing: 0
                AdminHeadRow {
                    Layout.fillWidth: true
                    first: window.heads.first; heads: window.heads.heads; widths: window.heads.widths
                }
                Repeater {
                    model: window.rows
                    AdminGameTypeRow {
                        required property var modelData
                        look: modelData
                        Layout.fillWidth: true
                        onChosen: (key) => window.chosen = key
                    }
                }
                AdminCellsRow { look: window.service; Layout.fillWidth: true }
            }
        }
        AdminShareCard { look: window.share; Layout.preferredWidth: 360 }
    }
}
)";

// The cohort table draws its heads with the same row type as its data, told apart by the head
// flag, so both need a look of the same shape. Its card adds 24 to the content height for the 12
// px left free above and below.
const char* ORIGINS = R"(
import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var heads
    required property var rows
    required property string hint
    required property var cohortHeads
    required property var cohorts
    width: 640; height: 420; visible: true; color: Theme.page
    ColumnLayout {
        x: 16; y: 16; width: parent.width - 32
        spacing: 8
        Card {
            Layout.fillWidth: true
            implicitHeight: table.implicitHeight
            ColumnLayout {
                id: table
                width: parent.width
                spacing: 0
                AdminHeadRow {
                    Layout.fillWidth: true
                    first: window.heads[0]; heads: window.heads.slice(1)
                }
                Repeater {
                    model: window.rows
                    AdminOriginRow { required property var modelData; look: modelData; Layout.fillWidth: true }
                }
            }
        }
        AdminNote { text: window.hint; Layout.fillWidth: true }
        Card {
            Layout.fillWidth: true
            implicitHeight: cohortTable.implicitHeight + 24
            ColumnLayout {
                id: cohortTable
                x: 16; y: 12; width: parent.width - 32
                spacing: 0
                AdminCohortRow { look: window.cohortHeads; head: true; Layout.fillWidth: true }
                Repeater {
                    model: window.cohorts
                    AdminCohortRow { required property var modelData; look: modelData; Layout.fillWidth: true }
                }
            }
        }
    }
}
)";

// Decisions and shares each fill a card of their own. The share rows keep the order of the list
// they are given, and the test relies on that when it picks bars and fills by index.
const char* ROWS = R"(
import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var decisions
    required property var shares
    width: 560; height: 330; visible: true; color: Theme.page
    ColumnLayout {
        x: 16; y: 16; width: parent.width - 32
        spacing: 12
        Card {
            Layout.fillWidth: true
            implicitHeight: list.implicitHeight + 24
            ColumnLayout {
                id: list
                x: 16; y: 12; width: parent.width - 32
                spacing: 10
                Repeater {
                    model: window.decisions
                    AdminDecisionRow { required property var modelData; look: modelData; Layout.fillWidth: true }
                }
            }
        }
        Card {
            Layout.fillWidth: true
            implicitHeight: shareList.implicitHeight + 24
            ColumnLayout {
                id: shareList
                x: 16; y: 12; width: parent.width - 32
                spacing: 4
                Repeater {
                    model: window.shares
                    AdminShareRow { required property var modelData; look: modelData; Layout.fillWidth: true }
                }
            }
        }
    }
}
)";

using quick_find::find;

// Collects the items with this object name, the start item included, parent before children and
// siblings in child order. Tests index the result, so that order is part of the contract. It
// follows visual children, which is how it reaches items a Repeater made.
QList<QQuickItem*> all(QObject* root, const QString& name) {
    QList<QQuickItem*> out;
    QQuickItem* item = qobject_cast<QQuickItem*>(root);
    if (!item) {
        // A window is not an item itself, so the walk starts at its content item. A root that is
        // neither, or null, gives an empty list.
        if (auto* window = qobject_cast<QQuickWindow*>(root)) item = window->contentItem();
    }
    if (!item) return out;
    if (item->objectName() == name) out << item;
    for (QQuickItem* child : item->childItems()) out << all(child, name);
    return out;
}

// Positions are relative to the parent, so two items in different cards can be compared only once
// both are mapped to the scene.
QRectF scene_rect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// Reads one pixel at a scene position. The image may have more pixels than the window has units:
// at a ratio of 2, a 720 wide window gives a 1440 wide image and x = 100 reads column 200. The
// point must lie within the window.
QRgb at(const QImage& shot, QQuickWindow* window, QPointF scene) {
    const qreal s = shot.width() / qreal(window->width());
    // The mask drops the alpha byte, because palette colours are plain 0xRRGGBB numbers and an
    // opaque pixel would otherwise not equal them.
    return shot.pixel(int(scene.x() * s), int(scene.y() * s)) & 0xffffff;
}

// Whether a text item's words fit: elided text is shorter than its implicit width.
bool fits(QQuickItem* text) { return text->property("truncated").toBool() == false; }

// Gives n consecutive days of December 2026 with two-digit day numbers, so week(1, 14) runs from
// 2026-12-01 to 2026-12-14. There is no carry into another month: first + n - 1 has to stay within
// 31.
std::vector<std::string> week(int first, int n) {
    std::vector<std::string> days;
    for (int d = first; d < first + n; ++d) days.push_back("2026-12-" + QString::number(d).rightJustified(2, '0').toStdString());
    return days;
}

// The position decides the meaning: finished, claimed, stalled, still going, the order in which
// the legend below pairs them with its texts. Swapping two colours here would recolour the bars
// and the legend alike.
const std::array<std::uint32_t, 4> outcomes(const morvane_kit::ui::Palette& p) { return {p.green, p.red, p.amber, p.blue}; }

}  // namespace

class AdminShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Qt takes the graphics API only before the first window is set up, so this belongs here
        // and not in a test. The software renderer needs no graphics card.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
        // Several checks compare English words such as "Today so far", so the language is fixed
        // instead of taken from the machine.
        morvane_kit::text::set_language("en");
    }

    // Shared by the drawing tests, whose own data functions call it. Qt Test does not run a slot
    // ending in _data as a test, so this adds no test of its own. The tag names appear in the test
    // output.
    void themes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void draws_a_grid_of_charts_data() { themes_data(); }
    void draws_a_grid_of_charts() {
        QFETCH(bool, dark);
        // Set before the scene is opened, and the expected colours further down are taken from the
        // palette for the same flag.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        const auto days = week(1, 14);
        std::vector<Chart> list;
        list.push_back({"Active per day", "People who made a move that day (moves.created_at, UTC).",
                        {3.0, 5.0, 4.0, 8.0, 7.0, 9.0, 12.0, 10.0, 11.0, 14.0, 13.0, 15.0, 17.0, 16.0}, Format::Count,
                        false});
        // The two days without a value lie between 1.4 and 1.1, so the line has a hole in its
        // middle and not only at an end.
        list.push_back({"Games per active player", "Games started divided by the people active that day.",
                        {1.2, 1.4, std::nullopt, std::nullopt, 1.1, 1.6, 1.8, 1.7, 2.1, 1.9, 2.0, 2.2, 2.4, 2.35},
                        Format::Decimal, false});
        list.push_back({"Stickiness", "Active that day divided by active in the 30 days up to it.",
                        {0.21, 0.25, 0.24, 0.3, 0.28, 0.33, 0.35, 0.31, 0.36, 0.4, 0.38, 0.41, 0.44, 0.42},
                        Format::Percent, false});
        // The last argument is true for this chart alone. It is what turns the last day's label
        // into "Today so far" and makes the final stretch dashed, both checked below on index 3.
        list.push_back({"Moves per day", "Moves people made each day. A computer's moves never count.",
                        {40.0, 52.0, 47.0, 61.0, 58.0, 66.0, 70.0, 64.0, 72.0, 80.0, 77.0, 84.0, 90.0, 31.0},
                        Format::Count, true});
        // There must be one day for each of a chart's 14 values. The 78 is the plot height, which
        // the geometry checks below count on.
        const auto cards = charts(std::move(list), days, 78);
        auto scene = scene_shot::open(engine_, CHARTS, "qrc:/charts.qml", {{"cards", look(cards)}}, 80);
        const QImage shot = scene.window->grabWindow();
        TEXT_FIT_VERIFY(scene.window);
        // The picture is saved ahead of the geometry checks, so a check that fails there still
        // leaves an image to look at. The theme is in the name because the second data row would
        // otherwise overwrite the first.
        scene_shot::save(shot, dark ? "admin_charts_dark.png" : "admin_charts_light.png");

        // Two equal columns 12 px apart, the rows as high as their tallest card.
        const auto areas = all(scene.root.get(), "adminPlotArea");
        // The count is checked before anything is indexed. A failing QCOMPARE returns from the
        // test, so the lines below can count on four areas.
        QCOMPARE(areas.size(), 4);
        const QRectF a = scene_rect(areas[0]), b = scene_rect(areas[1]), c = scene_rect(areas[2]);
        QCOMPARE(a.width(), b.width());
        QCOMPARE(a.top(), b.top());
        QVERIFY(c.top() > a.bottom());
        QCOMPARE(a.height(), 78.0);
        // The dot sits on the last point: the right edge, at its value's height.
        const auto dots = all(scene.root.get(), "adminPlotDot");
        // The first chart ends at 16 on a scale that reaches 20, so the dot belongs 1 - 16/20 =
        // 0.2 of the way down: 15.6 px below the top of a 78 px plot. Half a pixel is allowed for
        // rounding.
        const QRectF dot = scene_rect(dots[0]);
        QVERIFY(std::abs(dot.center().x() - a.right()) < 0.5);
        QVERIFY(std::abs(dot.center().y() - (a.top() + (1 - 16.0 / 20.0) * 78)) < 0.5);
        const auto theme = morvane_kit::ui::palette(dark);
        QCOMPARE(at(shot, scene.window, dot.center()), theme.amber);
        // The last card's dashed stretch leaves gaps of the card's own colour.
        const QRectF d = scene_rect(areas[3]);
        int gaps = 0;
        // Both ends of the last stretch on a scale that reaches 104. The value 90 lies about 10.5
        // px below the top and 31 about 54.8 px below it, so the line drops steeply between the
        // last two days.
        const double y0 = d.top() + (1 - 90.0 / 104.0) * 78, y1 = d.top() + (1 - 31.0 / 104.0) * 78;
        for (int i = 1; i < 20; ++i) {
            const double f = i / 20.0;
            // Fourteen points make 13 steps, so the last stretch runs from 12/13 of the width to
            // the right edge. The 19 samples leave out both ends, where the dot or a joint would
            // hide a gap.
            const double x = d.left() + d.width() * (12.0 / 13.0 + f / 13.0);
            if (at(shot, scene.window, {x, y0 + (y1 - y0) * f}) == theme.surface) ++gaps;
        }
        // A solid line would give no samples in the card's colour. More than two are asked for, so
        // a single stray pixel beside the line is not enough to pass.
        QVERIFY2(gaps > 2, qPrintable(QString::number(gaps)));
        // Day labels end where the plot ends; "Today so far" stands for the last day.
        const auto lasts = all(scene.root.get(), "adminChartLastDay");
        QCOMPARE(lasts[3]->property("text").toString(), QString("Today so far"));
        QCOMPARE(lasts[0]->property("text").toString(), QString("14 December"));
        // The scene keeps a 16 px margin, so a value label may reach x = 704 and no further, even
        // though the plot's last point lies at the right edge.
        for (auto* label : all(scene.root.get(), "adminPlotValue"))
            QVERIFY(scene_rect(label).right() <= scene.window->width() - 16);
    }

    void draws_tiles_with_notes_data() { themes_data(); }
    void draws_tiles_with_notes() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        const auto palette = morvane_kit::ui::palette(dark);
        // Chosen so that notes come from different sources: one given directly, one from a
        // recorded count, one from a count that is absent, and a last tile without a note. The
        // visibility checks below follow this order.
        QVariantList tiles{look(tile("1284", "Accounts", "people only")),
                           look(email::recorded(12, 3, "Bounces")),
                           look(email::recorded(std::nullopt, 0, "Spam complaints")),
                           look(tile("37%", "With a Friend"))};
        const auto o = outcomes(palette);
        const auto keys = legend({LegendEntry{"admin.finished", o[0], true}, {"admin.claimed", o[1], true},
                                  {"admin.stalled", o[2], true}, {"admin.still_going", o[3], true}});
        auto scene = scene_shot::open(
            engine_, TILES, "qrc:/tiles.qml",
            {{"tiles", tiles},
             {"figure", look(tile("2.4", "Games per active player"))},
             {"keys", look(keys)},
             {"sourced", look(games::sourced("admin-games-started", "admin.games.started.source"))}},
            80);
        const QImage shot = scene.window->grabWindow();
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(shot, dark ? "admin_tiles_dark.png" : "admin_tiles_light.png");
        const auto notes = all(scene.root.get(), "adminTileNote");
        QCOMPARE(notes.size(), 4);
        // Both calls to email::recorded must yield a visible note, also when there is no count.
        // The fourth tile keeps its note item, which is why four are found, but hides it.
        QVERIFY(notes[0]->isVisible() && notes[1]->isVisible() && notes[2]->isVisible());
        QVERIFY(!notes[3]->isVisible());
        for (auto* value : all(scene.root.get(), "adminTileValue")) QVERIFY(fits(value));
        auto* hoverable = find(scene.root.get(), "admin-games-started");
        QVERIFY(hoverable);
        // The stretched tile fills its note's element, as wide as the other tiles.
        const auto cards = all(scene.root.get(), "adminTileValue");
        // Two parents up from the value text is the box of a tile. Index 1 is the first tile from
        // the Repeater, a plain one, so this compares the sourced tile with a tile that has no
        // wrapper.
        QCOMPARE(hoverable->width(), scene_rect(cards[1]->parentItem()->parentItem()).width());
    }

    void draws_a_table_and_a_share_card_data() { themes_data(); }
    void draws_a_table_and_a_share_card() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        const auto palette = morvane_kit::ui::palette(dark);
        // The figures agree with each other. For chess 80 + 12 + 8 + 20 = 120 games, 80/120 gives
        // the 0.6667 completion rate and (12 + 8)/120 the 0.1667 drop-out. Rates that do not apply
        // are left absent and not set to 0.
        stats::GameTypeStatsMap map;
        map["chess"].started = {120, 80, 12, 8, 20, 0.6667, 0.1667};
        map["patience"].started = {300, 240, 0, 0, 60, 0.8, std::nullopt};
        map["wordgrid"].started = {9, 2, 1, 0, 6, std::nullopt, 0.111};
        map["chess"].with_computer = {40, 0.333};
        map["wordgrid"].with_computer = {0, std::nullopt};
        Known chess{"chess", "Chess", {}, false, false, true};
        Known patience{"patience", "Patience with a name long enough to need cutting short", {}, true, false, false};
        Known wordgrid{"wordgrid", "Word grid", {}, false, true, true};
        const std::vector<Known> known{chess, patience, wordgrid};
        // The rows point into the map for their figures, so the map must outlive them, and they
        // are still needed when the share card is built.
        const auto rows = listed(map, known);
        QVariantList looks;
        for (const auto& l : rows) looks << look(game_type_row(l, true, outcomes(palette), palette));
        stats::GameStats service;
        // These are the sums over the three game types: 120 + 300 + 9 = 429 started and 80 + 240 +
        // 2 = 322 finished. Change a game type above and these need to change too.
        service.started = {429, 322, 13, 8, 86, 0.75, 0.05};
        service.with_computer = {40, 0.093};
        GameTypeRow whole;
        whole.id = "admin-started-whole";
        whole.reach_id = "reach-admin-started-whole";
        whole.name = morvane::texts::translate("admin.whole_service");
        // Built with the same first argument as the game type rows and the heads, so all of them
        // have the same columns. The false keeps the claimed and stalled numbers, which a
        // single-player row would replace with dashes.
        whole.cells = cells(true, service.now, service.started, false, outcomes(palette), palette);
        // The scene also reads the title of the name column from this map, so it is added under
        // "first" beside what heads() supplies.
        auto heads_look = look(heads(true));
        heads_look["first"] = QString::fromStdString(morvane::texts::translate("admin.game_type"));
        const auto share = computer_card(computer_rows("All games", service, rows));
        auto scene = scene_shot::open(engine_, TABLE, "qrc:/table.qml",
                                      {{"heads", heads_look},
                                       {"rows", looks},
                                       {"service", look(whole)},
                                       {"share", look(share)},
                                       {"label", QString::fromStdString(label("Games started · this month"))}},
                                      80);
        const QImage shot = scene.window->grabWindow();
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(shot, dark ? "admin_table_dark.png" : "admin_table_light.png");

        // Rows carry their ids; a click selects the game type.
        auto* row = find(scene.root.get(), "admin-started-patience");
        QVERIFY(row);
        // The click goes to the middle of the row. The retrying compare then runs the event loop
        // until the handler has written the key, and it expects the key "patience", not the long
        // display name.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, scene_rect(row).center().toPoint());
        QTRY_COMPARE(scene.root->property("chosen").toString(), QString("patience"));
        // The long name is cut, so the number columns keep their places.
        auto* chessRow = find(scene.root.get(), "admin-started-chess");
        // If the long name were allowed to widen its row, this row's right edge would move away
        // from the chess row's.
        QVERIFY(std::abs(scene_rect(chessRow).right() - scene_rect(row).right()) < 0.5);
    }

    void draws_the_origin_table_data() { themes_data(); }
    void draws_the_origin_table() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        // The third origin lacks both its still-playing count and its retention, and it alone has
        // a second text, so the table has to draw full and partly empty rows together.
        const std::vector<stats::OriginStats> origins{{"direct", "", 140, 51, 0.364},
                                                      {"invite_link", "", 62, 30, 0.484},
                                                      {"newsletter", "spring issue", 9, std::nullopt, std::nullopt},
                                                      {"player_invite", "", 5, 4, 0.8}};
        QVariantList rows;
        for (const auto& r : origin_table(origins)) rows << look(r);
        // The scene takes the first head as the name column and the rest as number columns, so
        // these keys must stay in column order.
        QVariantList heads;
        for (const char* key : {"admin.origin", "admin.origin.made", "admin.origin.still_playing", "admin.origin.retention"})
            heads << QString::fromStdString(morvane::texts::translate(key));
        // The cohorts lose one figure at a time: the first week has them all, the second lacks the
        // last and the third lacks the last two. The heads carry an empty week so that the row
        // type finds the same keys as in a data row.
        auto scene = scene_shot::open(
            engine_, ORIGINS, "qrc:/origins.qml",
            {{"heads", heads},
             {"rows", rows},
             {"hint", QString("A source shows once it has 5 Accounts. Still playing: of the Accounts at least 37 days "
                              "old, those who moved between day 30 and day 37.")},
             {"cohortHeads", QVariantMap{{"week", QString()}, {"cells", look(activity::cohort_heads())}}},
             {"cohorts", QVariantList{look(activity::cohort_row({"2026-11-16", 42, 30, 17, 9})),
                                      look(activity::cohort_row({"2026-11-23", 37, 25, 12, std::nullopt})),
                                      look(activity::cohort_row({"2026-11-30", 8, 3, std::nullopt, std::nullopt}))}}},
            80);
        const QImage shot = scene.window->grabWindow();
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(shot, dark ? "admin_origins_dark.png" : "admin_origins_light.png");
    }

    void draws_decision_and_share_rows_data() { themes_data(); }
    void draws_decision_and_share_rows() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        types::AIOpponentDecision a;
        a.character = types::Character::Bramble;
        a.sequence = 14;
        a.chosen = "e5";
        a.reason = "Answers the centre pawn and frees the bishop.";
        a.created_at = *morvane_api::json::parse_timestamp("2026-12-24T18:05:40Z");
        types::AIOpponentDecision b;
        b.character = types::Character::Sorrel;
        b.sequence = 3;
        // A choice can be a plain string, as in the first decision, or a JSON object as here. This
        // decision also sets no reason, so both shapes of row are drawn.
        b.chosen = morvane_api::json::Json::parse(R"({"column":4})");
        b.created_at = *morvane_api::json::parse_timestamp("2026-12-24T23:59:30Z");
        const QVariantList decisions{look(decision_row(a)), look(decision_row(b))};
        const std::vector<Known> known{{"chess", "Chess", {}, false, false, true}};
        // The order matters, as the checks below use the index: half, zero, absent, past the
        // whole. The refusal and route rows come from the health functions but are drawn by the
        // same row type, which makes six bars.
        const QVariantList shares{
            look(share_row("Game emails on", 0.5)),
            look(share_row("Move animations off", 0.0)),
            look(share_row("Turn order shown", std::nullopt)),
            look(share_row("Over the whole: a label long enough to be cut before the bar", 1.2)),
            look(health::refusal_row({"chess", 12, 3388}, known)),
            look(health::route_row({"/friends", 1200, 2, 1})),
        };
        auto scene = scene_shot::open(engine_, ROWS, "qrc:/rows.qml", {{"decisions", decisions}, {"shares", shares}}, 80);
        const QImage shot = scene.window->grabWindow();
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(shot, dark ? "admin_rows_dark.png" : "admin_rows_light.png");

        // Every bar is 80 px; a share past 1 fills it and stays inside.
        const auto bars = all(scene.root.get(), "adminShareBar");
        const auto fills = all(scene.root.get(), "adminShareFill");
        QCOMPARE(bars.size(), 6);
        for (auto* bar : bars) QCOMPARE(bar->width(), 80.0);
        // Half of an 80 px bar is 40 px. A share of 0 and an absent share both hide the fill
        // instead of leaving a sliver.
        QCOMPARE(fills[0]->width(), 40.0);
        QVERIFY(!fills[1]->isVisible());
        QVERIFY(!fills[2]->isVisible());
        // A share of 1.2 would come to 96 px if it were not capped at the bar's width.
        QCOMPARE(fills[3]->width(), 80.0);
        // This row has the long label. Equal left edges show that the label is cut and does not
        // push its bar aside.
        QCOMPARE(scene_rect(bars[3]).left(), scene_rect(bars[0]).left());
    }

    void the_source_tip_speaks_the_language_of_the_hover() {
        // The theme still holds what the last data row before this test set, which was dark, so it
        // is set again here.
        morvane_kit::ui::Theme::instance()->set_dark(false);
        const QVariantList tiles{look(tile("1284", "Accounts", "people only")), look(tile("3", "b")),
                                 look(tile("4", "c")), look(tile("5", "d"))};
        auto scene = scene_shot::open(
            engine_, TILES, "qrc:/tiles.qml",
            {{"tiles", tiles},
             {"figure", look(tile("2.4", "Games per active player"))},
             {"keys", QVariantList{}},
             {"sourced", look(games::sourced("admin-games-started", "admin.games.started.source"))}});
        // The language changes after the page was built.
        morvane_kit::text::set_language("sv");
        auto* hoverable = find(scene.root.get(), "admin-games-started");
        QVERIFY(hoverable);
        QTest::mouseMove(scene.window, scene_rect(hoverable).center().toPoint());
        QObject* tip = nullptr;
        // The tip may not exist yet on the first tries. The assignment inside the condition
        // searches again on each try, the && keeps a null from being read, and the pointer that
        // was found stays usable afterwards.
        QTRY_VERIFY((tip = scene.root->findChild<QObject*>("adminSourceTip")) && tip->property("opened").toBool());
        QCOMPARE(tip->property("text").toString(),
                 QString::fromUtf8("Spel som startade varje dag (games.started_at, UTC). En inbjudan startar när dess sista "
                                   "spelare tackar ja."));
        // Gives the opened tip 50 ms of event handling before the text is checked and a fresh
        // image is grabbed.
        QTest::qWait(50);
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(scene.window->grabWindow(), "admin_source_tip.png");
        // The language is global, so a test added after this one would otherwise start in Swedish.
        morvane_kit::text::set_language("en");
    }

private:
    // Scenes are local to their tests and are gone before the engine is. Sharing it also means the
    // import path has to be added only once.
    QQmlEngine engine_;
};

// Creates the GUI application object that windows and mouse events need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AdminShotsTest)
#include "tst_admin_shots.moc"
