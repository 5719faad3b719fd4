// The Reversi board view offscreen: pictures of a few positions in each board design
// and both appearances, written into the build tree's shots/ folder with a check of
// the colours they show; and a click on a legal square that plays it.

#include <QtTest>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/reversi/src/lib/protocol.h"
#include "morvane-kit/ui/theme.h"

// The QML modules are linked in statically. These macros refer to the plugins so that the linker
// keeps them; without them the imports in SCENE would not be found.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ReversiPlugin)

using namespace reversi;
using namespace reversi::view;
using fixture::j;
using morvane_kit::ui::Theme;
namespace protocol = morvane_kit::protocol;

namespace {

// The board sits 20 px in from the window's top-left corner.
constexpr int AT = 20;

// The x and y of 20 must equal AT, and the object name is what the click test searches for. The
// window is wider than the board, so some page colour stays visible beside it. The table is a
// required property and has to be given at creation.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Reversi\n"
    "Window {\n"
    "    id: w\n"
    "    required property ReversiTable table\n"
    "    width: 380; height: 380; visible: true\n"
    "    color: Theme.page\n"
    "    ReversiBoard { objectName: \"reversi\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

// Searches depth first, the item itself before its children, and returns the first match or null.
// It follows visual children, so it also finds items made by a repeater, which need not be QObject
// children of the board.
QQuickItem* item_named(QQuickItem* in, const QString& name) {
    if (in->objectName() == name) return in;
    for (QQuickItem* child : in->childItems())
        if (QQuickItem* found = item_named(child, name)) return found;
    return nullptr;
}

int lightness(QColor c) { return c.lightness(); }

// Close enough for colours drawn through gradients, antialiasing and shadows.
bool near(QColor a, std::uint32_t rgb, int within = 40) {
    // The tolerance holds for each channel by itself, and alpha is ignored: with 0xf0a13a and 50,
    // red may be anything from 190 up.
    const QColor b = morvane_kit::color(rgb);
    return std::abs(a.red() - b.red()) <= within && std::abs(a.green() - b.green()) <= within &&
           std::abs(a.blue() - b.blue()) <= within;
}

}  // namespace

