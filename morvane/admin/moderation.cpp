/*
 * Builds the rows of the moderation cards and runs the requests that load and change them. Plain
 * functions turn server records into rows; the Admin methods send a request, store the answer in
 * members and call notify(). An action sets a busy flag, posts its change and then reloads the
 * list, and the end of that reload clears the flag, so the buttons stay disabled until the new
 * rows are there. The row models are rebuilt from the stored lists as a whole.
 */
#include "morvane/admin/moderation.h"

#include <algorithm>
#include <memory>

#include "morvane-api/json/timestamp.h"
#include "morvane-api/types/requests.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/decisions.h"
#include "morvane/admin/numbers.h"
#include "morvane/admin/tiles.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::admin {

namespace types = morvane_api::types;
namespace http = morvane_api::http;
namespace json = morvane_api::json;
using morvane_api::client::Error;
using morvane_api::client::Result;

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}

// "5 March" of a date-time, by its UTC date.
std::string day_of(const json::Timestamp& at) { return day(json::format_timestamp(at).substr(0, 10)); }

}  // namespace

std::string keep_out_id(std::size_t position, std::uint32_t days) {
    return "admin-keep-out-" + std::to_string(position) + "-" + std::to_string(days);
}

std::string game_name(std::string_view key, std::span<const Known> known) {
    const auto it = std::ranges::find(known, key, &Known::key);
    return it != known.end() ? it->name : std::string(key);
}

// The fields are filled by position and all are strings, so a change in PictureRow's order must be
// matched here: a swapped pair would still compile.
PictureRow picture_row(const types::ReportedPicture& picture, std::size_t position) {
    const std::string at = std::to_string(position);
    return {picture.name,
            picture.player_code,
            say("admin.pictures.reported_by", {{"players", count_text(picture.reports)}}),
            picture.picture,
            "admin-keep-picture-" + at,
            "admin-remove-picture-" + at};
}

FiledRow filed_row(const types::FiledReport& report, std::size_t position, std::span<const Known> known) {
    FiledRow row;
    row.name = report.reported.name;
    row.code = report.reported.player_code;
    if (report.earlier > 0) row.earlier = texts::translate_counted("admin.reports.earlier", report.earlier);
    // The server's reason is the tail of a text key, so a new reason needs its own text. A note
    // follows after a colon.
    row.reason = say("report.reason." + report.reason);
    if (!report.note.empty()) row.reason += ": " + report.note;
    row.by = say("admin.reports.by", {{"name", report.reporter.name},
                                      {"code", report.reporter.player_code},
                                      {"game_type", game_name(report.game_type, known)},
                                      {"day", day_of(report.at)}});
    // A player who is not kept out gets one button per choice and no lift button, hence the early
    // return. Zero days means for good, and that button alone is marked as danger.
    if (!report.kept_out) {
        for (const KeepOutChoice& choice : KEEP_OUT_CHOICES)
            row.buttons.push_back({keep_out_id(position, choice.days), say(choice.key), choice.days, choice.days == 0});
        return row;
    }
    const auto& kept = *report.kept_out;
    // No end date means kept out for good, and the reason is not looked at then; it only chooses
    // between the two texts that name a day.
    if (!kept.until)
        row.kept = say("admin.reports.kept_for_good");
    else
        row.kept = say(kept.reason == "claims" ? "admin.reports.kept_for_claims" : "admin.reports.kept_until",
                       {{"day", day_of(*kept.until)}});
    // The empty days mark this button as the lift: settle_moderation sends them to QML as -1, and
    // keepOut turns a negative number back into none.
    row.buttons.push_back({"admin-lift-" + std::to_string(position), say("admin.reports.lift"), std::nullopt, false});
    return row;
}

