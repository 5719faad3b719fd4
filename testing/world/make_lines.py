#!/usr/bin/env python3
# Writes the recorded lines of the games whose positions are built here, in
# data/lines/, by playing each line's moves through a small model of the game's
# rules: every position follows from the one before it, and each move is drawn from
# the position's own list of legal moves. Run it again after changing a line; the
# world's line test reads the files back through each game's own code.

import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "data", "lines")

NAMES = {"p-ann": "Ann", "p-bob": "Bob", "p-cid": "Cid", "p-dee": "Dee", "p-cy": "Cy", "p-di": "Di"}


class Line:
    """Positions in the server's wire form, each but the last with its recorded move."""

    def __init__(self, game_type, seats, sequence, options=None):
        self.game_type = game_type
        self.seats = seats
        self.sequence = sequence
        self.options = options or {}
        self.positions = []

    def players(self):
        return [{"id": s, "name": NAMES[s]} for s in self.seats]

    def at(self, state, mover, legal):
        """A position with `mover` to move and these legal moves."""
        self.positions.append({
            "game_type": self.game_type,
            "players": self.players(),
            "current_player": mover,
            "sequence": self.sequence,
            "state": copy.deepcopy(state),
            "is_game_over": False,
            "options": self.options,
            "legal_moves": copy.deepcopy(legal),
        })
        self.sequence += 1

    def play(self, move):
        """Records `move` as the last position's move; it must be one of its legal ones."""
        last = self.positions[-1]
        if move not in last["legal_moves"]:
            sys.exit(f"{self.game_type} at {last['sequence']}: {json.dumps(move)} is not legal here")
        last["recorded_move"] = copy.deepcopy(move)

    def over(self, state, **result):
        """The game's last position: no one to move, the result beside the state."""
        self.positions.append({
            "game_type": self.game_type,
            "players": self.players(),
            "current_player": "",
            "sequence": self.sequence,
            "state": copy.deepcopy(state),
            "is_game_over": True,
            "options": self.options,
            "legal_moves": [],
            **result,
        })
        self.sequence += 1

    def write(self, name):
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(self.positions, f, indent=1, ensure_ascii=False)
            f.write("\n")


def card(suit, rank):
    return {"suit": suit, "rank": rank}


def plays(hand, led, strict=True):
    """The cards of `hand` that may be played to a trick led in `led` (none: leading)."""
    if led is None:
        return list(hand)
    same = [c for c in hand if c["suit"] == led]
    return same if same or not strict else list(hand)


GAMES = {}


def game(name):
    def register(f):
        GAMES[name] = f
        return f
    return register


# ---------------------------------------------------------------- Sueca
# The hand's last two tricks: Ann and Cy take both, pass sixty card points and reach
# the four game points the match is played to.

SUECA_ORDER = [1, 7, 13, 11, 12, 6, 5, 4, 3, 2]
SUECA_POINTS = {1: 11, 7: 10, 13: 4, 11: 3, 12: 2}


def sueca_beats(a, b, trump):
    """`a` beats `b`, the card winning the trick so far."""
    if a["suit"] == b["suit"]:
        return SUECA_ORDER.index(a["rank"]) < SUECA_ORDER.index(b["rank"])
    return a["suit"] == trump


@game("sueca")
def sueca():
    seats = ["p-ann", "p-bob", "p-cy", "p-dee"]
    hands = [
        [card("hearts", 7), card("diamonds", 1)],
        [card("hearts", 3), card("diamonds", 2)],
        [card("hearts", 11), card("diamonds", 12)],
        [card("hearts", 4), card("diamonds", 3)],
    ]
    left = sum(SUECA_POINTS.get(c["rank"], 0) for h in hands for c in h)
    points = [50, 120 - 50 - left]
    state = {
        "seat": 0, "hand": hands[0], "cards": [2, 2, 2, 2], "dealer_seat": 3,
        "trump": card("diamonds", 12), "trump_suit": "diamonds", "turn_seat": 0, "trick": [],
        "last_trick": {"winner": 0, "cards": [
            {"seat": 0, "card": card("clubs", 1)}, {"seat": 1, "card": card("clubs", 5)},
            {"seat": 2, "card": card("clubs", 2)}, {"seat": 3, "card": card("clubs", 13)}]},
        "hand_number": 4, "tricks": [5, 3], "card_points": points, "game_points": [3, 2], "target": 4,
        "last_hand": {"card_points": [40, 80]},
        "paid": [{"side": 0, "game_points": 1}, {"side": 0, "game_points": 2}, {"side": 1, "game_points": 2}],
        "results": [{"card_points": [70, 50], "game_points": 1}, {"card_points": [91, 29], "game_points": 2},
                    {"card_points": [40, 80], "game_points": 2}],
    }
    line = Line("sueca", seats, 113)
    trump = state["trump_suit"]
    for pick in [[0, 0, 0, 0], [0, 0, 0, 0]]:
        lead = state["turn_seat"]
        for k in range(4):
            seat = (lead + k) % 4
            led = state["trick"][0]["card"]["suit"] if state["trick"] else None
            legal = plays(hands[seat], led)
            line.at(state, seats[seat], [{"type": "play", "card": c} for c in legal] + [{"type": "resign"}])
            chosen = legal[pick[k]] if seat != 0 else legal[0]
            line.play({"type": "play", "card": chosen})
            hands[seat].remove(chosen)
            state["trick"].append({"seat": seat, "card": chosen})
            state["cards"][seat] -= 1
            state["hand"] = hands[0]
            state["turn_seat"] = (seat + 1) % 4
        best = state["trick"][0]
        for laid in state["trick"][1:]:
            if sueca_beats(laid["card"], best["card"], trump):
                best = laid
        side = best["seat"] % 2
        state["tricks"][side] += 1
        state["card_points"][side] += sum(SUECA_POINTS.get(l["card"]["rank"], 0) for l in state["trick"])
        state["last_trick"] = {"winner": best["seat"], "cards": state["trick"]}
        state["trick"] = []
        state["turn_seat"] = best["seat"]
    mine = state["card_points"][0]
    assert 60 < mine < 91, mine
    state["game_points"][0] += 1
    state["paid"].append({"side": 0, "game_points": 1})
    state["results"].append({"card_points": list(state["card_points"]), "game_points": 1})
    state["last_hand"] = {"card_points": list(state["card_points"])}
    assert state["game_points"][0] >= state["target"]
    state["winner"] = 0
    line.over(state, outcomes={"p-ann": "won", "p-cy": "won", "p-bob": "lost", "p-dee": "lost"})
    line.write("sueca")


def main():
    wanted = sys.argv[1:] or list(GAMES)
    for name in wanted:
        GAMES[name]()


if __name__ == "__main__":
    main()
