/*
 * Tests the release notes built into the app and the choice of which of them to show. own() gives
 * a language's notes as a list of releases, newest first, and since() and upcoming() pick from
 * such a list by comparing versions. The version last read is kept in the device setting
 * app_notes_seen, which seen() reads and which count_current_as_seen() and notes_read() write. The
 * expected values take 0.39.0 as the running version, so they and the totals change with each
 * release.
 */
#include <QtTest>

#include <map>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/update/whats_new.h"

using morvane::whats_new::Release;
namespace whats_new = morvane::whats_new;

namespace {

// The date is a filler and the list of changes stays empty, because the tests that use this look
// at versions alone.
Release release(std::string version) { return Release{std::move(version), "2027-01-01", {}}; }

// Keeps the order of the releases, so a comparison also checks that picking leaves the newest
// first.
QStringList versions(const std::vector<Release>& releases) {
    QStringList out;
    for (const auto& r : releases) out << QString::fromStdString(r.version);
    return out;
}

}  // namespace

class UpdateNotesTest : public QObject {
    Q_OBJECT
private slots:
    void every_language_has_the_same_releases() {
        const auto english = whats_new::own("en");
        QCOMPARE(english.size(), std::size_t{38});
        std::size_t changes = 0;
        std::map<std::string, int> kinds;
        for (const auto& r : english) {
            changes += r.changes.size();
            for (const auto& c : r.changes) ++kinds[c.kind];
        }
        QCOMPARE(changes, std::size_t{196});
        // The kinds add up to the total above: 46 + 1 + 35 + 112 + 2 = 196. A new note changes
        // both that total and the count of its kind.
        QCOMPARE(kinds, (std::map<std::string, int>{{"fix", 46}, {"house-rule", 1}, {"look", 35}, {"new", 112}, {"rules", 2}}));
        QCOMPARE(english.front().version, std::string("0.39.0"));
        QCOMPARE(english.front().date, std::string("2026-12-21"));
        QCOMPARE(english.back().version, std::string("0.9.0"));
        for (std::string_view language : {"sv", "fr", "pt", "it"}) {
            const auto other = whats_new::own(language);
            QCOMPARE(other.size(), english.size());
            // Releases and changes are matched by position, so a translation must list them in the
            // same order as English. The sizes are compared first, which keeps the indexes within
            // both lists.
            for (std::size_t i = 0; i < other.size(); ++i) {
                QCOMPARE(other[i].version, english[i].version);
                QCOMPARE(other[i].date, english[i].date);
                QCOMPARE(other[i].changes.size(), english[i].changes.size());
                for (std::size_t j = 0; j < other[i].changes.size(); ++j) {
                    QCOMPARE(other[i].changes[j].kind, english[i].changes[j].kind);
                    QVERIFY(!other[i].changes[j].text.empty());
                    // A text equal to the English one suggests that it was left untranslated.
                    // Texts under 12 bytes are let through, since short ones can be the same in
                    // two languages.
                    QVERIFY2(other[i].changes[j].text != english[i].changes[j].text || other[i].changes[j].text.size() < 12,
                             other[i].changes[j].text.c_str());
                }
            }
        }
    }

    // The code has to match exactly here. "pt-BR" gets the English notes, while the app's other
    // texts fall back from "pt-BR" to "pt".
    void other_codes_read_english() {
        QCOMPARE(whats_new::notes_text("pt-BR"), whats_new::notes_text("en"));
        QCOMPARE(whats_new::notes_text("de"), whats_new::notes_text("en"));
        QVERIFY(whats_new::notes_text("pt") != whats_new::notes_text("en"));
    }

