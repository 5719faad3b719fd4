// Ludo's wording: every key in five languages, the fallback chain, and the names the
// table gives seats.

#include <QtTest>

#include "morvane-kit/protocol/protocol.h"
#include "morvane-kit/text/text.h"
#include "protocols/rodizid/src/lib/protocol.h"
#include "protocols/rodizid/src/lib/texts.h"

using namespace rodizid;

// text() is told its language by argument, whereas name() and tag_text() follow the one set with
// set_language(), which is why the seat tests switch it and cleanup() puts English back.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { morvane_kit::text::set_language("en"); }

    // A code is tried as it stands, then cut to its first part, then English is used, and a key
    // without wording comes back unchanged. So "pt-BR" ends at "pt", while "de-DE" finds no German
    // and gives "Throw". "FR" does not match "fr" and gets the English title.
    void lookups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sv title") << "rodizid.title" << "sv" << "Fia";
        QTest::newRow("fr title") << "rodizid.title" << "fr" << "Petits chevaux";
        QTest::newRow("it title") << "rodizid.title" << "it" << "Ludo";
        QTest::newRow("pt-BR cut to pt") << "rodizid.throw" << "pt-BR" << "Lançar";
        QTest::newRow("sv-x-test cut to sv") << "rodizid.throw" << "sv-x-test" << "Slå";
        QTest::newRow("de-DE falls to English") << "rodizid.throw" << "de-DE" << "Throw";
        QTest::newRow("empty code") << "rodizid.throw" << "" << "Throw";
        QTest::newRow("codes are case-sensitive") << "rodizid.title" << "FR" << "Ludo";
        QTest::newRow("a kit key comes back") << "settings.board_design" << "fr" << "settings.board_design";
        // text() hands the wording back with its placeholders unfilled.
        QTest::newRow("placeholders kept") << "rodizid.detail" << "it" << "A casa %{home}/4";
    }
    void lookups() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    // Every key has all five texts, and the placeholders agree across languages.
    void every_key_is_whole() {
        const auto keys = text_keys();
        // Adding or removing a key means changing this count too.
        QCOMPARE(keys.size(), std::size_t{37});
        static const QRegularExpression holder("%\\{[a-z]+\\}");
        for (const auto key : keys) {
            // Sets are compared, so a translation may put its placeholders in another order, but
            // may not drop, add or rename one.
            QSet<QString> english;
            for (auto m = holder.globalMatch(QString::fromStdString(text(key, "en"))); m.hasNext();)
                english << m.next().captured();
            for (const char* language : {"sv", "fr", "pt", "it"}) {
                const QString t = QString::fromStdString(text(key, language));
                // A key with no wording is returned as itself, so equality here would mean that
                // nothing was found.
                QVERIFY2(t != QString::fromUtf8(key.data(), qsizetype(key.size())), key.data());
                QSet<QString> found;
                for (auto m = holder.globalMatch(t); m.hasNext();) found << m.next().captured();
                QVERIFY2(found == english, qPrintable(QString::fromUtf8(key.data(), qsizetype(key.size())) + " " + language));
            }
        }
        // Two keys that share every text stay two keys.
        for (const char* language : {"en", "sv", "fr", "pt", "it"})
            QCOMPARE(text("rodizid.replay.threw", language), text("rodizid.their_move", language));
    }

    // A seat past the end of the list gets a general name in the current language, but an empty
    // name within the list is kept empty. In a tag the viewer's own seat reads "Vous"; with no
    // viewer seat, as for someone watching, seat 1 is plain "bob".
    void seats_are_named() {
        morvane_kit::text::set_language("sv");
        const std::vector<std::string> two{"ann", "bob"};
        QCOMPARE(QString::fromStdString(name(two, 3)), QString("En Spelare"));
        QCOMPARE(QString::fromStdString(name({}, 0)), QString("En Spelare"));
        QCOMPARE(QString::fromStdString(name({"", "bob"}, 0)), QString(""));
        morvane_kit::text::set_language("fr");
        QCOMPARE(QString::fromStdString(tag_text(two, 1, 1)), QString("Vous"));
        QCOMPARE(QString::fromStdString(tag_text(two, 1, 0)), QString("ann"));
        QCOMPARE(QString::fromStdString(tag_text(two, std::nullopt, 1)), QString("bob"));
    }

    // These values pin the record, so a new version, setting, tip or explanation has to be entered
    // here as well.
    void the_game_record() {
        QCOMPARE(PROTOCOL.name, std::string_view("rodizid"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.1.1"));
        QCOMPARE(PROTOCOL.seats, std::size_t{4});
        QCOMPARE(PROTOCOL.settings.size(), std::size_t{2});
        QCOMPARE(PROTOCOL.tips.size(), std::size_t{3});
        QCOMPARE(PROTOCOL.explanations.size(), std::size_t{8});
        // Tips and explanations all have texts of their own.
        for (const auto key : PROTOCOL.tips) QVERIFY(text(key, "en") != key);
        for (const auto key : PROTOCOL.explanations) QVERIFY(text(key, "en") != key);
    }
};

QTEST_MAIN(TestTexts)
#include "tst_rodizid_texts.moc"
