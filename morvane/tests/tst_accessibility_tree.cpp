// What a screen reader finds in a window holding the kit's pieces and a game: an open
// dropdown, a settings list, a Four in a row board and a hand of cards. Every element
// that takes a click, a tab or a press is on the accessibility tree with a role and a
// name in the interface language, and the press action does what a click does.

#include <QAccessible>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <optional>

#include "cards/cards_qml.h"
#include "cards/pieces.h"
#include "morvane-api/json/record.h"
#include "morvane-api/types/game_state.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/picked.h"
#include "morvane-kit/ui/settings_rows.h"
#include "morvane-kit/ui/wording.h"
#include "protocols/fourinarow/src/lib/protocol.h"
#include "protocols/fourinarow/src/settings/settings.h"
#include "protocols/fourinarow/src/view/table.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_FourInARowPlugin)

using cards::Card;
using cards::Suit;
namespace ks = morvane_kit::settings;

namespace {

const char* SCENE = R"(
import QtQuick
import Morvane.Kit
import Morvane.Cards
import Morvane.Games.FourInARow
Window {
    id: w
    required property Picked picked
    required property SettingsRows rows
    required property InARowTable table
    required property var hand
    width: 1000; height: 760; visible: true
    color: Theme.page
    Select { objectName: "select"; x: 16; y: 16; width: 220; picked: w.picked }
    SettingsRowList { objectName: "settings"; rows: w.rows; x: 16; y: 80; width: 400 }
    InARowBoard { objectName: "board"; table: w.table; x: 460; y: 30 }
    Hand { objectName: "hand"; look: w.hand; x: 460; y: 520 }
}
)";

// Roles a player acts on; each needs a name.
bool interactive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

void walk(QAccessibleInterface* at, QList<QAccessibleInterface*>& all, int depth = 0) {
    if (!at || depth > 64) return;
    all << at;
    for (int i = 0; i < at->childCount(); ++i) walk(at->child(i), all, depth + 1);
}

// The Accessible attached object an item was given in QML, if any. Looking it up
// through QML would make one and put the item on the tree.
QObject* attached(QObject* item) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return child;
    return nullptr;
}

bool takes_pointer(QQuickItem* item) {
    // A mouse area has an "enabled" of its own, apart from the item's.
    if (item->inherits("QQuickMouseArea")) return item->property("enabled").toBool();
    for (QObject* child : item->children())
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()) return true;
    return false;
}

// Every item shown that takes a press or a tab, unless it says it is only a pointer
// area whose meaning an element on the tree carries.
void clickable(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!item->isVisible()) return;
    if (item->activeFocusOnTab() || takes_pointer(item)) {
        QObject* a = attached(item);
        if (!a || !a->property("ignored").toBool()) out << item;
    }
    for (QQuickItem* child : item->childItems()) clickable(child, out);
}

QString described(QAccessibleInterface* node) {
    QObject* o = node->object();
    return QString("%1 '%2' role %3").arg(o ? o->metaObject()->className() : "?", node->text(QAccessible::Name))
        .arg(int(node->role()));
}

morvane_kit::protocol::Position start_position() {
    QFile file(FIXTURES_FOURINAROW "/start.json");
    if (!file.open(QIODevice::ReadOnly)) qFatal("no start fixture");
    auto game = morvane_api::json::read<morvane_api::types::GameState>(file.readAll().toStdString());
    if (!game) qFatal("start fixture: %s", game.error().text().c_str());
    return morvane_kit::protocol::position(*game, "p-ann");
}

ks::Store signed_in() {
    ks::Store store;
    store.player = "p";
    store.root["players"]["p"] = ks::Json::object();
    return store;
}

const ks::Setting APPEARANCE_BUTTONS = ks::Setting::buttons(ks::APPEARANCE);
const ks::Setting MOVEMENT_LIST = ks::Setting::list(ks::MOVEMENT);
const ks::Setting BOARDS_GROW_SWITCH = ks::Setting::switch_(ks::BOARDS_GROW);

