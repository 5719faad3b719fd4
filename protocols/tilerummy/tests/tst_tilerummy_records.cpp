// The wire form: views, moves and trial arrangements as the server writes them, in
// object and array form, with the reader's messages; the legal moves; tile sorting;
// and the texts with their language chain.

#include <QTest>

#include "morvane-kit/text/text.h"
#include "protocols/tilerummy/src/lib/protocol.h"
#include "protocols/tilerummy/src/lib/records.h"
#include "protocols/tilerummy/src/lib/texts.h"

using namespace tilerummy;
using morvane_api::json::Json;

namespace {

// Takes the text as a raw literal so that each case shows the JSON as it would arrive, before any
// reader has touched it.
Json j(const char* text) { return Json::parse(text); }

// Lets a rack be compared by its ids in order, so that a test need not spell out the colour and
// number of each tile.
std::vector<std::uint32_t> ids(const std::vector<Tile>& tiles) { return ids_of(tiles); }

}  // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data runs first
// and fills the rows, and the slot with the same name without that ending then runs once per row.
// The tests build their input from JSON text and share nothing but the current text language,
// which is global.
class TileRummyRecords : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also after a failed one. A failed QCOMPARE returns
    // from the test at once, so a test that switches the language can't be relied on to switch it
    // back itself.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // turn_seat is the one field a view can't do without; each of the others falls back to empty,
    // zero, false or no value. The first row of the bad views checks the opposite case, where
    // turn_seat itself is left out.
    void a_view_takes_its_left_out_values() {
        const auto view = read_view(j(R"({"turn_seat": 0})"));
        QVERIFY(view);
        QCOMPARE(view->seat, std::nullopt);
        QVERIFY(view->rack.empty() && view->racks.empty() && view->sets.empty() && view->cells.empty());
        QCOMPARE(view->pool, 0u);
        QCOMPARE(view->opening, 0u);
        QVERIFY(!view->any_means && !view->touched);
        QVERIFY(!view->table_grid && !view->last && !view->match);
    }

    // Fills nearly every field, with values that differ from the defaults where it matters, so
    // that a field which is read into the wrong place or skipped shows up. The nested "extra"
    // object must not stop the read.
    void a_view_reads_in_full() {
        const auto view = read_view(j(R"({"seat": 1, "rack": [{"id": 7}, {"id": 105, "joker": true}],
            "racks": [3, 2], "pool": 40, "sets": [[{"id": 1, "colour": "red", "number": 5}]],
            "cells": [{"col": 2, "row": 1}], "table_grid": {"columns": 24, "rows": 7}, "opened": [true, false],
            "opening": 30, "any_means": true, "turn_seat": 1, "touched": true, "placed": [1],
            "last": {"seat": 0, "kind": "draw"}, "winners": [], "out": [false, false], "rack_values": [1, -2],
            "scores": [3, 4], "match": {}, "extra": {"anything": [1, 2]}})"));
        // error() is asked for only when the view did not read; on a view that holds a value there
        // is no error to fetch.
        QVERIFY2(view, view ? "" : view.error().c_str());
        // Seat 1 counts as seated here because there are two racks, which makes 0 and 1 the seats
        // that exist.
        QCOMPARE(view->seated(), std::optional<std::uint64_t>(1));
        QCOMPARE(ids(view->rack), (std::vector<std::uint32_t>{7, 105}));
        // Tile 7 came with an id alone: colour and number stay empty, yet it is not a joker. Only
        // the joker flag makes one, so a face-down or unknown tile must not be taken for a joker
        // by its missing colour.
        QVERIFY(!view->rack[0].colour && !view->rack[0].number && !view->rack[0].joker && view->rack[1].joker);
        QCOMPARE(view->sets[0][0], (Tile{1, Colour::red, 5, false}));
        QCOMPARE(view->cells[0], (At{2, 1}));
        QCOMPARE(*view->table_grid, (TableGrid{24, 7}));
        QCOMPARE(view->opened, (std::vector<bool>{true, false}));
        // The "last" object gave no tile count, and it reads as 0. The array form has no such
        // freedom: there all three elements are needed.
        QCOMPARE(view->last->tiles, 0u);
        // An empty match is no match.
        QVERIFY(view->match && !view->real_match());
    }

    void a_seat_counts_only_among_the_racks_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("seated");  // -1: not seated
        QTest::newRow("null seat") << R"({"turn_seat": 1, "seat": null, "racks": [1, 1]})" << -1;
        // A seat that is out of range is no read error. The view still reads, and seated() is what
        // turns the seat down.
        QTest::newRow("negative seat") << R"({"turn_seat": 1, "seat": -1, "racks": [1, 1]})" << -1;
        // With two racks the highest seat is 1, so 2 is the first value that falls outside.
        QTest::newRow("beyond the racks") << R"({"turn_seat": 1, "seat": 2, "racks": [1, 1]})" << -1;
        QTest::newRow("a seat") << R"({"turn_seat": 1, "seat": 1, "racks": [1, 1]})" << 1;
    }
    void a_seat_counts_only_among_the_racks() {
        QFETCH(QString, state);
        QFETCH(int, seated);
        const auto view = read_view(Json::parse(state.toStdString()));
        QVERIFY(view);
        // Checked before the value is fetched: if seated() is empty where a seat was expected, the
        // test ends here and never dereferences it.
        QCOMPARE(view->seated().has_value(), seated >= 0);
        if (seated >= 0) QCOMPARE(*view->seated(), std::uint64_t(seated));
    }

    // The messages are pinned as parts of the whole text, so the reader may say more around them
    // but must keep these words.
    void a_bad_view_fails_with_the_readers_message_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");  // a part of it
        QTest::newRow("no turn seat") << "{}" << "missing field `turn_seat`";
        QTest::newRow("purple tile") << R"({"turn_seat": 0, "rack": [{"id": 1, "colour": "purple"}]})"
                                     << "unknown variant `purple`, expected one of `red`, `blue`, `green`, `black`";
        // A tile's number is held in eight bits, so 255 is the largest that fits and 256 must fail
        // instead of wrapping round to 0.
        QTest::newRow("number of 256") << R"({"turn_seat": 0, "rack": [{"id": 1, "number": 256}]})" << "256";
        QTest::newRow("tile without id") << R"({"turn_seat": 0, "rack": [{"number": 3}]})" << "missing field `id`";
        QTest::newRow("kind not a text") << R"({"turn_seat": 0, "last": {"seat": 1, "kind": 5}})" << "invalid type";
        // Leaving a list, a count or a flag out gives its default, but an explicit null does not:
        // null is accepted just for values that are optional in themselves, such as last, match
        // and table_grid.
        QTest::newRow("rack null") << R"({"turn_seat": 0, "rack": null})" << "invalid type";
        QTest::newRow("pool null") << R"({"turn_seat": 0, "pool": null})" << "invalid type";
        QTest::newRow("touched null") << R"({"turn_seat": 0, "touched": null})" << "invalid type";
        QTest::newRow("a number") << "5" << "struct View";
        QTest::newRow("short grid") << R"({"turn_seat": 0, "table_grid": [3]})" << "struct TableGrid with 2 elements";
        QTest::newRow("short last") << R"({"turn_seat": 0, "last": [1]})" << "struct Last with 3 elements";
        // The array form goes by position. turn_seat is the eleventh element, so an array of ten
        // ends right before the one value that has no default.
        QTest::newRow("short array") << R"([null, [], [], 0, [], [], null, [], 0, false])"
                                     << "invalid length 10, expected struct View with 19 elements";
        // Twenty elements are one more than the view has; the surplus is refused, whereas an
        // unknown key in the object form is passed over.
        QTest::newRow("long array")
            << R"([null, [], [], 0, [], [], null, [], 0, false, 3, false, [], null, [], [], [], [], null, 1])"
            << "invalid length 20, expected fewer elements in array";
    }
    void a_bad_view_fails_with_the_readers_message() {
        QFETCH(QString, state);
        QFETCH(QString, message);
        const auto view = read_view(Json::parse(state.toStdString()));
        QVERIFY(!view);
        // On a mismatch the reader's own message is printed, which tells more than a failed
        // contains().
        QVERIFY2(QString::fromStdString(view.error()).contains(message), view.error().c_str());
        // A tree carries no line and column.
        QVERIFY(!QString::fromStdString(view.error()).contains("line"));
    }

    void optional_records_take_null_and_the_array_form() {
        // Eleven elements reach just as far as turn_seat, here 3. The eight places after it may be
        // missing and take their defaults.
        const auto view = read_view(j(R"([null, [], [], 0, [], [], null, [], 0, false, 3])"));
        QVERIFY(view);
        QCOMPARE(view->turn_seat, 3u);
        // For these three null means the same as leaving the key out.
        const auto nulls = read_view(j(R"({"turn_seat": 0, "last": null, "match": null, "table_grid": null})"));
        QVERIFY(nulls && !nulls->last && !nulls->match && !nulls->table_grid);
        // Objects and arrays can be mixed: the view is an object while its tile, grid, last move
        // and match are arrays. In the match array last_game is the fourth element and gains the
        // second one inside it, hence [5, -5] below.
        const auto arrays = read_view(j(R"({"turn_seat": 0, "rack": [[7, "blue", 3]], "table_grid": [8, 2],
            "last": [1, "play", 4], "match": [3, 2, [1, 0], [1, [5, -5], [0], [0, 5]], []]})"));
        QVERIFY2(arrays, arrays ? "" : arrays.error().c_str());
        // The fourth part of a tile, the joker flag, was left out of the array and reads as false.
        QCOMPARE(arrays->rack[0], (Tile{7, Colour::blue, 3, false}));
        QCOMPARE(*arrays->last, (Last{1, "play", 4}));
        QCOMPARE(arrays->match->last_game->gains, (std::vector<std::int64_t>{5, -5}));
        // A colour also reads in its tagged form.
        const auto tagged = read_view(j(R"({"turn_seat": 0, "rack": [{"id": 1, "colour": {"green": null}}]})"));
        QVERIFY(tagged);
        QCOMPARE(tagged->rack[0].colour, std::optional(Colour::green));
    }

    // Views must be plain values all the way down. If the sets were shared between copies,
    // changing a trial copy would also change the view it was taken from.
    void a_copy_shares_nothing() {
        auto view = read_view(j(R"({"turn_seat": 0, "sets": [[{"id": 1, "number": 4}]]})"));
        QVERIFY(view);
        View copy = *view;
        QCOMPARE(copy, *view);
        copy.sets[0][0].number = 9;
        QCOMPARE(view->sets[0][0].number, std::optional<std::uint8_t>(4));
    }

    // Each row is read and then written again, so the second column shows the one form that moves
    // are written in, whatever form they came in.
    void moves_read_in_object_and_array_form_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");  // empty: fails
        QTest::newRow("play") << R"({"type": "play", "sets": [[4, 5, 6]], "at": [{"col": 0, "row": 2}]})"
                              << R"({"type":"play","sets":[[4,5,6]],"at":[{"col":0,"row":2}]})";
        // The type stands last here, so the reader can't count on knowing the kind of move before
        // it meets the fields. Writing restores the order type, sets, at.
        QTest::newRow("play, keys in any order") << R"({"at": [{"row": 2, "col": 0}], "sets": [[4]], "type": "play"})"
                                                 << R"({"type":"play","sets":[[4]],"at":[{"col":0,"row":2}]})";
        // Empty lists are left out when writing, so a play without sets comes back as its bare
        // type.
        QTest::newRow("empty play") << R"({"type": "play"})" << R"({"type":"play"})";
        QTest::newRow("draw") << R"({"type": "draw"})" << R"({"type":"draw"})";
        QTest::newRow("pass, no cells") << R"({"type": "pass", "at": []})" << R"({"type":"pass"})";
        // A touch has no cells. The key is ignored on reading and therefore gone when the move is
        // written.
        QTest::newRow("touch, extra key") << R"({"type": "touch", "at": [{"col": 1, "row": 1}]})"
                                          << R"({"type":"touch"})";
        // In the array form the kind comes first, then the fields in their order: sets, then at.
        QTest::newRow("array play") << R"(["play", [[1, 2, 3]], [{"col": 0, "row": 0}]])"
                                    << R"({"type":"play","sets":[[1,2,3]],"at":[{"col":0,"row":0}]})";
        QTest::newRow("array resign") << R"(["resign"])" << R"({"type":"resign"})";
        QTest::newRow("unknown kind") << R"({"type": "skip"})" << "";
        QTest::newRow("no type") << R"({"at": []})" << "";
        QTest::newRow("empty array") << "[]" << "";
        QTest::newRow("a number") << "5" << "";
    }
    void moves_read_in_object_and_array_form() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        const auto move = read_move(Json::parse(value.toStdString()));
        QCOMPARE(bool(move), !written.isEmpty());
        // Compares the dumped text and not the JSON trees, so the order of the keys is part of
        // what is checked.
        if (move) QCOMPARE(QString::fromStdString(write_move(*move).dump()), written);
    }

    // An unknown kind, a missing kind and a value of the wrong shape each get a message of their
    // own.
    void bad_moves_name_what_went_wrong() {
        QVERIFY(QString::fromStdString(read_move(j(R"({"type": "skip"})")).error())
                    .contains("`play`, `draw`, `pass`, `touch`, `resign`"));
        QVERIFY(QString::fromStdString(read_move(j(R"({"at": []})")).error()).contains("missing field `type`"));
        QVERIFY(QString::fromStdString(read_move(j("5")).error()).contains("internally tagged enum Move"));
    }

    void moves_compare_field_by_field() {
        const Move a = Play{{{1, 2}, {3}}, {{0, 0}, {4, 1}}};
        // The same sets with their two cells exchanged. Since at[i] belongs to sets[i], this is
        // another move, and comparing must respect the order.
        const Move swapped = Play{{{1, 2}, {3}}, {{4, 1}, {0, 0}}};
        QVERIFY(a != swapped);
        // The kind counts as well as the fields: a draw and a pass with the same cell differ.
        QVERIFY(Move(Draw{{{1, 1}}}) != Move(Pass{{{1, 1}}}));
        // same_kind looks at the kind alone, so a filled play matches an empty one.
        QVERIFY(same_kind(a, Play{}));
        const std::vector<Move> legal{Play{{{3}, {1, 2}}, {}}, Touch{}};
        // contains() wants the whole move to be equal. The legal play has the same two sets in the
        // other order, which is not enough; has_kind() below is the looser question.
        QVERIFY(!contains(legal, Play{{{1, 2}, {3}}, {}}));
        QVERIFY(contains(legal, Touch{}));
        QVERIFY(has_kind(legal, Play{}));
        QVERIFY(!has_kind(legal, Resign{}));
    }

    // An entry that can't be read is dropped without an error, and the rest keep their order: of
    // four entries the play and the draw remain.
    void legal_moves_skip_what_does_not_read() {
        const auto moves = legal_moves({j(R"({"type": "play"})"), j(R"({"type": "skip"})"), j("5"), j(R"({"type": "draw"})")});
        QCOMPARE(moves.size(), 2u);
        QVERIFY(std::holds_alternative<Play>(moves[0]) && std::holds_alternative<Draw>(moves[1]));
    }

    void arrangements_write_a_joker_as_null_and_read_it_back() {
        Arranging out;
        // Each tile is a triple of id, colour and number without a joker flag. Tile 105 is a joker
        // and carries neither colour nor number, so both are written as null.
        out.sets = {{{105, std::nullopt, std::nullopt}, {12, Colour::red, 7}}};
        out.at = {{{3, 1}}};
        const Json written = write_arranging(out);
        QCOMPARE(QString::fromStdString(written.dump()), QString(R"({"sets":[[[105,null,null],[12,"red",7]]],"at":[[3,1]]})"));
        const auto back = read_arranging(written);
        QVERIFY(back);
        QCOMPARE(*back, out);
        // Both lists may be empty, but in the object form both keys must be there, as the missing
        // "at" shows.
        QVERIFY(read_arranging(j(R"({"sets": [], "at": []})")));
        QVERIFY(read_arranging(j("[[], []]")));
        QVERIFY(QString::fromStdString(read_arranging(j(R"({"sets": []})")).error()).contains("missing field `at`"));
        // Tiles and cells have a fixed length: two or four parts instead of three for a tile fail,
        // and so do three instead of two for a cell.
        QVERIFY(!read_arranging(j(R"({"sets": [[[1, null]]], "at": [[0, 0]]})")));
        QVERIFY(!read_arranging(j(R"({"sets": [[[1, null, null, 4]]], "at": [[0, 0]]})")));
        QVERIFY(!read_arranging(j(R"({"sets": [], "at": [[0, 0, 1]]})")));
    }

    void tiles_sort_by_number_or_by_colour_data() {
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QList<int>>("order");
        // Equal numbers go by colour in the order red, blue, green, black: the fives are 4 (red)
        // and 2 (blue), the sevens 1, 6 and 5. Jokers come last in both orders.
        QTest::newRow("by number") << false << QList<int>{4, 2, 1, 6, 5, 3, 8, 9};
        QTest::newRow("by colour") << true << QList<int>{4, 1, 2, 3, 6, 5, 8, 9};
    }
    void tiles_sort_by_number_or_by_colour() {
        QFETCH(bool, colour);
        QFETCH(QList<int>, order);
        // Joker 9 stands ahead of joker 8 in the input, yet 8 must come first in the result, so
        // the jokers can't simply keep the order they came in.
        const std::vector<Tile> tiles{{1, Colour::red, 7},   {2, Colour::blue, 5}, {3, Colour::blue, 9},
                                      {4, Colour::red, 5},   {9, std::nullopt, std::nullopt, true},
                                      {5, Colour::black, 7}, {8, std::nullopt, std::nullopt, true},
                                      {6, Colour::green, 7}};
        QList<int> got;
        for (const auto& t : sorted(tiles, colour)) got << int(t.id);
        QCOMPARE(got, order);
        QVERIFY(sorted({}, colour).empty());
    }

    void texts_follow_the_language_chain_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("en-GB") << "en-GB" << "Take back";
        QTest::newRow("pt-BR") << "pt-BR" << "Desfazer";
        // A private-use suffix does not get in the way: the lookup still arrives at the Swedish
        // text. German ends at the English one.
        QTest::newRow("sv-x-work") << "sv-x-work" << "Ta tillbaka";
        QTest::newRow("de") << "de" << "Take back";
    }
    void texts_follow_the_language_chain() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(tilerummy::text("tile_rummy.reset", language.toStdString())), text);
    }

    void every_key_has_every_language_with_its_placeholders() {
        const auto keys = text_keys();
        // A lower bound, so adding texts breaks nothing, while an empty list of keys can't let the
        // loop below pass without checking anything.
        QVERIFY(keys.size() >= 95);
        for (const auto key : keys) {
            const std::string english = tilerummy::text(key, "en");
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string other = tilerummy::text(key, language);
                // A key that isn't found comes back as itself, as the last part of this test
                // shows, so a text equal to its key counts as missing.
                QVERIFY2(!other.empty() && other != key, key.data());
                // Walks through the placeholders of the English text. Searching on from at + 1
                // keeps the same one from being found again.
                for (std::size_t at = english.find("%{"); at != std::string::npos; at = english.find("%{", at + 1)) {
                    // Cuts out the placeholder with both braces: if "%{" starts at 5 and "}"
                    // stands at 8, the length is 8 - 5 + 1 = 4.
                    const std::string placeholder = english.substr(at, english.find('}', at) - at + 1);
                    // Only the presence is checked, not the position, as the word order differs
                    // between languages.
                    QVERIFY2(other.find(placeholder) != std::string::npos, (std::string(key) + " " + language.data()).c_str());
                }
            }
        }
        QCOMPARE(tilerummy::text("tile_rummy.no_such_key", "fr"), std::string("tile_rummy.no_such_key"));
        // The tip must hold the real minus sign, U+2212, and not the hyphen of the keyboard.
        QVERIFY(tilerummy::text("tile_rummy.tip.zoom", "en").find("\u2212") != std::string::npos);
    }

    void counted_texts_choose_their_form() {
        // counted_now() takes no language but uses the current one. French has the singular for 0
        // and English the plural, so the same count needs different forms.
        morvane_kit::text::set_language("fr");
        QCOMPARE(QString::fromStdString(counted_now("tile_rummy.your_rack", 0)), QString("Votre chevalet, 0 tuile"));
        morvane_kit::text::set_language("en");
        QCOMPARE(QString::fromStdString(counted_now("tile_rummy.your_rack", 0)), QString("Your rack, 0 tiles"));
        QCOMPARE(QString::fromStdString(counted_now("tile_rummy.your_rack", 1)), QString("Your rack, 1 tile"));
    }

    // Pins what the game announces about itself. The name is also the key under which the
    // fixture's record() finds the stored settings, so a change to it would cut players off from
    // what was stored before.
    void the_game_declares_itself() {
        QCOMPARE(PROTOCOL.name, std::string_view("tile-rummy"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.2.2"));
        QCOMPARE(PROTOCOL.min_width, 352.0f);
        QCOMPARE(PROTOCOL.min_height, 240.0f);
        QCOMPARE(PROTOCOL.seats, 4u);
        QVERIFY(PROTOCOL.replayable);
        QCOMPARE(PROTOCOL.settings.size(), 2u);
        QCOMPARE(PROTOCOL.tips.size(), 5u);
    }
};

// Runs without a GUI application, as nothing here needs a window. The class is declared in this
// source file, so its .moc has to be included after it.
QTEST_GUILESS_MAIN(TileRummyRecords)
#include "tst_tilerummy_records.moc"
