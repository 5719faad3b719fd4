/*
 * Runs the operators' admin page: it asks the server for the records shown, keeps each in an
 * optional member, and turns that state into maps and list models for QML. Requests use the page
 * as continuation context, or a task from a slot where a newer request replaces an older one. An
 * answer fills or leaves its member, reports a failure through fail(), and ends in notify().
 * Operator actions change the same state: a period reloads the statistics, a game only switches
 * the view, and gifts share one busy flag and reload the paid list afterwards. settle() rebuilds
 * the list models from whatever has arrived so far.
 */
#include "morvane/admin/admin.h"

#include <algorithm>
#include <set>

#include <date/date.h>

#include "morvane-api/client/paths.h"
#include "morvane-api/json/timestamp.h"
#include "morvane-api/types/profile.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/admin/looks.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::admin {

namespace types = morvane_api::types;
namespace http = morvane_api::http;
namespace json = morvane_api::json;
using morvane_api::client::Error;
using morvane_api::client::Result;
using morvane_api::stats::Stats;

namespace {

// The length is passed along, so the view need not end in a zero byte.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string say(std::string_view key, std::initializer_list<morvane::texts::Named> values = {}) {
    return morvane::texts::translate(key, values);
}

// " · " between two values of a paid row.
std::string joined(std::string_view a, std::string_view b) { return std::string(a) + " \u00b7 " + std::string(b); }

// "until 28 February 2027" from the date of a paid-until instant.
std::string paid_until(const json::Timestamp& until) {
    // The first ten characters are the date, such as "2027-02-28". The whole date goes to day(),
    // and the year is what stands before the first dash, "2027".
    const std::string date = json::format_timestamp(until).substr(0, 10);
    const auto dash = date.find('-');
    return say("admin.paid.until", {{"day", day(date)}, {"year", date.substr(0, dash)}});
}

}  // namespace

// The same string goes into the statistics request, ends the text keys "admin.in." and
// "admin.period.", and is the id of the picker's entry, so changing one means changing all of
// these together.
std::string_view key(StatsPeriod period) {
    switch (period) {
    case StatsPeriod::Week: return "7d";
    case StatsPeriod::Month: return "30d";
    case StatsPeriod::All: return "all";
    }
    // Reached only by a value outside the enum; it then counts as the month, the page's starting
    // period.
    return "30d";
}

// Compares against key() instead of keeping a second table, so the two directions cannot drift
// apart. The match is exact, and any other text gives none.
std::optional<StatsPeriod> period_of(std::string_view text) {
    for (StatsPeriod p : PERIODS)
        if (key(p) == text) return p;
    return std::nullopt;
}

std::string phrase(StatsPeriod period) { return say("admin.in." + std::string(key(period))); }

// Both sets keep the same order of outcomes, so one index means the same outcome in either mode.
std::array<std::uint32_t, 4> outcome_colours(bool dark) {
    if (dark) return {0x4cb784, 0xe0735a, 0xd6aa45, 0x6a98ee};
    return {0x2f9a68, 0xc8553b, 0xb88a1c, 0x3f75d6};
}

// "2026-03-05T10:00:00Z" has a "T" at index 10, which starts a character, so the part becomes
// "2026-03-05" with the year "2026". A byte of the form 10xxxxxx there would be the middle of a
// UTF-8 character, and the text is then left uncut.
std::string account_made(std::string_view created_at) {
    std::string_view part = created_at;
    // Cut only where a character starts, so a stray multi-byte text stays whole.
    if (created_at.size() > 10 && (static_cast<unsigned char>(created_at[10]) & 0xC0) != 0x80)
        part = created_at.substr(0, 10);
    const auto dash = part.find('-');
    const std::string shown_day = day(part);
    // day() handing its input back unchanged is taken as "not a date". The full text is returned
    // then, not the cut part.
    if (dash == std::string_view::npos || shown_day == part) return std::string(created_at);
    return say("admin.find.made", {{"day", shown_day}, {"year", std::string(part.substr(0, dash))}});
}