// The rows point into the given list, so it must stay alive and unchanged while the runs are used.
// For the whole service, four chess decisions, one go and one more chess give three runs of 3, 1
// and 1 rows. With a game chosen, the others are skipped and what is left forms one run without a
// heading.
std::optional<std::vector<DecisionRun>> decision_runs(const std::optional<std::vector<types::AIOpponentDecision>>& decisions,
                                                      const std::optional<std::string>& game, std::span<const Known> known) {
    if (!decisions) return std::nullopt;
    std::vector<DecisionRun> runs;
    const types::AIOpponentDecision* before = nullptr;
    for (const auto& d : *decisions) {
        if (game && d.game_type != *game) continue;
        if (!before || before->game_type != d.game_type)
            runs.push_back({game ? std::string() : game_name(d.game_type, known), {}});
        // Set even when the row is left out of a full run, so a fourth decision of the same type
        // does not open a new run.
        before = &d;
        if (game || runs.back().rows.size() < DECISIONS_PER_RUN) runs.back().rows.push_back(&d);
    }
    // A chosen game without decisions gets no card, while an empty list for the whole service
    // returns empty runs and so the card with its "none" text.
    if (game && runs.empty()) return std::nullopt;
    return runs;
}

// ---- the page's moderation requests

// The page is every continuation's context: once it is gone, the answer is dropped.

void Admin::load_decisions() {
    // A failed load keeps what decisions_ already held and, unlike the other loads here, does not
    // call fail().
    client_.get<std::vector<types::AIOpponentDecision>>("/admin/ai-opponent/decisions")
        .then(this, [this](Result<std::vector<types::AIOpponentDecision>> answer) {
            // The card simply stays away when the list cannot be had.
            if (answer) decisions_ = std::move(*answer);
            notify();
        });
}

void Admin::load_filed() {
    client_.get<std::vector<types::FiledReport>>("/admin/reports")
        .then(this, [this](Result<std::vector<types::FiledReport>> answer) {
            // Cleared on failure too; otherwise keep_out would go on returning early and its
            // buttons would stay disabled.
            keeping_out_ = false;
            if (answer) {
                reports_ = std::move(*answer);
                reports_failure_.reset();
            } else {
                // A list already shown stays, with the failure beside it.
                reports_failure_ = errors::text(answer.error());
                fail(answer.error());
            }
            notify();
        });
}

// One reported-pictures load: the list, then its pictures one after another, so that
// the list and all of its images reach the page together.
struct Admin::PictureFetch {
    std::vector<types::ReportedPicture> list;
    // Keyed by picture path, the same key that pictureImage and settle_moderation look up.
    std::map<std::string, QImage> images;
    // Index of the picture to ask for next; the load is complete when it equals the size of the
    // list.
    std::size_t next = 0;
};

void Admin::load_reported() {
    client_.get<std::vector<types::ReportedPicture>>("/admin/pictures/reported")
        .then(this, [this](Result<std::vector<types::ReportedPicture>> answer) {
            if (!answer) {
                // This path never reaches fetch_picture, which clears the flag after a good load,
                // so it has to be cleared here.
                judging_ = false;
                pictures_failure_ = errors::text(answer.error());
                fail(answer.error());
                notify();
                return;
            }
            // Shared because each continuation holds it until its answer comes. The members keep
            // the earlier list and images until the new ones are complete.
            auto fetch = std::make_shared<PictureFetch>();
            fetch->list = std::move(*answer);
            fetch_picture(std::move(fetch));
        });
}

// Each answer calls this again for the next picture, so a list of three makes three requests and
// the fourth call stores the result. An empty list is stored at once.
void Admin::fetch_picture(std::shared_ptr<PictureFetch> fetch) {
    if (fetch->next == fetch->list.size()) {
        judging_ = false;
        pictures_failure_.reset();
        pictures_ = std::move(fetch->list);
        images_ = std::move(fetch->images);
        notify();
        return;
    }
    // A blank path asks nothing; a failed, oversized or non-PNG answer leaves the
    // player's avatar, without a word.
    client_.logo(fetch->list[fetch->next].picture, PICTURE_LIMIT).then(this, [this, fetch](Result<morvane_api::client::Bytes> bytes) {
        if (bytes) {
            QImage image = QImage::fromData(bytes->data(), int(bytes->size()), "PNG");
            if (!image.isNull()) fetch->images.insert_or_assign(fetch->list[fetch->next].picture, std::move(image));
        }
        // Moves on after a failure as well, or the same picture would be asked for again without
        // end. It comes after the image is stored, as that step still reads the old index.
        ++fetch->next;
        fetch_picture(fetch);
    });
}

