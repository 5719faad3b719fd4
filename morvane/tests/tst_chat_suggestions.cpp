/*
 * Checks the emoji suggestions, the deck and the most-used list without opening a window, from the
 * inside out. First come the plain lookups over text and names, then the Chat state with its
 * typing and keyed functions, then ChatModel with its signals, and last the list fetched from a
 * local fake server. Cursor positions are UTF-8 byte offsets in the lower layers and UTF-16 units
 * in ChatModel, so the same spot can have two numbers. Time is passed in or faked where expiry
 * matters, so those tests need not sit out the real delay.
 */
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <string>

#include "morvane-api/client/client.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane/chats/chat.h"
#include "morvane/chats/chat_model.h"
#include "morvane/chats/most_used.h"
#include "testing/fake_server.h"

using namespace morvane::chat;
using namespace std::chrono_literals;

namespace {

// The length is passed along because a string_view need not end in a null byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Keeps the order of the rows, so comparing the result checks the ranking as well as the members.
// The pointers must not be null.
QStringList codes_of(const std::vector<const emoji::Emoji*>& rows) {
    QStringList out;
    for (const auto* r : rows) out << q(r->code);
    return out;
}

QStringList names_of(const std::vector<const emoji::Emoji*>& rows) {
    QStringList out;
    for (const auto* r : rows) out << q(r->name);
    return out;
}

// A text with "|" where the cursor stands, as the chat's composer.
Chat composing(const QString& marked) {
    const std::string text = marked.toStdString();
    const auto bar = text.find('|');
    Chat chat;
    std::string plain = text;
    plain.erase(bar, 1);
    chat.edited(plain, bar, Instant{} + 1h);
    return chat;
}

// Turns one field of each row into text, so booleans come out as "true" and "false" and a field
// the row lacks comes out empty.
QStringList rows_of(morvane_kit::ui::KeyedListModel* model, const char* field) {
    QStringList out;
    for (const auto& item : model->items()) out << item.values.value(field).toString();
    return out;
}

}  // namespace

class ChatSuggestionsTest : public QObject {
    Q_OBJECT
private slots:
    // Tab tips and the "no match" text are compared in English.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // The rows fix when a colon opens a code: at the start of the text or after white space, with
    // at least two characters up to the cursor. Only what stands before the cursor counts, so
    // ":jo| more" still gives "jo".
    void finds_the_code_being_typed_data() {
        QTest::addColumn<QString>("marked");  // "|" is the cursor
        QTest::addColumn<int>("colon");       // -1: none
        QTest::addColumn<QString>("query");
        QTest::newRow("after a space") << "hi :jo|" << 3 << "jo";
        QTest::newRow("one letter") << ":j|" << -1 << "";
        QTest::newRow("two letters") << ":jo|" << 0 << "jo";
        QTest::newRow("space in it") << ":jo x|" << -1 << "";
        QTest::newRow("after a code") << ":heart: :jo|" << 8 << "jo";
        QTest::newRow("text after the cursor") << ":jo| more" << 0 << "jo";
        QTest::newRow("a time") << "12:30|" << -1 << "";
        QTest::newRow("after a letter") << "hi:jo|" << -1 << "";
        QTest::newRow("digits and underscore") << "x :+1_a|" << -1 << "";
        QTest::newRow("underscore") << "x :thumbsup_d|" << 2 << "thumbsup_d";
        // Offsets are in bytes: the no-break space takes 2 in UTF-8, so the colon is at 1 + 2 = 3,
        // and the ideographic space below takes 3, which gives 4.
        QTest::newRow("after a no-break space") << QString::fromUtf8("x\u00A0:jo|") << 3 << "jo";
        QTest::newRow("after an ideographic space") << QString::fromUtf8("x\u3000:jo|") << 4 << "jo";
        QTest::newRow("after an emoji") << QString::fromUtf8("\U0001F602:jo|") << -1 << "";
        QTest::newRow("accented letter") << QString::fromUtf8(":jé|") << -1 << "";
        QTest::newRow("no colon") << "hello|" << -1 << "";
        QTest::newRow("cursor at the start") << "|:jo" << -1 << "";
    }
    void finds_the_code_being_typed() {
        QFETCH(QString, marked);
        QFETCH(int, colon);
        QFETCH(QString, query);
        const std::string text = marked.toStdString();
        const auto bar = text.find('|');
        std::string plain = text;
        plain.erase(bar, 1);
        const auto found = emoji::typing(plain, bar);
        // Whether anything is found is settled first, since `found` may only be read when it holds
        // a value; -1 in the table stands for no match.
        QCOMPARE(found.has_value(), colon >= 0);
        if (!found) return;
        QCOMPARE(int(found->colon), colon);
        QCOMPARE(q(found->query), query);
    }

