#!/usr/bin/env python3
# Writes the recorded lines of the games whose positions are built here, in
# data/lines/, by playing each line's moves through a small model of the game's
# rules: every position follows from the one before it, and each move is drawn from
# the position's own list of legal moves. Run it again after changing a line; the
# world's line test reads the files back through each game's own code.

import copy
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "data", "lines")

# With --check nothing is written: the files that differ from what the rules give
# are named and the run fails, so a line edited by hand cannot drift from its rules.
CHECKING = False
STALE = []

NAMES = {"p-ann": "Ann", "p-bob": "Bob", "p-cid": "Cid", "p-dee": "Dee", "p-cy": "Cy", "p-di": "Di", "p-cyd": "Cyd", "p-cai": "Cai"}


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

    def write(self, name, compact=False):
        """`compact`: one position a line, for lines whose moves run into the hundreds."""
        if compact:
            text = "[\n" + ",\n".join(json.dumps(p, ensure_ascii=False, separators=(",", ":"))
                                       for p in self.positions) + "\n]\n"
        else:
            text = json.dumps(self.positions, indent=1, ensure_ascii=False) + "\n"
        path = os.path.join(OUT, name + ".json")
        if CHECKING:
            with open(path) as f:
                if f.read() != text:
                    STALE.append(name)
            return
        with open(path, "w") as f:
            f.write(text)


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
        "last_hand": {"card_points": [29, 91]},
        "paid": [{"side": 0, "game_points": 1}, {"side": 0, "game_points": 2}, {"side": 1, "game_points": 2}],
        "results": [{"card_points": [70, 50], "game_points": 1}, {"card_points": [91, 29], "game_points": 2},
                    {"card_points": [29, 91], "game_points": 2}],
    }
    # Past sixty card points a hand pays one game point, from ninety-one two.
    for result, paid in zip(state["results"], state["paid"]):
        side = 0 if result["card_points"][0] > 60 else 1
        assert paid == {"side": side, "game_points": 1 if result["card_points"][side] < 91 else 2}, paid
    assert [sum(p["game_points"] for p in state["paid"] if p["side"] == k) for k in (0, 1)] == state["game_points"]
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
    line.over(state, winners=["p-ann", "p-cy"], outcomes={"p-ann": "won", "p-cy": "won", "p-bob": "lost", "p-dee": "lost"})
    line.write("sueca")


# ---------------------------------------------------------------- Go
# The recorded opening, then both players pass and the game is counted: stones and
# the empty points each colour alone surrounds, with komi for white.

def go_area(board):
    size = len(board)
    score = {"b": 0, "w": 0}
    points = {"black": [], "white": []}
    seen = set()
    for y in range(size):
        for x in range(size):
            c = board[y][x]
            if c in score:
                score[c] += 1
            elif (x, y) not in seen:
                region, touches, todo = [], set(), [(x, y)]
                seen.add((x, y))
                while todo:
                    px, py = todo.pop()
                    region.append((px, py))
                    for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                        if 0 <= nx < size and 0 <= ny < size:
                            n = board[ny][nx]
                            if n == "." and (nx, ny) not in seen:
                                seen.add((nx, ny))
                                todo.append((nx, ny))
                            elif n != ".":
                                touches.add(n)
                if len(touches) == 1:
                    owner = touches.pop()
                    score[owner] += len(region)
                    points["black" if owner == "b" else "white"] += [{"x": a, "y": b} for a, b in sorted(region)]
    return score, points


@game("go")
def go():
    with open(os.path.join(OUT, "go.json")) as f:
        opening = json.load(f)[:5]
    line = Line("go", [p["id"] for p in opening[0]["players"]], opening[0]["sequence"])
    line.positions = opening
    line.sequence = opening[-1]["sequence"] + 1
    last = opening[-1]
    state = copy.deepcopy(last["state"])
    line.play({"type": "pass"})
    state.update(next="white", passes=1, last={"type": "pass", "color": "black"})
    line.at(state, "p-bob", [{"type": "pass"}, {"type": "resign"}])
    line.play({"type": "pass"})
    score, points = go_area(state["board"])
    white = score["w"] + state["komi"]
    winner = "white" if white > score["b"] else "black"
    state.update(next="black", passes=2, last={"type": "pass", "color": "white"})
    state["result"] = {"winner": winner, "by": "score", "score": {"black": score["b"], "white": white},
                       "points": points, "margin": abs(white - score["b"])}
    line.over(state, winners=["p-bob" if winner == "white" else "p-ann"])
    line.write("go")


# ---------------------------------------------------------------- Rodizid
# The race's last throws: Ann has three pieces home and brings the fourth in with an
# exact throw, Bob's throw moving one of his pieces on the loop in between.

@game("rodizid")
def rodizid():
    seats = ["p-ann", "p-bob"]
    state = {
        "seats": [{"player": "p-ann", "colour": 0, "pieces": [44, 44, 44, 38], "resigned": False},
                  {"player": "p-bob", "colour": 2, "pieces": [44, 27, -1, 41], "resigned": False}],
        "blocks": True, "next": 0, "thrown": False, "throws": 61,
        "throw": {"seat": 1, "die": 4}, "last": {"seat": 1, "piece": 1, "from": 23, "to": 27, "knocked": []},
    }
    line = Line("rodizid", seats, 140)

    def movable(seat, die):
        out = []
        for i, at in enumerate(state["seats"][seat]["pieces"]):
            if at == 44 or (at < 0 and die != 6) or (at >= 0 and at + die > 44):
                continue
            out.append(i)
        return out

    def turn(seat, die, piece):
        state["next"] = seat
        state["thrown"] = False
        line.at(state, seats[seat], [{"type": "throw"}, {"type": "resign"}])
        line.play({"type": "throw"})
        state["thrown"] = True
        state["throws"] += 1
        state["throw"] = {"seat": seat, "die": die}
        options = movable(seat, die)
        line.at(state, seats[seat], [{"type": "move", "piece": i} for i in options] + [{"type": "resign"}])
        line.play({"type": "move", "piece": piece})
        pieces = state["seats"][seat]["pieces"]
        state["last"] = {"seat": seat, "piece": piece, "from": pieces[piece], "to": pieces[piece] + die, "knocked": []}
        pieces[piece] += die
        state["thrown"] = False
        state["next"] = 1 - seat

    turn(0, 4, 3)   # 38 → 42, in the home column
    turn(1, 5, 1)   # 27 → 32 on the loop
    turn(0, 2, 3)   # 42 → 44: home, the fourth piece
    assert all(p == 44 for p in state["seats"][0]["pieces"])
    state["winner"] = 0
    state["next"] = 1
    line.over(state, winners=["p-ann"])
    line.write("rodizid")


