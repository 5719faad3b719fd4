// The registry of games: every entry is complete, names its own game once, opens a
// table behind a handle and has a board view that loads.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <set>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/games/registry.h"

using morvane_kit::protocol::Protocol;

class TestGamesRegistry : public QObject {
    Q_OBJECT
private slots:
    void every_entry_is_complete_and_named_once() {
        std::set<std::string_view> names;
        QVERIFY(!morvane::games::all().empty());
        for (const Protocol* game : morvane::games::all()) {
            QVERIFY(game);
            QVERIFY2(names.insert(game->name).second, game->name.data());
            QVERIFY(!game->version.empty());
            QVERIFY(game->text && game->open);
            QVERIFY(game->seats > 0);
            QVERIFY(game->min_width > 0 && game->min_height > 0);
            QVERIFY(!game->qml.empty());
            QCOMPARE(morvane::games::find(game->name), game);
        }
        QCOMPARE(morvane::games::find("no-such-game"), nullptr);
        QCOMPARE(morvane::games::find("four-in-a-row")->version, std::string_view("1.0.0"));
    }

    void every_game_opens_a_table_whose_board_loads() {
        kit_fixture::Desk desk;
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        for (const Protocol* game : morvane::games::all()) {
            auto handle = game->open(desk.context);
            QVERIFY2(handle && handle->view(), game->name.data());
            QVERIFY(!handle->headline().isEmpty());
            QQmlComponent component(&engine, QUrl(QString::fromUtf8(game->qml.data(), game->qml.size())));
            std::unique_ptr<QObject> board(component.create());
            QVERIFY2(board, qPrintable(component.errorString()));
            QVERIFY(board->setProperty("table", QVariant::fromValue(static_cast<QObject*>(handle->view()))));
        }
    }

    void settings_belong_to_their_game() {
        for (const Protocol* game : morvane::games::all()) {
            for (const auto& setting : game->settings) {
                const auto owner = setting.choices ? setting.choices->game : setting.toggle->game;
                QCOMPARE(owner, std::optional<std::string_view>(game->name));
            }
        }
    }
};

QTEST_MAIN(TestGamesRegistry)
#include "tst_games_registry.moc"
