// The program's log lines: value quoting, text and JSON forms, the level and format
// variables, the time stamp, and Qt's own messages passing through the same writer.

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtTest>

#include <string>
#include <vector>

#include "morvane-api/log/log.h"
#include "morvane-api/log/logging.h"

namespace mlog = morvane_api::log;

// The category's name is what a record made from one of its messages carries as target.
Q_LOGGING_CATEGORY(probe, "morvane.probe")

namespace {

// Reads the string as UTF-8, so values beyond ASCII compare as characters.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The target is fixed, so the expected lines can be written out whole. The message comes in as a
// view: callers pass a literal or a string that outlives the record.
mlog::Record record(std::string_view message, std::vector<mlog::Field> fields, mlog::Level level = mlog::Level::info) {
    return {level, "morvane", message, std::move(fields), {}};
}

}  // namespace

// The line tests hand in the time as a plain text, often just "T", so that whole lines can be
// compared. The test of Qt's messages is the one that changes state of the whole process, and it
// puts that back itself.
class LogLinesTest : public QObject {
    Q_OBJECT
private slots:
    void quoting_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain path") << "https://h/a-b/c.d:80" << "https://h/a-b/c.d:80";
        // An empty value gets a pair of quotes, so that its key is not left with nothing after the
        // equals sign.
        QTest::newRow("empty") << "" << "\"\"";
        QTest::newRow("blank") << "a b" << "\"a b\"";
        QTest::newRow("equals") << "a=b" << "\"a=b\"";
        QTest::newRow("double quote") << "say \"hi\"" << "\"say \\\"hi\\\"\"";
        // A backslash does not call for quotes, and outside quotes it is not an escape, so it
        // stays single. In the next row the blank brings the quotes, and inside them the backslash
        // has to be doubled.
        QTest::newRow("backslash alone stays") << "a\\b" << "a\\b";
        QTest::newRow("backslash in quoted") << "a\\ b" << "\"a\\\\ b\"";
        QTest::newRow("line end") << "a\nb" << "\"a\\nb\"";
        QTest::newRow("tab") << "a\tb" << "\"a\\tb\"";
        QTest::newRow("escape control") << QString("a") + QChar(0x1b) << "\"a\\u001b\"";
        QTest::newRow("delete") << QString("a") + QChar(0x7f) << "\"a\\u007f\"";
        // Blanks beyond ASCII call for quotes as well but are written as they are. U+0085 below is
        // a control character, so it is escaped like the other controls.
        QTest::newRow("no-break space") << QString("a") + QChar(0xa0) + "b" << QString("\"a") + QChar(0xa0) + "b\"";
        QTest::newRow("ideographic space") << QString("a") + QChar(0x3000) << QString("\"a") + QChar(0x3000) + "\"";
        QTest::newRow("next line") << QString("a") + QChar(0x85) << "\"a\\u0085\"";
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Åsa→ö") << QString::fromUtf8("Åsa→ö");
    }
    void quoting() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(q(mlog::quoted(value.toStdString())), written);
    }

    void invalid_utf8_is_quoted_and_replaced() {
        // The byte FF cannot occur in UTF-8. It becomes U+FFFD, the bytes EF BF BD, and the value
        // is quoted although that character is no blank.
        QCOMPARE(q(mlog::quoted("a\xff")), QString::fromUtf8("\"a\xEF\xBF\xBD\""));
    }

    void text_line_has_time_level_target_msg_then_fields() {
        const auto r = record("first window open", {{"smoke", false}});
        QCOMPARE(q(mlog::line(r, "2026-12-25T14:40:31.123+01:00", false)),
                 "time=2026-12-25T14:40:31.123+01:00 level=INFO target=morvane msg=\"first window open\" smoke=false");
    }

    void text_line_writes_every_field_in_order() {
        // The key "path" comes twice and both are written, each in its place; the JSON form keeps
        // one. The numbers are signed and unsigned to cover both field types.
        const auto r = record("request", {{"path", std::string("/a")},
                                          {"status", std::uint64_t{200}},
                                          {"n", std::int64_t{-2}},
                                          {"code", std::string()},
                                          {"path", std::string("/b")}},
                              mlog::Level::warn);
        QCOMPARE(q(mlog::line(r, "T", false)), "time=T level=WARN target=morvane msg=request path=/a status=200 n=-2 code=\"\" path=/b");
    }

    void json_line_is_one_object_of_strings() {
        // The bool and the number must come out in quotes, as "true" and "3", so that a reader
        // finds a single type of value.
        const auto r = record("first window open", {{"smoke", true}, {"n", std::uint64_t{3}}});
        QCOMPARE(q(mlog::line(r, "T", true)),
                 "{\"time\":\"T\",\"level\":\"INFO\",\"target\":\"morvane\",\"msg\":\"first window open\",\"smoke\":\"true\",\"n\":\"3\"}");
    }

    void json_line_repeated_key_replaces_in_place() {
        // The later value 3 takes the place of the first "a", ahead of "b", and no second "a"
        // follows at the end.
        const auto r = record("m", {{"a", std::string("1")}, {"b", std::string("2")}, {"a", std::string("3")}});
        QCOMPARE(q(mlog::line(r, "T", true)), "{\"time\":\"T\",\"level\":\"INFO\",\"target\":\"morvane\",\"msg\":\"m\",\"a\":\"3\",\"b\":\"2\"}");
    }

    void stack_trace_stays_on_one_line() {
        const auto r = record("panic", {{"stack", std::string("frame 1\nframe 2\n")}}, mlog::Level::error);
        const QString text = q(mlog::line(r, "T", false));
        QVERIFY(!text.contains('\n'));
        QVERIFY(text.endsWith("stack=\"frame 1\\nframe 2\\n\""));
        // The text of a real trace depends on the build and the machine, so it is only checked to
        // be there.
        QVERIFY(!QString::fromStdString(mlog::stack_trace()).isEmpty());
    }

    // A long text is written cut, whatever carries it, with its whole length beside it:
    // the text line, the JSON line and the plain standard-error form alike.
    void long_texts_are_cut_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("kept");  // the text's part that is written
        const QByteArray limit(mlog::field_cut, 'a');
        QTest::newRow("at the limit") << limit << limit;
        QTest::newRow("one byte over") << limit + "b" << limit;
        QTest::newRow("a megabyte") << QByteArray(1 << 20, 'c') << QByteArray(mlog::field_cut, 'c');
        // "é" is two bytes; the one that would be split at the limit goes whole.
        const QByteArray odd = QByteArray(mlog::field_cut - 1, 'a') + "\xC3\xA9" + "tail";
        // The two bytes of "é" take places field_cut - 1 and field_cut, counted from 0, so the
        // limit falls between them. What is kept ends before the letter, one byte short of the
        // limit.
        QTest::newRow("not inside a character") << odd << QByteArray(mlog::field_cut - 1, 'a');
    }
    void long_texts_are_cut() {
        // Bytes and not QString, because the limit and the written length count bytes: "é" would
        // be one character in a QString.
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, kept);
        const bool cut = kept.size() != text.size();
        const std::string whole = text.toStdString();
        // The three bytes are the ellipsis "…" in UTF-8. They come on top of the limit and are not
        // taken from it.
        const QByteArray written = cut ? kept + "\xE2\x80\xA6" : kept;
        // The number is the length before the cut: the row one byte over expects field_cut + 1,
        // the megabyte row 1048576.
        const QByteArray length = cut ? " message_bytes=" + QByteArray::number(text.size()) : QByteArray();
        const auto r = record("live message", {{"message", whole}, {"n", std::uint64_t{1}}});
        // The length stands right behind the text it belongs to, ahead of the next field "n".
        QCOMPARE(QByteArray::fromStdString(mlog::line(r, "T", false)),
                 "time=T level=INFO target=morvane msg=\"live message\" message=" + written + length + " n=1");
        QCOMPARE(QByteArray::fromStdString(mlog::format(r)), "INFO morvane: live message message=" + written + length + " n=1");
        const QByteArray json = QByteArray::fromStdString(mlog::line(r, "T", true));
        QVERIFY(json.contains("\"message\":\"" + written + "\""));
        // Works both ways: a text that was not cut must not carry a length.
        QCOMPARE(json.contains("\"message_bytes\":\"" + QByteArray::number(text.size()) + "\""), cut);

        // A message that Qt hands over whole (a QML warning quoting a text) is cut too.
        const auto long_message = record(whole, {});
        const QByteArray line = QByteArray::fromStdString(mlog::line(long_message, "T", false));
        // The 100 bytes are for what surrounds the message: time, level, target, ellipsis and
        // length. Even with 1048576 as the length they come to fewer than 60.
        QCOMPARE(line.size() < qsizetype(mlog::field_cut) + 100, true);
        QCOMPARE(line.endsWith(" msg_bytes=" + QByteArray::number(text.size())), cut);
    }

    void the_panic_stack_stays_whole() {
        const std::string stack(3 * mlog::field_cut, 's');
        // Both fields are over the limit, so one record shows the error being cut while the stack
        // is not.
        const auto r = record("panic", {{"error", std::string(2 * mlog::field_cut, 'e')}, {"stack", stack}}, mlog::Level::error);
        const QString text = q(mlog::line(r, "T", false));
        // Ending on the last byte of the stack also rules out an ellipsis or a length after it.
        QVERIFY(text.endsWith(" stack=" + QString::fromStdString(stack)));
        QVERIFY(text.contains(QString(" error_bytes=%1 ").arg(2 * mlog::field_cut)));
    }

    void level_variable_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("set");
        QTest::addColumn<int>("level");
        // With "set" false the test passes no value at all, which is not the same as an empty one.
        QTest::newRow("unset") << "" << false << int(mlog::Level::info);
        QTest::newRow("blanks and case") << " Debug " << true << int(mlog::Level::debug);
        QTest::newRow("error") << "ERROR" << true << int(mlog::Level::error);
        QTest::newRow("warn") << "warn" << true << int(mlog::Level::warn);
        // A name that is not known falls back to info and not to the nearest level: "warning" does
        // not become warn, nor "trace" debug.
        QTest::newRow("warning is not a name") << "warning" << true << int(mlog::Level::info);
        QTest::newRow("trace is never enabled") << "trace" << true << int(mlog::Level::info);
        QTest::newRow("off") << "off" << true << int(mlog::Level::info);
    }
    void level_variable() {
        QFETCH(QString, value);
        QFETCH(bool, set);
        QFETCH(int, level);
        // Kept in a variable because the optional holds only a view of it.
        const std::string text = value.toStdString();
        QCOMPARE(int(mlog::level_from(set ? std::optional<std::string_view>(text) : std::nullopt)), level);
    }

    void format_variable() {
        QVERIFY(mlog::json_from("JSON"));
        QVERIFY(mlog::json_from(" json\n"));
        QVERIFY(!mlog::json_from("text"));
        // The whole word has to match, not just its beginning.
        QVERIFY(!mlog::json_from("jsonl"));
        QVERIFY(!mlog::json_from(std::nullopt));
    }

    void time_stamp_has_milliseconds_and_offset() {
        const QString stamp = q(mlog::timestamp(std::chrono::system_clock::now()));
        // The offset is always written in digits: "+00:00" fits the shape for UTC, a "Z" does not.
        static const QRegularExpression shape("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}[+-]\\d\\d:\\d\\d$");
        QVERIFY2(shape.match(stamp).hasMatch(), qPrintable(stamp));
    }

    void qt_messages_become_records() {
        std::vector<std::pair<std::string, mlog::Level>> seen;
        std::vector<std::string> messages;
        mlog::set_sink([&](const mlog::Record& r) {
            // The target is copied into a string so that it can be read after the record is gone.
            seen.emplace_back(std::string(r.target), r.level);
            messages.emplace_back(r.message);
        });
        mlog::install_qt_handler();
        qCWarning(probe) << "disk full";
        qCCritical(probe) << "gone";
        // Handler and sink are taken away before the first comparison. A failing QCOMPARE leaves
        // the function at once, and the sink would then refer to vectors that no longer exist.
        qInstallMessageHandler(nullptr);
        mlog::set_sink({});
        QCOMPARE(seen.size(), 2u);
        QCOMPARE(q(seen[0].first), "morvane.probe");
        QCOMPARE(seen[0].second, mlog::Level::warn);
        QCOMPARE(q(messages[0]), "disk full");
        // Qt's critical has no level of that name here and is recorded as error.
        QCOMPARE(seen[1].second, mlog::Level::error);
    }

    void qt_rules_follow_the_level() {
        QCOMPARE(q(mlog::qt_filter_rules(mlog::Level::info)), "*.debug=false");
        QVERIFY(q(mlog::qt_filter_rules(mlog::Level::error)).contains("*.warning=false"));
        // No rule at all at debug: there is nothing to silence.
        QCOMPARE(q(mlog::qt_filter_rules(mlog::Level::debug)), "");
    }
};

// Nothing here draws, so the tests run without a display.
QTEST_GUILESS_MAIN(LogLinesTest)
#include "tst_log_lines.moc"
