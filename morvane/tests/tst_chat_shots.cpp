/*
 * Puts the suggestion popup and the emoji deck into real QML windows, drives them with synthetic
 * keys and clicks, and checks the result in three places: the chat model, the items' geometry and
 * the pixels of a grabbed picture. A test builds its own ChatModel, hands it to a scene written as
 * a string below, and finds items by object name. The QML engine and the colour font flag are
 * shared and set up once before the tests; the theme is a process-wide singleton, so a test sets
 * it before opening its scene. Pictures are taken before the key or click that closes what they
 * show.
 */
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/chats/chat_model.h"
#include "morvane/chats/emoji.h"
#include "quick_find.h"

// The scenes import both modules by name, so their plugins have to be linked into this executable.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane::chat;

namespace {

// `chat` is a required property, so the window can only be created with a model passed in as an
// initial property. The popup's bottom is anchored to the field's top, which makes it grow upwards
// as rows are added.
const char* COMPOSER = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var chat
    width: 420; height: 380; visible: true; color: Theme.page
    property alias field: field
    TextInput {
        id: field
        objectName: "composer"
        x: 16; width: parent.width - 32
        anchors.bottom: parent.bottom; anchors.bottomMargin: 16
        placeholder: "Message"
    }
    SuggestionKeys { field: field; model: window.chat }
    EmojiSuggestions {
        model: window.chat
        x: field.x + Theme.rem * 0.75
        anchors.bottom: field.top
        anchors.bottomMargin: Theme.rem * 0.25
    }
}
)";

// The margins leave the deck 420 - 2 * 12 - 2 * 1 = 394 px of width, the figure behind the column
// count checked below.
const char* DECK = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var chat
    width: 420; height: 480; visible: true; color: Theme.page
    Rectangle {
        anchors.fill: parent; anchors.margins: 12
        color: Theme.surface; border.color: Theme.line; radius: 12
        EmojiDeck { anchors.fill: parent; anchors.margins: 1; model: window.chat; visible: window.chat.deckOpen }
    }
}
)";

// Items by object name through the item tree, where views' delegates live.
using quick_find::find;

// Reads the colour at a fraction of the item's width and height. A grab may hold more pixels than
// the window has logical units, so the point is scaled: in a 420 wide window grabbed at 840, x =
// 100 reads pixel 200. The mask drops alpha, so callers must mask the colour they compare with
// too.
QRgb at(const QImage& shot, QQuickWindow* window, QQuickItem* item, double fx, double fy) {
    const qreal s = shot.width() / qreal(window->width());
    const QPointF p = item->mapToScene(QPointF(item->width() * fx, item->height() * fy));
    return shot.pixel(int(p.x() * s), int(p.y() * s)) & 0xffffff;
}

// How many pixels of a region are saturated colour rather than grey: emoji drawn in
// colour, not as outlines in the text colour.
int coloured(const QImage& shot, QQuickWindow* window, QQuickItem* item) {
    const qreal s = shot.width() / qreal(window->width());
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    int n = 0;
    // The region is walked in picture pixels and has to lie wholly inside the shot. Saturation
    // runs from 0 for any grey to 255, so text and plain backgrounds in grey tones add nothing to
    // the count.
    for (int y = int(r.top() * s); y < int(r.bottom() * s); ++y)
        for (int x = int(r.left() * s); x < int(r.right() * s); ++x)
            if (QColor(shot.pixel(x, y)).hsvSaturation() > 120) ++n;
    return n;
}

// Keys go to the window and from there to whichever item has focus, so the field must be focused
// first. Characters outside Latin-1 would turn into 0; pass plain text only.
void type(QWindow* window, const QString& text) {
    for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

}  // namespace

class ChatShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The choice of renderer only counts if it is made before the first window exists.
        // Software rendering needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
        // Texts are compared in English further down, so the language must not follow the machine.
        morvane_kit::text::set_language("en");
        // The tests' own font set holds DejaVu only; the colour font is taken where the
        // machine has it.
        const QString noto = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
        // addApplicationFont gives -1 on failure, so the flag is true only when the file exists
        // and was loaded. Without it the tests still run and skip just the coloured pixel counts.
        colour_ = QFile::exists(noto) && QFontDatabase::addApplicationFont(noto) >= 0;
        if (!colour_) qWarning("no colour emoji font: the pictures show emoji in outline");
    }

    void themes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // Qt Test pairs a test with the slot of the same name plus "_data"; this one borrows the
    // shared light and dark rows.
    void suggests_emoji_above_the_composer_data() { themes_data(); }
    void suggests_emoji_above_the_composer() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        ChatModel chat;
        auto scene = scene_shot::open(engine_, COMPOSER, "qrc:/composer.qml", {{"chat", QVariant::fromValue(&chat)}});
        auto* field = find(scene.root.get(), "composer");
        QVERIFY(field);
        field->forceActiveFocus();
        // The colon follows a space and has two letters after it, which is enough for the popup to
        // open.
        type(scene.window, "Let's play :jo");
        QTRY_VERIFY(chat.suggesting());
        auto* popup = find(scene.root.get(), "chat-suggestions");
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(chat.suggestions()->count(), 6);
        QTest::keyClick(scene.window, Qt::Key_Down);  // taken by the list, not the field
        QCOMPARE(chat.highlight(), 1);
        // The model has moved already; this gives the window time to lay out and repaint the rows
        // before the grab.
        QTest::qWait(50);
        const QImage shot = scene.window->grabWindow();
        scene_shot::save(shot, dark ? "chat_suggestions_dark.png" : "chat_suggestions_light.png");

        // The popup sits above the field, its rows 44 px, the highlight on the second.
        QVERIFY(popup->mapToScene(QPointF(0, popup->height())).y() <= field->mapToScene(QPointF(0, 0)).y());
        QVERIFY(popup->width() >= 200 && popup->width() <= 340);
        auto* first = find(popup, "chat-suggestion-joy");
        auto* second = find(popup, "chat-suggestion-joystick");
        QVERIFY(first && second);
        QCOMPARE(second->height(), 44.0);
        const auto* theme = morvane_kit::ui::Theme::instance();
        // The point at nine tenths of the width is expected to show the row's bare background,
        // which tells the highlighted row from a plain one.
        QCOMPARE(at(shot, scene.window, second, 0.9, 0.5), theme->well().rgb() & 0xffffff);
        QCOMPARE(at(shot, scene.window, first, 0.9, 0.5), theme->surface().rgb() & 0xffffff);
        if (colour_) QVERIFY(coloured(shot, scene.window, first) > 40);

        // Tab puts the highlighted emoji in, and the field keeps the focus.
        QTest::keyClick(scene.window, Qt::Key_Tab);
        QTRY_COMPARE(field->property("text").toString(), QString::fromUtf8("Let's play \U0001F579\uFE0F"));
        QVERIFY(field->hasActiveFocus());
        QTRY_VERIFY(!popup->isVisible());
    }

    void the_pointer_lights_and_chooses_rows() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        ChatModel chat;
        auto scene = scene_shot::open(engine_, COMPOSER, "qrc:/composer.qml", {{"chat", QVariant::fromValue(&chat)}});
        auto* field = find(scene.root.get(), "composer");
        field->forceActiveFocus();
        type(scene.window, "so :he");
        QTRY_VERIFY(chat.suggesting());
        // The list re-lays itself out as the typed letters arrive: aim again until the
        // pointer rests on the row once it has settled.
        QPoint middle;
        // QTRY_VERIFY evaluates the lambda again on each attempt, so the row is looked up afresh
        // and the pointer moved to where it is now. Heart is the third suggestion for "he", hence
        // highlight 2. `middle` keeps the last aim for the press below.
        QTRY_VERIFY([&] {
            auto* heart = find(scene.root.get(), "chat-suggestion-heart");
            if (!heart) return false;
            middle = heart->mapToScene(QPointF(heart->width() / 2, heart->height() / 2)).toPoint();
            QTest::mouseMove(scene.window, middle);
            return chat.highlight() == 2;
        }());
        // The press alone must choose the row: the text is checked before the button is released.
        QTest::mousePress(scene.window, Qt::LeftButton, {}, middle);
        QTRY_COMPARE(field->property("text").toString(), QString::fromUtf8("so \u2764\uFE0F"));
        QTest::mouseRelease(scene.window, Qt::LeftButton, {}, middle);
        QVERIFY(field->hasActiveFocus());
        // Counted in UTF-16 units: 3 for "so " and 2 for the heart with its variation selector.
        QCOMPARE(field->property("cursorPosition").toInt(), 5);
    }

    void shows_the_deck_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("search");
        QTest::newRow("first tab, light") << false << "";
        QTest::newRow("first tab, dark") << true << "";
        QTest::newRow("search, light") << false << "cat";
        QTest::newRow("search, dark") << true << "cat";
    }
    void shows_the_deck() {
        QFETCH(bool, dark);
        QFETCH(QString, search);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        ChatModel chat;
        QSignalSpy reacted(&chat, &ChatModel::reacted);
        // Opened before the scene loads, so the deck is visible from the start. The 7 is the
        // message id expected back in the reaction.
        chat.open_deck(7);
        auto scene = scene_shot::open(engine_, DECK, "qrc:/deck.qml", {{"chat", QVariant::fromValue(&chat)}});
        auto* input = find(scene.root.get(), "chat-deck-search");
        QVERIFY(input);
        // Nothing here focuses the search box; the deck must do that itself, and the typing below
        // depends on it.
        QTRY_VERIFY(input->hasActiveFocus());
        if (!search.isEmpty()) type(scene.window, search);
        QTRY_COMPARE(chat.deck_cells()->count(), search.isEmpty() ? 166 : 14);
        QTRY_COMPARE(chat.deck_columns(), 9);  // 420 less the frame and the grid's margins
        QTest::qWait(80);
        const QImage shot = scene.window->grabWindow();
        const QString name = QString("chat_deck_%1_%2.png").arg(search.isEmpty() ? "tab" : "search", dark ? "dark" : "light");
        scene_shot::save(shot, name);

        auto* tab = find(scene.root.get(), "deck-group-0");
        QVERIFY(tab);
        QCOMPARE(tab->height(), 28.0);
        // While a search is on, no tab counts as chosen.
        QCOMPARE(tab->property("checked").toBool(), search.isEmpty());
        // Picks a cell the current content surely holds: a face from the first tab, or a cat face
        // among the hits for "cat".
        auto* cell = find(scene.root.get(), search.isEmpty() ? QString::fromUtf8("deck-\U0001F600") : QString::fromUtf8("deck-\U0001F63A"));
        QVERIFY(cell);
        QCOMPARE(cell->height(), 36.0);
        if (colour_) QVERIFY(coloured(shot, scene.window, cell) > 40);

        // One click reacts to the deck's message and closes the deck.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
        QTRY_COMPARE(reacted.count(), 1);
        QCOMPARE(reacted[0][0].toULongLong(), 7ull);
        QVERIFY(!chat.deck_open());
    }

    void a_search_without_match_says_so() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        ChatModel chat;
        chat.open_deck(1);
        // The failed search is in place before the scene exists, so the empty state can be checked
        // at once, without waiting.
        chat.deckSearched("no such thing");
        auto scene = scene_shot::open(engine_, DECK, "qrc:/deck.qml", {{"chat", QVariant::fromValue(&chat)}});
        auto* none = find(scene.root.get(), "chat-deck-none");
        QVERIFY(none && none->isVisible());
        QCOMPARE(none->property("text").toString(), QString("No emoji has that name."));
        QVERIFY(!find(scene.root.get(), "chat-deck-list")->isVisible());
        // Back to the thread.
        auto* back = find(scene.root.get(), "chat-deck-back");
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, back->mapToScene(QPointF(4, back->height() / 2)).toPoint());
        QTRY_VERIFY(!chat.deck_open());
    }

private:
    // A member, so that it outlives the scenes, which are locals of the tests.
    QQmlEngine engine_;
    bool colour_ = false;
};

// The windows need a GUI application object, which this macro creates.
QTEST_MAIN(ChatShotsTest)
#include "tst_chat_shots.moc"
