// The sign-in methods card drawn offscreen in a small host window: rows of a
// password, a provider and a passkey, a confirmation row, the password editor, the
// waiting line while linking and a problem line, light and dark, with the element
// ids; the pictures go to shots/. Clicks and typing reach the model.

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/ui/theme.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/sign_in_methods_fixture.h"

// Pins the element ids and the input handling of a card that is built from a model already brought
// to the wanted state. Each drawing row sets the theme, fills a `Card` fixture, drives the model
// through its own calls, and after that creates the QML window, so the first frame shows the final
// state. Items are then looked up by object name and visibility, and the window is grabbed. The
// second test goes the other way, from mouse and keys into the model. Both share one engine, and
// the theme is one object for the whole process.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace sign_in_methods_fixture;

namespace {

// Searches depth first and returns the first visible match, or null. A hidden item is passed over
// although it exists, so "absent" in the rows below means not shown rather than not created.
QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id && item->isVisible()) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

// The card gets 560 - 40 = 520 of the width, which leaves 20 on either side. The model comes in as
// an initial property, so it is there before the card's bindings are first read.
const char* window_qml = R"(
import QtQuick
import QtQuick.Window
import Morvane.Kit
import Morvane
Window {
    id: win
    property var model
    width: 560; height: 420; visible: true
    color: Theme.page
    SignInMethodsCard { x: 20; y: 20; width: win.width - 40; model: win.model }
})";

// Sends the click to the window at the item's centre, so Qt's own hit testing decides who receives
// it and a covered button would not react. The item must not be null; wait until `find` succeeds
// first.
void click(QQuickWindow* window, QQuickItem* item) {
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

}  // namespace

class SignInMethodsShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Has to come before the first QQuickWindow is made; Qt does not switch the graphics API
        // afterwards.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        sim::register_qml_types();
        engine_.addImportPath("qrc:/qt/qml");
        // Saving an image does not create its directory, so without this the save in each row
        // would fail.
        QDir().mkpath(MORVANE_SHOTS_DIR);
    }

    void draws_each_state_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<bool>("dark");
        // In "rows" the password and Google are taken, so Apple is what is left to add. In
        // "confirm" the passkey's remove button gives way to the question while the password row
        // keeps its own. In "editor" Google is the single method and must show no remove button.
        const QList<std::tuple<QString, QStringList, QStringList>> scenes = {
            {"rows",
             {"sign-in-method-remove-password", "sign-in-method-remove-google", "sign-in-method-remove-passkey:pk-1",
              "sign-in-method-add-apple"},
             {"sign-in-method-add-google", "sign-in-method-add-password", "sign-in-method-add-passkey",
              "sign-in-methods-problem", "sign-in-methods-waiting"}},
            {"confirm",
             {"sign-in-method-question", "sign-in-method-cancel", "sign-in-method-confirm", "sign-in-method-remove-password"},
             {"sign-in-method-remove-passkey:pk-1"}},
            {"editor",
             {"sign-in-method-password-input", "sign-in-method-password-cancel", "sign-in-method-password-save",
              "sign-in-method-add-apple"},
             {"sign-in-method-add-password", "sign-in-method-remove-google"}},
            {"waiting", {"sign-in-methods-waiting"}, {"sign-in-methods-actions", "sign-in-method-add-password"}},
            {"problem", {"sign-in-methods-problem", "sign-in-method-add-google"}, {"sign-in-method-remove-password"}},
        };
        for (const auto& [scene, ids, absent] : scenes) {
            QTest::newRow(qPrintable(scene + " light")) << scene << ids << absent << false;
            QTest::newRow(qPrintable(scene + " dark")) << scene << ids << absent << true;
        }
    }
    void draws_each_state() {
        QFETCH(QString, scene);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, absent);
        QFETCH(bool, dark);
        // Set per row and before the window exists. A failed check returns early and skips the
        // reset at the end, so a row must not count on the theme left by the one before.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Card f;
        if (scene == "rows" || scene == "confirm" || scene == "waiting")
            f.lists({password_method, google_method}, {laptop_passkey});
        if (scene == "editor") f.lists({google_method}, {});
        f.server.answer("POST", "/players/me/sign-in-methods/apple/start",
                        data("{\"url\":\"https://accounts.morvane.app/link\"}"));
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        if (scene == "confirm") c->confirm("passkey:pk-1");
        if (scene == "editor") {
            c->open_password();
            c->edit_password("plum river");
        }
        if (scene == "waiting") {
            c->link("apple");
            // Waits until a page has reached the opener, so the picture shows the card after the
            // start request was answered.
            QTRY_COMPARE(f.opener.opened.size(), 1);
        }
        if (scene == "problem") {
            c->add_passkey();
            // The attempt has to end first and then any loading that follows it, or the picture
            // could catch the card in between.
            QTRY_VERIFY(!c->adding_passkey());
            QTRY_VERIFY(!c->loading());
        }
        QQmlComponent component(&engine_);
        component.setData(window_qml, QUrl("qrc:/test/SignInMethodsShot.qml"));
        // Declared after the model, so the window is destroyed first and its bindings do not
        // outlive what they read.
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"model", QVariant::fromValue<QObject*>(c.get())}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(80);
        auto* top = window->contentItem();
        for (const auto& id : ids) QVERIFY2(find(top, id), qPrintable(id));
        for (const auto& id : absent) QVERIFY2(!find(top, id), qPrintable(id));
        if (scene == "editor") QCOMPARE(find(top, "sign-in-method-password-input")->property("masked").toBool(), true);
        // The row "rows dark" writes sign-in-methods-rows-dark.png. A failed save fails the test.
        QVERIFY(window->grabWindow().save(
            QDir(MORVANE_SHOTS_DIR).filePath("sign-in-methods-" + scene + (dark ? "-dark" : "-light") + ".png")));
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    void clicks_and_typing_reach_the_model() {
        Card f;
        f.lists({google_method, apple_method}, {});
        f.server.answer("POST", "/players/me/password", empty_answer());
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        QQmlComponent component(&engine_);
        component.setData(window_qml, QUrl("qrc:/test/SignInMethodsClicks.qml"));
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"model", QVariant::fromValue<QObject*>(c.get())}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* top = window->contentItem();

        // Items are looked up again after each step, because a change in the model may hide or
        // rebuild them.
        QTRY_VERIFY(find(top, "sign-in-method-remove-apple"));
        click(window, find(top, "sign-in-method-remove-apple"));
        QTRY_COMPARE(c->confirming(), std::optional<std::string>("apple"));
        QTRY_VERIFY(find(top, "sign-in-method-cancel"));
        click(window, find(top, "sign-in-method-cancel"));
        QTRY_VERIFY(!c->confirming());

        QTRY_VERIFY(find(top, "sign-in-method-add-password"));
        click(window, find(top, "sign-in-method-add-password"));
        QTRY_VERIFY(c->password_open());
        QTRY_VERIFY(find(top, "sign-in-method-password-input"));
        auto* input = find(top, "sign-in-method-password-input");
        QVERIFY(!input->hasActiveFocus());  // the editor does not take the focus by itself
        // Key events sent to a window go to its active focus item, so the typing below needs this.
        input->forceActiveFocus();
        for (char ch : std::string("long words")) QTest::keyClick(window, ch);
        QTRY_COMPARE(c->password_text(), QString("long words"));
        click(window, find(top, "sign-in-method-password-save"));
        // Waiting for the editor to close comes before reading the request, which might not have
        // arrived yet.
        QTRY_VERIFY(!c->password_open());
        // Index 2 allows exactly two requests before this one, so a removal sent in spite of the
        // cancel would shift it and fail here.
        QCOMPARE(f.server.requests().at(2).body, QByteArray(R"({"password":"long words"})"));
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(SignInMethodsShotsTest)
#include "tst_sign_in_methods_shots.moc"
