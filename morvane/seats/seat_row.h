#pragma once

// One candidate for one seat of a new game: an open seat, the plain computer, one of
// the computer characters, or a person. Rows are plain values, rebuilt on every draw
// of the new-game form and compared with the ones offered before.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-api/types/players.h"
#include "morvane-kit/ui/colours.h"
#include "morvane/pictures/image.h"

namespace morvane::seats {

using morvane_api::types::Character;
using morvane_kit::ui::Palette;

struct Face {
    enum class Kind { Anyone, Computer, Character, Person };
    Kind kind = Kind::Anyone;
    Character character = Character::Wren;  // for Character only
    std::string player_id;                  // for Person only

    static Face anyone() { return {Kind::Anyone, Character::Wren, {}}; }
    static Face computer() { return {Kind::Computer, Character::Wren, {}}; }
    static Face of(Character c) { return {Kind::Character, c, {}}; }
    static Face person(std::string id) { return {Kind::Person, Character::Wren, std::move(id)}; }
    bool operator==(const Face&) const = default;
};

enum class Group { OpenSeat, Computers, Players };
Group group_of(const Face& face);

struct SeatRow {
    QString label;
    Face face;
    ui::Image image;  // a person's cached picture; empty for the other kinds
    Palette palette{};

    // Whether the seat must be offered again: label, face, the very same picture
    // object, and the surface and text colours (enough to see a light/dark switch).
    bool operator==(const SeatRow& other) const;
};

// The identity of a choice across two offers. People are told apart by player id, so
// two people of one name stay two and a person named like a special choice stays a
// person; the special choices are matched by their labels.
bool same(const SeatRow& a, const SeatRow& b);

// Open seat, computers, players; empty groups left out, input order kept inside each.
std::vector<std::pair<Group, std::vector<SeatRow>>> grouped(std::vector<SeatRow> rows);
std::vector<SeatRow> ordered(std::vector<SeatRow> rows);

// A character's own name ("Wren", "Bramble", "Sorrel"), never translated.
QString character_name(Character c);
// What the trigger shows: a character's own name, else the label.
QString display_name(const SeatRow& row);

struct Person {
    QString name;
    std::string id;
    bool operator==(const Person&) const = default;
};

// What rows are built with: the special labels on offer, the known people and the
// palette. `picture_of` gives a person's cached picture (none when not cached).
struct RowsContext {
    std::optional<QString> anyone;
    std::optional<QString> computer;
    std::vector<std::pair<QString, Character>> characters;
    std::vector<Person> people;
    Palette palette{};
    std::function<ui::Image(const std::string&)> picture_of;
};

// A special choice whose label equals the name, else a person of that name (the first
// known person with it, or an unknown one with an empty id).
SeatRow row_from_name(const QString& name, const RowsContext& context);
// A person by id, whatever their name is.
SeatRow person_row(const Person& person, const RowsContext& context);

}  // namespace morvane::seats
