// A language chosen while a page stands, in the real main window offscreen: the
// settings page with its cards, the dashboard, the friends page with a chat open, the
// own profile and the operator's page all word themselves in the new language at once.
// What the page shows after the switch holds no text of the language before that the
// same page made afresh in the new language does not show too (names and numbers stay).

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <set>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/change.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/tests/quick_find.h"
#include "morvane/tests/shell_window.h"

// Switches the language under a standing page and looks for words that didn't follow. Each row
// builds the page twice: once in the new language, to learn what it should hold, and once in the
// old one, which is then switched through the settings. Window prepares the answers, signs in and
// goes to the page; settled() waits until it is loaded and drawn; shown() gathers its texts. The
// verdict compares the three sets, so no translated wording is written down here.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_window;
namespace settings = morvane_kit::settings;

namespace {

constexpr std::int64_t NOW = 1798675200;
const Json ME = {{"id", "me"}, {"name", "Ann"}};
const Json BO = {{"id", "bo"}, {"name", "Bo Lindqvist"}};

const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2},
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2},
  "klondike":{"key":"klondike","name":"Klondike","description":"","min_players":1,"max_players":1}})";

Json game(const std::string& id, const std::string& type, const std::string& on_turn, std::int64_t ago) {
    return Json{{"id", id},
                {"game_type", type},
                {"players", Json::array({ME, BO})},
                {"current_player", on_turn},
                {"created_at", NOW - 3 * 86400},
                {"updated_at", NOW - ago},
                {"sequence", 4},
                {"options", Json::object()}};
}

// A game from game() with nobody on turn, won by the player; it ended at the same moment it was
// last updated.
Json finished(const std::string& id, const std::string& type, std::int64_t ago) {
    Json g = game(id, type, "", ago);
    g["finished_at"] = NOW - ago;
    g["winner"] = "me";
    return g;
}

// The choice's index of each language on the settings page.
int choice_of(const QString& language) {
    // The order must match the choices on the settings page, since only the index is passed on:
    // "sv" is 2 and "it" is 5. A language not listed gives -1.
    const QStringList order = {"system", "en", "sv", "fr", "pt", "it"};
    return int(order.indexOf(language));
}

// Every text the window shows, popups included: texts and empty fields' placeholders.
void texts(QQuickItem* item, std::set<QString>& out) {
    // A hidden or fully transparent item ends the walk for everything inside it as well.
    if (!item->isVisible() || item->opacity() <= 0.0) return;
    // An item without a size adds no text of its own, but its children are still visited, since
    // they can be drawn outside it.
    if (item->width() > 0 && item->height() > 0) {
        // Matched by class name, which also takes in types derived from it, such as labels.
        if (item->inherits("QQuickText")) {
            const QString text = item->property("text").toString().trimmed();
            if (!text.isEmpty()) out.insert(text);
        }
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
            // A placeholder is seen only while the field is empty. A field type without that
            // property gives an empty string here and is passed over.
            const QString text = item->property("placeholderText").toString().trimmed();
            if (!text.isEmpty() && item->property("text").toString().isEmpty()) out.insert(text);
        }
    }
    for (auto* child : item->childItems()) texts(child, out);
}

struct Window : ShellWindow {
    // The shell in that language, signed in as an operator with a circle, a chat and
    // games of each kind, on the page.
    Window(const QString& language, const QString& page) {
        // The desktop's language and the current one are both set before the shell starts, so
        // nothing is worded in another language first.
        f.desk.languages = {language.toStdString()};
        morvane_kit::text::set_language(language.toStdString());
        Lists lists;
        lists.active = games_map({game("a", "chess", "me", 600), game("b", "go", "bo", 7200), game("k", "klondike", "me", 60)});
        lists.finished = games_map({finished("f", "chess", 86400)});
        lists.types = TYPES;
        answer(lists);
        answer_circle();
        answer_settings();
        answer_profile();
        answer_admin();
        QVERIFY(start("tok"));
        // The player is an admin so that the operator's page can be opened.
        QVERIFY(sign_in(Player{.id = "me", .name = "Ann", .admin = true}));
        settings::set_player("me", f.desk.context);
        shell->load_circle();
        // The circle must have arrived before a page is chosen, because the chat opened below is
        // with a friend from it. The dashboard needs no call of its own: it is where the shell
        // stands after signing in.
        QVERIFY(QTest::qWaitFor([&] { return session().circle_loaded; }, 10000));
        if (page == "settings") shell->show_settings(true);
        if (page == "friends") {
            shell->show_friends(true);
            shell->open_friend_chat("bo");
        }
        if (page == "profile") shell->show_own_profile();
        if (page == "admin") shell->show_admin(true);
        shell->notify();
    }

