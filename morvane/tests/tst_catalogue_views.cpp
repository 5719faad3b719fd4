// The catalogue's views offscreen: the facts each tile and row shows, the type menu's
// rows, the menu opened by a right click and by a long press, the all-games page's
// search and chips; and pictures of the page with chips chosen, the start grid and the
// list with a picked row, and the menu open, light and dark, in shots/.

#include <QBuffer>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/catalogue/catalogue.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Names the static plugins so that the linker keeps them; the QML loaded below imports from them.
// The macro must stand at global scope.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::catalogue::Catalogue;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::GameType;
using morvane_api::types::Kind;
using morvane_api::types::Player;

namespace {

// Searches depth first and gives the first visible item with that object name, or null. A hidden
// match is passed over, and since visibility counts the parents too, an item inside a hidden one
// is not found. Callers can therefore poll it until something is shown.
QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id && item->isVisible()) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

QQuickItem* find_anywhere(QQuickWindow* window, const QString& id) {
    // Starts one level higher when the content item has a parent, so that items beside the content
    // are searched as well. The window must not be null.
    return find(window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem(), id);
}

morvane_testing::Reply png_reply(QColor colour) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(colour);
    morvane_testing::Reply r;
    r.headers = {{"content-type", "image/png"}};
    // Writes straight into the reply's body, so the encoded picture needs no copying. The buffer
    // has to be open before the image is saved to it.
    QBuffer buffer(&r.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return r;
}

// Logo and rules stay empty unless given, and the version is 1.0; catalogue_types lowers it for
// the types that are to be beta.
GameType type(std::string key, std::string name, std::uint32_t min, std::uint32_t max, std::vector<Kind> kinds,
              std::string logo = {}, std::string rules = {}) {
    GameType t;
    t.key = std::move(key);
    t.name = std::move(name);
    t.min_players = min;
    t.max_players = max;
    t.kinds = std::move(kinds);
    t.logo = std::move(logo);
    t.rules = std::move(rules);
    t.version = "1.0";
    return t;
}

// Chess and go have logos; reversi is beta, which this player (no tester) may not
// start; draughts is beta too and needs an update; "mahjong" is not built in.
std::vector<GameType> catalogue_types() {
    auto reversi = type("reversi", "Reversi", 2, 2, {Kind::Board}, {}, "/rules/reversi.md");
    reversi.version = "0.9";
    auto draughts = type("draughts", "Draughts", 2, 2, {Kind::Board}, {}, "/rules/draughts.md");
    // With this answer the type cannot start but stays reachable, and its tile shows the update in
    // place of the beta mark that 0.5 would bring.
    draughts.answer = morvane_api::types::Answer::Update;
    draughts.version = "0.5";
    auto sueca = type("sueca", "Sueca", 4, 4, {Kind::Card}, {}, "/rules/sueca.md");
    // The counts in search_and_chips_narrow_the_page rest on this list: eight types, of which
    // mahjong, sueca and tile-rummy can seat four, and of those only sueca is a card game. A type
    // added here changes them.
    return {type("chess", "Chess", 2, 2, {Kind::Board}, "/logos/chess.png", "/rules/chess.md"),
            draughts,
            type("go", "Go", 2, 2, {Kind::Board}, "/logos/go.png"),
            type("klondike", "Klondike Solitaire Deluxe", 1, 1, {Kind::Card}),
            type("mahjong", "Mahjong", 4, 4, {Kind::Tiles}),
            reversi,
            sueca,
            type("tile-rummy", "Tile Rummy", 2, 4, {Kind::Tiles})};
}

// A shell on the fixture's server with a player, open counts and the types above, ready to be
// shown in a window. The member order matters: members go in reverse, so the engine and its QML
// end before the shell they read from, and the shell before the fixture.
struct Scene {
    Fixture f;
    std::unique_ptr<Shell> shell;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

