// Every text element in the project's QML names its format. Left at its default a Text
// guesses rich text from anything that looks like a tag, so a name such as
// `<img src="http://…">` would be drawn as markup and its image fetched. Plain text is
// the rule; the few texts that render markup on purpose say StyledText or RichText
// beside a comment on why that is safe.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

enum class Kind { Name, Punct, Comment, String };

struct Token {
    Kind kind;
    QStringView text;
    int line;      // where it starts, from 1
    int end_line;  // where it ends
};

bool name_start(QChar c) { return c.isLetter() || c == '_' || c == '$'; }
bool name_char(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; }

// A `/` after one of these starts a regular expression, not a division.
bool before_regex(const Token* previous) {
    if (!previous) return true;
    if (previous->kind == Kind::Name) return previous->text == u"return" || previous->text == u"typeof";
    return previous->kind == Kind::Punct && QStringLiteral("(,=:[!&|?{};+-*%<>~^").contains(previous->text);
}

// Names, punctuation, comments and string literals, with their lines; white space is
// dropped. Strings, comments and regular expressions are whole tokens, so the braces
// inside them never count.
std::vector<Token> tokens(const QString& source) {
    std::vector<Token> out;
    const qsizetype n = source.size();
    int line = 1;
    qsizetype last = -1;  // the last token that is not a comment
    auto push = [&](Kind kind, qsizetype from, qsizetype to) {
        const QStringView text = QStringView(source).mid(from, to - from);
        const int lines = int(text.count('\n'));
        out.push_back({kind, text, line, line + lines});
        line += lines;
        if (kind != Kind::Comment) last = qsizetype(out.size()) - 1;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = source[i];
        const QChar next = i + 1 < n ? source[i + 1] : QChar();
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (c == '/' && next == '/') {
            qsizetype j = source.indexOf('\n', i);
            if (j < 0) j = n;
            push(Kind::Comment, i, j);
            i = j;
        } else if (c == '/' && next == '*') {
            qsizetype j = source.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            push(Kind::Comment, i, j);
            i = j;
        } else if (c == '"' || c == '\'' || c == '`' || (c == '/' && before_regex(last < 0 ? nullptr : &out[last]))) {
            qsizetype j = i + 1;
            while (j < n && source[j] != c && (c != '/' || source[j] != '\n')) j += source[j] == '\\' ? 2 : 1;
            j = std::min(j + 1, n);
            push(Kind::String, i, j);
            i = j;
        } else if (name_start(c)) {
            qsizetype j = i + 1;
            while (j < n && name_char(source[j])) ++j;
            push(Kind::Name, i, j);
            i = j;
        } else {
            push(Kind::Punct, i, i + 1);
            ++i;
        }
    }
    return out;
}

// The element types whose text has a format.
bool has_format(QStringView type) {
    return type == u"Text" || type == u"Label" || type == u"TextEdit" || type == u"TextArea";
}

struct Element {
    QString type;
    int line = 0;
    bool text = false;
    int format_line = 0;
    QString format;
};

struct Scan {
    std::vector<Element> elements;
    // The lines on which a comment ends.
    QSet<int> comments;
};

struct Finding {
    int line;
    QString why;
};

// Each object declaration (a capitalised, maybe qualified, type name before `{`) with
// the `textFormat` given in its own body, not in a child's.
Scan scan(const QString& source) {
    const std::vector<Token> all = tokens(source);
    Scan out;
    std::vector<int> open;  // per open brace: its element's index, or -1 for a block
    auto previous = [&](std::size_t k) {
        qsizetype j = qsizetype(k) - 1;
        while (j >= 0 && all[j].kind == Kind::Comment) --j;
        return j;
    };
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Token& t = all[k];
        if (t.kind == Kind::Comment) {
            out.comments.insert(t.end_line);
        } else if (t.kind == Kind::Punct && t.text == u"{") {
            const qsizetype j = previous(k);
            bool declaration = j >= 0 && all[j].kind == Kind::Name && all[j].text.front().isUpper();
            qsizetype first = j;
            // A qualified type, such as Basic.Label.
            while (declaration && first >= 2 && all[first - 1].text == u"." && all[first - 2].kind == Kind::Name)
                first -= 2;
            // `a.b.Text {` ends in a member, never a type: its start is no name.
            if (declaration && first >= 1 && all[first - 1].text == u".") declaration = false;
            open.push_back(declaration ? int(out.elements.size()) : -1);
            if (declaration) out.elements.push_back({all[j].text.toString(), all[first].line, has_format(all[j].text)});
        } else if (t.kind == Kind::Punct && t.text == u"}") {
            if (!open.empty()) open.pop_back();
        } else if (t.kind == Kind::Name && t.text == u"textFormat" && !open.empty() && open.back() >= 0) {
            const qsizetype j = previous(k);
            const bool member = j >= 0 && all[j].text == u".";
            if (member || k + 1 >= all.size() || all[k + 1].text != u":") continue;
            Element& e = out.elements[open.back()];
            e.format_line = t.line;
            // The value: what follows on the binding's line, up to a `;` or a `}`.
            e.format.clear();
            for (std::size_t v = k + 2; v < all.size() && all[v].line == t.line; ++v) {
                if (all[v].kind == Kind::Punct && (all[v].text == u";" || all[v].text == u"}")) break;
                if (all[v].kind != Kind::Comment) e.format += all[v].text;
            }
        }
    }
    return out;
}

