#pragma once

// What QML reads of the hosted table: the board's document and the table object it
// binds to, the headline, the tags and actions as keyed lists (so delegates keep their
// focus across redraws), and the size the host gives the board.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/keyed_list_model.h"

namespace morvane::game_screen {

class TableBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    Q_PROPERTY(QUrl viewUrl READ view_url CONSTANT)
    Q_PROPERTY(QObject* table READ table CONSTANT)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(double wide READ wide NOTIFY changed)  // -1: the table asks for no width
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* tags READ tags CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* actions READ actions CONSTANT)
public:
    TableBridge(morvane_kit::protocol::TableHandle& table, QUrl view, QObject* parent = nullptr);

    QUrl view_url() const { return view_; }
    QObject* table() const { return table_.view(); }
    QString headline() const { return headline_; }
    double wide() const { return wide_; }
    morvane_kit::ui::KeyedListModel* tags() { return &tags_; }
    morvane_kit::ui::KeyedListModel* actions() { return &actions_; }

    // The host's size; the handle passes on only real changes.
    Q_INVOKABLE void fit(double width, double height);
    // An action button: the table acts by the action's name.
    Q_INVOKABLE void act(const QString& name);
    // Reads the table again after it or the screen changed.
    void refresh();

signals:
    void changed();

private:
    morvane_kit::protocol::TableHandle& table_;
    QUrl view_;
    QString headline_;
    double wide_ = -1;
    morvane_kit::ui::KeyedListModel tags_;
    morvane_kit::ui::KeyedListModel actions_;
};

}  // namespace morvane::game_screen