// 31 January 2026 plus 1 month: 2026 * 12 + 0 + 1 = 24313, which divides into year 2026 and
// remainder 1, so February, and day 31 is cut to 28. The months are added in one step, so plus 2
// gives 31 March, not 28 March.
json::Timestamp gift_end(json::Timestamp now, std::uint32_t months) {
    const auto days = date::floor<date::days>(now.seconds);
    const date::year_month_day ymd{days};
    const auto time_of_day = now.seconds - days;
    // The month counts from zero so that division and remainder split the total cleanly: December
    // 2026 plus 1 is 24324, which gives year 2027 and remainder 0, January. The wide type holds
    // any 32-bit month count without overflow.
    const long long total = static_cast<long long>(int(ymd.year())) * 12 + (unsigned(ymd.month()) - 1) + months;
    const long long year = total / 12;
    // Checked before the year is narrowed below, where a larger number would not fit the calendar
    // type.
    if (year > int(date::year::max())) return now;
    const date::year y{int(year)};
    const date::month m{unsigned(total % 12 + 1)};
    const date::day last = date::year_month_day_last{y / m / date::last}.day();
    const date::year_month_day end{y, m, std::min(ymd.day(), last)};
    if (!end.ok()) return now;
    return {date::sys_days(end) + time_of_day, now.nanos};
}

// ---- creation and loads

Admin::Admin(Client client, std::optional<std::string> game, QObject* parent)
    : ViewModel(parent), client_(std::move(client)), game_(std::move(game)) {
    load();
    load_reported();
    load_filed();
    load_ai_usage();
    load_decisions();
    load_paid();
    load_invites();
    // The name is what retrySection and section_failures() go by, so it must match the one QML
    // passes. It is independent of the path.
    load_section("activity", activity_, "/admin/players/activity");
    load_section("games", game_activity_, "/admin/games/activity");
    load_section("strangers", strangers_, "/admin/strangers/activity");
    load_section("social", social_, "/admin/social/activity");
    load_section("settings", settings_use_, "/admin/settings/in-use");
    load_section("clients", clients_, "/admin/clients/in-use");
    load_section("money", money_, "/admin/money");
    load_section("email", email_, "/admin/email");
    load_section("health", health_, "/admin/health");
    // The pills of a game's head take the theme's colours.
    connect(morvane_kit::ui::Theme::instance(), &morvane_kit::ui::Theme::changed, this, [this] { notify(); });
    // Fills the list models once before the answers are in. The period picker depends on no answer
    // and needs its entries from the start.
    settle();
}

Admin::~Admin() = default;

// Only announces the error. A caller that also shows a failure text on the page stores it itself.
void Admin::fail(const Error& error) { emit failed(Failed{error}); }

// The page is the continuation's context: once it is gone, the answer is dropped.
template <class T>
void Admin::load_into(std::optional<T>& slot, std::string path) {
    // The slot is captured by reference, so it must be a member of this page and not a local. A
    // failure leaves its earlier value in place.
    client_.get<T>(path).then(this, [this, &slot](Result<T> answer) {
        if (answer)
            slot = std::move(*answer);
        else
            fail(answer.error());
        notify();
    });
}

// Wraps the request in a closure, keeps that under the section's name for retrySection, and runs
// it for the first time.
template <class T>
void Admin::load_section(std::string name, std::optional<T>& slot, std::string path) {
    // The name and path are copied because the closure outlives this call; the slot is a reference
    // to a member that lives as long as the page.
    auto load = [this, name, &slot, path] {
        section_failures_.erase(name);
        client_.get<T>(path).then(this, [this, name, &slot](Result<T> answer) {
            if (answer) {
                slot = std::move(*answer);
                // Erased again on success, since another request for the same section may have
                // failed while this one was on its way.
                section_failures_.erase(name);
            } else {
                section_failures_[name] = errors::text(answer.error());
                fail(answer.error());
            }
            notify();
        });
    };
    section_loads_[name] = load;
    load();
}

