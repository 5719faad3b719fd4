#pragma once

// The operators' card of invite requests: visitors who left their address and a note
// to be let in. "Invite" gives the address a Beta invite; "Close request" closes one
// whose address already has an account or a waiting invite. The server decides which
// and answers with the request's new state. The shell makes the view for a signed-in
// operator, reloads it when the operators' view is shown and drops it on sign-out.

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
#include "morvane-api/types/friend_and_invite_requests.h"
#include "morvane-api/types/friend_records.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/admin/admin.h"
#include "morvane/shell/task_slot.h"

namespace morvane::invite_requests {

namespace types = morvane_api::types;

// One request as its row shows it.
struct Row {
    std::string email;
    std::string note;   // trimmed of white space
    std::string asked;  // how long ago
    std::uint64_t number = 0;
    // "invite_requests.has_account" or "invite_requests.has_beta_invite"; none else.
    std::optional<std::string_view> already_key;
    bool operator==(const Row&) const = default;
};

// One row per request, in order; `now` is Unix seconds.
std::vector<Row> rows(std::span<const types::InviteRequest> requests, std::int64_t now);

// The list after the server's answer to an invite: a closed request leaves, the
// answered one takes what the answer says the address has (a waiting Beta invite
// when it says nothing); the rest stay as they were.
std::vector<types::InviteRequest> answered(std::vector<types::InviteRequest> requests,
                                           const types::AnsweredInviteRequest& answer);

class InviteRequests : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell for an operator")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString lead READ lead NOTIFY changed)
    Q_PROPERTY(QString count READ count NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ row_model CONSTANT)
public:
    using Client = morvane_api::client::Client;

    // Starts the first load at once.
    explicit InviteRequests(Client client, const morvane_kit::WallClock& clock = morvane_kit::wall_clock(),
                            QObject* parent = nullptr);

    // Reads the list again; a load still running is dropped.
    void load();
    // The row's button: invites or closes; nothing while that request's answer is due.
    void invite(std::uint64_t number);
    // The card for the dashboard's and admin page's stack (its QML and this view), or
    // none for a player who is no operator or while no request is listed.
    std::optional<QVariantMap> card(bool visible);

    const std::vector<types::InviteRequest>& requests() const { return requests_; }
    const std::set<std::uint64_t>& working() const { return working_; }
    const std::map<std::uint64_t, std::string>& errors() const { return errors_; }
    bool loading() const { return loading_.running(); }

    QString title() const;
    QString lead() const;
    QString count() const { return QString::number(requests_.size()); }
    morvane_kit::ui::KeyedListModel* row_model() { return &rows_; }

    // The number as the row's key holds it.
    Q_INVOKABLE void inviteClicked(const QString& number);

signals:
    // A refusal that ends the operator's view (signed out, no longer an operator):
    // the shell handles it as the admin page's.
    void refused(const morvane::admin::Failed& event);

private:
    void settle() override;

    Client client_;
    const morvane_kit::WallClock* clock_;
    std::vector<types::InviteRequest> requests_;
    shell::TaskSlot loading_;
    std::set<std::uint64_t> working_;
    std::map<std::uint64_t, std::string> errors_;
    morvane_kit::ui::KeyedListModel rows_;
};

// Whether the error takes the operator's view away, so the shell must hear of it.
bool ends_operator_view(const morvane_api::client::Error& error);

}  // namespace morvane::invite_requests
