// Numbers follow the interface language, never the process locale: under a Swedish
// and a French C locale, set as Qt sets it from the environment when the application
// object is made, the decimals and fixed-point texts keep the point in English, take
// the comma in Swedish, and drop a whole number's ".0".

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "morvane-kit/text/fixed.h"
#include "morvane-kit/text/text.h"

namespace text = morvane_kit::text;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// What printf writes under the current C locale: proof the locale took.
QString printed(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

}  // namespace

class DecimalLocaleTest : public QObject {
    Q_OBJECT
private slots:
    void init() { text::set_language("en"); }
    void cleanup() { std::setlocale(LC_ALL, "sv_SE.UTF-8"); }

    void the_application_object_took_the_swedish_locale() {
        // The environment asked for Swedish before the application object was made.
        QCOMPARE(printed(6.5), QString("6,5"));
    }

    void decimals_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("written");
        for (const QByteArray locale : {"sv_SE.UTF-8", "fr_FR.UTF-8"}) {
            const auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(locale.left(2) + " locale, " + name)); };
            row("en half") << locale << "en" << 6.5 << "6.5";
            row("en whole") << locale << "en" << 7.0 << "7";
            row("en rounds to whole") << locale << "en" << 7.04 << "7";
            row("en negative") << locale << "en" << -2.5 << "-2.5";
            row("en no grouping") << locale << "en" << 1234.5 << "1234.5";
            row("en twelve") << locale << "en" << 12.0 << "12";
            row("en rounds to zero") << locale << "en" << -0.04 << "0";
            row("sv half") << locale << "sv" << 6.5 << "6,5";
            row("sv whole") << locale << "sv" << 7.0 << "7";
            row("sv rounds up") << locale << "sv" << 7.06 << "7,1";
            row("sv negative") << locale << "sv" << -2.5 << "-2,5";
        }
    }
    void decimals() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, language);
        QFETCH(double, value);
        QFETCH(QString, written);
        QVERIFY(std::setlocale(LC_ALL, locale.constData()));
        QCOMPARE(printed(0.5), QString("0,5"));
        text::set_language(language.toStdString());
        QCOMPARE(q(text::decimal(value)), written);
        QCOMPARE(q(text::decimal_in(language.toStdString(), value)), written);
    }

    void fixed_point_data() {
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("written");
        QTest::newRow("money") << QByteArray("LC_ALL") << 3.5 << 2 << "3.50";
        QTest::newRow("nothing") << QByteArray("LC_NUMERIC") << 0.0 << 2 << "0.00";
        QTest::newRow("tie on the exact binary value") << QByteArray("LC_NUMERIC") << 0.125 << 2 << "0.12";
        QTest::newRow("tiny loss is no minus") << QByteArray("LC_ALL") << -0.004 << 2 << "0.00";
        QTest::newRow("loss") << QByteArray("LC_ALL") << -2.5 << 2 << "-2.50";
        QTest::newRow("share") << QByteArray("LC_NUMERIC") << 9.9 << 1 << "9.9";
        QTest::newRow("large, ungrouped") << QByteArray("LC_ALL") << 1234567.891 << 2 << "1234567.89";
    }
    void fixed_point() {
        QFETCH(QByteArray, category);
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, written);
        QVERIFY(std::setlocale(category == "LC_ALL" ? LC_ALL : LC_NUMERIC, "fr_FR.UTF-8"));
        QCOMPARE(printed(0.5), QString("0,5"));
        text::set_language("sv");
        QCOMPARE(q(text::fixed(value, digits)), written);
    }
};

// The two locales are made from the system's locale sources into a folder of the
// test's own, so that the machine needs none of them installed.
int main(int argc, char** argv) {
    QTemporaryDir locales;
    for (const char* name : {"sv_SE", "fr_FR"}) {
        const int made = QProcess::execute("localedef", {"-i", name, "-f", "UTF-8",
                                                         locales.filePath(QString(name) + ".UTF-8")});
        // localedef warns (exit 1) about details of some sources and still writes them.
        if (made < 0 || made > 1) {
            std::fprintf(stderr, "localedef could not make %s (the locales package is missing?)\n", name);
            return 1;
        }
    }
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    qputenv("LC_ALL", "sv_SE.UTF-8");
    QCoreApplication app(argc, argv);  // sets the C locale from the environment
    DecimalLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kit_decimal_locale.moc"
