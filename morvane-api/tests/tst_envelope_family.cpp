// Every payload the server wraps in an answer envelope reads through the one envelope
// reader: a minimal valid payload gives data, in the object and the array form, and a
// null payload gives none. The rows are envelope_payloads.h, which the fuzzer shares.

#include <QtTest>

#include "morvane-api/tests/envelope_payloads.h"

using envelope_family::envelope_payloads;

namespace {

// "data" or "none", or the reading error.
QString outcome(envelope_family::Read read, std::string_view body) {
    auto e = read(body);
    if (!e) return QString::fromStdString(e.error().text());
    return *e ? QStringLiteral("data") : QStringLiteral("none");
}

}  // namespace

class EnvelopeFamilyTest : public QObject {
    Q_OBJECT
private slots:
    void payloads_read_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(envelope_payloads); ++i)
            QTest::newRow(envelope_payloads[i].name) << static_cast<int>(i);
    }
    void payloads_read() {
        QFETCH(int, index);
        const auto& p = envelope_payloads[index];
        const std::string data = p.data;
        QCOMPARE(outcome(p.read, "{\"success\":true,\"data\":" + data + "}"), QString("data"));
        QCOMPARE(outcome(p.read, "[true," + data + ",\"\",\"\"]"), QString("data"));
        QCOMPARE(outcome(p.read, R"({"success":true,"data":null})"), QString("none"));
        QCOMPARE(outcome(p.read, R"({"success":false,"code":"x"})"), QString("none"));
        QCOMPARE(outcome(p.read, "[false, null ]"), QString("none"));
        // The payload's own failure ends the envelope's reading, whatever follows.
        if (data != "5")
            QCOMPARE(outcome(p.read, R"({"success":true,"data":true,"code":"x"})").left(15), QString("invalid type: b"));
    }
};

QTEST_APPLESS_MAIN(EnvelopeFamilyTest)
#include "tst_envelope_family.moc"
