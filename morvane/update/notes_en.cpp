// The app's release notes in English, newest first, as compiled into the program.

#include <string_view>

namespace morvane::whats_new {

// Holds one block of Markdown-like text as a constant of the program, with nothing computed when
// it runs. The view covers characters of a string literal, which live as long as the program, so
// slices taken from it stay valid without copying. The declaration comes before the definition for
// a reason: a const variable at namespace scope has internal linkage by default, and the earlier
// extern gives the name external linkage, which the definition then keeps. Without it, another
// source file that declares NOTES_EN would fail to link. Type and namespace must match in any such
// declaration.
extern const std::string_view NOTES_EN;

// The raw literal ends only at the closing parenthesis followed by md and a quote, so quotes,
// backslashes and parentheses in a note need no escaping, while indentation and blank lines become
// part of the text. It starts directly with "#" and ends with one newline. Each section is a "##
// version (date)" heading, a blank line, then "- [tag] sentence" lines; the tags used are new,
// look, fix, rules and house-rule. Sections descend by numeric version parts: 0.10.0 stands above
// 0.9.0, though it sorts lower as plain text. Dates cannot replace that order, since 0.38.1,
// 0.38.0 and 0.37.1 share one.
const std::string_view NOTES_EN = R"md(# What is new in morvane

## 0.39.0 (2026-12-21)

- [new] Characters dress for the season and for holidays.
- [new] An update screen tells how this copy gets new versions.
- [new] The header offers a newer version as soon as it is out.
- [new] Games that need a newer app are marked in the lists.
- [new] What's new in the app is shown once after an update.
- [look] Letter tiles keep one colour per game.
- [fix] Error messages now appear in your language.

## 0.38.1 (2026-12-18)

- [fix] Pictures of friends no longer go missing after a rename.
- [fix] The dashboard keeps its filters after signing in again.
- [fix] Logos that failed to load are asked for again.

## 0.38.0 (2026-12-18)

- [new] Star a game type to put it first under Start a new game.
- [new] Filter your games by friend.
- [new] Filter your games by game type.
- [new] One button clears all filters.
- [look] The filter row sits above the game lists.
- [fix] Finished games no longer show as waiting.

## 0.37.1 (2026-12-18)

- [fix] Links to a game open it even while the lists load.
- [fix] A second start hands its link to the running app.

## 0.37.0 (2026-12-17)

- [new] Open a game straight from a link in a message.
- [new] Links to friends open their chat.
- [new] A link to a game of another account says so.
- [look] Toasts stack neatly in the corner.
- [fix] The window remembers its size on every screen.

## 0.36.0 (2026-12-16)

- [new] Velthorn joins the games.
- [new] Velthorn tiles can be turned before placing.
- [new] Computer players learn Velthorn.
- [look] Velthorn boards show their edges clearly.
- [fix] Scores of Velthorn are counted at the end of every round.

## 0.35.0 (2026-12-15)

- [new] Saltmere joins the games.
- [new] Saltmere can be played by two to four players.
- [new] Computer players learn Saltmere.
- [new] Game rules open from the game type's menu.
- [look] Saltmere tides rise and fall smoothly.
- [fix] A game started from a friend's menu seats that friend.

## 0.34.0 (2026-12-15)

- [new] Kilnbrook joins the games.
- [new] Computer players learn Kilnbrook.
- [new] Kilnbrook shows which kilns are still cold.
- [new] Each game type has an info page with its changes.
- [look] Kilnbrook glows where a piece was just fired.
- [fix] Long player names no longer push the turn bar aside.

## 0.33.1 (2026-12-14)

- [fix] Furrowmead no longer skips a player after a harvest.
- [fix] The replay of Furrowmead shows every field.

## 0.33.0 (2026-12-14)

- [new] Furrowmead joins the games.
- [new] Computer players learn Furrowmead.
- [new] Furrowmead counts each player's harvest as you play.
- [look] Fields in Furrowmead change colour with the season.
- [rules] Furrowmead ends when the last furrow is sown.

## 0.32.0 (2026-12-14)

- [new] Candlewold joins the games.
- [new] Computer players learn Candlewold.
- [new] Candlewold lights the path you may take.
- [look] Candles flicker softly in Candlewold.
- [fix] Chat messages with emoji keep their line height.

## 0.31.0 (2026-12-14)

- [new] Runnelby joins the games.
- [new] Computer players learn Runnelby.
- [new] Runnelby streams can be dragged to a new course.
- [look] Water in Runnelby flows toward the sea.
- [fix] Dragging a piece back to its place cancels the move.

## 0.30.0 (2026-12-13)

- [new] Tile rummy joins the games.
- [new] Tile rummy sorts your rack by colour or by number.
- [new] Computer players learn Tile rummy.
- [new] Sets on the table can be taken apart and laid again.
- [look] Tiles snap into a tidy grid.
- [fix] An undone move gives back every tile.

## 0.29.0 (2026-12-13)

- [new] Ludo joins the games.
- [new] Computer players learn Ludo.
- [new] Ludo shows the squares a throw can reach.
- [look] Dice roll with a short tumble.
- [house-rule] Ludo offers the house rule that a six throws again.
- [fix] Pieces sent home wait in their own corner.

## 0.28.0 (2026-12-13)

- [new] Crestcount joins the games.
- [new] Computer players learn Crestcount.
- [new] Crestcount keeps the dice you set aside.
- [new] The score sheet shows which rows are still open.
- [look] Held dice sit in a row below the throw.
- [fix] A throw no longer counts twice after a slow answer.

## 0.27.0 (2026-12-13)

- [new] Spite and Malice joins the games.
- [new] Computer players learn Spite and Malice.
- [new] Discard piles fan out so every card can be read.
- [look] Card backs come in four colours.
- [fix] Kings played as wild cards show the card they stand for.

## 0.26.0 (2026-12-13)

- [new] Augurin joins the games.
- [new] Computer players learn Augurin.
- [new] Bids in Augurin are shown beside each player.
- [new] The last trick can be looked at again.
- [look] The trump suit is marked in the corner of the table.
- [fix] Tricks are cleared after every player has seen them.

## 0.25.0 (2026-12-12)

- [new] Last Card joins the games.
- [new] Computer players learn Last Card.
- [new] Say last card with one click.
- [look] Playable cards are lifted in your hand.
- [fix] Drawing from an empty pile reshuffles the discards.

## 0.24.2 (2026-12-12)

- [fix] Palace no longer lets a ten burn an empty pile.
- [fix] Face-down cards in Palace stay hidden in replays.

## 0.24.1 (2026-12-11)

- [fix] Palace picks up the pile when no card can be played.
- [fix] The swap at the start of Palace keeps your choice.

## 0.24.0 (2026-12-11)

- [new] Palace joins the games.
- [new] Computer players learn Palace.
- [new] Palace shows your face-up cards beside your hand.
- [look] The pile leans a little with every card.
- [fix] Several cards of one rank can be played at once.

## 0.23.1 (2026-12-11)

- [fix] Sjuan passes the turn when no seven can be laid.
- [fix] Sjuan rows line up under their sevens.

## 0.23.0 (2026-12-11)

- [new] Sjuan joins the games.
- [new] Computer players learn Sjuan.
- [new] Cards you may lay are marked on the table.
- [new] Choose how your hand is sorted.
- [look] Suits alternate red and black in your hand.
- [fix] A passed turn is told to every player.

## 0.22.0 (2026-12-09)

- [new] Sueca joins the games.
- [new] Computer players learn Sueca.
- [new] Partners in Sueca sit across from each other.
- [new] Card names can follow Portuguese usage.
- [look] Points won so far show under each team.
- [fix] A renounce is no longer allowed when you can follow suit.

## 0.21.0 (2026-12-09)

- [new] King joins the games.
- [new] Computer players learn King.
- [new] The dealer chooses each round's contract.
- [new] A standings sheet sums up every round.
- [look] Cards you may not play are dimmed.
- [fix] The trick winner leads the next trick.

## 0.20.0 (2026-12-09)

- [new] Klondike joins the games.
- [new] Double-click a card to send it to its foundation.
- [new] Scores of Klondike go on the high-score board.
- [look] Cards glide to their place.
- [fix] Foundations take only the next card of their suit.
- [fix] Moving a stack moves every card in it.

## 0.19.0 (2026-12-09)

- [new] Sudoku joins the games.
- [new] A daily puzzle waits for you every morning.
- [new] Pencil marks can be added to any cell.
- [new] Daily boards rank everyone who solved the puzzle.
- [look] The cell you pick lights its row, column and box.
- [fix] A finished puzzle is checked only once.

## 0.18.0 (2026-12-08)

- [new] Backgammon joins the games.
- [new] Computer players learn Backgammon.
- [new] The doubling cube can be offered and taken.
- [new] Moves can be made by dragging or by clicking.
- [look] Checkers stack on their points.
- [rules] A player who cannot use both dice must use the larger one.

## 0.17.0 (2026-12-08)

- [new] Chinese checkers joins the games.
- [new] Computer players learn Chinese checkers.
- [new] Chains of jumps are shown as you plan them.
- [new] Up to six players can share the star.
- [look] Each corner of the star has its player's colour.
- [fix] A jump chain can end on any hole it reached.

## 0.16.0 (2026-12-08)

- [new] Go joins the games.
- [new] Computer players learn Go.
- [new] Go can be played on boards of 9, 13 and 19 lines.
- [new] Dead stones can be marked at the end.
- [look] Stones are drawn with a soft shadow.
- [fix] A move that repeats the board is refused.

## 0.15.0 (2026-12-08)

- [new] Chess joins the games.
- [new] Computer players learn Chess.
- [new] Pick the piece a pawn becomes.
- [new] The moves list can be read as you play.
- [look] Board designs come in four woods and colours.
- [fix] Castling through check is no longer offered.

## 0.14.0 (2026-12-08)

- [new] Checkers joins the games.
- [new] Computer players learn Checkers.
- [new] Captures that must be made are shown first.
- [look] Crowned pieces carry a small crown.
- [look] The last move is marked on the board.
- [fix] A piece that is crowned ends its turn.

## 0.13.0 (2026-12-08)

- [new] Reversi joins the games.
- [new] Computer players learn Reversi.
- [new] Every game has its own chat.
- [new] React to a chat message with an emoji.
- [look] Discs turn over one after another.
- [look] Places where you may play are marked with a dot.
- [fix] A player without a move passes at once.

## 0.12.0 (2026-12-08)

- [new] Add friends and see when they are online.
- [new] Chat with a friend outside of games.
- [new] Start a game with friends from their menu.
- [new] Block a player to keep them away.
- [look] Friends show their picture or first letter.
- [look] A green dot marks who is online.
- [fix] Friend requests no longer arrive twice.

## 0.11.0 (2026-12-07)

- [new] Desktop notifications tell you when it is your turn.
- [new] Clicking a notification opens its game.
- [new] Choose which games may notify you.
- [look] The app icon shows how many games wait for you.
- [look] Notifications carry the game's logo.
- [fix] A notification is withdrawn once you have moved.

## 0.10.1 (2026-12-07)

- [fix] Signing in with a passkey works after a restart.
- [fix] The sign-in window opens in front of the app.

## 0.10.0 (2026-12-07)

- [new] Sign in with a passkey.
- [new] Sign in with a code sent by e-mail.
- [new] The app keeps you signed in on this device.
- [look] The sign-in window shows the app's wordmark.
- [look] Dark mode follows your desktop.
- [fix] A mistyped code can be entered again.

## 0.9.0 (2026-12-07)

- [new] The first release: play Four in a row with friends and computer players.
- [new] Your dashboard lists the games where it is your turn.
- [new] Three computer characters play at their own strength.
- [new] The app speaks English, Swedish, French, Portuguese and Italian.
- [fix] Moves made while offline are sent when the connection returns.
- [fix] The window opens on the screen where it was closed.
)md";

}  // namespace morvane::whats_new