void Admin::retrySection(const QString& name) {
    const auto it = section_loads_.find(name.toStdString());
    // A name that was never registered is ignored.
    if (it == section_loads_.end()) return;
    it->second();
    // The load has just erased the section's failure without announcing it, so the views are told
    // here, before the answer comes.
    notify();
}

void Admin::load_ai_usage() { load_into(ai_usage_, "/admin/ai-opponent/usage"); }

// The old statistics stay in place while new ones are asked for and after a failure, which is how
// reloading() can tell a refresh from a first load.
void Admin::load() {
    auto* task = load_task_.start();
    stats_failure_.reset();  // the loading line shows again while it is asked
    const std::string url = client_.base() + "/admin/stats?period=" + std::string(key(period_));
    // No data is a failure here: figures of nothing would look like a quiet service.
    Client::required(client_.send<Stats>(http::RequestBuilder::get(url))).then(task, [this, task](Result<Stats> answer) {
        // An answer whose task has been replaced is dropped, so a slow reply for the earlier
        // period cannot overwrite the newer one.
        if (!load_task_.finish(task)) return;
        if (answer) {
            stats_ = std::move(*answer);
        } else {
            stats_failure_ = errors::text(answer.error());
            fail(answer.error());
        }
        notify();
    });
}

// ---- the frame

void Admin::set_known(std::vector<Known> known) {
    if (known == known_) return;
    known_ = std::move(known);
    notify();
}

void Admin::choose(StatsPeriod period) {
    if (period == period_) return;
    period_ = period;
    load();
    notify();
}

void Admin::choosePeriod(const QString& text) {
    // Text that names no period changes nothing.
    if (const auto period = period_of(text.toStdString())) choose(*period);
}

// The key is not checked against the known games; shown_game() makes an entry for one it cannot
// find.
void Admin::pickGame(const QString& text) {
    game_ = text.toStdString();
    notify();
}

void Admin::backToReport() {
    if (!game_) return;
    game_.reset();
    notify();
}

bool Admin::back() {
    if (!game_) return false;
    backToReport();
    return true;
}

std::optional<Known> Admin::shown_game() const {
    if (!game_) return std::nullopt;
    const auto it = std::ranges::find(known_, *game_, &Known::key);
    // A key missing from the list, or chosen before set_known was called, still gets an entry
    // built from the key.
    return it != known_.end() ? *it : unknown(*game_);
}

PageHead Admin::head() const {
    const auto game = shown_game();
    // Values follow the order of PageHead's fields: the empty string is the icon and the empty
    // braces are the pills.
    if (!game) return {"admin-back", say("settings.back"), "", say("admin.title"), {}, say("admin.sub")};
    const auto palette = morvane_kit::ui::Theme::instance()->palette();
    return {"admin-report", say("admin.title"), "chevron-left", game->name, tags(*game, palette),
            say(game->single_player ? "admin.single.sub" : "admin.shared.sub")};
}

// Returned by value, because without statistics, a chosen game or a matching entry there is
// nothing to refer to.
morvane_api::stats::GameTypeStats Admin::game_stats() const {
    if (!stats_ || !game_) return {};
    const auto it = stats_->game_types.find(*game_);
    return it != stats_->game_types.end() ? it->second : morvane_api::stats::GameTypeStats{};
}

// ---- the finder

void Admin::setFinderText(const QString& text) {
    // Unchanged text sends no notification, so a field that shows this text and writes it back
    // does not go round in circles.
    if (finder_ == text.toStdString()) return;
    finder_ = text.toStdString();
    notify();
}