# ---------------------------------------------------------------- tricks
# One trick after another: `choose(seat, legal)` picks each card, `legal(hand, trick)`
# lists what may be played, `winner(trick)` names the seat that takes it, and
# `position(state)` brings the shared state up to date before each move is offered.

def tricks(line, seats, state, hands, legal, choose, winner, extra, until):
    """Plays until `until(state)`; `extra` adds moves beside the plays (resign)."""
    while not until(state):
        seat = state["turn_seat"]
        allowed = legal(hands[seat], state["trick"])
        line.at(state, seats[seat], [{"type": "play", "card": c} for c in allowed] + extra)
        chosen = choose(seat, allowed, state)
        line.play({"type": "play", "card": chosen})
        hands[seat].remove(chosen)
        state["trick"].append({"seat": seat, "card": chosen})
        state["cards"][seat] -= 1
        state["hand"] = hands[0]
        state["turn_seat"] = (seat + 1) % len(seats)
        if len(state["trick"]) == len(seats):
            won = winner(state["trick"])
            state["tricks"][won] += 1
            state["last_trick"] = {"winner": won, "cards": state["trick"]}
            state["trick"] = []
            state["turn_seat"] = won
            yield won


def follow(hand, trick):
    return plays(hand, trick[0]["card"]["suit"] if trick else None)


def highest_of_led(trick, order=lambda r: 14 if r == 1 else r):
    led = trick[0]["card"]["suit"]
    best = max((l for l in trick if l["card"]["suit"] == led), key=lambda l: order(l["card"]["rank"]))
    return best["seat"]


# ---------------------------------------------------------------- King
# The first hand, "no tricks": Ann leads low, every seat follows suit and ducks when
# it can, and each trick taken costs its taker twenty.

DECK = [card(s, r) for s in ("spades", "hearts", "diamonds", "clubs") for r in range(1, 14)]


def deal_rest(mine, seats, each, skip=()):
    """The cards Ann does not hold, dealt round the other seats in a fixed order."""
    rest = [c for c in DECK if c not in mine and c not in skip]
    random.Random(seats * 1000 + each).shuffle(rest)  # the same deal on every run
    hands = [list(mine)]
    for k in range(seats - 1):
        hands.append(rest[k * each:(k + 1) * each])
    return hands


def rank_high(r):
    return 14 if r == 1 else r


@game("king")
def king():
    seats = ["p-ann", "p-bob", "p-cid", "p-dee"]
    mine = [card("hearts", 12), card("hearts", 3), card("spades", 1), card("spades", 10), card("spades", 4),
            card("clubs", 13), card("clubs", 9), card("clubs", 2), card("diamonds", 11), card("diamonds", 7),
            card("diamonds", 5), card("hearts", 8), card("hearts", 13)]
    hands = deal_rest(mine, 4, 13)
    state = {"seat": 0, "hand": hands[0], "cards": [13, 13, 13, 13], "dealer_seat": 3, "hand_number": 1,
             "rule": "tricks", "phase": "play", "turn_seat": 0, "trick": [], "tricks": [0, 0, 0, 0],
             "hand_scores": [0, 0, 0, 0], "sheet": [], "totals": [0, 0, 0, 0]}
    line = Line("king", seats, 10)
    def choose(seat, allowed, state):
        trick = state["trick"]
        if seat == 0 and not trick and card("spades", 4) in allowed:
            return card("spades", 4)
        if not trick:
            return min(allowed, key=lambda c: rank_high(c["rank"]))
        led = trick[0]["card"]["suit"]
        top = max(rank_high(l["card"]["rank"]) for l in trick if l["card"]["suit"] == led)
        under = [c for c in allowed if c["suit"] != led or rank_high(c["rank"]) < top]
        pool = under or allowed
        return max(pool, key=lambda c: rank_high(c["rank"])) if under else min(pool, key=lambda c: rank_high(c["rank"]))

    played = {"ann": 0}

    def until(state):
        return state["turn_seat"] == 0 and not state["trick"] and played["ann"] >= 2 and state["cards"][0] < 13 - 1

    for won in tricks(line, seats, state, hands, follow, choose, highest_of_led, [{"type": "resign"}],
                      lambda st: st["turn_seat"] == 0 and st["cards"][0] == 11):
        state["hand_scores"][won] -= 20
    line.at(state, "p-ann", [{"type": "play", "card": c} for c in follow(hands[0], state["trick"])] + [{"type": "resign"}])
    line.write("king")


# ---------------------------------------------------------------- Augurin
# The third round, three cards each, hearts trumps: the four bids, then Ann leads her
# Joker, which takes the trick whatever follows, and leads again.

def augurin_legal(hand, trick):
    led = None
    for l in trick:
        c = l["card"]
        if "star" in c:
            return list(hand)  # after a Joker, anything goes
        if "suit" in c:
            led = c["suit"]
            break
    if led is None:
        return list(hand)
    same = [c for c in hand if c.get("suit") == led]
    return [c for c in hand if "suit" not in c or c.get("suit") == led] if same else list(hand)


def augurin_winner(trick, trump):
    for l in trick:
        if "star" in l["card"]:
            return l["seat"]
    numbered = [l for l in trick if "suit" in l["card"]]
    if not numbered:
        return trick[0]["seat"]
    trumps = [l for l in numbered if l["card"]["suit"] == trump]
    led = numbered[0]["card"]["suit"]
    pool = trumps or [l for l in numbered if l["card"]["suit"] == led]
    return max(pool, key=lambda l: l["card"]["rank"])["seat"]


