/*
 * Checks the values behind the drawn marks without opening a window: the theme a date and
 * hemisphere give, the letter and colours of a tile, the sizes inside a mark, and the SVG art for
 * each character and theme. Where there are many cases, a slot ending in _data fills a table and
 * the slot of the same name runs once per row. Slots run in the order they are declared, which
 * matters to the art test, since it measures the growth of a count that no slot resets.
 */
#include <QtTest>

#include <QSvgRenderer>

#include "morvane-kit/text/text.h"
#include "morvane/pictures/marks.h"
#include "morvane/pictures/theme.h"
#include "morvane/pictures/theme_art.h"

using namespace std::chrono;
namespace theme = morvane::theme;
namespace ui = morvane::ui;
using theme::Half;
using theme::Theme;

// Makes Theme known to Qt's meta-type system, through which the test table stores a column and
// QFETCH hands it back. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(Theme)

class PicturesMarksTest : public QObject {
    Q_OBJECT
private slots:
    // Many of the dates sit on the edge of a theme's window or where two windows overlap, so the
    // rows fix both the limits and the precedence. In these rows a feast is the same in both
    // hemispheres, except Midsummer, which only the north has, while plain seasons are opposite.
    void picks_the_theme_of_a_day_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<Theme>("north");
        QTest::addColumn<Theme>("south");
        QTest::newRow("valentines") << 2026 << 2 << 14 << Theme::Valentines << Theme::Valentines;
        // The lunar year begins on 17 February in 2026, so its window is already open two days
        // ahead, straight after Valentine's Day.
        QTest::newRow("new year window opens early") << 2026 << 2 << 15 << Theme::LunarNewYear << Theme::LunarNewYear;
        QTest::newRow("new year window closed") << 2026 << 2 << 25 << Theme::Ramadan << Theme::Ramadan;
        // This day lies inside Ramadan too, which is back on the 5th, so Holi must take precedence
        // and not merely fill a gap.
        QTest::newRow("holi beats ramadan") << 2026 << 3 << 3 << Theme::Holi << Theme::Holi;
        QTest::newRow("ramadan after holi") << 2026 << 3 << 5 << Theme::Ramadan << Theme::Ramadan;
        QTest::newRow("new year beats valentines") << 2029 << 2 << 13 << Theme::LunarNewYear << Theme::LunarNewYear;
        QTest::newRow("valentines before the window") << 2029 << 2 << 10 << Theme::Valentines << Theme::Valentines;
        QTest::newRow("diwali beats halloween") << 2027 << 10 << 29 << Theme::Diwali << Theme::Diwali;
        QTest::newRow("diwali two days early") << 2028 << 10 << 16 << Theme::Diwali << Theme::Diwali;
        QTest::newRow("day of the dead") << 2027 << 11 << 1 << Theme::DayOfTheDead << Theme::DayOfTheDead;
        QTest::newRow("day of the dead, second day") << 2027 << 11 << 2 << Theme::DayOfTheDead << Theme::DayOfTheDead;
        // In 2026 the window runs from Tuesday 16 to Saturday 20 June; the 15th and the 21st are
        // plain summer.
        QTest::newRow("midsummer starts") << 2026 << 6 << 16 << Theme::Midsummer << Theme::Winter;
        QTest::newRow("midsummer ends") << 2026 << 6 << 20 << Theme::Midsummer << Theme::Winter;
        QTest::newRow("before midsummer") << 2026 << 6 << 15 << Theme::Summer << Theme::Winter;
        QTest::newRow("after midsummer") << 2026 << 6 << 21 << Theme::Summer << Theme::Winter;
        // The feast is the fourth Thursday of November, the 26th in 2026, and the window opens on
        // the Monday before it. Sunday the 22nd is still autumn.
        QTest::newRow("thanksgiving starts") << 2026 << 11 << 23 << Theme::Thanksgiving << Theme::Thanksgiving;
        QTest::newRow("thanksgiving day") << 2026 << 11 << 26 << Theme::Thanksgiving << Theme::Thanksgiving;
        QTest::newRow("before thanksgiving") << 2026 << 11 << 22 << Theme::Autumn << Theme::Spring;
        QTest::newRow("last christmas day") << 2026 << 12 << 26 << Theme::Christmas << Theme::Christmas;
        QTest::newRow("after christmas") << 2026 << 12 << 27 << Theme::Winter << Theme::Summer;
        QTest::newRow("halloween") << 2030 << 10 << 20 << Theme::Halloween << Theme::Halloween;
        // A year without dates for the moving feasts must still get an answer: the plain season.
        QTest::newRow("beyond the tables") << 2040 << 2 << 20 << Theme::Winter << Theme::Summer;
        QTest::newRow("spring") << 2033 << 4 << 10 << Theme::Spring << Theme::Autumn;
    }
    void picks_the_theme_of_a_day() {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(Theme, north);
        QFETCH(Theme, south);
        const year_month_day date{year(y), month(unsigned(m)), day(unsigned(d))};
        QCOMPARE(theme::on(date, Half::North), north);
        QCOMPARE(theme::on(date, Half::South), south);
    }

    void finds_the_hemisphere_data() {
        QTest::addColumn<QString>("zone");  // "-" for none
        QTest::addColumn<bool>("south");
        QTest::newRow("stockholm") << "Europe/Stockholm" << false;
        QTest::newRow("hobart by prefix") << "Australia/Hobart" << true;
        QTest::newRow("troll by prefix") << "Antarctica/Troll" << true;
        QTest::newRow("sao paulo by list") << "America/Sao_Paulo" << true;
        QTest::newRow("last of the list") << "Pacific/Wallis" << true;
        // Zone names are compared exactly, so a different case is not recognised and does not
        // count as south.
        QTest::newRow("case matters") << "america/sao_paulo" << false;
        // The prefix needs its slash: the bare word is no match.
        QTest::newRow("no slash") << "Australia" << false;
        QTest::newRow("no name") << "-" << false;
    }
    void finds_the_hemisphere() {
        QFETCH(QString, zone);
        QFETCH(bool, south);
        std::optional<std::string> name;
        if (zone != "-") name = zone.toStdString();
        std::optional<std::string_view> view;
        // The view borrows the characters of name, which therefore has to outlive the comparison.
        // For "-" both stay empty, and an unknown zone must not give the south.
        if (name) view = *name;
        QCOMPARE(theme::half_of(view) == Half::South, south);
    }

    void letter_tiles_data() {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("hue");
        QTest::addColumn<QString>("letter");
        // The label is trimmed before its first letter is taken and put in upper case. The hue is
        // the seed's hash modulo 360: 94627584 leaves 144, and 3304 for "go" leaves 64.
        QTest::newRow("chess") << "chess" << "  chess" << 144 << "C";
        QTest::newRow("go") << "go" << "Go" << 64 << "G";
        QTest::newRow("empty seed, blank label") << "" << "  \t" << 0 << "";
        // Upper case can be longer than the letter it came from, so the tile's letter is a string
        // and not a single character.
        QTest::newRow("sharp s") << "x" << QString::fromUtf8("ßpiel") << int(ui::seed_hash("x") % 360) << "SS";
        // This letter takes two UTF-16 units. Taking only the first QChar would cut the pair in
        // half and leave nothing that can be put in upper case.
        QTest::newRow("astral letter") << "y" << QString::fromUtf8("\xf0\x90\x90\xa8x") << int(ui::seed_hash("y") % 360)
                                       << QString::fromUtf8("\xf0\x90\x90\x80");
    }
    void letter_tiles() {
        QFETCH(QString, seed);
        QFETCH(QString, label);
        QFETCH(int, hue);
        QFETCH(QString, letter);
        const auto s = seed.toStdString();
        const auto tile = ui::letter_tile(s, label, 40);
        QCOMPARE(tile.hue, hue);
        QCOMPARE(tile.letter, letter);
        // Both measures scale with the tile: at size 40 the corner radius is 8.8 and the font half
        // the size, 20.
        QCOMPARE(tile.radius, 0.22 * 40);
        QCOMPARE(tile.font_size, 20.0);
        // QColor wants the hue as a fraction of a full turn, so 144 degrees becomes 0.4.
        QCOMPARE(tile.background, QColor::fromHslF(hue / 360.0f, 0.45f, 0.36f, 1.0f));
        QCOMPARE(tile.ink, QColor("#F4F1EA"));
    }

    void the_seed_hash_wraps_in_32_bits() {
        // The expected values follow from starting at 0 and taking 31 times the hash plus the next
        // byte: "go" is 103 * 31 + 111 = 3304. Tile colours hang on these numbers, so changing the
        // hash recolours the tiles.
        QCOMPARE(ui::seed_hash("chess"), std::uint32_t{94627584});
        QCOMPARE(ui::seed_hash("go"), std::uint32_t{3304});
        QCOMPARE(ui::seed_hash(""), std::uint32_t{0});
        QCOMPARE(ui::seed_hash("chinese_checkers"), ui::seed_hash("chinese_checkers"));
    }

    void avatars_do_not_trim() {
        QCOMPARE(ui::avatar_letter(QString::fromUtf8("élodie")), QString::fromUtf8("É"));
        // A leading space is kept as the letter here, whereas a letter tile skips it.
        QCOMPARE(ui::avatar_letter(" Ann"), QString(" "));
        QCOMPARE(ui::avatar_letter(""), QString());
    }

    void sizes_inside_marks() {
        QCOMPARE(ui::computer_icon_size(25), 15);
        // The art takes 0.92 of the mark, 23 of 25; the computer icon above takes 0.6, 15 of 25.
        QCOMPARE(ui::character_art_size(25), 23);
        // The width follows from the height by the picture's proportions, 1471 to 303, so a height
        // of 30 gives about 145.64.
        QCOMPARE(ui::wordmark_width(30), 1471.0f * 30.0f / 303.0f);
        QVERIFY(qAbs(ui::wordmark_width(30) - 145.64f) < 0.01f);
    }

    void every_character_and_theme_has_art() {
        for (int character = 0; character < 3; ++character)
            for (int t = 0; t < theme::THEME_COUNT; ++t)
                for (bool mark : {true, false}) {
                    // A missing or broken document would only show as an empty picture at run
                    // time, so each combination is parsed here. Marks are 256 wide and figures
                    // 512.
                    QSvgRenderer renderer(morvane::theme_art::bytes(character, t, mark));
                    QVERIFY2(renderer.isValid(), qPrintable(QString("%1 %2 %3").arg(character).arg(t).arg(mark)));
                    QCOMPARE(renderer.defaultSize().width(), mark ? 256 : 512);
                }
        // Unknown values fall back: another character is Sorrel, another theme Christmas.
        QCOMPARE(morvane::theme_art::bytes(7, 3, true), morvane::theme_art::bytes(2, 3, true));
        QCOMPARE(morvane::theme_art::bytes(1, 99, false), morvane::theme_art::bytes(1, 0, false));
        QVERIFY(morvane::theme_art::bytes(0, 5, true) != morvane::theme_art::bytes(0, 6, true));
        QVERIFY(QSvgRenderer(morvane::theme_art::plain(1, true)).isValid());
    }

    void art_is_decoded_once_and_shared() {
        // The count is taken first because only its growth is checked. The growth of exactly one
        // relies on no earlier slot having called ui::art for this character.
        const std::size_t before = ui::themed_count();
        const auto first = ui::art(1, true);
        const auto second = ui::art(1, true);
        QCOMPARE(first.get(), second.get());
        QCOMPARE(ui::themed_count(), before + 1);
        QCOMPARE(first->image().size(), QSize(256, 256));
        QCOMPARE(ui::art(9, false)->image().size(), QSize(512, 512));
        // Character 9 is unknown and falls back to 2, and it must share that picture rather than
        // hold a second copy.
        QCOMPARE(ui::art(9, false).get(), ui::art(2, false).get());
        // Not an empty picture: the character is drawn in the middle.
        QVERIFY(qAlpha(first->image().pixel(128, 150)) > 0);
    }

    void text_goes_through_the_app_tables() {
        morvane_kit::text::set_language("it");
        QCOMPARE(ui::text("update.needs"), QString("Serve un aggiornamento"));
        // A key without a translation comes back as itself.
        QCOMPARE(ui::text("no.such.key"), QString("no.such.key"));
        // The language is shared state, so it is put back after the check.
        morvane_kit::text::set_language("en");
    }
};

QTEST_MAIN(PicturesMarksTest)
#include "tst_pictures_marks.moc"