    Scene() {
        // The replies are in place before the shell is made, so that its first requests already
        // find them.
        f.server.answer("GET", "/players", data("[]"));
        f.server.answer("GET", "/logos/chess.png", png_reply(QColor("#3c6e47")));
        f.server.answer("GET", "/logos/go.png", png_reply(QColor("#8a5a2b")));
        shell = f.make();
        // Ends the program, because a QVERIFY would only return from this constructor and the test
        // would go on with a half-made scene.
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
        // The session is written only after the shell has settled, so that a late start-up answer
        // cannot overwrite these values.
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "me", .name = "Ann"};
        s.load_failure.reset();
        s.open_counts = {{"chess", 3}, {"go", 1}};
        ShellProbe::game_types(*shell) = catalogue_types();
        // Comes after the types are set, since the logo paths are in them. The wait asks for both
        // pictures, as either may arrive first.
        shell->load_logos();
        if (!QTest::qWaitFor([&] { return shell->logos().get("/logos/go.png") && shell->logos().get("/logos/chess.png"); }))
            qFatal("the logos did not arrive");
        // The values above were assigned directly, which announces nothing. The views hear of them
        // through this call, and the event loop then runs what was queued.
        shell->notify();
        QCoreApplication::processEvents();
    }
    Catalogue& catalogue() const { return *shell->catalogue_view(); }
    // Gives the values of one entry, or an empty map when the key is not in the model. Every flag
    // of an empty map reads as false, so a test that expects false should first make sure the
    // entry is there.
    QVariantMap tile(const QString& key, morvane_kit::ui::KeyedListModel* model) const {
        for (const auto& item : model->items())
            if (item.key == key) return item.values;
        return {};
    }
    // Opens the real main window around this scene's shell, and reports false with a printed
    // reason when it cannot. The shell is told of the window here and made to forget it in the
    // destructor.
    bool open_main(QSize size = {1000, 760}) {
        morvane::WindowOptions options;
        options.bounds = QRect(QPoint(0, 0), size);
        QString error;
        if (!morvane::open_main_window(engine, options, &error, shell.get())) {
            qWarning() << error;
            return false;
        }
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        return QTest::qWaitForWindowExposed(window);
    }
    // The start card's grid and list on their own, in a window of the test's.
    bool open_card() {
        engine.addImportPath("qrc:/qt/qml");
        // Set before the component is created, because the bindings in the QML below read cat as
        // soon as they are made.
        engine.rootContext()->setContextProperty("cat", &catalogue());
        QQmlComponent component(&engine);
        component.setData(R"(import QtQuick
import QtQuick.Controls.Basic
import Morvane.Kit
import "qrc:/qt/qml/Morvane/catalogue"
ApplicationWindow {
    width: 600; height: 820; visible: true
    color: Theme.page
    Column {
        x: 16; y: 16; spacing: 16
        GameTypeGrid { width: 266; catalogue: cat }
        GameTypeList { width: 560; catalogue: cat }
    }
})",
                          QUrl("qrc:/qt/qml/Morvane/catalogue_card_shot.qml"));
        auto* made = component.create();
        if (!made) {
            qWarning() << component.errors();
            return false;
        }
        // The cast gives null if the root object is no window, which the return below turns into a
        // plain failure.
        window = qobject_cast<QQuickWindow*>(made);
        return window && QTest::qWaitForWindowExposed(window);
    }
    QQuickItem* item(const QString& id) const { return find_anywhere(window, id); }
    // Mouse events take window positions, so the middle of the item is mapped to the scene first.
    QPoint centre(QQuickItem* it) const { return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint(); }
    // Saves under a name made of both arguments, for example catalogue-start-card-dark.png. A
    // failed save marks the test as failed but returns only from here, so the caller goes on.
    void shoot(const QString& name, bool dark) const {
        // Gives the window time to draw its latest state before it is grabbed.
        QTest::qWait(80);
        QVERIFY(window->grabWindow().save(
            QDir(MORVANE_SHOTS_DIR).filePath(QString("catalogue-%1-%2.png").arg(name, dark ? "dark" : "light"))));
    }
    // Runs before the members go. The engine is destroyed ahead of the shell and takes the main
    // window with it, so without this the shell would be left for a moment with a pointer to a
    // window that is gone.
    ~Scene() {
        if (shell) shell->set_window(nullptr);
    }
};

// Builds the menu as data, without a window, and lists its labels in order. Entries that are not
// rows are left out.
QStringList menu_labels(morvane::shell::Shell& shell, std::string_view key) {
    QStringList out;
    for (const auto& entry : morvane::catalogue::type_menu(shell, key).entries)
        if (const auto* row = entry.row()) out << row->label;
    return out;
}

}  // namespace

