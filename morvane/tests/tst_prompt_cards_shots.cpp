// The dashboard's prompt cards in the real main window, offscreen: the name card with
// a game waiting for the name, the passkey offer, the what's-new card, and the game
// e-mails offer; light and dark. "Got it" hides the what's-new card and "No thanks"
// the e-mails offer. The pictures go to shots/.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/pictures/marks.h"
#include "morvane/prompt_cards/prompt_cards.h"
#include "morvane/tests/quick_find.h"
#include "morvane/tests/shot_setup.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Draws one card per run in the real QML window, saves a picture, and in the light runs also
// clicks a button on three of the cards. The order matters: the shell's loads finish first, then
// the session fields for one scene are written, notify() tells the views, and the window is opened
// on that state. The picture is taken before the click, which makes the card go. Plugins of QML
// modules that are linked statically have to be imported by name like this, or the engine does not
// find their types.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using shot_setup::click;
using quick_find::find;
namespace types = morvane_api::types;

namespace {

const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2}})";

}  // namespace

class PromptCardsShotsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first row. The fixed time zone keeps a time of day in a picture from
    // depending on the machine.
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }

    void draws_the_cards_data() {
        // Gives the rows their "scene" and "dark" columns, which draws_the_cards() fetches.
        shot_setup::scene_rows({"name", "passkey", "whats-new", "emails"});
    }
    void draws_the_cards() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        // The theme is one shared object. Each row sets it anew, so a row that stops early at a
        // failed check does not pass its colours on.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        f.server.answer("GET", "/game-types", data(TYPES));
        auto shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.own_player = types::Player{.id = "me", .name = "ann.lee"};
        f.desk.edit().set_player("me");
        shell->load_game_types();
        shell->load_games();
        // An answer arriving later could replace the lists written below, so the loads have to end
        // first. The name card also needs the type "chess" to be known before it can say "your
        // Chess game".
        QTRY_VERIFY(!s.games_task.running() && shell->find_type("chess"));
        QTRY_VERIFY(!s.circle_task.running());
        QTest::qWait(100);
        // Notices raised during the loads would otherwise lie over the picture.
        shot_setup::dismiss_toasts(*shell);

        QString card;
        if (scene == "name") {
            s.name_pending = true;
            s.after_name = morvane::shell::AfterName{morvane::shell::AfterName::Create{"chess", {}, Json::object()}};
            card = "name-card";
        } else if (scene == "passkey") {
            s.passkey_offer = true;
            card = "passkey-card";
        } else if (scene == "whats-new") {
            f.desk.edit().set_device("app_notes_seen", Json("0.37.0"));
            // This scene looks for the card's button, so the loop further down checks that the
            // three other cards are all hidden.
            card = "whats-new-done";
        } else {
            // The seat offer needs two facts: e-mails known to be off, and a waiting game whose
            // starter is the player's own id.
            s.game_emails = false;
            types::WaitingGame mine;
            mine.id = "w1";
            mine.game_type = "chess";
            mine.started_by = "me";
            s.waiting_games = {mine};
            card = "game-emails-card";
        }
        // Writing to the session directly tells nobody, so the views are told by hand.
        shell->notify();

        QQmlApplicationEngine engine;
        QString error;
        auto* window = shot_setup::open(engine, *shell, QRect(0, 0, 1100, 760), &error);
        QVERIFY2(window, qPrintable(error));
        auto* root = window->contentItem();
        QTRY_VERIFY(find(root, "page-dashboard"));
        QTRY_VERIFY(find(root, card) && find(root, card)->isVisible());
        // A card that is not due may be missing from the tree or present but invisible; either
        // will do.
        for (const char* other : {"name-card", "passkey-card", "game-emails-card"})
            if (card != other) QVERIFY2(!find(root, other) || !find(root, other)->isVisible(), other);
        if (scene == "name") {
            QVERIFY(find(root, "keep-name")->isVisible() && find(root, "choose-name")->isVisible());
            QCOMPARE(find(root, "name-card-body")->property("text").toString(),
                     QString("Keep \"ann.lee\" or choose another name, and your Chess game goes ahead."));
        }
        QTest::qWait(50);
        QVERIFY(shot_setup::save(window->grabWindow(),
                                        QString("prompt-card-%1-%2.png").arg(scene, dark ? "dark" : "light")));

        // The dark rows are there for the picture alone; one run of each click is enough.
        if (!dark && scene == "whats-new") {
            click(window, find(root, "whats-new-done"));
            QTRY_VERIFY(!find(root, "whats-new-done") || !find(root, "whats-new-done")->isVisible());
        }
        if (!dark && scene == "emails") {
            click(window, find(root, "game-emails-no"));
            QTRY_VERIFY(!find(root, "game-emails-card") || !find(root, "game-emails-card")->isVisible());
            QCOMPARE(s.game_emails, std::optional(false));
        }
        if (!dark && scene == "passkey") {
            click(window, find(root, "passkey-not-now"));
            QTRY_VERIFY(!find(root, "passkey-card") || !find(root, "passkey-card")->isVisible());
            // Hiding the card is half of "Not now"; the time until which it stays away must be
            // stored too.
            QVERIFY(morvane_kit::settings::stored({"app", "passkey_later"}, f.desk.context));
        }
        // The engine was made after the shell and is destroyed before it, taking the window along.
        // The shell lets go of the window first, so it is not left with a dangling pointer.
        shell->set_window(nullptr);
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }
};

QTEST_MAIN(PromptCardsShotsTest)
#include "tst_prompt_cards_shots.moc"
