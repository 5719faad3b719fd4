// Cards and suits: their fixed table, the one JSON form that is written, and exactly
// what the reader takes and refuses, alone and nested in a game's records.

#include <QTest>

#include "cards/card.h"
#include "cards/card_json.h"
#include "morvane-api/json/record.h"

using cards::Card;
using cards::Json;
using cards::Suit;
namespace json = morvane_api::json;

namespace {

// A game record that nests cards the way positions do.
struct Table {
    // The record below that leaves this member out is refused for a bad suit in its hand, not for
    // a missing `turned`, because describe lists it as optional.
    std::optional<Card> turned;
    std::vector<Card> hand;
    std::vector<std::vector<std::optional<Card>>> piles;
    // The default differs from the diamonds used in the record test, so that test shows that trump
    // was taken from the input and not left as it was.
    Suit trump = Suit::Spades;
};

// The parameter carries the type alone, so no Table has to exist to describe one.
// Argument-dependent lookup can find this overload because Table, the template argument, lives in
// the same namespace; keep the two together.
constexpr auto describe(std::type_identity<Table>) {
    return json::record<Table>("Table", json::optional("turned", &Table::turned), json::required("hand", &Table::hand),
                               json::required("piles", &Table::piles), json::required("trump", &Table::trump));
}

// A move record, whose reader buffers its members first.
struct Lead {
    Card card;
};

constexpr auto describe(std::type_identity<Lead>) {
    // The member goes through read_card_in_move instead of the reader that Table's cards use. That
    // choice is what lets an empty object pass for null inside a suit tag.
    return json::record<Lead>("Lead", json::with_reader(json::required("card", &Lead::card), &cards::read_card_in_move));
}

// Folds success and failure into one text, so a data row needs a single expected column: hearts
// with rank 12 gives "hearts 12", and a refusal gives "error: " and its message. The suit name is
// passed as a bare pointer, so it must end in a null character.
QString shown(const std::expected<Card, std::string>& read) {
    if (!read) return QString::fromStdString("error: " + read.error());
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(cards::json_name(read->suit).data())).arg(read->rank);
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. QFETCH finds a column by name and type,
// so both must match addColumn.
class TestCardModel : public QObject {
    Q_OBJECT
private slots:
    void suits_stand_in_their_fixed_order_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("red");
        QTest::newRow("spades") << 0 << "spades" << "Spades" << QString::fromUtf8("\u2660\uFE0E") << false;
        QTest::newRow("hearts") << 1 << "hearts" << "Hearts" << QString::fromUtf8("\u2665\uFE0E") << true;
        QTest::newRow("diamonds") << 2 << "diamonds" << "Diamonds" << QString::fromUtf8("\u2666\uFE0E") << true;
        QTest::newRow("clubs") << 3 << "clubs" << "Clubs" << QString::fromUtf8("\u2663\uFE0E") << false;
    }
    void suits_stand_in_their_fixed_order() {
        QFETCH(int, index);
        QFETCH(QString, json);
        QFETCH(QString, text);
        QFETCH(QString, symbol);
        QFETCH(bool, red);
        // The optional is dereferenced unchecked, so the rows must stay within indexes 0 to 3. The
        // next check then takes the suit back to its index, which proves the two functions are
        // inverses.
        const Suit suit = *cards::suit_at(static_cast<std::size_t>(index));
        QCOMPARE(cards::index(suit), static_cast<std::size_t>(index));
        QCOMPARE(QString::fromUtf8(cards::json_name(suit).data()), json);
        QCOMPARE(QString::fromUtf8(cards::text_name(suit).data()), text);
        QCOMPARE(QString::fromUtf8(cards::symbol(suit).data(), static_cast<qsizetype>(cards::symbol(suit).size())),
                 symbol);
        // Each symbol is two code points of three UTF-8 bytes, for example U+2660 and then U+FE0E,
        // which asks for text style instead of emoji. That makes 3 + 3 = 6; a symbol without the
        // selector would have 3.
        QCOMPARE(cards::symbol(suit).size(), std::size_t{6});
        QCOMPARE(cards::red(suit), red);
        QCOMPARE(cards::ink(suit), red ? 0xC0392Bu : 0x1D1B19u);
    }