    void picks_the_unseen_notes_data() {
        QTest::addColumn<QString>("seen");  // "-" for none
        QTest::addColumn<QStringList>("shown");
        // Releases above the seen version and up to the running one are picked: 0.38.0 itself is
        // left out, 0.38.1 and 0.39.0 are in.
        QTest::newRow("two behind") << "0.38.0" << QStringList{"0.39.0", "0.38.1"};
        QTest::newRow("up to date") << "0.39.0" << QStringList{};
        // Without a usable seen version nothing is shown, so a new user does not get the whole
        // history.
        QTest::newRow("never set") << "-" << QStringList{};
        QTest::newRow("not a version") << "soon" << QStringList{};
    }
    void picks_the_unseen_notes() {
        QFETCH(QString, seen);
        QFETCH(QStringList, shown);
        // The string needs a variable of its own because the view passed to since() points into
        // it.
        std::optional<std::string> s;
        if (seen != "-") s = seen.toStdString();
        std::optional<std::string_view> view;
        if (s) view = *s;
        QCOMPARE(versions(whats_new::since(whats_new::own("en"), "0.39.0", view)), shown);
    }

    // 0.40.0 lies above the running version and "x.y" cannot be compared as a version, so both are
    // dropped without disturbing the rest of the list.
    void newer_notes_than_this_copy_are_never_unseen() {
        const std::vector<Release> list{release("0.40.0"), release("0.39.0"), release("x.y"), release("0.38.5")};
        QCOMPARE(versions(whats_new::since(list, "0.39.0", "0.38.0")), (QStringList{"0.39.0", "0.38.5"}));
    }

    void picks_the_coming_notes_data() {
        QTest::addColumn<QString>("offered");  // "-" for none
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("up to the offer") << "0.40.0" << QStringList{"0.40.0"};
        // With no offer, or one that is not a version, there is no upper limit and everything
        // newer than 0.39.0 is shown. An offer of 0.40.0 cuts off 0.41.0.
        QTest::newRow("no offer") << "-" << QStringList{"0.41.0", "0.40.0"};
        QTest::newRow("offer not a version") << "next" << QStringList{"0.41.0", "0.40.0"};
    }
    void picks_the_coming_notes() {
        QFETCH(QString, offered);
        QFETCH(QStringList, shown);
        const std::vector<Release> server{release("0.41.0"), release("0.40.0"), release("0.39.0"), release("bad")};
        std::optional<std::string> o;
        if (offered != "-") o = offered.toStdString();
        std::optional<std::string_view> view;
        if (o) view = *o;
        QCOMPARE(versions(whats_new::upcoming(server, "0.39.0", view)), shown);
    }

    void a_first_run_counts_this_version_as_seen() {
        kit_fixture::Desk desk;
        QVERIFY(!whats_new::seen(desk.context));
        whats_new::count_current_as_seen(desk.context);
        QCOMPARE(QString::fromStdString(whats_new::seen(desk.context).value_or("-")), QString("0.39.0"));
    }

    // count_current_as_seen() writes only when the setting has no value at all. The number 7 stays
    // although seen() cannot read it as a version, and so does the older "0.20.0". notes_read() is
    // the call that replaces an existing value.
    void a_seen_value_of_any_kind_stays() {
        kit_fixture::Desk desk;
        desk.edit().set_device("app_notes_seen", morvane_kit::settings::Json(7));
        whats_new::count_current_as_seen(desk.context);
        QCOMPARE(*desk.store().device("app_notes_seen"), morvane_kit::settings::Json(7));
        QVERIFY(!whats_new::seen(desk.context));
        desk.edit().set_device("app_notes_seen", morvane_kit::settings::Json("0.20.0"));
        whats_new::count_current_as_seen(desk.context);
        QCOMPARE(QString::fromStdString(whats_new::seen(desk.context).value_or("-")), QString("0.20.0"));
        whats_new::notes_read(desk.context);
        QCOMPARE(QString::fromStdString(whats_new::seen(desk.context).value_or("-")), QString("0.39.0"));
    }
};

QTEST_GUILESS_MAIN(UpdateNotesTest)
#include "tst_update_notes.moc"
