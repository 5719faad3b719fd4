// The one UTF-8 reader: what a strict step and a lenient step make of well-formed
// and malformed bytes, whole-text validity, trimming white space, the cut at a
// character's edge, the writer.

#include <QtTest>

#include "morvane-api/text/utf8.h"

namespace utf8 = morvane_api::utf8;

namespace {

// A view into the array's own buffer, not a copy, so the array has to outlive it. The size goes
// along explicitly, which keeps NUL bytes inside the text instead of ending it there.
std::string_view view(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

}  // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data runs first and fills
// the table for the slot it is named after, which then runs once per row.
class Utf8Test : public QObject {
    Q_OBJECT

private slots:
    // Each row reads the first character of `bytes` both ways.
    void first_step_data() {
        // Column names and types have to match the QFETCH calls in first_step, and a row's values
        // follow the order of the columns. A value of another type fails at run time, hence the u
        // suffixes and the uint copy of the replacement code below.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("code");           // the strict step's code
        QTest::addColumn<int>("length");          // the strict step's length
        QTest::addColumn<int>("lenient_length");  // the lenient step's (its code is the same)
        const uint bad = utf8::replacement;
        QTest::newRow("one byte") << QByteArray("A") << true << 0x41u << 1 << 1;
        // The length is given because the constructor without one would stop at the NUL and leave
        // an empty array.
        QTest::newRow("nul") << QByteArray("\0", 1) << true << 0u << 1 << 1;
        QTest::newRow("two bytes, smallest") << QByteArray("\xC2\x80") << true << 0x80u << 2 << 2;
        // 0xC3 gives the bits 3 and 0xA9 gives 0x29, so the code is 3 << 6 | 0x29 = 0xE9. The z
        // behind it must not be counted in the length.
        QTest::newRow("two bytes") << QByteArray("\xC3\xA9z") << true << 0xE9u << 2 << 2;
        QTest::newRow("three bytes, smallest") << QByteArray("\xE0\xA0\x80") << true << 0x800u << 3 << 3;
        QTest::newRow("three bytes") << QByteArray("\xE2\x99\x94") << true << 0x2654u << 3 << 3;
        QTest::newRow("last before surrogates") << QByteArray("\xED\x9F\xBF") << true << 0xD7FFu << 3 << 3;
        QTest::newRow("first after surrogates") << QByteArray("\xEE\x80\x80") << true << 0xE000u << 3 << 3;
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x91\x8D") << true << 0x1F44Du << 4 << 4;
        QTest::newRow("largest") << QByteArray("\xF4\x8F\xBF\xBF") << true << 0x10FFFFu << 4 << 4;

        // Decoded blindly, these bytes give 0x2F, the slash, which fits in one byte. The strict
        // step gives up one byte only, the lenient one the two that the lead claims.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false << bad << 1 << 2;
        QTest::newRow("overlong two bytes") << QByteArray("\xC1\x8B") << false << bad << 1 << 2;
        // The bits come to 0x7FF, the largest code that two bytes can hold, so this sits just
        // below the smallest valid three-byte row, 0x800.
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x9F\xBF") << false << bad << 1 << 3;
        QTest::newRow("overlong four bytes") << QByteArray("\xF0\x8F\xBF\xBF") << false << bad << 1 << 4;
        QTest::newRow("high surrogate") << QByteArray("\xED\xA0\x80") << false << bad << 1 << 3;
        QTest::newRow("low surrogate") << QByteArray("\xED\xBF\xBF") << false << bad << 1 << 3;
        // The bits come to 0x110000, one more than the largest code allowed.
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false << bad << 1 << 4;
        QTest::newRow("lead F7") << QByteArray("\xF7\xBF\xBF\xBF") << false << bad << 1 << 4;
        // Unlike F7 above, which still claims four bytes, F8 claims no length that the lenient
        // step honours, so both steps move on by one byte.
        QTest::newRow("five-byte lead") << QByteArray("\xF8\x88\x80\x80\x80") << false << bad << 1 << 1;
        // The literal is split because a hex escape takes in as many hex digits as follow, and A
        // is one of them.
        QTest::newRow("byte FF") << QByteArray("\xFF" "A") << false << bad << 1 << 1;
        QTest::newRow("stray continuation") << QByteArray("\x80" "A") << false << bad << 1 << 1;
        QTest::newRow("two cut to one") << QByteArray("\xC3") << false << bad << 1 << 1;
        // The lead claims three bytes but two are left, so the lenient length stops at the end of
        // the text.
        QTest::newRow("three cut to two") << QByteArray("\xE2\x99") << false << bad << 1 << 2;
        QTest::newRow("four cut to three") << QByteArray("\xF0\x9F\x91") << false << bad << 1 << 3;
        // The lenient step goes by the lead alone: the A is no continuation byte, yet it is
        // swallowed with the lead.
        QTest::newRow("bad second byte") << QByteArray("\xC3" "A") << false << bad << 1 << 2;
        QTest::newRow("bad last byte") << QByteArray("\xE2\x99" "A") << false << bad << 1 << 3;
    }
    void first_step() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(uint, code);
        QFETCH(int, length);
        QFETCH(int, lenient_length);
        const auto strict = utf8::next(view(bytes), 0);
        QCOMPARE(strict.valid, valid);
        QCOMPARE(uint(strict.code), code);
        QCOMPARE(int(strict.length), length);
        const auto lenient = utf8::next_lenient(view(bytes), 0);
        // Both steps must agree on validity and code; on malformed input only their lengths may
        // differ.
        QCOMPARE(lenient.valid, valid);
        QCOMPARE(uint(lenient.code), code);
        QCOMPARE(int(lenient.length), lenient_length);
    }

