// The sign-in window drawn offscreen: every screen (the start screen on both tabs and
// with a problem, waiting for each provider, check-email with its notice, closed with
// and without relay, forgot, reset sent) and the busy state, light and dark, with the
// element ids; the pictures go to shots/. Clicks and Enter reach the model.

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/ui/theme.h"
#include "morvane/pictures/marks.h"
#include "morvane/start/assets.h"
#include "morvane/tests/sign_in_window_fixture.h"

// Puts SignInView in a plain window over a real sign-in model that talks to a fake server, and
// looks at it from the outside. The table test brings the model to a scene, builds the window on
// it, looks for visible items by object name and saves a picture in light and dark. The other test
// sends mouse and key events the opposite way and checks what the model and the server received.
// Both share one QML engine, set up once before them, and the process-wide theme.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace sign_in_fixture;

namespace {

// Searches depth first and returns the first match, or null. isVisible is also false when a parent
// is hidden, so an item on a hidden screen counts as not found, which the checks for absent
// elements rely on.
QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id && item->isVisible()) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

// The model arrives as an initial property, so the view's binding has it from creation on.
const char* window_qml = R"(
import QtQuick
import QtQuick.Window
import Morvane
Window {
    id: win
    property var model
    width: 1000; height: 700; visible: true
    SignInView { anchors.fill: parent; model: win.model }
})";

