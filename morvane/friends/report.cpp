/*
 * Runs the report dialog from choosing a reason to the sent view. choose() and set_note() fill the
 * form, send() posts it once sendable() accepts it, and the answer sets either the sent text or
 * the error. The sending and sent states block a second request, and state changes call notify()
 * so that the bound properties are read again.
 */
#include "morvane/friends/report.h"

#include <QStringView>

#include "morvane-api/client/paths.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/reports.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::report {

namespace types = morvane_api::types;
using morvane_api::client::Error;
using morvane_api::client::Result;
using morvane_api::json::Json;

// The note is judged by report_request(), and only the note is taken from its result; send() adds
// the player itself. The note is copied into a string, so the result does not depend on the
// caller's text. can_send() asks the same question, which keeps the button and send() in step on
// reason and note.
std::optional<std::pair<std::string_view, std::string>> sendable(std::optional<std::size_t> reason,
                                                                 std::string_view note) {
    if (!reason || *reason >= std::size(REASONS)) return std::nullopt;
    const auto code = REASONS[*reason];
    const auto request = types::report_request("", code, note);
    if (!request) return std::nullopt;
    return std::pair{code, std::string(request->note)};
}

ReportForm::ReportForm(morvane_api::client::Client client, std::string game_id, std::string player_id,
                       std::string name, After after, QObject* parent)
    : morvane_kit::ViewModel(parent),
      client_(std::move(client)),
      game_id_(std::move(game_id)),
      player_id_(std::move(player_id)),
      name_(std::move(name)),
      after_(std::move(after)) {}

QVariantList ReportForm::reasons() const {
    QVariantList out;
    for (std::size_t i = 0; i < std::size(REASONS); ++i)
        out.push_back(QVariantMap{
            {"id", QStringLiteral("report-reason%1").arg(i)},
            {"label", texts::qtranslate("report.reason." + std::string(REASONS[i]))}});
    return out;
}

QVariantMap ReportForm::words() const {
    const auto n = [this](std::string_view key) { return texts::qtranslate(key, {{"name", name_}}); };
    return {{"title", n("report.title")},
            {"what", n("report.what")},
            {"note", n("report.note")},
            {"cancel", n("report.cancel")},
            {"send", n("report.send")},
            {"sent", sent_ ? n(*sent_) : QString()},
            {"blockToo", n("report.block_too")},
            {"blockWhat", n("block.what")},
            {"done", n("report.done")},
            {"block", n("report.block")}};
}

void ReportForm::choose(int index) {
    // The sign is tested before the cast, since -1 as a std::size_t would become a huge index.
    if (index < 0 || std::size_t(index) >= std::size(REASONS) || sending_ || sent_) return;
    reason_ = std::size_t(index);
    notify();
}

// Unchanged text returns without a signal, so a text field bound to the note cannot start a loop
// of updates.
void ReportForm::set_note(const QString& text) {
    if (text == note_) return;
    note_ = text;
    notify();
}

void ReportForm::send() {
    const auto report = sendable(reason_, note_.toStdString());
    if (!report || sending_ || sent_) return;
    // Set before the request leaves, so a second click returns at the check above. The body is
    // built from the values of this moment, and later edits to the note do not alter it.
    sending_ = true;
    error_.reset();
    notify();
    const types::ReportRequest body{player_id_, report->first, report->second};
    auto builder = morvane_api::http::RequestBuilder::post(client_.base() + "/games/" +
                                                           morvane_api::client::encode(game_id_) + "/reports")
                       .json(body);
    // With the form as context: an answer for a closed dialog is dropped.
    client_.send<Json>(std::move(builder)).then(this, [this](Result<std::optional<Json>> answer) {
        sending_ = false;
        const auto* server = answer ? nullptr : std::get_if<Error::Server>(&answer.error().kind);
        // error() is read only when the answer failed. Any failure other than "already_reported"
        // leaves the reason and note in place, so the player can send again.
        if (answer || (server && server->code == "already_reported")) {
            sent_ = answer ? "report.sent" : "report.already";
            // Both the pointer and the function it holds may be empty, hence the two tests.
            if (after_.done && *after_.done) (*after_.done)();
        } else {
            error_ = QString::fromStdString(errors::text(answer.error()));
        }
        notify();
    });
}

// The blocking itself is left to the opener's callback. The notice goes out before close(),
// because the owner may let the form go once closed() is emitted.
void ReportForm::block() {
    if (!after_.block) return;
    if (*after_.block) (*after_.block)();
    emit notice(texts::qtranslate("report.blocked", {{"name", name_}}));
    close();
}

void ReportForm::close() { emit closed(); }

}  // namespace morvane::report
