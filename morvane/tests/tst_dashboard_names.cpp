/*
 * Checks how a player's own name for a game type is cleaned, chosen and searched. Cleaning trims
 * white space and cuts the text to 40 characters, and a text with nothing left counts as no name.
 * The name lookup takes the own name from the settings if it survives cleaning, then the
 * catalogue's name, then the bare key. The search matches either name. Each data slot feeds the
 * test slot of the same name.
 */
#include <QTest>

#include <string>
#include <vector>

#include "morvane/dashboard/own_names.h"

using namespace morvane;
namespace types = morvane_api::types;
using morvane_api::json::Json;

namespace {

std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Writes a missing value as a visible word, so a table cell can tell "no name" apart from an empty
// name.
QString q(const std::optional<std::string>& text) { return text ? QString::fromStdString(*text) : QStringLiteral("<none>"); }

std::vector<types::GameType> catalogue() {
    types::GameType go;
    go.key = "go";
    go.name = "Go";
    types::GameType hearts;
    hearts.key = "hearts";
    hearts.name = "Hearts";
    return {go, hearts};
}

// The value is any JSON, not just a text, so that a case can store a number where a name belongs.
Json settings_with(std::string_view key, Json value) {
    Json settings = Json::object();
    settings["app"]["game_names"][std::string(key)] = std::move(value);
    return settings;
}

}  // namespace

class DashboardNamesTest : public QObject {
    Q_OBJECT
private slots:
    void cleaned_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("plain") << "My Go" << "My Go";
        QTest::newRow("trimmed") << " \t My Go \n" << "My Go";
        QTest::newRow("only white space") << " \u00a0\t " << "<none>";
        QTest::newRow("empty") << "" << "<none>";
        QTest::newRow("39 characters") << QString::fromStdString(repeated("a", 39)) << QString::fromStdString(repeated("a", 39));
        QTest::newRow("40 characters") << QString::fromStdString(repeated("a", 40)) << QString::fromStdString(repeated("a", 40));
        QTest::newRow("50 characters") << QString::fromStdString(repeated("a", 50)) << QString::fromStdString(repeated("a", 40));
        // The 50 characters are cut to 39 letters and a space, and that space goes too, so
        // trimming has to happen after the cut as well as before it.
        QTest::newRow("space at the cut") << QString::fromStdString(repeated("a", 39) + " bbbbbbbbbb")
                                          << QString::fromStdString(repeated("a", 39));
        // Trimming comes before counting: cutting these 43 characters first would leave 37
        // letters.
        QTest::newRow("leading space not counted") << QString::fromStdString("   " + repeated("a", 40))
                                                   << QString::fromStdString(repeated("a", 40));
        QTest::newRow("40 multibyte") << QString::fromStdString(repeated("é", 40)) << QString::fromStdString(repeated("é", 40));
        QTest::newRow("45 multibyte cut") << QString::fromStdString(repeated("漢", 45))
                                          << QString::fromStdString(repeated("漢", 40));
        // The limit counts code points. Each of these takes four bytes in UTF-8 and two units in
        // UTF-16, so a cut by either measure would keep fewer than 40 or split one.
        QTest::newRow("emoji cut whole") << QString::fromStdString(repeated("🎲", 41)) << QString::fromStdString(repeated("🎲", 40));
    }
    void cleaned() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(q(own_names::cleaned(text.toStdString())), result);
    }

    void name_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("server's name") << "go" << "" << "Go";
        QTest::newRow("own name") << "go" << "\" Weiqi \"" << "Weiqi";
        QTest::newRow("own name of white space") << "go" << "\"   \"" << "Go";
        QTest::newRow("not a text") << "go" << "12" << "Go";
        QTest::newRow("unknown type") << "chess" << "" << "chess";
        QTest::newRow("unknown type with own name") << "chess" << "\"Chess\"" << "Chess";
    }
    void name() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, name);
        const auto all = catalogue();
        // The stored column holds JSON text, hence the quotes inside its strings. An empty cell
        // means no settings at all and must not reach the parser, which needs a value.
        const Json settings = stored.isEmpty() ? own_names::NOTHING : settings_with(key.toStdString(), Json::parse(stored.toStdString()));
        QCOMPARE(QString::fromStdString(own_names::name(all, settings, key.toStdString())), name);
    }

    void found_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");
        QTest::newRow("empty finds all") << "" << true;
        QTest::newRow("capitals") << "  HEAR " << true;
        QTest::newRow("own name only") << "card" << true;
        QTest::newRow("neither") << "chess" << false;
    }
    void found() {
        QFETCH(QString, query);
        QFETCH(bool, found);
        const auto all = catalogue();
        // The type is now Hearts to the server and "Card game" to the player, so "card" can match
        // just the own name and "HEAR" just the server's.
        const Json settings = settings_with("hearts", "Card game");
        QCOMPARE(own_names::found(query.toStdString(), all[1], settings), found);
    }
};

QTEST_GUILESS_MAIN(DashboardNamesTest)
#include "tst_dashboard_names.moc"
