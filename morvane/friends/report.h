#pragma once

// Reporting a player of a game: pick a reason, add a line if wanted, send; the server
// answers a second report of the same player in the same game with "already_reported",
// which counts as done. The sent view may offer to block the player too.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-kit/base/view_model.h"

namespace morvane::report {

// The opener's follow-ups: `done` once the report is recorded, `block` (when given)
// from the sent view's block button.
struct After {
    std::shared_ptr<std::function<void()>> done;
    std::shared_ptr<std::function<void()>> block;
};

// The reasons in the order of their radio buttons.
inline constexpr std::string_view REASONS[] = {"never_moves", "picture_or_name", "other"};

// The reason's code and the trimmed note, when they make a report that may be sent.
std::optional<std::pair<std::string_view, std::string>> sendable(std::optional<std::size_t> reason,
                                                                 std::string_view note);

class ReportForm : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a screen")
    Q_PROPERTY(int reason READ reason_index NOTIFY changed)  // -1 until chosen
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool canSend READ can_send NOTIFY changed)
    Q_PROPERTY(bool sent READ is_sent NOTIFY changed)
    Q_PROPERTY(bool offersBlock READ offers_block CONSTANT)
    Q_PROPERTY(QVariantList reasons READ reasons NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
public:
    ReportForm(morvane_api::client::Client client, std::string game_id, std::string player_id, std::string name,
               After after, QObject* parent = nullptr);

    int reason_index() const { return reason_ ? int(*reason_) : -1; }
    QString note() const { return note_; }
    QString error() const { return error_.value_or(QString()); }
    bool sending() const { return sending_; }
    bool can_send() const { return !sending_ && sendable(reason_, note_.toStdString()).has_value(); }
    bool is_sent() const { return sent_.has_value(); }
    bool offers_block() const { return after_.block != nullptr; }
    QVariantList reasons() const;
    QVariantMap words() const;
    const std::optional<std::string>& sent_key() const { return sent_; }

    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void set_note(const QString& text);
    Q_INVOKABLE void send();
    Q_INVOKABLE void block();
    // Cancel and Done.
    Q_INVOKABLE void close();

signals:
    // The dialog goes; its owner lets the form go with it.
    void closed();
    // An information toast.
    void notice(const QString& message);

private:
    morvane_api::client::Client client_;
    std::string game_id_;
    std::string player_id_;
    std::string name_;
    After after_;
    std::optional<std::size_t> reason_;
    QString note_;
    std::optional<QString> error_;
    std::optional<std::string> sent_;
    bool sending_ = false;
};

}  // namespace morvane::report
