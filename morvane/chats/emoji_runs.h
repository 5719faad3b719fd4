#pragma once

// Draws the emoji of a read-only text edit's plain text in the colour emoji font and
// leaves every other character (spaces and digits too) in the text's own font.
//
//   TextEdit { id: body; textFormat: TextEdit.PlainText; readOnly: true
//              EmojiRuns { document: body.textDocument } }

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

class QSyntaxHighlighter;

namespace morvane::chat {

class EmojiRuns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE set_document NOTIFY documentChanged)
public:
    explicit EmojiRuns(QObject* parent = nullptr);
    ~EmojiRuns() override;

    QQuickTextDocument* document() const { return document_; }
    void set_document(QQuickTextDocument* document);

signals:
    void documentChanged();

private:
    QPointer<QQuickTextDocument> document_;
    // Owned by the document it marks; gone with it.
    QPointer<QSyntaxHighlighter> marks_;
};

}  // namespace morvane::chat
