/*
 * Holds the wording of the checkers game in five languages and looks it up by key. The rows are
 * compile-time data, turned into one lookup table on first use, and the three public functions all
 * read that same table. One function takes the language from its caller; another takes none and
 * fills values into the placeholders; the third lists the keys. The explanation keys and the
 * "draughts." tip keys named in the game's protocol record must have rows here, since that record
 * carries only the keys and a pointer to the text function.
 */
#include "protocols/draughts/src/lib/texts.h"

#include "morvane-kit/text/wording.h"

namespace draughts {

namespace {

using morvane_kit::text::Row;

// key, en, sv, fr, pt, it
constexpr Row ROWS[] = {
    {"draughts.accept_draw", "Accept the draw", "Godta remi", "Accepter la nulle", "Aceitar o empate",
     "Accetta la patta"},
    {"draughts.board.folding", "Folding board", "Fällbart bräde", "Plateau pliant", "Tabuleiro dobrável",
     "Tavoliere pieghevole"},
    {"draughts.board.tournament", "Tournament", "Turnering", "Tournoi", "Torneio", "Torneo"},
    {"draughts.board.wood", "Wood", "Trä", "Bois", "Madeira", "Legno"},
    {"draughts.dark", "Dark", "Mörk", "Foncés", "Escuras", "Scuri"},
    {"draughts.dark_offers", "Dark offers a draw", "Mörk erbjuder remi", "Les Foncés proposent la nulle",
     "As Escuras propõem empate", "Gli Scuri propongono la patta"},
    {"draughts.dark_to_play", "Dark to play", "Mörk vid draget", "Aux Foncés de jouer", "Jogam as Escuras",
     "Muovono gli Scuri"},
    {"draughts.dark_wins", "Dark wins", "Mörk vinner", "Les Foncés gagnent", "As Escuras ganham",
     "Vincono gli Scuri"},
    {"draughts.dark_wins_resignation", "Light resigned: Dark wins", "Ljus gav upp: Mörk vinner",
     "Les Clairs abandonnent : les Foncés gagnent", "As Claras desistiram: as Escuras ganham",
     "I Chiari abbandonano: vincono gli Scuri"},
    {"draughts.draw_agreement", "Drawn by agreement", "Remi efter överenskommelse", "Nulle par accord",
     "Empate por acordo", "Patta per accordo"},
    {"draughts.draw_forty", "Drawn: forty moves each without a capture", "Remi: fyrtio drag var utan att någon slagits",
     "Nulle : quarante coups chacun sans prise", "Empate: quarenta jogadas cada um sem captura",
     "Patta: quaranta mosse a testa senza catture"},
    {"draughts.draw_repetition", "Drawn: the same position for the third time",
     "Remi: samma ställning för tredje gången", "Nulle : la même position pour la troisième fois",
     "Empate: a mesma posição pela terceira vez", "Patta: la stessa posizione per la terza volta"},
    {"draughts.explain.dark_king", "A dark king.", "En mörk dam.", "Une dame foncée.", "Uma dama escura.",
     "Una dama scura."},
    {"draughts.explain.dark_man", "A dark piece.", "En mörk bricka.", "Un pion foncé.", "Uma peça escura.",
     "Una pedina scura."},
    {"draughts.explain.king", "It moves and takes diagonally, forward and back.",
     "Den går och slår diagonalt, framåt och bakåt.", "Elle se déplace et prend en diagonale, en avant et en arrière.",
     "Move-se e captura na diagonal, para a frente e para trás.",
     "Si muove e cattura in diagonale, in avanti e all'indietro."},
    {"draughts.explain.landing", "Your piece can move here.", "Din bricka kan flytta hit.",
     "Votre pion peut aller ici.", "A sua peça pode ir para aqui.", "La tua pedina può andare qui."},
    {"draughts.explain.light_king", "A light king.", "En ljus dam.", "Une dame claire.", "Uma dama clara.",
     "Una dama chiara."},
    {"draughts.explain.light_man", "A light piece.", "En ljus bricka.", "Un pion clair.", "Uma peça clara.",
     "Una pedina chiara."},
    {"draughts.explain.man",
     "It moves diagonally forward, takes by jumping over a piece of the other colour, and becomes a king on the far row.",
     "Den går diagonalt framåt, slår genom att hoppa över en bricka av den andra färgen och blir dam på bortre raden.",
     "Il avance en diagonale, prend en sautant par-dessus un pion de l'autre couleur, et devient dame sur la dernière rangée.",
     "Move-se na diagonal para a frente, captura saltando sobre uma peça da outra cor e torna-se dama na última fila.",
     "Si muove in diagonale in avanti, cattura saltando una pedina dell'altro colore e diventa dama sull'ultima riga."},
    {"draughts.explain.moved", "Part of the last move.", "En del av det senaste draget.", "Fait partie du dernier coup.",
     "Parte da última jogada.", "Parte dell'ultima mossa."},
    {"draughts.explain.must", "This piece can take, and taking is compulsory.",
     "Den här brickan kan slå, och det är tvång att slå.", "Ce pion peut prendre, et la prise est obligatoire.",
     "Esta peça pode capturar, e a captura é obrigatória.", "Questa pedina può catturare, e la cattura è obbligatoria."},
    {"draughts.explain.taken", "A piece was taken here in the last move.",
     "En bricka slogs här i det senaste draget.", "Un pion a été pris ici au dernier coup.",
     "Uma peça foi capturada aqui na última jogada.", "Una pedina è stata catturata qui nell'ultima mossa."},
    {"draughts.go_on", "Go on jumping", "Fortsätt hoppa", "Continuez à sauter", "Continue a saltar",
     "Continua a saltare"},
    {"draughts.kings", "%{count} kings", "%{count} damer", "%{count} dames", "%{count} damas", "%{count} dame"},
    {"draughts.kings.one", "%{count} king", "%{count} dam", "%{count} dame", "%{count} dama", "%{count} dama"},
    {"draughts.light", "Light", "Ljus", "Clairs", "Claras", "Chiari"},
    {"draughts.light_offers", "Light offers a draw", "Ljus erbjuder remi", "Les Clairs proposent la nulle",
     "As Claras propõem empate", "I Chiari propongono la patta"},
    {"draughts.light_to_play", "Light to play", "Ljus vid draget", "Aux Clairs de jouer", "Jogam as Claras",
     "Muovono i Chiari"},
    {"draughts.light_wins", "Light wins", "Ljus vinner", "Les Clairs gagnent", "As Claras ganham", "Vincono i Chiari"},
    {"draughts.light_wins_resignation", "Dark resigned: Light wins", "Mörk gav upp: Ljus vinner",
     "Les Foncés abandonnent : les Clairs gagnent", "As Escuras desistiram: as Claras ganham",
     "Gli Scuri abbandonano: vincono i Chiari"},
    {"draughts.men", "%{count} pieces", "%{count} brickor", "%{count} pions", "%{count} peças", "%{count} pedine"},
    {"draughts.men.one", "%{count} piece", "%{count} bricka", "%{count} pion", "%{count} peça", "%{count} pedina"},
    {"draughts.move.step", "%{from} to %{to}", "%{from} till %{to}", "%{from} vers %{to}", "%{from} para %{to}",
     "%{from} a %{to}"},
    {"draughts.move.takes", "takes %{pieces}", "slår %{pieces}", "prend %{pieces}", "captura %{pieces}",
     "cattura %{pieces}"},
    {"draughts.offer_draw", "Offer a draw", "Erbjud remi", "Proposer la nulle", "Propor empate", "Proponi la patta"},
    {"draughts.over", "The game is over", "Partiet är slut", "La partie est terminée", "O jogo terminou",
     "La partita è finita"},
    {"draughts.quiet", "%{count} of 40 moves without a capture", "%{count} av 40 drag utan att någon slagits",
     "%{count} coups sur 40 sans prise", "%{count} de 40 jogadas sem captura", "%{count} mosse su 40 senza catture"},
    {"draughts.quiet.one", "%{count} of 40 moves without a capture", "%{count} av 40 drag utan att någon slagits",
     "%{count} coup sur 40 sans prise", "%{count} de 40 jogadas sem captura", "%{count} mossa su 40 senza catture"},
    {"draughts.replay.accepted", "%{name} accepted the draw", "%{name} godtog remi", "%{name} a accepté la nulle",
     "%{name} aceitou o empate", "%{name} ha accettato la patta"},
    {"draughts.replay.captured", "%{name} captured %{from}×%{to}, taking %{count} pieces",
     "%{name} slog %{from}×%{to} och tog %{count} pjäser", "%{name} a pris %{from}×%{to}, %{count} pièces",
     "%{name} capturou %{from}×%{to}, %{count} peças", "%{name} ha catturato %{from}×%{to}, %{count} pezzi"},
    {"draughts.replay.captured.one", "%{name} captured %{from}×%{to}, taking %{count} piece",
     "%{name} slog %{from}×%{to} och tog %{count} pjäs", "%{name} a pris %{from}×%{to}, %{count} pièce",
     "%{name} capturou %{from}×%{to}, %{count} peça", "%{name} ha catturato %{from}×%{to}, %{count} pezzo"},
    {"draughts.replay.moved", "%{name} moved %{from}–%{to}", "%{name} flyttade %{from}–%{to}",
     "%{name} a joué %{from}–%{to}", "%{name} jogou %{from}–%{to}", "%{name} ha mosso %{from}–%{to}"},
    {"draughts.replay.offered", "%{name} offered a draw", "%{name} erbjöd remi", "%{name} a proposé la nulle",
     "%{name} propôs empate", "%{name} ha proposto la patta"},
    {"draughts.replay.resigned", "%{name} resigned", "%{name} gav upp", "%{name} a abandonné", "%{name} desistiu",
     "%{name} ha abbandonato"},
    {"draughts.resign", "Resign", "Ge upp", "Abandonner", "Desistir", "Abbandona"},
    {"draughts.tip.capture", "When taking is compulsory, the pieces that can take have a ring.",
     "När det är tvång att slå har brickorna som kan slå en ring.",
     "Quand la prise est obligatoire, les pions qui peuvent prendre ont un anneau.",
     "Quando a captura é obrigatória, as peças que podem capturar têm um anel.",
     "Quando la cattura è obbligatoria, le pedine che possono catturare hanno un anello."},
    {"draughts.tip.jump",
     "To jump several pieces, click each landing square in turn. Dragging to the last one also works when only one way leads there.",
     "För att hoppa över flera brickor klickar du på varje landningsruta i tur och ordning. Att dra till den sista går också när bara en väg leder dit.",
     "Pour sauter plusieurs pions, cliquez sur chaque case d'arrivée tour à tour. Glisser jusqu'à la dernière marche aussi quand un seul chemin y mène.",
     "Para saltar várias peças, clique em cada casa de chegada à vez. Arrastar até à última também funciona quando só um caminho lá leva.",
     "Per saltare più pedine, clicca una dopo l'altra ogni casella d'arrivo. Trascinare fino all'ultima funziona anche quando una sola strada vi porta."},
    {"draughts.tip.jump.touch", "To jump several pieces, tap each landing square in turn.",
     "För att hoppa över flera brickor trycker du på varje landningsruta i tur och ordning.",
     "Pour sauter plusieurs pions, touchez chaque case d'arrivée tour à tour.",
     "Para saltar várias peças, toque em cada casa de chegada à vez.",
     "Per saltare più pedine, tocca una dopo l'altra ogni casella d'arrivo."},
    {"draughts.tip.move", "Click a piece and then the square it goes to, or drag it there.",
     "Klicka på en bricka och sedan på rutan den ska till, eller dra den dit.",
     "Cliquez sur un pion puis sur la case où il va, ou faites-le glisser.",
     "Clique numa peça e depois na casa para onde vai, ou arraste-a até lá.",
     "Clicca una pedina e poi la casella dove va, oppure trascinala lì."},
    {"draughts.tip.move.touch", "Tap a piece and then the square it goes to.",
     "Tryck på en bricka och sedan på rutan den ska till.", "Touchez un pion puis la case où il va.",
     "Toque numa peça e depois na casa para onde vai.", "Tocca una pedina e poi la casella dove va."},
    {"draughts.title", "Checkers", "Dam", "Dames", "Damas", "Dama"},
    {"draughts.unknown_player", "A player", "En spelare", "Un joueur", "Um jogador", "Un giocatore"},
    {"draughts.your_turn", "Your turn: move a piece diagonally forward", "Din tur: flytta en bricka diagonalt framåt",
     "À vous : avancez un pion en diagonale", "É a sua vez: mova uma peça na diagonal para a frente",
     "Tocca a te: muovi una pedina in diagonale in avanti"},
    {"draughts.your_turn_capture", "Your turn: you must capture", "Din tur: du måste slå",
     "À vous : vous devez prendre", "É a sua vez: tem de capturar", "Tocca a te: devi catturare"},
    // Not a rule: the largest board the table draws.
    {"draughts.too_large", "This board has %{rows} rows; at most 20 can be shown",
     "Brädet har %{rows} rader; högst 20 kan visas", "Ce plateau a %{rows} rangées ; 20 au plus peuvent être affichées",
     "Este tabuleiro tem %{rows} filas; no máximo 20 podem ser mostradas",
     "Questa tavola ha %{rows} righe; se ne possono mostrare al massimo 20"},
};

// Gives the one table built from ROWS. The columns of a row are told apart by position alone, so
// two swapped translations still compile. A placeholder must be spelt the same in all five
// columns, because one set of values serves whichever language is chosen. Rows ending in ".one"
// hold the singular and still carry %{count}, since the singular does not always mean 1: French
// uses it for 0 as well. The resignation rows are named after the winner, so
// "draughts.dark_wins_resignation" says that Light resigned.
const morvane_kit::text::Table& table() {
    // A function-local static is built on the first call, and the language makes other threads
    // wait until that is done. Building it here rather than at namespace scope lets an initialiser
    // in another file ask for a text without depending on the order in which files are
    // initialised. If the constructor throws, nothing is kept and the next call tries again. ROWS
    // has static storage, so it is still there whenever the first call comes.
    static const morvane_kit::text::Table built(ROWS);
    return built;
}

}  // namespace

// Looks a key up in the language the caller names and leaves the current language out of it. For
// example, "draughts.resign" in "fr" is "Abandonner" and "draughts.title" in "it" is "Dama". There
// is no parameter for values, so a wording with placeholders, such as "draughts.kings", comes back
// with %{count} still in it; use text_now for those. The protocol record stores the address of
// this function, so a change to its parameters or return type must fit the field there too.
std::string text(std::string_view key, std::string_view language) {
    return morvane_kit::text::text_in(table(), key, language);
}

// Looks a key up in the current language and puts each named value in place of its %{name} mark.
// With from "c3" and to "d4", "draughts.move.step" reads "c3 to d4" in English and "c3 till d4" in
// Swedish. The names must match the marks in the row exactly. The key has to be the right one
// already: for a count, the caller chooses between "draughts.men" and "draughts.men.one"
// beforehand. The 40 in the "draughts.quiet" rows is part of the wording and not a value, so
// changing it means editing all five languages in both rows.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    // The list's elements live only until the caller's full expression ends. That is long enough
    // here, because the finished string is returned by value; keeping the list for later would
    // leave it dangling.
    return morvane_kit::text::text_now_in(table(), key, values);
}

// Returns a fresh vector on each call, so a caller may sort or filter it without touching the
// table. The first call builds the table if no lookup has done so yet. Keys that belong to the
// kit, such as "board.tip.targets", have no row in ROWS.
std::vector<std::string_view> text_keys() { return table().keys(); }

}  // namespace draughts
