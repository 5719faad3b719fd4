// The frame of the star board: every hole with its dot, ring, peg and guide mark, the
// target-corner discs under them and the pegs in flight above them.

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/explain.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/chinesecheckers/src/settings/settings.h"
#include "protocols/chinesecheckers/src/view/table.h"

namespace chinesecheckers::view {

namespace {

bool has(const std::vector<Hole>& list, Hole hole) { return std::find(list.begin(), list.end(), hole) != list.end(); }

QString colour(std::size_t seat) { return text(design::colour_name(seat)); }

// The space goes in only between two texts that are both present, so a lone one gets no stray
// blank.
QString joined(const QString& first, const QString& second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    return first + QLatin1Char(' ') + second;
}

}  // namespace

// Works out a whole frame from the table's state and changes nothing. It dereferences shown_view()
// unchecked and reads now_, look_ and highlight_, so render() must have found a view and refreshed
// those three first.
Board StarTable::draw() const {
    const View& view = *shown_view();
    Board board;
    board.turn = turn();
    const float p = view::pitch(room_);
    board.pitch = p;
    // Nine percent of the pitch, held between 2 and 4: a pitch of 24 gives 2.16, while 50 would
    // give 4.5 and is cut to 4.
    board.edge = std::min(4.0f, std::max(2.0f, 0.09f * p));
    const std::uint64_t k = board.turn;
    const auto lit = guide();
    // The steps open to the selected peg; empty with no selection, so that no hole then counts as
    // an ending.
    const auto reach = selected_ ? ends(*selected_) : std::vector<std::pair<Hole, Step>>{};
    const auto& names = shown_names();

    // The viewer's target corner: every outer disc first, then every inner one on top.
    const auto waits = waiting(view, position_ ? position_->me : std::nullopt);
    // Neighbouring holes are one unit apart and the outer discs 1.3 wide, so they overlap. Drawing
    // hole by hole would let an outer disc cover part of its neighbour's inner one.
    for (const bool inner : {false, true}) {
        const float size = inner ? 1.16f : 1.3f;
        for (const auto& [seat, hole] : waits) {
            const Point at = point_of(hole, k);
            // Moves from the hole's centre to the disc's top left corner, then scales board units
            // to pixels.
            board.discs.push_back({hole, inner, (at.x - 0.5f * size) * p, (at.y - 0.5f * size) * p, size * p,
                                   design::mix(look_.cloth, design::fill(seat), inner ? look_.inner_mix : look_.outer_mix)});
        }
    }

    const auto all = holes();
    board.holes.reserve(all.size());
    for (std::size_t number = 0; number < all.size(); ++number) {
        const Hole hole = all[number];
        HoleLook look;
        look.hole = hole;
        look.number = number;
        const Point at = point_of(hole, k);
        look.x = at.x * p;
        look.y = at.y * p;

        // A peg still gliding in is drawn by the flight above, not here.
        const auto owner = view.owner(hole);
        // The glide is asked in board units, before scaling by the pitch, as the flights below are
        // also kept in those units.
        if (owner && !glide_.shown(Placed{*owner, glide::At{at.x, at.y}}, now_)) look.peg = owner;

        look.dot = look_.hole;
        look.dot_alpha = look_.hole_alpha;
        if (const auto corner = corner_of(hole)) {
            // The corner takes the colour of the seat that starts there, not of the one heading
            // for it. A corner that is no seat's home keeps the plain dot.
            const auto home = std::find_if(view.seats.begin(), view.seats.end(),
                                           [&](const Seat& seat) { return seat.point == *corner; });
            if (home != view.seats.end()) {
                const auto seat = static_cast<std::size_t>(home - view.seats.begin());
                look.dot_edge = design::fill(seat);
                look.edge_alpha = look_.tinted_corners ? 0.7f : 0.6f;
                if (look_.tinted_corners) {
                    look.dot = design::fill(seat);
                    look.dot_alpha = look_.corner_alpha;
                }
            }
        }

        // Every empty hole the last move left or touched is ringed, but one with a peg only if the
        // move ended there. For a chain from A over B to C, all three are ringed when A and B are
        // empty. A peg still in flight leaves look.peg unset, so its end hole is ringed meanwhile.
        // A move without a start hole matches nothing through from.
        if (view.last && (has(view.last->path, hole) || view.last->from == hole))
            look.ring = !look.peg || (!view.last->path.empty() && view.last->path.back() == hole);

        // Only the live view says whose pegs are the mover's.
        const bool own = view_ && view_->owner(hole) == view_->turn;
        look.lit = lit.lit(hole, own);
        // The highlight setting is tested for movable pegs only; a held peg and its targets are
        // marked whatever it says.
        look.marked = look.lit == Lit::Held || look.lit == Lit::Target || (look.lit == Lit::Movable && highlight_);
        look.target_edge = design::fill(view.turn);

        const bool ending = std::any_of(reach.begin(), reach.end(), [&](const auto& e) { return e.first == hole; });
        // A click is taken where a step may start or where the selected peg may end, and nowhere
        // while a replayed position is shown.
        look.clickable = !replayed_ && (starts(hole) || ending);
        // Dragging also needs a peg drawn in the hole, so one still gliding in can be clicked but
        // not dragged.
        look.draggable = look.peg && !replayed_ && starts(hole);

        std::optional<QString> by;
        // Only a hole with a peg in it glows, so the hole a peg has left does not. The mark also
        // supplies who made the change, for the tooltip.
        if (const auto* mark = since_.find(hole); mark && !replayed_ && look.peg) {
            look.glow = true;
            by = mark->by;
        }

        QString first;
        // A viewer without a seat never matches here and gets the wording with the player's name
        // for every peg.
        if (look.peg) {
            const std::size_t seat = *look.peg;
            first = position_ && position_->me == seat ? text("chinese_checkers.explain.own_peg", {{"colour", colour(seat).toStdString()}})
                               : text("chinese_checkers.explain.peg", {{"name", name(names, seat)},
                                                                       {"colour", colour(seat).toStdString()}});
        } else if (look.clickable && look.marked) {
            first = text("chinese_checkers.explain.target");
        }
        const QString said = joined(first, look.ring ? text("chinese_checkers.explain.moved") : QString());
        look.tooltip = morvane_kit::explain::tip(said.isEmpty() ? std::nullopt : std::optional(said), by);
        // A hole that takes a click is always named, with highlighting off too.
        look.label = said.isEmpty() && look.clickable ? text("chinese_checkers.explain.target") : said;
        board.holes.push_back(std::move(look));
    }

    // Scales the flight to pixels and shifts it from the peg's centre to its top left corner. At a
    // pitch of 50, a centre at x = 6.5 gives 325 − 19.5 = 305.5.
    for (const auto& [key, shown] : glide_.shown(now_))
        board.flying.push_back({key.piece, shown.at.x * p - 0.39f * p, shown.at.y * p - 0.39f * p, shown.opacity});
    return board;
}

// Refreshes the time, the look and the settings before drawing, because draw() takes them from the
// members and not from the context.
void StarTable::render() {
    if (!shown_view()) {
        // With no view to show, the empty board is published once; later calls find it already
        // empty and leave the models alone.
        if (!(board_ == Board{})) {
            board_ = {};
            publish();
        }
        return;
    }
    now_ = clock_.now();
    look_ = settings::look(context_);
    highlight_ = settings::highlight(context_);
    // Motion turned off stops what still glides.
    if (!morvane_kit::settings::moving(context_)) glide_.clear();
    // Kept from the previous frame so that changed() is emitted only when gliding starts or stops,
    // not at every frame. The glide is asked again only after the motion setting has had its
    // chance to clear it.
    const bool was = animating_;
    animating_ = glide_.running(now_);
    board_ = draw();
    publish();
    // The view stops asking for frames once the glide is over.
    if (was != animating_) emit changed();
}

// Translates the finished frame into rows for three list models. Discs and holes are keyed by
// board number, which stays with a hole when the board is turned.
void StarTable::publish() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    std::vector<Item> discs;
    discs.reserve(board_.discs.size());
    for (const auto& disc : board_.discs) {
        QVariantMap row;
        row["x"] = disc.x;
        row["y"] = disc.y;
        row["size"] = disc.size;
        row["colour"] = morvane_kit::color(disc.colour);
        // Each waiting hole has two discs, so the key needs the layer as well as the number.
        // Dereferencing number_of is sound because these holes come from waiting(), which picks
        // them out of holes().
        discs.push_back({QStringLiteral("%1-%2").arg(disc.inner ? "inner" : "outer").arg(*number_of(disc.hole)),
                         std::move(row)});
    }
    discs_.set(std::move(discs));

