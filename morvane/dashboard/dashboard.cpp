/*
 * Turns the shell's session and game lists into the texts, headings, tiles and list rows that a
 * QML page binds to. The shell's change signal runs rebuild(), which reuses earlier work at two
 * levels: all game rows stand when their recorded basis is unchanged, and otherwise single rows
 * keep their value maps through shown_. Row changes reach the page through the keyed models, while
 * rebuild() returns whether the texts changed so that its caller can emit changed(). Clicks and
 * keys go the other way, as calls on the shell.
 */
#include "morvane/dashboard/dashboard.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include <QQmlEngine>

#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/dashboard/computers.h"
#include "morvane/dashboard/games_mark.h"
#include "morvane/dashboard/requests.h"
#include "morvane/dashboard/same.h"
#include "morvane/pictures/pictures.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::dashboard {

namespace {

using shell::ListFilter;
using Item = KeyedListModel::Item;

QString q(const std::string& text) { return QString::fromStdString(text); }

QStringList strings(const std::vector<std::string>& texts) {
    QStringList out;
    for (const auto& t : texts) out << q(t);
    return out;
}

QVariantList pills(const std::vector<Pill>& list) {
    QVariantList out;
    for (const auto& p : list) out << QVariantMap{{"label", q(p.label)}, {"rgb", p.rgb}};
    return out;
}

QString kind_name(Opponent::Kind kind) {
    switch (kind) {
    case Opponent::Kind::Computer: return "computer";
    case Opponent::Kind::Character: return "character";
    case Opponent::Kind::Face: break;
    }
    // Reached by Face and by a value outside the enum, so there is a result on every path.
    return "face";
}

// An invalid variant stands for no picture, whether the pointer is null or the image is.
QVariant shown(const ui::Image& image) {
    // Decoded on the first row that asks; a picture that does not decode is none.
    if (!image || image->image().isNull()) return {};
    return QVariant(image->image());
}

// Keys are the ids; a second row with an id already listed gets a number after it.
std::vector<Item> keyed(std::vector<std::pair<std::string, QVariantMap>> rows) {
    std::vector<Item> out;
    std::map<std::string, int> seen;
    out.reserve(rows.size());
    for (auto& [id, values] : rows) {
        // The count is read before it is raised, so the first row keeps its bare id: ids a, b, a,
        // a become a, b, a#1, a#2. The suffix goes into the model's key alone; the "id" inside the
        // values stays the game's, which the click handlers look up.
        const int n = seen[id]++;
        out.push_back({n == 0 ? q(id) : q(id) + '#' + QString::number(n), std::move(values)});
    }
    return out;
}

// One section of the page: the name is its key in headings_, while heading and empty are text keys
// that rebuild() translates.
struct Section {
    ListFilter list;
    const char* name;
    const char* heading;
    const char* empty;
};
// rebuild() looks up every list named here with by_list.at(), which throws for a list that map
// lacks, so the two must be extended together.
constexpr Section sections[] = {
    {ListFilter::Turn, "turn", "dashboard.heading.your_turn", "dashboard.empty.your_turn"},
    {ListFilter::Waiting, "waiting", "dashboard.heading.waiting", "dashboard.empty.waiting"},
    {ListFilter::Open, "open", "dashboard.heading.your_open", "dashboard.empty.open"},
    {ListFilter::Alone, "alone", "dashboard.heading.alone", "dashboard.empty"},
    {ListFilter::Finished, "finished", "dashboard.heading.finished", "dashboard.empty.finished"},
};

// One statistic tile. The name is both the tile's key in its model and what stat() is called with;
// key is the text key of its label.
struct Tile {
    ListFilter list;
    const char* name;
    const char* key;
    const char* tone;  // the theme's colour of that place in the palette
};
// Alone has no tile. The counts map in rebuild() needs an entry for each list here, since it is
// read with at().
constexpr Tile tiles_shown[] = {
    {ListFilter::Turn, "turn", "dashboard.your_turn", "amber"},
    {ListFilter::Waiting, "waiting", "dashboard.waiting", "ink"},
    {ListFilter::Open, "open", "dashboard.open", "ink"},
    {ListFilter::Finished, "finished", "dashboard.finished", "muted"},
};

// Rows drawn of the finished list while it is neither expanded nor chosen. With 5 games there is
// no button; with 6, five rows are drawn and the button appears.
constexpr std::size_t finished_limit = 5;

}  // namespace

