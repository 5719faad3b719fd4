/*
 * Keeps one profile page's state and turns server answers into property maps and row lists for the
 * view. The constructor fills these from the still empty state and then starts the load, whose
 * answers are gathered and applied in one go. User actions change a few flags, call notify() and,
 * where the server is involved, finish in a callback that clears the flag again. Whose profile it
 * is decides which builder runs, and both builders derive their values afresh from the same fields
 * and the host's surroundings. Apart from the file dialog request, the signals emitted here go
 * through later(), so their handlers run after the current change is complete.
 */
#include "morvane/profile/profile_page.h"

#include <map>
#include <thread>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

#include "morvane-api/types/friend_records.h"
#include "morvane-api/types/player_account.h"
#include "morvane-api/types/requests.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/pictures/pictures.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::profile {

namespace {

using morvane_kit::ui::KeyedListModel;
namespace settings = morvane_kit::settings;

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString t(std::string_view key) { return texts::qtranslate(key); }

// Keys made unique by the number of the listing: "chess", "chess#2".
std::vector<QString> unique_keys(const std::vector<std::string>& keys) {
    // The map's keys are views into `keys`, which outlives it, so no string is copied for
    // counting.
    std::map<std::string_view, int> seen;
    std::vector<QString> out;
    for (const auto& k : keys) {
        // For "chess", "go", "chess" the counts read are 0, 0 and 1, which gives "chess", "go" and
        // "chess#2". Order and length stay those of the input, so callers can use one index for
        // both lists.
        const int n = seen[k]++;
        out.push_back(n == 0 ? q(k) : q(k) + "#" + QString::number(n + 1));
    }
    return out;
}

// The empty path asks for the stored settings as a whole; the sharing and favorites helpers then
// look up their own entries in them.
const Json* player_settings(const morvane_kit::Context& context) {
    return context.globals().get<settings::Store>().stored(settings::Path(std::span<const std::string_view>{}));
}

// Fills a table cell that has no number: lost and drawn of a solo game, or a missing best score.
QString dash() { return QStringLiteral("\u2013"); }

}  // namespace

// The answers of one load, shared by its chained callbacks. An empty optional means the question
// was not asked, which apply() must tell apart from an answer that failed.
struct ProfilePage::Loaded {
    std::optional<Result<types::Profile>> profile;
    std::optional<Result<types::PlayerName>> name;
    std::optional<Result<types::PlayerPicture>> picture;
    std::optional<Result<types::OwnStats>> stats;
};

ProfilePage::ProfilePage(Client client, Who who, morvane_kit::Context& context, Setup setup, QObject* parent)
    : ViewModel(parent), client_(std::move(client)), who_(std::move(who)), context_(&context), setup_(std::move(setup)) {
    // Without a file chooser from the host the page makes and owns one; setup_.files only points
    // at it, so own_files_ has to stay alive as long as the page uses it.
    if (!setup_.files) {
        own_files_ = std::make_unique<morvane_kit::PortalFiles>();
        setup_.files = own_files_.get();
    }
    // Sharing switches and pictures live in the context: its redraws are the page's.
    connect(context_, &morvane_kit::Context::invalidated, this, [this] { notify(); });
    block_layer_.follow(*context_);
    // Fires once per start; arm_wait_timer() starts it again when a new name answer arrives.
    wait_timer_.setSingleShot(true);
    connect(&wait_timer_, &QTimer::timeout, this, [this] { notify(); });
    // Fills the maps and lists before the first answer, so the view has a loading text and the
    // basic picture tiles from the start.
    settle();
    load();
}

ProfilePage::~ProfilePage() = default;

// Runs f from the event loop, after the caller has returned. Qt drops the call if the page is
// destroyed first, so lambdas passed here may capture `this`; values they need must be captured by
// copy.
template <class F>
void ProfilePage::later(F f) {
    QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

Timestamp ProfilePage::now() const {
    // A clock given by the host takes the place of the system clock for both the waiting check and
    // the timer.
    if (setup_.now) return setup_.now();
    return Timestamp::from_sys_time(std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()));
}

