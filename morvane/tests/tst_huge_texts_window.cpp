// Names and chat lines of a megabyte each, as only a hostile or broken server sends
// them: they are read cut, so the friends page and its chat are drawn at once, the
// cut ones ending in "…".

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-api/json/record.h"
#include "morvane-api/types/friends.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/tests/friends_page_host.h"
#include "morvane/tests/friends_page_scene.h"
#include "quick_find.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace friends_host;
using quick_find::find;
using quick_find::shown;
namespace json = morvane_api::json;

namespace {

const std::string PAGE = friends_scene::page_window(680);
constexpr int MEGABYTE = 1 << 20;
constexpr int LINES = 12;

// A megabyte of text in a few scripts, so that a cut falls inside a character of
// several bytes as well.
QByteArray huge(const char* start) {
    QByteArray text(start);
    text += ": ";
    const QByteArray filler = QByteArray("word ") + "ord\xc3\xa5 " + "\xe2\x82\xac " + "\xf0\x9f\x99\x82 ";
    while (text.size() < MEGABYTE) text += filler;
    return text;
}

}  // namespace

class HugeTextsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        friends_scene::init(engine_);
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    void megabyte_names_and_lines_are_drawn_cut() {
        Shell shell;
        // The circle as the server sends it, read as the shell reads it.
        QByteArray friends = "[";
        for (const char* id : {"ann", "bo", "cy", "dee", "eve"}) {
            if (friends.size() > 1) friends += ",";
            friends += "{\"id\":\"" + QByteArray(id) + "\",\"name\":\"" + huge(id) + "\",\"chat_id\":\"room " + id +
                       "\",\"online\":true}";
        }
        friends += "]";
        auto read = json::read<std::vector<morvane_api::types::Friend>>(friends.toStdString());
        QVERIFY2(read, read ? "" : read.error().message.c_str());
        shell.circle.friends = std::move(*read);
        QByteArray messages = "[";
        for (int i = 1; i <= LINES; ++i) {
            if (i > 1) messages += ",";
            messages += message_json(std::uint64_t(i), i % 2 ? "ann" : "me", huge("line").constData());
        }
        messages += "]";
        shell.server.answer("GET", "/chats/room ann",
                            json_reply(R"({"messages":)" + messages + R"(,"lines":[],"read_position":0,"unread":0,"games":[]})"));

        shell.render();
        auto* page = shell.page();
        page->chat_with("ann");
        QTRY_COMPARE_WITH_TIMEOUT(page->friend_chat()->chat_room().chat().messages.size(), std::size_t(LINES), 20000);
        shell.render();
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/huge_texts.qml", {{"page", QVariant::fromValue(page)}});
        auto* root = view.root.get();
        // Ready once lines in sight and every name are drawn; at this size it takes
        // a moment on a loaded machine, where a megabyte a line took over a minute.
        const auto drawn_line = [&]() -> QQuickItem* {
            for (int i = 1; i <= LINES; ++i)
                if (shown(root, "bubble-" + QString::number(i))) return find(root, "bubble-" + QString::number(i));
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(drawn_line(), 20000);
        for (const char* id : {"ann", "bo", "cy", "dee", "eve"}) {
            auto* name = find(root, QString("friend-name-text-") + id);
            QVERIFY(name);
            const QString text = name->property("text").toString();
            QVERIFY2(text.startsWith(id) && text.endsWith(QChar(0x2026)), qPrintable(text.left(40)));
            QVERIFY(text.toUcs4().size() == qsizetype(json::name_length) + 1);
        }
        const QString line = drawn_line()->property("text").toString();
        QVERIFY(line.startsWith("line") && line.endsWith(QChar(0x2026)));
        QCOMPARE(line.toUcs4().size(), qsizetype(json::line_length) + 1);
        QVERIFY(!line.contains(QChar::ReplacementCharacter));
        scene_shot::save(view.window->grabWindow(), "huge_texts_friends_page.png");
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(HugeTextsWindowTest)
#include "tst_huge_texts_window.moc"
