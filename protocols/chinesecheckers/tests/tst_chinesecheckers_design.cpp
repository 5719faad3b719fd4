// Board designs and the two settings: what the table draws with for each stored choice
// and board theme, the target-disc mix, and the pictures on the settings page.

#include <QtTest>

#include "fixture.h"
#include "protocols/chinesecheckers/src/settings/settings.h"

using namespace chinesecheckers;
using namespace chinesecheckers::view;

// Two kinds of checks sit side by side. Some store a choice on a fixture table and read what the
// table then draws with, while others call the design and settings functions directly, with no
// table involved.
class StarDesignTest : public QObject {
    Q_OBJECT
private slots:
    void stored_choices_reach_the_next_frame_data() {
        QTest::addColumn<QString>("board");  // empty: nothing stored
        QTest::addColumn<QString>("theme");
        QTest::addColumn<uint>("cloth");
        QTest::addColumn<uint>("frame_from");
        QTest::addColumn<uint>("frame_to");
        QTest::addColumn<uint>("frame_edge");
        QTest::addColumn<uint>("hole");
        QTest::newRow("nothing stored") << "" << "" << 0x1f5540u << 0x4a301cu << 0x3b2616u << 0x1f130au << 0xf4f1eau;
        QTest::newRow("felt, casino") << "felt" << "casino" << 0x7a1f2bu << 0x26262bu << 0x18181cu << 0x0a0a0cu
                                      << 0xf4f1eau;
        QTest::newRow("felt, walnut") << "felt" << "walnut" << 0x6b4a2fu << 0x2e1c10u << 0x22140bu << 0x120a05u
                                      << 0xf4f1eau;
        QTest::newRow("felt, midnight") << "felt" << "midnight" << 0x1c2740u << 0x2b3145u << 0x1d2233u << 0x0d101au
                                        << 0xf4f1eau;
        // Night and wood bring their own cloth and frame. Felt is the design that takes its
        // colours from the board theme, as the casino, walnut and midnight rows show.
        QTest::newRow("night ignores the theme") << "night" << "casino" << 0x1c2740u << 0x2b3a5cu << 0x141c2fu
                                                 << 0x0b101cu << 0xe8eef8u;
        QTest::newRow("wood") << "wood" << "" << 0xb07d48u << 0x6b4a2au << 0x3a2a1eu << 0x2a1a0eu << 0x3a2412u;
        // An unknown stored value gives the same colours as nothing stored, so a choice that no
        // longer exists cannot leave the table without a design.
        QTest::newRow("a value of no choice") << "marble" << "" << 0x1f5540u << 0x4a301cu << 0x3b2616u << 0x1f130au
                                              << 0xf4f1eau;
    }
    void stored_choices_reach_the_next_frame() {
        QFETCH(QString, board);
        QFETCH(QString, theme);
        QFETCH(uint, cloth);
        QFETCH(uint, frame_from);
        QFETCH(uint, frame_to);
        QFETCH(uint, frame_edge);
        QFETCH(uint, hole);
        fixture::Table t;
        // The position is shown before anything is stored, so the test covers a change made while
        // the table is already up and not just the settings it starts with.
        t.shown("start");
        // An empty row stores nothing at all. Storing an empty text instead would test an unknown
        // value and not a missing one.
        if (!board.isEmpty()) t.set("board", Json(board.toStdString()));
        if (!theme.isEmpty()) t.set_app("board_theme", Json(theme.toStdString()));
        t->render();
        const auto& look = t->look();
        QCOMPARE(look.cloth, cloth);
        QCOMPARE(look.frame_from, frame_from);
        QCOMPARE(look.frame_to, frame_to);
        QCOMPARE(look.frame_edge, frame_edge);
        QCOMPARE(look.hole, hole);
        QCOMPARE(t->cloth(), morvane_kit::color(cloth));
    }