std::string ProfilePage::locale() const { return morvane_kit::text::language(); }

void ProfilePage::set_surroundings(Surroundings surroundings) {
    around_ = std::move(surroundings);
    notify();
}

// ---- the load

void ProfilePage::retry() {
    // Clearing the error below also locks this out while the new load is on its way, so a second
    // click starts no second load.
    if (!load_error_ || profile_) return;
    load_error_.reset();  // the loading line while it is asked again
    notify();
    load();
}

void ProfilePage::retryStats() {
    // Asks again for the statistics alone and leaves the rest of the page as it is. As in retry(),
    // the cleared error keeps a second request from starting while one is out.
    if (!stats_error_ || own_stats_) return;
    stats_error_.reset();
    notify();
    client_.get<types::OwnStats>("/players/stats").then(this, [this](Result<types::OwnStats> stats) {
        if (stats) {
            own_stats_ = std::move(stats->stats);
        } else {
            stats_error_ = errors::text(stats.error());
            later([this, error = stats.error()] { emit failed(error); });
        }
        notify();
    });
}

void ProfilePage::load() {
    // Each callback holds a share of this, so the answers live until the last one has arrived.
    auto loaded = std::make_shared<Loaded>();
    // Own and Preview both send no id; they part only after the answer, where Own goes on to ask
    // for its extras. The id is passed as a view into who_, which doesn't change.
    const types::ProfileRequest body{who_.kind == Who::Kind::Player ? std::optional<std::string_view>(who_.player_id)
                                                                     : std::nullopt};
    client_.post<types::Profile>("/players/profile", body).then(this, [this, loaded](Result<types::Profile> profile) {
        loaded->profile = std::move(profile);
        // A failed profile doesn't end the chain for the own page: name, picture and statistics
        // are still asked for, and the page changes once, when all four answers are in.
        if (who_.kind != Who::Kind::Own) return apply(*loaded);
        // The own extras, one after the other.
        client_.get<types::PlayerName>("/players/name").then(this, [this, loaded](Result<types::PlayerName> name) {
            loaded->name = std::move(name);
            client_.get<types::PlayerPicture>("/players/picture")
                .then(this, [this, loaded](Result<types::PlayerPicture> picture) {
                    loaded->picture = std::move(picture);
                    client_.get<types::OwnStats>("/players/stats")
                        .then(this, [this, loaded](Result<types::OwnStats> stats) {
                            loaded->stats = std::move(stats);
                            apply(*loaded);
                        });
                });
        });
    });
}

// Moves the values out of `loaded`, so it may run only once per load. `first` keeps the earliest
// error in the order profile, name, picture, statistics: if name and statistics both fail, the
// host hears of the name's error alone, while the statistics still show their own text.
void ProfilePage::apply(Loaded& loaded) {
    std::optional<morvane_api::client::Error> first;
    auto& profile = *loaded.profile;
    if (profile) {
        std::optional<std::string> id;
        if (who_.kind == Who::Kind::Player) id = who_.player_id;
        // The path is copied into the lambda here, before the next line moves the profile away. An
        // id is sent for another player only; none stands for the signed-in player.
        later([this, path = q(profile->picture), id] { emit pictured(path, id); });
        profile_ = std::move(*profile);
    } else {
        load_error_ = errors::text(profile.error());
        first = profile.error();
    }
    // A question that was not asked leaves the field alone, a good answer replaces it, and a
    // failed one keeps the old value and counts only if no earlier error was noted.
    const auto take = [&first](auto& answer, auto& field) {
        if (!answer) return;
        if (*answer) field = std::move(**answer);
        else if (!first) first = answer->error();
    };
    take(loaded.name, own_name_);
    take(loaded.picture, own_picture_);
    if (loaded.stats) {
        if (*loaded.stats) {
            own_stats_ = std::move((*loaded.stats)->stats);
        } else {
            stats_error_ = errors::text(loaded.stats->error());
            if (!first) first = loaded.stats->error();
        }
    }
    // On Preview and Player pages an ordinary failure is told by the load text alone; only a lost
    // sign-in reaches the host from there. The own page passes on whichever error came first.
    if (first && (first->is<morvane_api::client::Error::SignedOut>() || who_.kind == Who::Kind::Own))
        later([this, error = *first] { emit failed(error); });
    arm_wait_timer();
    notify();
}