@game("augurin")
def augurin():
    seats = ["p-ann", "p-bob", "p-cid", "p-dee"]
    hands = [
        [{"star": 1}, card("hearts", 5), card("spades", 12)],
        [card("clubs", 7), card("diamonds", 12), card("hearts", 2)],
        [{"fool": 1}, card("spades", 3), card("hearts", 11)],
        [card("clubs", 13), card("spades", 9), card("diamonds", 4)],
    ]
    sheet = [{"round": 1, "dealer_seat": 1, "trump": "hearts", "bids": [1, 0, 1, 0], "tricks": [1, 0, 0, 0],
              "scores": [30, 20, -10, 20]},
             {"round": 2, "dealer_seat": 2, "trump": "diamonds", "bids": [2, 0, 1, 0], "tricks": [1, 0, 1, 0],
              "scores": [-10, 20, 30, 20]}]
    for row in sheet:  # a round of n cards has n tricks; a bid made scores 20 and 10 a trick, else -10 a trick off
        assert sum(row["tricks"]) == row["round"], row
        assert row["scores"] == [20 + 10 * t if b == t else -10 * abs(b - t) for b, t in zip(row["bids"], row["tricks"])]
    state = {"seat": 0, "hand": hands[0], "cards": [3, 3, 3, 3], "deck": 47, "round": 3, "rounds": 15,
             "dealer_seat": 3, "phase": "bid", "turn_seat": 0, "lead_seat": 0, "trump_card": card("hearts", 9),
             "trump": "hearts", "bids": [None, None, None, None], "tricks": [0, 0, 0, 0], "trick": [],
             "sheet": sheet, "totals": [sum(r["scores"][k] for r in sheet) for k in range(4)], "winners": [], "uneven_bids": False}
    line = Line("augurin", seats, 31)
    # Bidding from the dealer's left: Ann, then Bob, Cid and Dee.
    for seat, bid in ((0, 1), (1, 0), (2, 1), (3, 0)):
        state["turn_seat"] = seat
        line.at(state, seats[seat], [{"type": "bid", "tricks": n} for n in range(4)] + [{"type": "resign"}])
        line.play({"type": "bid", "tricks": bid})
        state["bids"][seat] = bid
    state["phase"] = "play"
    state["turn_seat"] = 0
    picks = {0: [{"star": 1}], 1: [card("clubs", 7)], 2: [{"fool": 1}], 3: [card("spades", 9)]}

    def choose(seat, allowed, state):
        c = picks[seat].pop(0)
        assert c in allowed, (seat, c, allowed)
        return c

    for won in tricks(line, seats, state, hands, augurin_legal, choose, lambda t: augurin_winner(t, "hearts"),
                      [{"type": "resign"}], lambda st: st["cards"][0] == 2 and st["turn_seat"] == 0 and not st["trick"]):
        state["lead_seat"] = won
    line.at(state, "p-ann", [{"type": "play", "card": c} for c in augurin_legal(hands[0], [])] + [{"type": "resign"}])
    line.write("augurin")


# ---------------------------------------------------------------- Last Card
# The end of a hand of three: each play matches the top card's colour or number, and
# Ann goes out with her last card, which ends the game.

def lc(id, colour, number):
    return {"id": id, "colour": colour, "kind": "number", "number": number}


def lc_fits(c, top, colour):
    return c.get("kind") == "wild" or c.get("colour") == colour or (
        c.get("kind") == "number" and top.get("kind") == "number" and c.get("number") == top.get("number"))


@game("lastcard")
def lastcard():
    seats = ["p-ann", "p-bob", "p-cyd"]
    hands = [[lc(11, "orange", 7), lc(14, "lime", 2)],
             [lc(31, "teal", 7), lc(32, "plum", 9), lc(33, "orange", 5)],
             [lc(41, "teal", 2), {"id": 42, "colour": "plum", "kind": "skip"}]]
    top = lc(30, "orange", 3)
    state = {"seat": 0, "hand": hands[0], "hands": [2, 3, 2], "top": top, "colour": "orange", "direction": 1,
             "draw_pile": 38, "discard_pile": 12, "turn_seat": 0, "drawn": None, "draws_left": 0, "owed": 0,
             "last": {"seat": 2, "kind": "play", "card": top, "colour": "", "target": None, "forced": 0, "owed": 0},
             "winner_seats": [], "out": [False, False, False], "hands_played": 0, "totals": [0, 0, 0],
             "scored": [], "went_out": []}
    line = Line("lastcard", seats, 24)
    for seat, id in ((0, 11), (1, 31), (2, 41), (0, 14)):
        state["turn_seat"] = seat
        fits = [c for c in hands[seat] if lc_fits(c, state["top"], state["colour"])]
        line.at(state, seats[seat], [{"type": "play", "card": c["id"]} for c in fits] + [{"type": "draw"}, {"type": "resign"}])
        line.play({"type": "play", "card": id})
        played = next(c for c in hands[seat] if c["id"] == id)
        hands[seat].remove(played)
        state["hand"] = hands[0]
        state["hands"][seat] -= 1
        state["top"] = played
        state["colour"] = played["colour"]
        state["discard_pile"] += 1
        state["last"] = {"seat": seat, "kind": "play", "card": played, "colour": "", "target": None, "forced": 0, "owed": 0}
    assert not hands[0]
    state["turn_seat"] = 1
    state["winner_seats"] = [0]
    state["hands_played"] = 1
    state["totals"] = [14, 0, 0]  # Ann scores the cards left in the others' hands
    line.over(state, winners=["p-ann"])
    line.write("lastcard")


# ---------------------------------------------------------------- Skitgubbe
# Play on the pile: a card as high as the top one or higher (a two or a ten at any
# time), then a card from the stock back to three in hand.

def palace_rank(r):
    return 14 if r == 1 else r


def palace_fits(c, pile):
    if not pile or c["rank"] in (2, 10):
        return True
    return palace_rank(c["rank"]) >= palace_rank(pile[-1]["card"]["rank"])