void Admin::find() {
    const std::string code = QString::fromStdString(finder_).trimmed().toStdString();
    // Returns before anything is touched: the last result and a search still running both stay.
    if (code.empty()) return;
    // The gift and picture actions work on the found player, so the earlier one is cleared before
    // the new search starts; otherwise a click in between would reach the wrong account.
    found_.reset();
    auto* task = find_task_.start();
    const std::string url = client_.base() + "/admin/players/find?player_code=" + morvane_api::client::encode(code);
    Client::required(client_.send<types::FoundPlayer>(http::RequestBuilder::get(url)))
        .then(task, [this, task](Result<types::FoundPlayer> answer) {
            if (!find_task_.finish(task)) return;
            if (answer)
                found_ = std::move(*answer);
            else
                fail(answer.error());
            notify();
        });
    notify();
}

void Admin::removeFoundPicture() {
    if (found_) judge(found_->player_code, false);
}

// ---- paid time

void Admin::load_paid() {
    // Unlike load_into, a failure empties the slot. The finder's gift buttons also need this
    // record, so they disappear together with the card.
    client_.get<types::PaidOverview>("/admin/subscriptions").then(this, [this](Result<types::PaidOverview> answer) {
        // A failed list hides the card; the operator sees no message for it.
        if (answer)
            paid_ = std::move(*answer);
        else
            paid_.reset();
        notify();
    });
}

// The busy flag is shared with end_gift, so giving and ending cannot overlap.
void Admin::give_gift(std::string_view player_code, std::uint32_t months) {
    if (gifting_) return;
    gifting_ = true;
    const auto now = json::Timestamp::from_sys_time(clock_ ? clock_() : std::chrono::system_clock::now());
    const types::GiveGiftRequest body{player_code, gift_end(now, months)};
    client_.send<json::Json>(http::RequestBuilder::post(client_.base() + "/admin/subscriptions/gift").json(body))
        .then(this, [this](Result<std::optional<json::Json>> answer) {
            // The body of the answer is not used; only success or the error goes on, so giving and
            // ending finish in the same method.
            gift_done(answer ? Result<void>{} : Result<void>(std::unexpected(std::move(answer.error()))));
        });
    notify();
}

void Admin::end_gift(std::string_view id) {
    if (gifting_) return;
    gifting_ = true;
    const std::string url = client_.base() + "/admin/subscriptions/" + morvane_api::client::encode(id) + "/end";
    client_.send<json::Json>(http::RequestBuilder::post(url)).then(this, [this](Result<std::optional<json::Json>> answer) {
        gift_done(answer ? Result<void>{} : Result<void>(std::unexpected(std::move(answer.error()))));
    });
    notify();
}

void Admin::gift_done(const Result<void>& result) {
    // Cleared whatever the outcome, or the gift buttons would stay disabled after a failure.
    gifting_ = false;
    // The list comes again from the server rather than being patched here.
    if (result)
        load_paid();
    else
        fail(result.error());
    notify();
}

// Acts on the found player's code, not on the text in the finder, which may have been edited since
// the search.
void Admin::giveMonth() {
    if (found_) give_gift(found_->player_code, 1);
}

void Admin::giveYear() {
    if (found_) give_gift(found_->player_code, 12);
}

// ---- what QML reads

QVariantMap Admin::head_look() const {
    const PageHead h = head();
    return {{"backId", q(h.back_id)},   {"backLabel", q(h.back_label)}, {"backIcon", q(h.back_icon)},
            {"title", q(h.title)},      {"tags", look(h.tags)},         {"subtitle", q(h.subtitle)}};
}

QVariantMap Admin::texts_look() const {
    return {{"loading", q(say("admin.loading"))},
            {"tryAgain", q(say("admin.try_again"))},
            {"note", q(say("admin.note"))},
            {"findTitle", q(label(say("admin.find.title")))},
            {"statsTitle", q(label(say("admin.stats.title")))},
            {"findHint", q(say("admin.find.hint"))},
            {"findButton", q(say("admin.find.button"))},
            {"removePicture", q(say("admin.find.remove_picture"))},
            {"giveMonth", q(say("admin.find.give_month"))},
            {"giveYear", q(say("admin.find.give_year"))},
            {"giftHint", q(say("admin.find.gift_hint"))},
            {"placeholder", QStringLiteral("K7Q2-M9XD")}};
}

