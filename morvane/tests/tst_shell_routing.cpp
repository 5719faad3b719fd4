// Which page fills the window: every precedence row of the page choice, with the
// pairs where one page must win over another, and the sizes taken from the viewport.

#include <QtTest>

#include "morvane/shell/routing.h"

using namespace morvane::shell::routing;

// Fills Facts by hand, passes them to choose and compares the page, written as text, with the
// expected one; a second table checks two sizes worked out from the viewport. No shell, window or
// server takes part. Rows are built by changing one Facts variable: each row stores a copy, so
// later changes leave earlier rows alone. Many groups switch on several pages at once and then
// switch off the winner, so that the next row shows who comes second. The metatype declaration is
// what lets Facts be a column of test data.
Q_DECLARE_METATYPE(Facts)

namespace {

Facts signed_in() {
    Facts f;
    f.signed_in = true;
    return f;
}

// Gives all kinds of page one text form for the expected column. The brackets keep the kinds
// without an element id apart from the named ones.
QString shown(const Page& page) {
    switch (page.kind) {
    case Kind::Named: return QString::fromStdString(element_id(page));
    case Kind::GameScreen: return "(game screen)";
    case Kind::Rules: return "(rules)";
    case Kind::SignIn: return "(sign-in view)";
    case Kind::SigningIn: return "(signing in)";
    }
    // Reached just for a value outside the enum. No row expects an empty text, so such a page
    // fails its test.
    return {};
}

}  // namespace

class ShellRoutingTest : public QObject {
    Q_OBJECT
private slots:
    void chooses_one_page_data() {
        QTest::addColumn<Facts>("facts");
        QTest::addColumn<QString>("page");

        Facts f;
        f.outdated = true;
        f.sign_in_window = true;
        f.signed_in = true;
        f.whats_new_shown = true;
        QTest::newRow("outdated over the sign-in view and everything") << f << "page-update";
        // Back to the defaults, so that nothing set for the row above decides the next one.
        f = {};
        f.outdated = true;
        QTest::newRow("outdated while signed out") << f << "page-update";
        f = {};
        f.sign_in_window = true;
        f.game_screen = true;
        QTest::newRow("sign-in view") << f << "(sign-in view)";
        f = {};
        f.game_screen = true;
        // A token alone gives the signing-in page, as the last signed-out row shows; with it set
        // here, the row proves that the game screen wins over that page.
        f.token = true;
        QTest::newRow("signed out: game screen") << f << "(game screen)";
        f = {};
        QTest::newRow("signed out, nothing read: players") << f << "page-players";
        f.kept_sign_in_read = true;
        QTest::newRow("signed out, reading the kept sign-in") << f << "(signing in)";
        f = {};
        f.token = true;
        QTest::newRow("signed out with a token") << f << "(signing in)";

        f = signed_in();
        f.update_shown = f.whats_new_shown = true;
        QTest::newRow("update page over what's new") << f << "page-update";
        f = signed_in();
        f.whats_new_shown = true;
        f.profile = "profile";
        QTest::newRow("what's new over the profile") << f << "page-whats-new";
        f = signed_in();
        f.profile = "profile-preview";
        // Stays set for the next two rows, which therefore also prove that a profile wins over the
        // house rules.
        f.house_rules = true;
        QTest::newRow("own profile as others see it") << f << "page-profile-preview";
        f.profile = "profile-p7";
        QTest::newRow("another player's profile") << f << "page-profile-p7";
        f = signed_in();
        f.house_rules = true;
        f.settings_shown = true;
        f.game_page = "chess";
        QTest::newRow("house rules over the game page and settings") << f << "page-house-rules";
        f = signed_in();
        f.game_page = "chess";
        f.game_screen = true;
        f.settings_shown = true;
        QTest::newRow("game page over settings and the game screen") << f << "page-game-chess";
        f.game_page.reset();
        // Must be cleared along with the game page. Settings win over admin and admin wins over
        // the game screen, so settings left on would hide the game screen this row expects.
        f.settings_shown = false;
        QTest::newRow("game page cleared: the game screen again") << f << "(game screen)";
        f = signed_in();
        f.settings_shown = f.friends_shown = f.admin_shown = true;
        QTest::newRow("settings over friends and admin") << f << "page-settings";
        f.settings_shown = false;
        QTest::newRow("friends over admin") << f << "page-friends";
        f.friends_shown = false;
        f.daily_page = true;
        QTest::newRow("admin over the daily board") << f << "page-admin";
        // The daily board is still switched on here, so the section's page has to win over it too.
        f.admin_section = "games";
        QTest::newRow("admin with a section open") << f << "page-admin-games";
        f = signed_in();
        f.daily_page = f.scores_page = f.seats_page = true;
        QTest::newRow("daily over scores") << f << "page-daily";
        f.daily_page = false;
        QTest::newRow("scores over open seats") << f << "page-scores";
        f.scores_page = false;
        f.game_screen = true;
        QTest::newRow("open seats over the game screen") << f << "page-open-seats";
        f = signed_in();
        f.admin_shown = true;
        f.game_screen = true;
        QTest::newRow("admin over an open game") << f << "page-admin";
        f.admin_shown = false;
        f.info_page = true;
        QTest::newRow("game screen over the info page") << f << "(game screen)";
        f = signed_in();
        f.info_page = f.rules_page = f.browsing = true;
        QTest::newRow("info over rules") << f << "page-info";
        f.info_page = false;
        QTest::newRow("rules over all games") << f << "(rules)";
        f.rules_page = false;
        QTest::newRow("all games") << f << "page-all-games";
        // Nothing but the sign-in is set: the dashboard is what remains when no other page is
        // asked for.
        QTest::newRow("dashboard") << signed_in() << "page-dashboard";
    }
    void chooses_one_page() {
        QFETCH(Facts, facts);
        QFETCH(QString, page);
        QCOMPARE(shown(choose(facts)), page);
    }

    // One number is used both as a height and as a width. The expected toast is the width less 32,
    // held between 0 and 382: 300 gives 268, 20 would give -12 and becomes 0, and 523 would give
    // 491 and becomes 382.
    void sizes_from_the_viewport_data() {
        QTest::addColumn<double>("viewport");
        QTest::addColumn<int>("rows");  // the viewport as a height
        QTest::addColumn<double>("toast");  // the viewport as a width
        QTest::newRow("20") << 20.0 << 3 << 0.0;
        QTest::newRow("300") << 300.0 << 3 << 268.0;
        QTest::newRow("400") << 400.0 << 3 << 368.0;
        // This row and the next sit on either side of a step: one more unit of height brings the
        // fourth row. Below it the count stays at 3, even for a height of 20.
        QTest::newRow("523") << 523.0 << 3 << 382.0;
        QTest::newRow("524") << 524.0 << 4 << 382.0;
        QTest::newRow("1000") << 1000.0 << 13 << 382.0;
        // Comparisons with NaN are false, so a plain clamp can let it through. Both sizes are
        // expected at their lower bound.
        QTest::newRow("not a number") << std::nan("") << 3 << 0.0;
    }
    void sizes_from_the_viewport() {
        QFETCH(double, viewport);
        QFETCH(int, rows);
        QFETCH(double, toast);
        QCOMPARE(dashboard_rows(viewport), rows);
        // Doubles are compared with a tolerance relative to their size, so an expected 0 has to be
        // met exactly.
        QCOMPARE(toast_width(viewport), toast);
    }
};

// No application object is created; these are plain function calls that need no event loop.
QTEST_APPLESS_MAIN(ShellRoutingTest)
#include "tst_shell_routing.moc"
