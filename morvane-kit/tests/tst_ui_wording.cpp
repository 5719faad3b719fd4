/*
 * Checks the kit's wording lookups and the values behind its small drawn pieces, without opening a
 * window. Language, the terms switch and touch mode are global state, so the tests set what they
 * need first and put it back at the end.
 */
#include <QTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/wording.h"

using namespace morvane_kit::ui;

class TestUiWording : public QObject {
    Q_OBJECT
private slots:
    void kit_text() {
        morvane_kit::text::set_language("en");
        QCOMPARE(text("dropdown.no_match"), QString("Nothing matches"));
        // An unknown key comes back unchanged; the touch rule below relies on this to notice a
        // missing variant.
        QCOMPARE(text("no.such.key"), QString("no.such.key"));
        morvane_kit::text::set_language("fr");
        QCOMPARE(text("dropdown.search"), QString("Rechercher"));
        morvane_kit::text::set_language("en");
    }

    void terms_follow_the_card_terms_language() {
        morvane_kit::text::set_language("en");
        // The language stays "en" throughout, so only this switch changes the result.
        morvane_kit::settings::TERMS_IN_PORTUGUESE = true;
        QCOMPARE(term("dropdown.search"), QString("Pesquisar"));
        QCOMPARE(term("no.such.term"), QString("no.such.term"));
        morvane_kit::settings::TERMS_IN_PORTUGUESE = false;
        QCOMPARE(term("dropdown.search"), QString("Search"));
    }

    void touch_rule() {
        QStringList asked;
        // Records the keys asked for and knows only "a"; any other key is returned as it came,
        // like a missing entry.
        const Translator echo = [&](const QString& k) { asked << k; return k == "a" ? QString("A") : k; };
        set_touch(false);
        QCOMPARE(touched("a", echo), QString("A"));
        QCOMPARE(asked, QStringList{"a"});  // once, pointer mode
        asked.clear();
        set_touch(true);
        // The touch variant is missing: the plain key's wording.
        QCOMPARE(touched("a", echo), QString("A"));
        // "a.touch" comes back unchanged, which counts as missing, so the plain "a" is asked for
        // next.
        QCOMPARE(asked, (QStringList{"a.touch", "a"}));
        const Translator both = [](const QString& k) { return k == "a.touch" ? QString("Tap") : QString("Click"); };
        QCOMPARE(touched("a", both), QString("Tap"));
        set_touch(false);
    }

    void pieces() {
        const CardLook c = card(palette(true));
        QCOMPARE(c.background.rgb() & 0xffffff, 0x0a1e2bu);
        QCOMPARE(c.border.rgb() & 0xffffff, 0x1b3446u);
        QCOMPARE(c.radius, 12.0);
        const PillLook p = pill("Live", 0xc23d27);
        QCOMPARE(p.text.rgb() & 0xffffff, 0xc23d27u);
        QCOMPARE(p.text.alphaF(), 1.0f);
        // QColor stores alpha as an integer, so a fraction may come back slightly off.
        QVERIFY(qAbs(p.border.alphaF() - 0.5f) < 0.01f);
        QVERIFY(qAbs(p.background.alphaF() - 0.12f) < 0.01f);
        QCOMPARE(p.border.rgb() & 0xffffff, 0xc23d27u);
        // The radius grows with the size: 40 × 0.18 = 7.2.
        QCOMPARE(logo(40).radius, 7.2);
        QCOMPARE(logo(40).size, 40.0);
    }
};

// Starts only a QCoreApplication, so tests added here cannot use windows or fonts.
QTEST_GUILESS_MAIN(TestUiWording)
#include "tst_ui_wording.moc"
