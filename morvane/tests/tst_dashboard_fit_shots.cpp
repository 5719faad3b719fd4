// Every shown text of the dashboard is drawn whole, in the real main window offscreen,
// in each of the five languages at the usual size, at the smallest, at a laptop's
// smallest and on two wide screens, where the page keeps a readable width: every section,
// the what's-new card, the start column with its Play-alone rows (a game to go on with
// and the day's puzzle), top to end; the Play-alone names are never cut. The same for
// the update page in each of its steps. The pictures go to shots/.

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane/tests/quick_find.h"
#include "morvane/tests/shell_window.h"
#include "morvane/update/update_state.h"
#include "morvane/update/updater.h"

// Signs a shell in against canned server answers, opens the main window at a given size and
// language, and collects each text that does not fit while the page is scrolled from top to
// bottom. One table of languages and sizes feeds both tests. The dashboard test also measures
// where the card, the columns and the rows stand; the update test swaps in an updater that does no
// work and keeps the report callback, through which the test itself moves the page from step to
// step. The language is set for the whole process, so each Window sets it before the shell starts.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_window;
namespace update = morvane::update;

namespace {

const Json ME = {{"id", "me"}, {"name", "Ann"}};
const Json BO = {{"id", "bo"}, {"name", "Bo Lindqvist"}};
// Seconds since 1970: midnight UTC at the start of 2026-12-31. The dates written as text in
// every_section() are chosen around it.
constexpr std::int64_t NOW = 1798675200;

// Builds a game from defaults and lays the given fields over them. The static time drops by 1800
// before each use, so the first game made has NOW - 2400, the second NOW - 4200, and no two share
// an update time. It keeps falling from one Window to the next within a run.
Json game(const std::string& id, Json extra, const std::string& type = "chess") {
    static std::int64_t updated = NOW - 600;
    Json g{{"id", id},
           {"game_type", type},
           {"players", Json::array({ME, BO})},
           {"current_player", "bo"},
           {"created_at", NOW - 3 * 86400},
           {"updated_at", updated -= 1800},
           {"sequence", 1},
           {"options", Json::object()}};
    // Given keys replace the defaults whole: the klondike game's "players" takes the place of the
    // pair, it is not added to it.
    g.update(extra);
    return g;
}

// The two types for a single player, klondike and sudoku, are the ones looked for in the
// Play-alone rows; sudoku's daily_puzzle goes with the "alone-daily-sudoku" item.
const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,"replay":true},
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2},
  "lastcard":{"key":"lastcard","name":"Last Card","description":"","min_players":2,"max_players":6},
  "klondike":{"key":"klondike","name":"Klondike","description":"","min_players":1,"max_players":1},
  "sudoku":{"key":"sudoku","name":"Sudoku","description":"","min_players":1,"max_players":1,"daily_puzzle":true}})";

// Games in every section: the player's turn, alone, waiting, open and finished.
Lists every_section() {
    Lists lists;
    // The braces are evaluated left to right, so the games are made, and grow older, in the order
    // they are written.
    lists.active = games_map({game("t1", {{"current_player", "me"}, {"chat_unread", 3}}),
                              game("t2", {{"invitation", {{"started_by", "bo"}, {"accepted", Json::array()}}}}, "go"),
                              game("k1", {{"players", Json::array({ME})}, {"current_player", "me"}}, "klondike"),
                              game("w1", {{"current_player", "bo"}}, "lastcard")});
    lists.finished = games_map({game("f1", {{"winners", Json::array({"me"})}}),
                                game("f2", {{"winners", Json::array({"bo"})}, {"ended_by_claim", true}})});
    // Against NOW this invitation has waited two days, its computer_from is a day past, and it
    // runs out in five days.
    lists.mine = QByteArray::fromStdString(Json::array({Json{{"id", "o1"},
                                                             {"game_type", "chess"},
                                                             {"open_seats", 1},
                                                             {"started_by", "me"},
                                                             {"options", Json::object()},
                                                             {"waiting_since", "2026-12-29T00:00:00Z"},
                                                             {"runs_out_at", "2027-01-05T00:00:00Z"},
                                                             {"computer_from", "2026-12-30T00:00:00Z"}}})
                                               .dump());
    lists.types = TYPES;
    lists.counts = R"({"chess":7,"lastcard":3})";
    return lists;
}

// Stands in for the real updater: nothing is fetched or restarted, and the page moves only when a
// test calls the kept report.
class QuietUpdater : public update::Updater {
public:
    // Moved into the member so that it can still be called after this returns; another download
    // replaces it.
    void download(update::Report report, morvane_kit::Context&) override { last = std::move(report); }
    void restart(morvane_kit::Context&) override {}
    update::Report last;
};

struct Window : ShellWindow {
    // Held here as well as given to the shell, so a test can reach the kept report.
    std::shared_ptr<QuietUpdater> updater = std::make_shared<QuietUpdater>();