    // Reading goes on after a malformed byte: strictly one byte on, leniently as far
    // as the lead claimed.
    void steps_through_a_row() {
        const QByteArray row("a\xC3" "b\xE2\x99\x94\x80" "c");
        QList<uint> strict;
        // The loop ends only because each step is at least one byte long, malformed or not. Strict
        // lengths here are 1, 1, 1, 3, 1 and 1, which add up to the row's 8 bytes.
        for (std::size_t i = 0; i < std::size_t(row.size());) {
            const auto step = utf8::next(view(row), i);
            strict << uint(step.code);
            i += step.length;
        }
        QCOMPARE(strict, (QList<uint>{'a', utf8::replacement, 'b', 0x2654, utf8::replacement, 'c'}));
        QList<uint> lenient;
        for (std::size_t i = 0; i < std::size_t(row.size());) {
            const auto step = utf8::next_lenient(view(row), i);
            lenient << uint(step.code);
            i += step.length;
        }
        // The b is missing because C3 claims two bytes and takes it along, which leaves five codes
        // against the strict six.
        QCOMPARE(lenient, (QList<uint>{'a', utf8::replacement, 0x2654, utf8::replacement, 'c'}));
        QCOMPARE(utf8::count_lenient(view(row)), std::size_t(5));
        QCOMPARE(utf8::count_lenient({}), std::size_t(0));
    }