    void answer_circle() {
        f.server.answer("GET", "/friends",
                        data(R"([{"id":"bo","name":"Bo Lindqvist","online":true,"chat_id":"c-bo","chat_unread":2}])"));
        f.server.answer("GET", "/friends/former", data("[]"));
        f.server.answer("GET", "/groups", data("[]"));
        f.server.answer("GET", "/blocks", data("[]"));
        f.server.answer("GET", "/friend-requests",
                        data(R"({"received":[{"id":"r1","player":{"id":"cy","name":"Cy"},"sent_at":"2026-12-30T10:00:00Z"}],)"
                             R"("sent":[],"declined":[]})"));
        f.server.answer("GET", "/beta-invites", data("[]"));
        f.server.answer("GET", "/invite-links", data("[]"));
        f.server.answer("GET", "/players/shared", data("[]"));
        f.server.answer("GET", "/chats/c-bo",
                        data(R"({"messages":[{"sequence":1,"player_id":"bo","text":"Your move!",)"
                             R"("sent_at":"2026-12-31T20:00:00Z"}],"read_position":0,"unread":1,"games":[]})"));
    }
    void answer_settings() {
        f.server.answer("GET", "/app/changes",
                        data(R"([{"version":"0.40.0","date":"2027-01-12","changes":[{"kind":"new","text":"Replays"}]}])"));
        f.server.answer("GET", "/players/me/stored", data(R"({"items":[]})"));
        f.server.answer("GET", "/players/me/sign-in-methods",
                        data(R"([{"method":"password","added_at":"2026-03-05T10:00:00Z"}])"));
        f.server.answer("GET", "/players/me/passkeys", data("[]"));
    }
    void answer_profile() {
        f.server.answer("POST", "/players/profile", data(R"({"name":"Ann","player_code":"ANN-4207","own":true})"));
        f.server.answer("GET", "/players/name", data(R"({"name":"Ann"})"));
        f.server.answer("GET", "/players/picture", data(R"({"picture":"initial","offered":["gravatar"],"path":""})"));
        // The figures agree with each other: 7 won, 4 lost and 1 drawn make 12, and 7 of 12 is 58
        // percent.
        f.server.answer("GET", "/players/stats",
                        data(R"({"stats":[{"game_type":"chess","played":12,"won":7,"lost":4,"drawn":1,"win_rate":58}]})"));
    }
    void answer_admin() {
        // These parts of the operator's page are answered without data; the statistics and
        // subscriptions below get real content.
        for (const char* path : {"/admin/ai-opponent/decisions", "/admin/ai-opponent/usage", "/admin/clients/in-use",
                                 "/admin/email", "/admin/games/activity", "/admin/health", "/admin/invites",
                                 "/admin/invites/summary", "/admin/money", "/admin/pictures/reported",
                                 "/admin/players/activity", "/admin/reports", "/admin/settings/in-use",
                                 "/admin/social/activity", "/admin/strangers/activity", "/admin/invite-requests",
                                 "/admin/contact-requests"})
            f.server.answer("GET", path, morvane_testing::no_data());
        f.server.answer("GET", "/admin/stats", data(R"({"period":"30d"})"));
        f.server.answer("GET", "/admin/subscriptions",
                        data(R"({"monthly":3,"yearly":1,"past_due":1,"gift":2,"accounts":[{"id":"p1","name":"Eero Salo",)"
                             R"("player_code":"E5E5-2ABC","provider":"paddle","plan":"month","status":"past_due",)"
                             R"("paid_until":"2026-01-05T00:00:00Z"}]})"));
    }