    void highlighting_is_on_unless_stored_off_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("off") << "false" << false;
        QTest::newRow("on") << "true" << true;
        // A stored text is not a boolean, so the default of true stands, even though the word
        // itself says no.
        QTest::newRow("not a boolean") << "\"no\"" << true;
    }
    void highlighting_is_on_unless_stored_off() {
        QFETCH(QString, stored);
        QFETCH(bool, on);
        fixture::Table t;
        // The row is parsed as JSON so that it can carry a value of the wrong type as well as true
        // and false.
        if (!stored.isEmpty()) t.set("highlight_legal_moves", Json::parse(stored.toStdString()));
        t.shown("start");
        QCOMPARE(t->highlight(), on);
    }

    // The mix works channel by channel and rounds to the nearest value. For the red channel at 85
    // percent, 31 × 0.15 + 214 × 0.85 = 186.55 gives 187, which is 0xbb. At 50 percent, 122.5
    // rounds up to 123, which is 0x7b.
    void target_discs_mix_the_seat_into_the_cloth_data() {
        QTest::addColumn<uint>("cloth");
        QTest::addColumn<uint>("fill");
        QTest::addColumn<uint>("percent");
        QTest::addColumn<uint>("expected");
        QTest::newRow("red on classic felt, outer") << 0x1f5540u << 0xd64545u << 85u << 0xbb4744u;
        QTest::newRow("red on classic felt, inner") << 0x1f5540u << 0xd64545u << 50u << 0x7b4d43u;
        QTest::newRow("none of the seat") << 0x123456u << 0xffffffu << 0u << 0x123456u;
        QTest::newRow("all of the seat") << 0x123456u << 0xabcdefu << 100u << 0xabcdefu;
        // The channels would go far beyond 255 at 300 percent. They have to be held there, or one
        // channel would spill into the next in the packed colour.
        QTest::newRow("beyond all is held to 255") << 0x808080u << 0xffffffu << 300u << 0xffffffu;
    }
    void target_discs_mix_the_seat_into_the_cloth() {
        QFETCH(uint, cloth);
        QFETCH(uint, fill);
        QFETCH(uint, percent);
        QFETCH(uint, expected);
        QCOMPARE(design::mix(cloth, fill, percent), expected);
    }

    void the_settings_list_the_design_then_the_switch() {
        QCOMPARE(std::size(settings::SETTINGS), std::size_t{2});
        // The keys are the names under which choices are stored, and the tests here store under
        // the same texts. A renamed key would no longer find the choices stored under the old one.
        QCOMPARE(settings::BOARD.key, std::string_view("board"));
        QCOMPARE(settings::BOARD.game, std::optional<std::string_view>("chinese-checkers"));
        QCOMPARE(settings::HIGHLIGHT_LEGAL_MOVES.key, std::string_view("highlight_legal_moves"));
        QVERIFY(settings::HIGHLIGHT_LEGAL_MOVES.default_);
        QCOMPARE(settings::HIGHLIGHT_LEGAL_MOVES.game, std::optional<std::string_view>("chinese-checkers"));
    }

    // The index follows the order of the designs: felt, night, wood. The edge expected for each is
    // the second frame colour of that design in the table test above.
    void previews_show_a_corner_with_four_pegs_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("cloth");
        QTest::addColumn<uint>("edge");
        QTest::newRow("felt is the classic felt") << 0 << 0x1f5540u << 0x3b2616u;
        QTest::newRow("night") << 1 << 0x1c2740u << 0x141c2fu;
        QTest::newRow("wood") << 2 << 0xb07d48u << 0x3a2a1eu;
    }
    void previews_show_a_corner_with_four_pegs() {
        QFETCH(int, index);
        QFETCH(uint, cloth);
        QFETCH(uint, edge);
        const auto swatch = settings::preview_of(static_cast<std::size_t>(index));
        QCOMPARE(swatch.fill, cloth);
        QCOMPARE(swatch.edge, edge);
        // Ten discs make one corner of the star, in rows of 1, 2, 3 and 4. Row 3 therefore starts
        // at index 6, and its hole 1 is index 7.
        QCOMPARE(swatch.discs.size(), std::size_t{10});
        int pegs = 0;
        // Pegs are told from empty holes by their diameter of 8. The comparison adds 0 or 1 for
        // each disc.
        for (const auto& disc : swatch.discs) pegs += disc.diameter == 8;
        QCOMPARE(pegs, 4);
        // Row 3, hole 1: a red peg at 11 + (3 × −5.5 + 28), 3 × 9.5 + 3.
        const auto& red = swatch.discs[7];
        QCOMPARE(red.fill, 0xd64545u);
        QCOMPARE(red.x, 22.5f);
        QCOMPARE(red.y, 31.5f);
        // The hole of row 0: tinted red on the night board only.
        const auto& top = swatch.discs[0];
        QCOMPARE(top.diameter, 4.0f);
        QCOMPARE(top.x, 30.0f);
        // Comparing with the index checks both directions at once: night must have the tint and
        // the other two must not. The 32 percent agrees with the alpha of 0.32 that the night
        // board gives its home dots.
        QCOMPARE(top.fill == design::mix(cloth, 0xd64545, 32), index == 1);
    }

    void the_felt_preview_ignores_the_board_theme() {
        fixture::Table t;
        // The walnut theme would turn a felt table's cloth to 0x6b4a2f. The preview is asked for
        // by index alone and keeps the classic felt.
        t.set_app("board_theme", Json("walnut"));
        QCOMPARE(settings::preview_of(0).fill, 0x1f5540u);
    }
};

QTEST_MAIN(StarDesignTest)
#include "tst_chinesecheckers_design.moc"
