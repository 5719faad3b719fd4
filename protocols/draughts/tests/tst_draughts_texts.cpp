// The game's wording and settings: the lookup through shortened language codes to
// English and to the key itself, a text in every language for every key with the same
// placeholders, counted keys, the stored board design and its preview.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/draughts/src/lib/protocol.h"
#include "protocols/draughts/src/lib/texts.h"
#include "protocols/draughts/src/settings/settings.h"
#include "protocols/draughts/src/view/wording.h"

using namespace draughts;

// Some tests pass the language to text directly, others set the current one. The settings tests
// need a fixture::Table for its desk, whose context holds the stored values.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // counted changes the current language for each of its rows, so English is put back after
    // every one.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // A code is shortened until a known language is left: "pt-BR" becomes "pt" and "sv-x-a"
    // becomes "sv". An unknown one such as "de" falls back to English, and an unknown key comes
    // back as it is. That also happens to board.tip.targets, because this lookup holds the game's
    // own texts and not the kit's.
    void lookup_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("portuguese region") << "draughts.title" << "pt-BR" << "Damas";
        QTest::newRow("unknown language") << "draughts.title" << "de" << "Checkers";
        QTest::newRow("private tag dropped") << "draughts.dark" << "sv-x-a" << "Mörk";
        QTest::newRow("french") << "draughts.board.folding" << "fr" << "Plateau pliant";
        QTest::newRow("italian") << "draughts.dark_wins_resignation" << "it" << "I Chiari abbandonano: vincono gli Scuri";
        QTest::newRow("no such key") << "draughts.nothing" << "fr" << "draughts.nothing";
        QTest::newRow("the kit's key") << "board.tip.targets" << "en" << "board.tip.targets";
    }
    void lookup() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    void every_key_has_every_language_with_the_same_placeholders() {
        // Collects the names inside %{...}. They are sorted because a translation may put them in
        // another order, and a name used twice is listed twice, so the number of uses has to agree
        // too.
        const auto placeholders = [](const std::string& s) {
            QStringList names;
            static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
            for (auto it = pattern.globalMatch(QString::fromStdString(s)); it.hasNext();) names << it.next().captured(1);
            names.sort();
            return names;
        };
        // The count below is exact, so adding or removing a key means changing it here as well.
        const auto keys = text_keys();
        // The game's keys and the one that refuses a board too large to draw.
        QCOMPARE(keys.size(), std::size_t(55));
        for (auto key : keys) {
            QVERIFY2(key.starts_with("draughts."), key.data());
            const std::string en = text(key, "en");
            for (auto language : {"sv", "fr", "pt", "it"}) {
                const std::string other = text(key, language);
                QVERIFY2(other != key, qPrintable(QString("%1 in %2").arg(key.data(), language)));
                QCOMPARE(placeholders(other), placeholders(en));
            }
        }
        // The capture signs are the same in every language.
        for (auto language : {"en", "sv", "fr", "pt", "it"}) {
            QVERIFY(QString::fromStdString(text("draughts.replay.captured", language)).contains(u'\u00d7'));
            QVERIFY(QString::fromStdString(text("draughts.replay.moved", language)).contains(u'\u2013'));
        }
    }

    // English, Portuguese and Swedish use the same words for one quiet move as for several, French
    // and Italian do not. Both keys still exist in each language, so that the caller can choose by
    // count without asking which language it is.
    void quiet_forms_differ_only_where_the_language_has_a_singular() {
        for (auto language : {"en", "pt", "sv"})
            QCOMPARE(text("draughts.quiet", language), text("draughts.quiet.one", language));
        for (auto language : {"fr", "it"})
            QVERIFY(text("draughts.quiet", language) != text("draughts.quiet.one", language));
    }

    // The singular is not tied to the count 1 in every language: French also uses it for 0, hence
    // "0 dame" beside the English "0 kings".
    void counted_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one king") << "en" << 1 << "1 king";
        QTest::newRow("no kings") << "en" << 0 << "0 kings";
        QTest::newRow("french zero") << "fr" << 0 << "0 dame";
        QTest::newRow("french two") << "fr" << 2 << "2 dames";
        QTest::newRow("swedish one") << "sv" << 1 << "1 dam";
    }
    void counted() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // counted takes no language argument and reads the current one, so it must be set before
        // the call.
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(view::counted("draughts.kings", std::uint64_t(count)), expected);
    }

    void the_declaration_finds_every_explanation_and_tip() {
        QCOMPARE(PROTOCOL.explanations.size(), std::size_t(10));
        QCOMPARE(PROTOCOL.tips.size(), std::size_t(4));
        // A key without a text comes back unchanged, so a result that differs from the key shows
        // that a text was found.
        for (auto key : PROTOCOL.explanations) QVERIFY2(PROTOCOL.label_in(key, "sv") != key, key.data());
        for (auto key : PROTOCOL.tips) QVERIFY2(PROTOCOL.label_in(key, "it") != key, key.data());
    }

    // A stored name that matches no design is treated like nothing stored and gives index 0, so an
    // outdated value still leaves a usable board.
    void the_stored_design_data() {
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<int>("index");
        QTest::newRow("nothing stored") << "" << 0;
        QTest::newRow("wood") << "wood" << 1;
        QTest::newRow("folding") << "folding" << 2;
        QTest::newRow("no such design") << "slate" << 0;
    }
    void the_stored_design() {
        QFETCH(QString, stored);
        QFETCH(int, index);
        fixture::Table t;
        if (!stored.isEmpty()) t.set("board", stored.toStdString());
        QCOMPARE(morvane_kit::settings::choice(settings::BOARD, t.desk.context), std::size_t(index));
        // Nothing has been stored for the highlight yet, so this checks that it is on by default.
        // The value set next must show up in the same context, without opening a new table.
        QVERIFY(settings::highlight(t.desk.context));
        t.set("highlight_legal_moves", false);
        QVERIFY(!settings::highlight(t.desk.context));
    }

    void previews_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("light");
        QTest::addColumn<uint>("dark");
        QTest::addColumn<uint>("frame");
        QTest::addColumn<uint>("disc");
        QTest::addColumn<uint>("edge");
        QTest::newRow("tournament") << 0 << 0xe7d9b8u << 0x1f5540u << 0x191613u << 0x1f5540u << 0x191613u;
        QTest::newRow("wood") << 1 << 0xe9cc9fu << 0x7a4b2au << 0x191613u << 0x663e21u << 0x191613u;
        QTest::newRow("folding") << 2 << 0xc23a30u << 0x232020u << 0xd8cfc0u << 0x161414u << 0xd8cfc0u;
    }
    void previews() {
        QFETCH(int, index);
        QFETCH(uint, light);
        QFETCH(uint, dark);
        QFETCH(uint, frame);
        QFETCH(uint, disc);
        QFETCH(uint, edge);
        namespace kd = morvane_kit::design;
        // The whole design is compared at once: squares, frame and the disc with its edge must all
        // match the row for that index.
        QCOMPARE(settings::swatch(std::size_t(index)),
                 kd::checker(light, dark, frame).with(kd::disc(disc, edge, 22, 10, 16)));
    }
};

QTEST_MAIN(TestTexts)
#include "tst_draughts_texts.moc"