// The name, code and date entries exist only while a player is found, so QML should check "found"
// before reading them.
QVariantMap Admin::finder_look() const {
    QVariantMap out{{"findEnabled", !find_task_.running()},
                    {"found", found_.has_value()},
                    {"removeShown", found_ && found_->picture_uploaded},
                    {"removeEnabled", !judging_},
                    {"giftShown", found_ && paid_},
                    {"giftEnabled", !gifting_}};
    if (found_) {
        out["name"] = q(found_->name);
        out["code"] = q(found_->player_code);
        out["made"] = q(account_made(found_->created_at));
    }
    return out;
}

QVariantMap Admin::paid_look() const {
    if (!paid_) return {{"shown", false}};
    // Accounts are split into those listed as rows and the free years, which appear only as a
    // number in the note. The "none" text can therefore show while free years exist.
    const auto split = types::listed_paid(paid_->accounts);
    std::string note = say("admin.paid.hint");
    if (!split.free_years.empty())
        note += " " + morvane::texts::translate_counted("admin.paid.free_year", std::int64_t(split.free_years.size()));
    const auto n = [](std::uint64_t v) { return std::to_string(v); };
    return {{"shown", true},
            {"title", q(label(say("admin.paid.title")))},
            {"counts", q(say("admin.paid.counts", {{"monthly", n(paid_->monthly)},
                                                  {"yearly", n(paid_->yearly)},
                                                  {"past_due", n(paid_->past_due)},
                                                  {"gift", n(paid_->gift)}}))},
            {"note", q(note)},
            {"none", split.listed.empty() ? q(say("admin.paid.none")) : QString()}};
}

// Rebuilds every list from the current state, so it can run at any time, including before any
// record has arrived.
void Admin::settle() {
    settle_moderation();
    settle_invites();
    settle_ai_usage();
    std::vector<morvane_kit::ui::KeyedListModel::Item> periods;
    for (StatsPeriod p : PERIODS) {
        const QString id = q(key(p));
        periods.push_back({id, {{"id", id}, {"label", q(say("admin.period." + std::string(key(p))))}, {"selected", p == period_}}});
    }
    periods_.set(std::move(periods));

    std::vector<morvane_kit::ui::KeyedListModel::Item> rows;
    if (paid_) {
        const auto split = types::listed_paid(paid_->accounts);
        int index = 0;
        std::set<QString> seen;
        for (const types::PaidAccount* a : split.listed) {
            // Ending is offered only for paid time without a customer id, and only where the
            // record's own rule allows it.
            const bool ends = !a->paddle_customer_id && types::can_end_paid_time(*a);
            QVariantMap row{{"who", q(joined(a->name, a->player_code))},
                            {"what", q(joined(a->provider, a->plan))},
                            {"pastDue", types::is_past_due(*a)},
                            {"pastDueText", q(say("admin.paid.past_due"))},
                            {"until", q(paid_until(a->paid_until))},
                            {"customer", a->paddle_customer_id ? q(*a->paddle_customer_id) : QString()},
                            {"ends", ends},
                            {"endId", q("admin-end-gift-" + a->id)},
                            {"id", q(a->id)},
                            {"endLabel", q(say("admin.paid.end"))},
                            {"endEnabled", !gifting_}};
            // Keyed by the server's id; a repeated id keeps its position apart.
            QString row_key = q(a->id);
            // Ids a, b, a become the keys "a", "b" and "a#2": the suffix is the row's position
            // among all listed rows, counted from 0.
            if (!seen.insert(row_key).second) row_key += "#" + QString::number(index);
            ++index;
            rows.push_back({row_key, std::move(row)});
        }
    }
    // Set even without a paid record, so a failed reload clears the old rows.
    paid_rows_.set(std::move(rows));
    settle_sections();
}

}  // namespace morvane::admin
