/*
 * Checks the emoji catalogue from its compiled-in text to the expansion of short codes in a
 * message. The text is held to exact sizes, the rows to exact counts and a few known entries, and
 * the code index to one code for each row. Further tests feed the version reader, the code maker
 * and the expander with tables of edge cases, and the last asks which rows a given system can
 * draw. The counts belong to one edition of the text, so replacing it means changing them
 * together.
 */
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "morvane/chats/emoji.h"

using namespace morvane::chat;

// Lets an optional number be a data column, where an empty one means that the field must be
// refused.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Goes by the view's length, since a view need not end in a zero byte. Comparing as QString also
// makes a failed check print readable text.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Looks for the exact name, row by row, and gives null when there is none. The pointer leads into
// the shared table, so it stays good as long as the table does.
const emoji::Emoji* by_name(std::string_view name) {
    for (const auto& row : emoji::all())
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace

class ChatEmojiTest : public QObject {
    Q_OBJECT
private slots:
    void the_compiled_file_is_emoji_15() {
        const auto text = emoji::source();
        // Size and line count are exact, so an edited text or one with converted line ends fails
        // here, before the row tests have to explain it.
        QCOMPARE(text.size(), std::size_t{593240});
        QCOMPARE(std::ranges::count(text, '\n'), 5024);
        // The end mark shows that the text was not cut short.
        QVERIFY(text.ends_with("#EOF\n"));
        QVERIFY(text.find("# Date: 2022-08-12") != std::string_view::npos);
    }

    void the_catalogue_holds_every_fully_qualified_row() {
        const auto& all = emoji::all();
        QCOMPARE(all.size(), std::size_t{3655});
        const auto& first = all.front();
        QCOMPARE(q(first.glyph), QString::fromUtf8("\U0001F600"));
        QCOMPARE(q(first.name), QString("grinning face"));
        QCOMPARE(q(first.code), QString("grinning"));
        QCOMPARE(q(first.group), QString("Smileys & Emotion"));
        // A version is kept as ten times the major number plus the minor: 1.0 is 10 here, and 5.0
        // is 50 for the last row.
        QCOMPARE(first.version, 10);
        const auto& last = all.back();
        QCOMPARE(q(last.name), QString("flag: Wales"));
        QCOMPARE(q(last.code), QString("flag_wales"));
        QCOMPARE(last.version, 50);
        // One flag made of seven code points: a black flag, five tag letters and the closing tag.
        // The row has to keep them all.
        QCOMPARE(q(last.glyph), QString::fromUtf8("\U0001F3F4\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F"));

        std::map<std::string_view, int> per_group;
        for (const auto& row : all) ++per_group[row.group];
        // The nine counts add up to the 3655 rows above. Comparing whole maps also catches a group
        // that should not be there.
        const std::map<std::string_view, int> expected{
            {"Smileys & Emotion", 166}, {"People & Body", 2148}, {"Animals & Nature", 152},
            {"Food & Drink", 133},      {"Travel & Places", 218}, {"Activities", 85},
            {"Objects", 261},           {"Symbols", 223},         {"Flags", 269}};
        QVERIFY(per_group == expected);  // and so no "Component" row

        // Only the fully-qualified form of a face that has several.
        QVERIFY(std::ranges::none_of(all, [](const auto& r) { return r.glyph == "\u263A"; }));
        const auto* smiling = by_name("smiling face");
        QVERIFY(smiling);
        // The row that is kept has U+FE0F after the face, which asks for the colour picture; the
        // bare U+263A was ruled out above.
        QCOMPARE(q(smiling->glyph), QString::fromUtf8("\u263A\uFE0F"));
        QCOMPARE(q(smiling->code), QString("smiling_face"));
        const auto* tone = by_name("thumbs up: medium skin tone");
        QVERIFY(tone);
        QCOMPARE(q(tone->glyph), QString::fromUtf8("\U0001F44D\U0001F3FD"));
    }

    void every_code_is_its_own() {
        // As many codes as rows means that no two rows share one, since a repeated key would leave
        // the map smaller.
        QCOMPARE(emoji::codes().size(), std::size_t{3655});
        QCOMPARE(q(emoji::codes().at("heart")), QString::fromUtf8("\u2764\uFE0F"));
        // The code is shorter than the name: "red heart" would otherwise give red_heart.
        QCOMPARE(q(by_name("red heart")->code), QString("heart"));
        QCOMPARE(q(emoji::codes().at("tada")), QString::fromUtf8("\U0001F389"));
    }

    void the_tables_are_built_once_for_all_threads() {
        // Several first users at once get the one table.
        const std::vector<emoji::Emoji>* seen[4] = {};
        std::vector<std::thread> threads;
        // Each thread writes only its own slot, and the slots are read after all threads are
        // joined, so no lock is needed. What is compared is the address of the table, not its
        // contents.
        for (auto& s : seen) threads.emplace_back([&s] { s = &emoji::all(); });
        for (auto& t : threads) t.join();
        for (const auto* s : seen) QCOMPARE(s, &emoji::all());
    }

    void reads_versions_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<std::optional<int>>("value");
        QTest::newRow("E0.6") << "E0.6" << std::optional<int>(6);
        QTest::newRow("E1.0") << "E1.0" << std::optional<int>(10);
        // 13 times ten plus 1 gives 131.
        QTest::newRow("E13.1") << "E13.1" << std::optional<int>(131);
        QTest::newRow("E15.0") << "E15.0" << std::optional<int>(150);
        // A plus sign is accepted before either number, while the minus further down is refused.
        QTest::newRow("plus signs") << "E+1.+0" << std::optional<int>(10);
        QTest::newRow("no dot") << "E1" << std::optional<int>();
        QTest::newRow("no E") << "15.0" << std::optional<int>();
        QTest::newRow("empty minor") << "E1." << std::optional<int>();
        QTest::newRow("minus") << "E-1.0" << std::optional<int>();
        QTest::newRow("letters") << "E1.0a" << std::optional<int>();
        // 65536 is one more than 16 bits can hold. The field must be refused, not wrapped round to
        // 0.
        QTest::newRow("over 16 bits") << "E65536.0" << std::optional<int>();
    }
    void reads_versions() {
        QFETCH(QString, field);
        QFETCH(std::optional<int>, value);
        const auto got = emoji::version(field.toStdString());
        // Checked first, so the values below are read only when both sides have one.
        QCOMPARE(got.has_value(), value.has_value());
        if (value) QCOMPARE(int(*got), *value);
    }

    void makes_codes_from_names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("popular") << "grinning face" << "grinning";
        // The part before the colon has a popular code of its own, thumbsup, and the rest of the
        // name is added to that.
        QTest::newRow("popular stem") << "thumbs up: medium skin tone" << "thumbsup_medium_skin_tone";
        QTest::newRow("popular stem dark") << "thumbs up: dark skin tone" << "thumbsup_dark_skin_tone";
        // The name alone would give "sunglasses", so a fixed choice must win over the derived
        // code.
        QTest::newRow("popular word") << "sunglasses" << "dark_sunglasses";
        // Other signs fall away, which would leave plain "keycap" for both this and the asterisk,
        // so these two are spelled out.
        QTest::newRow("keycap hash") << "keycap: #" << "keycap_hash";
        QTest::newRow("keycap asterisk") << "keycap: *" << "keycap_asterisk";
        QTest::newRow("keycap 10") << "keycap: 10" << "keycap_10";
        // Accented letters lose their accents, and the apostrophe vanishes without parting the
        // word: d’Ivoire becomes divoire, not d_ivoire.
        QTest::newRow("accent and apostrophe") << "flag: Côte d’Ivoire" << "flag_cote_divoire";
        QTest::newRow("capital ring") << "flag: Åland Islands" << "flag_aland_islands";
        QTest::newRow("dot") << "flag: St. Barthélemy" << "flag_st_barthelemy";
        QTest::newRow("hair") << "woman: red hair" << "woman_red_hair";
        // A comma and the blank after it give one underscore, not two.
        QTest::newRow("commas") << "family: man, woman, boy" << "family_man_woman_boy";
        QTest::newRow("apostrophe") << "man’s shoe" << "mans_shoe";
        QTest::newRow("tilde") << "piñata" << "pinata";
        QTest::newRow("brackets") << "A button (blood type)" << "a_button_blood_type";
        QTest::newRow("quotes") << "Japanese “here” button" << "japanese_here_button";
        QTest::newRow("ampersand") << "flag: Trinidad & Tobago" << "flag_trinidad_and_tobago";
    }
    void makes_codes_from_names() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(q(emoji::code(name.toStdString())), code);
    }

    void expands_short_codes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("one code") << "I :heart: you" << QString::fromUtf8("I \u2764\uFE0F you");
        QTest::newRow("upper case") << ":THUMBSUP:" << QString::fromUtf8("\U0001F44D");
        // The colon that ends an unknown code is not used up: the search goes on from it and still
        // finds the later :tada:.
        QTest::newRow("unknown then known") << ":nope: :tada:" << QString::fromUtf8(":nope: \U0001F389");
        // Two colons with nothing between them are no code. The inner pair is replaced and the
        // outer colons stay.
        QTest::newRow("colons around") << "::heart::" << QString::fromUtf8(":\u2764\uFE0F:");
        // The text between the colons is "30 or 13", which is no code, so times come through
        // unchanged.
        QTest::newRow("times") << "12:30 or 13:00" << "12:30 or 13:00";
        QTest::newRow("no colon") << "hello" << "hello";
        QTest::newRow("one colon") << "note: this" << "note: this";
        QTest::newRow("spaces never match") << ":red heart:" << ":red heart:";
        QTest::newRow("unknown only") << ":abc:def:" << ":abc:def:";
        QTest::newRow("back to back") << ":joy::joy:" << QString::fromUtf8("\U0001F602\U0001F602");
        QTest::newRow("empty") << "" << "";
    }
    void expands_short_codes() {
        QFETCH(QString, text);
        QFETCH(QString, expanded);
        QCOMPARE(q(emoji::with_codes(text.toStdString())), expanded);
    }

    void a_long_run_of_colons_expands_in_a_loop() {
        // Deep enough that a call per colon would have shown on the stack.
        std::string text;
        // Each colon opens a code that the next one closes as the unknown "qq", so the search has
        // to start anew 200000 times before it reaches the one real code.
        for (int i = 0; i < 200000; ++i) text += ":qq";
        text += ":joy:";
        const std::string out = emoji::with_codes(text);
        QVERIFY(out.ends_with("\U0001F602"));
        // Only the end changes: the five bytes of :joy: become the four of its emoji, so 600005
        // bytes turn into 600004.
        QCOMPARE(out.size(), text.size() - 5 + 4);
    }

    void draws_what_the_platform_can() {
        QCOMPARE(emoji::this_system().version, 150);
        QVERIFY(emoji::this_system().flags);
        // The newest version and flags together must leave no row out.
        QVERIFY(std::ranges::all_of(emoji::all(), [](const auto& r) { return emoji::drawable(r); }));

        // A system that knows versions up to 13.0 and draws no country flags.
        const emoji::System old{130, false};
        QVERIFY(!emoji::drawable(*by_name("flag: Sweden"), old));
        // This and the pirate flag are single pictures and not country flags, so they stay
        // drawable where Sweden's is refused.
        QVERIFY(emoji::drawable(*by_name("chequered flag"), old));
        QVERIFY(emoji::drawable(*by_name("pirate flag"), old));
        QVERIFY(emoji::drawable(*by_name("grinning face"), old));
        QVERIFY(!emoji::drawable(*by_name("shaking face"), old));  // E15.0
        // The limit is inclusive: version 150 draws a row of 150. Lacking flags does not matter to
        // a face.
        QVERIFY(emoji::drawable(*by_name("shaking face"), {150, false}));
    }
};

QTEST_GUILESS_MAIN(ChatEmojiTest)
#include "tst_chat_emoji.moc"
