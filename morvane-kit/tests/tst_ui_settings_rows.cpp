// Settings rows: what each kind of setting shows, the order of a game's quick list,
// controls that store their value at once, and pictures of the rows in both
// appearances written into shots/.

#include <QDir>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "kit_fixture.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/settings_rows.h"
#include "morvane-kit/ui/theme.h"

// Needed for a statically linked QML plugin: it pulls the module's registration into the
// executable. Together with the import path set in initTestCase() it lets the scenes resolve
// `import Morvane.Kit`.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit;
using namespace morvane_kit::settings_view;
using settings::Choices;
using settings::ChoiceValue;
using settings::Json;
using settings::Toggle;

namespace {

// A game's own settings, worded by its own table.
constexpr std::string_view old_names[] = {"lines"};
// The first value is the one shown when nothing usable is stored. "rings" also answers to its
// older name, so a stored "lines" still selects it.
constexpr ChoiceValue markers_values[] = {{"dots", "demo.markers.dots"}, {"rings", "demo.markers.rings", old_names},
                                          {"none", "demo.markers.none"}};
constexpr Choices MARKERS{"markers", "demo.markers", markers_values, "demo"};
constexpr ChoiceValue speed_values[] = {{"calm", "demo.speed.calm"}, {"brisk", "demo.speed.brisk"}};
constexpr Choices SPEED{"speed", "demo.speed", speed_values, "demo"};
constexpr ChoiceValue board_values[] = {{"oak", "demo.board.oak"}, {"slate", "demo.board.slate"},
                                        {"moss", "demo.board.moss"}};
constexpr Choices BOARD{"board", "demo.board", board_values, "demo"};
// The last argument is the value that holds while nothing is stored: HINTS starts on, QUIET off.
// QUIET passes nullopt for the hint key and so gets a single caption line.
constexpr Toggle HINTS{"hints", "demo.hints", "demo.hints.hint", "demo", true};
constexpr Toggle QUIET{"quiet", "demo.quiet", std::nullopt, "demo", false};

// The modulo keeps an index past the table usable: 4 takes fill 4 % 3 = 1. All drawing is measured
// from the tile's own corner, as the tile need not start at 0, 0.
void board_painter(QPainter& painter, const QRectF& tile, std::size_t index) {
    static const QColor fills[] = {QColor(0xb5, 0x8b, 0x5a), QColor(0x4a, 0x55, 0x60), QColor(0x5f, 0x7d, 0x4b)};
    painter.fillRect(tile, fills[index % 3]);
    painter.fillRect(QRectF(tile.x(), tile.y(), tile.width() / 2, tile.height() / 2), fills[index % 3].lighter(130));
}
void card_painter(QPainter& painter, const QRectF& tile, std::size_t index) {
    static const QColor backs[] = {QColor(0x1a, 0x62, 0xbf), QColor(0xc2, 0x3d, 0x27), QColor(0x1b, 0x77, 0x47),
                                   QColor(0xee, 0xee, 0xee)};
    // Brush and pen are both set here because the painter arrives in an unknown state; without
    // NoPen an outline could be drawn around the back. The corner radius grows with the tile: 50
    // wide gives 4.
    painter.setBrush(backs[index % 4]);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(tile, tile.width() * 0.08, tile.width() * 0.08);
}

// A key without an entry comes back unchanged, so a missing wording shows up as the raw key in a
// compared string instead of as a blank.
QString demo_text(const QString& key) {
    static const QMap<QString, QString> words{
        {"demo.markers", "Markers"},       {"demo.markers.dots", "Dots"},       {"demo.markers.rings", "Rings"},
        {"demo.markers.none", "None"},     {"demo.speed", "Computer speed"},    {"demo.speed.calm", "Calm"},
        {"demo.speed.brisk", "Brisk"},     {"demo.board", "Board"},             {"demo.board.oak", "Oak"},
        {"demo.board.slate", "Slate"},     {"demo.board.moss", "Moss"},         {"demo.hints", "Show hints"},
        {"demo.hints.hint", "Marks the squares a piece may move to, also while another player thinks"},
        {"demo.quiet", "Quiet table"},     {"demo.rules", "Rules"}};
    return words.value(key, key);
}
const Translator game = demo_text;
const Translator kit = [](const QString& key) { return ui::text(key); };

// The factory decides the kind of control, not the Choices: MARKERS, SPEED and BOARD have the same
// type, yet become buttons, a list and picture tiles.
const settings::Setting MARKERS_BUTTONS = settings::Setting::buttons(MARKERS);
const settings::Setting SPEED_LIST = settings::Setting::list(SPEED);
const settings::Setting BOARD_PICTURES = settings::Setting::board_pictures(BOARD, board_painter);
const settings::Setting BACK_PICTURES = settings::Setting::card_pictures(settings::CARD_BACK, card_painter);
const settings::Setting HINTS_SWITCH = settings::Setting::switch_(HINTS);
const settings::Setting QUIET_SWITCH = settings::Setting::switch_(QUIET);
const settings::Setting RULES_HEADING = settings::Setting::heading("demo.rules");

// A store whose player "p" has this settings object.
settings::Store player_with(const char* section) {
    // The parsed object is filed under the same name that the store has as its player; with two
    // different names the tests' values would not be found as the current player's.
    settings::Store store;
    store.player = "p";
    store.root["players"]["p"] = Json::parse(section);
    return store;
}

// "label [hint] ^stacked: choices with * on the current | on/off"
QString describe(const Row& r) {
    QString out = r.label;
    if (!r.hint.isEmpty()) out += " [" + r.hint + "]";
    if (r.stacked) out += " ^";
    // The stacking mark is added before this return, so a stacked switch would show it. The case
    // "hints" asks for stacking and expects no mark, which proves that a switch ignores the
    // request.
    if (r.kind == Row::Kind::Switch) return out + (r.on ? " on" : " off");
    if (r.kind == Row::Kind::Heading) return "# " + out;
    QStringList choices;
    for (const auto& c : r.choices) choices << (c.current ? "*" : "") + c.label;
    return out + ": " + choices.join(' ');
}

QString keys(const std::vector<Row>& rows) {
    // One string carries both the order of the rows and which are covered, so a single comparison
    // checks the two together.
    QStringList out;
    for (const auto& r : rows) out << r.key + (r.covered ? "(dimmed)" : "");
    return out.join(' ');
}

QQuickItem* item_named(QQuickItem* in, const QString& name) {
    // Searches depth first through the visual children, starting with the item itself, and returns
    // the first match. The page and the gear list hold rows with equal names, so a caller that
    // wants a particular one starts from that list. `in` must not be null, also when it is the
    // result of another search.
    if (in->objectName() == name) return in;
    for (QQuickItem* child : in->childItems())
        if (QQuickItem* found = item_named(child, name)) return found;
    return nullptr;
}

// Both lists are required properties, so the scene can only be created with initial properties.
// The gear list keeps 16 pixels to its panel on both sides: 468 + 16 = 484, and 484 + 244 = 728 =
// 468 + 276 - 16. The tests measure against these numbers.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "Window {\n"
    "    id: w\n"
    "    required property SettingsRows page\n"
    "    required property SettingsRows gear\n"
    "    width: 760; height: 640; visible: true\n"
    "    color: Theme.page\n"
    "    SettingsRowList { objectName: \"page\"; rows: w.page; x: 24; y: 24; width: 420 }\n"
    "    Rectangle { x: 468; y: 16; width: 276; height: 608; radius: 12; color: Theme.surface\n"
    "                border.color: Theme.line }\n"
    "    SettingsRowList { objectName: \"gear\"; rows: w.gear; x: 484; y: 32; width: 244 }\n"
    "}\n";

}  // namespace

