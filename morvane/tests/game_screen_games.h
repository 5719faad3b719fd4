/*
 * Pairs 25 game types with the fixture each opens on, so that one loop can run the same check over
 * the whole list.
 */
#pragma once

// Every game as its screen first opens in the tests: its type, its fixtures' folder and
// the recorded state it opens on.

#include <array>

namespace game_screen_games {

// Plain pointers that own nothing, which lets the table below be constexpr.
struct Opening {
    const char* type;
    const char* folder;
    const char* fixture;
};

// The size is written out by hand: a 26th row does not compile until it is raised, while a size
// larger than the rows would leave entries of null pointers at the end. The FIXTURES_ macros must
// be defined wherever this is compiled.
inline constexpr std::array<Opening, 25> EVERY_GAME{{
    {"augurin", FIXTURES_AUGURIN, "middle"},
    {"backgammon", FIXTURES_BACKGAMMON, "start"},
    {"candlewold", FIXTURES_CANDLEWOLD, "auction"},
    {"chess", FIXTURES_CHESS, "middle"},
    {"chinese-checkers", FIXTURES_CHINESECHECKERS, "middle"},
    {"crest-count", FIXTURES_CRESTCOUNT, "decide"},
    {"draughts", FIXTURES_DRAUGHTS, "middle"},
    {"four-in-a-row", FIXTURES_FOURINAROW, "middle"},
    {"furrowmead", FIXTURES_FURROWMEAD, "start"},
    {"go", FIXTURES_GO, "middle"},
    {"kilnbrook", FIXTURES_KILNBROOK, "auction"},
    {"king", FIXTURES_KING, "play"},
    {"klondike", FIXTURES_KLONDIKE, "middle"},
    {"lastcard", FIXTURES_LASTCARD, "pair"},
    {"reversi", FIXTURES_REVERSI, "middle"},
    {"rodizid", FIXTURES_RODIZID, "middle"},
    {"runnelby", FIXTURES_RUNNELBY, "middle"},
    {"saltmere", FIXTURES_SALTMERE, "play"},
    {"sjuan", FIXTURES_SJUAN, "middle"},
    {"skitgubbe", FIXTURES_SKITGUBBE, "play"},
    {"sudoku", FIXTURES_SUDOKU, "middle"},
    {"sueca", FIXTURES_SUECA, "middle"},
    {"tile-rummy", FIXTURES_TILERUMMY, "runs"},
    {"velthorn", FIXTURES_VELTHORN, "start"},
    {"zovivove", FIXTURES_ZOVIVOVE, "middle"},
}};

}  // namespace game_screen_games