// ---- the name

void ProfilePage::rename(const QString& text) {
    // The new text waits in pending_ and does not touch name_text_ until take_pending() fetches
    // it.
    editing_ = true;
    name_error_.reset();
    pending_ = text;
    notify();
}

QString ProfilePage::take_pending() {
    if (!pending_) return name_text_;
    // pending_ is emptied before notify(), so a call caused by that notification finds nothing
    // pending and simply returns the current text.
    name_text_ = *std::exchange(pending_, std::nullopt);
    notify();
    return name_text_;
}

// No notify() here: none of the values built for the view depend on the typed text, which
// save_name() reads when it is needed.
void ProfilePage::type_name(const QString& text) { name_text_ = text; }

void ProfilePage::cancel_name() {
    // A save already sent is not called back; its answer still sets the name when it comes.
    editing_ = false;
    name_error_.reset();
    notify();
}

void ProfilePage::save_name() {
    const QString trimmed = name_text_.trimmed();
    // Blank text sends nothing, and saving_ keeps a second request from going out before the first
    // is answered.
    if (trimmed.isEmpty() || saving_ || !editing_) return;
    saving_ = true;
    name_error_.reset();
    notify();
    const std::string name = trimmed.toStdString();
    client_.post<types::PlayerName>("/players/name", types::PlayerNameRequest{name})
        .then(this, [this](Result<types::PlayerName> answer) {
            saving_ = false;
            if (answer) {
                editing_ = false;
                // The name is copied for the signal before the answer is moved into own_name_
                // below.
                later([this, name = q(answer->name)] { emit named(name); });
                own_name_ = std::move(*answer);
                arm_wait_timer();
            } else if (answer.error().is<morvane_api::client::Error::SignedOut>()) {
                // A lost sign-in is a matter for the host. Other errors appear at the field, with
                // editing_ still on so that the text can be corrected and saved again.
                later([this, error = answer.error()] { emit failed(error); });
            } else {
                name_error_ = errors::text(answer.error());
            }
            notify();
        });
}

void ProfilePage::arm_wait_timer() {
    // Change comes back by itself once the waiting period is over.
    wait_timer_.stop();
    // Stops here when no period is running; the next line relies on that, as it reads own_name_
    // and its change_from without a check.
    if (!waiting(own_name_, now())) return;
    // Only whole seconds are subtracted, so one more is added to make up for the dropped
    // fractions. With 60 seconds left the timer runs for 61,000 ms and never ends early.
    const auto left = own_name_->change_from->seconds - now().seconds + std::chrono::seconds(1);
    // The cap of a day, 86,400,000 ms, keeps the value inside the timer's int: 30 days would be
    // 2,592,000,000 ms, above the limit of 2,147,483,647.
    wait_timer_.start(int(std::clamp<std::int64_t>(std::chrono::milliseconds(left).count(), 0, 24 * 3600 * 1000)));
}

// ---- the picture