    void a_cursor_off_the_text_or_inside_a_character_finds_nothing() {
        // The accented letter fills bytes 3 and 4 of a 5 byte text. Cursor 3 stands right before
        // it and is valid, 4 would split it, and 99 is past the end.
        const std::string text = ":jo\u00E9";
        QVERIFY(emoji::typing(text, 3));
        QVERIFY(!emoji::typing(text, 4));  // inside "é"
        QVERIFY(!emoji::typing(text, 99));
    }

    // Codes that begin with the query come before those that merely contain it, as "joy" shows
    // with cat_with_tears_of_joy last. An exact match leads: for "heart" the heart comes first,
    // while for "he" it is third. "Th" shows that case is ignored, and no row expects more than
    // six codes.
    void ranks_suggestions_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("he") << "he"
                            << QStringList{"heart_eyes", "hear_no_evil", "heart", "heavy_check_mark",
                                           "heart_with_arrow", "heart_with_ribbon"};
        QTest::newRow("heart") << "heart"
                               << QStringList{"heart", "heart_eyes", "heart_with_arrow", "heart_with_ribbon",
                                              "heart_decoration", "heart_exclamation"};
        QTest::newRow("joy") << "joy" << QStringList{"joy", "joystick", "cat_with_tears_of_joy"};
        QTest::newRow("jo") << "jo"
                            << QStringList{"joy", "joystick", "joker", "cat_with_tears_of_joy", "mahjong_red_dragon",
                                           "banjo"};
        QTest::newRow("Th") << "Th"
                            << QStringList{"thinking", "thumbsup", "thumbsdown", "thought_balloon", "three_oclock",
                                           "three_thirty"};
        QTest::newRow("skin") << "skin"
                              << QStringList{"wave_light_skin_tone", "wave_medium_light_skin_tone",
                                             "wave_medium_skin_tone", "wave_medium_dark_skin_tone",
                                             "wave_dark_skin_tone", "raised_back_of_hand_light_skin_tone"};
        // Nothing is offered here although thumbsup_dark_skin_tone begins with these letters; with
        // "thumbsup_dark" in the next row it is.
        QTest::newRow("thumbsup_d") << "thumbsup_d" << QStringList{};
        QTest::newRow("thumbsup_dark") << "thumbsup_dark" << QStringList{"thumbsup_dark_skin_tone"};
        QTest::newRow("nothing") << "qqqq" << QStringList{};
    }
    void ranks_suggestions() {
        QFETCH(QString, query);
        QFETCH(QStringList, codes);
        QCOMPARE(codes_of(emoji::suggested(query.toStdString())), codes);
    }

    void suggestions_carry_their_glyphs() {
        const auto rows = emoji::suggested("joy");
        QCOMPARE(rows.size(), std::size_t{3});
        QCOMPARE(q(rows[0]->glyph), QString::fromUtf8("\U0001F602"));
        // The joystick's glyph has a variation selector after the base character, so it is two
        // code points long; the cursor sums further down count on that.
        QCOMPARE(q(rows[1]->glyph), QString::fromUtf8("\U0001F579\uFE0F"));
        QCOMPARE(q(rows[2]->glyph), QString::fromUtf8("\U0001F639"));
    }

    void fills_the_deck_tabs_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("count");
        const int counts[] = {166, 363, 152, 133, 218, 85, 261, 223, 269};
        for (int i = 0; i < 9; ++i) QTest::addRow("tab %d", i) << i << counts[i];
        // A group number beyond the nine tabs falls back to the last one, hence the same 269 as
        // tab 8.
        QTest::newRow("past the last") << 20 << 269;
    }
    void fills_the_deck_tabs() {
        QFETCH(int, group);
        QFETCH(int, count);
        const auto rows = emoji::deck(std::size_t(group), "");
        QCOMPARE(int(rows.size()), count);
        // Clamps the index the way the deck is expected to, so that group 20 is compared with the
        // last tab's name.
        const auto& name = emoji::DECK_GROUPS[std::min(group, 8)].name;
        for (const auto* r : rows) {
            QCOMPARE(r->group, name);
            // Skin tone variants stay out of the tabs; they can still be reached by a search.
            QVERIFY(r->name.find("skin tone") == std::string_view::npos);
        }
        // A search of nothing but spaces counts as no search and leaves the tab as it was.
        QCOMPARE(emoji::deck(std::size_t(group), "   ").size(), rows.size());
    }

    void searches_the_deck_by_name() {
        // The match is anywhere in the name, not at word starts: "identification" and
        // "application" both have "cat" inside them.
        const QStringList cats = names_of(emoji::deck(0, "cat"));
        QCOMPARE(cats.size(), 14);
        QVERIFY(cats.contains("black cat"));
        QVERIFY(cats.contains("identification card"));
        QVERIFY(cats.contains(QString::fromUtf8("Japanese “application” button")));
        QCOMPARE(names_of(emoji::deck(5, "  CAT ")), cats);  // trimmed and lower-cased, any tab

        const QStringList thumbs = names_of(emoji::deck(1, "thumbs"));
        // Two thumbs with five skin tones each make 2 * (1 + 5) = 12. The upward ones fill 0 to 5,
        // so "thumbs down" stands at 6.
        QCOMPARE(thumbs.size(), 12);
        QCOMPARE(thumbs.front(), "thumbs up");
        QCOMPARE(thumbs[6], "thumbs down");

        QVERIFY(emoji::deck(0, "tada").empty());  // names only, not codes
        // Many more names than this contain an "a", so the number is the limit on search hits.
        // Tabs have no such limit, as the 363 of tab 1 shows.
        QCOMPARE(emoji::deck(0, "a").size(), std::size_t{120});
        // Lower-casing has to reach beyond ASCII, or the capital Å would not match.
        QCOMPARE(names_of(emoji::deck(0, QString::fromUtf8("ÅLAND").toStdString())), QStringList{"flag: Åland Islands"});
    }

    // A column takes 40 px and only whole ones count: 419 / 40 gives 10, 79 / 40 gives 1. Below 40
    // px, and at 0 before any measurement, the answer is still 1, so there is never a layout with
    // no columns.
    void lays_the_deck_out_in_columns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("not measured") << 0.0 << 1;
        QTest::newRow("39 px") << 39.0 << 1;
        QTest::newRow("79 px") << 79.0 << 1;
        QTest::newRow("80 px") << 80.0 << 2;
        QTest::newRow("400 px") << 400.0 << 10;
        QTest::newRow("419 px") << 419.0 << 10;
    }
    void lays_the_deck_out_in_columns() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(int(emoji::columns(width)), columns);
    }

    void offers_suggestions_while_a_code_is_typed() {
        QVERIFY(!typing(Chat{}));  // no composer yet
        QVERIFY(!typing(composing(":j|")));
        const auto open = typing(composing("I feel :joy|"));
        QVERIFY(open);
        QCOMPARE(open->colon, std::size_t{7});
        QCOMPARE(codes_of(open->suggestions), (QStringList{"joy", "joystick", "cat_with_tears_of_joy"}));
        QCOMPARE(typing(composing("I feel :jo|"))->suggestions.size(), std::size_t{6});
        QVERIFY(!typing(composing("x :qqqq|")));  // a code with no emoji
    }

    // The rows assume the three suggestions for "joy", so the valid positions are 0 to 2 and a
    // step past either end comes out at the other.
    void moves_the_highlight_round_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("to");
        QTest::newRow("down from the first") << 0 << "down" << 1;
        QTest::newRow("down from the last wraps") << 2 << "down" << 0;
        QTest::newRow("up from the first wraps") << 0 << "up" << 2;
        QTest::newRow("up from the last") << 2 << "up" << 1;
    }
    void moves_the_highlight_round() {
        QFETCH(int, from);
        QFETCH(QString, action);
        QFETCH(int, to);
        Chat chat = composing(":joy|");
        const auto open = typing(chat);
        QCOMPARE(open->suggestions.size(), std::size_t{3});
        // Set directly, so each row starts from its own position without keys pressed before it.
        chat.highlight = std::size_t(from);
        QVERIFY(keyed(chat, *open, action == "down" ? Action::MoveDown : Action::MoveUp));
        QCOMPARE(int(chat.highlight), to);
    }

    void enter_and_tab_put_the_emoji_in_place_of_the_code_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("highlight");
        QTest::addColumn<bool>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");  // bytes
        // The cursor lands right behind the emoji: 7 bytes of text plus 4 for the face make 11.
        // The joystick in the next row has 4 + 3 bytes with its selector, which gives 14.
        QTest::newRow("enter") << "I feel :jo|" << 0 << false << QString::fromUtf8("I feel \U0001F602") << 11;
        QTest::newRow("tab, second row") << "I feel :jo|" << 1 << true << QString::fromUtf8("I feel \U0001F579\uFE0F") << 14;
        QTest::newRow("mid text") << "a :jo| b" << 0 << false << QString::fromUtf8("a \U0001F602 b") << 6;
        // With three rows there is no sixth to insert, so text and cursor stay as they were. The
        // key still counts as taken, since keyed must return true for this row too.
        QTest::newRow("highlight past the rows") << "a :joy|" << 5 << false << "a :joy" << 6;
    }
    void enter_and_tab_put_the_emoji_in_place_of_the_code() {
        QFETCH(QString, marked);
        QFETCH(int, highlight);
        QFETCH(bool, tab);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        Chat chat = composing(marked);
        // The suggestions are taken from the text before the key is handled, because keyed
        // rewrites that text and the code is then gone.
        const auto open = typing(chat);
        chat.highlight = std::size_t(highlight);
        // Tab reaches the chat as IndentInline, the field's action for that key.
        QVERIFY(keyed(chat, *open, tab ? Action::IndentInline : Action::Enter));
        QCOMPARE(q(chat.input->text), text);
        QCOMPARE(int(chat.input->cursor), cursor);
    }

    void escape_closes_the_suggestions_until_the_next_edit() {
        Chat chat = composing("x :jo|");
        chat.highlight = 2;
        // Escape counts as taken and hides the rows although the text still ends in a valid code,
        // so the chat has to remember the dismissal apart from the text.
        QVERIFY(keyed(chat, *typing(chat), Action::Escape));
        QVERIFY(!typing(chat));
        chat.edited("x :jo", 4, Instant{} + 2h);  // only the cursor moved
        QVERIFY(!typing(chat));
        // A real change of the text brings the suggestions back, and the highlight, set to 2
        // above, is on the first row again.
        chat.edited("x :joy", 6, Instant{} + 2h);
        QVERIFY(typing(chat));
        QCOMPARE(chat.highlight, std::size_t{0});
    }

    // The view model as the composer's field and the popup drive it.
    void the_model_takes_the_keys_only_while_suggesting() {
        ChatModel model;
        // inputSet is expected only when the model itself changes the text. The edits reported
        // through edited() must not raise it, which is why its count is 1 at the end.
        QSignalSpy set(&model, &ChatModel::inputSet);
        QSignalSpy typed(&model, &ChatModel::typed);
        model.edited("I feel :j", 9);
        QVERIFY(!model.suggesting());
        // A false return means that the model did not want the key and the caller may use it.
        QVERIFY(!model.action("Enter"));  // goes on to send
        model.edited("I feel :joy", 11);
        QVERIFY(model.suggesting());
        QCOMPARE(rows_of(model.suggestions(), "label"), (QStringList{":joy:", ":joystick:", ":cat_with_tears_of_joy:"}));
        QCOMPARE(rows_of(model.suggestions(), "highlighted"), (QStringList{"true", "false", "false"}));
        // Up from the first of three rows wraps to 2. The hover then sets 1, and two steps down go
        // to 2 and back to 0, so Enter inserts the first emoji.
        QVERIFY(model.action("MoveUp"));
        QCOMPARE(model.highlight(), 2);
        model.hover(1);
        QCOMPARE(rows_of(model.suggestions(), "highlighted"), (QStringList{"false", "true", "false"}));
        QVERIFY(model.action("MoveDown"));
        QCOMPARE(model.highlight(), 2);
        QVERIFY(model.action("MoveDown"));
        QVERIFY(model.action("Enter"));
        QCOMPARE(model.input_text(), QString::fromUtf8("I feel \U0001F602"));
        QCOMPARE(model.input_cursor(), 9);  // UTF-16: the emoji is a surrogate pair
        QCOMPARE(set.count(), 1);
        QVERIFY(!model.suggesting());
        QVERIFY(!model.action("Enter"));  // the second Enter sends
        QCOMPARE(typed.count(), 1);       // within 3 s of the first edit: one signal
    }

    void a_click_on_a_row_chooses_it_and_escape_hides_the_popup() {
        ChatModel model;
        QSignalSpy set(&model, &ChatModel::inputSet);
        // The cursor is in UTF-16 units: 2 for the emoji, 1 for the space and 3 for ":he" make 6.
        // The same spot is byte 8 in UTF-8, so the model has to convert both ways.
        model.edited(QString::fromUtf8("\U0001F602 :he and more"), 6);
        QVERIFY(model.suggesting());
        QCOMPARE(model.suggestions()->count(), 6);
        // Chooses by row number, whatever the highlight says. Only ":he" is replaced and the text
        // behind the cursor stays; the new cursor is 3 + 2 = 5.
        model.choose(2);
        QCOMPARE(model.input_text(), QString::fromUtf8("\U0001F602 \u2764\uFE0F and more"));
        QCOMPARE(model.input_cursor(), 5);
        QCOMPARE(set.count(), 1);

        model.edited("x :jo", 5);
        QVERIFY(model.action("Escape"));
        QVERIFY(!model.suggesting());
        // Escape empties the row model as well as hiding the popup.
        QCOMPARE(model.suggestions()->count(), 0);
        model.edited("x :joy", 6);
        QVERIFY(model.suggesting());
        QCOMPARE(model.highlight(), 0);
    }

    void the_deck_reacts_and_closes() {
        ChatModel model;
        QSignalSpy reacted(&model, &ChatModel::reacted);
        QSignalSpy opened(&model, &ChatModel::deckOpened);
        QVERIFY(!model.deck_open());
        // The tab rows are filled only once the deck opens.
        QCOMPARE(model.deck_tabs()->count(), 0);
        model.open_deck(42);
        QCOMPARE(opened.count(), 1);
        QVERIFY(model.deck_open());
        QCOMPARE(model.deck_cells()->count(), 166);
        QCOMPARE(rows_of(model.deck_tabs(), "selected").indexOf("true"), 0);
        QCOMPARE(rows_of(model.deck_tabs(), "tip").front(), "Smileys and emotion");
        QCOMPARE(model.deck_cells()->items().front().values.value("tip").toString(), ":grinning:");
        QCOMPARE(model.deck_columns(), 1);  // until the grid is measured
        model.deckMeasured(400);
        QCOMPARE(model.deck_columns(), 10);

        model.pickGroup(1);
        QCOMPARE(model.deck_cells()->count(), 363);
        // Spaces around the term and its case are ignored, so this finds the same 14 as "cat".
        model.deckSearched(" Cat ");
        QVERIFY(model.deck_searching());
        QCOMPARE(model.deck_cells()->count(), 14);
        // -1 because no tab is marked as selected during a search.
        QCOMPARE(rows_of(model.deck_tabs(), "selected").indexOf("true"), -1);
        model.pickGroup(3);  // the search still decides
        QCOMPARE(model.deck_group(), 3);
        QCOMPARE(model.deck_cells()->count(), 14);
        model.deckSearched("nothing like it");
        QVERIFY(model.deck_empty());
        QCOMPARE(model.deck_none_text(), "No emoji has that name.");
        // Blank text ends the search and shows the tab again, now 3, the one picked while the
        // search was on.
        model.deckSearched("   ");
        QVERIFY(!model.deck_searching());
        QCOMPARE(rows_of(model.deck_tabs(), "selected").indexOf("true"), 3);

        // The deck passes the glyph, not a row number. The signal adds the message id given to
        // open_deck, so 42 must come back.
        model.deckChoose(QString::fromUtf8("\U0001F389"));
        QCOMPARE(reacted.count(), 1);
        QCOMPARE(reacted[0][0].toULongLong(), 42ull);
        QCOMPARE(reacted[0][1].toString(), QString::fromUtf8("\U0001F389"));
        QCOMPARE(reacted[0][2].toBool(), true);
        QVERIFY(!model.deck_open());
        // Closing drops the search text altogether, so the next opening does not start inside an
        // old search.
        QVERIFY(!model.chat().deck_search);

        // The group and the width stay for the next opening.
        model.open_deck(7);
        QCOMPARE(model.deck_group(), 3);
        QCOMPARE(model.deck_columns(), 10);
        model.closeDeck();
        model.deckChoose("x");  // closed: nothing to react to
        QCOMPARE(reacted.count(), 1);
    }

    void the_writing_line_goes_by_itself() {
        morvane_kit::FakeClock clock;
        // Both fakes are declared before the model that uses them, so they are destroyed after it.
        // The timers hang on the fake clock, and advancing it is what makes them fire.
        morvane_kit::FakeTimers timers(clock);
        ChatModel model(clock, timers);
        QSignalSpy changed(&model, &ChatModel::changed);
        // The second argument is the user's own id: their own typing must not show the line.
        model.heard_typing("me", "me");
        QVERIFY(!model.writing_shown());
        model.heard_typing("a", "me");
        QVERIFY(model.writing_shown());
        // wait() only counts a signal that arrives during the wait, so `changed` comes through the
        // event loop and not inside heard_typing. The spy is then cleared, so the last wait can
        // only be met by the timer.
        QVERIFY(changed.wait(1000));
        changed.clear();
        // The line lasts 5 seconds: it is still shown at 4999 ms, with one timer pending, and gone
        // at 5000.
        clock.advance(4999ms);
        QVERIFY(model.writing_shown());
        QCOMPARE(timers.waiting(), std::size_t{1});
        clock.advance(1ms);
        QVERIFY(!model.writing_shown());
        QVERIFY(changed.wait(1000));  // the timer's redraw
    }

    void offers_the_defaults_until_the_server_tells() {
        kit_fixture::Desk desk;
        QCOMPARE(most_used(desk.context), default_most_used());
        const QStringList defaults{QString::fromUtf8("\U0001F44D"), QString::fromUtf8("\U0001F602"),
                                   QString::fromUtf8("\u2764\uFE0F"), QString::fromUtf8("\U0001F62E"),
                                   QString::fromUtf8("\U0001F622"), QString::fromUtf8("\U0001F389")};
        QStringList got;
        for (const auto& e : most_used(desk.context)) got << q(e);
        QCOMPARE(got, defaults);
        // An installed but empty list counts the same as none at all; the defaults give way only
        // to a list with something in it.
        desk.context.globals().install(MostUsed{});
        QCOMPARE(most_used(desk.context), default_most_used());
        desk.context.globals().install(MostUsed{{"a", "b"}});
        QCOMPARE(most_used(desk.context), (std::vector<std::string>{"a", "b"}));
    }

    void refreshes_the_most_used_from_the_server() {
        kit_fixture::Desk desk;
        morvane_testing::FakeServer server;
        QVERIFY(server.start());
        // The client gets the base address without its final slash, which chopped(1) removes.
        auto client = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        QVERIFY(client);
        // signed_in is called on the moved-from client, so `client` must not be used after this
        // line; the signed-in one takes its place.
        const auto signed_in = std::move(*client).signed_in("token-1");
        QSignalSpy redraws(&desk.context, &morvane_kit::Context::invalidated);
        const auto json = [](const char* body) {
            return morvane_testing::Reply{200, {{"content-type", "application/json"}}, body};
        };

        // The answer has to be queued before the request goes out. refresh_most_used returns
        // before the reply is in, so the redraw signal is what the test waits for.
        server.answer_once("GET", "/players/me/reactions",
                           json(R"({"success":true,"data":{"most_used":["🎉","👀","🔥","😂","🙏","💯","👍"]}})"));
        refresh_most_used(signed_in, desk.context);
        QTRY_COMPARE(redraws.count(), 1);
        QCOMPARE(server.last_request().method, QByteArray("GET"));
        QCOMPARE(server.last_request().header("authorization"), QByteArray("Bearer token-1"));
        QCOMPARE(most_used(desk.context).size(), std::size_t{7});  // as sent, not cut
        QCOMPARE(q(most_used(desk.context).front()), QString::fromUtf8("🎉"));

        server.answer_once("GET", "/players/me/reactions", {500, {}, "down"});
        refresh_most_used(signed_in, desk.context);
        // A failure gives no signal to wait for. The test therefore waits until the second request
        // has reached the server, leaves the reply 100 ms to be handled, and then checks that
        // neither the redraw count nor the list has changed.
        QVERIFY(server.wait_for_requests(2));
        QTest::qWait(100);
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(most_used(desk.context).size(), std::size_t{7});  // a failure keeps the list

        server.answer_once("GET", "/players/me/reactions", json(R"({"success":true,"data":null})"));
        refresh_most_used(signed_in, desk.context);
        QTRY_COMPARE(redraws.count(), 2);
        // Success without data does replace the seven with an empty list, unlike the failure
        // above. The defaults come from reading that empty list and are not stored in it.
        QVERIFY(desk.context.globals().find<MostUsed>()->emoji.empty());
        QCOMPARE(most_used(desk.context), default_most_used());  // an empty answer: the defaults again

        server.answer_once("GET", "/players/me/reactions", json(R"({"success":true,"data":{"most_used":[]}})"));
        // Puts a list in place first, so the defaults can only return if the empty answer really
        // overwrites it.
        desk.context.globals().install(MostUsed{{"x"}});
        refresh_most_used(signed_in, desk.context);
        QTRY_COMPARE(redraws.count(), 3);
        QCOMPARE(most_used(desk.context), default_most_used());
    }
};

// No window is opened, so a core application is enough; its event loop still serves the network
// and the delayed signals.
QTEST_GUILESS_MAIN(ChatSuggestionsTest)
#include "tst_chat_suggestions.moc"
