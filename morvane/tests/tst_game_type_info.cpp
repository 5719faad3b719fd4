// The data parts of a game type's info page: the players line, the date in words, the
// change markers, and the release rows every release list draws (the update screen
// and the what's-new card among them).

#include <QtTest>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane/game_type/characters.h"
#include "morvane/game_type/info.h"
#include "morvane/update/update_state.h"
#include "morvane/update/update_views.h"

namespace info = morvane::game_type_info;
using info::Tone;
using morvane_api::types::Release;

// Each test with a _data companion runs once per row of that table, and the rows state the exact
// words expected. The functions under test take plain values and return text or variant lists, so
// most tests need no window or server. Their one shared input is the current language, which
// several tests change.
class GameTypeInfoTest : public QObject {
    Q_OBJECT
private slots:
    // The language is shared by the whole process and the tests that switch it never switch it
    // back. QtTest calls init before every test function and every data row, so a row run in "fr"
    // cannot leak into the next one.
    void init() { morvane_kit::text::set_language("en"); }

    void players_line_data() {
        QTest::addColumn<uint>("min");
        QTest::addColumn<uint>("max");
        QTest::addColumn<QString>("line");
        QTest::newRow("two") << 2u << 2u << "2";
        QTest::newRow("range") << 2u << 6u << "2 to 6";
        // The bounds are printed in the order given, so 6 and 2 read "6 to 2". Only equal bounds
        // collapse into a single number.
        QTest::newRow("never reordered") << 6u << 2u << "6 to 2";
        // The largest 32-bit unsigned value. Passing it through a signed int on the way would
        // print -1.
        QTest::newRow("largest") << 4294967295u << 4294967295u << "4294967295";
    }
    void players_line() {
        QFETCH(uint, min);
        QFETCH(uint, max);
        QFETCH(QString, line);
        QCOMPARE(info::players(min, max), line);
    }

