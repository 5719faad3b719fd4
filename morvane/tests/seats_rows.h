/*
 * Turns short codes into seat rows and seat rows back into codes, so a test can write a list of
 * seats as text and compare the outcome as text. The two directions mirror each other: a prefix
 * read by one has to be written by the other, or a round trip changes the list. The palette has no
 * place in a code, so rows that differ in it alone compare equal.
 */
#pragma once

// Seat rows written briefly for the seat tests: "a:Anyone" an open seat, "c:Computer"
// the plain computer, "w:", "b:", "s:" the three characters, "p:<id>:<name>" a person.

#include <QStringList>

#include "morvane-kit/ui/colours.h"
#include "morvane/seats/seat_row.h"

namespace seats_rows {

using morvane::seats::Face;
using morvane::seats::SeatRow;
using morvane_api::types::Character;

inline SeatRow row(const QString& code, morvane_kit::ui::Palette palette = morvane_kit::ui::LIGHT) {
    const QString kind = code.section(u':', 0, 0);
    // With no end given, the section runs to the last character, so a label may hold colons of its
    // own.
    const QString rest = code.section(u':', 1);
    if (kind == u"a") return {rest, Face::anyone(), {}, palette};
    if (kind == u"c") return {rest, Face::computer(), {}, palette};
    if (kind == u"w") return {rest, Face::of(Character::Wren), {}, palette};
    if (kind == u"b") return {rest, Face::of(Character::Bramble), {}, palette};
    if (kind == u"s") return {rest, Face::of(Character::Sorrel), {}, palette};
    // A prefix not matched above is read as a person too. In "p:p-bob:Bob" the rest is
    // "p-bob:Bob", which splits into the id "p-bob" and the label "Bob"; the id therefore can't
    // hold a colon, though the name can.
    return {rest.section(u':', 1), Face::person(rest.section(u':', 0, 0).toStdString()), {}, palette};
}

inline std::vector<SeatRow> rows(const QStringList& codes) {
    std::vector<SeatRow> out;
    for (const auto& c : codes) out.push_back(row(c));
    return out;
}

inline QString code(const SeatRow& r) {
    switch (r.face.kind) {
        case Face::Kind::Anyone: return "a:" + r.label;
        case Face::Kind::Computer: return "c:" + r.label;
        case Face::Kind::Character:
            return QString(r.face.character == Character::Wren      ? "w:"
                           : r.face.character == Character::Bramble ? "b:"
                                                                    : "s:") +
                   r.label;
        case Face::Kind::Person: break;
    }
    return "p:" + QString::fromStdString(r.face.player_id) + ":" + r.label;
}

inline QStringList codes(const std::vector<SeatRow>& list) {
    QStringList out;
    for (const auto& r : list) out << code(r);
    return out;
}

}  // namespace seats_rows