@game("skitgubbe")
def skitgubbe():
    seats = ["p-ann", "p-bob", "p-cy"]
    hands = [[card("spades", 7), card("clubs", 9), card("diamonds", 4)],
             [card("diamonds", 8), card("spades", 12), card("hearts", 3)],
             [card("clubs", 8), card("diamonds", 13), card("clubs", 5)]]
    stock = [card("hearts", 2), card("clubs", 6), card("spades", 4), card("hearts", 12), card("diamonds", 6),
             card("spades", 9)]
    state = {"seat": 0, "phase": "playing", "hand": hands[0], "cards": [3, 3, 3],
             "up": [[card("spades", 12), card("hearts", 2), card("clubs", 10)],
                    [card("spades", 1), card("diamonds", 5), card("clubs", 7)],
                    [card("hearts", 3), card("diamonds", 11), card("spades", 8)]],
             "down": [[True, True, True], [True, True, True], [True, True, True]],
             "ready": [True, True, True], "stock": 20,
             "pile": [{"seat": 1, "card": card("spades", 4)}, {"seat": 2, "card": card("hearts", 5)}],
             "last_pile": {"seat": 2, "taken": False, "cards": [
                 {"seat": 0, "card": card("spades", 13)}, {"seat": 1, "card": card("hearts", 10)},
                 {"seat": 2, "card": card("spades", 10)}]},
             "gone": 5, "turn_seat": 0, "out": [False, False, False]}
    line = Line("skitgubbe", seats, 40)
    picks = [(0, card("spades", 7)), (1, card("diamonds", 8)), (2, card("clubs", 8)),
             (0, card("clubs", 9)), (1, card("spades", 12)), (2, card("diamonds", 13))]
    for seat, chosen in picks:
        state["turn_seat"] = seat
        fits = [c for c in hands[seat] if palace_fits(c, state["pile"])]
        line.at(state, seats[seat], [{"type": "play", "cards": [c]} for c in fits] + [{"type": "take"}])
        line.play({"type": "play", "cards": [chosen]})
        hands[seat].remove(chosen)
        state["pile"].append({"seat": seat, "card": chosen})
        hands[seat].append(stock.pop(0))
        state["stock"] -= 1
        state["hand"] = hands[0]
        state["turn_seat"] = (seat + 1) % 3
    fits = [c for c in hands[0] if palace_fits(c, state["pile"])]
    line.at(state, "p-ann", [{"type": "play", "cards": [c]} for c in fits] + [{"type": "take"}])
    line.write("skitgubbe")


# ---------------------------------------------------------------- Zovivove
# Building piles go up from one to twelve, the joker (0) standing for any card; a turn
# builds as far as it likes and ends with a discard, and the next seat's hand is
# filled back to five from the draw pile.

@game("zovivove")
def zovivove():
    seats = ["p-ann", "p-bob", "p-cy"]
    hands = [[5, 1, 9, 0, 3], [1, 8, 10, 6, 12], [1, 5, 7, 9, 11]]
    stocks = [[1, 2, 6], [7, 3], [4, 8]]  # the top first; the rest stays face down
    draw = [4, 11, 2, 10, 6]
    state = {"seat": 0, "turn_seat": 0, "stock_size": 20, "hand": hands[0], "hands": [5, 5, 5],
             "stocks": [20, 20, 20], "stock_tops": [s[0] for s in stocks],
             "discards": [[[], [], [], []] for _ in seats], "building": [[], [], [], []], "draw": 44}
    line = Line("zovivove", seats, 30)

    def fits(c, pile):
        return c == 0 or c == len(pile) + 1

    def legal(seat):
        out = []
        for p, pile in enumerate(state["building"]):
            if fits(stocks[seat][0], pile):
                out.append({"type": "build", "from": "stock", "pile": p})
        for c in sorted(set(hands[seat]), key=hands[seat].index):
            out += [{"type": "build", "from": "hand", "card": c, "pile": p}
                    for p, pile in enumerate(state["building"]) if fits(c, pile)]
        for d, pile in enumerate(state["discards"][seat]):
            if pile:
                out += [{"type": "build", "from": "discard", "discard": d, "pile": p}
                        for p, b in enumerate(state["building"]) if fits(pile[-1], b)]
        for c in sorted(set(hands[seat])):
            out += [{"type": "discard", "card": c, "discard": d} for d in range(4)]
        return out + [{"type": "resign"}]

    def move(seat, m):
        line.at(state, seats[seat], legal(seat))
        line.play(m)
        if m["type"] == "build":
            if m["from"] == "stock":
                c = stocks[seat].pop(0)
                state["stocks"][seat] -= 1
                state["stock_tops"][seat] = stocks[seat][0]
            elif m["from"] == "hand":
                c = m["card"]
                hands[seat].remove(c)
            else:
                c = state["discards"][seat][m["discard"]].pop()
            state["building"][m["pile"]].append(c)
        else:
            hands[seat].remove(m["card"])
            state["discards"][seat][m["discard"]].append(m["card"])
            nxt = (seat + 1) % 3
            state["turn_seat"] = nxt
            while len(hands[nxt]) < 5:
                hands[nxt].append(draw.pop(0))
                state["draw"] -= 1
        state["hands"] = [len(h) for h in hands]
        state["hand"] = hands[0]

    move(0, {"type": "build", "from": "stock", "pile": 0})
    move(0, {"type": "build", "from": "stock", "pile": 0})
    move(0, {"type": "build", "from": "hand", "card": 3, "pile": 0})
    move(0, {"type": "discard", "card": 9, "discard": 0})
    move(1, {"type": "build", "from": "hand", "card": 1, "pile": 1})
    move(1, {"type": "discard", "card": 12, "discard": 0})
    move(2, {"type": "build", "from": "hand", "card": 1, "pile": 2})
    move(2, {"type": "discard", "card": 11, "discard": 0})
    line.at(state, "p-ann", legal(0))
    line.write("zovivove")


# ---------------------------------------------------------------- Tile Rummy
# Ann opens with three tens (thirty, the opening's least), Bob draws, Ann lays a red
# run, and Bob opens with a run of his own. A play names the whole table after it.