    // The order matters: language, notes and server answers are in place before start(), the
    // updater is set once there is a shell, and the session is written only after sign-in.
    explicit Window(const QString& language) {
        f.desk.languages = {language.toStdString()};
        morvane_kit::text::set_language(language.toStdString());
        // Notes the player has not read yet: the what's-new card stands.
        f.desk.edit().set_device("app_notes_seen", Json("0.30.0"));
        f.server.answer("GET", "/app/changes",
                        data(R"([{"version":"99.0.0","date":"2027-01-12","changes":[{"kind":"new","text":"Rooms for clubs"}]}])"));
        answer(every_section());
        QVERIFY(start("tok"));
        shell->set_updater(updater);
        QVERIFY(sign_in());
        // Written straight into the session after sign-in, then announced by notify() so the page
        // takes them up.
        session().seats_computers = true;
        session().dailies["sudoku"] = std::nullopt;
        shell->notify();
    }
    // Climbs from a named item to the nearest scrolling view around it, or gives nullptr when the
    // item or such a view is not there. The class is asked for by name, which also accepts types
    // derived from it.
    QQuickItem* scroller(const char* inside) const {
        QQuickItem* at = item(inside);
        while (at && !at->inherits("QQuickFlickable")) at = at->parentItem();
        return at;
    }
    // The first scrolling view under the item.
    static QQuickItem* flickable_in(QQuickItem* at) {
        // A null item comes straight back as null, so the caller needs only one check. The
        // outermost view on the first branch that has one wins.
        if (!at || at->inherits("QQuickFlickable")) return at;
        for (auto* child : at->childItems())
            if (auto* found = flickable_in(child)) return found;
        return nullptr;
    }
    // The page at each of its scroll positions top to end: what does not fit, named by
    // where it stood.
    QStringList unfit_top_to_end(QQuickItem* flick) const {
        QStringList found;
        // How far the page can scroll, and zero when all of it is in view; the loop then measures
        // once and stops.
        const double room = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
        // Half a view at a time, so a line cut by the edge at one position stands clear of it at
        // another. With a view of 800 and a content of 1500 the positions are 0, 400 and 700. The
        // view must have a height above zero, or the step would never advance.
        for (double y = 0;; y += flick->height() / 2) {
            flick->setProperty("contentY", std::min(y, room));
            // Measured only after a frame has been drawn at the new position, since lines scrolled
            // into view may still be settling.
            quick_find::next_frame(window);
            QTest::qWait(40);
            for (const auto& line : text_fit::unfit(window, {.stubs = true}))
                found << QString("at %1: %2").arg(std::min(y, room)).arg(line);
            if (y >= room) break;
        }
        // Back to the top, so what runs next starts from a known place.
        flick->setProperty("contentY", 0.0);
        return found;
    }
};

// Gives "1120x860", used in row names and in picture names alike.
QString size_name(QSize size) { return QString("%1x%2").arg(size.width()).arg(size.height()); }

}  // namespace

class DashboardFitShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        // Clock times on the page then read the same on every machine, whatever its own zone.
        qputenv("TZ", "UTC0");
    }
    void cleanup() { morvane_kit::text::set_language("en"); }

    // Shared by both tests. The _data ending keeps Qt Test from running it as a test of its own.
    // Five languages by five sizes make 25 rows each.
    void rows_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const auto language : morvane_kit::text::LANGUAGES)
            // The usual size, the floor, the smallest on a 1366 × 768 laptop, and two wide screens.
            for (const QSize size :
                 {QSize(1120, 860), QSize(672, 480), QSize(1032, 688), QSize(1920, 1080), QSize(2560, 1440)}) {
                // The length is passed along, as a view of characters need not end in a zero.
                const QString code = QString::fromUtf8(language.data(), qsizetype(language.size()));
                QTest::newRow(qPrintable(code + " " + size_name(size))) << code << size;
            }
    }

    void every_dashboard_text_fits_data() { rows_data(); }
    void every_dashboard_text_fits() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        Window w(language);
        QVERIFY(w.open(size));
        // All of these must be there before anything is measured, or a late item would go
        // unchecked; the id is the message, so a timeout names what was missing.
        for (const char* id : {"page-dashboard", "whats-new-done", "whats-new-title", "whats-new-notes", "play-alone",
                               "alone-continue-klondike", "alone-new-klondike", "alone-daily-sudoku", "game-tile-0"})
            QTRY_VERIFY2(w.item(id), id);
        // A toast lies over the page and would hide parts of it in the pictures.
        shot_setup::dismiss_toasts(*w.shell);
        QTest::qWait(80);
        const QRect window_box(QPoint(), size);
        w.shoot(QString("dashboard-fit-%1-%2.png").arg(language, size_name(size)));
        auto* side = w.item("dashboard-side");
        // The column with a margin of 16 on each side, cut to the window below because it may
        // reach past the bottom.
        const QRectF column = side->mapRectToScene(side->boundingRect()).adjusted(-16, -16, 16, 16);
        QVERIFY(shot_setup::save(w.window->grabWindow().copy(column.toRect().intersected(window_box)),
                                 QString("dashboard-fit-column-%1-%2.png").arg(language, size_name(size))));
        // Climbs from the button to the box drawn around it, which is the card to cut out.
        auto* card = w.item("whats-new-done")->parentItem();
        while (card && !card->inherits("morvane_kit::ui::BoxItem")) card = card->parentItem();
        QVERIFY(card);
        QVERIFY(shot_setup::save(w.window->grabWindow().copy(card->mapRectToScene(card->boundingRect()).toRect().intersected(window_box)),
                                 QString("whats-new-card-%1-%2.png").arg(language, size_name(size))));

        // The Play-alone names take the room they need, beside the pill and the button
        // or over them.
        for (const char* id : {"alone-name-klondike", "alone-name-sudoku"}) {
            auto* name = w.item(id);
            QVERIFY2(name, id);
            QVERIFY2(!name->property("truncated").toBool(), qPrintable(name->property("text").toString()));
        }
        // The what's-new card's button stands on its title's row, above the notes.
        const auto box = [](QQuickItem* it) { return it->mapRectToScene(it->boundingRect()); };
        const QRectF done = box(w.item("whats-new-done")), title = box(w.item("whats-new-title"));
        // Two spans overlap when each starts before the other ends: a button at 100 to 130 and a
        // title at 105 to 125 share a row.
        QVERIFY2(done.top() < title.bottom() && title.top() < done.bottom(), "the button shares the title's row");
        QVERIFY2(done.bottom() <= box(w.item("whats-new-notes")).top() + 0.5, "the button stays above the notes");

        // However wide the window, the page is one readable column pair, centred, and a
        // row's pills stand near its title.
        const QRectF content = box(w.item("dashboard-content"));
        // The limit is 1280, with half a pixel for rounding. Centred means equal margins: at 1920
        // wide a content of 1280 leaves 320 on either side.
        QVERIFY2(content.width() <= 1280.5, qPrintable(QString::number(content.width())));
        QVERIFY(qAbs(content.left() - (size.width() - content.right())) <= 1);
        if (size.width() > 1280) {
            auto* flick = w.scroller("dashboard-main");
            auto* turn = w.item("rows-turn");
            QVERIFY(turn);
            // Mapping into the content item gives a position that does not depend on the present
            // scroll, so the section lands 48 below the view's top.
            flick->setProperty("contentY", turn->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF()).y() - 48);
            QVERIFY(quick_find::next_frame(w.window));
            QTRY_VERIFY(w.item("row-title-t1"));
            const QRectF title = box(w.item("row-title-t1"));
            // Two parents up from the title is the row itself; this rests on how the row is nested
            // in QML and must follow a change there.
            const QRectF row = box(w.item("row-title-t1")->parentItem()->parentItem());
            QVERIFY2(row.width() < 920, qPrintable(QString::number(row.width())));
            QVERIFY(title.left() >= content.left());
            if (language == "en" || language == "fr")
                w.shoot(QString("dashboard-rows-%1-%2.png").arg(language, size_name(size)));
            // The full pass below, like the measurements above, starts from the top.
            flick->setProperty("contentY", 0.0);
        }

        const QStringList unfit = w.unfit_top_to_end(w.scroller("dashboard-main"));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
    }

    void every_update_text_fits_data() { rows_data(); }
    void every_update_text_fits() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        Window w(language);
        QVERIFY(w.open(size));
        // The release has to be known before its page is opened.
        w.shell->update().heard_release("99.0.0");
        w.shell->update().open_update();
        QTRY_VERIFY(w.item("page-update"));
        // The name goes into the picture's file name and into the failure message, so each step
        // needs its own.
        const std::pair<const char*, update::Download> steps[] = {
            {"progress", update::Download::Progress{0.457f}},
            {"ready", update::Download::Ready{}},
            {"not-yet-out", update::Download::NotYetOut{}},
            {"failed", update::Download::Failed{}},
            {"elsewhere", update::Download::Elsewhere{}},
            {"by-manager", update::Download::ByManager{update::Manager{update::Manager::Flatpak}}},
        };
        for (const auto& [name, step] : steps) {
            // Reports the step as a real download would. All steps go through one window in this
            // order, so each is also drawn after the one before it.
            w.updater->last(step, w.f.desk.context);
            shot_setup::dismiss_toasts(*w.shell);
            QTest::qWait(60);
            QVERIFY(quick_find::next_frame(w.window));
            // Pictures are kept for two languages only; the fit is checked in every one.
            if (language == "en" || language == "fr")
                w.shoot(QString("update-fit-%1-%2-%3.png").arg(name, language, size_name(size)));
            // Looked up again for each step, since a step may bring other content to the page.
            auto* flick = Window::flickable_in(w.item("page-update"));
            QVERIFY(flick);
            const QStringList unfit = w.unfit_top_to_end(flick);
            QVERIFY2(unfit.isEmpty(), qPrintable(QString(name) + ":\n" + unfit.join('\n')));
        }
    }
};

QTEST_MAIN(DashboardFitShotsTest)
#include "tst_dashboard_fit_shots.moc"
