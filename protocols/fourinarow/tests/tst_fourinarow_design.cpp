// Board designs and the game's two settings: which look a stored value gives, the
// felt following the table theme, side names in the texts, the previews, and the
// declarations the settings view reads.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "fixture.h"
#include "protocols/fourinarow/src/lib/protocol.h"
#include "protocols/fourinarow/src/settings/settings.h"

using namespace fourinarow;
using morvane_kit::settings::Setting;

// Follows a stored board key and a table theme into a design::Look, then into the headlines, text
// keys and preview pictures that use it, and ends with the declarations behind both settings.
// Slots that build a fixture::Table write settings with set or set_app and read the outcome from
// the table or its context. Once a table exists, a changed setting is followed by render before
// the getter is read. The remaining slots query design::felt, settings::preview_of and PROTOCOL
// directly.
class TestDesign : public QObject {
    Q_OBJECT
private slots:
    void stored_board_gives_the_look_data() {
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("names");
        QTest::addColumn<uint>("grid");
        QTest::newRow("nothing stored") << "" << "" << "white black" << 0x1f5540u;
        QTest::newRow("wood") << "wood" << "" << "white black" << 0xc49358u;
        QTest::newRow("classic") << "classic" << "" << "red yellow" << 0x1f56b8u;
        // Keys match exactly, case included: "Wood" is treated like an unknown key and gives the
        // felt look, not 0xc49358.
        QTest::newRow("other case") << "Wood" << "" << "white black" << 0x1f5540u;
        QTest::newRow("felt") << "felt" << "" << "white black" << 0x1f5540u;
        QTest::newRow("unknown") << "marble" << "" << "white black" << 0x1f5540u;
        QTest::newRow("felt on walnut") << "" << "walnut" << "white black" << 0x6b4a2fu;
        QTest::newRow("felt on casino") << "felt" << "casino" << "white black" << 0x7a1f2bu;
        QTest::newRow("wood ignores the theme") << "wood" << "midnight" << "white black" << 0xc49358u;
    }
    void stored_board_gives_the_look() {
        QFETCH(QString, stored);
        QFETCH(QString, theme);
        QFETCH(QString, names);
        QFETCH(uint, grid);
        fixture::Table t;
        // An empty column leaves the key unwritten, so these rows test an absent setting and not a
        // stored empty text.
        if (!stored.isEmpty()) t.set("board", stored.toStdString());
        if (!theme.isEmpty()) t.set_app("board_theme", theme.toStdString());
        const design::Look look = settings::look(t.desk.context);
        QCOMPARE(QString("%1 %2").arg(QString::fromUtf8(look.x_name.data(), look.x_name.size()),
                                      QString::fromUtf8(look.o_name.data(), look.o_name.size())),
                 names);
        QCOMPARE(look.grid, grid);
    }

    // Six fields take five colours, because hole_edge and frame_edge share the darkest one.
    void felt_takes_five_colours_of_the_theme_row() {
        const design::Look walnut = design::felt(2);
        QCOMPARE(walnut.grid, 0x6b4a2fu);
        QCOMPARE(walnut.hole, 0x523622u);
        QCOMPARE(walnut.frame_light, 0x2e1c10u);
        QCOMPARE(walnut.frame_dark, 0x22140bu);
        QCOMPARE(walnut.hole_edge, 0x120a05u);
        QCOMPARE(walnut.frame_edge, 0x120a05u);
        // The index wraps: 6 % 4 = 2, the walnut row again.
        QCOMPARE(design::felt(6), walnut);  // modulo the four rows
        // Disc colours stay outside the theme row, so the x fill is the same on row 2 as on row 0.
        QCOMPARE(walnut.x_fill, design::felt(0).x_fill);
    }

    void a_new_table_starts_on_felt_with_highlighting() {
        fixture::Table t;
        QCOMPARE(t->look(), design::felt(0));
        QCOMPARE(t->look().frame_light, 0x4a301cu);
        QVERIFY(t->highlight());
        t.set("highlight_legal_moves", false);
        t->render();
        QVERIFY(!t->highlight());
        // The value before this one was false, so a true result shows a return to the default and
        // not a leftover. The text "no" is not read as false.
        t.set("highlight_legal_moves", "no");  // not a boolean: the default
        t->render();
        QVERIFY(t->highlight());
    }