// What is wrong with the text elements in one QML source, by line. A comment explains a
// rich format when it ends on the binding's line, the line above it, or the line above
// the element.
std::vector<Finding> check(const QString& source) {
    static const QRegularExpression rich(QStringLiteral("\\b(StyledText|RichText)\\b"));
    static const QRegularExpression guessed(QStringLiteral("\\b(AutoText|MarkdownText)\\b"));
    static const QRegularExpression plain(QStringLiteral("^(Text|TextEdit)\\.PlainText$"));
    const Scan found = scan(source);
    std::vector<Finding> out;
    for (const Element& e : found.elements) {
        if (!e.text) continue;
        const bool explained = found.comments.contains(e.format_line) || found.comments.contains(e.format_line - 1) ||
                               found.comments.contains(e.line - 1);
        if (e.format_line == 0)
            out.push_back({e.line, e.type + " leaves textFormat at its default"});
        else if (guessed.match(e.format).hasMatch())
            out.push_back({e.format_line, e.type + " guesses or renders markup: " + e.format});
        else if (rich.match(e.format).hasMatch()) {
            if (!explained) out.push_back({e.format_line, e.type + " renders markup without a comment on why"});
        } else if (!plain.match(e.format).hasMatch())
            out.push_back({e.format_line, e.type + " has a format that cannot be checked: " + e.format});
    }
    return out;
}

// The QML sources under the project's root; build trees (a CMakeCache.txt) and hidden
// folders are not the project's.
QStringList project_qml(const QString& root) {
    QStringList files;
    std::vector<QString> folders{root};
    while (!folders.empty()) {
        const QDir dir(folders.back());
        folders.pop_back();
        if (dir.exists(QStringLiteral("CMakeCache.txt"))) continue;
        for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
            if (info.isDir() && !info.isSymLink()) folders.push_back(info.filePath());
            else if (info.isFile() && info.suffix() == u"qml") files << info.filePath();
        }
    }
    files.sort();
    return files;
}

}  // namespace