void ProfilePage::choose(const QString& source) {
    const std::string name = source.toStdString();
    // An empty picture name counts as the letter, as it does in build_mine().
    const std::string current =
        own_picture_ && !own_picture_->picture.empty() ? own_picture_->picture : std::string("initial");
    // Choosing the current source again does nothing, but only once the server has said which it
    // is; before that even "initial" is sent. One change at a time: applying_ blocks the next
    // until picture_answer() clears it.
    if ((own_picture_ && current == name) || applying_) return;
    applying_ = name;
    notify();
    auto request = morvane_api::http::RequestBuilder::post(client_.base() + "/players/picture");
    // The request is built by hand to give it a time limit of its own, 30 seconds.
    request.json(types::PlayerPictureRequest{name}).timeout(std::chrono::seconds(30));
    Client::required(client_.send<types::PlayerPicture>(std::move(request)))
        .then(this, [this](Result<types::PlayerPicture> answer) { picture_answer(std::move(answer)); });
}

void ProfilePage::upload() {
    if (applying_) return;
    const QString title = t("profile.picture.upload.prompt");
    // The dialog may outlast the page, so the callback holds a guarded pointer and checks it
    // before anything else.
    setup_.files->choose_file(title, [page = QPointer(this), title](morvane_kit::FileChoice choice) {
        if (!page) return;
        using Outcome = morvane_kit::FileChoice::Outcome;
        // Where no dialog can be opened, the view is asked for one instead; file_chosen() accepts
        // a path or file URL picked that way.
        if (choice.outcome == Outcome::Unavailable) {
            emit page->fileDialogWanted(title);
            return;
        }
        // A cancelled dialog changes nothing. Of several chosen files only the first is taken.
        if (choice.outcome != Outcome::Chosen || choice.paths.empty()) return;
        page->start_upload(choice.paths.front());
    });
}

void ProfilePage::file_chosen(const QString& file) {
    const QUrl url(file);
    // A file URL becomes its local path, text without a scheme is taken as a path already, and a
    // URL of another kind gives an empty path, which the next line ignores.
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.scheme().isEmpty() ? file : QString();
    if (path.isEmpty() || applying_) return;
    start_upload(path);
}

void ProfilePage::start_upload(const QString& path) {
    // Marks the upload tile as busy and holds back other picture changes until picture_answer()
    // runs.
    applying_ = std::string(upload_source);
    notify();
    // Read off the UI thread, which alone touches the client and the page; the upload
    // goes on even when the page is gone, its answer then dropped.
    struct Upload {
        // A copy of the client, so that sending doesn't depend on the page still being there.
        Client client;
        QPointer<ProfilePage> page;
        // Starts as a refusal, since a default value would look like a successful read of an empty
        // file.
        std::expected<Bytes, morvane_api::client::Error> read = std::unexpected(refused("picture_unreadable"));
    };
    auto job = std::make_shared<Upload>(Upload{client_, this});
    std::thread([job, file = path.toStdString()] {
        // The worker thread writes only this field, and does so before it queues the call below;
        // the UI thread reads it only in that call, so no lock is needed.
        job->read = read_picture(file);
        // Queued to the application, not the page: a call queued to a destroyed page would be
        // dropped, and the upload with it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job] {
                // A file that can't be read ends in the same place as a refusal by the server, so
                // the busy mark is cleared and the host told in one way.
                if (!job->read) {
                    if (job->page) job->page->picture_answer(std::unexpected(job->read.error()));
                    return;
                }
                Client::required(job->client.upload_player_picture(std::move(*job->read)))
                    .then(QCoreApplication::instance(), [page = job->page](Result<types::PlayerPicture> answer) {
                        if (page) page->picture_answer(std::move(answer));
                    });
            },
            Qt::QueuedConnection);
    }).detach();
}

void ProfilePage::picture_answer(Result<types::PlayerPicture> answer) {
    // Both the choice of a source and an upload end here, and the busy mark goes whatever the
    // outcome. After a failure own_picture_ is unchanged, so the earlier tile stays selected.
    applying_.reset();
    if (!answer) {
        later([this, error = answer.error()] { emit failed(error); });
    } else {
        later([this, path = q(answer->path)] { emit pictured(path, std::nullopt); });
        own_picture_ = std::move(*answer);
    }
    notify();
}

// ---- sharing, the id, back and preview

