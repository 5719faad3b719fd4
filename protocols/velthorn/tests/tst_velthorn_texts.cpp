// The game's wording: lookups through the language chain, counted forms, and one text
// for every key in every language with the placeholders of the English one.

#include <QRegularExpression>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "protocols/velthorn/src/lib/texts.h"

using namespace velthorn;

namespace {

// Collects the names inside %{...}, so "%{name} está a colocar uma peça" gives ["name"]. Sorting
// lets translations order their placeholders differently, while a name used twice stays in the
// list twice and must match in number too.
QStringList placeholders(const std::string& text) {
    QStringList out;
    static const QRegularExpression pattern("%\\{(\\w+)\\}");
    for (auto it = pattern.globalMatch(QString::fromStdString(text)); it.hasNext();) out << it.next().captured(1);
    out.sort();
    return out;
}

}  // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so the two must be renamed together.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and every data row, even a failed one. Without
    // it the "pt" set by the last row of counted_forms would still be current when
    // placeholders_are_filled_or_kept expects English.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void lookup_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("title in sv") << "velthorn.title" << "sv" << "Velthorn";
        QTest::newRow("french") << "velthorn.resign" << "fr" << "Abandonner";
        QTest::newRow("canadian french") << "velthorn.resign" << "fr-CA" << "Abandonner";
        QTest::newRow("german falls to english") << "velthorn.resign" << "de" << "Resign";
        // The subtags after pt match no text of their own, and %{count} stays raw because a plain
        // lookup fills nothing in.
        QTest::newRow("private use cut to pt") << "velthorn.tiles_left" << "pt-x-abc" << "Restam %{count}";
        QTest::newRow("brazil") << "velthorn.place_other" << "pt-BR" << "%{name} está a colocar uma peça";
        // An unknown key comes back as itself, which every_language_has_every_key uses to detect a
        // failed lookup.
        QTest::newRow("unknown key") << "velthorn.nothing" << "sv" << "velthorn.nothing";
        QTest::newRow("swedish singular") << "velthorn.tiles_left.one" << "sv" << "%{count} kvar";
        QTest::newRow("italian singular") << "velthorn.tiles_left.one" << "it" << "%{count} rimasta";
    }
    void lookup() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(velthorn::text(key.toStdString(), language.toStdString())), text);
    }

    void counted_forms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one point") << "en" << "velthorn.count.points" << 1 << "1 point";
        QTest::newRow("no points") << "en" << "velthorn.count.points" << 0 << "0 points";
        // French counts 0 as singular, so the same key and count give "0 point" here but "0
        // points" in English.
        QTest::newRow("french zero is singular") << "fr" << "velthorn.count.points" << 0 << "0 point";
        QTest::newRow("two everywhere") << "fr" << "velthorn.count.points" << 2 << "2 points";
        QTest::newRow("one ranger") << "en" << "velthorn.count.rangers" << 1 << "1 ranger";
        QTest::newRow("two rangers") << "en" << "velthorn.count.rangers" << 2 << "2 rangers";
        QTest::newRow("french none left") << "fr" << "velthorn.tiles_left" << 0 << "0 restante";
        QTest::newRow("portuguese count last") << "pt" << "velthorn.tiles_left" << 3 << "Restam 3";
    }
    void counted_forms() {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QString, text);
        // counting() takes no language argument, so the current one has to be set first.
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(QString::fromStdString(counting(key.toStdString(), static_cast<std::uint64_t>(count))), text);
    }

    void placeholders_are_filled_or_kept() {
        QCOMPARE(QString::fromStdString(text_now("velthorn.turn_key", {{"key", "3"}})), QString("key 3"));
        // A placeholder without a value stays visible instead of becoming empty.
        QCOMPARE(QString::fromStdString(text_now("velthorn.turn_key")), QString("key %{key}"));
    }

    void every_language_has_every_key() {
        const auto keys = text_keys();
        // The exact total makes adding or removing a key fail here until the number is updated.
        QCOMPARE(keys.size(), std::size_t(58));
        for (const auto key : keys) {
            // A failed check leaves the whole method at once, so the message names the key that
            // stopped the loop.
            QVERIFY2(key.starts_with("velthorn."), key.data());
            const std::string en = velthorn::text(key, "en");
            QVERIFY(en != key);
            for (const char* language : {"sv", "fr", "pt", "it"}) {
                const std::string there = velthorn::text(key, language);
                QVERIFY2(!there.empty() && there != key, key.data());
                QCOMPARE(placeholders(there), placeholders(en));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_velthorn_texts.moc"