// Rows are tested at two levels. The table tests compare Row values straight from the functions
// that build them; the control and picture tests go through open(), which leaves the desk, the row
// models and the window in members until cleanup() takes them down.
class TestUiSettingsRows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Has to come before the first window is created, as Qt Quick fixes its graphics API then.
        // The software renderer lets the window be grabbed without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(MORVANE_SHOTS_DIR);
        engine_.addImportPath("qrc:/qt/qml");
        // The kit's own words, such as "Card back", are compared literally, so the language must
        // not depend on the machine.
        text::set_language("en");
    }

    void rows_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<QString>("stored");  // the player's settings object
        QTest::addColumn<QString>("row");
        QTest::newRow("buttons beside the caption, nothing stored: the first is current")
            << "markers" << false << "{}" << "Markers: *Dots Rings None";
        QTest::newRow("buttons under the caption") << "markers" << true << "{}" << "Markers ^: *Dots Rings None";
        QTest::newRow("a stored choice")
            << "markers" << false << R"({"games":{"demo":{"markers":"none"}}})" << "Markers: Dots Rings *None";
        QTest::newRow("an older name of a choice")
            << "markers" << false << R"({"games":{"demo":{"markers":"lines"}}})" << "Markers: Dots *Rings None";
        QTest::newRow("a value that names no choice shows the first")
            << "markers" << false << R"({"games":{"demo":{"markers":"stars"}}})" << "Markers: *Dots Rings None";
        QTest::newRow("a value of the wrong type shows the first")
            << "markers" << false << R"({"games":{"demo":{"markers":2}}})" << "Markers: *Dots Rings None";
        // Stacking is not asked for here, but the expected text has the mark: a list is stacked
        // whatever the caller passes, and so are pictures below.
        QTest::newRow("a list is always stacked")
            << "speed" << false << R"({"games":{"demo":{"speed":"brisk"}}})" << "Computer speed ^: Calm *Brisk";
        QTest::newRow("pictures are always stacked") << "board" << false << "{}" << "Board ^: *Oak Slate Moss";
        QTest::newRow("an app setting's card pictures")
            << "backs" << true << R"({"app":{"card_back":"green"}})" << "Card back ^: Blue Red *Green Plain";
        QTest::newRow("a switch with its hint, on by default")
            << "hints" << true << "{}"
            << "Show hints [Marks the squares a piece may move to, also while another player thinks] on";
        QTest::newRow("a switch turned off")
            << "hints" << false << R"({"games":{"demo":{"hints":false}}})"
            << "Show hints [Marks the squares a piece may move to, also while another player thinks] off";
        QTest::newRow("a switch without a hint has one caption line") << "quiet" << false << "{}" << "Quiet table off";
    }
    void rows() {
        QFETCH(QString, setting);
        QFETCH(bool, stacked);
        QFETCH(QString, stored);
        QFETCH(QString, row);
        // The data table can only name a setting by text, and this map turns the name into the
        // object. `at` throws for a name it lacks, so a mistyped row cannot pass unnoticed.
        const std::map<QString, settings::Setting> all{{"markers", MARKERS_BUTTONS}, {"speed", SPEED_LIST},
                                                       {"board", BOARD_PICTURES},    {"backs", BACK_PICTURES},
                                                       {"hints", HINTS_SWITCH},      {"quiet", QUIET_SWITCH}};
        // The temporary byte array lives to the end of this full expression, long enough for
        // player_with() to parse it; the pointer must not be kept beyond that.
        kit_fixture::Desk desk(player_with(stored.toUtf8().constData()));
        const auto& s = all.at(setting);
        const Row r = settings_view::row(s, stacked, setting == "backs" ? kit : game, desk.context);
        QCOMPARE(describe(r), row);
    }

    void a_heading_is_a_caption_of_its_own() {
        const Row r = heading("demo.rules", game);
        QCOMPARE(describe(r), QString("# Rules"));
        QVERIFY(!r.setting);
    }

    void a_heading_entry_draws_its_caption_and_holds_no_value() {
        kit_fixture::Desk desk(player_with("{}"));
        const Row r = settings_view::row(RULES_HEADING, false, game, desk.context);
        QCOMPARE(describe(r), QString("# Rules"));
        QCOMPARE(r.key, QString("heading:demo.rules"));
        QVERIFY(!r.setting);

        // Among a game's quick settings it keeps its place with the other entries.
        const settings::Setting main[] = {RULES_HEADING, MARKERS_BUTTONS, BOARD_PICTURES};
        // The board pictures are listed last but come first; the heading and the markers follow in
        // the order given.
        QCOMPARE(keys(settings_view::quick(main, {}, false, std::nullopt, game, desk.context)),
                 QString("demo.board heading:demo.rules demo.markers"));

        // Its row takes no value: neither control call stores anything under it.
        SettingsRows rows(desk.context);
        const settings::Setting list[] = {RULES_HEADING, QUIET_SWITCH};
        rows.show(list, false, game);
        rows.choose("heading:demo.rules", 0);
        rows.toggle("heading:demo.rules", true);
        // The player's whole object is compared, so a value stored under any key would show, not
        // just one under the heading's key.
        QCOMPARE(QString::fromStdString(desk.store().root.at("players").at("p").dump()), QString("{}"));

        // Drawn as the list's heading row, over the row after it.
        QQmlComponent component(&engine_);
        component.setData("import QtQuick\n"
                          "import Morvane.Kit\n"
                          "Window {\n"
                          "    id: w\n"
                          "    required property SettingsRows page\n"
                          "    width: 320; height: 120; visible: true; color: Theme.page\n"
                          "    SettingsRowList { rows: w.page; x: 16; y: 16; width: 288 }\n"
                          "}\n",
                          QUrl("qrc:/settings_heading.qml"));
        // The window refers to `rows`, which refers to the desk's context. Being declared last,
        // the window is destroyed first. The cast gives null when creation fails, which the next
        // check reports with the component's errors.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"page", QVariant::fromValue(&rows)}})));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QQuickItem* heading_row = item_named(window->contentItem(), "settings-row-heading:demo.rules");
        QQuickItem* next_row = item_named(window->contentItem(), "settings-row-demo.quiet");
        QVERIFY(heading_row && next_row);
        QVERIFY(heading_row->height() > 8);
        QVERIFY(next_row->y() >= heading_row->y() + heading_row->height());
        // The lambda calls itself by name, which needs a std::function and not `auto`. An item
        // without a text property yields an invalid variant, hence an empty string, and the search
        // goes on to its children.
        const std::function<bool(QQuickItem*)> shows_caption = [&](QQuickItem* in) {
            if (in->isVisible() && in->property("text").toString() == "Rules") return true;
            const auto children = in->childItems();
            return std::any_of(children.begin(), children.end(), shows_caption);
        };
        QVERIFY(shows_caption(heading_row));
    }

    void quick_data() {
        QTest::addColumn<bool>("offer_table");
        QTest::addColumn<QString>("covered_by");  // empty for none
        QTest::addColumn<QString>("keys");
        QTest::newRow("the table look first, then the board pictures though listed later")
            << true << "" << "board_theme demo.board demo.markers demo.hints show_playable";
        QTest::newRow("without the table look the board pictures lead")
            << false << "" << "demo.board demo.markers demo.hints show_playable";
        QTest::newRow("a covering board look dims the table look only")
            << true << "Felt" << "board_theme(dimmed) demo.board demo.markers demo.hints show_playable";
    }
    void quick() {
        QFETCH(bool, offer_table);
        QFETCH(QString, covered_by);
        QFETCH(QString, keys);
        kit_fixture::Desk desk(player_with("{}"));
        const settings::Setting main[] = {MARKERS_BUTTONS, HINTS_SWITCH, BOARD_PICTURES};
        const settings::Setting shared[] = {settings::Setting::switch_(settings::PLAYABLE)};
        const auto rows = settings_view::quick(main, shared, offer_table,
                                               covered_by.isEmpty() ? std::nullopt : std::optional(covered_by), game,
                                               desk.context);
        // The qualified name is needed because the fetched column `keys` hides the function.
        QCOMPARE(::keys(rows), keys);
        // Every quick row is stacked where the kind allows; the game's rows are worded
        // by the game, the others by the kit.
        for (const auto& r : rows) QCOMPARE(r.stacked, r.kind != Row::Kind::Switch);
        // Only the game's translator was passed in, yet the shared row at the end has the kit's
        // wording.
        QCOMPARE(rows.back().label, QString("Show which cards can be played"));
        // With the table look offered, row 0 is that look and the board moves to row 1.
        QCOMPARE(rows[offer_table ? 1 : 0].label, QString("Board"));
        if (!covered_by.isEmpty()) QCOMPARE(*rows[0].covered, QString("Felt covers the table"));
    }

    // A control used in the window stores its value, and the row shows it once redrawn.
    void controls_store_at_once_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");  // the stored JSON afterwards; "none" when removed
        // A control's name ends in the row's key and the choice's index, so markers-2 is the third
        // choice. The value is compared as JSON text: "none" in its own quotes is the stored
        // choice of that name, the bare word means that nothing is stored.
        QTest::newRow("a choice button") << "settings-choice-demo.markers-2" << "games/demo/markers" << "\"none\"";
        QTest::newRow("the first choice removes the value")
            << "settings-choice-demo.markers-0" << "games/demo/markers" << "none";
        QTest::newRow("a radio") << "settings-radio-demo.speed-1" << "games/demo/speed" << "\"brisk\"";
        QTest::newRow("a picture tile") << "settings-swatch-demo.board-1" << "games/demo/board" << "\"slate\"";
        QTest::newRow("a switch away from its default") << "settings-switch-demo.hints" << "games/demo/hints" << "false";
        QTest::newRow("a dimmed row takes no click") << "settings-choice-board_theme-1" << "app/board_theme" << "none";
    }
    void controls_store_at_once() {
        QFETCH(QString, control);
        QFETCH(QString, path);
        QFETCH(QString, value);
        // The markers start at "rings", index 1, so a click on index 0 or 2 is a real change, and
        // the case for the first choice really has a value to remove.
        auto window = open(R"({"games":{"demo":{"markers":"rings"}}})", false);
        // Usable before the window is checked, since open() creates the desk before anything in it
        // can fail.
        auto& desk = *desk_;
        QVERIFY(window);
        // The page list comes before the gear list in the scene, so a name found in both gives the
        // page's control. The table-look row is in the gear list alone.
        QQuickItem* item = item_named(window->contentItem(), control);
        QVERIFY2(item, qPrintable(control));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());

        std::vector<std::string> parts;
        for (const auto& p : path.split('/')) parts.push_back(p.toStdString());
        // The views point into the strings in `parts`, so they are made only once that vector has
        // stopped growing: a reallocation would move short strings and leave the views dangling.
        std::vector<std::string_view> views(parts.begin(), parts.end());
        // Looks the path up afresh at each call, which lets QTRY_COMPARE below poll until the
        // click has reached the store.
        auto stored = [&] {
            const Json* v = desk.store().stored(views);
            return v ? QString::fromStdString(v->dump()) : QString("none");
        };
        QTRY_COMPARE(stored(), value);
        if (value == "none") return;
        // The redraw shows the stored value as current.
        QTRY_VERIFY(std::any_of(page_->current().begin(), page_->current().end(), [&](const Row& r) {
            // A switch has no choices to compare, so it counts only if it is the hints switch and
            // now off. For the others the control's name is matched from its end:
            // "settings-choice-demo.markers-2" ends in "demo.markers" + "-" + "2".
            if (r.kind == Row::Kind::Switch) return r.key == "demo.hints" && !r.on;
            return std::any_of(r.choices.begin(), r.choices.end(), [&](const ChoiceLook& c) {
                return c.current && control.endsWith(r.key + "-" + QString::number(c.index));
            });
        }));
    }

    void shots_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void shots() {
        QFETCH(bool, dark);
        // Both stored values are other than the first choice, so the pictures show a selection
        // that had to be read from the store. Moss is index 2, the tile whose frame is checked
        // below.
        auto window = open(R"({"app":{"card_back":"red"},"games":{"demo":{"board":"moss"}}})", dark);
        QVERIFY(window);
        QTest::qWait(50);
        const QImage shot = window->grabWindow();
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath(QString("settings-rows-%1.png").arg(dark ? "dark" : "light"))));

        // Buttons sit beside the caption on the page and under it in the gear list.
        auto* beside = item_named(window->contentItem(), "settings-choice-demo.markers-0");
        auto* page_caption_row = item_named(item_named(window->contentItem(), "page"), "settings-row-demo.markers");
        QVERIFY(beside && page_caption_row);
        // Positions are taken within the row: near its top and more than 120 pixels in means on
        // the caption's line, to the right of it.
        QVERIFY(beside->mapToItem(page_caption_row, QPointF()).y() < 8);
        QVERIFY(beside->mapToItem(page_caption_row, QPointF()).x() > 120);
        auto* gear = item_named(window->contentItem(), "gear");
        // The search starts at the gear list, since from the window's root it would find the
        // page's row of the same name.
        auto* under = item_named(item_named(gear, "settings-row-demo.markers"), "settings-choice-demo.markers-0");
        QVERIFY(under);
        QVERIFY(under->mapToItem(gear, QPointF()).y() - item_named(gear, "settings-row-demo.markers")->y() > 12);

        // The switch keeps its place at the right end while its long caption wraps.
        auto* toggle = item_named(item_named(window->contentItem(), "page"), "settings-switch-demo.hints");
        QVERIFY(toggle);
        // The switch's right edge, mapped into the list, has to lie within a pixel of the list's
        // width of 420.
        const QPointF right = toggle->mapToItem(item_named(window->contentItem(), "page"), QPointF(toggle->width(), 0));
        QVERIFY2(qAbs(right.x() - 420) < 1, qPrintable(QString::number(right.x())));

        // The current picture tile is framed in the accent of the appearance.
        auto* tile = item_named(window->contentItem(), "settings-swatch-demo.board-2");
        QVERIFY(tile);
        // One pixel in from the left edge at half height falls on the frame and not on the picture
        // or a rounded corner. Scene coordinates serve as image coordinates here, which holds at a
        // device pixel ratio of 1.
        const QPointF edge = tile->mapToScene(QPointF(1, tile->height() / 2));
        const QColor frame = shot.pixelColor(edge.toPoint());
        const QColor accent = dark ? QColor(0xf0a13a) : QColor(0x9a5709);
        // Red and green have to lie within 24 of the accent: in dark mode red is 0xf0 = 240, so
        // 217 passes and 216 does not. Blue is not compared.
        QVERIFY2(qAbs(frame.red() - accent.red()) < 24 && qAbs(frame.green() - accent.green()) < 24,
                 qPrintable(frame.name()));

        // The dimmed table-look row shows its notice unfaded.
        auto* notice = item_named(item_named(gear, "settings-row-board_theme"), "settings-row-notice");
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->property("text").toString(), QString("Felt covers the table"));
    }

    void cleanup() {
        // The order matters: the window's scene refers to the row models, and these were built on
        // the desk's context, so each goes before what it uses. This runs after every test, also
        // one that never opened a window, where the resets do nothing. The theme object is shared
        // by all tests, so dark mode must not leak into the next.
        windows_.reset();
        page_.reset();
        gear_.reset();
        desk_.reset();
        ui::Theme::instance()->set_dark(false);
    }