def tile(id, colour, number):
    return {"id": id, "colour": colour, "number": number}


@game("tile-rummy")
def tile_rummy():
    seats = ["p-ann", "p-bob"]
    rack = [tile(1, "red", 5), tile(2, "red", 6), tile(3, "red", 7), tile(4, "blue", 10), tile(5, "black", 10),
            tile(6, "green", 10), tile(7, "blue", 2), tile(8, "black", 13), tile(9, "green", 4),
            tile(10, "red", 11), tile(11, "blue", 8), tile(12, "black", 3), {"id": 105, "joker": True},
            tile(14, "green", 9)]
    bobs = [tile(51, "black", 11), tile(52, "black", 12), tile(53, "black", 13), tile(54, "orange", 13)]
    state = {"seat": 0, "rack": rack, "racks": [14, 14], "pool": 78, "sets": [], "cells": [],
             "table_grid": {"columns": 24, "rows": 7}, "opened": [False, False], "opening": 30, "turn_seat": 0}
    line = Line("tile-rummy", seats, 3)
    tiles = {t["id"]: t for t in rack + bobs}

    def value(ids):
        return sum(tiles[i]["number"] for i in ids)

    def play(seat, new, at):
        sets = [[t["id"] for t in s] for s in state["sets"]] + [new]
        cells = state["cells"] + [at]
        move = {"type": "play", "sets": sets, "at": cells}
        assert state["opened"][seat] or value(new) >= state["opening"]
        line.at(state, seats[seat], [move, {"type": "draw"}, {"type": "resign"}])
        line.play(move)
        state["sets"].append([tiles[i] for i in new])
        state["cells"] = cells
        state["opened"][seat] = True
        state["racks"][seat] -= len(new)
        if seat == 0:
            state["rack"] = [t for t in state["rack"] if t["id"] not in new]
        state["last"] = {"seat": seat, "kind": "play", "tiles": len(new)}
        state["placed"] = new
        state["turn_seat"] = 1 - seat

    def draw(seat, legal):
        line.at(state, seats[seat], legal + [{"type": "draw"}, {"type": "resign"}])
        line.play({"type": "draw"})
        state["racks"][seat] += 1
        state["pool"] -= 1
        state["last"] = {"seat": seat, "kind": "draw"}
        state.pop("placed", None)
        state["turn_seat"] = 1 - seat

    play(0, [4, 5, 6], {"col": 0, "row": 0})
    draw(1, [])
    play(0, [1, 2, 3], {"col": 4, "row": 0})
    play(1, [51, 52, 53], {"col": 8, "row": 0})
    line.at(state, "p-ann", [{"type": "play"}, {"type": "draw"}, {"type": "touch"}, {"type": "resign"}])
    line.write("tile-rummy")


# ---------------------------------------------------------------- Saltmere
# The landmark draft before the first era: from each offer of four, the first drafter
# takes one, the other two, and the first the last; the next offer starts with the
# other player.

def landmark(id, needs, amount):
    return {"id": id, "needs": needs, "effects": [{"type": "points", "amount": amount}], "built": False}


@game("saltmere")
def saltmere():
    seats = ["p-ann", "p-bob"]
    offers = [[landmark("tide_clock", ["stone", "stone", "glass"], 3),
               landmark("chain_gate", ["stone", "stone", "glass"], 3),
               landmark("fire_raft", ["iron"], 3), landmark("great_granary", ["timber", "rope"], 3)],
              [landmark("great_breakwater", ["stone", "stone", "timber"], 4), landmark("cape_beacon", ["glass", "glass"], 4),
               landmark("floating_market", ["rope", "iron"], 3), landmark("sunken_gardens", ["stone", "glass"], 3)]]

    def city():
        return {"coins": 5, "cards": [], "landmarks": [], "breakthroughs": [], "points": {"total": 0}}

    state = {"seat": 0, "phase": "draft", "era": 0, "turn_seat": 0, "offer": offers[0], "cities": [city(), city()],
             "prices": {"discard": 2}}
    line = Line("saltmere", seats, 12)
    order = [(0, "tide_clock"), (1, "fire_raft"), (1, "chain_gate"), (0, "great_granary"), (1, "cape_beacon")]
    for seat, pick in order:
        state["turn_seat"] = seat
        line.at(state, seats[seat], [{"type": "draft", "landmark": l["id"]} for l in state["offer"]] + [{"type": "resign"}])
        line.play({"type": "draft", "landmark": pick})
        taken = next(l for l in state["offer"] if l["id"] == pick)
        state["offer"] = [l for l in state["offer"] if l["id"] != pick]
        state["cities"][seat]["landmarks"].append(taken)
        state["last"] = {"seat": seat, "type": "draft", "landmark": pick}
        if not state["offer"]:
            state["offer"] = offers[1]
    state["turn_seat"] = 0
    line.at(state, "p-ann", [{"type": "draft", "landmark": l["id"]} for l in state["offer"]] + [{"type": "resign"}])
    line.write("saltmere")


# ---------------------------------------------------------------- Runnelby
# The first takes of a round: all of one colour from a pool, the rest of the pool to
# the basin, into a row with room for that colour or into the ballast.

