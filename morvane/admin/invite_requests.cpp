/*
 * Keeps the list of invite requests, sends the operator's answers to the server and shows the
 * result as keyed rows. load replaces the list, invite changes it by the server's answer, and both
 * end in notify, while settle rebuilds the rows from the list, the pending numbers and the errors.
 * Those three are tied together by the request number, which is also the row's key. Errors that
 * end the operator's view are passed on through the refused signal.
 */
#include "morvane/admin/invite_requests.h"

#include <algorithm>

#include "morvane-api/log/log.h"
#include "morvane-api/types/open_seat_search.h"
#include "morvane/dashboard/row.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::invite_requests {

namespace {

using morvane_api::client::Error;
using morvane_api::client::Result;
namespace log = morvane_api::log;

constexpr std::string_view TARGET = "morvane::invite_requests";

QString q(const std::string& s) { return QString::fromStdString(s); }

std::int64_t seconds_of(const morvane_api::json::Timestamp& t) { return t.seconds.time_since_epoch().count(); }

}  // namespace

// Just two cases count: being signed out, and a server error with the code not_an_admin. Other
// errors leave the view in place and are shown or logged where they occur.
bool ends_operator_view(const Error& error) {
    if (error.is<Error::SignedOut>()) return true;
    const auto* server = error.get<Error::Server>();
    return server && server->code == "not_an_admin";
}

std::vector<Row> rows(std::span<const types::InviteRequest> requests, std::int64_t now) {
    std::vector<Row> out;
    out.reserve(requests.size());
    for (const auto& r : requests) {
        Row row{r.email, std::string(types::trim_white_space(r.note)), dashboard::row::ago(seconds_of(r.asked_at), now),
                r.number, std::nullopt};
        // The key decides more than the text: settle also takes the button's label and variant
        // from whether it is set. It stays empty for a request with neither state.
        if (r.already == types::Already::Account) row.already_key = "invite_requests.has_account";
        if (r.already == types::Already::BetaInvite) row.already_key = "invite_requests.has_beta_invite";
        out.push_back(std::move(row));
    }
    return out;
}

// Takes the list by value so that a caller can move its own in and assign the result back, as
// invite does.
std::vector<types::InviteRequest> answered(std::vector<types::InviteRequest> requests,
                                           const types::AnsweredInviteRequest& answer) {
    types::apply_answered(requests, answer);
    return requests;
}

// Just the clock's address is kept, so the clock must outlive this view.
InviteRequests::InviteRequests(Client client, const morvane_kit::WallClock& clock, QObject* parent)
    : ViewModel(parent), client_(std::move(client)), clock_(&clock), rows_(this) {
    load();
}

void InviteRequests::load() {
    // The slot owns the continuation's context: a newer load drops the older answer.
    auto* task = loading_.start();
    client_.get<std::vector<types::InviteRequest>>("/admin/invite-requests")
        .then(task, [this, task](Result<std::vector<types::InviteRequest>> answer) {
            // When the slot no longer holds this task, the answer is ignored before it can touch
            // the list or the errors.
            if (!loading_.finish(task)) return;
            if (answer) {
                // Drops errors of requests that are no longer listed. This must come before the
                // move below, because the test reads the numbers from the new list.
                std::erase_if(errors_, [&](const auto& entry) {
                    return std::ranges::none_of(*answer, [&](const auto& r) { return r.number == entry.first; });
                });
                requests_ = std::move(*answer);
            } else {
                // A failed read keeps the earlier list and its errors on show; the failure goes to
                // the log instead of to a row.
                log::write({log::Level::info, TARGET, "invite requests not read", {{"error", answer.error().text()}},
                            __FILE__});
                if (ends_operator_view(answer.error())) emit refused(admin::Failed{answer.error()});
            }
            notify();
        });
}

void InviteRequests::invite(std::uint64_t number) {
    // The insert doubles as the guard: if the number is already in the set, an answer is still due
    // and no second request is sent.
    if (!working_.insert(number).second) return;
    // The error of an earlier try goes as soon as the new one starts.
    errors_.erase(number);
    notify();
    // Detached: a reload does not drop it; the view is its context.
    client_.admin_invite(number).then(
        this, [this, number](Result<std::optional<types::AnsweredInviteRequest>> answer) {
            // Comes before the outcome is looked at, so the row can be used again after a failure
            // as well.
            working_.erase(number);
            if (answer && *answer) {
                // Works on the list as it is when the answer arrives, which may be a newer one
                // than when the button was pressed.
                requests_ = answered(std::move(requests_), **answer);
            } else {
                // An answer that succeeded but carries nothing is treated as the Empty error, so
                // the row shows a text instead of silently staying as it was.
                const Error error = answer ? Error(Error::Empty{}) : answer.error();
                errors_[number] = errors::text(error);
                if (ends_operator_view(error)) emit refused(admin::Failed{error});
            }
            notify();
        });
}

std::optional<QVariantMap> InviteRequests::card(bool visible) {
    // The map carries a pointer to this view, so it must not be used after the view is gone.
    if (!visible || requests_.empty()) return std::nullopt;
    return QVariantMap{{"source", "qrc:/qt/qml/Morvane/admin/InviteRequestsCard.qml"},
                       {"view", QVariant::fromValue(this)}};
}

QString InviteRequests::title() const { return texts::qtranslate("invite_requests.title"); }
QString InviteRequests::lead() const { return texts::qtranslate("invite_requests.lead"); }

void InviteRequests::inviteClicked(const QString& number) {
    bool ok = false;
    const auto n = number.toULongLong(&ok);
    if (!ok) return;
    // A click may come from a row whose request has since left the list; it is dropped, as is text
    // that is not a number.
    if (std::ranges::none_of(requests_, [&](const auto& r) { return r.number == n; })) return;
    invite(n);
}

void InviteRequests::settle() {
    // Read once for the pass, so all the ages are measured from the same moment.
    const auto now = seconds_of(clock_->now());
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    for (const auto& row : rows(requests_, now)) {
        const QString number = QString::number(row.number);
        const auto error = errors_.find(row.number);
        items.push_back({number,
                         {{"number", number},
                          {"elementId", "invite-request-" + number},
                          {"email", q(row.email)},
                          {"note", q(row.note)},
                          {"asked", q(row.asked)},
                          {"already", row.already_key ? texts::qtranslate(*row.already_key) : QString()},
                          {"error", error != errors_.end() ? q(error->second) : QString()},
                          {"button", texts::qtranslate(row.already_key ? "invite_requests.close" : "invite_requests.invite")},
                          {"variant", row.already_key ? "outline" : "primary"},
                          {"working", working_.contains(row.number)}}});
    }
    rows_.set(std::move(items));
}

}  // namespace morvane::invite_requests