void ProfilePage::share_favorites(bool on) {
    // Off is passed as no value, not as false; the switch reads as on only for a stored true.
    settings::set_stored({"profile", "favorite_games"}, on ? std::optional<Json>(true) : std::nullopt, *context_);
}

void ProfilePage::share_stats(const QString& game_type, bool on) {
    const std::string game = game_type.toStdString();
    // Each game has its own entry: for "chess" the path is profile, stats, chess.
    settings::set_stored({"profile", "stats", game}, on ? std::optional<Json>(true) : std::nullopt, *context_);
}

void ProfilePage::copy_id() {
    const QString code = profile_ ? q(profile_->player_code) : QString();
    // Before the profile has loaded there is no code, so neither the clipboard nor the notice is
    // touched.
    if (code.isEmpty()) return;
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(code);
    if (setup_.inform) setup_.inform(t("profile.copied"));
}

void ProfilePage::go_back() {
    if (setup_.back) setup_.back();
}

void ProfilePage::open_preview() {
    later([this] { emit preview(); });
}

// ---- another player's profile

void ProfilePage::open_removal() {
    // Only opens the question. The friend is removed by whoever handles the signal sent from
    // confirm_removal().
    removing_ = true;
    notify();
}

void ProfilePage::confirm_removal() {
    removing_ = false;
    later([this, id = q(viewed_id())] { emit unfriend(id); });
    notify();
}

void ProfilePage::keep_friend() {
    removing_ = false;
    notify();
}

void ProfilePage::ask_block() {
    if (who_.kind != Who::Kind::Player || !profile_) return;
    // Fixed when the question is asked, so that the answer does what the question said even if the
    // host's list of blocked players changes meanwhile.
    const bool was_blocked = blocked();
    blocking::ask(was_blocked, profile_->name,
                  [page = QPointer(this), id = q(viewed_id()), was_blocked] {
                      if (!page) return;
                      page->later([page = page.data(), id, was_blocked] {
                          if (was_blocked) emit page->unblock_player(id);
                          else emit page->block_player(id);
                      });
                  },
                  block_layer_);
}

void ProfilePage::report_picture(const QString& player_id) {
    // After a success reported_ stays set, so this page sends no further report; after a failure
    // only reporting_ is cleared and another try is possible.
    if (reporting_ || reported_) return;
    reporting_ = true;
    notify();
    const std::string id = player_id.toStdString();
    auto request = morvane_api::http::RequestBuilder::post(client_.base() + "/players/picture/report");
    request.json(types::AskFriendRequest{id});
    client_.send<Json>(std::move(request)).then(this, [this](Result<std::optional<Json>> answer) {
        reporting_ = false;
        // An answer without a body is a success too, which is why the body is optional and not
        // looked at.
        if (answer) reported_ = true;
        else later([this, error = answer.error()] { emit failed(error); });
        notify();
    });
}

// ---- derived values

std::string ProfilePage::viewed_id() const {
    // On the own and preview pages this is the id from the surroundings, so it follows what the
    // host last handed in.
    return who_.kind == Who::Kind::Player ? who_.player_id : around_.me.id;
}

std::string ProfilePage::shown_name() const {
    // The server's own answer goes first; until it arrives, or if it is empty, the name held by
    // the host is shown.
    if (own_name_ && !own_name_->name.empty()) return own_name_->name;
    return around_.me.name;
}

bool ProfilePage::online() const {
    if (!profile_ || profile_->own) return false;
    // Either source is enough: the state sent with the profile or the host's current list.
    return profile_->online || around_.online_ids.contains(viewed_id());
}

bool ProfilePage::blocked() const { return std::ranges::find(around_.blocked_ids, viewed_id()) != around_.blocked_ids.end(); }

QVariant ProfilePage::pictureOf(const QString& player_id, const QVariant&) const {
    const auto image = pictures::of(player_id.toStdString(), *context_);
    // A missing picture and one with a null image both give an invalid QVariant, so build_mine()
    // can tell with a single isNull().
    if (!image || image->image().isNull()) return {};
    return QVariant(image->image());
}