    std::vector<Item> holes;
    holes.reserve(board_.holes.size());
    for (const auto& hole : board_.holes) {
        QVariantMap row;
        row["number"] = static_cast<int>(hole.number);
        row["hole"] = QVariant::fromValue(hole.hole);
        row["x"] = hole.x;
        row["y"] = hole.y;
        row["dot"] = morvane_kit::color(hole.dot, hole.dot_alpha);
        row["dotEdge"] = hole.dot_edge ? morvane_kit::color(*hole.dot_edge, hole.edge_alpha) : QColor(Qt::transparent);
        row["dotEdgeWidth"] = hole.dot_edge ? 2 : 0;
        row["ring"] = hole.ring;
        row["peg"] = hole.peg.has_value();
        // An empty hole still gets seat 0's colours, so every row has the same fields; "peg" tells
        // whether there is one.
        row["pegFill"] = morvane_kit::color(design::fill(hole.peg.value_or(0)));
        row["pegRim"] = morvane_kit::color(design::rim(hole.peg.value_or(0)));
        row["glow"] = hole.glow;
        row["dimmed"] = hole.lit == Lit::Dimmed;
        // Stays "none" for a movable peg when highlighting is off, because marked is then false.
        QString mark = QStringLiteral("none");
        if (hole.marked && hole.lit == Lit::Held) mark = QStringLiteral("selected");
        else if (hole.marked && hole.lit == Lit::Target) mark = QStringLiteral("target");
        else if (hole.marked && hole.lit == Lit::Movable) mark = QStringLiteral("movable");
        row["mark"] = mark;
        row["targetEdge"] = morvane_kit::color(hole.target_edge);
        row["clickable"] = hole.clickable;
        row["draggable"] = hole.draggable;
        row["tip"] = hole.tooltip ? hole.tooltip->text : QString();
        row["tipWidth"] = hole.tooltip ? hole.tooltip->max_width : 0.0;
        row["label"] = hole.label;
        holes.push_back({QStringLiteral("hole-%1").arg(hole.number), std::move(row)});
    }
    holes_.set(std::move(holes));

    std::vector<Item> flying;
    flying.reserve(board_.flying.size());
    for (std::size_t i = 0; i < board_.flying.size(); ++i) {
        const auto& peg = board_.flying[i];
        QVariantMap row;
        row["x"] = peg.x;
        row["y"] = peg.y;
        row["opacity"] = peg.opacity;
        row["fill"] = morvane_kit::color(design::fill(peg.seat));
        row["rim"] = morvane_kit::color(design::rim(peg.seat));
        // A peg in flight is in no hole, so its key is its place in this frame's list.
        flying.push_back({QStringLiteral("flying-%1").arg(i), std::move(row)});
    }
    flying_.set(std::move(flying));
}

}  // namespace chinesecheckers::view
