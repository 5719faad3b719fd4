// The dashboard's new-game column in the real main window, offscreen: the grid with
// play alone, the list, a picked two-player type with its open games, setup, total
// and start button, and a group start with a blocked member; light and dark, into
// shots/. The picked type's card under the grid. Picking a tile low on a short window,
// or one whose setup is taller than the page, brings its start button into view, and
// Escape drops the pick.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/pictures/marks.h"
#include "morvane/start/assets.h"
#include "morvane/tests/quick_find.h"
#include "morvane/tests/shot_setup.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Runs the real shell against canned server answers and looks at what its QML window then shows.
// Window::open sets the answers, builds the shell, waits for its first loads and only then opens
// the window, so a test starts from a filled dashboard. From there a test writes session fields or
// settings by hand and calls notify, or sends real mouse and key events, and polls for items by id
// until the view has caught up. Theme and language are shared by the whole process, so cleanup
// puts them back between rows.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
namespace types = morvane_api::types;

namespace {

constexpr std::int64_t NOW = 1798675200;

// The fake server's body for /game-types. The mix of player limits feeds the different parts of
// the column: klondike and sudoku take one player, chess exactly two, and king two to four, fewer
// than the six members of the group scene. A test that needs another shape edits a copy.
const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,"version":"1.0.0",
    "strengths":[{"key":"easy","name":"Easy"},{"key":"hard","name":"Hard"}],
    "start_options":[{"key":"castle","label":"Free castling","type":"toggle","default":false,"house_rule":true}]},
  "king":{"key":"king","name":"King","description":"","min_players":2,"max_players":4,"version":"1.0.0"},
  "lastcard":{"key":"lastcard","name":"Last Card","description":"","min_players":2,"max_players":6,"version":"1.0.0"},
  "sueca":{"key":"sueca","name":"Sueca","description":"","min_players":4,"max_players":4,"version":"1.0.0"},
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2,"version":"1.0.0"},
  "reversi":{"key":"reversi","name":"Reversi","description":"","min_players":2,"max_players":2,"version":"1.0.0"},
  "klondike":{"key":"klondike","name":"Klondike","description":"","min_players":1,"max_players":1,"version":"1.0.0"},
  "sudoku":{"key":"sudoku","name":"Sudoku","description":"","min_players":1,"max_players":1,"version":"1.0.0",
    "daily_puzzle":true}})";

// The search answer: four chess games with one seat left in each. Only o0 carries a house rule, so
// the list has a row with one and rows without. The count is written by hand and has to follow the
// loop's bound.
QByteArray open_games() {
    Json list = Json::array();
    for (int i = 0; i < 4; ++i)
        list.push_back({{"id", "o" + std::to_string(i)},
                        {"game_type", "chess"},
                        {"open_seats", 1},
                        {"seats", 2},
                        {"started_by", "x"},
                        {"options", Json::object()},
                        {"house_rules", i == 0 ? Json{{"castle", true}} : Json::object()},
                        {"waiting_since", "2026-12-30T20:00:00Z"},
                        {"runs_out_at", "2027-01-07T00:00:00Z"}});
    return QByteArray::fromStdString(Json{{"open_games", list}, {"count", 4}}.dump());
}

// One dashboard with everything it stands on. Members are destroyed in reverse order, so the
// engine goes before the shell its QML reads, and the shell before the fixture with the server and
// desktop it was made from. Keep that order when adding a member.
struct Window {
    Fixture f;
    std::unique_ptr<morvane::shell::Shell> shell;
    morvane::shell::Shell::Session* s = nullptr;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