QVariant ProfilePage::logoOf(const QString& game_type, const QVariant&) const {
    const auto* k = find_known(around_.known, game_type.toStdString());
    if (!k || !k->logo || k->logo->image().isNull()) return {};
    return QVariant(k->logo->image());
}

QUrl ProfilePage::pictures_folder() const {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The check for an empty name must come first: QDir of an empty string means the current
    // directory, which exists.
    return QUrl::fromLocalFile(!pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath());
}

QVariantMap ProfilePage::words() const {
    // The names on the left are what the view looks up. The order of "columns" has to match the
    // cells that build_theirs() makes for each row.
    return {
        {"back", t("settings.back")},
        {"ownTitle", t("account.profile")},
        {"title", t("profile.title")},
        {"preview", t("profile.preview")},
        {"change", t("profile.change")},
        {"save", t("profile.save")},
        {"cancel", t("profile.cancel")},
        {"placeholder", t("profile.name_placeholder")},
        {"picture", t("profile.picture")},
        {"removePicture", t("profile.picture.remove")},
        {"pictureNote", t("profile.picture.note")},
        {"uploadNote", t("profile.picture.upload.note")},
        {"googleMissing", t("profile.picture.google_missing")},
        {"othersSee", t("profile.others_see")},
        {"othersSeeHint", t("profile.others_see.hint")},
        {"favorites", t("profile.favorites")},
        {"favoritesNone", t("profile.favorites.none")},
        {"statsPerGame", t("profile.stats.per_game").toUpper()},
        {"statsNoneYet", t("profile.stats.none_yet")},
        {"stats", t("profile.stats")},
        {"columns", QStringList{t("profile.played"), t("profile.won"), t("profile.lost"), t("profile.drawn"),
                                t("profile.win_rate"), t("profile.best")}},
        {"loading", t("profile.loading")},
        {"previewNote", t("profile.preview_note")},
        {"tryAgain", t("profile.try_again")},
        {"online", t("game.online")},
        {"together", t("profile.together")},
        {"noneTogether", t("players.none_together")},
        {"removeFriend", t("friends.remove")},
        {"removeYes", t("friends.remove_yes")},
        {"keep", t("delete.keep")},
        {"report", t("profile.picture.report")},
        {"reported", t("profile.picture.reported")},
        {"playerId", t("profile.player_id")},
        {"copy", t("profile.copy")},
    };
}

void ProfilePage::settle() {
    // Preview goes with the other players' pages, since it shows the own profile as others see it.
    // Only one side's maps and lists are filled.
    if (who_.kind == Who::Kind::Own) build_mine();
    else build_theirs();
}