class QmlPlainTextTest : public QObject {
    Q_OBJECT

private slots:
    void findings_data() {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QList<int>>("lines");

        QTest::newRow("plain text passes") << "Item {\n    Text {\n        textFormat: Text.PlainText\n        text: name\n    }\n}\n"
                                           << QList<int>{};
        QTest::newRow("default format fails") << "Item {\n    Text {\n        text: name\n    }\n}\n" << QList<int>{2};
        QTest::newRow("a child's format is not its parent's")
            << "Text {\n    text: a\n    Text {\n        textFormat: Text.PlainText\n    }\n}\n" << QList<int>{1};
        QTest::newRow("a parent's format is not its child's")
            << "Text {\n    textFormat: Text.PlainText\n    Text {\n        text: b\n    }\n}\n" << QList<int>{3};
        QTest::newRow("nested in other elements and grouped properties")
            << "Item {\n    Row {\n        font { bold: true }\n        Text { textFormat: Text.PlainText }\n"
               "        Rectangle { Text { text: c } }\n    }\n}\n"
            << QList<int>{5};
        QTest::newRow("one-line elements")
            << "Row { Text { text: a; textFormat: Text.PlainText } Text { text: b } }\n" << QList<int>{1};
        QTest::newRow("inline component and delegate")
            << "Item {\n    component Caption: Text {\n        text: a\n    }\n    ListView {\n"
               "        delegate: Label { text: modelData }\n    }\n    Caption { text: b }\n}\n"
            << QList<int>{2, 6};
        QTest::newRow("qualified types and other formatted types")
            << "Item {\n    Basic.Label { text: a }\n    QQC.TextArea { textFormat: TextEdit.PlainText }\n"
               "    TextEdit {\n        text: b\n    }\n}\n"
            << QList<int>{2, 4};
        QTest::newRow("types without a format are not text elements")
            << "Item {\n    TextInput { text: a }\n    TextField { text: b }\n    TextMetrics { text: c }\n}\n"
            << QList<int>{};
        QTest::newRow("braces and names in strings and comments")
            << "Item {\n    // Text { text: a }\n    /* Text {\n    } */\n    property string s: \"Text { }\"\n"
               "    property string t: 'Text {'\n    Text {\n        textFormat: Text.PlainText\n"
               "        text: \"}\" + '}' + `}`\n    }\n}\n"
            << QList<int>{};
        QTest::newRow("script blocks, object literals and regular expressions")
            << "Item {\n    function f() { if (x) { return { Text: 1 } } else { return /[{]/.test(s) } }\n"
               "    onClicked: { var o = { a: { b: 1 } } }\n    Text {\n        text: a\n    }\n}\n"
            << QList<int>{4};
        QTest::newRow("enum values and property types are no elements")
            << "Item {\n    property Text shown\n    property int w: Text.Wrap\n    Text {\n"
               "        wrapMode: Text.Wrap; textFormat: Text.PlainText\n    }\n}\n"
            << QList<int>{};
        QTest::newRow("rich text beside a comment passes")
            << "Item {\n    // Rendered from our own escaped HTML: nothing is fetched.\n    Text {\n"
               "        textFormat: Text.RichText\n    }\n    Text {\n        // Only <b> and <i> from our words.\n"
               "        textFormat: Text.StyledText\n    }\n    Text {\n        textFormat: Text.RichText  // our own HTML\n    }\n}\n"
            << QList<int>{};
        QTest::newRow("rich text without a comment fails")
            << "Item {\n    Text {\n        text: a\n        textFormat: Text.RichText\n    }\n}\n" << QList<int>{4};
        QTest::newRow("a comment further up does not count")
            << "Item {\n    // About the row.\n    Row {}\n    Text {\n        text: a\n        textFormat: Text.StyledText\n    }\n}\n"
            << QList<int>{6};
        QTest::newRow("guessed, Markdown and bound formats fail")
            << "Item {\n    // Guessed.\n    Text { textFormat: Text.AutoText }\n    // Markdown.\n"
               "    Text { textFormat: Text.MarkdownText }\n    Text { textFormat: root.format }\n}\n"
            << QList<int>{3, 5, 6};
        QTest::newRow("a member named textFormat is no binding")
            << "Item {\n    Text {\n        onCompleted: other.textFormat = Text.PlainText\n    }\n}\n" << QList<int>{2};
    }

    void findings() {
        QFETCH(QString, qml);
        QFETCH(QList<int>, lines);
        QList<int> got;
        QStringList why;
        for (const Finding& f : check(qml)) {
            got << f.line;
            why << QString::number(f.line) + ": " + f.why;
        }
        QVERIFY2(got == lines, qPrintable(why.join("; ")));
    }

    // The project's own QML, every file of it.
    void project() {
        const QString root = QStringLiteral(MORVANE_SOURCE_ROOT);
        const QStringList files = project_qml(root);
        // The scan must have reached the kit's controls, or it looked in the wrong place.
        QVERIFY2(files.contains(QDir(root).filePath("morvane-kit/ui/qml/Pill.qml")), qPrintable(root));
        QStringList failures;
        for (const QString& path : files) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString relative = QDir(root).relativeFilePath(path);
            for (const Finding& f : check(QString::fromUtf8(file.readAll())))
                failures << relative + ":" + QString::number(f.line) + ": " + f.why;
        }
        // Each on its own line: a test message is cut at a thousand characters.
        for (const QString& failure : failures) qInfo().noquote() << failure;
        QVERIFY2(failures.isEmpty(), qPrintable(QString::number(failures.size()) + " text elements, listed above; the first: " +
                                                failures.value(0)));
    }
};

QTEST_APPLESS_MAIN(QmlPlainTextTest)
#include "tst_qml_plain_text.moc"
