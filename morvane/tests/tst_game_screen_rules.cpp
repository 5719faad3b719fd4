// The rules page: the rules view's rich text from hostile and ordinary Markdown, the
// links it lets through, the house-rules line, and the header's switcher items with
// the chat's unread badge.

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "game_screen_fixture.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/game_screen/rules_view.h"

using namespace game_screen_fixture;

namespace types = morvane_api::types;

namespace {

// Every tag the view may write, and the only attributes it may carry.
const QSet<QString> TAGS = {"p", "br", "b", "i", "code", "pre", "ul", "ol", "li", "blockquote", "h3", "h4", "hr", "a"};

// Empty when the rich text holds only the view's own tags, links only to https.
QString stray_markup(const QString& html) {
    static const QRegularExpression tag(R"(<(/?)([A-Za-z0-9]+)([^>]*)>)");
    static const QRegularExpression href(R"(^ href="https://[^"]*"$)");
    static const QRegularExpression start(R"(^ start="[0-9]+"$)");
    static const QRegularExpression closed(R"(^ ?/$)");
    QString rest = html;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(2), attrs = m.captured(3);
        if (!TAGS.contains(name)) return "tag " + m.captured(0);
        const bool ok = attrs.isEmpty() || (name == "a" && href.match(attrs).hasMatch()) ||
                        (name == "ol" && start.match(attrs).hasMatch()) ||
                        ((name == "br" || name == "hr") && closed.match(attrs).hasMatch());
        if (!ok) return "attributes " + m.captured(0);
        rest.replace(m.captured(0), "");
    }
    // Outside the tags only text: any "<" left over is a tag the pattern missed.
    if (rest.contains('<') || rest.contains('>')) return "text " + rest;
    return {};
}

types::StartOption option(std::string key, std::string description, Json fallback, bool house = true) {
    types::StartOption o;
    o.key = std::move(key);
    o.label = "Label of " + o.key;
    o.description = std::move(description);
    o.type = fallback.is_boolean() ? "toggle" : "choice";
    o.default_value = std::move(fallback);
    o.house_rule = house;
    if (o.type == "choice")
        for (const char* v : {"slow", "fast"}) {
            types::StartChoice c;
            c.value = v;
            c.label = v;
            o.choices.push_back(c);
        }
    return o;
}

}  // namespace

class GameScreenRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // Raw HTML, links of every form, images and "](" in code all end up inert.
    void hostile_markdown_is_inert_data() {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("shows");   // in the rich text, as written there
        QTest::addColumn<QString>("absent");  // never in the rich text
        QTest::newRow("html block") << "<script>alert(1)</script>" << "&lt;script&gt;alert(1)&lt;/script&gt;"
                                    << "<script";
        QTest::newRow("html inline") << "Take <b onclick=\"x()\">two</b> turns" << "&lt;b onclick=&quot;x()&quot;&gt;two"
                                     << "<b ";
        QTest::newRow("raw image tag") << "<img src=\"https://morvane.app/x.png\">" << "&lt;img src=" << "<img";
        QTest::newRow("javascript link") << "[win](javascript:alert(1))" << "win" << "javascript";
        QTest::newRow("JavaScript in capitals") << "[win](JavaScript:alert(1))" << "win" << "href";
        QTest::newRow("data link") << "[win](data:text/html,hi)" << "win" << "href";
        QTest::newRow("plain http link") << "[win](http://morvane.app/)" << "win" << "href";
        QTest::newRow("reference link") << "[win][r]\n\n[r]: javascript:alert(1)" << "win" << "javascript";
        QTest::newRow("javascript autolink") << "<javascript:alert(1)>" << "javascript:alert(1)" << "href";
        QTest::newRow("image") << "![the board](https://morvane.app/board.png)" << "the board" << "board.png";
        QTest::newRow("image in a link") << "[![pic](https://x.example/p.png)](https://morvane.app/)" << "pic"
                                         << "p.png";
        QTest::newRow("link brackets in code") << "`[a](https://x.example)`" << "<code>[a](https://x.example)</code>"
                                               << "href";
        QTest::newRow("code block") << "```\n<i>a</i> ](b)\n```" << "<pre>&lt;i&gt;a&lt;/i&gt; ](b)</pre>" << "<i>";
        QTest::newRow("entity") << "&lt;b&gt; and &amp;" << "&lt;b&gt; and &amp;" << "<b>";
        QTest::newRow("quote in an address") << "[x](https://morvane.app/\"onmouseover=\"y)" << "x"
                                             << "onmouseover=\"";
    }
    void hostile_markdown_is_inert() {
        QFETCH(QString, markdown);
        const QString html = morvane::rules::view(markdown.toStdString());
        QVERIFY2(stray_markup(html).isEmpty(), qPrintable(stray_markup(html) + " in " + html));
        QFETCH(QString, shows);
        QVERIFY2(html.contains(shows), qPrintable(html));
        QFETCH(QString, absent);
        QVERIFY2(!html.contains(absent, Qt::CaseInsensitive), qPrintable(html));
    }

    // What the rules are written with shows as such; https links stay links.
    void ordinary_markdown_data() {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("html");
        QTest::newRow("heading and paragraph") << "# Aim\n\nFour in a row wins." << "<h3>Aim</h3><p>Four in a row wins.</p>";
        QTest::newRow("lower heading") << "### Ties" << "<h4>Ties</h4>";
        QTest::newRow("tight list") << "- drop\n- wait" << "<ul><li>drop</li><li>wait</li></ul>";
        QTest::newRow("ordered from 3") << "3. three\n4. four" << "<ol start=\"3\"><li>three</li><li>four</li></ol>";
        QTest::newRow("emphasis") << "*one* **two** `three`" << "<p><i>one</i> <b>two</b> <code>three</code></p>";
        QTest::newRow("https link") << "[help](https://morvane.app/help)"
                                    << "<p><a href=\"https://morvane.app/help\">help</a></p>";
        QTest::newRow("a less-than sign") << "2 < 3" << "<p>2 &lt; 3</p>";
        QTest::newRow("soft and hard breaks") << "a\nb  \nc" << "<p>a b<br/>c</p>";
        QTest::newRow("quote") << "> mind the clock" << "<blockquote><p>mind the clock</p></blockquote>";
        QTest::newRow("empty") << "" << "";
    }
    void ordinary_markdown() {
        QFETCH(QString, markdown);
        QTEST(morvane::rules::view(markdown.toStdString()), "html");
    }

    // A pressed link opens only when it is a trusted address; these never reach the
    // browser.
    void untrusted_links_are_not_opened_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("another host") << "https://evil.example/win";
        QTest::newRow("a look-alike host") << "https://morvane.app.evil.example/";
        QTest::newRow("plain http") << "http://morvane.app/help";
        QTest::newRow("javascript") << "javascript:alert(1)";
        QTest::newRow("a user part") << "https://ann@morvane.app/";
    }
    void untrusted_links_are_not_opened() {
        QFETCH(QString, address);
        QVERIFY(!morvane::rules::follow(address));
    }

    void house_rules_words() {
        const std::vector<types::StartOption> options = {
            option("gravity", "Discs float", Json(true)),
            option("pace", "", Json("slow")),
            option("size", "Big board", Json(false), false),
        };
        namespace hr = morvane::house_rules;
        // Nothing changed: the standard rules.
        QCOMPARE(hr::described(options, Json::object()), "Standard rules");
        QCOMPARE(hr::described(options, Json{{"gravity", true}, {"size", true}}), "Standard rules");
        // Changed ones in the type's order; a missing description gives the label.
        QCOMPARE(hr::described(options, Json{{"pace", "fast"}, {"gravity", false}}), "Discs float, Label of pace");
        // A value the option does not know counts as its default.
        QCOMPARE(hr::described(options, Json{{"pace", "sideways"}}), "Standard rules");
        // A type without house rules has no line at all.
        QCOMPARE(hr::described(std::vector{options[2]}, Json{{"size", true}}), "");
        morvane_kit::text::set_language("fr");
        QCOMPARE(hr::described(options, Json::object()), "Règles standard");
        morvane_kit::text::set_language("en");
    }

    // The chat item carries the unread count while the chat is not shown.
    void the_switcher_items_and_the_badge() {
        Fixture fx;
        fx.desk.edit().set_player("p-ann");
        fx.server.answer("POST", "/games/state", ok(state(3)));
        auto screen = fx.open();
        // Before a state: only the rules item.
        QCOMPARE(screen->panel_items().size(), 1);
        QTRY_VERIFY(!screen->loading());
        auto badge = [&](int i) { return screen->panel_items().at(i).toMap().value("badge").toString(); };
        QCOMPARE(screen->panel_items().size(), 2);
        QCOMPARE(screen->panel_items().at(0).toMap().value("icon").toString(), "message-square");
        QCOMPARE(screen->panel_items().at(1).toMap().value("icon").toString(), "book-open");
        QCOMPARE(badge(0), "");
        screen->set_unread(12);
        QCOMPARE(badge(0), "12");
        screen->panel_item(1);
        QCOMPARE(badge(0), "12");
        QSignalSpy focus(screen.get(), &gs::GameScreen::focus_asked);
        screen->panel_item(0);
        QCOMPARE(focus.size(), 1);
        QVERIFY(screen->panel_items().at(0).toMap().value("selected").toBool());
        QCOMPARE(badge(0), "");
        screen->panel_item(0);
        QCOMPARE(badge(0), "12");
    }
};

QTEST_MAIN(GameScreenRules)
#include "tst_game_screen_rules.moc"