@game("runnelby")
def runnelby():
    seats = ["p-ann", "p-bob", "p-cy", "p-di"]
    with open(os.path.join(HERE, "..", "..", "protocols", "runnelby", "tests", "fixtures", "start.json")) as f:
        state = json.load(f)["state"]
    line = Line("runnelby", seats, 20)

    def fits(board, row, colour):
        r = board["rows"][row]
        wall = state["quay_colours"][row].index(colour)
        return not board["quay"][row][wall] and (r["count"] == 0 or (r["colour"] == colour and r["count"] < row + 1))

    def legal(seat):
        out = []
        board = state["boards"][seat]
        sources = [("pool", i, p) for i, p in enumerate(state["pools"]) if p] + \
                  ([("basin", None, state["basin"])] if state["basin"] else [])
        for kind, i, tiles in sources:
            for colour in sorted(set(tiles)):
                base = {"type": "take", "from": kind} | ({"pool": i} if kind == "pool" else {}) | {"colour": colour}
                out += [base | {"into": "row", "row": r} for r in range(5) if fits(board, r, colour)]
                out.append(base | {"into": "ballast"})
        return out + [{"type": "resign"}]

    def take(seat, pool, colour, row):
        state["turn_seat"] = seat
        line.at(state, seats[seat], legal(seat))
        line.play({"type": "take", "from": "pool", "pool": pool, "colour": colour, "into": "row", "row": row})
        tiles = state["pools"][pool]
        taken = tiles.count(colour)
        state["basin"] += [t for t in tiles if t != colour]
        state["pools"][pool] = []
        r = state["boards"][seat]["rows"][row]
        room = row + 1 - r["count"]
        r["colour"] = colour
        r["count"] += min(room, taken)
        spill = max(0, taken - room)
        state["boards"][seat]["ballast"] += [colour] * spill
        state["last"] = {"seat": seat, "from": "pool", "pool": pool, "colour": colour, "taken": taken, "into": "row",
                         "row": row, "ballast": spill, "token": False}
        state["turn_seat"] = (seat + 1) % 4

    for seat, pool, colour, row in ((0, 0, 0, 0), (1, 1, 4, 1), (2, 2, 2, 2), (3, 5, 3, 1),
                                    (0, 6, 1, 1), (1, 3, 4, 0), (2, 4, 0, 1), (3, 7, 4, 2)):
        take(seat, pool, colour, row)
    line.at(state, "p-ann", legal(0))
    line.write("runnelby", compact=True)


# ---------------------------------------------------------------- Candlewold
# Ann adds a good and fills the offer, so Bob must ring; Cid passes, Ann bids her five
# and Bob cannot bid more, so Ann buys the offer with a weight that now lies face down.
# The seat after the seller adds next.

@game("candlewold")
def candlewold():
    seats = ["p-ann", "p-bob", "p-cid"]
    with open(os.path.join(HERE, "..", "..", "protocols", "candlewold", "tests", "fixtures", "start.json")) as f:
        state = json.load(f)["state"]
    bag = ["pepper", "silver"]
    line = Line("candlewold", seats, 30)

    def turn_moves():
        if len(state["block"]) >= state["block_size"] or state["bag"] == 0:
            return [{"type": "ring"}, {"type": "resign"}]
        ring = [{"type": "ring"}] if len(state["block"]) >= state["smallest_lot"] else []
        return [{"type": "add"}] + ring + [{"type": "resign"}]

    def bids(seat):
        top = max([b["weight"] for b in state["auction"]["bids"]], default=0)
        up = sorted({w["value"] for w in state["weights"][seat] if w["up"] and w["value"] > top})
        return [{"type": "bid", "weight": v} for v in up] + [{"type": "pass"}, {"type": "resign"}]

    def add(seat):
        state["turn_seat"] = seat
        line.at(state, seats[seat], turn_moves())
        line.play({"type": "add"})
        good = bag.pop(0)
        state["block"].append(good)
        state["bag"] -= 1
        state["last"] = {"seat": seat, "type": "add", "good": good, "ended": False}

    add(0)
    state["turn_seat"] = 1
    line.at(state, "p-bob", turn_moves())
    line.play({"type": "ring"})
    state["auction"] = {"auctioneer": 1, "bids": []}
    state["last"] = {"seat": 1, "type": "ring", "ended": False}
    for seat, move in ((2, {"type": "pass"}), (0, {"type": "bid", "weight": 5}), (1, {"type": "pass"})):
        state["turn_seat"] = seat
        line.at(state, seats[seat], bids(seat))
        line.play(move)
        if move["type"] == "bid":
            state["auction"]["bids"].append({"seat": seat, "weight": move["weight"]})
            state["last"] = {"seat": seat, "type": "bid", "weight": move["weight"], "ended": False}
    # The heaviest bid buys: Ann takes the goods, her weight turns face down.
    lot = state["block"]
    for good in lot:
        state["holdings"][0][good] = state["holdings"][0].get(good, 0) + 1
    chip = next(w for w in state["weights"][0] if w["up"] and w["value"] == 5)
    chip["up"] = False
    state["last"] = {"seat": 1, "type": "pass", "auctioneer": 1, "winner": 0, "price": 5, "lot": lot,
                     "discarded": [], "ended": False}
    state["block"] = []
    state["auction"] = None
    add(2)
    state["turn_seat"] = 0
    line.at(state, "p-ann", turn_moves())
    line.write("candlewold")


# ---------------------------------------------------------------- Furrowmead
# Every seat draws the same card on its own croft: a shape of the card's, moved
# anywhere it fits on empty squares, in one of the card's crops. Ann, Bob and Cid draw
# the first card, then the second, and Ann has the third before her.

FURROW_CODES = {"pasture": 1, "barley": 2, "kale": 3, "woodlot": 4, "water": 5}


@game("furrowmead")
def furrowmead():
    seats = ["p-ann", "p-bob", "p-cid"]
    fixtures = os.path.join(HERE, "..", "..", "protocols", "furrowmead", "tests", "fixtures")
    with open(os.path.join(fixtures, "start.json")) as f:
        state = json.load(f)["state"]
    with open(os.path.join(fixtures, "next_card.json")) as f:
        second = json.load(f)["state"]["card"]
    with open(os.path.join(fixtures, "pass.json")) as f:
        third = json.load(f)["state"]["card"]
    cards = [state["card"], second, third]
    side = 11
    crofts = [[[0] * side for _ in range(side)] for _ in seats]
    for croft in crofts:
        for r, c in state["bracken"]:
            croft[r][c] = 6
    state["crofts"] = crofts
    line = Line("furrowmead", seats, 1)

    def legal(seat, card):
        croft = state["crofts"][seat]
        out = []
        for o, option in enumerate(card["options"]):
            for crop in card["crops"]:
                for dr in range(side):
                    for dc in range(side):
                        cells = [[r + dr, c + dc] for r, c in option["cells"]]
                        if all(r < side and c < side and croft[r][c] == 0 for r, c in cells):
                            out.append({"type": "draw", "card": card["index"], "option": o, "cells": cells, "crop": crop})
        return out + [{"type": "resign"}]

    def draw(seat, card, option, at, crop):
        state["card"] = card
        line.at(state, seats[seat], legal(seat, card))
        cells = [[r + at[0], c + at[1]] for r, c in card["options"][option]["cells"]]
        line.play({"type": "draw", "card": card["index"], "option": option, "cells": cells, "crop": crop})
        for r, c in cells:
            state["crofts"][seat][r][c] = FURROW_CODES[crop]
        if seat == 0:
            state["time"] += card["time"]
            state["coins"] += 1 if card["options"][option]["coin"] else 0

    draw(0, cards[0], 1, (2, 2), "barley")
    draw(1, cards[0], 0, (4, 4), "kale")
    draw(2, cards[0], 1, (0, 0), "barley")
    draw(0, cards[1], 1, (5, 2), "woodlot")
    draw(1, cards[1], 2, (6, 6), "woodlot")
    draw(2, cards[1], 0, (3, 8), "woodlot")
    state["card"] = cards[2]
    line.at(state, "p-ann", legal(0, cards[2]))
    line.write("furrowmead", compact=True)