// The window and everything it shows, in the current language.
struct Scene {
    kit_fixture::Desk desk{signed_in()};
    morvane_kit::FakeClock clock;
    fourinarow::view::InARowTable table{desk.context, clock};
    morvane_kit::dropdown::Picked picked{
        {fourinarow::PROTOCOL.label("in_a_row.board.felt"), fourinarow::PROTOCOL.label("in_a_row.board.classic"),
         fourinarow::PROTOCOL.label("in_a_row.board.wood")},
        1, desk.context};
    morvane_kit::settings_view::SettingsRows rows{desk.context};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;

    Scene() {
        engine.addImportPath("qrc:/qt/qml");
        cards::CardsQml::instance()->refresh();
        const morvane_kit::ui::Translator kit = [](const QString& key) { return morvane_kit::ui::text(key); };
        const morvane_kit::ui::Translator game = [](const QString& key) {
            return fourinarow::PROTOCOL.label(key.toStdString());
        };
        using Entry = morvane_kit::settings_view::SettingsRows::Entry;
        std::vector<Entry> entries{{APPEARANCE_BUTTONS, {}, false, kit},
                                   {MOVEMENT_LIST, {}, false, kit},
                                   {BOARDS_GROW_SWITCH, {}, false, kit}};
        for (const auto& setting : fourinarow::settings::SETTINGS) entries.push_back({setting, {}, false, game});
        rows.show(std::move(entries));

        table.fit(480, 440);
        if (auto shown = table.show(start_position()); !shown) qFatal("show: %s", qPrintable(shown.error()));
        table.render();

        using cards::trick::Lit;
        const std::vector<std::pair<Card, Lit>> held{
            {{Suit::Hearts, cards::QUEEN}, Lit::Held}, {{Suit::Clubs, 7}, Lit::Movable}, {{Suit::Spades, 1}, Lit::Dimmed}};
        const auto hand = cards::trick::hand_marked(held, std::nullopt, 0x1F5540, 80, 320, std::nullopt);

        QQmlComponent component(&engine);
        component.setData(SCENE, QUrl("qrc:/accessibility_tree.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{"picked", QVariant::fromValue(&picked)},
             {"rows", QVariant::fromValue(&rows)},
             {"table", QVariant::fromValue(&table)},
             {"hand", QVariant::fromValue(hand)}})));
        if (!window) qWarning() << component.errorString();
    }

    QAccessibleInterface* root() const { return QAccessible::queryAccessibleInterface(window.get()); }
    QList<QAccessibleInterface*> tree() const {
        QList<QAccessibleInterface*> all;
        walk(root(), all);
        return all;
    }
    // The first node of that name, and of that role when one is given.
    QAccessibleInterface* named(const QString& name, std::optional<QAccessible::Role> role = {}) const {
        for (QAccessibleInterface* node : tree())
            if (node->text(QAccessible::Name) == name && (!role || node->role() == *role)) return node;
        return nullptr;
    }
    // Opens the dropdown as a screen reader would, through the trigger's press action.
    bool open_menu() {
        QQuickItem* select = window->findChild<QQuickItem*>("select");
        QAccessibleInterface* trigger = select ? QAccessible::queryAccessibleInterface(select) : nullptr;
        if (!trigger || !trigger->actionInterface()) return false;
        trigger->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return QTest::qWaitFor([&] { return select->property("menuOpen").toBool(); });
    }
};

}  // namespace

class TestAccessibilityTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_interactive_element_is_named_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("queen");
        QTest::addColumn<QString>("seven");
        QTest::addColumn<QString>("ace");
        QTest::newRow("English") << "en" << "column 3, row 1: empty" << "queen of hearts" << "7 of clubs"
                                 << "ace of spades";
        QTest::newRow("French") << "fr" << "colonne 3, rangée 1 : vide" << "dame de cœur" << "7 de trèfle"
                                << "as de pique";
        QTest::newRow("Swedish") << "sv" << "kolumn 3, rad 1: tom" << "hjärter dam" << "klöver 7" << "spader ess";
    }
    void every_interactive_element_is_named() {
        QFETCH(QString, language);
        QFETCH(QString, cell);
        QFETCH(QString, queen);
        QFETCH(QString, seven);
        QFETCH(QString, ace);
        morvane_kit::text::set_language(language.toStdString());
        Scene scene;
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window.get()));
        QVERIFY(scene.open_menu());

        const QList<QAccessibleInterface*> tree = scene.tree();
        // No element a player acts on goes unnamed, and no name is a text key left
        // untranslated.
        static const QRegularExpression key("^[a-z_]+(\\.[a-z0-9_]+)+$");
        for (QAccessibleInterface* node : tree) {
            // A hidden part, such as the search bar of a menu without one, is not read.
            if (node->state().invisible) continue;
            const QString name = node->text(QAccessible::Name);
            QVERIFY2(!key.match(name).hasMatch(), qPrintable(described(node)));
            if (interactive(node->role())) QVERIFY2(!name.trimmed().isEmpty(), qPrintable(described(node)));
        }
        // Every item that takes a click or a tab is on the tree with a role and a name.
        QList<QQuickItem*> items;
        clickable(scene.window->contentItem(), items);
        QVERIFY(items.size() > 20);
        for (QQuickItem* item : items) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
            QString what = QString("%1 %2").arg(item->metaObject()->className(), item->objectName());
            for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
                what += QString(" < %1 %2").arg(up->metaObject()->className(), up->objectName());
            QVERIFY2(node && tree.contains(node), qPrintable(what + " is not on the tree"));
            QVERIFY2(interactive(node->role()), qPrintable(described(node)));
            QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(described(node)));
        }

        // The board: every landing hole of the empty board is a button, the others
        // are text, each named by its place and what it holds.
        int buttons = 0;
        int cells = 0;
        const QString empty_prefix = cell.left(cell.indexOf(QLatin1Char('3')));
        for (QAccessibleInterface* node : tree) {
            if (!node->text(QAccessible::Name).startsWith(empty_prefix)) continue;
            ++cells;
            if (node->role() == QAccessible::Button) ++buttons;
            else QCOMPARE(node->role(), QAccessible::StaticText);
        }
        QCOMPARE(cells, 42);
        QCOMPARE(buttons, 7);
        QAccessibleInterface* hole = scene.named(cell);
        QVERIFY2(hole, qPrintable(cell));
        QCOMPARE(hole->role(), QAccessible::Button);
        QVERIFY(!hole->text(QAccessible::Description).isEmpty());

        // The hand: each card by its spoken name, the lifted one checked.
        for (const auto& [name, lifted] : {std::pair{queen, true}, {seven, false}, {ace, false}}) {
            QAccessibleInterface* card = scene.named(name);
            QVERIFY2(card, qPrintable(name));
            QCOMPARE(card->role(), QAccessible::Button);
            QVERIFY(card->state().checkable);
            QCOMPARE(bool(card->state().checked), lifted);
        }

        // The open menu, its rows named by the options, the chosen one checked.
        const auto menu = std::find_if(tree.begin(), tree.end(),
                                       [](QAccessibleInterface* n) { return n->role() == QAccessible::PopupMenu; });
        QVERIFY(menu != tree.end());
        QStringList rows;
        for (QAccessibleInterface* node : tree)
            if (node->role() == QAccessible::MenuItem) {
                rows << node->text(QAccessible::Name);
                QCOMPARE(bool(node->state().checked), rows.size() == 2);
            }
        QCOMPARE(rows, scene.picked.options());

        // The settings rows: their controls and groups are named from the captions.
        const QString grows = morvane_kit::ui::text("settings.boards_grow");
        QAccessibleInterface* toggle = scene.named(grows);
        QVERIFY2(toggle, qPrintable(grows));
        QVERIFY(toggle->state().checkable);
        for (const char* caption : {"settings.appearance", "settings.movement"}) {
            QAccessibleInterface* group = scene.named(morvane_kit::ui::text(caption));
            QVERIFY2(group, caption);
            QCOMPARE(group->role(), QAccessible::Grouping);
            QVERIFY(group->childCount() >= 2);
            // The stored choice, "system" for both, is the checked one.
            for (int i = 0; i < group->childCount(); ++i) {
                QVERIFY2(group->child(i)->state().checkable, caption);
                QCOMPARE(bool(group->child(i)->state().checked), i == 0);
            }
        }
        QAccessibleInterface* boards = scene.named(fourinarow::PROTOCOL.label("settings.board_design"));
        QVERIFY(boards);
        QCOMPARE(boards->role(), QAccessible::Grouping);
    }

    // The press action plays, lifts or chooses just as a click does.
    void the_press_action_does_what_a_click_does() {
        Scene scene;
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window.get()));
        const auto press = [](QAccessibleInterface* node) {
            QVERIFY(node && node->actionInterface());
            node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };

        QStringList played;
        QObject::connect(&scene.table, &fourinarow::view::InARowTable::played, &scene.table,
                         [&](const morvane_kit::protocol::Played& p) { played << QString::fromStdString(p.value.dump()); });
        press(scene.named("column 3, row 6: empty"));  // not a landing hole
        QCoreApplication::processEvents();
        QCOMPARE(played.size(), 0);
        press(scene.named("column 3, row 1: empty"));
        QTRY_COMPARE(played.size(), 1);
        QCOMPARE(played.first(), QString(R"({"type":"drop","column":2})"));

        QQuickItem* hand = scene.window->findChild<QQuickItem*>("hand");
        QSignalSpy clicked(hand, SIGNAL(clicked(int, int)));
        press(scene.named("7 of clubs"));
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first(), (QVariantList{1, 1}));

        QVERIFY(scene.open_menu());
        // The settings list has a board picture of the same name.
        QAccessibleInterface* wood = scene.named(fourinarow::PROTOCOL.label("in_a_row.board.wood"), QAccessible::MenuItem);
        QVERIFY(wood);
        press(wood);
        QTRY_COMPARE(scene.picked.picked_index(), 2);
    }

    // A screen reader hears the chosen choice and the switch's state whether it was
    // listening when the page was made or began to listen afterwards: Qt Quick writes
    // a control's own role and state over the page's at that moment.
    void choices_keep_their_role_and_state_data() {
        QTest::addColumn<bool>("listening_first");
        QTest::newRow("listening from the start") << true;
        QTest::newRow("listening afterwards") << false;
    }
    void choices_keep_their_role_and_state() {
        QFETCH(bool, listening_first);
        morvane_kit::text::set_language("en");
        if (listening_first) QAccessible::setActive(true);
        Scene scene;
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window.get()));
        if (!listening_first) QAccessible::setActive(true);
        QTest::qWait(20);  // the kit says its states again one turn after the change
        const auto check = [&] {
            const QString grows = morvane_kit::ui::text("settings.boards_grow");
            QAccessibleInterface* toggle = scene.named(grows);
            QVERIFY(toggle);
            QCOMPARE(toggle->role(), QAccessible::CheckBox);
            QVERIFY(toggle->state().checkable);
            QAccessibleInterface* group = scene.named(morvane_kit::ui::text("settings.appearance"));
            QVERIFY(group);
            QVERIFY(group->childCount() >= 2);
            for (int i = 0; i < group->childCount(); ++i) {
                QCOMPARE(group->child(i)->role(), QAccessible::RadioButton);
                QVERIFY(group->child(i)->state().checkable);
                QCOMPARE(bool(group->child(i)->state().checked), i == 0);
            }
        };
        check();
        QAccessible::setActive(false);
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The tree is only built for a client that listens, as a screen reader does.
    QAccessible::setActive(true);
    TestAccessibilityTree test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility_tree.moc"
