/*
 * Holds Klondike's wording, one row to a key with a column for each language, and answers lookups
 * in it. The lookup functions share one table, built from the rows on first use. Placeholders such
 * as %{count} are matched by name, so a translation may move them but must keep their spelling.
 * Some keys have a variant beside them: ".one" for a count of one and ".touch" for tapping instead
 * of clicking. "klondike.replay.moved.one" differs from its plural only in French and Italian, yet
 * its row still fills all the columns.
 */
#include "protocols/klondike/src/lib/texts.h"

#include "morvane-kit/text/wording.h"

namespace klondike {

namespace {

using morvane_kit::text::Row;

// key, en, sv, fr, pt, it
constexpr Row ROWS[] = {
    {"klondike.draw", "Draw %{count}", "Dra %{count}", "Pioche de %{count}", "Comprar %{count}", "Pesca %{count}"},
    {"klondike.finish", "Finish", "Avsluta", "Terminer", "Terminar", "Completa"},
    {"klondike.finish_ask",
     "Finish the game?",
     "Avsluta spelet?",
     "Terminer la partie ?",
     "Terminar o jogo?",
     "Completare la partita?"},
    {"klondike.give_up", "Give up", "Ge upp", "Abandonner", "Desistir", "Arrenditi"},
    {"klondike.lost", "Game over", "Spelet är slut", "Partie terminée", "Fim do jogo", "Partita finita"},
    {"klondike.pile.column", "column %{number}", "kolumn %{number}", "colonne %{number}", "coluna %{number}",
     "colonna %{number}"},
    {"klondike.pile.foundation",
     "the %{suit} foundation",
     "grundhögen %{suit}",
     "la fondation %{suit}",
     "a fundação %{suit}",
     "la base %{suit}"},
    {"klondike.pile.waste", "the waste", "slänghögen", "la défausse", "o descarte", "gli scarti"},
    {"klondike.replay.drew",
     "Drew from the stock",
     "Drog från talongen",
     "Pioche dans le talon",
     "Comprou do monte",
     "Pescato dal tallone"},
    {"klondike.replay.finished",
     "Played every card to the foundations",
     "Lade alla kort på grundhögarna",
     "Toutes les cartes posées sur les fondations",
     "Jogou todas as cartas para as fundações",
     "Messe tutte le carte sulle basi"},
    {"klondike.replay.gave_up", "Gave up", "Gav upp", "Abandon", "Desistiu", "Arreso"},
    {"klondike.replay.moved",
     "Moved %{count} from %{from} to %{to}",
     "Flyttade %{count} från %{from} till %{to}",
     "%{count} déplacées : %{from} vers %{to}",
     "Moveu %{count}: %{from} para %{to}",
     "Spostate %{count}: da %{from} a %{to}"},
    {"klondike.replay.moved.one",
     "Moved %{count} from %{from} to %{to}",
     "Flyttade %{count} från %{from} till %{to}",
     "%{count} déplacée : %{from} vers %{to}",
     "Moveu %{count}: %{from} para %{to}",
     "Spostata %{count}: da %{from} a %{to}"},
    {"klondike.replay.undid", "Undid a move", "Ångrade ett drag", "Coup annulé", "Desfez uma jogada",
     "Annullata una mossa"},
    {"klondike.solved", "Solved!", "Löst!", "Résolu !", "Resolvido!", "Risolto!"},
    {"klondike.tip.click",
     "Click a card to move it when it has only one place to go. Double-click sends it to its foundation.",
     "Klicka på ett kort för att flytta det när det bara har ett ställe att gå till. Dubbelklicka för att skicka "
     "det till dess grundhög.",
     "Cliquez sur une carte pour la déplacer quand elle n'a qu'une place possible. Un double-clic l'envoie sur sa "
     "fondation.",
     "Clique numa carta para a mover quando só tem um sítio para onde ir. Um duplo clique envia-a para a sua "
     "fundação.",
     "Clicca una carta per spostarla quando ha un solo posto dove andare. Un doppio clic la manda sulla sua base."},
    {"klondike.tip.click.touch",
     "Tap a card to move it when it has only one place to go. A double tap sends it to its foundation.",
     "Tryck på ett kort för att flytta det när det bara har ett ställe att gå till. Ett dubbeltryck skickar det "
     "till dess grundhög.",
     "Touchez une carte pour la déplacer quand elle n'a qu'une place possible. Un double toucher l'envoie sur sa "
     "fondation.",
     "Toque numa carta para a mover quando só tem um sítio para onde ir. Um toque duplo envia-a para a sua "
     "fundação.",
     "Tocca una carta per spostarla quando ha un solo posto dove andare. Un doppio tocco la manda sulla sua base."},
    {"klondike.tip.drag",
     "Drag a card, or a run from a column, to move it. The places it may go have an amber border.",
     "Dra ett kort, eller en följd från en kolumn, för att flytta det. Ställena det kan gå till har en bärnstensgul "
     "kant.",
     "Faites glisser une carte, ou une suite d'une colonne, pour la déplacer. Les places possibles ont une bordure "
     "ambre.",
     "Arraste uma carta, ou uma sequência de uma coluna, para a mover. Os sítios para onde pode ir têm uma borda "
     "âmbar.",
     "Trascina una carta, o una scala da una colonna, per spostarla. I posti dove può andare hanno un bordo ambra."},
    {"klondike.tip.draw",
     "Click the stock to draw. When it is empty, click ↻ to turn the waste back over.",
     "Klicka på talongen för att dra. När den är tom klickar du på ↻ för att vända tillbaka slänghögen.",
     "Cliquez sur le talon pour piocher. Quand il est vide, cliquez sur ↻ pour retourner la défausse.",
     "Clique no monte para comprar. Quando estiver vazio, clique em ↻ para voltar a virar o descarte.",
     "Clicca il tallone per pescare. Quando è vuoto, clicca ↻ per rigirare gli scarti."},
    {"klondike.tip.draw.touch",
     "Tap the stock to draw. When it is empty, tap ↻ to turn the waste back over.",
     "Tryck på talongen för att dra. När den är tom trycker du på ↻ för att vända tillbaka slänghögen.",
     "Touchez le talon pour piocher. Quand il est vide, touchez ↻ pour retourner la défausse.",
     "Toque no monte para comprar. Quando estiver vazio, toque em ↻ para voltar a virar o descarte.",
     "Tocca il tallone per pescare. Quando è vuoto, tocca ↻ per rigirare gli scarti."},
    {"klondike.tip.undo",
     "Undo in the bar takes back your last move.",
     "Ångra i raden tar tillbaka ditt senaste drag.",
     "Annuler dans la barre reprend votre dernier coup.",
     "Desfazer na barra anula a sua última jogada.",
     "Annulla nella barra ritira la tua ultima mossa."},
    {"klondike.title", "Klondike", "Klondike", "Klondike", "Klondike", "Klondike"},
    {"klondike.undo", "Undo", "Ångra", "Annuler", "Desfazer", "Annulla"},
    {"klondike.won", "You won", "Du vann", "Vous avez gagné", "Ganhou", "Hai vinto"},
};

// The table is a local static, so it is built on the first call, once, even if several threads
// arrive together. That also frees callers from start-up order: a lookup made while other globals
// are being set up still finds a finished table. The rows are constants that live as long as the
// program, so whatever the table keeps pointing at in them stays valid. The returned reference can
// be held without copying.
const morvane_kit::text::Table& table() {
    static const morvane_kit::text::Table built(ROWS);
    return built;
}

}  // namespace

// The game's record in protocol.cpp stores this function's address, so a change to its parameters
// has to fit that field as well. The key comes first and the language second; both are string
// views, so the compiler won't notice if a caller swaps them. The language is taken from the
// argument, not from the current setting.
std::string text(std::string_view key, std::string_view language) {
    return morvane_kit::text::text_in(table(), key, language);
}

// For callers that must know whether a wording exists: an empty result means the table found none.
// The found text is copied into a string of its own, so the caller doesn't depend on the table's
// storage. Here the key comes first, while King's function of the same name takes the language
// first, so calls can't be carried over from one game to the other unchanged.
std::optional<std::string> try_text(std::string_view key, std::string_view language) {
    if (auto found = table().find(key, language)) return std::string(*found);
    return std::nullopt;
}

// The caller names no language, unlike with text, and can hand over values for the placeholders.
// An initializer list does not own its elements beyond the call that made it, so the values have
// to be used before this returns and must not be kept. The result is an independent string.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return morvane_kit::text::text_now_in(table(), key, values);
}

// The vector belongs to the caller, but its elements are views and hold no text of their own.
std::vector<std::string_view> text_keys() { return table().keys(); }

}  // namespace klondike
