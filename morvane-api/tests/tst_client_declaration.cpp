// The headers with which the client declares its version, game protocols, system and
// kind.

#include <QtTest>

#include "morvane-api/types/client_declaration.h"

using namespace morvane_api;
using declaration::Declaration;
using declaration::ProtocolVersion;

namespace {

// Joins the headers in list order, one "name: value" to a line, so the order is checked too. An
// empty list gives an empty string.
QString lines(const Declaration& d) {
    QStringList out;
    for (const auto& [name, value] : d.headers())
        out << QString::fromStdString(name) + ": " + QString::fromStdString(value);
    return out.join('\n');
}

}  // namespace

class ClientDeclarationTest : public QObject {
    Q_OBJECT
private slots:
    void headers_data() {
        QTest::addColumn<QString>("app_version");
        QTest::addColumn<QString>("game_protocols");
        QTest::addColumn<QString>("headers");
        QTest::newRow("never set") << "" << "" << "";
        // Without a version no header is sent at all, even when protocols are given.
        QTest::newRow("no version, protocols given") << "" << "chess=1.0.1" << "";
        // With a version the protocols header is sent even when empty, so its line ends in a space
        // after the colon.
        QTest::newRow("version, no protocols") << "0.39.0" << ""
                                               << "Mrv-App-Version: 0.39.0\nMrv-Game-Types: \nMrv-App-Os: linux\nMrv-App-Kind: app";
        QTest::newRow("both") << "0.39.0" << "backgammon=1.2.2, chess=1.0.1"
                              << "Mrv-App-Version: 0.39.0\nMrv-Game-Types: backgammon=1.2.2, chess=1.0.1\n"
                                 "Mrv-App-Os: linux\nMrv-App-Kind: app";
    }
    void headers() {
        QFETCH(QString, app_version);
        QFETCH(QString, game_protocols);
        QFETCH(QString, headers);
        QCOMPARE(lines(Declaration{app_version.toStdString(), game_protocols.toStdString()}), headers);
    }

    void from_protocols_data() {
        QTest::addColumn<QStringList>("protocols");
        QTest::addColumn<QString>("game_protocols");
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("one") << QStringList{"chess", "1.0.1"} << "chess=1.0.1";
        // The flat list holds names and versions in turn, and the result keeps that order without
        // sorting.
        QTest::newRow("in list order") << QStringList{"backgammon", "1.2.2", "chess", "1.0.1", "go", "0.1"}
                                       << "backgammon=1.2.2, chess=1.0.1, go=0.1";
        // The pairs ("", "") and ("x", "") give "=" and "x=", so blank parts are neither dropped
        // nor rejected.
        QTest::newRow("empty parts kept") << QStringList{"", "", "x", ""} << "=, x=";
    }
    void from_protocols() {
        QFETCH(QStringList, protocols);
        QFETCH(QString, game_protocols);
        std::vector<std::string> texts;
        for (const auto& p : protocols) texts.push_back(p.toStdString());
        std::vector<ProtocolVersion> list;
        // Writing i + 1 < size() avoids the wrap-around that size() - 1 has on an empty list, and
        // leaves out a last name without a version.
        for (std::size_t i = 0; i + 1 < texts.size(); i += 2) list.push_back({texts[i], texts[i + 1]});
        const auto d = Declaration::from("0.39.0", list);
        QCOMPARE(d.app_version, std::string("0.39.0"));
        QCOMPARE(QString::fromStdString(d.game_protocols), game_protocols);
    }

    // Changing one returned list must not show up in the next, so callers may edit what they get.
    void each_call_builds_a_new_list() {
        const Declaration d{"1", "a=1"};
        auto first = d.headers();
        first[0].second = "changed";
        QCOMPARE(d.headers()[0].second, std::string("1"));
        QCOMPARE(d.headers().size(), 4u);
    }
};

// No application object is created, as these tests only build values and need no event loop.
QTEST_APPLESS_MAIN(ClientDeclarationTest)
#include "tst_client_declaration.moc"
