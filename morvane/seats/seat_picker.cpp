/*
 * Keeps one seat's options and choice, tells listeners when they change, and builds the dropdown
 * that edits them. Options are stored in the order given by ordered, and the choice is an index
 * into that list. Choosing by label, by row or from the menu all ends in pick, while offer
 * replaces the list and lets the choice follow its candidate. pickedChanged reports a changed
 * choice; notify refreshes the displayed properties.
 */
#include "morvane/seats/seat_picker.h"

#include <QPointer>
#include <QQmlEngine>

#include "morvane/seats/seat_face.h"
#include "morvane/texts/app_texts.h"

namespace morvane::seats {

namespace dropdown = morvane_kit::dropdown;
using texts::qtranslate;

namespace {

const char* group_key(Group g) {
    switch (g) {
        case Group::OpenSeat: return "new_game.group.open_seat";
        case Group::Computers: return "new_game.group.computers";
        case Group::Players: break;
    }
    return "new_game.group.players";
}

// Builds the text key from the lower-cased name, so Wren gives "new_game.wren_line"; renaming a
// character therefore changes the key.
std::string line_key(Character c) {
    return "new_game." + character_name(c).toLower().toStdString() + "_line";
}

}  // namespace

SeatPicker::SeatPicker(std::vector<SeatRow> rows, morvane_kit::Context& context, QObject* parent)
    : ViewModel(parent), choice_(ordered(std::move(rows)), std::nullopt), context_(context) {}

void SeatPicker::pick(std::optional<std::size_t> index) {
    // Stops here when the choice reports no change, so picking again raises no signals and starts
    // no redraw.
    if (!choice_.pick(index)) return;
    emit pickedChanged();
    notify();
}

void SeatPicker::offer(std::vector<SeatRow> rows) {
    // Candidates are matched with same, so a choice survives a new picture or palette. The notify
    // that follows is unconditional, because the chosen row may look different even when the
    // choice itself stands.
    if (choice_.set_options(ordered(std::move(rows)), same)) emit pickedChanged();
    notify();
}

void SeatPicker::choose(const QString& label) {
    for (std::size_t i = 0; i < choice_.options.size(); ++i)
        if (choice_.options[i].label == label) return pick(i);
    pick(std::nullopt);
}

void SeatPicker::choose_same(const SeatRow& row) {
    for (std::size_t i = 0; i < choice_.options.size(); ++i)
        if (same(choice_.options[i], row)) return pick(i);
    pick(std::nullopt);
}

void SeatPicker::chooseIndex(int index) {
    // A negative index leaves the choice alone, unlike one past the end; the check also has to
    // precede the cast to an unsigned type.
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    // Past the end empties a chosen seat and leaves an empty one alone.
    pick(i < choice_.options.size() ? std::optional(i) : std::nullopt);
}

void SeatPicker::empty() { pick(std::nullopt); }

void SeatPicker::set_shown(QString element_id, QString placeholder) {
    // NewGameSeats::draw calls this for each shown seat on every draw, so unchanged values must
    // not notify.
    if (element_id == element_id_ && placeholder == placeholder_) return;
    element_id_ = std::move(element_id);
    placeholder_ = std::move(placeholder);
    notify();
}

QString SeatPicker::chosen_name() const {
    const SeatRow* row = chosen();
    return row ? display_name(*row) : QString();
}

QString SeatPicker::chosen_picture() const {
    const SeatRow* row = chosen();
    return row ? face_url(*row, 28) : QString();
}

bool SeatPicker::chosen_is_character() const {
    const SeatRow* row = chosen();
    return row && row->face.kind == Face::Kind::Character;
}

QString SeatPicker::ai_tag() const { return qtranslate("new_game.ai_tag"); }
QString SeatPicker::clear_tip() const { return qtranslate("new_game.clear_seat"); }

dropdown::Menu SeatPicker::menu() const {
    const auto& options = choice_.options;
    dropdown::Menu m = dropdown::Menu{}.search(qtranslate("new_game.search_players")).same_width();
    // The callbacks below may run after the picker is gone; the guarded pointer turns them into
    // no-ops then.
    const QPointer<const SeatPicker> self(this);
    std::vector<bool> listed(options.size(), false);
    // grouped receives a copy, so options stays intact for the index lookup below.
    for (auto& [group, rows] : grouped(options)) {
        m = std::move(m).separator();
        std::optional<dropdown::Link> link;
        // The link appears only over a group with at least one character; a plain computer row
        // alone does not bring it up.
        if (std::ranges::any_of(rows, [](const SeatRow& r) { return r.face.kind == Face::Kind::Character; }))
            link = dropdown::Link{qtranslate("new_game.who_are_they"),
                                  std::make_shared<const dropdown::Action>([self](morvane_kit::Context&) {
                                      if (self) emit const_cast<SeatPicker*>(self.data())->whoAreThey();
                                  })};
        m = std::move(m).heading(qtranslate(group_key(group)), std::move(link));
        for (const SeatRow& row : rows) {
            // Equal rows all stand for the first of them.
            const auto at = std::ranges::find(options, row);
            if (at == options.end()) continue;
            const auto index = static_cast<std::size_t>(at - options.begin());
            const bool character = row.face.kind == Face::Kind::Character;
            const double size = character ? 40 : 30;
            // Only the first row standing for the choice shows it.
            const bool checked = choice_.picked == index && !listed[index];
            listed[index] = true;
            dropdown::Row r(display_name(row));
            if (character)
                r = std::move(r).badge(qtranslate("new_game.ai_tag")).detail(qtranslate(line_key(row.face.character)));
            m = std::move(m).row(std::move(r)
                                     .leading([row, size](morvane_kit::Context&) {
                                         return dropdown::LeadingLook{{}, face_url(row, size), 0, size};
                                     })
                                     .checked(checked)
                                     .on_choose([self, index](morvane_kit::Context&) {
                                         if (self) const_cast<SeatPicker*>(self.data())->chooseIndex(static_cast<int>(index));
                                     }));
        }
    }
    return m;
}

dropdown::Dropdown* SeatPicker::open(double anchor_width) {
    auto* view = new dropdown::Dropdown(menu(), context_, static_cast<float>(anchor_width), this);
    // Stated explicitly because the view is returned to QML, whose garbage collector must not
    // delete it.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    // Deletion is deferred so that the view is not destroyed while it is still emitting dismissed.
    connect(view, &dropdown::Dropdown::dismissed, view, &QObject::deleteLater, Qt::QueuedConnection);
    return view;
}

}  // namespace morvane::seats
