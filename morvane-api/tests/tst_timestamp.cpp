/*
 * Checks a timestamp parser and formatter against tables of input texts. Each slot ending in
 * `_data` fills rows that Qt Test feeds one at a time to the slot of the same name without that
 * ending, which fetches the columns by name. Accepted texts are compared as instants built without
 * the parser, refused ones by their exact message, and formatted ones by their bytes and then,
 * where the row allows it, by reading them back. Two slots without tables cover the end of a view
 * and instants next to the epoch.
 */
#include <QtTest>

#include "morvane-api/json/timestamp.h"

using morvane_api::json::format_timestamp;
using morvane_api::json::parse_timestamp;
using morvane_api::json::Timestamp;

namespace morvane_api::json {
// Lets QCOMPARE print both sides.
char* toString(const Timestamp& t) {
    // QTest::toString returns a new char array that QCOMPARE deletes, so the temporary strings may
    // die here. QCOMPARE finds this overload through the argument's namespace, which is why it
    // stands in `morvane_api::json`.
    return QTest::toString(QString::fromStdString(format_timestamp(t)));
}
}  // namespace morvane_api::json

// Lets a Timestamp travel through the QVariant-like storage of the test tables. The macro
// specialises a Qt template, so it must stay outside any namespace.
Q_DECLARE_METATYPE(Timestamp)

namespace {

// Built from the calendar, independently of the parser.
Timestamp utc(int y, unsigned mo, unsigned d, int h, int mi, int s, std::uint32_t nanos = 0) {
    using namespace std::chrono;
    // The conversion does not refuse an impossible date: April 31 would quietly become May 1. Rows
    // must therefore pass real dates.
    const date::sys_days day{date::year{y} / date::month{mo} / date::day{d}};
    // The nanoseconds stand beside the whole seconds and nothing carries over, so `nanos` must
    // stay below 1'000'000'000.
    return {day + hours{h} + minutes{mi} + seconds{s}, nanos};
}

// Borrows the bytes, so the array must outlive the view. The length comes from size(), not from a
// terminator, which keeps an embedded NUL in the text.
std::string_view view(const QByteArray& b) { return {b.constData(), static_cast<std::size_t>(b.size())}; }

}  // namespace

// Qt Test finds the private slots through the meta-object, so a new test only has to be declared
// among them. As the class lives in a .cpp file, its generated code comes from the .moc include at
// the end.
class TimestampTest : public QObject {
    Q_OBJECT
private slots:
    void parses_to_utc_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Timestamp>("expected");
        const auto base = utc(2026, 1, 2, 3, 4, 5);

        QTest::newRow("Z") << QByteArray("2026-01-02T03:04:05Z") << base;
        QTest::newRow("z") << QByteArray("2026-01-02T03:04:05z") << base;
        QTest::newRow("t separator") << QByteArray("2026-01-02t03:04:05Z") << base;
        QTest::newRow("space separator") << QByteArray("2026-01-02 03:04:05Z") << base;
        QTest::newRow("plus two hours") << QByteArray("2026-01-02T05:04:05+02:00") << base;
        // The offset is subtracted to reach UTC: 01:30 less two hours is 23:30 of the day before,
        // here also the year before.
        QTest::newRow("plus crosses midnight back")
            << QByteArray("2026-01-01T01:30:00+02:00") << utc(2025, 12, 31, 23, 30, 0);
        // The sign covers the minutes too: 21:34:05 plus 5:30 is 03:04:05 on the next day.
        // Negating the hours alone would give 02:04:05.
        QTest::newRow("minus half hour") << QByteArray("2026-01-01T21:34:05-05:30") << base;
        QTest::newRow("compact offset") << QByteArray("2026-01-01T21:34:05-0530") << base;
        QTest::newRow("minus zero") << QByteArray("2026-01-02T03:04:05-00:00") << base;
        // Both parts of the offset are at their upper limit; `+24:00` and `-01:60` are refused in
        // the other table.
        QTest::newRow("largest offset")
            << QByteArray("2026-01-02T23:59:00+23:59") << utc(2026, 1, 2, 0, 0, 0);
        QTest::newRow("UTC") << QByteArray("2026-01-02T03:04:05UTC") << base;
        QTest::newRow("utc spaced") << QByteArray("2026-01-02T03:04:05 utc") << base;
        QTest::newRow("Utc") << QByteArray("2026-01-02T03:04:05 Utc") << base;
        QTest::newRow("space before Z") << QByteArray("2026-01-02T03:04:05 Z") << base;
        QTest::newRow("tab before offset") << QByteArray("2026-01-02T05:04:05\t+02:00") << base;
        QTest::newRow("trailing whitespace") << QByteArray("2026-01-02T03:04:05Z \t\r\n") << base;

