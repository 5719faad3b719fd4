/*
 * Keeps one fixed table of pointers to the games' protocol objects and answers lookups from it.
 * The header includes supply those objects, while the plugin imports make the statically linked
 * QML modules part of the program. all() hands out the table itself, find() walks it by name, and
 * marked() goes through find() before it asks the protocol that was found. The table is constant
 * and filled before any dynamic initialization runs, so the lookups need no set-up call and share
 * no changing state.
 */
#include "morvane/games/registry.h"

#include <QtQml/qqmlextensionplugin.h>

#include "protocols/augurin/src/lib/protocol.h"
#include "protocols/backgammon/src/lib/protocol.h"
#include "protocols/candlewold/src/lib/protocol.h"
#include "protocols/chess/src/lib/protocol.h"
#include "protocols/chinesecheckers/src/lib/protocol.h"
#include "protocols/crestcount/src/lib/protocol.h"
#include "protocols/draughts/src/lib/protocol.h"
#include "protocols/fourinarow/src/lib/protocol.h"
#include "protocols/furrowmead/src/lib/protocol.h"
#include "protocols/go/src/lib/protocol.h"
#include "protocols/kilnbrook/src/lib/protocol.h"
#include "protocols/king/src/lib/protocol.h"
#include "protocols/klondike/src/lib/protocol.h"
#include "protocols/lastcard/src/lib/protocol.h"
#include "protocols/reversi/src/lib/protocol.h"
#include "protocols/rodizid/src/lib/protocol.h"
#include "protocols/runnelby/src/lib/protocol.h"
#include "protocols/saltmere/src/lib/protocol.h"
#include "protocols/sjuan/src/lib/protocol.h"
#include "protocols/skitgubbe/src/lib/protocol.h"
#include "protocols/sueca/src/lib/protocol.h"
#include "protocols/sudoku/src/lib/protocol.h"
#include "protocols/tilerummy/src/lib/protocol.h"
#include "protocols/velthorn/src/lib/protocol.h"
#include "protocols/zovivove/src/lib/protocol.h"

// Each game's QML module is linked statically; its board views load from here on.
Q_IMPORT_QML_PLUGIN(Morvane_Games_AugurinPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_BackgammonPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_CandlewoldPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ChessPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ChineseCheckersPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_CrestcountPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_DraughtsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_FourInARowPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_FurrowmeadPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_GoPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_KilnbrookPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_KingPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_KlondikePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_LastCardPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ReversiPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_RodizidPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_RunnelbyPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SaltmerePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SjuanPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SkitgubbePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SuecaPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SudokuPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_TileRummyPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_VelthornPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ZovivoVePlugin)

namespace morvane::games {

namespace {

// A game joins by its header above, its plugin import and one line here, in the order
// the game types are declared to the server.
constinit const morvane_kit::protocol::Protocol* const GAMES[] = {
    &backgammon::PROTOCOL,
    &chess::PROTOCOL,
    &chinesecheckers::PROTOCOL,
    &furrowmead::PROTOCOL,
    &draughts::PROTOCOL,
    &crestcount::PROTOCOL,
    &kilnbrook::PROTOCOL,
    &augurin::PROTOCOL,
    &gogame::PROTOCOL,
    &fourinarow::PROTOCOL,
    &king::PROTOCOL,
    &klondike::PROTOCOL,
    &lastcard::PROTOCOL,
    &reversi::PROTOCOL,
    &runnelby::PROTOCOL,
    &sjuan::PROTOCOL,
    &skitgubbe::PROTOCOL,
    &sueca::PROTOCOL,
    &sudoku::PROTOCOL,
    &candlewold::PROTOCOL,
    &velthorn::PROTOCOL,
    &tilerummy::PROTOCOL,
    &zovivove::PROTOCOL,
    &saltmere::PROTOCOL,
    &rodizid::PROTOCOL,
};

}  // namespace

// The span looks straight into the static array, so it stays valid for the whole run and the
// caller owns nothing. Its length comes from the array, so a new entry needs no count changed
// elsewhere.
std::span<const morvane_kit::protocol::Protocol* const> all() { return GAMES; }

// A linear scan in table order where the first match wins: if two protocols carried the same name,
// the later one could not be reached from here. The result points at the game's own object, not at
// a copy, and must not be deleted.
const morvane_kit::protocol::Protocol* find(std::string_view name) {
    // No null check is needed on the entries, because each one is the address of an object.
    for (const auto* game : GAMES)
        if (game->name == name) return game;
    return nullptr;
}

// Null has two meanings here: the name is unknown, or the protocol marks no seat for this number
// of seats. A caller that must tell them apart has to ask find() first.
const morvane_kit::protocol::Marked* marked(std::string_view game, std::size_t seats) {
    const auto* protocol = find(game);
    return protocol ? protocol->marked(seats) : nullptr;
}

}  // namespace morvane::games
