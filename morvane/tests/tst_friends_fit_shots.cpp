// Every shown text of the friends page is drawn whole, none elided to a stub, in the
// real main window offscreen, in each of the five languages at the smallest window, a
// laptop's, the usual size and a large screen's: requests received and sent, groups,
// friends and a chat open beside them, the list top to end. A request's buttons stand beside its
// lines where both fit and under them where they do not. The pictures go to shots/.

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/tests/fit_sweep.h"
#include "morvane/tests/shell_window.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_window;

namespace {

struct Window : ShellWindow {
    explicit Window(const QString& language) {
        f.desk.languages = {language.toStdString()};
        morvane_kit::text::set_language(language.toStdString());
        answer(Lists{.types = R"({"chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2}})"});
        f.server.answer("GET", "/friends",
                        data(R"([{"id":"bo","name":"Bo Lindqvist","online":true,"chat_id":"c-bo","chat_unread":2},)"
                             R"({"id":"di","name":"Dita Marchand-Oliveira","online":false,"chat_id":"c-di"}])"));
        f.server.answer("GET", "/friends/former", data("[]"));
        f.server.answer("GET", "/groups", data(R"([{"id":"g1","name":"Thursday club","members":[{"id":"bo","name":"Bo Lindqvist"},{"id":"di","name":"Dita Marchand-Oliveira"}],"chat_id":"c-g1"}])"));
        f.server.answer("GET", "/blocks", data("[]"));
        f.server.answer("GET", "/friend-requests",
                        data(R"({"received":[{"id":"r1","player":{"id":"cy","name":"Cyrille Marchand"},"sent_at":"2026-12-30T10:00:00Z"},)"
                             R"({"id":"r2","player":{"id":"ed","name":"Ed"},"sent_at":"2026-12-31T10:00:00Z"}],)"
                             R"("sent":[{"id":"s1","player":{"id":"fa","name":"Fatima Rossi"},"sent_at":"2026-12-29T10:00:00Z"}],)"
                             R"("declined":[]})"));
        f.server.answer("GET", "/beta-invites", data("[]"));
        f.server.answer("GET", "/invite-links", data("[]"));
        f.server.answer("GET", "/players/shared", data("[]"));
        f.server.answer("GET", "/chats/c-bo",
                        data(R"({"messages":[{"sequence":1,"player_id":"bo","text":"Your move! I played the knight.",)"
                             R"("sent_at":"2026-12-31T20:00:00Z"},{"sequence":2,"player_id":"me","text":"Seen it.",)"
                             R"("sent_at":"2026-12-31T20:05:00Z"}],"read_position":1,"unread":1,"games":[]})"));
        QVERIFY(start("tok"));
        QVERIFY(sign_in());
        shell->load_circle();
        QVERIFY(QTest::qWaitFor([&] { return session().circle_loaded; }, 10000));
        shell->show_friends(true);
        shell->open_friend_chat("bo");
        shell->notify();
    }
};

QRectF box(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

}  // namespace

class FriendsFitShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_friends_text_fits_data() { fit_sweep::rows(); }
    void every_friends_text_fits() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        Window w(language);
        QVERIFY(w.open(size));
        for (const char* id : {"page-friends", "friend-bo", "request-r1", "request-s1", "friends-list"})
            QTRY_VERIFY2(w.item(id), id);
        QTest::qWait(300);
        shot_setup::dismiss_toasts(*w.shell);
        QVERIFY(quick_find::next_frame(w.window));
        w.shoot(QString("friends-fit-%1-%2.png").arg(language, fit_sweep::size_name(size)));

        // Beside the lines when the row holds both, else under them; never over them.
        for (const char* id : {"r1", "r2", "s1"}) {
            auto* row = w.item(QString("request-%1").arg(id));
            auto* named = w.item(QString("request-named-%1").arg(id));
            auto* buttons = w.item(QString("request-buttons-%1").arg(id));
            QVERIFY2(row && named && buttons, id);
            const QRectF lines = box(named), press = box(buttons);
            QVERIFY2(!lines.intersects(press), id);
            QVERIFY2(row->property("under").toBool() == (press.top() >= lines.bottom() - 0.5), id);
        }

        const QStringList unfit = fit_sweep::unfit_top_to_end(w.window, w.item("friends-list"));
        FIT_SWEEP_VERIFY(unfit);
    }
};

QTEST_MAIN(FriendsFitShotsTest)
#include "tst_friends_fit_shots.moc"
