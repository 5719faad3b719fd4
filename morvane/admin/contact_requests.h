#pragma once

// The operators' card of messages that visitors sent through the web site's contact
// form: the address, a topic, how long ago and the message; the address can be copied
// to answer from one's own mail, then the message is marked answered and leaves the
// list. Messages and addresses come from the public web and are shown as plain text.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-api/types/contact_requests.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/admin/admin.h"
#include "morvane/shell/task_slot.h"

namespace morvane::contact_requests {

namespace types = morvane_api::types;

struct Row {
    std::string email;
    std::string message;  // trimmed of white space
    std::string ago;
    std::string_view topic_key;
    std::uint64_t number = 0;
    bool operator==(const Row&) const = default;
};

// The label key of a topic: "payment" and "press" have their own, anything else is
// "other"; compared exactly.
std::string_view topic_key(std::string_view topic);
// One row per request, in order; `now` is Unix seconds, read once for all rows.
std::vector<Row> rows(std::span<const types::ContactRequest> requests, std::int64_t now);
// The list without the requests of that number, the others in order.
std::vector<types::ContactRequest> without(std::vector<types::ContactRequest> requests, std::uint64_t number);

class ContactRequests : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell for an operator")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString lead READ lead NOTIFY changed)
    Q_PROPERTY(QString count READ count NOTIFY changed)
    Q_PROPERTY(QString copyText READ copy_text NOTIFY changed)
    Q_PROPERTY(QString answeredText READ answered_text NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ row_model CONSTANT)
public:
    using Client = morvane_api::client::Client;

    // Starts the first load at once.
    explicit ContactRequests(Client client, const morvane_kit::WallClock& clock = morvane_kit::wall_clock(),
                             QObject* parent = nullptr);

    // Reads the list again; a load still running is dropped.
    void load();
    // Marks the message answered; nothing while that mark is on its way.
    void answered(std::uint64_t number);
    // The card for the dashboard's and admin page's stack, or none for a player who is
    // no operator or while no message is listed.
    std::optional<QVariantMap> card(bool admin);

    const std::vector<types::ContactRequest>& requests() const { return requests_; }
    const std::set<std::uint64_t>& answering() const { return answering_; }
    const std::map<std::uint64_t, std::string>& failures() const { return failures_; }
    bool loading() const { return loading_.running(); }

    QString title() const;
    QString lead() const;
    QString count() const { return QString::number(requests_.size()); }
    QString copy_text() const;
    QString answered_text() const;
    morvane_kit::ui::KeyedListModel* row_model() { return &rows_; }

    // The rows' buttons, by the number as the row's key holds it.
    Q_INVOKABLE void copyClicked(const QString& number) const;
    Q_INVOKABLE void answeredClicked(const QString& number);

signals:
    // A refusal that ends the operator's view (signed out, no longer an operator):
    // the shell handles it as the admin page's.
    void refused(const morvane::admin::Failed& event);

private:
    const types::ContactRequest* find(const QString& number) const;
    void settle() override;

    Client client_;
    const morvane_kit::WallClock* clock_;
    std::vector<types::ContactRequest> requests_;
    shell::TaskSlot loading_;
    std::set<std::uint64_t> answering_;
    std::map<std::uint64_t, std::string> failures_;
    morvane_kit::ui::KeyedListModel rows_;
};

}  // namespace morvane::contact_requests
