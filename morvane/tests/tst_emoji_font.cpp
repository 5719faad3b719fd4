// The colour emoji font is for emoji alone: the runs of a text that take it, the
// controls of the sign-in screen and the settings page drawn pixel for pixel the same
// with and without that font on the machine, and the emoji of a chat line drawn in
// colour while its letters, digits and spaces keep the text font.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/chats/emoji.h"
#include "morvane/tests/quick_find.h"
#include "morvane/tests/settings_page_fixture.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace settings_page_fixture;
namespace emoji = morvane::chat::emoji;
using Runs = std::vector<emoji::Run>;

namespace {

// Where the pictures of the controls go: the shots, or a folder the comparison gives.
QString pictures_dir() { return qEnvironmentVariable("MORVANE_PICTURES_TO", MORVANE_SHOTS_DIR); }

// The sign-in screen and the settings page of the main window, saved as PNGs.
void draw_controls(const QString& dir) {
    QDir().mkpath(dir);
    {
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        QQmlApplicationEngine engine;
        QString error;
        auto* window = shot_setup::open(engine, *shell, QRect(0, 0, 1000, 760), &error);
        QVERIFY2(window, qPrintable(error));
        QTRY_COMPARE(shell->page_kind(), QString("sign-in"));
        QTRY_VERIFY(quick_find::find(window->contentItem(), "form-pane"));
        // No field holds the focus, so no caret blinks into one picture only.
        window->contentItem()->forceActiveFocus();
        QTest::qWait(120);
        QVERIFY(window->grabWindow().save(QDir(dir).filePath("emoji-font-sign-in.png")));
        shell->set_window(nullptr);
    }
    Window w;
    QVERIFY(w.open());
    w.shell->show_settings(true);
    QTRY_VERIFY(w.item("settings-page"));
    QTest::qWait(120);
    QVERIFY(w.window->grabWindow().save(QDir(dir).filePath("emoji-font-settings.png")));
}

const char* LINE = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property string words
    width: 420; height: 120; visible: true; color: Theme.page
    ChatBubble {
        x: 12; y: 12; width: 396
        row: ({ sequence: 1, kind: "message", text: window.words, sender: "", time: "12:04", mine: false,
                reactions: [], picking: false, picks: [] })
        room: QtObject {
            property string reactTip: ""
            property string moreTip: ""
            function toggle(sequence, glyph) {}
            function pick(sequence) {}
            function deck(sequence) {}
        }
    }
}
)";

// Pixels of an item's area far from grey: colour emoji, not glyphs in the ink colour
// (which, dark, may still count as saturated).
int coloured(const QImage& shot, QQuickItem* item) {
    const QRect r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() &
                    QRect(QPoint(0, 0), shot.size());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (const QColor c(shot.pixel(x, y));
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 90)
                ++n;
    return n;
}

// The columns of an item's first `width` points that hold any ink of the text.
QList<int> inked_columns(const QImage& shot, QQuickItem* item, qreal width) {
    const QRect r = item->mapRectToScene(QRectF(0, 0, width, item->height())).toAlignedRect() &
                    QRect(QPoint(0, 0), shot.size());
    QList<int> out;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (QColor(shot.pixel(x, y)).lightness() < 110) {
                out.append(x - r.left());
                break;
            }
    return out;
}

}  // namespace

Q_DECLARE_METATYPE(Runs)

class EmojiFontTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        engine_.addImportPath("qrc:/qt/qml");
    }

    void runs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Runs>("runs");
        QTest::newRow("letters, digits, spaces") << "Ab 12 #* 0" << Runs{};
        QTest::newRow("one face") << "\U0001F600" << Runs{{0, 2}};
        QTest::newRow("in a sentence") << "hi \U0001F600 there \U0001F389!" << Runs{{3, 2}, {12, 2}};
        QTest::newRow("side by side make one run") << "\U0001F600\U0001F389 ok" << Runs{{0, 4}};
        QTest::newRow("skin tone taken whole") << "a\U0001F44D\U0001F3FD" << Runs{{1, 4}};
        QTest::newRow("joined family taken whole")
            << "\U0001F469\u200D\U0001F469\u200D\U0001F467" << Runs{{0, 8}};
        QTest::newRow("flag") << "go \U0001F1F8\U0001F1EA" << Runs{{3, 4}};
        QTest::newRow("heart asked as emoji") << "I \u2764\uFE0F it" << Runs{{2, 2}};
        QTest::newRow("heart as text") << "I \u2764 it" << Runs{};
        QTest::newRow("keycap, not the bare digit") << "1 1\uFE0F\u20E3" << Runs{{2, 3}};
    }
    void runs() {
        QFETCH(QString, text);
        QFETCH(Runs, runs);
        QCOMPARE(emoji::runs(text), runs);
    }

    // Drawn by the comparison below in a process without the colour font, and as a
    // shot here.
    void pictures() { draw_controls(pictures_dir()); }

    void the_controls_look_the_same_without_the_emoji_font() {
        const QFileInfo fonts(qEnvironmentVariable("FONTCONFIG_FILE"));
        QVERIFY2(fonts.fileName() == "fonts.conf", "run by ctest, with the tests' font set");
        const QString plain = fonts.dir().filePath("fonts-text.conf");
        QVERIFY(QFileInfo::exists(plain));
        QTemporaryDir without;
        QTemporaryDir with;
        QProcess child;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("FONTCONFIG_FILE", plain);
        env.insert("MORVANE_PICTURES_TO", without.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"pictures"});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitCode(), 0);
        draw_controls(with.path());
        for (const char* name : {"emoji-font-sign-in.png", "emoji-font-settings.png"}) {
            const QImage a(QDir(without.path()).filePath(name));
            const QImage b(QDir(with.path()).filePath(name));
            QVERIFY2(!a.isNull() && !b.isNull(), name);
            QVERIFY2(a == b, name);
        }
    }

    void a_chat_line_draws_its_emoji_in_colour() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        auto words = scene_shot::open(engine_, LINE, "qrc:/line.qml", {{"words", "Good game 12 0"}});
        auto faces = scene_shot::open(engine_, LINE, "qrc:/line.qml",
                                      {{"words", "Good game 12 0 \U0001F600\U0001F389\u2764\uFE0F"}});
        auto* plain = quick_find::find(words.root.get(), "bubble-1");
        auto* mixed = quick_find::find(faces.root.get(), "bubble-1");
        QVERIFY(plain && mixed);
        const QImage a = words.window->grabWindow();
        const QImage b = faces.window->grabWindow();
        scene_shot::save(b, "chat-line-emoji.png");
        QCOMPARE(coloured(a, plain), 0);
        QVERIFY2(coloured(b, mixed) > 150, "the three emoji are drawn in colour");
        // The letters, digits and spaces before the emoji stand where they stand in the
        // line without them: the same font, the same advances (the emoji may make the
        // line taller, so columns are compared, not pixels).
        QCOMPARE(inked_columns(b, mixed, plain->width()), inked_columns(a, plain, plain->width()));
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(EmojiFontTest)
#include "tst_emoji_font.moc"