    // The page stands with what it loaded, drawn.
    bool settled(const QString& page) {
        const QString id = page == "dashboard" ? "page-dashboard" : page == "profile" ? "page-profile" : "page-" + page;
        // Each wait gives up after ten seconds and returns false, so the test fails at its own
        // QVERIFY. The page's frame comes first, then an item inside it that shows its content is
        // there.
        if (!QTest::qWaitFor([&] { return item(id) != nullptr; }, 10000)) return false;
        if (page == "settings" && !QTest::qWaitFor([&] { return item("settings-page") != nullptr; }, 10000)) return false;
        if (page == "friends" && !QTest::qWaitFor([&] { return item("friend-bo") != nullptr; }, 10000)) return false;
        if (page == "profile" && !QTest::qWaitFor([&] { return item("change-name") != nullptr; }, 10000)) return false;
        if (page == "admin" && !QTest::qWaitFor([&] { return item("admin-back") != nullptr; }, 10000)) return false;
        // Whatever was still on its way lands; the toasts a fake server's gaps raised go.
        QTest::qWait(300);
        shot_setup::dismiss_toasts(*shell);
        // Two frames, so that a change made while the first is prepared is drawn by the second.
        return quick_find::next_frame(window) && quick_find::next_frame(window);
    }
    std::set<QString> shown() const {
        std::set<QString> out;
        texts(root(), out);
        return out;
    }
};

// Lists what stayed from the old language. "Ann" is in all three sets and passes; a text found
// before and now, but not in the fresh page, is reported. A text that is new since the switch is
// not judged, even if the fresh page lacks it.
QStringList left_over(const std::set<QString>& now, const std::set<QString>& before, const std::set<QString>& fresh) {
    QStringList out;
    for (const auto& text : now)
        if (before.contains(text) && !fresh.contains(text)) out << text;
    return out;
}

}  // namespace

class LanguageSwitchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }
    // The language is shared by the whole process, so the next row must not inherit it.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_text_follows_the_switch_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const QString page : {"settings", "dashboard", "friends", "profile", "admin"}) {
            QTest::newRow(qPrintable(page + " en to sv")) << page << "en" << "sv";
            QTest::newRow(qPrintable(page + " fr to it")) << page << "fr" << "it";
        }
    }
    void every_text_follows_the_switch() {
        QFETCH(QString, page);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The page made in the new language: what it shows there.
        std::set<QString> fresh;
        {
            // Lives only inside this block. The language is shared, so this window has to be gone
            // before the next one sets the old language again.
            Window w(to, page);
            QVERIFY(w.open());
            QVERIFY(w.settled(page));
            fresh = w.shown();
        }
        Window w(from, page);
        // Makes the old language an explicit choice, so the switch below is a change from one
        // choice to another, such as 1 to 2 for "en" to "sv".
        settings::set_choice(settings::LANGUAGE, choice_of(from), w.f.desk.context);
        QVERIFY(w.open());
        QVERIFY(w.settled(page));
        const std::set<QString> before = w.shown();
        // A page that shows almost nothing would have nothing left over and pass; more than eight
        // texts are required to make the comparison mean something.
        QVERIFY(before.size() > 8);
        settings::set_choice(settings::LANGUAGE, choice_of(to), w.f.desk.context);
        // Read straight after the choice, without waiting: the language itself must change at
        // once, and only the drawing may lag behind.
        QCOMPARE(QString::fromStdString(morvane_kit::text::language()), to);
        QVERIFY(w.settled(page));
        QStringList left;
        // A text may take a frame or two longer; what stays is left behind.
        (void)QTest::qWaitFor([&] {
            // Worked out afresh on each round, so after a timeout it holds what was still there at
            // the end. The wait's own result is dropped because this list decides.
            left = left_over(w.shown(), before, fresh);
            return left.isEmpty();
        }, 3000);
        // Taken before the verdict, so a failing row leaves its picture too.
        w.shoot(QString("language-switch-%1-%2.png").arg(page, to));
        QVERIFY2(left.isEmpty(), qPrintable("still in the language before: " + left.join(" | ")));
    }
};

QTEST_MAIN(LanguageSwitchWindowTest)
#include "tst_language_switch_window.moc"