private:
    std::shared_ptr<QQuickWindow> open(const char* stored, bool dark) {
        // Replaces any earlier desk, so row models built on the old one must be gone by now;
        // cleanup() sees to that between tests.
        desk_ = std::make_unique<kit_fixture::Desk>(player_with(stored));
        auto& desk = *desk_;
        ui::Theme::instance()->set_dark(dark);
        // The mode is set twice: on the Theme object, where the scene gets its colours, and in the
        // context's globals, for code that works from the context. Both must agree and be set
        // before the rows are built.
        desk.context.globals().install(settings::Theme{.dark = dark});
        page_ = std::make_unique<SettingsRows>(desk.context);
        // An entry holds either a setting or, with nullopt, the key of a heading's caption. None
        // asks for stacking, which puts the marker buttons beside their caption on the page. Each
        // entry brings its own translator, so the card backs can use the kit's words among the
        // game's.
        std::vector<SettingsRows::Entry> entries{
            {std::nullopt, "demo.rules", false, game}, {MARKERS_BUTTONS, {}, false, game},
            {SPEED_LIST, {}, false, game},             {BOARD_PICTURES, {}, false, game},
            {BACK_PICTURES, {}, false, kit},           {HINTS_SWITCH, {}, false, game},
            {QUIET_SWITCH, {}, false, game}};
        page_->show(std::move(entries));
        gear_ = std::make_unique<SettingsRows>(desk.context);
        const settings::Setting main[] = {MARKERS_BUTTONS, BOARD_PICTURES};
        // Offers the table look and names "Felt" as covering it, which gives the dimmed row that
        // the click and notice checks rely on.
        gear_->show_quick(main, {}, true, QString("Felt"), game);

        QQmlComponent component(&engine_);
        component.setData(SCENE, QUrl("qrc:/settings_rows.qml"));
        QObject* root = component.createWithInitialProperties(
            {{"page", QVariant::fromValue(page_.get())}, {"gear", QVariant::fromValue(gear_.get())}});
        // Callers only see an empty pointer, so the reason for a failed creation has to be printed
        // here.
        if (!root) qWarning() << component.errorString();
        windows_.reset(qobject_cast<QQuickWindow*>(root));
        if (!windows_ || !QTest::qWaitForWindowExposed(windows_.get())) return {};
        // The caller's copy ends with the test function, before cleanup() runs, so the reset there
        // drops the last owner and destroys the window while its models still exist.
        return windows_;
    }

    // Declared first and therefore destroyed last: the engine has to outlive the objects created
    // from its components.
    QQmlEngine engine_;
    std::unique_ptr<kit_fixture::Desk> desk_;
    std::unique_ptr<SettingsRows> page_;
    std::unique_ptr<SettingsRows> gear_;
    std::shared_ptr<QQuickWindow> windows_;
};

QTEST_MAIN(TestUiSettingsRows)
#include "tst_ui_settings_rows.moc"