void ProfilePage::build_mine() {
    const bool waits = waiting(own_name_, now());
    QString wait_line;
    if (waits) {
        // The date depends on the zone: 23:30 UTC on the 24th is already the 25th one hour further
        // east.
        const auto day = setup_.zone.date_of(*own_name_->change_from);
        const auto date = long_date(unsigned(day.day()), unsigned(day.month()), int(day.year()), locale());
        wait_line = texts::qtranslate("profile.name_wait", {{"date", date}});
    }
    // An empty answer names no source: the letter is what others see then.
    const std::string current =
        own_picture_ && !own_picture_->picture.empty() ? own_picture_->picture : std::string("initial");
    // A named empty list lets server_offer refer to either list without copying.
    const std::vector<std::string> no_offer;
    const auto& server_offer = own_picture_ ? own_picture_->offered : no_offer;
    const Json* stored = player_settings(*context_);
    const auto favs = favorites(stored, around_.known);

    // Values that need an answer stay off until it is there: the name can't be changed before
    // own_name_ has arrived, and statsNone means an answered, empty list, not one still awaited or
    // failed.
    mine_ = {
        {"shownName", q(shown_name())},
        {"playerId", profile_ ? q(profile_->player_code) : QString()},
        {"myId", q(around_.me.id)},
        {"changeEnabled", own_name_.has_value() && !waits},
        {"waitLine", wait_line},
        {"editing", editing_},
        {"saving", saving_},
        {"nameLine", name_error_ ? q(*name_error_) : t("profile.name_rules")},
        {"nameError", name_error_.has_value()},
        {"removeShown", own_picture_ && own_picture_->picture == upload_source},
        {"googleMissing", own_picture_ && std::ranges::find(own_picture_->offered, "google") == own_picture_->offered.end()},
        {"favoritesShared", favorites_shared(stored)},
        {"favoritesNone", favs.empty()},
        {"statsNone", own_stats_ && own_stats_->empty()},
        {"statsFailed", q(stats_error_.value_or(""))},
    };

    // Before the picture answer arrives this gives "initial" and "upload"; sources offered by the
    // server later come between the two.
    std::vector<std::string> sources = offered(server_offer);
    sources.emplace_back(upload_source);
    std::vector<KeyedListModel::Item> tiles;
    for (const auto& name : sources) {
        // If the current source is no longer offered, no tile is selected.
        const bool selected = name == current;
        const bool applying = applying_ && *applying_ == name;
        const QString line = applying ? t(name == upload_source ? "profile.picture.uploading" : "profile.picture.fetching")
                                      : t("profile.picture." + name + ".hint");
        // pictureOf() knows only the picture now in use, so only the selected tile can show an
        // image.
        const bool has_image = selected && !pictureOf(q(around_.me.id)).isNull();
        tiles.push_back({q(name),
                         {{"name", q(name)},
                          {"title", t("profile.picture." + name)},
                          {"line", line},
                          {"selected", selected},
                          {"applying", applying},
                          {"face", name == "initial" ? "letter" : has_image ? "image" : "standIn"}}});
    }
    tiles_.set(std::move(tiles));

    std::vector<KeyedListModel::Item> fav_rows;
    for (const auto& key : favs) fav_rows.push_back({q(key), {{"key", q(key)}, {"name", q(game_name(around_.known, key))}}});
    own_favorites_.set(std::move(fav_rows));

    std::vector<KeyedListModel::Item> stat_rows;
    if (own_stats_) {
        std::vector<std::string> keys;
        for (const auto& s : *own_stats_) keys.push_back(s.game_type);
        // A game type listed twice would otherwise give two rows with the same key.
        const auto unique = unique_keys(keys);
        for (std::size_t i = 0; i < own_stats_->size(); ++i) {
            const auto& s = (*own_stats_)[i];
            // Null for a game type the host doesn't know; it is then named by its key and counted
            // as not solo.
            const auto* k = find_known(around_.known, s.game_type);
            stat_rows.push_back({unique[i],
                                 {{"gameType", q(s.game_type)},
                                  {"name", q(game_name(around_.known, s.game_type))},
                                  {"numbers", q(numbers(s, k && k->solo, locale()))},
                                  {"shared", stats_shared(stored, s.game_type)}}});
        }
    }
    own_stats_rows_.set(std::move(stat_rows));
}