    // A cell is found by counting lenient steps, so a stray byte before it shifts it
    // by one cell, however many bytes the stray sequence claimed.
    void cell_at_a_column_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<int>("index");
        // Signed and wider than a code, so that -1 can stand for no cell while 0 remains a
        // possible code.
        QTest::addColumn<qint64>("code");  // -1: no cell there
        const qint64 bad = utf8::replacement;
        QTest::newRow("ascii first") << QByteArray("bw.") << 0 << qint64('b');
        QTest::newRow("ascii last") << QByteArray("bw.") << 2 << qint64('.');
        // Cells 0 to 2 take 3, 1 and 4 bytes, so cell 3 starts at byte 8.
        QTest::newRow("after multi-byte") << QByteArray("\xE2\x99\x94" "a\xF0\x9F\x91\x8D" "b") << 3 << qint64('b');
        QTest::newRow("multi-byte itself") << QByteArray("a\xF0\x9F\x91\x8D" "b") << 1 << qint64(0x1F44D);
        QTest::newRow("cut lead takes what follows") << QByteArray("a\xC3" "bc") << 1 << bad;
        QTest::newRow("after a cut lead") << QByteArray("a\xC3" "bc") << 2 << qint64('c');
        QTest::newRow("stray continuation") << QByteArray("\x80" "d") << 1 << qint64('d');
        QTest::newRow("lead at the end") << QByteArray("a\xE2\x99") << 1 << bad;
        QTest::newRow("just past the end") << QByteArray("a\xE2\x99") << 2 << qint64(-1);
        QTest::newRow("far past the end") << QByteArray("ab") << 9 << qint64(-1);
        QTest::newRow("empty row") << QByteArray() << 0 << qint64(-1);
    }
    void cell_at_a_column() {
        QFETCH(QByteArray, row);
        QFETCH(int, index);
        QFETCH(qint64, code);
        const auto found = utf8::lenient_at(view(row), std::size_t(index));
        QCOMPARE(found.has_value(), code >= 0);
        // Rows that expect no cell get here with an empty optional, which must not be
        // dereferenced.
        if (found) QCOMPARE(qint64(*found), code);
    }

    void whole_text_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("mixed widths") << QByteArray("a\xC3\xA9\xE2\x99\x94\xF0\x9F\x91\x8D") << true;
        QTest::newRow("nul inside") << QByteArray("a\0b", 3) << true;
        QTest::newRow("cut at the end") << QByteArray("ok\xF0\x9F\x91") << false;
        QTest::newRow("overlong nul") << QByteArray("a\xC0\x80" "b") << false;
        // The halves 0xD83D and 0xDC4D, each written as three bytes. Together they would mean
        // U+1F44D in UTF-16, but UTF-8 allows that character only in its four-byte form.
        QTest::newRow("encoded surrogate pair") << QByteArray("\xED\xA0\xBD\xED\xB1\x8D") << false;
        QTest::newRow("stray in the middle") << QByteArray("ab\xBF" "cd") << false;
    }
    void whole_text() {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QCOMPARE(utf8::valid(view(text)), valid);
    }

    // Cut after so many characters, never inside one, with an ellipsis only where
    // something was left out.
    void cut_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QByteArray>("kept");
        // U+2026, one character of three bytes. It comes on top of the limit: five letters cut to
        // 4 end up as five characters.
        const QByteArray dots("\xE2\x80\xA6");
        QTest::newRow("shorter") << QByteArray("abc") << 4 << QByteArray("abc");
        QTest::newRow("exactly as long") << QByteArray("abcd") << 4 << QByteArray("abcd");
        QTest::newRow("longer") << QByteArray("abcde") << 4 << QByteArray("abcd") + dots;
        // Three characters in 2 + 3 + 4 = 9 bytes: the limit counts characters, so nothing is cut.
        QTest::newRow("as many characters, more bytes") << QByteArray("\xC3\xA5\xE5\xAD\x97\xF0\x9F\x91\x8D") << 3
                                                        << QByteArray("\xC3\xA5\xE5\xAD\x97\xF0\x9F\x91\x8D");
        QTest::newRow("after a four-byte character") << QByteArray("a\xF0\x9F\x91\x8D" "bc") << 2
                                                     << QByteArray("a\xF0\x9F\x91\x8D") + dots;
        QTest::newRow("before a three-byte character") << QByteArray("ab\xE5\xAD\x97") << 2
                                                       << QByteArray("ab") + dots;
        // The malformed bytes are kept as they are, not rewritten as replacement characters.
        QTest::newRow("a malformed byte counts as one") << QByteArray("\xFF\xFFxyz") << 3 << QByteArray("\xFF\xFFx") + dots;
        QTest::newRow("nothing kept") << QByteArray("ab") << 0 << dots;
        QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
    }
    void cut() {
        QFETCH(QByteArray, text);
        QFETCH(int, characters);
        QFETCH(QByteArray, kept);
        // The cut works in place, so it gets a std::string copy of its own.
        std::string s = text.toStdString();
        utf8::cut(s, std::size_t(characters));
        QCOMPARE(QByteArray::fromStdString(s), kept);
    }

    void trimmed_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("trimmed");
        QTest::addColumn<int>("characters");  // of the trimmed text
        QTest::newRow("spaces") << QByteArray(" Ann\t\n") << QByteArray("Ann") << 3;
        QTest::newRow("Unicode white space") << QByteArray("\xE2\x80\xA8" "Ann\xE3\x80\x80") << QByteArray("Ann") << 3;
        QTest::newRow("inside kept") << QByteArray("Ann\xC2\xA0Lee ") << QByteArray("Ann\xC2\xA0Lee") << 7;
        QTest::newRow("zero-width space is none") << QByteArray("\xE2\x80\x8B") << QByteArray("\xE2\x80\x8B") << 1;
        QTest::newRow("only white space") << QByteArray(" \xC2\x85 ") << QByteArray() << 0;
        // Decoded blindly, C0 A0 would be a space. It counts as 2 characters, since count goes on
        // one byte after a malformed lead, like the strict step.
        QTest::newRow("overlong space is none") << QByteArray(" \xC0\xA0 ") << QByteArray("\xC0\xA0") << 2;
        // The space before the cut-off sequence stays too, because malformed bytes are not white
        // space and so it is not at the end.
        QTest::newRow("cut-off end kept") << QByteArray("a \xE2\x80") << QByteArray("a \xE2\x80") << 4;
        QTest::newRow("empty") << QByteArray() << QByteArray() << 0;
    }
    void trimmed() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, trimmed);
        QFETCH(int, characters);
        const auto got = utf8::trimmed(view(text));
        QCOMPARE(QByteArray(got.data(), qsizetype(got.size())), trimmed);
        QCOMPARE(int(utf8::count(got)), characters);
    }

    void boundary_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("boundary");
        const QByteArray mixed("ab\xE2\x99\x94" "c");  // a b ♔ c
        QTest::newRow("on a start byte") << mixed << 2 << 2;
        QTest::newRow("inside, second byte") << mixed << 3 << 2;
        QTest::newRow("inside, last byte") << mixed << 4 << 2;
        QTest::newRow("after the character") << mixed << 5 << 5;
        // The text has 6 bytes, so a position beyond them comes back as 6.
        QTest::newRow("past the end") << mixed << 9 << 6;
        QTest::newRow("inside four bytes") << QByteArray("\xF0\x9F\x91\x8D") << 3 << 0;
        // Continuation bytes that belong to no character are cut where asked, not
        // walked back over: a run of them must not empty the text.
        QTest::newRow("run of strays") << QByteArray(64, '\x80') << 40 << 40;
        // Walking back from 3 would reach C3, but its character already ends at 2, so position 3
        // is not inside it.
        QTest::newRow("stray after a whole character") << QByteArray("\xC3\xA9\x80\x80") << 3 << 3;
        // The 99 does follow its lead, but the third byte is missing, so there is no whole
        // character to protect.
        QTest::newRow("inside a malformed lead") << QByteArray("\xE2\x99" "A") << 1 << 1;
    }
    void boundary() {
        QFETCH(QByteArray, text);
        QFETCH(int, at);
        QFETCH(int, boundary);
        QCOMPARE(int(utf8::boundary_at_or_before(view(text), std::size_t(at))), boundary);
    }

    void append_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << 0x41u << QByteArray("A");
        QTest::newRow("U+07FF") << 0x7FFu << QByteArray("\xDF\xBF");
        QTest::newRow("U+0800") << 0x800u << QByteArray("\xE0\xA0\x80");
        QTest::newRow("U+FFFF") << 0xFFFFu << QByteArray("\xEF\xBF\xBF");
        QTest::newRow("U+10000") << 0x10000u << QByteArray("\xF0\x90\x80\x80");
        QTest::newRow("U+10FFFF") << 0x10FFFFu << QByteArray("\xF4\x8F\xBF\xBF");
        // A code that UTF-8 cannot carry is written as U+FFFD, so the output stays well-formed.
        QTest::newRow("surrogate") << 0xD800u << QByteArray("\xEF\xBF\xBD");
        QTest::newRow("above U+10FFFF") << 0x110000u << QByteArray("\xEF\xBF\xBD");
    }
    void append() {
        QFETCH(uint, code);
        QFETCH(QByteArray, bytes);
        // The x shows that append adds to what is already there.
        std::string out = "x";
        utf8::append(out, char32_t(code));
        QCOMPARE(QByteArray::fromStdString(out), "x" + bytes);
        // Reading back skips the x and must take in exactly the bytes written. The rows with
        // refused codes pass as well, since U+FFFD is a valid character itself.
        const auto back = utf8::next(std::string_view(out).substr(1), 0);
        QVERIFY(back.valid);
        QCOMPARE(int(back.length), bytes.size());
    }
};

// The main function made here creates no application object, as these tests need no event loop.
// The include after it brings in the moc output, needed because the Q_OBJECT class is defined in a
// source file.
QTEST_APPLESS_MAIN(Utf8Test)
#include "tst_text_utf8.moc"