// Each test builds its own Scene, so no session carries over from one to the next. The theme does
// outlive them, which is why cleanup resets it.
class CatalogueViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Draws without a graphics card. The choice counts only if it is made before the first
        // window exists.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The types must be known before any QML that uses them is loaded, so all three
        // registrations stand here and not in a test.
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        morvane_kit::text::set_language("en");
    }
    // Runs after every data row, even a failed one, so a dark picture cannot leave the next test
    // dark.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void facts_of_each_tile_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("startable");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("beta");
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("row_rules");
        QTest::addColumn<int>("open");
        QTest::addColumn<QString>("players");
        // The 3 is what Scene puts in open_counts for chess. Types without an entry there count 0.
        QTest::newRow("startable, unpicked: no Rules") << "chess" << true << true << false << false << false << 3 << "2 players";
        QTest::newRow("beta, not startable keeps Rules") << "reversi" << false << false << true << false << true << 0 << "2 players";
        // Reachable but not startable: a click still has something to do, as it opens the update.
        QTest::newRow("update: no beta, no Rules") << "draughts" << false << true << false << true << false << 0 << "2 players";
        QTest::newRow("four seats") << "sueca" << true << true << false << false << false << 0 << "4 players";
        // Its seats are 4 to 4, but the line says why it cannot be played and leaves the number
        // out.
        QTest::newRow("not built in") << "mahjong" << false << false << false << false << false << 0 << "Not in this version";
        // A minimum and maximum that differ are joined by an en dash; equal ones, as in sueca,
        // give a single number.
        QTest::newRow("a range") << "tile-rummy" << true << true << false << false << false << 0 << "2–4 players";
        QTest::newRow("alone") << "klondike" << true << true << false << false << false << 0 << "1 player";
    }
    void facts_of_each_tile() {
        QFETCH(QString, key);
        QFETCH(bool, startable);
        QFETCH(bool, reachable);
        QFETCH(bool, beta);
        QFETCH(bool, update);
        QFETCH(bool, row_rules);
        QFETCH(int, open);
        QFETCH(QString, players);
        Scene s;
        auto all = s.tile(key, s.catalogue().all_tiles());
        auto row = s.tile(key, s.catalogue().rows());
        // Must come before the flags, since a missing tile would read as false for all of them.
        QVERIFY(!all.isEmpty());
        QCOMPARE(all["startable"].toBool(), startable);
        QCOMPARE(all["reachable"].toBool(), reachable);
        QCOMPARE(all["beta"].toBool(), beta);
        QCOMPARE(all["needsUpdate"].toBool(), update);
        QCOMPARE(all["openCount"].toInt(), open);
        QCOMPARE(all["playersLine"].toString(), players);
        // A type that has no row in the start card is checked by its tile alone.
        if (!row.isEmpty()) QCOMPARE(row["rulesShown"].toBool(), row_rules);
    }

    void a_picked_row_shows_its_rules_and_a_tile_click_toggles() {
        Scene s;
        QVERIFY(!s.tile("chess", s.catalogue().rows())["rulesShown"].toBool());
        s.catalogue().pick("chess");
        QCOMPARE(ShellProbe::session(*s.shell).picked_type, std::optional<std::string>("chess"));
        // The session changes at once and was compared directly above; the models may follow
        // later, so they are polled.
        QTRY_VERIFY(s.tile("chess", s.catalogue().rows())["rulesShown"].toBool());
        QVERIFY(s.tile("chess", s.catalogue().tiles())["picked"].toBool());
        // A type that cannot start ignores the click; one that needs the update opens it.
        s.catalogue().pick("reversi");
        QCOMPARE(ShellProbe::session(*s.shell).picked_type, std::optional<std::string>("chess"));
        QVERIFY(!s.shell->update().shown());
        // Opens the update and leaves the pick as it was, so chess is still the picked type
        // afterwards.
        s.catalogue().pick("draughts");
        QVERIFY(s.shell->update().shown());
        // Picking the picked type again clears it, hence nullopt and not chess.
        s.catalogue().pick("chess");
        QCOMPARE(ShellProbe::session(*s.shell).picked_type, std::nullopt);
        QTRY_VERIFY(!s.tile("chess", s.catalogue().tiles())["picked"].toBool());
    }

    void the_menu_offers_what_the_type_has_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("rules") << "chess" << QStringList{"Rename", "Settings", "Rules", "Info"};
        // go has no rules path in catalogue_types, so the Rules row is dropped and the others keep
        // their order.
        QTest::newRow("no rules path") << "go" << QStringList{"Rename", "Settings", "Info"};
        QTest::newRow("not built in") << "mahjong" << QStringList{"Rename", "Settings", "Info"};
    }
    void the_menu_offers_what_the_type_has() {
        QFETCH(QString, key);
        QFETCH(QStringList, labels);
        Scene s;
        QCOMPARE(menu_labels(*s.shell, key.toStdString()), labels);
    }

    void the_menu_rows_act_on_the_shell() {
        Scene s;
        auto& session = ShellProbe::session(*s.shell);
        // Set to true first, so that the check after show_info proves that opening the info page
        // closes this one.
        session.whats_new_shown = true;
        s.shell->open_rules("chess");
        QCOMPARE(session.rules_page, std::optional<std::string>("chess"));
        s.shell->show_info(std::string("go"));
        QVERIFY(!session.whats_new_shown);
        QCOMPARE(session.info_page, std::optional<std::string>("go"));
    }

    void search_and_chips_narrow_the_page() {
        Scene s;
        auto& c = s.catalogue();
        ShellProbe::session(*s.shell).browsing = true;
        s.shell->notify();
        QCoreApplication::processEvents();
        QCOMPARE(c.all_tiles()->count(), 8);
        // The search ignores case and the blanks around the text, so this finds "Tile Rummy"
        // alone.
        c.setQuery("  RUMMY ");
        QCOMPARE(c.all_tiles()->count(), 1);
        QCOMPARE(c.count_line(), QString("1 of 8 games"));
        c.setQuery("");
        // The argument is an index into the seat choices and not a number of players. Left are
        // mahjong, sueca and tile-rummy, whose maximum reaches 4.
        c.toggleSeats(3);  // 4+
        QCOMPARE(c.all_tiles()->count(), 3);
        // Narrows the three further: seats and kinds must both match, which leaves sueca. Klondike
        // is a card game too but seats only one.
        c.toggleKind(0);  // card
        QCOMPARE(c.all_tiles()->count(), 1);
        QVERIFY(c.clear_shown());
        c.clearFilter();
        QCOMPARE(c.all_tiles()->count(), 8);
        // Gives the filter something to lose, so that the empty filter after back() shows that
        // leaving the page clears it.
        c.toggleSeats(0);
        c.back();
        QVERIFY(!ShellProbe::session(*s.shell).browsing);
        QVERIFY(c.filter().empty());
    }

    void the_menu_opens_by_right_click_and_long_press_data() {
        QTest::addColumn<bool>("long_press");
        QTest::newRow("right click") << false;
        QTest::newRow("long press") << true;
    }
    void the_menu_opens_by_right_click_and_long_press() {
        QFETCH(bool, long_press);
        Scene s;
        QVERIFY(s.open_card());
        QQuickItem* row = nullptr;
        // The lookup is repeated with every try, because the row exists only once the list has
        // made its items. The second pair of parentheses holds the assignment.
        QTRY_VERIFY((row = s.item("game-type-menu-chess-row")));
        const QPoint at = s.centre(row);
        if (long_press) {
            QTest::mousePress(s.window, Qt::LeftButton, {}, at);
            // The button stays down until the menu is open and is released only afterwards; an
            // early release would make this a click. The time allowed covers the hold itself.
            QTRY_VERIFY_WITH_TIMEOUT(row->property("open").toBool(), 3000);
            QTest::mouseRelease(s.window, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(s.window, Qt::RightButton, {}, at);
            QTRY_VERIFY(row->property("open").toBool());
        }
        // The long press picked nothing.
        QCOMPARE(ShellProbe::session(*s.shell).picked_type, std::nullopt);
    }

    void shots_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void shots() {
        QFETCH(bool, dark);
        // Set before a scene is built, so the window is drawn in the wanted colours from the
        // start.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        {
            // Each block has its own scene, which ends with the block, so the two windows are
            // never open together.
            Scene s;
            ShellProbe::session(*s.shell).browsing = true;
            s.shell->notify();
            QVERIFY(s.open_main());
            QTRY_VERIFY(s.item("all-games-seats-2"));
            // Waits for the chips above, then chooses by index: 1 is the seat choice "2". The
            // picture thus shows one chip of each group chosen.
            s.catalogue().toggleSeats(1);
            s.catalogue().toggleKind(1);
            s.shoot("all-games", dark);
        }
        {
            Scene s;
            // Picked before the window opens, so the first picture already has its picked row.
            s.shell->toggle_pick("tile-rummy");
            QVERIFY(s.open_card());
            QTRY_VERIFY(s.item("game-type-menu-chess-row"));
            // Taken before the right click, as the menu would otherwise be in this picture too.
            s.shoot("start-card", dark);
            auto* row = s.item("game-type-menu-go-row");
            QTest::mouseClick(s.window, Qt::RightButton, {}, s.centre(row));
            QTRY_VERIFY(row->property("open").toBool());
            s.shoot("type-menu", dark);
        }
    }
};

QTEST_MAIN(CatalogueViewsTest)
#include "tst_catalogue_views.moc"