void Admin::judge(std::string_view player_code, bool keep) {
    // Covers the request and the reload after it, so a second press is dropped until the new list
    // and its images are in.
    if (judging_) return;
    judging_ = true;
    const types::PlayerCodeRequest body{std::string(player_code)};
    if (keep) {
        client_.send<json::Json>(http::RequestBuilder::post(client_.base() + "/admin/pictures/reported/keep").json(body))
            .then(this, [this](Result<std::optional<json::Json>> answer) {
                if (!answer) fail(answer.error());
                // Reloads after a failure too, because the reload is what clears judging_.
                load_reported();
            });
    } else {
        // Done even without data: the server has removed the picture, and the list
        // comes again either way.
        client_.send<types::FoundPlayer>(http::RequestBuilder::post(client_.base() + "/admin/players/picture/remove").json(body))
            .then(this, [this](Result<std::optional<types::FoundPlayer>> answer) {
                // An answer without data changes nothing here. One with data replaces found_ only
                // if it is about the same player, so a player looked up in the meantime is not
                // overwritten.
                if (!answer)
                    fail(answer.error());
                else if (*answer && found_ && same_player(found_->player_code, (*answer)->player_code))
                    found_ = std::move(**answer);
                load_reported();
                notify();
            });
    }
    // Announces the busy flag at once, without waiting for the answer.
    notify();
}

void Admin::keep_out(std::string_view player_code, std::optional<std::uint32_t> days) {
    if (keeping_out_) return;
    keeping_out_ = true;
    // The test is for presence, not value: 0 is a present value and posts a keep-out for good,
    // while only an empty optional goes to the lift request.
    auto request = days ? http::RequestBuilder::post(client_.base() + "/admin/keep-outs")
                              .json(types::KeepOutRequest{player_code, *days})
                        : http::RequestBuilder::post(client_.base() + "/admin/keep-outs/lift")
                              .json(types::PlayerCodeRequest{std::string(player_code)});
    // What comes back is not used; an answer without data is done as well.
    client_.send<json::Json>(std::move(request)).then(this, [this](Result<std::optional<json::Json>> answer) {
        if (!answer) fail(answer.error());
        // As with judge, this runs whatever the answer was, since load_filed is what clears
        // keeping_out_.
        load_filed();
    });
    notify();
}

// QML has no optional to pass, so a negative number stands for none: -1 lifts, 0 keeps out for
// good and 7 keeps out for a week.
void Admin::keepOut(const QString& code, int days) {
    keep_out(code.toStdString(), days < 0 ? std::nullopt : std::optional<std::uint32_t>(std::uint32_t(days)));
}

void Admin::judgePicture(const QString& code, bool keep) { judge(code.toStdString(), keep); }

// ---- what the moderation cards read

QVariant Admin::pictureImage(const QString& path) const {
    // A picture whose download failed has no entry, and the invalid QVariant reaches QML as
    // undefined.
    const auto it = images_.find(path.toStdString());
    return it != images_.end() ? QVariant(it->second) : QVariant();
}