# ---------------------------------------------------------------- Velthorn
# Tiles go next to the map where every touching side matches; after placing, the
# player may post a ranger on a feature of the new tile or skip, and the next player
# draws. A turn of r quarter turns clockwise shows the tile's side (s - r) mod 4 at s.

@game("velthorn")
def velthorn():
    seats = ["p-ann", "p-bob"]
    with open(os.path.join(HERE, "..", "..", "protocols", "velthorn", "tests", "fixtures", "start.json")) as f:
        state = json.load(f)["state"]
    tiles = state["tiles"]
    draws = ["lodge", "cross", "springs", "road"]
    line = Line("velthorn", seats, 7)
    near = {0: (0, -1), 1: (1, 0), 2: (0, 1), 3: (-1, 0)}

    def side(placed, s):
        return tiles[placed["tile"]]["edges"][(s - placed["rotation"]) % 4]

    def places(name):
        board = {(b["x"], b["y"]): b for b in state["board"]}
        spots = sorted({(x + dx, y + dy) for x, y in board for dx, dy in near.values()} - set(board), key=lambda p: (p[1], p[0]))
        out = []
        for x, y in spots:
            for r in range(4):
                me = {"tile": name, "rotation": r}
                if all(side(me, s) == side(board[(x + dx, y + dy)], (s + 2) % 4)
                       for s, (dx, dy) in near.items() if (x + dx, y + dy) in board):
                    out.append({"type": "place", "x": x, "y": y, "rotation": r})
        return out

    def turn(seat, x, y, r, spot):
        state["turn_seat"] = seat
        state["phase"] = "place"
        name = state["drawn"]
        line.at(state, seats[seat], places(name) + [{"type": "resign"}])
        line.play({"type": "place", "x": x, "y": y, "rotation": r})
        state["board"].append({"x": x, "y": y, "tile": name, "rotation": r})
        state["last"] = {"seat": seat, "x": x, "y": y, "tile": name, "rotation": r, "scored": []}
        state["phase"] = "ranger"
        posts = [{"type": "ranger", "spot": i} for i in range(len(tiles[name]["features"]))] if state["supply"][seat] else []
        line.at(state, seats[seat], posts + [{"type": "skip"}, {"type": "resign"}])
        if spot is None:
            line.play({"type": "skip"})
        else:
            line.play({"type": "ranger", "spot": spot})
            state["rangers"].append({"x": x, "y": y, "spot": spot, "seat": seat})
            state["supply"][seat] -= 1
            state["last"]["spot"] = spot
        state["drawn"] = draws.pop(0)
        state["tiles_left"] -= 1
        state["phase"] = "place"
        state["turn_seat"] = 1 - seat

    turn(0, 1, 0, 0, 0)     # the bay right of the road, a ranger on its lake
    turn(1, 0, -1, 0, 0)    # the lodge above, its trail running into the road; a ranger at the lodge
    turn(0, 0, 1, 0, None)  # the crossing below ends the trail
    turn(1, -1, 0, 2, None)  # the springs turned so their moor meets the road
    line.at(state, "p-ann", places(state["drawn"]) + [{"type": "resign"}])
    line.write("velthorn")


# ---------------------------------------------------------------- Kilnbrook
# Fuel and building go against the turn order, last seat first: Bob has bought, Ann
# buys two coal for her coal furnace's store and is done, Cid two oil; then Bob builds
# into Fenwick along the pipe from Elstow, and it is Ann's turn to build.

def fuel_cost(market, amount):
    prices = market["prices"]
    return sum(prices[:amount]) if amount <= len(prices) and amount <= market["stock"] else None