void ProfilePage::build_theirs() {
    const bool has_id = who_.kind == Who::Kind::Player;
    const bool loaded = profile_.has_value();
    const bool own = loaded && profile_->own;
    // Removing, blocking and reporting need another player's loaded profile, so these controls are
    // hidden on a preview and when the server marks the profile as the own one.
    const bool controls = loaded && has_id && !own;
    const auto pairs = loaded && !own ? together(profile_->shared_games, around_.games, around_.me.id)
                                      : std::vector<std::pair<types::SharedGame, Standing>>{};
    // Counts all shared games, while `pairs` holds only those still in play. With 5 shared and 2
    // in play the finished line speaks of 3; with none finished it is empty.
    const std::size_t shared = loaded ? profile_->shared_games.size() : 0;
    const bool is_blocked = blocked();

    theirs_ = {
        {"loaded", loaded},
        {"waitText", load_error_ ? q(*load_error_) : t("profile.loading")},
        {"failed", !loaded && load_error_.has_value()},
        {"viewedId", q(viewed_id())},
        {"name", loaded ? q(profile_->name) : QString()},
        {"playerId", loaded ? q(profile_->player_code) : QString()},
        {"previewNote", own},
        {"online", online()},
        {"friendShown", controls && profile_->friend_},
        {"removing", removing_},
        {"removeAsk", loaded ? texts::qtranslate("friends.remove_ask", {{"name", profile_->name}}) : QString()},
        {"blockShown", controls},
        {"blockLabel", t(is_blocked ? "block.unblock" : "block.block")},
        {"reportShown", controls && profile_->picture_uploaded},
        {"reported", reported_},
        {"reporting", reporting_},
        {"togetherShown", loaded && !own},
        {"finishedLine", pairs.size() < shared ? q(texts::translate_counted("profile.together.finished_many",
                                                                          std::int64_t(shared - pairs.size())))
                                               : QString()},
        {"noneTogether", loaded && shared == 0},
        {"favoritesShown", loaded && profile_->shows_favorite_games && !profile_->favorite_games.empty()},
        {"statsEmptyLine", loaded && profile_->stats.empty()
                               ? texts::qtranslate("profile.stats.not_shared", {{"name", profile_->name}})
                               : QString()},
    };

    std::vector<KeyedListModel::Item> rows;
    {
        std::vector<std::string> keys;
        for (const auto& [g, _] : pairs) keys.push_back(g.id);
        const auto unique = unique_keys(keys);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const auto& [game, standing] = pairs[i];
            const bool yours = standing == Standing::YourTurn;
            rows.push_back({unique[i],
                            {{"gameType", q(game.game_type)},
                             {"name", q(game_name(around_.known, game.game_type))},
                             {"yourTurn", yours},
                             {"pill", t(yours ? "dashboard.your_turn" : "dashboard.waiting")}}});
        }
    }
    // Set even when there are no rows, so that rows from an earlier state don't stay behind.
    together_.set(std::move(rows));

    std::vector<KeyedListModel::Item> favs;
    if (loaded) {
        const auto unique = unique_keys(profile_->favorite_games);
        for (std::size_t i = 0; i < profile_->favorite_games.size(); ++i) {
            const auto& key = profile_->favorite_games[i];
            favs.push_back({unique[i], {{"key", q(key)}, {"name", q(game_name(around_.known, key))}}});
        }
    }
    their_favorites_.set(std::move(favs));

    std::vector<KeyedListModel::Item> stats;
    if (loaded) {
        std::vector<std::string> keys;
        for (const auto& s : profile_->stats) keys.push_back(s.game_type);
        const auto unique = unique_keys(keys);
        for (std::size_t i = 0; i < profile_->stats.size(); ++i) {
            const auto& s = profile_->stats[i];
            const auto* k = find_known(around_.known, s.game_type);
            const bool solo = k && k->solo;
            // Six cells in the order of "columns" in words(). A solo game with 12 played, 7 won, a
            // rate of 58 and no best score gives 12, 7, dash, dash, 58%, dash.
            const QStringList cells{QString::number(s.played),
                                    QString::number(s.won),
                                    solo ? dash() : QString::number(s.lost),
                                    solo ? dash() : QString::number(s.drawn),
                                    QString::number(s.win_rate) + "%",
                                    s.best_score ? QString::number(*s.best_score) : dash()};
            stats.push_back({unique[i],
                             {{"gameType", q(s.game_type)}, {"name", q(game_name(around_.known, s.game_type))}, {"cells", cells}}});
        }
    }
    their_stats_.set(std::move(stats));
}

}  // namespace morvane::profile