// The slots share one QML engine and one window slot. A test prepares a table, calls grab to show
// it in a new window, then checks pixels or sends clicks to that window.
class ReversiViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be chosen before the first window exists. The software renderer
        // needs no GPU, so the pictures can be made offscreen.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Saving an image does not create missing folders.
        QDir().mkpath(MORVANE_SHOTS_DIR);
        engine_.addImportPath("qrc:/qt/qml");
        morvane_kit::text::set_language("en");
    }

    // Runs after each row, failed ones included, so a dark row cannot leave the shared theme dark
    // for the next.
    void cleanup() {
        window_.reset();
        Theme::instance()->set_dark(false);
    }

    // Scene, board and appearance together form the file name, so two rows with the same three
    // values would overwrite each other's picture.
    void pictures_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("dark");
        QTest::newRow("start") << "start" << "wood" << false;
        QTest::newRow("middle") << "middle" << "wood" << false;
        QTest::newRow("middle, dark") << "middle" << "wood" << true;
        QTest::newRow("finished") << "finished" << "wood" << false;
        QTest::newRow("replay") << "replay" << "wood" << true;
        QTest::newRow("tournament") << "middle" << "tournament" << false;
        QTest::newRow("tournament, dark") << "middle" << "tournament" << true;
        QTest::newRow("slate") << "middle" << "slate" << false;
        QTest::newRow("slate, dark") << "middle" << "slate" << true;
    }
    void pictures() {
        QFETCH(QString, scene);
        QFETCH(QString, board);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", board.toStdString());
        t->fit(320, 320);
        if (scene == "replay") {
            t.shown("middle");
            // The middle position is put on the table first, then the third step takes its place.
            QVERIFY(t->replay(fixture::steps()[2]));
            t->render();
        } else if (scene == "middle") {
            t.shown("middle");
            // Bob's last disc glows, and the move list points at one legal square.
            protocol::Past bob;
            // Seats index the names from 0, so seat 1 is Bob.
            bob.seat = 1;
            bob.names = {"Ann", "Bob"};
            bob.moved = j("{\"type\":\"place\",\"row\":3,\"column\":5}");
            bob.state = fixture::position("middle").state;
            t->recent({bob});
            const protocol::Choice lit{"", std::nullopt, j("{\"type\":\"place\",\"row\":5,\"column\":5}")};
            t->light(&lit);
            // The last move and the lit square are both set before this one render, so the picture
            // shows them together.
            t->render();
        } else {
            t.shown(scene);
        }
        const QImage shot = grab(*t);
        const QString file = QString("reversi_%1_%2_%3.png").arg(scene, board, dark ? "dark" : "light");
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath(file)));

        const Board& drawn = t->board();
        // 294 / 8 is 36.75, cut to 36. The squares then take 288 px and the frame 26, so the table
        // is 314 px wide, not the full 320.
        QCOMPARE(drawn.cell, 36.0f);  // (320 − 26) / 8, whole
        const auto& p = drawn.palette;
        // On a screen with scaling the grabbed image has more pixels than the window has units:
        // 760 for a window of 380 gives a factor of 2.
        const qreal s = shot.width() / window_->width();
        // Takes board coordinates, adds the board's offset in the window and scales to image
        // pixels. The centre of square 3, 3 is 13 + 3.5 × 36 = 139 on the board, so 159 in an
        // unscaled picture.
        const auto pixel = [&](double x, double y) { return shot.pixelColor(int((AT + x) * s), int((AT + y) * s)); };
        const auto centre = [&](int row, int column) {
            return pixel(13 + (column + 0.5) * drawn.cell, 13 + (row + 0.5) * drawn.cell);
        };
        // Outside the table the page; the frame's edge; an empty square in the board's colours.
        QVERIFY(near(pixel(drawn.side() + 10, drawn.side() / 2), morvane_kit::ui::palette(dark).page, 2));
        // 20 + 0.4 is cut to 20, the board's first row of pixels. Smoothing mixes the edge with
        // the page there, hence the wide tolerance.
        QVERIFY(near(pixel(drawn.side() / 2, 0.4), p.edge, 60));
        const View* view = t->shown_view();
        // The corner may hold a disc in some scenes, so it is checked just when empty. The board
        // runs between two colours, and either end will do.
        if (view->at(0, 0) == U'.') QVERIFY(near(centre(0, 0), p.board_from) || near(centre(0, 0), p.board_to));
        // Discs in their colours.
        const auto disc_colour = [&](char32_t c) { return c == U'd' ? p.dark_from : p.light_from; };
        // Squares 3, 3 and 4, 3 are among the four filled at the start, and discs are turned but
        // never removed, so every scene has a disc there. Its colour is read from the view because
        // it may have changed sides.
        QVERIFY(near(centre(3, 3), disc_colour(view->at(3, 3)), 60));
        QVERIFY(near(centre(4, 3), disc_colour(view->at(4, 3)), 60));
        if (scene == "middle") {
            // A legal square's dot is darker than the board; the lit square has its ring
            // but an empty centre; the last disc's ring is amber.
            QVERIFY(lightness(centre(2, 5)) < lightness(centre(0, 0)) - 20);
            QVERIFY(near(centre(5, 5), p.board_from) || near(centre(5, 5), p.board_to));
            // 0.03 × 36 + 1.5 = 2.58 px below the top of the square, where the ring's line runs.
            const double ring = 0.03 * drawn.cell + 1.5;
            QVERIFY(near(pixel(13 + 5 * drawn.cell + drawn.cell / 2, 13 + 5 * drawn.cell + ring), 0xf0a13a, 50));
            // Bob's disc is at row 3, column 5. The point is 0.1 × 36 + 2 = 5.6 px below the top
            // of that square, at the middle of its width.
            QVERIFY(near(pixel(13 + 5 * drawn.cell + drawn.cell / 2, 13 + 3 * drawn.cell + 0.1 * drawn.cell + 2),
                         0xf0a13a, 60));
        }
    }

    // Loads the view through the address the protocol declares, not through SCENE, so a wrong
    // address or a QML error in the board shows up here.
    void the_declared_board_view_loads() {
        const auto url = QString::fromUtf8(PROTOCOL.qml.data(), static_cast<qsizetype>(PROTOCOL.qml.size()));
        fixture::Table t;
        QQmlComponent component(&engine_, QUrl(url));
        // Declared after the table, so the board is destroyed first and does not outlive what it
        // points to. A failed load gives null, and the component's error text says why.
        std::unique_ptr<QObject> board(component.create());
        QVERIFY2(board, qPrintable(component.errorString()));
        // setProperty answers true just for a property the object declares and a value that fits
        // its type, so this also checks the name and type of table.
        QVERIFY(board->setProperty("table", QVariant::fromValue(t.table.get())));
    }

    void a_click_on_a_legal_square_plays_it() {
        fixture::Table t;
        t->fit(320, 320);
        t.shown("middle");
        (void)grab(*t);
        // The spy counts from its creation on, so it must exist before the first click.
        QSignalSpy played(t.table.get(), &protocol::Table::played);
        auto* board = item_named(window_->contentItem(), "reversi");
        QVERIFY(board);
        // Squares are numbered row by row: row 4, column 5 is square-37. The centre is mapped to
        // scene coordinates, which are what a click on the window takes.
        const auto click = [&](int row, int column) {
            auto* square = item_named(board, QString("square-%1").arg(row * 8 + column));
            QVERIFY(square);
            const QPointF centre = square->mapToScene(QPointF(square->width() / 2, square->height() / 2));
            QTest::mouseClick(window_.get(), Qt::LeftButton, {}, centre.toPoint());
        };
        // Only a legal square shows the pointing hand.
        const auto cursor = [&](int row, int column) {
            auto* square = item_named(board, QString("square-%1").arg(row * 8 + column));
            // A hover handler is not an item, so it is missing from childItems() and has to be
            // found among the QObject children, by its class name.
            for (QObject* child : square->children())
                if (QByteArray(child->metaObject()->className()) == "QQuickHoverHandler")
                    return child->property("cursorShape").value<Qt::CursorShape>();
            // Means that no handler was found. It differs from both cursors expected below, so a
            // missing handler fails the comparison.
            return Qt::BlankCursor;
        };
        QCOMPARE(cursor(4, 5), Qt::PointingHandCursor);
        QCOMPARE(cursor(0, 0), Qt::ArrowCursor);
        QCOMPARE(cursor(3, 3), Qt::ArrowCursor);

        click(0, 0);  // empty, not legal
        click(3, 3);  // a disc
        QCOMPARE(played.count(), 0);
        click(4, 5);
        // Waits for the signal instead of expecting it straight after the click.
        QTRY_COMPARE(played.count(), 1);
        QCOMPARE(played.at(0).at(0).value<protocol::Played>().value, j("{\"type\":\"place\",\"row\":4,\"column\":5}"));
        // The board takes no second click before the next position.
        QTRY_COMPARE(t->squares()->items()[2 * 8 + 5].values["layable"], QVariant(false));
        click(2, 5);
        // Gives a wrongly sent second signal time to arrive; without the pause the count could be
        // read too early.
        QTest::qWait(20);
        QCOMPARE(played.count(), 1);
    }

private:
    // Shows the table in a fresh window and returns its picture. The window stays open in window_,
    // so the click test can go on using it; the table must live as long as the window is in use.
    QImage grab(ReversiTable& table) {
        QQmlComponent component(&engine_);
        component.setData(SCENE, QUrl("qrc:/reversi-shots.qml"));
        window_.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"table", QVariant::fromValue(&table)}})));
        // QVERIFY returns without a value and cannot be used in a function that returns an image,
        // so a failure here stops the program.
        if (!window_) qFatal("%s", qPrintable(component.errorString()));
        // Until the window is exposed nothing need have been drawn, and the grab could come out
        // blank.
        if (!QTest::qWaitForWindowExposed(window_.get())) qFatal("window not shown");
        QCoreApplication::processEvents();
        // Leaves time for bindings and layout that settle after the first frame.
        QTest::qWait(50);
        return window_->grabWindow();
    }

    // Declared before the window, so it is destroyed after it: QML objects must not outlive their
    // engine.
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};

QTEST_MAIN(ReversiViewTest)
#include "tst_reversi_view.moc"