    void a_card_is_its_two_fields() {
        // Two bytes leave room for a one-byte suit and a one-byte rank with no padding. Another
        // field or a wider type fails here.
        QCOMPARE(sizeof(Card), std::size_t{2});
        // The inner parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        QVERIFY((Card{Suit::Hearts, 12} == Card{Suit::Hearts, 12}));
        QVERIFY((Card{Suit::Hearts, 12} != Card{Suit::Diamonds, 12}));
        QVERIFY((Card{Suit::Hearts, 12} != Card{Suit::Hearts, 11}));
        QCOMPARE(cards::deck().size(), std::size_t{52});
        // The suits take indexes 0 to 3, so 4 is the first one past the end and yields no suit.
        QCOMPARE(cards::suit_at(4), std::nullopt);
    }

    void reading_a_card_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("object") << QByteArray("{\"suit\":\"hearts\",\"rank\":12}") << "hearts 12";
        QTest::newRow("rank first") << QByteArray("{\"rank\":12,\"suit\":\"hearts\"}") << "hearts 12";
        // The array form has no member names, so position decides: suit first, then rank.
        QTest::newRow("array") << QByteArray("[\"clubs\",1]") << "clubs 1";
        // An unknown member is skipped together with everything nested in it, and reading goes on
        // to the rank after it.
        QTest::newRow("other member passed over") << QByteArray("{\"suit\":\"spades\",\"x\":[{\"deep\":null}],\"rank\":3}")
                                                  << "spades 3";
        QTest::newRow("suit as tagged object") << QByteArray("{\"suit\":{\"spades\":null},\"rank\":2}") << "spades 2";
        // Rank is bounded by its 8-bit type and not by the deck: 0, 200 and 255 all read, so code
        // that needs 1 to 13 has to check for itself.
        QTest::newRow("rank 0") << QByteArray("{\"suit\":\"clubs\",\"rank\":0}") << "clubs 0";
        QTest::newRow("rank 200") << QByteArray("{\"suit\":\"clubs\",\"rank\":200}") << "clubs 200";
        QTest::newRow("rank 255") << QByteArray("[\"diamonds\",255]") << "diamonds 255";