    void texts_name_the_design_sides() {
        fixture::Table t;
        t.set("board", "classic");
        QVERIFY(t->show(fixture::position("waiting")));
        auto p = fixture::position("waiting");
        // The side to move is overwritten with x so that the headline has to name the x side,
        // which is Red in classic and White in wood.
        p.state["next"] = "x";
        QVERIFY(t->show(p));
        t->render();
        QCOMPARE(t->headline(), QString("Red to play"));
        QCOMPARE(design::CLASSIC.key(U'x', "_wins"), std::string("in_a_row.red_wins"));
        QCOMPARE(design::CLASSIC.key(U'o', "_wins_resignation"), std::string("in_a_row.yellow_wins_resignation"));
        // A letter that is neither x nor o gets the o side's name here: q gives black.
        QCOMPARE(design::WOOD.key(U'q'), std::string("in_a_row.black"));
        // No new position is shown; changing the setting and rendering is enough to rename the
        // side.
        t.set("board", "wood");
        t->render();
        QCOMPARE(t->headline(), QString("White to play"));
    }

    void previews_show_a_small_position_with_gravity() {
        using morvane_kit::design::Disc;
        const auto felt = settings::preview_of(0);
        QCOMPARE(felt.fill, 0x1f5540u);  // the classic row, whatever the table design
        QCOMPARE(felt.edge, 0x3b2616u);
        QCOMPARE(felt.discs.size(), std::size_t(12));
        // Twelve discs are four columns of three. The left edge goes from 5 to 44 in steps of 13
        // and the top from 4 to 28 in steps of 12, so index 11 is column 3, row 2.
        QCOMPARE(felt.discs[0], (Disc{0x163d2e, 0x1f130a, 5, 4, 10}));
        QCOMPARE(felt.discs[11], (Disc{0x1f1b18, 0x1f130a, 44, 28, 10}));
        QString fills;
        const auto classic = settings::preview_of(1);
        for (const auto& d : classic.discs)
            fills += d.fill == design::CLASSIC.x_fill ? 'x' : d.fill == design::CLASSIC.o_fill ? 'o' : '.';
        // Split by threes this is "...", "..x", ".xo", "..o": no disc has a hole beneath it.
        QCOMPARE(fills, QString(".....x.xo..o"));  // column by column, top first
        QCOMPARE(settings::preview_of(2).fill, 0xc49358u);

        // Painted through the settings' picture function.
        QImage tile(64, 44, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so it is cleared before painting.
        tile.fill(Qt::transparent);
        QPainter painter(&tile);
        PROTOCOL.settings[0].painter(painter, QRectF(0, 0, 64, 44), 1);
        painter.end();
        // The mask drops the alpha byte that rgb() sets. The point lies below the lowest discs,
        // which end at 28 + 10 = 38, so it shows the board's fill.
        QCOMPARE(tile.pixelColor(32, 41).rgb() & 0xffffff, 0x1f56b8u);
        // The disc's left edge is 5 + 13 = 18 and its top 4 + 2 * 12 = 28; adding half its size of
        // 10 gives the centre (23, 33).
        QCOMPARE(tile.pixelColor(23, 33).rgb() & 0xffffff, design::CLASSIC.x_fill);  // column 1, row 2
        QCOMPARE(tile.pixelColor(49, 33).rgb() & 0xffffff, design::CLASSIC.o_fill);  // column 3, row 2
    }

    void the_settings_are_declared_for_the_game() {
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(2));
        const Setting& board = PROTOCOL.settings[0];
        QCOMPARE(board.kind, Setting::Kind::BoardPictures);
        QCOMPARE(board.choices->key, std::string_view("board"));
        QCOMPARE(board.choices->label, std::string_view("settings.board_design"));
        QCOMPARE(board.choices->game, std::optional<std::string_view>("four-in-a-row"));
        QCOMPARE(board.choices->choices.size(), std::size_t(3));
        // The position in this list matters: index 1 is also what preview_of and the painter take
        // for the classic board.
        QCOMPARE(board.choices->choices[1].key, std::string_view("classic"));
        QCOMPARE(PROTOCOL.label_in(board.choices->choices[1].label, "en"), std::string("Classic blue"));
        QCOMPARE(PROTOCOL.label_in(board.choices->label, "fr"), std::string("Plateau"));
        QVERIFY(board.painter);
        const Setting& highlight = PROTOCOL.settings[1];
        QCOMPARE(highlight.kind, Setting::Kind::Switch);
        QCOMPARE(highlight.toggle->key, std::string_view("highlight_legal_moves"));
        QCOMPARE(highlight.toggle->hint, std::nullopt);
        QVERIFY(highlight.toggle->default_);
        QCOMPARE(PROTOCOL.label_in(highlight.toggle->label, "en"), std::string("Highlight legal moves"));
        // The stored value is nested by game, so the path runs from "games" through the game's key
        // to the setting's own key.
        QCOMPARE(morvane_kit::settings::value_path(*highlight.toggle),
                 (std::vector<std::string_view>{"games", "four-in-a-row", "highlight_legal_moves"}));
    }
};

QTEST_MAIN(TestDesign)
#include "tst_fourinarow_design.moc"