// Holds what follows from the row itself. rebuild() adds "logoKey" and "blockKey", and for an
// opponent who is a person also "opponentId" and "faceKey". Without an opponent the related values
// are empty, 0 or false, so a delegate finds the keys in either case.
QVariantMap values(const GameRow& row) {
    QVariantMap v{{"id", q(row.id)},
                  {"gameType", q(row.game_type)},
                  {"elementId", q(row.element_id)},
                  {"rowId", q(row.row_id)},
                  {"title", q(row.title)},
                  {"typeName", q(row.type_name)},
                  {"spoken", q(spoken_name(row))},
                  {"line2", q(row.line2)},
                  {"details", strings(row.detail_parts)},
                  {"line3", q(row.line3)},
                  {"pills", pills(row.pills)},
                  {"needsUpdate", row.needs_update},
                  {"playable", row.playable},
                  {"replay", row.replay},
                  {"opponent", row.opponent ? kind_name(row.opponent->kind) : QString()},
                  {"opponentName", row.opponent ? q(row.opponent->name) : QString()},
                  {"character", row.opponent ? static_cast<int>(row.opponent->character) : 0},
                  {"online", row.opponent && row.opponent->online}};
    return v;
}

QVariantMap values(const OpenRow& row) {
    QVariantList strengths;
    for (const auto& s : row.strengths)
        strengths << QVariantMap{{"elementId", q(s.element_id)}, {"key", q(s.key)}, {"label", q(s.label)}};
    return {{"id", q(row.id)},
            {"gameType", q(row.game_type)},
            {"elementId", q(row.element_id)},
            {"name", q(row.name)},
            {"status", q(row.status)},
            {"details", strings(row.detail_parts)},
            {"pill", q(row.pill)},
            {"withdraw", row.withdraw},
            {"offer", q(row.offer)},
            {"strengths", strengths}};
}

QVariantMap values(const waiting::Card& card) {
    QVariantList seats, lines;
    for (const auto& s : card.seats) seats << QVariantMap{{"name", q(s.name)}, {"text", q(s.text)}, {"tone", q(s.tone)}};
    for (const auto& l : card.lines) lines << QVariantMap{{"label", q(l.label)}, {"text", q(l.text)}};
    return {{"name", q(card.name)}, {"note", q(card.note)}, {"seats", seats}, {"lines", lines}};
}

