/*
 * Answers the game's requests for wording from one constant array, in which a row joins a key to
 * its text in five languages. Lookups go through table(), which wraps the array the first time it
 * is needed. find_text() reports whether a wording was found, text() puts the key in place of a
 * missing one, and text_now() fills placeholders such as %{name} and takes no language from its
 * caller. counted_now() sits on top of text_now() and first chooses between singular and plural.
 * The wordings of a row carry the same placeholder names, so a caller can pass the same values
 * whatever the language.
 */
#include "protocols/zovivove/src/lib/texts.h"

#include "morvane-kit/text/wording.h"

namespace zovivove {

namespace {

using morvane_kit::text::Row;

// key, en, sv, fr, pt, it. The ".one" keys are the singulars that
// morvane_kit::text::counted picks; ".touch" is the wording for touch screens.
constexpr Row ROWS[] = {
    {"settings.sorting.jokers_first", "Jokers first", "Jokrar först", "Jokers d'abord", "Jokers primeiro",
     "Prima i jolly"},
    {"settings.sorting.lowest", "Lowest first", "Lägsta först", "La plus basse d'abord", "A mais baixa primeiro",
     "Prima la più bassa"},
    {"zovivove.cancel", "Put it back", "Lägg tillbaka", "Reposer", "Devolver", "Rimetti a posto"},
    {"zovivove.detail", "%{stock} · %{hand} in hand", "%{stock} · %{hand} på handen", "%{stock} · %{hand} en main",
     "%{stock} · %{hand} na mão", "%{stock} · %{hand} in mano"},
    {"zovivove.detail_out", "Resigned", "Gav upp", "A abandonné", "Desistiu", "Si è ritirato"},
    {"zovivove.draw_empty", "Draw pile empty", "Draghögen är tom", "Pioche vide", "Monte vazio",
     "Mazzo vuoto"},
    {"zovivove.draw_pile", "Draw pile %{count}", "Draghög %{count}", "Pioche %{count}", "Monte %{count}",
     "Mazzo %{count}"},
    {"zovivove.drawn", "The game is drawn", "Partiet slutade oavgjort", "La partie est nulle", "O jogo empatou",
     "La partita è patta"},
    {"zovivove.empty_hand", "Your hand is empty: build from your stock or your discard piles, or pass",
     "Din hand är tom: bygg från din talong eller dina slänghögar, eller passa",
     "Votre main est vide : construisez depuis votre talon ou vos défausses, ou passez",
     "A sua mão está vazia: construa a partir do seu monte ou das suas pilhas de descarte, ou passe",
     "La tua mano è vuota: costruisci dal tuo tallone o dalle tue pile degli scarti, oppure passa"},
    {"zovivove.fewest_shared", "Nobody could play on. %{names} share the fewest cards left and draw",
     "Ingen kunde spela vidare. %{names} delar på minst kort kvar och spelar oavgjort",
     "Partie bloquée. Match nul : %{names} ont le moins de cartes",
     "Ninguém conseguiu continuar. %{names} partilham o menor número de cartas e empatam",
     "Nessuno poteva continuare. %{names} hanno lo stesso numero minimo di carte e pareggiano"},
    {"zovivove.fewest_won", "Nobody could play on. %{name} had the fewest cards left and wins",
     "Ingen kunde spela vidare. %{name} hade minst kort kvar och vinner",
     "Partie bloquée. %{name} a le moins de cartes et gagne",
     "Ninguém conseguiu continuar. %{name} tinha menos cartas e ganha",
     "Nessuno poteva continuare. %{name} aveva meno carte e vince"},
    {"zovivove.fewest_you_won", "Nobody could play on. You had the fewest cards left and win",
     "Ingen kunde spela vidare. Du hade minst kort kvar och vinner",
     "Partie bloquée. Vous avez le moins de cartes et gagnez",
     "Ninguém conseguiu continuar. Tinha menos cartas e ganha",
     "Nessuno poteva continuare. Avevi meno carte e vinci"},
    {"zovivove.in_hand", "%{count} in hand", "%{count} på handen", "%{count} en main", "%{count} na mão",
     "%{count} in mano"},
    {"zovivove.in_hand.one", "%{count} in hand", "%{count} på handen", "%{count} en main", "%{count} na mão",
     "%{count} in mano"},
    {"zovivove.joker", "Joker", "joker", "Joker", "Joker", "Jolly"},
    {"zovivove.next", "Next %{number}", "Nästa %{number}", "Suivante %{number}", "Próxima %{number}",
     "Prossima %{number}"},
    {"zovivove.other_turn", "%{name} is playing", "%{name} spelar", "%{name} joue", "%{name} está a jogar",
     "Sta giocando %{name}"},
    {"zovivove.pass", "Pass", "Passa", "Passer", "Passar", "Passa"},
    {"zovivove.picked", "Choose where this card goes", "Välj vart kortet ska", "Choisissez où va cette carte",
     "Escolha para onde vai esta carta", "Scegli dove va questa carta"},
    {"zovivove.replay.built_discard", "%{name} built from discard pile %{discard} on pile %{pile}",
     "%{name} byggde från slänghög %{discard} på hög %{pile}",
     "%{name} a construit depuis la défausse %{discard} sur la pile %{pile}",
     "%{name} construiu da pilha de descarte %{discard} na pilha %{pile}",
     "%{name} ha costruito dalla pila degli scarti %{discard} sulla pila %{pile}"},
    {"zovivove.replay.built_hand", "%{name} built a %{card} from the hand on pile %{pile}",
     "%{name} byggde en %{card} från handen på hög %{pile}",
     "%{name} a posé un %{card} de sa main sur la pile %{pile}",
     "%{name} jogou um %{card} da mão na pilha %{pile}",
     "%{name} ha messo un %{card} dalla mano sulla pila %{pile}"},
    {"zovivove.replay.built_stock", "%{name} built from their stock on pile %{pile}",
     "%{name} byggde från sin talong på hög %{pile}",
     "%{name} a construit depuis son talon sur la pile %{pile}",
     "%{name} construiu do seu monte na pilha %{pile}",
     "%{name} ha costruito dal suo tallone sulla pila %{pile}"},
    {"zovivove.replay.discarded", "%{name} discarded a %{card} and ended the turn",
     "%{name} slängde en %{card} och avslutade sin tur",
     "%{name} a défaussé un %{card} et fini son tour",
     "%{name} descartou um %{card} e terminou a vez",
     "%{name} ha scartato un %{card} e ha finito il turno"},
    {"zovivove.replay.passed", "%{name} passed", "%{name} passade", "%{name} a passé", "%{name} passou",
     "%{name} ha passato"},
    {"zovivove.replay.resigned", "%{name} resigned", "%{name} gav upp", "%{name} a abandonné", "%{name} desistiu",
     "%{name} si è ritirato"},
    {"zovivove.replay.unknown", "%{name} made a move", "%{name} gjorde ett drag", "%{name} a joué",
     "%{name} fez uma jogada", "%{name} ha fatto una mossa"},
    {"zovivove.resign", "Resign", "Ge upp", "Abandonner", "Desistir", "Ritirati"},
    {"zovivove.resigned_turn", "%{name} resigned. %{player} is playing", "%{name} gav upp. %{player} spelar",
     "%{name} a abandonné. %{player} joue", "%{name} desistiu. %{player} está a jogar",
     "%{name} si è ritirato. Sta giocando %{player}"},
    {"zovivove.resigned_won", "%{name} resigned and %{winner} won", "%{name} gav upp och %{winner} vann",
     "%{name} a abandonné et %{winner} a gagné", "%{name} desistiu e %{winner} ganhou",
     "%{name} si è ritirato e ha vinto %{winner}"},
    {"zovivove.resigned_you_won", "%{name} resigned and you won", "%{name} gav upp och du vann",
     "%{name} a abandonné et vous avez gagné", "%{name} desistiu. Ganhou", "%{name} si è ritirato e hai vinto"},
    {"zovivove.resigned_your_turn", "%{name} resigned. Your turn", "%{name} gav upp. Din tur",
     "%{name} a abandonné. À vous", "%{name} desistiu. É a sua vez", "%{name} si è ritirato. Tocca a te"},
    {"zovivove.standings.stock", "Stock left", "Kvar i talongen", "Talon restant", "Monte restante",
     "Tallone rimasto"},
    {"zovivove.stock_left", "%{count} left", "%{count} kvar", "%{count} restantes", "%{count} restantes",
     "%{count} rimaste"},
    {"zovivove.stock_left.one", "%{count} left", "%{count} kvar", "%{count} restante", "%{count} restante",
     "%{count} rimasta"},
    {"zovivove.stock_size", "Stock of %{count}", "Talong på %{count}", "Talon de %{count}", "Monte de %{count}",
     "Tallone da %{count}"},
    {"zovivove.tip.end", "Your turn ends when you put a card from your hand on one of your discard piles.",
     "Din tur slutar när du lägger ett kort från handen på en av dina slänghögar.",
     "Votre tour finit quand vous posez une carte de votre main sur une de vos défausses.",
     "A sua vez termina quando põe uma carta da mão numa das suas pilhas de descarte.",
     "Il tuo turno finisce quando metti una carta dalla mano su una delle tue pile degli scarti."},
    {"zovivove.tip.laid", "The cards the last Player laid keep a yellow frame. Point at one to see who laid it.",
     "Korten som den senaste spelaren lade har en gul ram. Peka på ett för att se vem som lade det.",
     "Les cartes posées par le dernier joueur gardent un cadre jaune. Pointez-en une pour voir qui l'a posée.",
     "As cartas que o último jogador pôs ficam com uma moldura amarela. Aponte para uma para ver quem a pôs.",
     "Le carte messe dall'ultimo giocatore hanno una cornice gialla. Puntane una per vedere chi l'ha messa."},
    {"zovivove.tip.move",
     "Click a card, then the pile it goes on, or drag it there. Click it again or press Put it back to change your "
     "mind.",
     "Klicka på ett kort och sedan på högen det ska till, eller dra dit det. Klicka på det igen eller tryck på Lägg "
     "tillbaka för att ångra dig.",
     "Cliquez sur une carte, puis sur la pile où elle va, ou faites-la glisser. Cliquez-la encore ou appuyez sur "
     "Reposer pour changer d'avis.",
     "Clique numa carta e depois na pilha para onde vai, ou arraste-a até lá. Clique nela de novo ou prima Devolver "
     "para mudar de ideias.",
     "Fai clic su una carta, poi sulla pila dove va, oppure trascinala. Fai di nuovo clic o premi Rimetti a posto "
     "per cambiare idea."},
    {"zovivove.tip.move.touch",
     "Tap a card, then the pile it goes on. Tap it again or press Put it back to change your mind.",
     "Tryck på ett kort och sedan på högen det ska till. Tryck på det igen eller på Lägg tillbaka för att ångra dig.",
     "Touchez une carte, puis la pile où elle va. Touchez-la encore ou appuyez sur Reposer pour changer d'avis.",
     "Toque numa carta e depois na pilha para onde vai. Toque nela de novo ou prima Devolver para mudar de ideias.",
     "Tocca una carta, poi la pila dove va. Toccala di nuovo o premi Rimetti a posto per cambiare idea."},
    {"zovivove.tip.targets",
     "While a card is lifted, the piles it may go on have an amber border. The gear can turn that off.",
     "När ett kort är upplyft har högarna det kan läggas på en bärnstensgul kant. Kugghjulet kan stänga av det.",
     "Quand une carte est levée, les piles où elle peut aller ont un bord ambré. La roue dentée peut le désactiver.",
     "Com uma carta levantada, as pilhas onde pode ir têm uma borda âmbar. A roda dentada pode desligar isso.",
     "Mentre una carta è sollevata, le pile dove può andare hanno un bordo ambra. L'ingranaggio può disattivarlo."},
    {"zovivove.too_large", "This table is too large to show: at most %{seats} seats and %{cards} cards in a pile",
     "Bordet är för stort för att visas: högst %{seats} platser och %{cards} kort i en hög",
     "Cette table est trop grande : au plus %{seats} places et %{cards} cartes par pile",
     "Esta mesa é grande demais: no máximo %{seats} lugares e %{cards} cartas numa pilha",
     "Questo tavolo è troppo grande: al massimo %{seats} posti e %{cards} carte in una pila"},
    {"zovivove.unknown_player", "A player", "En spelare", "Un joueur", "Um jogador", "Un giocatore"},
    {"zovivove.won", "%{name} emptied their stock and won", "%{name} tömde sin talong och vann",
     "%{name} a vidé son talon et gagné", "%{name} esvaziou o seu monte e ganhou",
     "%{name} ha svuotato il tallone e ha vinto"},
    {"zovivove.you_won", "You emptied your stock and won", "Du tömde din talong och vann",
     "Vous avez vidé votre talon et gagné", "Esvaziou o seu monte e ganhou", "Hai svuotato il tallone e hai vinto"},
    {"zovivove.your_turn", "Build on the piles, then discard a card to end your turn",
     "Bygg på högarna och släng sedan ett kort för att avsluta din tur",
     "Construisez sur les piles, puis défaussez une carte pour finir votre tour",
     "Construa nas pilhas e depois descarte uma carta para terminar a vez",
     "Costruisci sulle pile, poi scarta una carta per finire il turno"},
};

// The table is a local static, so it is built on the first call and just once, even when several
// threads arrive together. At namespace scope it could still be unbuilt when a static initialiser
// in another source file asks for a text. The reference stays good until static objects are
// destroyed at exit, so callers need not copy the table. The rows stand in byte order of their
// keys, where a dot and an underscore come before small letters: "draw_pile" precedes "drawn", and
// "stock_left.one" precedes "stock_size". A new row belongs at its place in that order.
const morvane_kit::text::Table& table() {
    static const morvane_kit::text::Table built(ROWS);
    return built;
}

}  // namespace

// The language comes first here but second in text() and in the table's own find(). Both
// parameters are string views, so swapped arguments compile without complaint and simply look up
// the wrong thing. An empty result tells the caller that nothing was found, which text() hides by
// answering with the key; use this function where the difference matters. The result is a view and
// not a string of its own, so a caller that needs an owned copy must make one, as text() does.
std::optional<std::string_view> find_text(std::string_view language, std::string_view key) {
    return table().find(key, language);
}

// A key that is not found comes back as its own wording, so a misspelt "zovivove.pas" appears on
// screen as just that instead of as an empty label. The result owns its characters and may outlive
// both arguments. Placeholders are left as they stand: "zovivove.next" in English gives "Next
// %{number}", so keys with values to fill belong with text_now(). PROTOCOL stores the address of
// this function, which ties its parameters and return type to what that field accepts.
std::string text(std::string_view key, std::string_view language) {
    return std::string(find_text(language, key).value_or(key));
}

// Values are named without the percent sign and braces, and numbers must already be text.
// read_view() passes "seats" as "6" and "cards" as "256", which makes the English
// "zovivove.too_large" read "at most 6 seats and 256 cards in a pile". card_name() passes no
// values, since the joker's wording has no placeholder. The wording follows the language in force
// at the time of the call, so a stored result keeps its old language after a switch and has to be
// asked for again. The list's elements live no longer than the calling expression, so they must
// not be kept.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return morvane_kit::text::text_now_in(table(), key, values);
}

// Pass the plain key, without ".one"; the singular is chosen here from the count. For
// "zovivove.stock_left" in French, a count of 3 gives "3 restantes", while 1 leads to the ".one"
// row and gives "1 restante". A key used here therefore needs both rows, even where their words
// agree, as in those of "zovivove.in_hand". The number is written in plain digits without
// grouping, so 1000 stays "1000". It fills the placeholder %{count} and no other, so a wording
// with further placeholders needs text_now() directly. The string n is a named local so that it
// lives until the text is finished.
std::string counted_now(std::string_view key, std::uint64_t count) {
    const std::string n = std::to_string(count);
    return text_now(morvane_kit::text::counted(key, count), {{"count", n}});
}

// Builds the table if no lookup has done so yet. Singular and touch wordings are rows with keys of
// their own, such as "zovivove.stock_left.one" and "zovivove.tip.move.touch", and do not hang on
// the plain key. The vector belongs to the caller, but its elements are views of the key
// characters and not copies. A key from it can be handed to find_text() or text() together with a
// language, which makes it possible to go through the wordings without naming the keys again
// elsewhere.
std::vector<std::string_view> text_keys() { return table().keys(); }

}  // namespace zovivove
