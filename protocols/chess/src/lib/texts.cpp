/*
 * Holds the wordings of Chess in five languages and looks them up by key. The rows feed one shared
 * table, and the functions at the end are thin ways into it: some take the language as an
 * argument, others use the one currently set in the kit. The columns are told apart by position
 * alone, so a wording in the wrong place shows up in the wrong language. Placeholders such as
 * %{piece} must be spelt the same in all five columns, though their order may differ. The rows
 * stand in the order of their keys, which keeps duplicates easy to spot.
 */
#include "protocols/chess/src/lib/texts.h"

#include "morvane-kit/text/wording.h"

namespace chess {

namespace {

using morvane_kit::text::Row;

// key, en, sv, fr, pt, it
constexpr Row ROWS[] = {
    {"chess.accept_draw", "Accept draw", "Godta remi", "Accepter la nulle", "Aceitar empate", "Accetta la patta"},
    {"chess.agreement", "Draw by agreement", "Remi efter överenskommelse", "Nulle par accord mutuel",
     "Empate por acordo", "Patta per accordo"},
    {"chess.black", "Black", "Svart", "Noirs", "Pretas", "Nero"},
    {"chess.black_in_check", "Black is in check", "Svart står i schack", "Les noirs sont en échec",
     "As pretas estão em xeque", "Il nero è sotto scacco"},
    {"chess.black_mates", "Checkmate. Black wins", "Schack matt. Svart vinner", "Échec et mat. Les noirs gagnent",
     "Xeque-mate. Ganham as pretas", "Scacco matto. Vince il nero"},
    {"chess.black_offers_draw", "Black offers a draw", "Svart erbjuder remi", "Les noirs proposent la nulle",
     "As pretas propõem empate", "Il nero propone la patta"},
    {"chess.black_resigned", "Black resigned. White wins", "Svart gav upp. Vit vinner",
     "Les noirs abandonnent. Les blancs gagnent", "As pretas desistiram. Ganham as brancas",
     "Il nero abbandona. Vince il bianco"},
    {"chess.black_to_move", "Black to move", "Svart vid draget", "Aux noirs de jouer", "Jogam as pretas",
     "Muove il nero"},
    {"chess.board.marble", "Marble", "Marmor", "Marbre", "Mármore", "Marmo"},
    {"chess.board.tournament", "Tournament", "Turnering", "Tournoi", "Torneio", "Torneo"},
    {"chess.board.wood", "Wood", "Trä", "Bois", "Madeira", "Legno"},
    {"chess.cancel", "Cancel", "Avbryt", "Annuler", "Cancelar", "Annulla"},
    {"chess.explain.bishop", "It moves any distance diagonally.", "Den går hur långt som helst diagonalt.",
     "Il se déplace en diagonale, d'autant de cases que voulu.", "Move-se na diagonal, quantas casas quiser.",
     "Si muove in diagonale di quante case vuole."},
    {"chess.explain.black_bishop", "A black bishop.", "En svart löpare.", "Un fou noir.", "Um bispo preto.",
     "Un alfiere nero."},
    {"chess.explain.black_king", "A black king.", "En svart kung.", "Un roi noir.", "Um rei preto.", "Un re nero."},
    {"chess.explain.black_knight", "A black knight.", "En svart springare.", "Un cavalier noir.",
     "Um cavalo preto.", "Un cavallo nero."},
    {"chess.explain.black_pawn", "A black pawn.", "En svart bonde.", "Un pion noir.", "Um peão preto.",
     "Un pedone nero."},
    {"chess.explain.black_queen", "A black queen.", "En svart dam.", "Une dame noire.", "Uma dama preta.",
     "Una donna nera."},
    {"chess.explain.black_rook", "A black rook.", "Ett svart torn.", "Une tour noire.", "Uma torre preta.",
     "Una torre nera."},
    {"chess.explain.check", "It is in check.", "Den står i schack.", "Il est en échec.", "Está em xeque.",
     "È sotto scacco."},
    {"chess.explain.king", "It moves one square in any direction, and must never be left in check.",
     "Den går en ruta åt vilket håll som helst och får aldrig lämnas i schack.",
     "Il se déplace d'une case dans toutes les directions et ne doit jamais rester en échec.",
     "Move-se uma casa em qualquer direção e nunca pode ficar em xeque.",
     "Si muove di una casa in ogni direzione e non deve mai restare sotto scacco."},
    {"chess.explain.knight", "It jumps in an L: two squares one way, then one to the side.",
     "Den hoppar i ett L: två rutor åt ett håll, sedan en åt sidan.",
     "Il saute en L : deux cases dans un sens, puis une sur le côté.",
     "Salta em L: duas casas numa direção e depois uma para o lado.",
     "Salta a L: due case in una direzione, poi una di lato."},
    {"chess.explain.moved", "Part of the last move.", "Del av det senaste draget.", "Fait partie du dernier coup.",
     "Parte do último lance.", "Parte dell'ultima mossa."},
    {"chess.explain.pawn",
     "It moves one square forward, two from its first square, takes one square diagonally forward, and is "
     "promoted on the far rank.",
     "Den går en ruta framåt, två från sin första ruta, slår en ruta snett framåt och förvandlas på den bortersta "
     "raden.",
     "Il avance d'une case, de deux depuis sa case de départ, prend en diagonale vers l'avant et est promu sur la "
     "dernière rangée.",
     "Avança uma casa, duas a partir da casa inicial, captura uma casa na diagonal para a frente e é promovido na "
     "última fila.",
     "Avanza di una casa, di due dalla casa iniziale, cattura in diagonale in avanti e viene promosso sull'ultima "
     "traversa."},
    {"chess.explain.queen", "It moves any distance across, down or diagonally.",
     "Den går hur långt som helst åt sidan, framåt, bakåt eller diagonalt.",
     "Elle se déplace d'autant de cases que voulu, en ligne, en colonne ou en diagonale.",
     "Move-se quantas casas quiser na horizontal, na vertical ou na diagonal.",
     "Si muove di quante case vuole in orizzontale, in verticale o in diagonale."},
    {"chess.explain.rook", "It moves any distance across or down.",
     "Den går hur långt som helst åt sidan, framåt eller bakåt.",
     "Elle se déplace d'autant de cases que voulu, en ligne ou en colonne.",
     "Move-se quantas casas quiser na horizontal ou na vertical.",
     "Si muove di quante case vuole in orizzontale o in verticale."},
    {"chess.explain.take", "Your piece can take it.", "Din pjäs kan slå den.", "Votre pièce peut la prendre.",
     "A sua peça pode capturá-la.", "Il tuo pezzo può catturarlo."},
    {"chess.explain.target", "Your piece can move here.", "Din pjäs kan flytta hit.",
     "Votre pièce peut aller ici.", "A sua peça pode mover-se para aqui.", "Il tuo pezzo può muoversi qui."},
    {"chess.explain.white_bishop", "A white bishop.", "En vit löpare.", "Un fou blanc.", "Um bispo branco.",
     "Un alfiere bianco."},
    {"chess.explain.white_king", "A white king.", "En vit kung.", "Un roi blanc.", "Um rei branco.",
     "Un re bianco."},
    {"chess.explain.white_knight", "A white knight.", "En vit springare.", "Un cavalier blanc.",
     "Um cavalo branco.", "Un cavallo bianco."},
    {"chess.explain.white_pawn", "A white pawn.", "En vit bonde.", "Un pion blanc.", "Um peão branco.",
     "Un pedone bianco."},
    {"chess.explain.white_queen", "A white queen.", "En vit dam.", "Une dame blanche.", "Uma dama branca.",
     "Una donna bianca."},
    {"chess.explain.white_rook", "A white rook.", "Ett vitt torn.", "Une tour blanche.", "Uma torre branca.",
     "Una torre bianca."},
    {"chess.fifty_moves", "Draw by the fifty-move rule", "Remi enligt femtiodragsregeln",
     "Nulle par la règle des cinquante coups", "Empate pela regra dos cinquenta lances",
     "Patta per la regola delle cinquanta mosse"},
    {"chess.insufficient_material", "Draw: too little left to checkmate",
     "Remi: för lite kvar för att göra matt", "Nulle : il reste trop peu pour mater",
     "Empate: resta muito pouco para dar mate", "Patta: resta troppo poco per dare matto"},
    {"chess.move.bishop", "Bishop", "Löpare", "Fou", "Bispo", "Alfiere"},
    {"chess.move.king", "King", "Kung", "Roi", "Rei", "Re"},
    {"chess.move.knight", "Knight", "Springare", "Cavalier", "Cavalo", "Cavallo"},
    {"chess.move.pawn", "Pawn", "Bonde", "Pion", "Peão", "Pedone"},
    {"chess.move.play", "%{piece} %{from} to %{to}", "%{piece} %{from} till %{to}", "%{piece} %{from} vers %{to}",
     "%{piece} %{from} para %{to}", "%{piece} da %{from} a %{to}"},
    {"chess.move.promotes", "promotes: %{piece}", "förvandlas: %{piece}", "promotion : %{piece}",
     "promove: %{piece}", "promozione: %{piece}"},
    {"chess.move.queen", "Queen", "Dam", "Dame", "Dama", "Donna"},
    {"chess.move.rook", "Rook", "Torn", "Tour", "Torre", "Torre"},
    {"chess.offer_ask", "Offer your opponent a draw?", "Erbjuda motståndaren remi?",
     "Proposer la nulle à votre adversaire ?", "Propor empate ao adversário?", "Proporre la patta all'avversario?"},
    {"chess.offer_draw", "Offer a draw", "Erbjud remi", "Proposer la nulle", "Propor empate", "Proponi la patta"},
    {"chess.offer_yes", "Offer the draw", "Erbjud remin", "Proposer la nulle", "Propor o empate",
     "Proponi la patta"},
    {"chess.over", "Game over", "Partiet är slut", "Partie terminée", "Fim da partida", "Partita finita"},
    {"chess.promote", "Pick the new piece", "Välj den nya pjäsen", "Choisissez la nouvelle pièce",
     "Escolha a nova peça", "Scegli il nuovo pezzo"},
    {"chess.repetition", "Draw by repetition", "Remi genom upprepning", "Nulle par répétition",
     "Empate por repetição", "Patta per ripetizione"},
    {"chess.replay.accepted", "%{name} accepted the draw", "%{name} godtog remi", "%{name} a accepté la nulle",
     "%{name} aceitou o empate", "%{name} ha accettato la patta"},
    {"chess.replay.offered", "%{name} offered a draw", "%{name} erbjöd remi", "%{name} a proposé la nulle",
     "%{name} propôs empate", "%{name} ha proposto la patta"},
    {"chess.replay.played", "%{name}: %{notation}", "%{name}: %{notation}", "%{name} : %{notation}",
     "%{name}: %{notation}", "%{name}: %{notation}"},
    {"chess.replay.resigned", "%{name} resigned", "%{name} gav upp", "%{name} a abandonné", "%{name} desistiu",
     "%{name} ha abbandonato"},
    {"chess.resign", "Resign", "Ge upp", "Abandonner", "Desistir", "Abbandona"},
    {"chess.stalemate", "Draw by stalemate", "Remi genom patt", "Nulle par pat", "Empate por afogamento",
     "Patta per stallo"},
    {"chess.tip.castle", "To castle, pick the king, then click the square it goes to or the rook.",
     "Rockera genom att välja kungen och sedan klicka på rutan den går till eller på tornet.",
     "Pour roquer, prenez le roi, puis cliquez sur sa case d'arrivée ou sur la tour.",
     "Para rocar, escolha o rei e depois clique na casa para onde vai ou na torre.",
     "Per arroccare, prendi il re, poi clicca la casa in cui va o la torre."},
    {"chess.tip.castle.touch", "To castle, pick the king, then tap the square it goes to or the rook.",
     "Rockera genom att välja kungen och sedan trycka på rutan den går till eller på tornet.",
     "Pour roquer, prenez le roi, puis touchez sa case d'arrivée ou la tour.",
     "Para rocar, escolha o rei e depois toque na casa para onde vai ou na torre.",
     "Per arroccare, prendi il re, poi tocca la casa in cui va o la torre."},
    {"chess.tip.move",
     "Click a piece and then its square, or drag it there. Clicking another of your pieces picks that one instead.",
     "Klicka på en pjäs och sedan på dess ruta, eller dra den dit. Klickar du på en annan av dina pjäser väljs den "
     "i stället.",
     "Cliquez sur une pièce puis sur sa case, ou faites-la glisser. Cliquer sur une autre de vos pièces la choisit "
     "à la place.",
     "Clique numa peça e depois na sua casa, ou arraste-a até lá. Clicar noutra das suas peças escolhe essa.",
     "Clicca un pezzo e poi la sua casa, o trascinalo lì. Cliccando un altro dei tuoi pezzi scegli quello."},
    {"chess.tip.move.touch",
     "Tap a piece and then its square. Tapping another of your pieces picks that one instead.",
     "Tryck på en pjäs och sedan på dess ruta. Trycker du på en annan av dina pjäser väljs den i stället.",
     "Touchez une pièce puis sa case. Toucher une autre de vos pièces la choisit à la place.",
     "Toque numa peça e depois na sua casa. Tocar noutra das suas peças escolhe essa.",
     "Tocca un pezzo e poi la sua casa. Toccando un altro dei tuoi pezzi scegli quello."},
    {"chess.tip.promote", "A pawn that reaches the last rank opens a choice of four pieces over its square.",
     "En bonde som når sista raden öppnar ett val av fyra pjäser över sin ruta.",
     "Un pion qui atteint la dernière rangée ouvre un choix de quatre pièces sur sa case.",
     "Um peão que chega à última fila abre uma escolha de quatro peças sobre a sua casa.",
     "Un pedone che raggiunge l'ultima traversa apre una scelta di quattro pezzi sulla sua casa."},
    {"chess.title", "Chess", "Schack", "Échecs", "Xadrez", "Scacchi"},
    {"chess.unknown_player", "A player", "En spelare", "Un joueur", "Um jogador", "Un giocatore"},
    {"chess.white", "White", "Vit", "Blancs", "Brancas", "Bianco"},
    {"chess.white_in_check", "White is in check", "Vit står i schack", "Les blancs sont en échec",
     "As brancas estão em xeque", "Il bianco è sotto scacco"},
    {"chess.white_mates", "Checkmate. White wins", "Schack matt. Vit vinner", "Échec et mat. Les blancs gagnent",
     "Xeque-mate. Ganham as brancas", "Scacco matto. Vince il bianco"},
    {"chess.white_offers_draw", "White offers a draw", "Vit erbjuder remi", "Les blancs proposent la nulle",
     "As brancas propõem empate", "Il bianco propone la patta"},
    {"chess.white_resigned", "White resigned. Black wins", "Vit gav upp. Svart vinner",
     "Les blancs abandonnent. Les noirs gagnent", "As brancas desistiram. Ganham as pretas",
     "Il bianco abbandona. Vince il nero"},
    {"chess.white_to_move", "White to move", "Vit vid draget", "Aux blancs de jouer", "Jogam as brancas",
     "Muove il bianco"},
    {"chess.your_move", "Your move: move a piece", "Ditt drag: flytta en pjäs", "À vous : déplacez une pièce",
     "É a sua vez: mova uma peça", "Tocca a te: muovi un pezzo"},
    {"chess.your_move_in_check", "Your move: your king is in check", "Ditt drag: din kung står i schack",
     "À vous : votre roi est en échec", "É a sua vez: o seu rei está em xeque",
     "Tocca a te: il tuo re è sotto scacco"},
};

// The table is built on the first call and then kept until the program ends. As a static inside
// the function it is ready whenever someone asks, even another static object during start-up, and
// the language guarantees that it is built once if several threads arrive together. The functions
// below go through here and get a reference, so no lookup copies the rows.
const morvane_kit::text::Table& table() {
    static const morvane_kit::text::Table built(ROWS);
    return built;
}

}  // namespace

// The lookup for a caller that names the language itself: "chess.resign" with "sv" gives "Ge upp",
// whatever the application is set to. PROTOCOL stores the address of this function, so its
// signature has to fit the field there. It takes no values, so a wording with placeholders needs
// text_now() to have them filled in. The result is a string of its own, which the caller may keep
// or change.
std::string text(std::string_view key, std::string_view language) {
    return morvane_kit::text::text_in(table(), key, language);
}

// The optional lets a caller tell a missing key from a wording and choose its own fallback, which
// suits keys put together at run time. The language is asked for on each call, so a change takes
// effect at the next lookup, but a view obtained earlier still shows the old language. The wording
// comes back as written in its row: in English, "chess.move.play" gives "%{piece} %{from} to
// %{to}" with the placeholders still in it.
std::optional<std::string_view> lookup_now(std::string_view key) {
    return table().find(key, morvane_kit::text::language());
}

// Takes the wording in the current language and puts the values in place of its placeholders:
// "chess.replay.resigned" with the name ann gives "ann resigned" in English and "ann gav upp" in
// Swedish. The names of the values must be those used in the rows. The language isn't passed, so
// the text is fixed at the moment of the call and has to be asked for again after a change of
// language. The list of values needs to live only for the call, as the result is a separate
// string.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return morvane_kit::text::text_now_in(table(), key, values);
}

// Gives the keys of the same table the lookups use, so a check can walk through all the wordings
// without a second list to maintain, for example to compare the placeholders of each translation
// with the English ones. The vector belongs to the caller, but its entries are views and don't own
// their characters.
std::vector<std::string_view> text_keys() { return table().keys(); }

}  // namespace chess
