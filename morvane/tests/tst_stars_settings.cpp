/*
 * Checks how stars are read out of a JSON settings document and how setting or removing one
 * reaches the settings file. The reading tests feed literal documents to the reader, while the
 * last test seeds a file, loads it into a desk, changes stars through the desk's context and then
 * loads the file afresh. Instants are passed in as fixed values wherever the order of the stars
 * depends on them.
 */
#include <QtTest>

#include <QTemporaryDir>

#include <fstream>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/stars/stars.h"

namespace stars = morvane::stars;
namespace settings = morvane_kit::settings;
using morvane_api::json::Json;

namespace {

QStringList listed(const std::vector<std::string>& types) {
    QStringList out;
    for (const auto& t : types) out << QString::fromStdString(t);
    return out;
}

std::chrono::system_clock::time_point at_ms(std::int64_t ms) {
    return std::chrono::system_clock::time_point{std::chrono::milliseconds{ms}};
}

}  // namespace

class StarsSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void reading_skips_what_is_no_star_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("starred");
        // The three entries at 100 come first, sorted by key as ab, chess, reversi; go at 300
        // comes last although it is written first.
        QTest::newRow("by instant, ties by key")
            << R"({"app":{"starred":{"go":300,"chess":100,"reversi":100,"ab":100}}})"
            << QStringList{"ab", "chess", "reversi", "go"};
        QTest::newRow("negatives are stars")
            << R"({"app":{"starred":{"go":5,"chess":-7}}})" << QStringList{"chess", "go"};
        // The JSON parser keeps 5.0 as a float, so the number's type decides here and not its
        // value.
        QTest::newRow("floats are not, even whole ones")
            << R"({"app":{"starred":{"go":5.0,"chess":1.5,"hex":2}}})" << QStringList{"hex"};
        QTest::newRow("2^63 is too large, 2^63 - 1 is not")
            << R"({"app":{"starred":{"go":9223372036854775808,"chess":9223372036854775807}}})"
            << QStringList{"chess"};
        QTest::newRow("smallest 64-bit number")
            << R"({"app":{"starred":{"go":-9223372036854775808,"chess":0}}})" << QStringList{"go", "chess"};
        QTest::newRow("texts, booleans, null, lists and objects")
            << R"({"app":{"starred":{"a":"1","b":true,"c":null,"d":[1],"e":{"x":1},"f":1}}})" << QStringList{"f"};
        QTest::newRow("starred is a list") << R"({"app":{"starred":["chess"]}})" << QStringList{};
        QTest::newRow("app is no object") << R"({"app":[{"starred":{"chess":1}}]})" << QStringList{};
        QTest::newRow("no app") << R"({"starred":{"chess":1}})" << QStringList{};
        // The text 17 is valid JSON, so parsing succeeds and the reader itself has to cope with a
        // bare number.
        QTest::newRow("not even an object") << "17" << QStringList{};
    }
    void reading_skips_what_is_no_star() {
        QFETCH(QString, document);
        QFETCH(QStringList, starred);
        const Json doc = Json::parse(document.toStdString());
        QCOMPARE(listed(stars::starred(doc)), starred);
        for (const auto& t : starred) QVERIFY(stars::is_starred(doc, t.toStdString()));
        // Keys match by exact case; no row stars an upper-case CHESS, so this must fail for each
        // document.
        QVERIFY(!stars::is_starred(doc, "CHESS"));
    }

    void the_stamp_is_whole_milliseconds_rounded_down() {
        using namespace std::chrono;
        QCOMPARE(stars::stamp(system_clock::time_point{microseconds{1'700'000'000'123'999}}), std::int64_t(1'700'000'000'123));
        // One microsecond before the epoch rounds down to -1; cutting towards zero would give 0.
        QCOMPARE(stars::stamp(system_clock::time_point{microseconds{-1}}), std::int64_t(-1));
    }

    void starring_is_saved_and_moves_to_the_end() {
        QTemporaryDir dir;
        const auto file = std::filesystem::path(dir.path().toStdString()) / "settings.json";
        {
            // The inner scope closes the stream, so the text is on disk before the store loads it.
            std::ofstream out(file);
            out << R"({"players":{"p-ann":{"app":{"starred":{"go":"soon","chess":1}}}}})";
        }
        auto store = settings::Store::load(file);
        kit_fixture::Desk desk(std::move(store));
        desk.edit().set_player("p-ann");
        QCOMPARE(listed(stars::starred_in(desk.context)), QStringList{"chess"});

        stars::set("reversi", true, desk.context, at_ms(500));
        // Set after reversi but at the same instant, hex still lists first because ties go by key.
        stars::set("hex", true, desk.context, at_ms(500));
        QCOMPARE(listed(stars::starred_in(desk.context)), (QStringList{"chess", "hex", "reversi"}));
        // Starring again replaces the instant 1 with 900, which moves chess from first to last.
        stars::set("chess", true, desk.context, at_ms(900));
        QCOMPARE(listed(stars::starred_in(desk.context)), (QStringList{"hex", "reversi", "chess"}));
        stars::set("hex", false, desk.context);
        // Removing a star that was never set must add no entry; the exact text compared at the end
        // would show one.
        stars::set("never", false, desk.context);
        QVERIFY(stars::is_starred_in(desk.context, "chess"));
        QVERIFY(!stars::is_starred_in(desk.context, "hex"));

        // On disk: the integer instants, and the value that is no star left as it was.
        const auto again = settings::Store::load(file);
        const Json* starred = again.root.is_object() ? settings::at(again.root, {"players", "p-ann", "app", "starred"}) : nullptr;
        QVERIFY(starred);
        QCOMPARE(QString::fromStdString(starred->dump()), QString(R"({"go":"soon","chess":900,"reversi":500})"));
    }
};

QTEST_MAIN(StarsSettingsTest)
#include "tst_stars_settings.moc"
