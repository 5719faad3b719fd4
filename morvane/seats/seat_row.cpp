/*
 * Defines how seat rows are built, compared and sorted. There are two comparisons: == asks whether
 * two rows look alike and decides whether a list is offered again, while same asks whether they
 * stand for the same candidate and decides whether a choice persists. grouped and ordered fix the
 * sequence open seat, computers, players, which the pickers' indices and menus build on.
 */
#include "morvane/seats/seat_row.h"

namespace morvane::seats {

Group group_of(const Face& face) {
    switch (face.kind) {
        case Face::Kind::Anyone: return Group::OpenSeat;
        case Face::Kind::Computer:
        case Face::Kind::Character: return Group::Computers;
        case Face::Kind::Person: break;
    }
    return Group::Players;
}

// Images compare by pointer, not by content, and of the palette only surface and ink take part.
bool SeatRow::operator==(const SeatRow& other) const {
    return label == other.label && face == other.face && image == other.image &&
           palette.surface == other.palette.surface && palette.ink == other.palette.ink;
}

bool same(const SeatRow& a, const SeatRow& b) {
    if (a.face.kind != b.face.kind) return false;
    switch (a.face.kind) {
        case Face::Kind::Person:
            // Somebody nobody knows has no id: only the name can tell.
            if (a.face.player_id.empty() && b.face.player_id.empty()) return a.label == b.label;
            // If just one side has an id the rows differ, even when their names are equal.
            return a.face.player_id == b.face.player_id;
        case Face::Kind::Character:
            return a.face.character == b.face.character && a.label == b.label;
        case Face::Kind::Anyone:
        case Face::Kind::Computer: break;
    }
    return a.label == b.label;
}

std::vector<std::pair<Group, std::vector<SeatRow>>> grouped(std::vector<SeatRow> rows) {
    std::vector<std::pair<Group, std::vector<SeatRow>>> out;
    // One pass per group keeps the incoming order within it. Later passes still read the face kind
    // of rows already moved out, so moving a row must leave its kind intact.
    for (Group g : {Group::OpenSeat, Group::Computers, Group::Players}) {
        std::vector<SeatRow> in;
        for (auto& row : rows)
            if (group_of(row.face) == g) in.push_back(std::move(row));
        // Empty groups are left out, which spares the menu a heading with no rows under it.
        if (!in.empty()) out.emplace_back(g, std::move(in));
    }
    return out;
}

// A person, a character and the open seat, given in that order, come out as open seat, character,
// person.
std::vector<SeatRow> ordered(std::vector<SeatRow> rows) {
    std::vector<SeatRow> out;
    out.reserve(rows.size());
    for (auto& [group, in] : grouped(std::move(rows)))
        for (auto& row : in) out.push_back(std::move(row));
    return out;
}

QString character_name(Character c) {
    switch (c) {
        case Character::Wren: return QStringLiteral("Wren");
        case Character::Bramble: return QStringLiteral("Bramble");
        case Character::Sorrel: break;
    }
    return QStringLiteral("Sorrel");
}

QString display_name(const SeatRow& row) {
    return row.face.kind == Face::Kind::Character ? character_name(row.face.character) : row.label;
}

SeatRow person_row(const Person& person, const RowsContext& context) {
    SeatRow row{person.name, Face::person(person.id), {}, context.palette};
    // The picture lookup is optional and needs an id; without either the row keeps no image and
    // its face shows a letter.
    if (!person.id.empty() && context.picture_of) row.image = context.picture_of(person.id);
    return row;
}

// The first match wins, so a person who shares a special label gets the special row. An unmatched
// name becomes a person without an id, which seat_to_start turns into no seat.
SeatRow row_from_name(const QString& name, const RowsContext& context) {
    if (context.anyone && *context.anyone == name) return {name, Face::anyone(), {}, context.palette};
    if (context.computer && *context.computer == name) return {name, Face::computer(), {}, context.palette};
    for (const auto& [label, character] : context.characters)
        if (label == name) return {name, Face::of(character), {}, context.palette};
    for (const auto& person : context.people)
        if (person.name == name) return person_row(person, context);
    return person_row(Person{name, {}}, context);
}

}  // namespace morvane::seats