// The "none" texts need a loaded, empty list with no failure beside it; before the first answer
// they stay blank, so the page does not claim that nothing was reported.
QVariantMap Admin::moderation_look() const {
    const auto runs = decision_runs(decisions_, game_, known_);
    return {{"picturesTitle", q(say("admin.pictures.title"))},
            {"picturesHint", q(say("admin.pictures.hint"))},
            {"picturesNone", pictures_ && pictures_->empty() && !pictures_failure_ ? q(say("admin.pictures.none")) : QString()},
            {"picturesFailed", q(pictures_failure_.value_or(""))},
            {"reportsFailed", q(reports_failure_.value_or(""))},
            {"tryAgain", q(say("admin.try_again"))},
            {"reportsTitle", q(say("admin.reports.title"))},
            {"reportsHint", q(say("admin.reports.hint"))},
            {"reportsNone", reports_ && reports_->empty() && !reports_failure_ ? q(say("admin.reports.none")) : QString()},
            {"decisionsShown", runs.has_value()},
            {"decisionsTitle", q(say("admin.decisions.title"))},
            {"decisionsHint", q(say("admin.decisions.hint"))},
            {"decisionsNone", runs && runs->empty() ? q(say("admin.decisions.none")) : QString()}};
}

void Admin::settle_moderation() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    // Rows are keyed by position, as their element ids are: a reload may put another
    // player at the same place.
    std::vector<Item> pictures;
    // A list that has not been loaded leaves the items empty, and the model is still set below.
    if (pictures_) {
        for (std::size_t i = 0; i < pictures_->size(); ++i) {
            const PictureRow row = picture_row((*pictures_)[i], i);
            // The cache key differs for each newly decoded image, so another picture under the
            // same path still changes the row. Without an image the key is empty.
            const auto image = images_.find(row.picture);
            pictures.push_back({QString::number(i),
                                {{"name", q(row.name)},
                                 {"code", q(row.code)},
                                 {"reportedBy", q(row.reported_by)},
                                 {"picture", q(row.picture)},
                                 // The image itself does not pass through a row's map into
                                 // QML; its key tells the delegate to ask again.
                                 {"imageKey", image != images_.end() ? QString::number(image->second.cacheKey()) : QString()},
                                 {"keepId", q(row.keep_id)},
                                 {"keepLabel", q(say("admin.pictures.keep"))},
                                 {"removeId", q(row.remove_id)},
                                 {"removeLabel", q(say("admin.pictures.remove"))},
                                 {"enabled", !judging_}}});
        }
    }
    picture_rows_.set(std::move(pictures));

    std::vector<Item> reports;
    if (reports_) {
        for (std::size_t i = 0; i < reports_->size(); ++i) {
            const FiledRow row = filed_row((*reports_)[i], i, known_);
            QVariantList buttons;
            // Missing days become -1 because 0 is already taken by "for good".
            for (const ModerationButton& b : row.buttons)
                buttons.push_back(QVariantMap{{"id", q(b.id)},
                                              {"label", q(b.label)},
                                              {"days", b.days ? int(*b.days) : -1},
                                              {"danger", b.danger}});
            reports.push_back({QString::number(i),
                               {{"name", q(row.name)},
                                {"code", q(row.code)},
                                {"playerCode", q((*reports_)[i].reported.player_code)},
                                {"earlier", q(row.earlier)},
                                {"kept", q(row.kept)},
                                {"reason", q(row.reason)},
                                {"by", q(row.by)},
                                {"buttons", buttons},
                                {"enabled", !keeping_out_}}});
        }
    }
    report_rows_.set(std::move(reports));

    std::vector<Item> runs;
    // The rows point into decisions_, which this method does not change; their texts are copied
    // into the maps, so no pointer outlives the block.
    if (const auto found = decision_runs(decisions_, game_, known_)) {
        for (std::size_t i = 0; i < found->size(); ++i) {
            QVariantList rows;
            for (const auto* d : (*found)[i].rows) {
                const DecisionRow row = decision_row(*d);
                // The keys are the same as in the look of a DecisionRow in looks.cpp, so a renamed
                // key has to change in both places.
                rows.push_back(QVariantMap{{"sentence", q(row.sentence)}, {"time", q(row.time)}, {"reason", q(row.reason)}});
            }
            runs.push_back({QString::number(i), {{"heading", q((*found)[i].heading)}, {"rows", rows}}});
        }
    }
    decision_runs_.set(std::move(runs));
}

}  // namespace morvane::admin
