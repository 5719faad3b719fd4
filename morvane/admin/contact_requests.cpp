/*
 * Keeps the list of contact requests, marks them answered on the server and feeds the rows of the
 * card. load() replaces the list, while answered() sends one mark and takes that request out once
 * the server accepts it. Marks under way and failure texts are kept by request number, apart from
 * the list, so they survive a reload. Changes to this state end in notify(), and settle() builds
 * the rows from all three.
 */
#include "morvane/admin/contact_requests.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>

#include "morvane-api/json/value.h"
#include "morvane-api/log/log.h"
#include "morvane-api/types/invite_links.h"
#include "morvane-api/types/open_seat_search.h"
#include "morvane/admin/invite_requests.h"
#include "morvane/dashboard/row.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::contact_requests {

namespace {

using morvane_api::client::Error;
using morvane_api::client::Result;
namespace log = morvane_api::log;

constexpr std::string_view TARGET = "morvane::contact_requests";

QString q(const std::string& s) { return QString::fromStdString(s); }

std::int64_t seconds_of(const morvane_api::json::Timestamp& t) { return t.seconds.time_since_epoch().count(); }

}  // namespace

std::string_view topic_key(std::string_view topic) {
    if (topic == "payment") return "contact_requests.topic.payment";
    if (topic == "press") return "contact_requests.topic.press";
    return "contact_requests.topic.other";
}

// The rows carry the number along, which lets settle() find the failure and the running mark that
// belong to a row.
std::vector<Row> rows(std::span<const types::ContactRequest> requests, std::int64_t now) {
    std::vector<Row> out;
    out.reserve(requests.size());
    for (const auto& r : requests)
        out.push_back({r.email, std::string(types::trim_white_space(r.message)),
                       dashboard::row::ago(seconds_of(r.sent_at), now), topic_key(r.topic), r.number});
    return out;
}

// Takes the list by value so that a caller can move its own in; a number that is not listed leaves
// it as it was.
std::vector<types::ContactRequest> without(std::vector<types::ContactRequest> requests, std::uint64_t number) {
    std::erase_if(requests, [&](const types::ContactRequest& r) { return r.number == number; });
    return requests;
}

// The clock is kept as a pointer, so it must outlive this object.
ContactRequests::ContactRequests(Client client, const morvane_kit::WallClock& clock, QObject* parent)
    : ViewModel(parent), client_(std::move(client)), clock_(&clock), rows_(this) {
    load();
}

void ContactRequests::load() {
    // The slot owns the continuation's context: a newer load drops the older answer.
    auto* task = loading_.start();
    client_.get<std::vector<types::ContactRequest>>("/admin/contact-requests")
        .then(task, [this, task](Result<std::vector<types::ContactRequest>> answer) {
            // Leaves before touching any state when the slot turns the task down, so a dropped
            // load cannot overwrite a newer list.
            if (!loading_.finish(task)) return;
            if (answer) {
                // Forgets the failures of requests that are no longer listed. This has to happen
                // before the answer is moved into requests_, since it searches the answer.
                std::erase_if(failures_, [&](const auto& entry) {
                    return std::ranges::none_of(*answer, [&](const auto& r) { return r.number == entry.first; });
                });
                requests_ = std::move(*answer);
            } else {
                // A failed read keeps the previous list and its failures; it is logged and not
                // shown in the rows.
                log::write({log::Level::info, TARGET, "contact requests not read", {{"error", answer.error().text()}},
                            __FILE__});
                if (invite_requests::ends_operator_view(answer.error())) emit refused(admin::Failed{answer.error()});
            }
            notify();
        });
}

// The number is captured rather than a pointer to the request, because a load may replace the list
// before the answer arrives.
void ContactRequests::answered(std::uint64_t number) {
    // The insert fails while the number is already in the set, so a second press sends nothing.
    if (!answering_.insert(number).second) return;
    // A new try clears the text of the last failure at once, before its own result is known.
    failures_.erase(number);
    notify();
    // The answer carries nothing the page reads, an empty one included.
    auto call = client_.send<morvane_api::json::Json>(
        morvane_api::http::RequestBuilder::post(client_.base() + "/admin/contact-requests/answered")
            .json(types::InviteRequestAnswer{number}));
    // Detached: a reload does not drop it; the view is its context.
    std::move(call).then(this, [this, number](Result<std::optional<morvane_api::json::Json>> answer) {
        // Taken out on success and failure alike; otherwise the row would stay busy and the button
        // could not try again.
        answering_.erase(number);
        if (answer) {
            // If a reload has already removed the request, this changes nothing.
            requests_ = without(std::move(requests_), number);
        } else {
            // The request stays listed with this text in its row, so the mark can be sent again.
            failures_[number] = errors::text(answer.error());
            if (invite_requests::ends_operator_view(answer.error())) emit refused(admin::Failed{answer.error()});
        }
        notify();
    });
}

// The map holds a plain pointer to this object and does not own it.
std::optional<QVariantMap> ContactRequests::card(bool admin) {
    if (!admin || requests_.empty()) return std::nullopt;
    return QVariantMap{{"source", "qrc:/qt/qml/Morvane/admin/ContactRequestsCard.qml"},
                       {"view", QVariant::fromValue(this)}};
}

QString ContactRequests::title() const { return texts::qtranslate("contact_requests.title"); }
QString ContactRequests::lead() const { return texts::qtranslate("contact_requests.lead"); }
QString ContactRequests::copy_text() const { return texts::qtranslate("contact_requests.copy"); }
QString ContactRequests::answered_text() const { return texts::qtranslate("contact_requests.answered"); }

// The pointer leads into requests_ and is valid only until that list changes. Text that is not a
// number, or a number no longer listed, gives null, and both click handlers then do nothing.
const types::ContactRequest* ContactRequests::find(const QString& number) const {
    bool ok = false;
    const auto n = number.toULongLong(&ok);
    if (!ok) return nullptr;
    const auto it = std::ranges::find(requests_, n, &types::ContactRequest::number);
    return it == requests_.end() ? nullptr : &*it;
}

void ContactRequests::copyClicked(const QString& number) const {
    if (const auto* r = find(number))
        if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(q(r->email));
}

void ContactRequests::answeredClicked(const QString& number) {
    if (const auto* r = find(number)) answered(r->number);
}

void ContactRequests::settle() {
    // One reading of the clock serves all rows, so their ages are measured from the same moment.
    const auto now = seconds_of(clock_->now());
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    for (const auto& row : rows(requests_, now)) {
        // Passed as text because a JavaScript number in QML is exact only up to 2^53, while the
        // request number has 64 bits; find() reads it back.
        const QString number = QString::number(row.number);
        const auto failure = failures_.find(row.number);
        items.push_back({number,
                         {{"number", number},
                          {"email", q(row.email)},
                          {"message", q(row.message)},
                          {"ago", q(row.ago)},
                          {"topic", texts::qtranslate(row.topic_key)},
                          {"failure", failure != failures_.end() ? q(failure->second) : QString()},
                          {"copyId", "contact-copy-" + number},
                          {"answeredId", "contact-answered-" + number},
                          {"answering", answering_.contains(row.number)}}});
    }
    rows_.set(std::move(items));
}

}  // namespace morvane::contact_requests