@game("kilnbrook")
def kilnbrook():
    seats = ["p-ann", "p-bob", "p-cid"]
    with open(os.path.join(HERE, "..", "..", "protocols", "kilnbrook", "tests", "fixtures", "start.json")) as f:
        state = json.load(f)["state"]
    state.update(phase="fuel", turn_seat=0)
    markets = {m["kind"]: m for m in state["fuels"]}
    markets["coal"]["prices"] = [3, 4, 5, 5, 6, 6]
    markets["oil"]["prices"] = [4, 5, 5, 6]
    line = Line("kilnbrook", seats, 52)

    def store(seat, kind):
        """How much more of this fuel the seat's furnaces hold: twice what they burn."""
        company = state["companies"][seat]
        room = sum(2 * f["burns"] for f in company["furnaces"]
                   if f["fuel"] == kind or (f["fuel"] == "mixed" and kind in ("coal", "oil")))
        return room - company["fuel"].get(kind, 0)

    def buys(seat):
        out = []
        for kind in ("wood", "coal", "oil", "peat"):
            for n in range(1, store(seat, kind) + 1):
                cost = fuel_cost(markets[kind], n)
                if cost is not None and cost <= state["companies"][seat]["money"]:
                    out.append({"type": "buy", "fuel": kind, "amount": n, "cost": cost})
        return out + [{"type": "done"}]

    def buy(seat, kind, amount):
        state["turn_seat"] = seat
        cost = fuel_cost(markets[kind], amount)
        line.at(state, seats[seat], buys(seat))
        line.play({"type": "buy", "fuel": kind, "amount": amount, "cost": cost})
        company = state["companies"][seat]
        company["money"] -= cost
        company["fuel"][kind] = company["fuel"].get(kind, 0) + amount
        markets[kind]["stock"] -= amount
        markets[kind]["prices"] = markets[kind]["prices"][amount:]
        line.at(state, seats[seat], buys(seat))
        line.play({"type": "done"})

    buy(0, "coal", 2)
    buy(2, "oil", 2)
    state["phase"] = "build"
    towns = {t["id"]: t for t in state["towns"]}
    pipes = {}
    for p in state["pipes"]:
        if p["from"] in towns and p["to"] in towns:
            pipes.setdefault(p["from"], []).append((p["to"], p["cost"]))
            pipes.setdefault(p["to"], []).append((p["from"], p["cost"]))

    def builds(seat):
        """Each open town at the cheapest pipe cost from the seat's own, plus ten for the house."""
        mine = [t for t in towns if seat in towns[t].get("houses", [])]
        far = {t: 0 for t in mine}
        todo = list(mine)
        while todo:  # cheapest pipes, the map being small
            t = todo.pop(0)
            for n, c in pipes.get(t, []):
                if far[t] + c < far.get(n, 10 ** 9):
                    far[n] = far[t] + c
                    todo.append(n)
        out = [{"type": "build", "town": t, "cost": far[t] + 10} for t in sorted(far)
               if t not in mine and not towns[t].get("houses") and far[t] + 10 <= state["companies"][seat]["money"]]
        return out + [{"type": "done"}]

    state["turn_seat"] = 1
    line.at(state, "p-bob", builds(1))
    move = next(m for m in builds(1) if m.get("town") == "f")
    line.play(move)
    towns["f"]["houses"] = [1]
    state["companies"][1]["money"] -= move["cost"]
    state["companies"][1]["towns"] += 1
    line.at(state, "p-bob", builds(1))
    line.play({"type": "done"})
    state["turn_seat"] = 0
    line.at(state, "p-ann", builds(0))
    line.write("kilnbrook")


# ---------------------------------------------------------------- Four in a Row
# The recorded opening, then Ann builds two threats at once: Bob blocks one and Ann
# drops into the other for four in a row.

def four_wins(board, disc):
    rows, cols = len(board), len(board[0])
    for r in range(rows):
        for c in range(cols):
            for dr, dc in ((0, 1), (1, 0), (1, 1), (1, -1)):
                cells = [(r + dr * k, c + dc * k) for k in range(4)]
                if all(0 <= y < rows and 0 <= x < cols and board[y][x] == disc for y, x in cells):
                    return [{"column": x, "row": y} for y, x in cells]
    return None


@game("four-in-a-row")
def four_in_a_row():
    with open(os.path.join(OUT, "four-in-a-row.json")) as f:
        opening = json.load(f)[:9]
    line = Line("four-in-a-row", ["p-ann", "p-bob"], opening[-1]["sequence"] + 1)
    line.positions = opening
    state = copy.deepcopy(opening[-1]["state"])
    board = [list(r) for r in state["board"]]

    def legal():
        return [{"type": "drop", "column": c} for c in range(state["columns"]) if board[0][c] == "."] + [{"type": "resign"}]

    for k, column in enumerate([3, 3, 1, 4, 4]):
        disc = "xo"[k % 2]
        if k:
            line.at(state, ["p-ann", "p-bob"][k % 2], legal())
        line.play({"type": "drop", "column": column})
        row = max(r for r in range(state["rows"]) if board[r][column] == ".")
        board[row][column] = disc
        state["board"] = ["".join(r) for r in board]
        state["next"] = "o" if disc == "x" else "x"
        state["last"] = {"column": column, "row": row}
        won = four_wins(board, disc)
        assert (won is not None) == (k == 4), k
        if k < 4:
            assert not four_wins(board, "o")
    state["line"] = won
    state["result"] = {"winner": "x", "end": "line"}
    line.over(state, winners=["p-ann"])
    line.write("four-in-a-row")


# The finished game the dashboard lists: Ann lays four along the bottom row while Bob
# stacks on her first three discs. The game stands at its end, so its replay walks it all.
@game("four-in-a-row-won")
def four_in_a_row_won():
    line = Line("four-in-a-row", ["p-ann", "p-bob"], 1)
    state = {"variant": "four", "columns": 7, "rows": 6, "board": ["......."] * 6, "x": "p-ann", "next": "x"}
    board = [list(r) for r in state["board"]]

    def legal():
        return [{"type": "drop", "column": c} for c in range(state["columns"]) if board[0][c] == "."] + [{"type": "resign"}]

    columns = [3, 3, 4, 4, 5, 5, 6]
    for k, column in enumerate(columns):
        disc = "xo"[k % 2]
        line.at(state, ["p-ann", "p-bob"][k % 2], legal())
        line.play({"type": "drop", "column": column})
        row = max(r for r in range(state["rows"]) if board[r][column] == ".")
        board[row][column] = disc
        state["board"] = ["".join(r) for r in board]
        state["next"] = "o" if disc == "x" else "x"
        state["last"] = {"column": column, "row": row}
        won = four_wins(board, disc)
        assert (won is not None) == (k == len(columns) - 1), k
    state["line"] = won
    state["result"] = {"winner": "x", "end": "line"}
    line.over(state, winners=["p-ann"])
    line.write("four-in-a-row-won")


def main():
    global CHECKING
    args = sys.argv[1:]
    CHECKING = "--check" in args
    wanted = [a for a in args if a != "--check"] or list(GAMES)
    # The lines that extend a recorded opening read it from their own file: in a check
    # the file stands as written, so the opening is the one the file holds.
    for name in wanted:
        GAMES[name]()
    if STALE:
        sys.exit("not what the rules give: " + ", ".join(STALE) + " (run testing/world/make_lines.py)")


if __name__ == "__main__":
    main()