        // With both members absent, the suit is the one reported.
        QTest::newRow("empty object") << QByteArray("{}") << "error: missing field `suit`";
        QTest::newRow("rank only") << QByteArray("{\"rank\":3}") << "error: missing field `suit`";
        QTest::newRow("suit only") << QByteArray("{\"suit\":\"hearts\"}") << "error: missing field `rank`";
        QTest::newRow("suit given twice") << QByteArray("{\"suit\":\"hearts\",\"suit\":\"clubs\",\"rank\":1}")
                                          << "error: duplicate field `suit`";
        QTest::newRow("capital suit") << QByteArray("{\"suit\":\"Hearts\",\"rank\":1}")
                                      << "error: unknown variant `Hearts`, expected one of `spades`, `hearts`, "
                                         "`diamonds`, `clubs`";
        // One above the 8-bit limit is refused; a plain narrowing would turn 256 into 0.
        QTest::newRow("rank 256") << QByteArray("{\"suit\":\"clubs\",\"rank\":256}")
                                  << "error: invalid value: integer `256`, expected u8";
        QTest::newRow("rank -1") << QByteArray("{\"suit\":\"clubs\",\"rank\":-1}")
                                 << "error: invalid value: integer `-1`, expected u8";
        // A number written with a fraction is refused by its type, even though 12.0 equals a whole
        // number.
        QTest::newRow("rank 12.0") << QByteArray("{\"suit\":\"clubs\",\"rank\":12.0}")
                                   << "error: invalid type: floating point `12.0`, expected u8";
        QTest::newRow("rank text") << QByteArray("{\"suit\":\"clubs\",\"rank\":\"12\"}")
                                   << "error: invalid type: string \"12\", expected u8";
        QTest::newRow("one element") << QByteArray("[\"clubs\"]")
                                     << "error: invalid length 1, expected struct Card with 2 elements";
        QTest::newRow("no element") << QByteArray("[]")
                                    << "error: invalid length 0, expected struct Card with 2 elements";
        // Too many elements are worded differently from too few: a short array names the struct
        // and its 2 elements, a long one reports its full length, here 3.
        QTest::newRow("three elements") << QByteArray("[\"clubs\",1,true]")
                                        << "error: invalid length 3, expected fewer elements in array";
        QTest::newRow("string") << QByteArray("\"hearts\"")
                                << "error: invalid type: string \"hearts\", expected struct Card";
        QTest::newRow("number") << QByteArray("7") << "error: invalid type: integer `7`, expected struct Card";
        QTest::newRow("null") << QByteArray("null") << "error: invalid type: null, expected struct Card";
        QTest::newRow("boolean") << QByteArray("true") << "error: invalid type: boolean `true`, expected struct Card";
    }
    // From the bytes of a record, and from a value the game already holds; a value
    // cannot hold a member twice, so that row only reads from bytes.
    void reading_a_card() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        auto bytes = json::read<Card>(input.toStdString());
        // The record reader's error is an object with a message, while read_card's error is a
        // plain string. Rewrapping the first lets shown print both.
        QCOMPARE(shown(bytes ? std::expected<Card, std::string>(*bytes) : std::unexpected(bytes.error().message)),
                 expected);
        // The row is recognised by its tag text, so renaming it in the data function means
        // changing this line too, or the row would go on to the value reader.
        if (QByteArray(QTest::currentDataTag()) == "suit given twice") return;
        // The same expected text serves both paths, so the two readers must agree on the wording
        // of their errors as well as on the cards.
        QCOMPARE(shown(cards::read_card(Json::parse(input.toStdString()))), expected);
    }

    void reading_a_suit_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name") << QByteArray("\"diamonds\"") << "diamonds";
        // A suit may also be an object whose single key is its name and whose value is null. The
        // rows below change the value, then the number of keys, then the key itself.
        QTest::newRow("tagged") << QByteArray("{\"spades\":null}") << "spades";
        QTest::newRow("tagged with 1") << QByteArray("{\"spades\":1}")
                                       << "error: invalid type: integer `1`, expected unit";
        QTest::newRow("tagged with an empty object") << QByteArray("{\"spades\":{}}")
                                                     << "error: invalid type: map, expected unit";
        // No key and two keys get the same message, since the count is checked rather than the
        // names.
        QTest::newRow("empty object") << QByteArray("{}")
                                      << "error: invalid value: map, expected map with a single key";
        QTest::newRow("two suits") << QByteArray("{\"spades\":null,\"hearts\":null}")
                                   << "error: invalid value: map, expected map with a single key";
        QTest::newRow("unknown tag") << QByteArray("{\"stars\":null}")
                                     << "error: unknown variant `stars`, expected one of `spades`, `hearts`, "
                                        "`diamonds`, `clubs`";
        QTest::newRow("number") << QByteArray("3") << "error: invalid type: integer `3`, expected string or map";
        QTest::newRow("array") << QByteArray("[\"spades\"]") << "error: invalid type: sequence, expected string or map";
        QTest::newRow("null") << QByteArray("null") << "error: invalid type: null, expected string or map";
        QTest::newRow("boolean") << QByteArray("false")
                                 << "error: invalid type: boolean `false`, expected string or map";
    }
    void reading_a_suit() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        const auto read = cards::read_suit(Json::parse(input.toStdString()));
        QCOMPARE(read ? QString::fromUtf8(cards::json_name(*read).data()) : QString::fromStdString("error: " + read.error()),
                 expected);
    }

    // A move's reader has buffered its members, where an empty object stands for null.
    void a_move_takes_an_empty_object_for_null() {
        // The plain suit reader refuses this same empty object under a suit tag, as the "tagged
        // with an empty object" row shows.
        auto lead = json::read<Lead>("{\"card\":{\"suit\":{\"hearts\":{}},\"rank\":4}}");
        QVERIFY(lead.has_value());
        QCOMPARE(lead->card, (Card{Suit::Hearts, 4}));
        // An object with a member in it is not taken for null and fails with the plain reader's
        // message.
        auto refused = json::read<Lead>("{\"card\":{\"suit\":{\"hearts\":{\"x\":1}},\"rank\":4}}");
        QVERIFY(!refused.has_value());
        QCOMPARE(QString::fromStdString(refused.error().message), "invalid type: map, expected unit");
    }

    void reading_the_containers() {
        // Two layers are checked: the outer one says that reading succeeded, the inner one that
        // there is no card. A null is therefore a success without a card, not an error.
        const auto none = cards::read_optional_card(Json(nullptr));
        QVERIFY(none && !none->has_value());
        const auto some = cards::read_optional_card(Json::parse("[\"hearts\",1]"));
        QVERIFY(some && some->has_value());

        const auto list = cards::read_cards(Json::parse("[{\"suit\":\"spades\",\"rank\":1},[\"clubs\",13]]"));
        QVERIFY(list.has_value());
        QCOMPARE(*list, (std::vector<Card>{{Suit::Spades, 1}, {Suit::Clubs, 13}}));
        // A list of plain cards has no place for a gap, so null is refused here, while
        // read_optional_cards below keeps it as an empty entry in its position.
        QCOMPARE(QString::fromStdString(cards::read_cards(Json::parse("[null]")).error()),
                 "invalid type: null, expected struct Card");
        QCOMPARE(QString::fromStdString(cards::read_cards(Json::parse("{}")).error()),
                 "invalid type: map, expected a sequence");

        const auto gaps = cards::read_optional_cards(Json::parse("[null,[\"hearts\",2],null]"));
        QVERIFY(gaps.has_value());
        QCOMPARE(*gaps, (std::vector<std::optional<Card>>{std::nullopt, Card{Suit::Hearts, 2}, std::nullopt}));

        // The rows are an empty one, one holding a gap and one holding a card, so index [2][0] is
        // the five of clubs. Empty rows are kept, which is why the size is 3.
        const auto rows = cards::read_optional_card_rows(Json::parse("[[],[null],[[\"clubs\",5]]]"));
        QVERIFY(rows.has_value());
        QCOMPARE(rows->size(), std::size_t{3});
        QCOMPARE((*rows)[2][0], (std::optional<Card>{Card{Suit::Clubs, 5}}));
        QVERIFY(!cards::read_optional_card_rows(Json::parse("[[7]]")).has_value());
    }

    // The first failure ends the reading: nothing partly read comes back.
    void a_game_record_reads_its_cards_through_the_same_rules() {
        // One record mixes the accepted forms: a null card, a card as an array, a card as an
        // object with rank first, and a tagged suit.
        const auto table = json::read<Table>(
            "{\"turned\":null,\"hand\":[[\"hearts\",12]],\"piles\":[[null,{\"rank\":1,\"suit\":\"clubs\"}]],"
            "\"trump\":{\"diamonds\":null}}");
        QVERIFY(table.has_value());
        QCOMPARE(table->turned, std::nullopt);
        QCOMPARE(table->hand, (std::vector<Card>{{Suit::Hearts, 12}}));
        QCOMPARE(table->piles[0][1], (std::optional<Card>{Card{Suit::Clubs, 1}}));
        QCOMPARE(table->trump, Suit::Diamonds);

        // Both the second hand card and the trump are bad. The hand comes first in the text, so
        // the message must name `Hearts` and not `x`.
        const auto bad = json::read<Table>("{\"hand\":[[\"hearts\",12],[\"Hearts\",1]],\"piles\":[],\"trump\":\"x\"}");
        QVERIFY(!bad.has_value());
        QVERIFY(bad.error().message.starts_with("unknown variant `Hearts`"));
    }

    void writing_puts_suit_first() {
        const Card queen{Suit::Hearts, 12};
        QCOMPARE(QString::fromStdString(Json(queen).dump()), "{\"suit\":\"hearts\",\"rank\":12}");
        QCOMPARE(QString::fromStdString(Json(Suit::Clubs).dump()), "\"clubs\"");
        const std::vector<Card> two{{Suit::Spades, 1}, {Suit::Diamonds, 10}};
        QCOMPARE(QString::fromStdString(cards::cards_json(two).dump()),
                 "[{\"suit\":\"spades\",\"rank\":1},{\"suit\":\"diamonds\",\"rank\":10}]");
        // The general record writer must give the same text as cards_json for the same cards.
        QCOMPARE(QString::fromStdString(*json::to_json(two)),
                 "[{\"suit\":\"spades\",\"rank\":1},{\"suit\":\"diamonds\",\"rank\":10}]");

        // What is read from the other member order writes back in the one order.
        const auto read = cards::read_card(Json::parse("{\"rank\":12,\"suit\":\"hearts\"}"));
        // The input had rank first, so this output shows that the order comes from the writer and
        // that Card keeps no trace of how it was read.
        QCOMPARE(QString::fromStdString(Json(*read).dump()), "{\"suit\":\"hearts\",\"rank\":12}");
        // Every card survives the round trip.
        for (const Card& card : cards::deck()) QCOMPARE(*cards::read_card(Json(card)), card);
    }
};

// Supplies a main that creates no application object, which is enough because these tests draw
// nothing and need no event loop. The moc file is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestCardModel)
#include "tst_card_model.moc"