Dashboard::Dashboard(shell::Shell& shell, QObject* parent)
    : morvane_kit::ViewModel(parent),
      shell_(&shell),
      tiles_(std::make_unique<KeyedListModel>()),
      turn_(std::make_unique<KeyedListModel>()),
      alone_(std::make_unique<KeyedListModel>()),
      waiting_(std::make_unique<KeyedListModel>()),
      open_(std::make_unique<KeyedListModel>()),
      finished_(std::make_unique<KeyedListModel>()),
      start_column_(std::make_unique<StartColumn>(shell)),
      answers_(std::make_unique<RowAnswers>(shell)) {
    // These objects belong to unique_ptrs. Stating C++ ownership keeps the QML engine's garbage
    // collector from deleting them too, which would end in a double delete.
    QQmlEngine::setObjectOwnership(start_column_.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(answers_.get(), QQmlEngine::CppOwnership);
    for (auto* m : {tiles_.get(), turn_.get(), alone_.get(), waiting_.get(), open_.get(), finished_.get()})
        QQmlEngine::setObjectOwnership(m, QQmlEngine::CppOwnership);
    // The shell's change is already one per turn of the event loop: follow it at once,
    // so the page draws the same turn.
    connect(shell_, &shell::Shell::changed, this, [this] {
        // Nothing is built in the constructor, so the models stay empty until the first change or
        // a direct rebuild(). Rows announce themselves through their models; changed() is for the
        // texts and cards.
        if (rebuild()) emit changed();
    });
    seats_wait_.setSingleShot(true);
    seats_wait_.setInterval(1500);
    // Runs when the open seats took too long. The flag must be set before rebuild(), which would
    // otherwise find the seats still pending, clear the page and start the timer again.
    connect(&seats_wait_, &QTimer::timeout, this, [this] {
        seats_waited_ = true;
        rebuild();
        emit changed();
    });
}

// Everything a game row is drawn from besides the surroundings and the delete under
// way: the lists, the filters, who is online, the logos and the faces.
struct Dashboard::DrawnFrom {
    // Compared as a whole by the defaulted operator. Another session input that game rows are
    // drawn from has to become a member here, or rows would stand although it changed.
    struct Basis {
        GamesMark games;
        std::optional<ListFilter> list;
        std::optional<std::string> type_filter, friend_filter;
        bool every_finished = false;
        std::set<std::string> online;
        // One logo key for each game type, in the order of the shell's types.
        std::vector<QString> logos;
        std::uint64_t pictures = 0;
        bool operator==(const Basis&) const = default;
    } basis;
    // Kept between drawings because tiles, welcome line and finished button need its sizes and
    // turn count even when rows stand. Its games are dereferenced only in a drawing that has just
    // refilled it.
    shell::Dashboard lists;
    std::int64_t until = 0;  // the earliest time a drawn row's words change
};

// Defined here because deleting through the unique_ptr needs DrawnFrom to be complete, and the
// header only declares it.
Dashboard::~Dashboard() = default;

// The second argument is not read: passing it makes a QML binding depend on the version, so the
// binding runs again when that changes.
QVariant Dashboard::logoOf(const QString& game_type, const QVariant&) const {
    return shell_->logo_value(game_type.toStdString());
}

QVariant Dashboard::pictureOf(const QString& player_id, const QVariant&) const {
    if (player_id.isEmpty()) return {};
    return shown(pictures::of(player_id.toStdString(), shell_->context()));
}

// Works in a fixed order: words and request cards, then the wait for open seats, the test whether
// game rows can stand, the rows, the texts that depend on which lists are empty, and last the
// models. The early return leaves an empty page for a signed-out player or while seats are
// pending.
bool Dashboard::rebuild() {
    // The tuple holds copies of the old values, while the tie below refers to the members, so
    // texts_changed() compares before with after at whichever return calls it. A further property
    // notified by changed() belongs in both lists.
    const auto texts_now = std::tuple(welcome_, waiting_line_, empty_text_, failure_, finished_button_, headings_,
                                      request_cards_);
    const auto texts_changed = [&] {
        return texts_now != std::tie(welcome_, waiting_line_, empty_text_, failure_, finished_button_, headings_,
                                     request_cards_);
    };
    QVariantMap words{{"refresh", texts::qtranslate("dashboard.refresh")},
                      {"withdraw", texts::qtranslate("open.withdraw")},
                      {"replay", texts::qtranslate("replay.title")}};
    // The words have their own signal and stay out of texts_changed(); comparing first keeps rows
    // from reading them again on each change of the shell.
    if (words != words_) {
        words_ = std::move(words);
        emit wordsChanged();
    }
    const auto& s = shell_->session();
    // Set before the early return, so the cards can show while the lists still wait for the seats.
    request_cards_ = invite_requests_card(s.own_player && s.own_player->admin, s.invite_requests, s.contact_requests);
    // Signing out resets the flag, so the next sign-in waits afresh. Once the flag is set, later
    // reloads of the open games do not hide the lists again.
    if (!s.own_player) seats_waited_ = false;
    else if (s.games_loaded && !s.open_games_task.running()) seats_waited_ = true;
    const bool seats_pending = s.own_player && s.games_loaded && !seats_waited_;
    // Started only when idle: a restart on each change of the shell would keep pushing the
    // deadline back. If the seats arrive after 400 ms, the flag is set above and the timer is
    // stopped; otherwise it fires at 1500 ms.
    if (seats_pending && !seats_wait_.isActive()) seats_wait_.start();
    if (!seats_pending) seats_wait_.stop();
    if (!s.own_player || seats_pending) {
        welcome_.clear();
        waiting_line_.clear();
        empty_text_.clear();
        finished_button_.clear();
        headings_.clear();
        shown_.clear();
        // Must go together with the emptied models. With an old basis left behind, the next
        // drawing could find it equal, let the rows stand and leave the models empty.
        drawn_from_.reset();
        for (auto* m : {tiles_.get(), turn_.get(), alone_.get(), waiting_.get(), open_.get(), finished_.get()})
            m->set({});
        return texts_changed();
    }
    const std::string& me = s.own_player->id;
    // Open games answer to the type filter; a friend filter leaves none. The pointers lead into
    // the session's list and are used within this call only.
    std::vector<const types::WaitingGame*> my_open;
    if (!s.friend_filter)
        for (const auto& g : s.waiting_games)
            if (!s.type_filter || *s.type_filter == g.game_type) my_open.push_back(&g);

    auto& context = shell_->context();
    const auto& all = shell_->all_game_types();
    const auto known = computers::known(all);
    const auto& store = context.globals().get<morvane_kit::settings::Store>();
    const auto* settings = store.stored(std::span<const std::string_view>{});
    const std::string style(morvane_kit::settings::chosen(morvane_kit::settings::TIMES, context));
    const Around around{me, all, known, settings, style, shell_->wall_clock().now().seconds.time_since_epoch().count(),
                        &s.online};
    // Rows built with other surroundings are all built again.
    const std::string language = morvane_kit::text::language();
    // Absent settings match only a last drawing that had none either. The language counts because
    // row texts are made in it.
    const bool same_around = built_with_.me == me && built_with_.style == style && built_with_.language == language &&
                             (settings ? built_with_.settings && *built_with_.settings == *settings
                                       : !built_with_.settings) &&
                             same(built_with_.types, all);
    // Compared before the next statement overwrites the remembered value; the other way round it
    // would always be true.
    const bool same_deleting = deleting_ == s.deleting_game;
    deleting_ = s.deleting_game;
    if (!same_around) {
        // Copies, so that the next call can compare them with what the shell holds by then.
        built_with_ = {std::string(me), all, settings ? std::optional<Json>(*settings) : std::nullopt, style, language};
    }

    // A picture's version rides in the row, so that a row asks for its picture again
    // when that picture changes, and no other row does.
    std::map<std::string, QString, std::less<>> logo_keys;
    // Remembers the key per type for this call, so many rows of one type ask the shell once. A
    // type without a logo gets an empty key, which changes when the logo arrives.
    const auto logo_key = [&](const std::string& type) {
        auto it = logo_keys.find(type);
        if (it == logo_keys.end()) {
            const auto logo = shell_->logo_of(type);
            it = logo_keys.emplace(type, logo ? QString::number(logo->cacheKey()) : QString()).first;
        }
        return it->second;
    };
    // The address of the picture object serves as its version; the key is empty while there is no
    // picture.
    const auto face_key = [&](const std::string& player_id) {
        const auto picture = pictures::of(player_id, context);
        return picture ? QString::number(reinterpret_cast<quintptr>(picture.get())) : QString();
    };
    // A row whose game, surroundings and pictures are as when it was built keeps its
    // values, and is not built again; one whose words and pictures come out as before
    // keeps its values as they were: no map is made for it and the model's comparison
    // is a pointer's.
    // Rows are kept in place between drawings; those no list showed this time go at
    // the end.
    const auto choice = s.list_filter;
    const auto shows = [&](ListFilter list) { return !choice || *choice == list; };
    // Choosing a list also lifts the limit on finished games, so a chosen finished list is drawn
    // in full.
    const bool every_finished = shell_->finished_expanded() || choice.has_value();

    DrawnFrom::Basis basis{games_mark(s), choice, s.type_filter, s.friend_filter, every_finished, s.online, {},
                           pictures::generation(context)};
    basis.logos.reserve(all.size());
    // Compared by position, which holds because standing rows also require same_around, and that
    // covers the types.
    for (const auto& t : all) basis.logos.push_back(logo_key(t.key));
    // Nothing a game row shows has changed: the rows stand as drawn.
    const bool rows_stand = same_around && same_deleting && drawn_from_ && drawn_from_->basis == basis &&
                            around.now < drawn_from_->until;
    if (!rows_stand) {
        if (!drawn_from_) drawn_from_ = std::make_unique<DrawnFrom>();
        drawn_from_->basis = std::move(basis);
        drawn_from_->lists = shell_->dashboard();
        // Starts at the maximum and is lowered by each row drawn. Rows that hold until 1200 and
        // 1500 give 1200, and a change of the shell at time 1200 or later draws the rows again.
        drawn_from_->until = std::numeric_limits<std::int64_t>::max();
    }
    const auto& lists = drawn_from_->lists;

    // A fresh number for this drawing. Rows shown are stamped with it, so a row with another
    // number was not shown this time.
    const std::uint64_t drawing = ++drawing_;
    std::size_t kept_rows = 0;
    // Makes one list's items. Each row takes the cheapest way that holds: its old values
    // untouched, a newly built row that turns out equal and takes over the old map, or a new map.
    const auto game_rows = [&](const shell::Games& games, const char* list, auto badge, std::size_t limit) {
        std::vector<std::pair<std::string, QVariantMap>> rows;
        rows.reserve(std::min(games.size(), limit));
        std::string key = list;
        key += '/';
        // The buffer is cut back to the prefix for each game, giving keys such as "turn/g7". The
        // list is part of the key because element ids and badges differ between lists.
        const std::size_t prefix = key.size();
        for (std::size_t i = 0; i < games.size() && i < limit; ++i) {
            const auto& game = *games[i];
            key.resize(prefix);
            key += game.id;
            QString logo = logo_key(game.game_type);
            // A new key yields an empty entry; fresh keeps that entry from being taken for an
            // earlier drawing of the row.
            auto [at, fresh] = shown_.try_emplace(key);
            ShownRow& before = at->second;
            before.drawing = drawing;
            ++kept_rows;
            // The request block follows from the game and the delete under way.
            const bool same_game = !fresh && same_around && same(before.game, game);
            // The block depends on the delete under way as well as on the game, so the old one is
            // reused only when both are unchanged.
            QString block = same_game && same_deleting ? before.block
                                                       : block_key(request_block(game, me, s.deleting_game));
            // The first player other than the signed-in one. A game without such a player gives
            // end(), hence the checks before each use.
            const auto first = std::ranges::find_if(game.players, [&](const auto& p) { return p.id != me; });
            const bool online = first != game.players.end() && s.online.contains(first->id);
            QString opponent_id, face;
            // A computer gets neither id nor face key, so its row never asks for a player's
            // picture.
            if (first != game.players.end() && !first->computer) {
                opponent_id = QString::fromStdString(first->id);
                face = face_key(first->id);
            }
            if (same_game && before.until > around.now && before.online == online && before.logo == logo &&
                before.block == block && before.opponent_id == opponent_id && before.face == face) {
                // A reused row must still lower the common limit, or the rows would stand past the
                // time its words change.
                drawn_from_->until = std::min(drawn_from_->until, before.until);
                // Only the position moved: a row going from place 3 to 2 changes "turn-3" to
                // "turn-2". The map is copy-on-write, so the insert leaves the model's copy as it
                // was and the later comparison sees the difference.
                if (before.index != i) {
                    before.index = i;
                    before.row.element_id = std::string(list) + "-" + std::to_string(i);
                    before.values.insert("elementId", QString::fromStdString(before.row.element_id));
                }
                rows.emplace_back(game.id, before.values);
                continue;
            }
            // The values follow the order of ShownRow's fields, with {} for the map filled in
            // below; reordering the struct means reordering this.
            ShownRow now{game_row(list, i, game, around, badge(game)), std::move(logo), std::move(block),
                         std::move(opponent_id), std::move(face), {}, game, i, online,
                         row_changes_at(game, around), drawing};
            // same_as() leaves out the game and the index. A game that changed in something the
            // row does not show keeps its old map, while a move still counts because the row
            // contains its element id.
            if (!fresh && before.same_as(now)) {
                now.values = before.values;
            } else {
                now.values = values(now.row);
                now.values.insert("logoKey", now.logo);
                now.values.insert("blockKey", now.block);
                if (!now.opponent_id.isEmpty()) {
                    now.values.insert("opponentId", now.opponent_id);
                    now.values.insert("faceKey", now.face);
                }
            }
            rows.emplace_back(game.id, now.values);
            drawn_from_->until = std::min(drawn_from_->until, now.until);
            // Comes last, since the lines above still read from the new row.
            before = std::move(now);
        }
        return keyed(std::move(rows));
    };
    const auto none = [](const types::Game&) { return std::optional<Pill>(); };
    const auto all_rows = std::numeric_limits<std::size_t>::max();

    // A list the filter hides stays empty here, and put() then empties its model.
    std::vector<Item> turn, alone, waiting, open, finished;
    if (!rows_stand && shows(ListFilter::Turn))
        turn = game_rows(lists.your_turn, "turn", [](const types::Game& g) { return std::optional(turn_badge(g)); },
                         all_rows);
    if (!rows_stand && shows(ListFilter::Alone)) alone = game_rows(lists.alone, "alone", none, all_rows);
    if (!rows_stand && shows(ListFilter::Waiting))
        waiting = game_rows(lists.waiting, "waiting",
                            [](const types::Game& g) { return std::optional(waiting_badge(g)); }, all_rows);
    // Open rows are built on every call, outside rows_stand and shown_. put() still leaves the
    // model alone when they come out equal.
    if (shows(ListFilter::Open)) {
        std::vector<std::pair<std::string, QVariantMap>> rows;
        for (std::size_t i = 0; i < my_open.size(); ++i) {
            const auto& game = *my_open[i];
            auto v = values(open_row(i, game, around, s.seats_computers));
            v.insert("logoKey", logo_key(game.game_type));
            rows.emplace_back(game.id, std::move(v));
        }
        open = keyed(std::move(rows));
    }
    if (!rows_stand && shows(ListFilter::Finished))
        finished = game_rows(lists.finished, "finished",
                             [&](const types::Game& g) { return std::optional(result_badge(g, me)); },
                             every_finished ? all_rows : finished_limit);

    // Entries of games that are gone, and of lists now hidden, carry an older number and are
    // dropped. With 8 entries and 6 rows drawn, two go; equal numbers skip the walk.
    if (!rows_stand && kept_rows != shown_.size())
        std::erase_if(shown_, [&](const auto& row) { return row.second.drawing != drawing; });

    // Standing rows are read from their models.
    const auto drawn = [&](const std::vector<Item>& built, const KeyedListModel& model) -> const std::vector<Item>* {
        // When rows stand, the local vectors were never filled, so reading them would make every
        // such section look empty.
        return rows_stand ? &model.items() : &built;
    };
    // Points into the local vectors and the models, so it may be read only before put() moves the
    // one and replaces the other.
    const std::map<ListFilter, const std::vector<Item>*> by_list{{ListFilter::Turn, drawn(turn, *turn_)},
                                                                 {ListFilter::Waiting, drawn(waiting, *waiting_)},
                                                                 {ListFilter::Open, &open},
                                                                 {ListFilter::Alone, drawn(alone, *alone_)},
                                                                 {ListFilter::Finished, drawn(finished, *finished_)}};
    // A section without rows gets an empty heading, and so does one hidden by the list filter.
    headings_.clear();
    for (const auto& section : sections)
        headings_.insert(section.name, by_list.at(section.list)->empty() ? QString() : texts::qtranslate(section.heading));

    // Lists that never came are not empty: the failure, if any, stands in their place.
    empty_text_.clear();
    // With a chosen list, that list alone decides. Without one, finished games do not count: a
    // player who has nothing else still gets the empty text. An active filter takes precedence in
    // the wording, then whether open seats exist.
    if (s.games_loaded && choice) {
        for (const auto& section : sections)
            if (section.list == *choice && by_list.at(section.list)->empty()) empty_text_ = texts::qtranslate(section.empty);
    } else if (s.games_loaded && by_list.at(ListFilter::Turn)->empty() && by_list.at(ListFilter::Waiting)->empty() &&
               open.empty() && by_list.at(ListFilter::Alone)->empty()) {
        empty_text_ = texts::qtranslate(s.type_filter || s.friend_filter ? "dashboard.empty.filtered"
                                        : s.open_seats.empty()           ? "dashboard.empty"
                                                                         : "dashboard.empty.open_seats");
    }
    // Shown only while no lists have come; a reload that fails later does not replace lists
    // already drawn.
    failure_ = !s.games_loaded && s.load_failure ? *s.load_failure : QString();

    finished_button_.clear();
    // Measures the whole finished list, not the rows drawn: 12 games offer to show all 12 while
    // five are visible.
    if (!choice && lists.finished.size() > finished_limit)
        finished_button_ = shell_->finished_expanded()
                               ? texts::qtranslate("open.show_fewer")
                               : texts::qtranslate("open.show_all", {{"total", lists.finished.size()}});

    // Taken from the lists rather than the rows, so the finished tile is not capped at five.
    const std::map<ListFilter, std::size_t> counts{{ListFilter::Turn, lists.your_turn.size()},
                                                   {ListFilter::Waiting, lists.waiting.size()},
                                                   {ListFilter::Open, my_open.size()},
                                                   {ListFilter::Finished, lists.finished.size()}};
    std::vector<Item> tiles;
    for (const auto& t : tiles_shown)
        tiles.push_back({t.name,
                         {{"elementId", QString("reach-stat-") + t.name},
                          {"list", t.name},
                          {"label", texts::qtranslate(t.key)},
                          {"count", s.games_loaded ? QString::number(counts.at(t.list)) : QString()},
                          {"tone", t.tone},
                          {"selected", choice == t.list}}});

    // The counts and the lines above them wait for lists that came: a failed load is
    // not a player with no games.
    const bool nothing = s.games.empty() && s.other_games.empty() && s.waiting_games.empty();
    welcome_ = !s.games_loaded ? QString()
                               : texts::qtranslate(nothing ? "dashboard.welcome_new" : "dashboard.welcome",
                                                   {{"name", s.own_player->name}});
    waiting_line_ = !s.games_loaded       ? QString()
                    : lists.turn_count == 0 ? texts::qtranslate("dashboard.nobody_waiting")
                                            : q(texts::translate_counted("dashboard.many_waiting",
                                                                         static_cast<std::int64_t>(lists.turn_count)));

    // A list as it was is not walked again.
    const auto put = [](KeyedListModel& model, std::vector<Item> items) {
        if (model.items() != items) model.set(std::move(items));
    };
    put(*tiles_, std::move(tiles));
    // Standing rows have empty vectors here; putting those would wipe the models.
    if (!rows_stand) {
        put(*turn_, std::move(turn));
        put(*alone_, std::move(alone));
        put(*waiting_, std::move(waiting));
        put(*finished_, std::move(finished));
    }
    put(*open_, std::move(open));
    return texts_changed();
}

// A name without a tile does nothing.
void Dashboard::stat(const QString& list) {
    for (const auto& t : tiles_shown)
        if (list == t.name) return shell_->toggle_list_filter(t.list);
}

void Dashboard::toggle_finished() { shell_->toggle_finished(); }
void Dashboard::retry() { shell_->refresh("retry"); }

void Dashboard::open(const QString& game_id, const QString& game_type) {
    const std::string id = game_id.toStdString(), type = game_type.toStdString();
    const auto* game = shell_->find_game(id);
    // The row's type must match the game now held under that id, so a click from an outdated row
    // is dropped. The update check comes before the check for unavailable games, so such a game
    // can still lead to the update panel.
    if (!game || game->game_type != type) return;
    if (needs_update(shell_->all_game_types(), type)) return shell_->open_update_panel();
    if (!game->unavailable && shell::built_in(type)) shell_->row_clicked(id, type);
}

void Dashboard::replay(const QString& game_id, const QString& game_type) {
    shell_->row_clicked(game_id.toStdString(), game_type.toStdString());
    // The click may not have opened this game, so the replay starts only if the screen now open
    // has its id.
    if (auto* screen = shell_->open_screen(); screen && screen->game_id() == game_id.toStdString())
        screen->start_replay(true);
}

void Dashboard::reload() { shell_->load_games(); }

bool Dashboard::key(const QString& name) {
    if (name != "escape") return false;
    shell_->escape();
    // The key goes on to other handlers.
    return false;
}

// The static initializer runs once, so repeated calls register nothing further. QML may name these
// types, as the properties need, but not create them; the last argument is the message shown when
// it tries.
void register_qml_types() {
    static const bool done = [] {
        qmlRegisterUncreatableType<Dashboard>("Morvane", 1, 0, "Dashboard", "made by the shell");
        qmlRegisterUncreatableType<StartColumn>("Morvane", 1, 0, "StartColumn", "made by the dashboard");
        qmlRegisterUncreatableType<RowAnswers>("Morvane", 1, 0, "RowAnswers", "made by the dashboard");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::dashboard