        QTest::newRow("1 digit") << QByteArray("2026-01-02T03:04:05.1Z") << utc(2026, 1, 2, 3, 4, 5, 100'000'000);
        // A digit's weight comes from its place, so the leading zero counts: .07 is 70'000'000 ns,
        // not 700'000'000.
        QTest::newRow("2 digits") << QByteArray("2026-01-02T03:04:05.07Z") << utc(2026, 1, 2, 3, 4, 5, 70'000'000);
        QTest::newRow("6 digits") << QByteArray("2026-01-02T03:04:05.000123Z") << utc(2026, 1, 2, 3, 4, 5, 123'000);
        QTest::newRow("9 digits") << QByteArray("2026-01-02T03:04:05.000000001Z") << utc(2026, 1, 2, 3, 4, 5, 1);
        // Digits past the ninth are dropped. Rounding would end in 790 instead of 789.
        QTest::newRow("10 digits truncated")
            << QByteArray("2026-01-02T03:04:05.1234567899Z") << utc(2026, 1, 2, 3, 4, 5, 123'456'789);
        // Rounding here would carry into second 6 and change every part down to the fraction.
        QTest::newRow("12 nines not rounded up")
            << QByteArray("2026-01-02T03:04:05.999999999999Z") << utc(2026, 1, 2, 3, 4, 5, 999'999'999);
        QTest::newRow("fraction then offset")
            << QByteArray("2026-01-02T05:04:05.5 +02:00") << utc(2026, 1, 2, 3, 4, 5, 500'000'000);

        QTest::newRow("year 0000") << QByteArray("0000-01-01T00:00:00Z") << utc(0, 1, 1, 0, 0, 0);
        QTest::newRow("year 0001") << QByteArray("0001-01-01T00:00:00Z") << utc(1, 1, 1, 0, 0, 0);
        QTest::newRow("year 9999")
            << QByteArray("9999-12-31T23:59:59.999999999Z") << utc(9999, 12, 31, 23, 59, 59, 999'999'999);
        // The four-digit limit applies to the year as written, not to the result: 23:00 plus five
        // hours falls in year 10000 and is still accepted.
        QTest::newRow("offset past year 9999")
            << QByteArray("9999-12-31T23:00:00-05:00") << utc(10000, 1, 1, 4, 0, 0);
        // A quarter second into the last second of 1969 is 750 ms before the epoch, so the parser
        // must store second -1 with 250'000'000 ns.
        QTest::newRow("before the epoch")
            << QByteArray("1969-12-31T23:59:59.25Z") << Timestamp::from_sys_time(
                   std::chrono::sys_time<std::chrono::nanoseconds>{std::chrono::milliseconds{-750}});
        QTest::newRow("leap day") << QByteArray("2024-02-29T12:00:00Z") << utc(2024, 2, 29, 12, 0, 0);
        QTest::newRow("leap day of 2000") << QByteArray("2000-02-29T12:00:00Z") << utc(2000, 2, 29, 12, 0, 0);
        // Second 60 has no instant of its own in system time. It is held at the last nanosecond of
        // second 59, so it never reaches the next day.
        QTest::newRow("leap second")
            << QByteArray("2016-12-31T23:59:60Z") << utc(2016, 12, 31, 23, 59, 59, 999'999'999);
        // The written .5 is not kept, since any fraction of second 60 lands on that same last
        // nanosecond. The offset still applies and moves the result back one hour.
        QTest::newRow("leap second with offset")
            << QByteArray("2017-01-01T00:59:60.5+01:00") << utc(2016, 12, 31, 23, 59, 59, 999'999'999);
    }
    void parses_to_utc() {
        QFETCH(QByteArray, text);
        QFETCH(Timestamp, expected);
        const auto got = parse_timestamp(view(text));
        // The conditional reads error() only when there is no value, as the message argument may
        // be evaluated even when the check passes.
        QVERIFY2(got.has_value(), got ? "" : got.error().c_str());
        QCOMPARE(*got, expected);
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        // The messages are compared whole, so changing a single word in the parser breaks the rows
        // that use it.
        const QString short_ = "premature end of input";
        const QString invalid = "input contains invalid characters";
        const QString range = "input is out of range";
        const QString impossible = "no possible date and time matching input";
        const QString not_enough = "input is not enough for unique date and time";
        const QString trailing = "trailing input";

        QTest::newRow("empty") << QByteArray("") << short_;
        QTest::newRow("date only") << QByteArray("2026-01-02") << short_;
        QTest::newRow("inside year") << QByteArray("202") << short_;
        // Seconds are mandatory. Text that stops here is short, while the same text followed by
        // `Z` is invalid, because a wrong byte stands where the colon should be.
        QTest::newRow("no seconds") << QByteArray("2026-01-02T03:04") << short_;
        QTest::newRow("bare point") << QByteArray("2026-01-02T03:04:05.") << short_;
        QTest::newRow("offset hours only") << QByteArray("2026-01-02T03:04:05+02") << short_;
        QTest::newRow("offset after colon") << QByteArray("2026-01-02T03:04:05+02:") << short_;
        // `UT` is an unfinished `UTC` and counts as short; `UTX` departs from it and counts as
        // invalid.
        QTest::newRow("UT") << QByteArray("2026-01-02T03:04:05 UT") << short_;

        QTest::newRow("letter in month") << QByteArray("2026-0a-02T03:04:05Z") << invalid;
        QTest::newRow("slashes") << QByteArray("2026/01/02T03:04:05Z") << invalid;
        QTest::newRow("one-digit month") << QByteArray("2026-1-02T03:04:05Z") << invalid;
        QTest::newRow("one-digit hour") << QByteArray("2026-01-02T3:04:05Z") << invalid;
        QTest::newRow("signed year") << QByteArray("+2026-01-02T03:04:05Z") << invalid;
        QTest::newRow("leading space") << QByteArray(" 2026-01-02T03:04:05Z") << invalid;
        QTest::newRow("bad separator") << QByteArray("2026-01-02X03:04:05Z") << invalid;
        QTest::newRow("two separators") << QByteArray("2026-01-02T 03:04:05Z") << invalid;
        QTest::newRow("no seconds before Z") << QByteArray("2026-01-02T03:04Z") << invalid;
        QTest::newRow("point without digits") << QByteArray("2026-01-02T03:04:05.Z") << invalid;
        QTest::newRow("comma fraction") << QByteArray("2026-01-02T03:04:05,5Z") << invalid;
        QTest::newRow("unknown zone") << QByteArray("2026-01-02T03:04:05 CET") << invalid;
        QTest::newRow("UTX") << QByteArray("2026-01-02T03:04:05 UTX") << invalid;
        QTest::newRow("one-digit offset hour") << QByteArray("2026-01-02T03:04:05+2:00") << invalid;
        // The literal is split because a hex escape takes in every hex digit that follows, so the
        // `4` would otherwise join `\xa0`.
        QTest::newRow("non-ASCII in time") << QByteArray("2026-01-02T03:\xd9\xa0" "4:05Z") << invalid;

        // These rows have the right number of digits in each field, but one value lies outside the
        // field's own limits, whatever the month or year.
        QTest::newRow("month 13") << QByteArray("2026-13-02T03:04:05Z") << range;
        QTest::newRow("month 00") << QByteArray("2026-00-02T03:04:05Z") << range;
        QTest::newRow("day 32") << QByteArray("2026-01-32T03:04:05Z") << range;
        QTest::newRow("day 00") << QByteArray("2026-01-00T03:04:05Z") << range;
        QTest::newRow("hour 24") << QByteArray("2026-01-02T24:00:00Z") << range;
        QTest::newRow("hour 25") << QByteArray("2026-01-02T25:04:05Z") << range;
        QTest::newRow("minute 60") << QByteArray("2026-01-02T03:60:05Z") << range;
        // 60 is accepted as a leap second, which makes 61 the first value refused.
        QTest::newRow("second 61") << QByteArray("2026-01-02T03:04:61Z") << range;
        QTest::newRow("offset 24 hours") << QByteArray("2026-01-02T03:04:05+24:00") << range;
        QTest::newRow("offset 60 minutes") << QByteArray("2026-01-02T03:04:05-01:60") << range;

        QTest::newRow("February 29 of 2023") << QByteArray("2023-02-29T00:00:00Z") << impossible;
        // 1900 is divisible by 100 but not by 400, so it has no leap day, unlike 2000 in the
        // accepted table.
        QTest::newRow("February 29 of 1900") << QByteArray("1900-02-29T00:00:00Z") << impossible;
        QTest::newRow("April 31") << QByteArray("2026-04-31T00:00:00Z") << impossible;
        // The first fault from the left decides the message.
        QTest::newRow("bad day before bad hour") << QByteArray("2026-02-30T25:00:00Z") << impossible;
        // Month 13 is reported although the day holds an `x`, so a field's range must be checked
        // before the next field is read.
        QTest::newRow("bad month before bad letter") << QByteArray("2026-13-0xT03:04:05Z") << range;

        // Date and time are complete but no zone follows. UTC is not assumed, and spaces in its
        // place change nothing.
        QTest::newRow("no offset") << QByteArray("2026-01-02T03:04:05") << not_enough;
        QTest::newRow("no offset after fraction") << QByteArray("2026-01-02T03:04:05.25") << not_enough;
        QTest::newRow("only space after time") << QByteArray("2026-01-02T03:04:05  ") << not_enough;

        // White space alone may follow the zone; anything after that space is still trailing
        // input.
        QTest::newRow("text after Z") << QByteArray("2026-01-02T03:04:05Z later") << trailing;
        QTest::newRow("ZZ") << QByteArray("2026-01-02T03:04:05ZZ") << trailing;
        QTest::newRow("offset seconds") << QByteArray("2026-01-02T03:04:05+02:00:00") << trailing;
        QTest::newRow("offset then letter") << QByteArray("2026-01-02T03:04:05+0200x") << trailing;
        QTest::newRow("UTC then zone") << QByteArray("2026-01-02T03:04:05 UTC+1") << trailing;
        // The text is 20 bytes and the NUL makes 21. Without the explicit length the array would
        // end before the NUL and the row would hold a valid timestamp.
        QTest::newRow("NUL after Z") << QByteArray("2026-01-02T03:04:05Z\0", 21) << trailing;
    }
    void refuses() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const auto got = parse_timestamp(view(text));
        // On failure this prints the instant that was wrongly accepted.
        QVERIFY2(!got.has_value(), got ? format_timestamp(*got).c_str() : "");
        QCOMPARE(QString::fromStdString(got.error()), message);
    }

    // The reader hands over slices of its buffer: nothing past the view may be read.
    void reads_only_its_view() {
        const std::string_view buffer = "2026-01-02T03:04:05Z junk";
        // The first 20 bytes end with `Z`. Reading on would meet ` junk` and fail as trailing
        // input.
        const auto whole = parse_timestamp(buffer.substr(0, 20));
        QVERIFY(whole.has_value());
        QCOMPARE(*whole, utc(2026, 1, 2, 3, 4, 5));
        // One byte less leaves out the `Z`, though it is still next in memory. A parser that
        // looked past the view would succeed here.
        const auto cut = parse_timestamp(buffer.substr(0, 19));
        QVERIFY(!cut.has_value());
        QCOMPARE(QString::fromStdString(cut.error()), QString("input is not enough for unique date and time"));
    }

    void formats_in_utc_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("formatted");
        QTest::addColumn<bool>("reads_back");  // signed years are written but not read
        // For texts already in the written form: one string serves as row name, input and expected
        // output.
        auto same = [](const char* s) { QTest::newRow(s) << QByteArray(s) << QByteArray(s) << true; };
        same("2026-01-02T03:04:05Z");
        same("2026-01-02T03:04:05.123Z");
        same("2026-01-02T03:04:05.120456Z");
        same("2026-01-02T03:04:05.000000001Z");
        same("0000-01-01T00:00:00Z");
        same("1969-12-31T23:59:59.999Z");
        same("9999-12-31T23:59:59.999999999Z");

        // The fraction is written with 3, 6 or 9 digits, the smallest group that loses nothing: .1
        // becomes .100, and the four digits of .1234 need six.
        QTest::newRow("pads to 3") << QByteArray("2026-01-02T03:04:05.1Z") << QByteArray("2026-01-02T03:04:05.100Z") << true;
        QTest::newRow("pads to 6") << QByteArray("2026-01-02T03:04:05.1234Z") << QByteArray("2026-01-02T03:04:05.123400Z") << true;
        QTest::newRow("pads to 9") << QByteArray("2026-01-02T03:04:05.0000001Z") << QByteArray("2026-01-02T03:04:05.000000100Z") << true;
        QTest::newRow("zero fraction dropped") << QByteArray("2026-01-02T03:04:05.000Z") << QByteArray("2026-01-02T03:04:05Z") << true;
        QTest::newRow("offset folded") << QByteArray("2026-01-01 22:04:05.5 -05:00") << QByteArray("2026-01-02T03:04:05.500Z") << true;
        // One hour before year 0 is year -1, written with a sign and four digits. Years above 9999
        // get a plus sign.
        QTest::newRow("before year 0") << QByteArray("0000-01-01T00:00:00+01:00") << QByteArray("-0001-12-31T23:00:00Z") << false;
        QTest::newRow("after year 9999") << QByteArray("9999-12-31T23:00:00-05:00") << QByteArray("+10000-01-01T04:00:00Z") << false;
    }
    void formats_in_utc() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, formatted);
        QFETCH(bool, reads_back);
        const auto got = parse_timestamp(view(text));
        QVERIFY2(got.has_value(), got ? "" : got.error().c_str());
        const std::string out = format_timestamp(*got);
        QCOMPARE(QByteArray::fromStdString(out), formatted);
        if (!reads_back) return;
        // What is written reads back as the same instant.
        const auto again = parse_timestamp(out);
        QVERIFY(again.has_value());
        QCOMPARE(*again, *got);
    }

    void from_sys_time_keeps_nanos_forward() {
        using namespace std::chrono;
        // One nanosecond before the epoch is second -1 plus 999'999'999 ns. Rounding the seconds
        // toward zero would need a negative `nanos`.
        const auto t = Timestamp::from_sys_time(sys_time<nanoseconds>{nanoseconds{-1}});
        QCOMPARE(t.seconds.time_since_epoch().count(), qint64(-1));
        QCOMPARE(t.nanos, 999'999'999u);
        // Seconds must weigh more than nanoseconds in the ordering, or the large `nanos` would put
        // this instant after the epoch.
        QVERIFY(t < Timestamp{});
        QVERIFY(Timestamp::from_sys_time(sys_time<nanoseconds>{nanoseconds{1}}) > Timestamp{});
    }
};

QTEST_MAIN(TimestampTest)
#include "tst_timestamp.moc"
