/*
 * Supplies the wording for the seat cards and the result banner as a compile-time table that the
 * function at the end hands out. Some keys are ones that seats.cpp writes into a card: "game.here"
 * and "game.online" as presence, "game.you_alone" as a name and "game.you_suffix" beside one. The
 * banner lines come in separate forms for one winner, several winners and a viewer among them,
 * because verb and pronoun change with the case. "game.and" joins a list to its last name: names
 * "A, B" and last "C" read "A, B and C".
 */
#include "morvane/texts/app_texts.h"

// The texts of the game screen's seat cards and result banner, in the five languages.

namespace morvane::game_screen {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French keeps a no-break space
// before "?", "!" and ":".
constexpr texts::Row rows[] = {
    {"characters.who", "Who is this?", "Vem är det här?", "Qui est-ce\u00a0?", "Quem é?", "Chi è?"},
    {"game.and", "%{names} and %{last}", "%{names} och %{last}", "%{names} et %{last}", "%{names} e %{last}", "%{names} e %{last}"},
    {"game.here", "Here", "Här", "Ici", "Aqui", "Qui"},
    {"game.online", "Online", "Online", "En ligne", "Online", "Online"},
    {"game.result.draw", "A draw", "Oavgjort", "Match nul", "Empate", "Pareggio"},
    {"game.result.over", "Game over", "Spelet är slut", "Partie terminée", "Fim do jogo", "Partita finita"},
    {"game.result.put_away", "Click or press Escape to see the board", "Klicka eller tryck på Escape för att se brädet", "Cliquez ou appuyez sur Échap pour voir le plateau", "Clique ou prima Escape para ver o tabuleiro", "Fai clic o premi Esc per vedere il tavoliere"},
    {"game.result.put_away.touch", "Tap to see the board", "Tryck för att se brädet", "Touchez pour voir le plateau", "Toque para ver o tabuleiro", "Tocca per vedere il tavoliere"},
    {"game.result.win_together", "%{names} win!", "%{names} vinner!", "%{names} gagnent\u00a0!", "%{names} ganham!", "%{names} vincono!"},
    {"game.result.wins", "%{name} wins!", "%{name} vinner!", "%{name} gagne\u00a0!", "%{name} ganha!", "%{name} vince!"},
    {"game.result.you_among", "You, %{names} win!", "Du, %{names} vinner!", "Vous, %{names} gagnez\u00a0!", "Você, %{names} ganham!", "Tu, %{names} vincete!"},
    {"game.result.you_and", "You and %{names} win!", "Du och %{names} vinner!", "Vous et %{names} gagnez\u00a0!", "Você e %{names} ganham!", "Tu e %{names} vincete!"},
    {"game.result.you_win", "You win!", "Du vinner!", "Vous gagnez\u00a0!", "Ganhou!", "Hai vinto!"},
    {"game.you_alone", "You", "Du", "Vous", "Você", "Tu"},
    {"game.you_suffix", "(you)", "(du)", "(vous)", "(você)", "(tu)"},
    {"game.your_turn", "Your turn", "Din tur", "À vous", "A sua vez", "Tocca a te"},
};

}  // namespace

// The span only views a static member of the template, so nothing is copied and the caller owns
// nothing. A new row must go to its place in byte order, where "_" (0x5F) comes before the
// lowercase letters: "game.result.win_together" stands before "game.result.wins" because "_" is
// less than "s". The same rule puts "game.you_suffix" before "game.your_turn".
std::span<const texts::Table> seat_text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::game_screen