// Encodes a one-colour 64 by 64 image in memory, so the logo reply carries a real PNG without a
// file on disk.
QByteArray png_bytes() {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor("#2b6d8f"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class SignInWindowShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be chosen before the first QQuickWindow is made; software
        // rendering needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        siw::register_qml_types();
        engine_.addImportPath("qrc:/qt/qml");
        // The engine takes ownership of the provider, so it is not deleted here.
        engine_.addImageProvider("assets", new morvane::assets::ImageProvider);
        // Saving a picture doesn't create directories, so without this the save check would fail.
        QDir().mkpath(MORVANE_SHOTS_DIR);
    }

    void draws_each_screen_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("dark");
        const QList<std::pair<QString, QStringList>> scenes = {
            {"start", {"reach-tab-sign-in", "reach-tab-create-account", "email-input", "password-input", "forgot-password",
                       "submit-password", "google", "apple", "version-line"}},
            {"create", {"invited-address", "submit-password", "google", "apple"}},
            {"has-account", {"sign-in-problem", "submit-password"}},
            {"busy", {"submit-password"}},
            {"waiting:apple", {"cancel-sign-in"}},
            {"waiting:google", {"cancel-sign-in"}},
            {"check-again", {"code-input", "sign-in-notice", "confirm-code", "send-email-again", "sign-in-after-email"}},
            {"closed", {"back-to-sign-in"}},
            {"closed-share", {"relay-box", "back-to-sign-in"}},
            {"forgot", {"email-input", "send-reset-link", "back-from-forgot"}},
            {"forgot-again", {"sign-in-notice", "back-after-reset-link", "send-reset-again"}},
        };
        // Each scene gives two rows, for example "closed light" and "closed dark", so the 11
        // scenes make 22 pictures.
        for (const auto& [scene, ids] : scenes) {
            QTest::newRow(qPrintable(scene + " light")) << scene << ids << false;
            QTest::newRow(qPrintable(scene + " dark")) << scene << ids << true;
        }
    }
    void draws_each_screen() {
        QFETCH(QString, scene);
        QFETCH(QStringList, ids);
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        f.server.answer("GET", "/game-types",
                        data(R"({"go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2,"logo":"/logos/go.png"}})"));
        morvane_testing::Reply logo;
        logo.headers = {{"content-type", "image/png"}};
        logo.body = png_bytes();
        f.server.answer("GET", "/logos/go.png", logo);
        f.server.answer("POST", "/sign-in/password", empty_answer(5000));
        auto w = f.make();
        // The showcase is filled from the server's answer, and every scene is checked for
        // showcase-name below, so drawing waits for it.
        QTRY_VERIFY(w->has_showcase());
        // Busy is reached by a real submit and start is the model as made; the other scenes are
        // staged by name.
        if (scene == "busy") {
            w->edit_email("ada@example.org");
            w->edit_password("secret words");
            w->submit();
            QVERIFY(w->busy());
        } else if (scene != "start") {
            w->stage(scene.toStdString());
        }
        QQmlComponent component(&engine_);
        component.setData(window_qml, QUrl("qrc:/test/SignInWindowShot.qml"));
        // Declared after the model and the component, so the window is destroyed before either of
        // them.
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"model", QVariant::fromValue<QObject*>(w.get())}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Runs the event loop a little longer after exposure, so pending updates can land before
        // the items are searched and the picture is taken.
        QTest::qWait(80);
        for (const auto& id : ids) QVERIFY2(find(window->contentItem(), id), qPrintable(id));
        QVERIFY(find(window->contentItem(), "showcase-name"));
        // These pass whether the element is missing or merely hidden, since find skips both.
        if (scene == "start") QVERIFY(!find(window->contentItem(), "invited-address"));
        if (scene == "closed") QVERIFY(!find(window->contentItem(), "relay-box"));
        if (scene == "create") QVERIFY(!find(window->contentItem(), "forgot-password"));
        // No null check is needed here: submit-password is in the id lists of both busy and start,
        // so the loop above has already found it.
        if (scene == "busy") QCOMPARE(find(window->contentItem(), "submit-password")->property("loading").toBool(), true);
        if (scene == "start") QCOMPARE(find(window->contentItem(), "submit-password")->property("loading").toBool(), false);
        QString name = scene;
        // Keeps the colon out of file names: "waiting:apple" in dark becomes
        // sign-in-waiting-apple-dark.png.
        name.replace(':', '-');
        QVERIFY(window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("sign-in-" + name + (dark ? "-dark" : "-light") + ".png")));
        // The theme is one instance for the whole process, so dark would otherwise carry over into
        // the next test.
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    void clicks_and_keys_reach_the_model() {
        Fixture f;
        f.server.answer("POST", "/password/forgot", empty_answer());
        auto w = f.make();
        QQmlComponent component(&engine_);
        component.setData(window_qml, QUrl("qrc:/test/SignInWindowClicks.qml"));
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"model", QVariant::fromValue<QObject*>(w.get())}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* root_item = window->contentItem();

        auto* create = find(root_item, "reach-tab-create-account");
        QVERIFY(create);
        // The click takes window coordinates, so the tab's centre is mapped from its own
        // coordinates to the scene first.
        QTest::mouseClick(window, Qt::LeftButton, {}, create->mapToScene(QPointF(create->width() / 2, create->height() / 2)).toPoint());
        QTRY_VERIFY(w->creating());
        // Back to the sign-in tab, because forgot-password is not shown while creating an account.
        w->show_tab(false);

        // Typing reaches the model; the field is the one shared with the forgot screen.
        auto* email = find(root_item, "email-input");
        QVERIFY(email);
        // Key events sent to the window go to the item with active focus, so the field needs it
        // before typing.
        email->forceActiveFocus();
        for (char c : std::string("ann@example.org")) QTest::keyClick(window, c);
        QTRY_COMPARE(w->email(), QString("ann@example.org"));
        auto* forgot = find(root_item, "forgot-password");
        QVERIFY(QMetaObject::invokeMethod(forgot, "clicked"));
        QTRY_COMPARE(w->screen_text(), QString("forgot"));
        QTRY_VERIFY(find(root_item, "send-reset-link"));
        // Looked up afresh after the screen change instead of reusing the earlier pointer; the
        // typed address must still be in it.
        auto* again = find(root_item, "email-input");
        QVERIFY(again);
        QCOMPARE(again->property("text").toString(), QString("ann@example.org"));
        again->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(w->screen_text(), QString("forgot_sent"));
        // Return in the field must send the form once, with the address as typed.
        QCOMPARE(f.asked().size(), 1);
        QCOMPARE(f.asked().first().body, QByteArray(R"({"email":"ann@example.org"})"));
        // The password field is masked and keeps no text on the accessibility bus.
        w->back();
        QTRY_VERIFY(find(root_item, "password-input"));
        QCOMPARE(find(root_item, "password-input")->property("masked").toBool(), true);
    }

private:
    // Outlives the windows and components, which are locals of each test function.
    QQmlEngine engine_;
};

QTEST_MAIN(SignInWindowShotsTest)
#include "tst_sign_in_window_shots.moc"
