/*
 * Holds the game's wording in five languages and hands it out by key. A request goes through one
 * of the small functions at the end to a single shared table, built from the rows, and the kit
 * does the lookup. One path takes the language from its caller and returns the text as written;
 * the other takes values for the placeholders and leaves the language to the kit, with a variant
 * that returns a QString for Qt code. Keys are plain strings, also repeated in the game's registry
 * record, so renaming one means changing both places, and the compiler will not notice a mismatch.
 */
#include "protocols/sudoku/src/lib/texts.h"

#include "morvane-kit/text/wording.h"

namespace sudoku {

namespace {

using morvane_kit::text::Row;

// key, en, sv, fr, pt, it; in byte order of the keys. ".touch" is the wording for
// touch screens. French keeps a no-break space before ":".
constexpr Row ROWS[] = {
    {"settings.digits_left", "Count the digits left", "Räkna kvarvarande siffror", "Compter les chiffres restants",
     "Contar os algarismos em falta", "Conta le cifre rimaste"},
    {"settings.digits_left.hint", "Show under each digit how many are still to be placed.",
     "Visa under varje siffra hur många som återstår att placera.",
     "Afficher sous chaque chiffre combien il en reste à placer.",
     "Mostrar sob cada algarismo quantos faltam colocar.",
     "Mostra sotto ogni cifra quante ne restano da inserire."},
    {"settings.highlight_peers", "Highlight row, column and box", "Markera rad, kolumn och ruta",
     "Surligner ligne, colonne et bloc", "Realçar linha, coluna e bloco", "Evidenzia riga, colonna e riquadro"},
    {"settings.highlight_peers.hint", "Shade the cells that see the chosen cell.",
     "Tona cellerna som ser den valda cellen.", "Ombrer les cases qui voient la case choisie.",
     "Sombrear as casas que veem a casa escolhida.", "Ombreggia le caselle che vedono la casella scelta."},
    {"settings.highlight_same", "Highlight the same digit", "Markera samma siffra", "Surligner le même chiffre",
     "Realçar o mesmo algarismo", "Evidenzia la stessa cifra"},
    {"settings.highlight_same.hint", "Shade every cell and note with the digit of the chosen cell.",
     "Tona varje cell och anteckning med den valda cellens siffra.",
     "Ombrer chaque case et chaque note portant le chiffre de la case choisie.",
     "Sombrear cada casa e nota com o algarismo da casa escolhida.",
     "Ombreggia ogni casella e nota con la cifra della casella scelta."},
    {"sudoku.board.chalk", "Chalkboard", "Griffeltavla", "Tableau noir", "Quadro de giz", "Lavagna"},
    {"sudoku.board.newsprint", "Newsprint", "Tidningspapper", "Papier journal", "Papel de jornal", "Carta di giornale"},
    {"sudoku.board.paper", "Paper", "Papper", "Papier", "Papel", "Carta"},
    {"sudoku.choose_cell", "Choose a cell", "Välj en cell", "Choisissez une case", "Escolha uma casa",
     "Scegli una casella"},
    {"sudoku.choose_digit", "Choose a digit", "Välj en siffra", "Choisissez un chiffre", "Escolha um algarismo",
     "Scegli una cifra"},
    {"sudoku.detail", "%{hints} hints · %{mistakes} mistakes", "%{hints} ledtrådar · %{mistakes} fel",
     "%{hints} indices · %{mistakes} erreurs", "%{hints} dicas · %{mistakes} erros",
     "%{hints} aiuti · %{mistakes} errori"},
    {"sudoku.difficulty.easy", "Easy", "Lätt", "Facile", "Fácil", "Facile"},
    {"sudoku.difficulty.expert", "Expert", "Expert", "Expert", "Especialista", "Esperto"},
    {"sudoku.difficulty.hard", "Hard", "Svår", "Difficile", "Difícil", "Difficile"},
    {"sudoku.difficulty.medium", "Medium", "Medel", "Moyen", "Médio", "Medio"},
    {"sudoku.erase", "Erase", "Sudda", "Effacer", "Apagar", "Cancella"},
    {"sudoku.explain.diagonal", "On a long diagonal, which also holds each digit once.",
     "På en lång diagonal, som också rymmer varje siffra en gång.",
     "Sur une grande diagonale, qui contient aussi chaque chiffre une fois.",
     "Numa diagonal longa, que também contém cada algarismo uma vez.",
     "Su una diagonale lunga, che contiene anch'essa ogni cifra una volta."},
    {"sudoku.explain.given", "A given digit: it cannot be changed.", "En given siffra: den kan inte ändras.",
     "Un chiffre donné\u00a0: il ne peut pas être changé.", "Um algarismo dado: não pode ser alterado.",
     "Una cifra data: non può essere cambiata."},
    {"sudoku.explain.yours", "Your digit: you may change or clear it.",
     "Din siffra: du kan ändra eller sudda den.", "Votre chiffre\u00a0: vous pouvez le changer ou l'effacer.",
     "O seu algarismo: pode alterá-lo ou apagá-lo.", "La tua cifra: puoi cambiarla o cancellarla."},
    {"sudoku.fill_notes", "Fill notes", "Fyll i anteckningar", "Remplir les notes", "Preencher notas",
     "Compila le note"},
    {"sudoku.full_with_mistake", "The grid is full, but something is wrong", "Rutnätet är fullt, men något är fel",
     "La grille est pleine, mais quelque chose ne va pas", "A grelha está cheia, mas algo está errado",
     "La griglia è piena, ma qualcosa non va"},
    {"sudoku.gave_up", "You gave up. The solution is shown", "Du gav upp. Lösningen visas",
     "Vous avez abandonné. La solution est affichée", "Desistiu. A solução é mostrada",
     "Ti sei arreso. La soluzione è mostrata"},
    {"sudoku.give_up", "Give up", "Ge upp", "Abandonner", "Desistir", "Arrenditi"},
    {"sudoku.give_up_no", "Keep playing", "Fortsätt spela", "Continuer à jouer", "Continuar a jogar",
     "Continua a giocare"},
    {"sudoku.give_up_yes", "Yes, give up", "Ja, ge upp", "Oui, abandonner", "Sim, desistir", "Sì, arrenditi"},
    {"sudoku.given", "This digit is given", "Den här siffran är given", "Ce chiffre est donné",
     "Este algarismo é dado", "Questa cifra è data"},
    {"sudoku.hint", "Hint", "Ledtråd", "Indice", "Dica", "Aiuto"},
    {"sudoku.keys.digits.key", "1–%{last}", "1–%{last}", "1–%{last}", "1–%{last}", "1–%{last}"},
    {"sudoku.keys.digits.what", "Place a digit", "Placera en siffra", "Placer un chiffre", "Colocar um algarismo",
     "Inserisci una cifra"},
    {"sudoku.keys.erase.key", "Delete", "Delete", "Suppr", "Delete", "Canc"},
    {"sudoku.keys.erase.what", "Erase the cell", "Sudda cellen", "Effacer la case", "Apagar a casa",
     "Cancella la casella"},
    {"sudoku.keys.menu.key", "Right click", "Högerklick", "Clic droit", "Clique direito", "Clic destro"},
    {"sudoku.keys.menu.what", "More on a cell", "Mer om en cell", "Plus sur une case", "Mais sobre uma casa",
     "Altro su una casella"},
    {"sudoku.keys.move.key", "Arrows", "Pilar", "Flèches", "Setas", "Frecce"},
    {"sudoku.keys.move.what", "Move", "Flytta", "Se déplacer", "Mover", "Spostati"},
    {"sudoku.keys.notes.key", "N", "N", "N", "N", "N"},
    {"sudoku.keys.notes.what", "Notes on or off", "Anteckningar på eller av", "Notes activées ou non",
     "Notas ligadas ou desligadas", "Note sì o no"},
    {"sudoku.keys.pair.key", "/", "/", "/", "/", "/"},
    {"sudoku.keys.pair.what", "Pair two notes", "Para två anteckningar", "Apparier deux notes",
     "Emparelhar duas notas", "Accoppia due note"},
    {"sudoku.notes_off", "Notes", "Anteckningar", "Notes", "Notas", "Note"},
    {"sudoku.notes_on", "Notes on", "Anteckningar på", "Notes activées", "Notas ligadas", "Note attive"},
    {"sudoku.notes_tag", "Notes", "Anteckningar", "Notes", "Notas", "Note"},
    {"sudoku.noting", "Choose a digit to mark it as possible", "Välj en siffra för att markera den som möjlig",
     "Choisissez un chiffre pour le noter comme possible", "Escolha um algarismo para o marcar como possível",
     "Scegli una cifra per segnarla come possibile"},
    {"sudoku.over", "Game over", "Spelet är slut", "Partie terminée", "Fim do jogo", "Partita finita"},
    {"sudoku.replay.centred", "Centre mark %{digit} in %{cell}", "Mittenmarkering %{digit} i %{cell}",
     "Marque centrale %{digit} en %{cell}", "Marca central %{digit} em %{cell}",
     "Segno centrale %{digit} in %{cell}"},
    {"sudoku.replay.cleared", "Erased %{cell}", "Suddade %{cell}", "Effacé %{cell}", "Apagou %{cell}",
     "Cancellata %{cell}"},
    {"sudoku.replay.filled_notes", "Filled in the notes", "Fyllde i anteckningarna", "Notes remplies",
     "Preencheu as notas", "Note compilate"},
    {"sudoku.replay.gave_up", "Gave up", "Gav upp", "A abandonné", "Desistiu", "Si è arreso"},
    {"sudoku.replay.hinted", "Hint in %{cell}", "Ledtråd i %{cell}", "Indice en %{cell}", "Dica em %{cell}",
     "Aiuto in %{cell}"},
    {"sudoku.replay.noted", "Note %{digit} in %{cell}", "Anteckning %{digit} i %{cell}", "Note %{digit} en %{cell}",
     "Nota %{digit} em %{cell}", "Nota %{digit} in %{cell}"},
    {"sudoku.replay.paired", "Paired the notes in %{cell}", "Parade anteckningarna i %{cell}",
     "Notes appariées en %{cell}", "Notas emparelhadas em %{cell}", "Note accoppiate in %{cell}"},
    {"sudoku.replay.placed", "%{digit} in %{cell}", "%{digit} i %{cell}", "%{digit} en %{cell}",
     "%{digit} em %{cell}", "%{digit} in %{cell}"},
    {"sudoku.solved", "Solved", "Löst", "Résolu", "Resolvido", "Risolto"},
    {"sudoku.standings.hints", "Hints", "Ledtrådar", "Indices", "Dicas", "Aiuti"},
    {"sudoku.standings.mistakes", "Mistakes", "Fel", "Erreurs", "Erros", "Errori"},
    {"sudoku.standings.score", "Score", "Poäng", "Score", "Pontuação", "Punteggio"},
    {"sudoku.standings.start", "Start", "Start", "Départ", "Início", "Inizio"},
    {"sudoku.tip.digit",
     "Click a cell, then a digit, or type the digit. Choosing the digit the cell holds again erases it.",
     "Klicka på en cell och sedan på en siffra, eller skriv siffran. Väljer du cellens siffra igen suddas den.",
     "Cliquez sur une case, puis sur un chiffre, ou tapez le chiffre. Choisir à nouveau le chiffre de la case "
     "l'efface.",
     "Clique numa casa e depois num algarismo, ou escreva o algarismo. Escolher de novo o algarismo da casa "
     "apaga-o.",
     "Fai clic su una casella, poi su una cifra, o digita la cifra. Scegliere di nuovo la cifra della casella la "
     "cancella."},
    {"sudoku.tip.digit.touch", "Tap a cell, then a digit. Choosing the digit the cell holds again erases it.",
     "Tryck på en cell och sedan på en siffra. Väljer du cellens siffra igen suddas den.",
     "Touchez une case, puis un chiffre. Choisir à nouveau le chiffre de la case l'efface.",
     "Toque numa casa e depois num algarismo. Escolher de novo o algarismo da casa apaga-o.",
     "Tocca una casella, poi una cifra. Scegliere di nuovo la cifra della casella la cancella."},
    {"sudoku.tip.keys", "Arrow keys move between cells, and Delete or Backspace erases one.",
     "Piltangenterna flyttar mellan cellerna, och Delete eller Backsteg suddar en.",
     "Les flèches passent d'une case à l'autre, et Suppr ou Retour arrière en efface une.",
     "As setas movem entre casas, e Delete ou Retrocesso apaga uma.",
     "Le frecce spostano tra le caselle, e Canc o Backspace ne cancella una."},
    {"sudoku.tip.keys.touch", "Tap another cell to move to it.", "Tryck på en annan cell för att flytta dit.",
     "Touchez une autre case pour y aller.", "Toque noutra casa para ir para ela.",
     "Tocca un'altra casella per spostarti lì."},
    {"sudoku.tip.menu", "Right-click a cell for more: erase it, ask for a hint, or set its notes.",
     "Högerklicka på en cell för mer: sudda den, be om en ledtråd eller ställ in dess anteckningar.",
     "Clic droit sur une case pour plus\u00a0: l'effacer, demander un indice ou régler ses notes.",
     "Clique com o botão direito numa casa para mais: apagá-la, pedir uma dica ou definir as notas.",
     "Fai clic destro su una casella per altro: cancellarla, chiedere un aiuto o impostarne le note."},
    {"sudoku.tip.menu.touch", "With a cell chosen, the bar has Erase and Hint for it.",
     "Med en cell vald har raden Sudda och Ledtråd för den.",
     "Quand une case est choisie, la barre propose Effacer et Indice pour elle.",
     "Com uma casa escolhida, a barra tem Apagar e Dica para ela.",
     "Con una casella scelta, la barra ha Cancella e Aiuto per essa."},
    {"sudoku.tip.notes", "N turns notes on and off. Right-click a digit on the pad to write it as a note at once.",
     "N slår på och av anteckningar. Högerklicka på en siffra på knappsatsen för att genast skriva den som "
     "anteckning.",
     "N active ou désactive les notes. Un clic droit sur un chiffre du pavé l'écrit aussitôt comme note.",
     "N liga e desliga as notas. Clique com o botão direito num algarismo do teclado para o escrever logo como "
     "nota.",
     "N attiva e disattiva le note. Fai clic destro su una cifra del tastierino per scriverla subito come nota."},
    {"sudoku.tip.notes.touch", "The Notes button turns notes on and off.",
     "Knappen Anteckningar slår på och av anteckningar.", "Le bouton Notes active ou désactive les notes.",
     "O botão Notas liga e desliga as notas.", "Il pulsante Note attiva e disattiva le note."},
    {"sudoku.title", "Sudoku", "Sudoku", "Sudoku", "Sudoku", "Sudoku"},
    {"sudoku.unpair", "Back to notes", "Tillbaka till anteckningar", "Retour aux notes", "Voltar às notas",
     "Torna alle note"},
};

// Builds the table on the first call and returns the same one from then on. C++ runs the
// initialiser of a local static once, even when several threads arrive together, and a first call
// from another file's static initialiser still finds a finished table. The rows are compile-time
// constants, so they are ready by then. A new row belongs at its place in byte order, where "_"
// comes before the small letters: "sudoku.give_up_yes" stands before "sudoku.given". A key that is
// the start of another comes first, as "sudoku.tip.digit" does before "sudoku.tip.digit.touch".
const morvane_kit::text::Table& table() {
    static const morvane_kit::text::Table built(ROWS);
    return built;
}

}  // namespace

// Looks a key up in the language the caller names, whatever language the player has chosen. It
// takes no values, so placeholders stay in the result: "sudoku.replay.hinted" in "en" gives "Hint
// in %{cell}". The registry record stores the address of this function, so its parameters and
// return type must keep fitting the record's text field, and an overload with the same name has to
// leave that choice clear. The result is a string of its own, which the caller may keep or change
// without touching the table.
std::string text(std::string_view key, std::string_view language) {
    return morvane_kit::text::text_in(table(), key, language);
}

// Looks a key up without naming a language and fills in the values, each a placeholder name with
// its text. For "sudoku.replay.placed", the values digit "7" and cell "R3C5" give "7 in R3C5" in
// English and "7 i R3C5" in Swedish. The names must match those in the rows letter for letter, and
// a row must use the same names in all its languages, or a value would find its place in one
// language and not in another. Numbers have to be turned into text first. The key is passed on
// unchanged, so touch wording is asked for with the full key, ".touch" included.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return morvane_kit::text::text_now_in(table(), key, values);
}

// The same text as a QString, for code that hands it to Qt. The conversion reads the bytes as
// UTF-8, which the accented letters, the dash in "1–%{last}" and the French no-break space depend
// on; reading them as Latin-1 would show two or three wrong characters for each. With last given
// as "9" that row reads "1–9". The values are only passed along during the call, so temporaries
// written in the argument list live long enough. The result is a finished string: it does not
// change when the language does, so a caller that shows it must ask again.
QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return QString::fromStdString(text_now(key, values));
}

// Lists the keys of the table, without any texts, so that a caller can walk them and ask for each
// one in every language, as the Palace test does with its own table. Two things differ from that
// game: some keys here begin with "settings." and not with the game's name, so a check on the
// prefix must allow both, and the ".touch" rows are keys in their own right. The vector belongs to
// the caller, but its elements are views that own no characters and need not end in a null
// character, so pass their length along when converting them.
std::vector<std::string_view> text_keys() { return table().keys(); }

}  // namespace sudoku