    // The rows fix how a date is read: the text is split at its dashes, pieces that are not
    // numbers are dropped, and exactly three numbers with a month from 1 to 12 must remain. In
    // every other case the text comes back as it was written.
    void date_in_words_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::newRow("plain") << "en" << "2024-05-07" << "7 May 2024";
        QTest::newRow("one digit month") << "en" << "2023-1-31" << "31 January 2023";
        // Only the month has a range. A day the month does not have is still put into words.
        QTest::newRow("day not checked") << "en" << "2023-02-30" << "30 February 2023";
        QTest::newRow("plus signs") << "en" << "+2023-+02-+03" << "3 February 2023";
        QTest::newRow("two numbers") << "en" << "2023-02" << "2023-02";
        QTest::newRow("four numbers") << "en" << "2023-02-03-04" << "2023-02-03-04";
        // "x" is not a number and drops out, which leaves three. In the row above, "04" is a
        // number and makes four, so that text stays untouched.
        QTest::newRow("a piece skipped") << "en" << "2023-02-03-x" << "3 February 2023";
        // The last piece is "07T10:00Z", which is not a number as a whole. Only 2024 and 05 are
        // left, so the text stays as it is.
        QTest::newRow("time after the day") << "en" << "2024-05-07T10:00Z" << "2024-05-07T10:00Z";
        QTest::newRow("month 13") << "en" << "2024-13-01" << "2024-13-01";
        QTest::newRow("month 0") << "en" << "2024-0-01" << "2024-0-01";
        QTest::newRow("words") << "en" << "May 2024" << "May 2024";
        // 4294967296 is 2 to the power of 32, one more than a 32-bit unsigned number holds. The
        // text must come back whole rather than with a year wrapped round to 0.
        QTest::newRow("too large") << "en" << "4294967296-01-01" << "4294967296-01-01";
        QTest::newRow("empty") << "en" << "" << "";
        QTest::newRow("portuguese") << "pt" << "2024-05-07" << "7 de maio de 2024";
        QTest::newRow("french") << "fr" << "2024-12-01" << QString::fromUtf8("1 décembre 2024");
    }
    void date_in_words() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, words);
        // This runs after init, so the row's language replaces the English set there.
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(info::date(text.toStdString()), words);
    }

    // The tone column is an int because QtTest can already store and print that type. The enum
    // would otherwise have to be made known to Qt's meta-type system.
    void change_markers_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        QTest::newRow("new") << "new" << "New" << int(Tone::Green);
        QTest::newRow("fix") << "fix" << "Fix" << int(Tone::Red);
        QTest::newRow("rules") << "rules" << "Rules" << int(Tone::Blue);
        QTest::newRow("house rule") << "house-rule" << "House rule" << int(Tone::Amber);
        QTest::newRow("look") << "look" << "Look" << int(Tone::Muted);
        QTest::newRow("empty") << "" << "" << int(Tone::Muted);
        // Case matters: never a key, the kind as written.
        QTest::newRow("capital") << "New" << "New" << int(Tone::Muted);
        QTest::newRow("unknown") << "perf" << "perf" << int(Tone::Muted);
        // A kind that resembles a text key must not be looked up as one, or it would show "New" in
        // green.
        QTest::newRow("looks like a key") << "kind.new" << "kind.new" << int(Tone::Muted);
    }
    void change_markers() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, tone);
        const auto m = info::marker(kind.toStdString());
        QCOMPARE(m.text, text);
        QCOMPARE(int(m.tone), tone);
    }

    // A known kind is translated at the moment of the call, while an unknown kind stays as written
    // in every language.
    void markers_follow_the_language() {
        morvane_kit::text::set_language("sv");
        QCOMPARE(info::marker("house-rule").text, QString("Husregel"));
        QCOMPARE(info::marker("perf").text, QString("perf"));
    }

    void release_rows_mark_the_first_and_word_the_dates() {
        // The second change has an unknown kind and the second release has an undated date and no
        // changes, so one list covers both the normal path and the fallbacks.
        const std::vector<Release> notes{{"1.1.0", "2026-12-24", {{"new", "Hints"}, {"odd", "Faster"}}},
                                         {"1.0.0", "someday", {}}};
        const auto rows = info::releases(notes);
        QCOMPARE(rows.size(), 2);
        const auto first = rows[0].toMap();
        QCOMPARE(first["version"].toString(), QString("1.1.0"));
        QCOMPARE(first["date"].toString(), QString("24 December 2026"));
        // The flag follows the position in the list and is set on the first row alone.
        QVERIFY(first["first"].toBool());
        const auto changes = first["changes"].toList();
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes[0].toMap()["marker"].toString(), QString("New"));
        QCOMPARE(changes[0].toMap()["tone"].toString(), QString("green"));
        QCOMPARE(changes[1].toMap()["marker"].toString(), QString("odd"));
        // In the rows the tone is a word such as "muted", not the enum value that marker returns.
        QCOMPARE(changes[1].toMap()["tone"].toString(), QString("muted"));
        const auto second = rows[1].toMap();
        QVERIFY(!second["first"].toBool());
        QCOMPARE(second["date"].toString(), QString("someday"));
        QVERIFY(second["changes"].toList().isEmpty());
        QVERIFY(info::releases({}).isEmpty());
    }

    // The update screen and the what's-new card draw the same rows as the info page.
    void every_release_list_marks_alike() {
        kit_fixture::Desk desk;
        morvane::update::Update update(desk.context, {}, true);
        morvane::update::UpdateScreenView view(update);
        update.heard_release("0.40.0");
        const std::vector<Release> notes{{"0.40.0", "2027-01-02", {{"house-rule", "Swap"}, {"weird", "Odd"}}}};
        view.set_server_notes(notes);
        // Comparing the whole lists also compares the nested maps, so a field that differs in any
        // row fails here.
        QCOMPARE(view.coming(), info::releases(notes));
        const auto change = view.coming()[0].toMap()["changes"].toList()[1].toMap();
        QCOMPARE(change["marker"].toString(), QString("weird"));
        // The third way to the same rows: the free function must agree with the info page too.
        QCOMPARE(morvane::update::release_rows(notes), info::releases(notes));
    }

    void characters_in_order_with_names_untranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << "en" << "Who are Wren, Bramble and Sorrel?";
        QTest::newRow("pt") << "pt" << QString::fromUtf8("Quem são o Wren, o Bramble e o Sorrel?");
    }
    void characters_in_order_with_names_untranslated() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        morvane_kit::text::set_language(language.toStdString());
        const auto words = morvane::characters_info::words();
        QCOMPARE(words["title"].toString(), title);
        // Text that still begins with its key prefix would mean that the key reached the page
        // instead of the words.
        QVERIFY(!words["intro"].toString().startsWith("characters."));
        const auto list = words["characters"].toList();
        QCOMPARE(list.size(), 3);
        const QStringList names{"Wren", "Bramble", "Sorrel"};
        for (int i = 0; i < 3; ++i) {
            const auto c = list[i].toMap();
            QCOMPARE(c["name"].toString(), names[i]);
            // The number in "character" equals the position in the list, so Wren is 0, Bramble 1
            // and Sorrel 2. Reordering the list alone breaks this.
            QCOMPARE(c["character"].toInt(), i);
            QVERIFY(!c["line"].toString().startsWith("new_game."));
        }
        // The hint asked for by character and the line in the list must be the same sentence.
        QCOMPARE(list[0].toMap()["line"].toString(),
                 morvane::characters_info::hint(morvane_api::types::Character::Wren));
    }
};

// This supplies main. The include after it is needed because a class with Q_OBJECT that is
// declared in a .cpp file gets its generated code from the matching .moc file.
QTEST_MAIN(GameTypeInfoTest)
#include "tst_game_type_info.moc"
