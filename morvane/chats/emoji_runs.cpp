/*
 * Shows the emoji of a Qt Quick text document in the colour emoji font and leaves its other
 * characters alone. set_document() puts a highlighter on the document; Qt then hands it each
 * changed block, and emoji::runs() finds the spans to format.
 */
#include "morvane/chats/emoji_runs.h"

#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include "morvane/chats/emoji.h"

namespace morvane::chat {

namespace {

class Marks final : public QSyntaxHighlighter {
public:
    explicit Marks(QTextDocument* document) : QSyntaxHighlighter(document) {
        format_.setFontFamilies(QStringList{QString::fromUtf8(emoji::FONT.data(), qsizetype(emoji::FONT.size()))});
    }

protected:
    void highlightBlock(const QString& text) override {
        for (const auto& run : emoji::runs(text)) setFormat(int(run.start), int(run.length), format_);
    }

private:
    QTextCharFormat format_;
};

}  // namespace

EmojiRuns::EmojiRuns(QObject* parent) : QObject(parent) {}

EmojiRuns::~EmojiRuns() { delete marks_.data(); }

void EmojiRuns::set_document(QQuickTextDocument* document) {
    if (document == document_) return;
    // The old highlighter goes before the new one is made, so the document being left loses its
    // emoji formats.
    delete marks_.data();
    document_ = document;
    if (document_ && document_->textDocument()) marks_ = new Marks(document_->textDocument());
    emit documentChanged();
}

}  // namespace morvane::chat
