// The dashboard's smaller pieces offscreen: the waiting card of an open invitation
// (each seat's answer in its colour, a long name, the options and rules lines), and a
// game row with its places filled as the requests work will fill them: the request
// block under the main line with its note, the menu wrapped around the card. A left
// click still opens the row through the wrapping menu; a right click asks the menu.
// Light and dark; the pictures go to shots/.

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/dashboard/computers.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/dashboard/rows.h"
#include "morvane/dashboard/waiting.h"
#include "morvane/pictures/marks.h"
#include "morvane/shell/shell.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

namespace types = morvane_api::types;
using morvane_api::json::Json;

namespace {

constexpr std::int64_t NOW = 1798675200;

template <class T>
T read(const Json& wire) {
    auto r = morvane_api::json::read<T>(wire.dump());
    if (!r) qFatal("%s", r.error().text().c_str());
    return *std::move(r);
}

const char* CHESS = R"({"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,
  "start_options":[{"key":"clock","label":"Clock","type":"choice","default":"day",
    "choices":[{"value":"day","label":"A day a move"},{"value":"week","label":"A week a move"}]},
    {"key":"castle","label":"Free castling","type":"toggle","default":false,"house_rule":true}]})";

Json game() {
    return Json::parse(R"({"id":"g1","game_type":"chess","current_player":"me",
      "created_at":1798600000,"updated_at":1798670000,"options":{"clock":"week","castle":true},
      "players":[{"id":"bo","name":"Bo Lindqvist"},{"id":"me","name":"Ann"},
        {"id":"cy","name":"Cyrille Aurélien Montgomery-Vasquez de la Fontaine"},
        {"id":"c1","name":"Rook","computer":{"strength":"easy"}}],
      "invitation":{"started_by":"bo","accepted":["me"]}})");
}

const char* GALLERY = R"(
import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
Window {
    id: page
    property int opened: 0
    property int built: 0
    width: 760; height: 420; visible: true; color: Theme.page
    Row {
        x: 16; y: 16; spacing: 16
        WaitingCard { objectName: "card"; width: 340; values: waitingValues; gameType: "chess" }
        Column {
            width: 370; spacing: 8
            GameRow {
                objectName: "filled"
                width: parent.width
                gameRow: rowValues
                words: ({ replay: "Replay" })
                build: function(w) { page.built++; return null }
                requests: Component {
                    ColumnLayout {
                        property var gameRow
                        RequestNote { objectName: "note"; Layout.fillWidth: true; text: gameRow.title + " invites you to play" }
                        Button { text: "Accept"; size: "small"; variant: "outline" }
                    }
                }
                onOpened: page.opened++
            }
            GameRow { objectName: "bare"; width: parent.width; gameRow: rowValues; words: ({ replay: "Replay" }) }
        }
    }
}
)";

QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

}  // namespace

class DashboardCardsShotsTest : public QObject {
    Q_OBJECT
    QQmlEngine engine_;
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::shell::register_qml_types();
        morvane_kit::text::set_language("en");
        engine_.addImportPath("qrc:/qt/qml");
        QDir().mkpath(MORVANE_SHOTS_DIR);
    }

    void draws_the_cards_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void draws_the_cards() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        const std::vector<types::GameType> all{read<types::GameType>(Json::parse(CHESS))};
        const auto g = read<types::Game>(game());
        const auto card = morvane::waiting::card("Chess", &all[0], all[0].start_options, g, "me");
        QVERIFY(card);
        const auto known = morvane::computers::known(all);
        const morvane::dashboard::Around around{"me", all, known, nullptr, "relative", NOW, nullptr};
        const auto row = morvane::dashboard::game_row("turn", 0, g, around, morvane::dashboard::turn_badge(g));
        engine_.rootContext()->setContextProperty("waitingValues", morvane::dashboard::values(*card));
        engine_.rootContext()->setContextProperty("rowValues", morvane::dashboard::values(row));

        QQmlComponent component(&engine_);
        component.setData(GALLERY, QUrl("qrc:/dashboard_cards.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* content = window->contentItem();

        // Four seats, the long name cut inside the card; the two labelled lines.
        auto* card_item = find(content, "card");
        for (int i = 0; i < 4; ++i) QVERIFY(find(content, QString("waiting-seat-%1").arg(i)));
        auto* long_seat = find(content, "waiting-seat-2");
        QVERIFY(long_seat->mapToItem(card_item, QPointF(long_seat->width(), 0)).x() <= card_item->width());

        // The filled row shows its block under the main line; the bare one has none.
        auto* filled = find(content, "filled");
        auto* bare = find(content, "bare");
        QVERIFY(find(filled, "row-requests-g1")->isVisible());
        QVERIFY(!find(bare, "row-requests-g1")->isVisible());
        QVERIFY(filled->height() > bare->height());
        auto* note = find(filled, "note");
        QCOMPARE(note->property("font").value<QFont>().weight(), 600);

        QTest::qWait(30);
        const QImage shot = window->grabWindow();
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath(dark ? "dashboard-cards-dark.png" : "dashboard-cards-light.png")));

        // A left click opens the row through the menu that wraps it; a right click asks
        // the menu for its entries and does not open the row.
        const QPoint middle = filled->mapToScene(QPointF(filled->width() / 2, 20)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, middle);
        QTRY_COMPARE(root->property("opened").toInt(), 1);
        QTest::mouseClick(window, Qt::RightButton, {}, middle);
        QTRY_COMPARE(root->property("built").toInt(), 1);
        QCOMPARE(root->property("opened").toInt(), 1);
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }
};

QTEST_MAIN(DashboardCardsShotsTest)
#include "tst_dashboard_cards_shots.moc"