    // Returns false when a wait runs out or no window comes up, so callers wrap it in QVERIFY. The
    // session pointer is null until this has got through its first wait, which is why tests change
    // session state after it and not before.
    bool open(QSize size, const QByteArray& types = TYPES) {
        // The answers are in place before the shell is made, since it may ask for them as soon as
        // it starts.
        f.server.answer("GET", "/players", data("[]"));
        f.server.answer("GET", "/games/active",
                        data(R"({"k1":{"id":"k1","game_type":"klondike","players":[{"id":"me","name":"Ann"}],)"
                             R"("current_player":"me","created_at":1798600000,"updated_at":1798670000,"sequence":1}})"));
        f.server.answer("GET", "/games/completed", data("{}"));
        f.server.answer("GET", "/open-games/mine", data("[]"));
        f.server.answer("GET", "/game-types", data(types));
        f.server.answer("GET", "/open-games/search", data(open_games()));
        // Seven chess games are counted here while the search lists four, so the total and the
        // listed rows can be told apart. The picked scene expects both rows and the
        // open-of-type-all entry.
        f.server.answer("GET", "/open-games/counts", data(R"({"chess":7,"king":3,"lastcard":3})"));
        shell = f.make("tok");
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) return false;
        s = &ShellProbe::session(*shell);
        // The id matches the player and current_player of game k1 above, so that game is the
        // player's own and waits for a move. The parameter named types does not get in the way
        // here: a name before :: is looked up among namespaces and types, not variables.
        s->own_player = types::Player{.id = "me", .name = "Ann"};
        s->seats_computers = true;
        f.desk.edit().set_player("me");
        shell->load_game_types();
        shell->load_games();
        // Idle tasks alone would not show that the game types have come, so the list itself must
        // be filled as well. Opening the window earlier would let a test meet a half-filled grid.
        if (!QTest::qWaitFor([&] {
                return !s->games_task.running() && !s->open_games_task.running() &&
                       !ShellProbe::game_types(*shell).empty();
            }))
            return false;
        // An entry for sudoku that holds no value. The grid scene expects the daily sudoku item to
        // be visible in this state.
        s->dailies["sudoku"] = std::nullopt;
        engine.addImageProvider("assets", new morvane::assets::ImageProvider);
        QString error;
        window = shot_setup::open(engine, *shell, QRect(QPoint(0, 0), size), &error);
        return window != nullptr;
    }
    QQuickItem* find(const char* id) const { return quick_find::find(window, id); }
    // The grid's tile of the type, by its name.
    QQuickItem* tile(const QString& name) const {
        // Counts up until a number has no tile, so it relies on tiles being numbered from 0
        // without a gap. The result is null when no tile has the name, and callers poll because
        // tiles can appear or be renamed after a notify.
        for (int i = 0;; ++i) {
            auto* t = quick_find::find(window, QString("game-tile-%1").arg(i).toUtf8().constData());
            if (!t || t->property("label").toString() == name) return t;
        }
    }
    // Clicks the middle of the item in scene coordinates. The item has to lie inside the window at
    // that moment; nothing here scrolls to it.
    void click(QQuickItem* item) const {
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    // Runs before the members go, so the shell lets go of the window while it still exists. The
    // shell is null when open was never called.
    ~Window() {
        if (shell) shell->set_window(nullptr);
    }
};

}  // namespace

class StartColumnShotsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first window. A fixed zone without summer time keeps drawn times the
    // same on each machine.
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }
    // Runs after each data row, also when a check has ended the test early, so a dark or Swedish
    // row does not colour the next one.
    void cleanup() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        morvane_kit::text::set_language("en");
    }

    // At the window's usual size, before and after a pick, every shown text of the
    // dashboard is drawn whole.
    void every_text_fits_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("sv") << "sv";
    }
    void every_text_fits() {
        QFETCH(QString, language);
        Window w;
        // The desktop's languages are set before open because the shell is made in there. The text
        // language is set beside it so that both agree from the first frame.
        w.f.desk.languages = {language.toStdString()};
        morvane_kit::text::set_language(language.toStdString());
        QVERIFY(w.open(QSize(1120, 860)));
        QTRY_VERIFY(w.find("game-tile-0"));
        QTest::qWait(80);
        QStringList unfit = text_fit::unfit(w.window);
        // The picture is saved before the result is checked, so a failing row still leaves an
        // image to look at. The same order holds after the pick.
        QVERIFY(shot_setup::save(w.window->grabWindow(), QString("dashboard-fit-%1.png").arg(language)));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        auto* tile = w.find("game-tile-0");
        // Clicks 20 pixels in from the tile's corner.
        QTest::mouseClick(w.window, Qt::LeftButton, {}, tile->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_VERIFY(w.find("start-game") && w.find("start-game")->isVisible());
        QTest::qWait(120);
        unfit = text_fit::unfit(w.window);
        QVERIFY(shot_setup::save(w.window->grabWindow(), QString("dashboard-fit-picked-%1.png").arg(language)));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
    }

    void shows_the_column_data() {
        // The test below fetches both a scene and a dark flag, so each row made here has to carry
        // the two columns.
        shot_setup::scene_rows({"grid", "list", "picked", "group"});
    }
    void shows_the_column() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Window w;
        // Short enough that the start cards leave some types to "All games".
        QVERIFY(w.open(scene == "grid" || scene == "list" ? QSize(1280, 600) : QSize(1280, 1500)));
        // Stored after the window is open, so the scene also covers a change of the setting in a
        // running dashboard. The notify further down makes the view read it.
        if (scene == "list") morvane_kit::settings::set_stored({"app", "start_card"}, Json("list"), w.f.desk.context);
        if (scene == "picked") {
            w.shell->toggle_pick("chess");
            // The total is put straight into the session, so the scene does not hang on a server
            // answer for it. It has to name the picked type, chess.
            w.s->running_total = types::RunningTotal{"chess", Json::object(), 42, 3, 14, true};
        }
        if (scene == "group") {
            // Di is blocked and also a member of the group below, which is what makes her seat p4
            // shown but disabled.
            w.s->circle.blocked = {{.id = "p4", .name = "Di"}};
            types::Group g;
            g.id = "g1";
            g.name = "Thursday cards";
            for (auto [id, name] : {std::pair{"me", "Ann"}, {"p2", "Bo"}, {"p3", "Cy"}, {"p4", "Di"}, {"p5", "Ed"}, {"p6", "Flo"}})
                g.members.push_back({.id = id, .name = name});
            // The group is set first and the type picked after it. King takes at most four while
            // the group has six members, so not everyone fits; the checks below expect the notice
            // and a disabled start button.
            w.shell->start_with_group(g);
            w.shell->toggle_pick("king");
        }
        // The fields above were written behind the shell's back, so the view learns of them only
        // through this call.
        w.shell->notify();
        QTRY_VERIFY(w.find("new-game-title"));
        if (scene == "grid") {
            for (const char* id : {"start-card-list", "start-card-grid", "new_game.kind.all", "alone-continue-klondike",
                                   "alone-new-klondike", "alone-sudoku", "alone-daily-sudoku", "all-games-tile",
                                   "anyone-home-0", "anyone-home-2"})
                QTRY_VERIFY2(w.find(id) && w.find(id)->isVisible(), id);
            // The grid has its own all-games-tile; the entry called all-games belongs to the list
            // and is hidden here, though it exists. The list scene checks the reverse.
            QVERIFY(!w.find("all-games")->isVisible());
        }
        if (scene == "list") {
            QTRY_VERIFY(w.find("all-games") && w.find("all-games")->isVisible());
            // The page scrolls to its end, where the entry sits.
            QQuickItem* page = w.find("dashboard-side");
            while (page && !page->inherits("QQuickFlickable")) page = page->parentItem();
            // The walk above goes up the parents until it meets the flickable, matched by class
            // name because Qt has no public C++ header for it. It ends in null when the column is
            // not inside one.
            QVERIFY(page);
            // The last position is the content's height less the view's: content of 900 in a view
            // of 600 ends at 300.
            page->setProperty("contentY", page->property("contentHeight").toDouble() - page->height());
        }
        if (scene == "picked")
            for (const char* id : {"open-of-type-row-0", "take-open-2", "open-of-type-all", "running-total", "high-scores",
                                   "start-game"})
                QTRY_VERIFY2(w.find(id) && w.find(id)->isVisible(), id);
        if (scene == "group") {
            QTRY_VERIFY(w.find("seat-p4"));
            // The seat must be found and still be disabled; a missing seat would not count as
            // blocked.
            QVERIFY(!w.find("seat-p4")->isEnabled());
            QVERIFY(w.find("group-seats-notice")->isVisible());
            QVERIFY(!w.find("start-game")->isEnabled());
        }
        QTest::qWait(80);
        auto* side = w.find("dashboard-side");
        QVERIFY(side);
        // The column's rectangle in window coordinates with a 16 pixel border. In the short
        // windows the column can reach past the edge, so the crop is cut to the window;
        // QImage::copy would fill the part outside with blank pixels.
        const QRectF r = side->mapRectToScene(side->boundingRect()).adjusted(-16, -16, 16, 16);
        const QImage shot = w.window->grabWindow().copy(r.toRect().intersected(QRect(QPoint(), w.window->size())));
        QVERIFY(shot_setup::save(shot, QString("start-column-%1-%2.png").arg(scene, dark ? "dark" : "light")));
    }

    // A picked tile's card under the grid: its name (cut when too long), players line,
    // Beta pill and Rules, which opens the type's rules and asks for them.
    void the_picked_card_opens_the_rules_data() {
        // An empty own_name means that no name is stored and the server's name shows.
        QTest::addColumn<QString>("own_name");
        QTest::newRow("server's name") << "";
        QTest::newRow("long own name") << "The chess we play on Thursday nights";
    }
    void the_picked_card_opens_the_rules() {
        QFETCH(QString, own_name);
        QByteArray types = TYPES;
        // The searched text must match TYPES byte for byte, or the replace changes nothing and
        // chess stays at 1.0.0 without rules. The new text lowers the version to 0.9.0, which the
        // Beta pill check relies on, and adds the path the Rules button asks for.
        types.replace(R"("name":"Chess","description":"","min_players":2,"max_players":2,"version":"1.0.0",)",
                      R"("name":"Chess","description":"","min_players":2,"max_players":2,"version":"0.9.0",)"
                      R"("rules":"/rules/chess.md",)");
        Window w;
        w.f.server.answer("GET", "/rules/chess.md", data("# Chess"));
        QVERIFY(w.open(QSize(1120, 860), types));
        // Set after open, which assigns own_player as a whole and would wipe an earlier flag.
        w.s->own_player->beta_tester = true;
        if (!own_name.isEmpty())
            morvane_kit::settings::set_stored({"app", "game_names", "chess"}, Json(own_name.toStdString()), w.f.desk.context);
        w.shell->notify();
        const QString name = own_name.isEmpty() ? QString("Chess") : own_name;
        // The tile takes the pick once the beta tester may start the type.
        QTRY_VERIFY(w.tile(name) && w.tile(name)->property("checkable").toBool());
        // The card exists before the pick and is merely hidden, so find gives an item here and not
        // null.
        QVERIFY(!w.find("picked-card")->isVisible());
        w.click(w.tile(name));
        // With nothing picked yet the value reads as an empty text, so the poll can go on
        // comparing until the click has taken effect.
        QTRY_COMPARE(w.s->picked_type.value_or(""), std::string("chess"));
        QTRY_VERIFY(w.find("picked-card")->isVisible());
        QTRY_VERIFY(w.find("picked-rules") && w.find("picked-rules")->isVisible());
        auto* card = w.find("picked-card");
        auto* title = w.find("picked-card-name");
        // The text property keeps the full name even when the drawn name is cut; the cut itself is
        // checked by truncated further down.
        QCOMPARE(title->property("text").toString(), name);
        QCOMPARE(w.find("picked-card-players")->property("text").toString(), QString("2 players"));
        QVERIFY(w.find("picked-card-beta")->isVisible());
        // It sits under the tiles and says where it was laid out.
        auto* grid_tile = w.tile(name);
        // The card's top edge must lie below the tile's bottom edge. Both are mapped to the scene,
        // as the two items can have different parents.
        QTRY_VERIFY(card->width() > 0 &&
                    card->mapToScene(QPointF(0, 0)).y() > grid_tile->mapToScene(QPointF(0, grid_tile->height())).y());
        auto* column = w.shell->dashboard_view()->start_column();
        // The view reports its bounds in the coordinates of the card's parent, so they are
        // compared with x and y and not with the scene position.
        QTRY_COMPARE(column->card_bounds(), std::optional(QRectF(card->x(), card->y(), card->width(), card->height())));

        QTest::qWait(80);
        const QStringList unfit = text_fit::unfit(w.window);
        auto* side = w.find("dashboard-side");
        // The crop reaches 120 pixels above the card so the tiles over it are in the picture.
        const QRectF r = card->mapRectToScene(card->boundingRect()).adjusted(-16, -120, 16, 16);
        QVERIFY(shot_setup::save(w.window->grabWindow().copy(r.toRect().intersected(QRect(QPoint(), w.window->size()))),
                                 QString("start-column-card-%1.png").arg(own_name.isEmpty() ? "name" : "long-name")));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        QVERIFY(side);
        // True for the long name and false for the short one, so both a missing cut and a needless
        // one fail.
        QCOMPARE(title->property("truncated").toBool(), !own_name.isEmpty());

        // One click has four results, each awaited on its own: the page is chosen, the request
        // goes out, the text arrives in the shell, and the way back is shown.
        w.click(w.find("picked-rules"));
        QTRY_COMPARE(w.s->rules_page.value_or(""), std::string("chess"));
        QTRY_VERIFY(std::ranges::any_of(w.f.server.requests(), [](const auto& q) { return q.path == "/rules/chess.md"; }));
        QTRY_VERIFY(w.shell->rules_of("chess").has_value());
        QTRY_VERIFY(w.find("rules-back") && w.find("rules-back")->isVisible());
    }

    // A setup taller than the view at the usual size comes up until its top is in
    // sight, though it fills in after the pick (the start button is a scroll further),
    // and the page stays where the player scrolls it after that.
    void a_tall_setup_comes_up_to_its_top() {
        // Eight described toggles go to Last Card to make its setup taller than an 800 pixel
        // window. The local name types hides the namespace for plain use only; types::RunningTotal
        // below still finds the namespace.
        Json types = Json::parse(TYPES.toStdString());
        Json options = Json::array();
        for (int i = 0; i < 8; ++i)
            options.push_back({{"key", "o" + std::to_string(i)},
                               {"label", "Rule " + std::to_string(i)},
                               {"description", "What this rule changes, in a line or two."},
                               {"type", "toggle"},
                               {"default", false}});
        types["lastcard"]["start_options"] = options;
        Window w;
        QVERIFY(w.open(QSize(1120, 800), QByteArray::fromStdString(types.dump())));
        auto* scroller = w.find("new-game-slot");
        while (scroller && !scroller->inherits("QQuickFlickable")) scroller = scroller->parentItem();
        QVERIFY(scroller);
        QTRY_VERIFY(w.tile("Last Card") && w.tile("Last Card")->property("checkable").toBool());
        w.click(w.tile("Last Card"));
        QTRY_VERIFY(w.find("start-game") && w.find("start-game")->isVisible());
        auto* start = w.find("start-game");
        auto* panel = w.find("picked-panel");
        // Measured from the top of the view, not of the content, so it changes as the page
        // scrolls. It is a function because each poll needs a fresh value.
        const auto panel_top = [&] { return panel->mapToItem(scroller, QPointF(0, 0)).y(); };
        // Without a panel taller than the view the start button would fit as well, and the checks
        // below would prove nothing about stopping at the top.
        QTRY_VERIFY(panel->height() > scroller->height());
        // The panel rests 16 pixels under the view's top edge; the tolerance allows for fractions
        // left by scrolling.
        QTRY_VERIFY(std::abs(panel_top() - 16) < 1);
        QVERIFY(start->mapToItem(scroller, QPointF(0, 0)).y() > scroller->height());
        // The request to bring the pick into view must be used up by now, or later growth of the
        // panel could move the page again.
        QVERIFY(!w.s->reveal_pick);
        QVERIFY(shot_setup::save(w.window->grabWindow(), QString("start-column-tall-setup.png")));
        const QStringList unfit = text_fit::unfit(w.window);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));

        // Once the player acts in the setup, the page stays where it is as the panel grows.
        const double placed = scroller->property("contentY").toDouble();
        // A real click on a toggle stands for the player acting. The total set after it adds
        // height to the panel, which is what could pull the page along.
        auto* rule = quick_find::find(w.window, "toggle-0");
        QVERIFY(rule);
        w.click(rule);
        QTRY_COMPARE(rule->property("text").toString(), QString("On"));
        w.s->running_total = types::RunningTotal{"lastcard", Json::object(), 42, 3, 14, true};
        w.shell->notify();
        QTRY_VERIFY(w.find("running-total") && w.find("running-total")->isVisible());
        // A wrong scroll could come some frames after the total shows, so the position is compared
        // after a short wait.
        QTest::qWait(50);
        QCOMPARE(scroller->property("contentY").toDouble(), placed);
    }

    // Scrolled back up by the player, the page stays there as the panel grows.
    void a_scroll_ends_the_following() {
        Window w;
        QVERIFY(w.open(QSize(1000, 560)));
        auto* scroller = w.find("new-game-slot");
        while (scroller && !scroller->inherits("QQuickFlickable")) scroller = scroller->parentItem();
        QVERIFY(scroller);
        QTRY_VERIFY(w.tile("Last Card") && w.tile("Last Card")->property("checkable").toBool());
        // The tile into view first, where the player would click it.
        auto* tile = w.tile("Last Card");
        // How far the tile's bottom lies under the window's edge. With the bottom at 600 in a
        // window 560 high this is 40, the page moves to 56, and the tile ends at 544, 16 pixels
        // clear of the edge.
        const double below = tile->mapToScene(QPointF(0, tile->height())).y() - w.window->height();
        if (below > 0) scroller->setProperty("contentY", below + 16);
        // Lets the scrolled page be drawn before the click is aimed at the tile's new place.
        QVERIFY(quick_find::next_frame(w.window));
        const double before = scroller->property("contentY").toDouble();
        w.click(tile);
        // The pick must first move the page by itself; otherwise staying at the top later would
        // show nothing.
        QTRY_VERIFY(scroller->property("contentY").toDouble() > before);
        auto* start = w.find("start-game");
        QTRY_VERIFY(start->mapToScene(QPointF(0, start->height())).y() <= w.window->height());
        // Stands for the player scrolling back up. The total then makes the panel taller, and the
        // page has to remain at 0.
        scroller->setProperty("contentY", 0.0);
        w.s->running_total = types::RunningTotal{"lastcard", Json::object(), 42, 3, 14, true};
        w.shell->notify();
        QTRY_VERIFY(w.find("running-total") && w.find("running-total")->isVisible());
        QTest::qWait(50);
        QCOMPARE(scroller->property("contentY").toDouble(), 0.0);
    }

    // A tile picked low on a short window brings its panel into view; Escape drops it.
    void a_pick_scrolls_its_panel_into_view() {
        Window w;
        QVERIFY(w.open(QSize(1000, 560)));
        QTRY_VERIFY(w.find("game-tile-0"));
        auto* scroller = qobject_cast<QQuickItem*>(w.find("new-game-slot"));
        QVERIFY(scroller);
        auto* tile = w.find("game-tile-0");
        QTest::mouseClick(w.window, Qt::LeftButton, {}, tile->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_VERIFY(w.s->picked_type.has_value());
        QTRY_VERIFY(w.find("start-game") && w.find("start-game")->isVisible());
        auto* start = w.find("start-game");
        // The panel's bottom comes up into the window.
        QTRY_VERIFY(start->mapToScene(QPointF(0, start->height())).y() <= w.window->height());
        QVERIFY(!w.s->reveal_pick);
        // Key events go to the item with focus, so Escape would be lost while there is none.
        QTRY_VERIFY(w.window->activeFocusItem());
        QTest::keyClick(w.window, Qt::Key_Escape);
        QTRY_VERIFY(!w.s->picked_type);
        // Dropping the pick hides the start button; the item itself is still expected to be found.
        QTRY_VERIFY(!w.find("start-game")->isVisible());
    }
};

QTEST_MAIN(StartColumnShotsTest)
#include "tst_start_column_shots.moc"
