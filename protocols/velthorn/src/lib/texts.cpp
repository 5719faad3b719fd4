/*
 * Holds the game's wording in five languages and answers lookups by key. The rows are compile-time
 * string literals; a morvane-kit table is built from them on the first lookup and shared by the
 * functions here. text() serves a caller that names a language, text_now() one that wants the
 * current interface language with placeholders filled, and counting() first picks the singular or
 * plural key and then goes through text_now(). text_keys() lists what the table holds. None of
 * them changes the table, so they may be called in any order.
 */
#include "protocols/velthorn/src/lib/texts.h"

#include "morvane-kit/text/wording.h"

namespace velthorn {

namespace {

using morvane_kit::text::Row;

// key, en, sv, fr, pt, it
constexpr Row ROWS[] = {
    {"velthorn.board.autumn", "Autumn", "Höst", "Automne", "Outono", "Autunno"},
    {"velthorn.board.summer", "Summer", "Sommar", "Été", "Verão", "Estate"},
    {"velthorn.board.winter", "Winter", "Vinter", "Hiver", "Inverno", "Inverno"},
    {"velthorn.confirm_place",
     "Click the square again to place the tile",
     "Klicka på rutan igen för att lägga brickan",
     "Cliquez à nouveau sur la case pour poser la tuile",
     "Clique de novo na casa para colocar a peça",
     "Fai di nuovo clic sulla casella per posare la tessera"},
    {"velthorn.confirm_ranger",
     "Click the ring again to post the ranger",
     "Klicka på ringen igen för att placera vakten",
     "Cliquez à nouveau sur l'anneau pour poster le garde",
     "Clique de novo no anel para colocar o guarda",
     "Fai di nuovo clic sull'anello per piazzare la guardia"},
    {"velthorn.count.points", "%{count} points", "%{count} poäng", "%{count} points", "%{count} pontos",
     "%{count} punti"},
    {"velthorn.count.points.one", "%{count} point", "%{count} poäng", "%{count} point", "%{count} ponto",
     "%{count} punto"},
    {"velthorn.count.rangers", "%{count} rangers", "%{count} vakter", "%{count} gardes", "%{count} guardas",
     "%{count} guardie"},
    {"velthorn.count.rangers.one", "%{count} ranger", "%{count} vakt", "%{count} garde", "%{count} guarda",
     "%{count} guardia"},
    {"velthorn.count.squares", "%{count} squares", "%{count} rutor", "%{count} cases", "%{count} casas",
     "%{count} caselle"},
    {"velthorn.count.squares.one", "%{count} square", "%{count} ruta", "%{count} case", "%{count} casa",
     "%{count} casella"},
    {"velthorn.detail", "%{points} · %{rangers}", "%{points} · %{rangers}", "%{points} · %{rangers}",
     "%{points} · %{rangers}", "%{points} · %{rangers}"},
    {"velthorn.detail_out", "Resigned · %{points}", "Gav upp · %{points}", "Abandon · %{points}",
     "Desistiu · %{points}", "Ritirato · %{points}"},
    {"velthorn.drawn_game",
     "A draw: everyone has %{points}",
     "Oavgjort: alla har %{points}",
     "Égalité : tout le monde a %{points}",
     "Empate: todos têm %{points}",
     "Pareggio: tutti hanno %{points}"},
    {"velthorn.explain.drawn",
     "Your tile: click it to turn it, then lay it so every edge it touches matches: moor to moor, trail to trail, "
     "lake to lake.",
     "Din bricka: klicka på den för att vrida den och lägg den sedan så att varje kant den rör stämmer: hed mot hed, "
     "stig mot stig, sjö mot sjö.",
     "Votre tuile : cliquez dessus pour la tourner, puis posez-la pour que chaque bord touché corresponde : lande "
     "contre lande, sentier contre sentier, lac contre lac.",
     "A sua peça: clique nela para a rodar e depois coloque-a de modo que cada lado que toca combine: charneca com "
     "charneca, trilho com trilho, lago com lago.",
     "La tua tessera: fai clic per ruotarla, poi posala in modo che ogni lato che tocca combaci: brughiera con "
     "brughiera, sentiero con sentiero, lago con lago."},
    {"velthorn.explain.score",
     "Finished, a trail scores 1 point for each tile, a lake 2 for each tile and 2 more for each spring, a lodge 9.",
     "En färdig stig ger 1 poäng per bricka, en sjö 2 per bricka och 2 till för varje källa, en stuga 9.",
     "Terminé, un sentier rapporte 1 point par tuile, un lac 2 par tuile et 2 de plus par source, un refuge 9.",
     "Concluído, um trilho vale 1 ponto por peça, um lago 2 por peça e mais 2 por cada nascente, um abrigo 9.",
     "Completato, un sentiero vale 1 punto per tessera, un lago 2 per tessera e altri 2 per ogni sorgente, un "
     "rifugio 9."},
    {"velthorn.feature.lake", "lake", "sjö", "lac", "lago", "lago"},
    {"velthorn.feature.lodge", "lodge", "stuga", "refuge", "abrigo", "rifugio"},
    {"velthorn.feature.trail", "trail", "stig", "sentier", "trilho", "sentiero"},
    {"velthorn.key.lake", "Lake", "Sjö", "Lac", "Lago", "Lago"},
    {"velthorn.key.lodge", "Lodge", "Stuga", "Refuge", "Abrigo", "Rifugio"},
    {"velthorn.key.moor", "Moor", "Hed", "Lande", "Charneca", "Brughiera"},
    {"velthorn.key.open_post", "Open post", "Ledig post", "Poste libre", "Posto livre", "Posto libero"},
    {"velthorn.key.spring", "Spring", "Källa", "Source", "Nascente", "Sorgente"},
    {"velthorn.key.trail", "Trail", "Stig", "Sentier", "Trilho", "Sentiero"},
    {"velthorn.over", "The game is over", "Spelet är slut", "La partie est terminée", "O jogo terminou",
     "La partita è finita"},
    {"velthorn.place_mine",
     "Click a marked square: the tile turns to fit",
     "Klicka på en markerad ruta: brickan vrids så att den passar",
     "Cliquez sur une case marquée : la tuile tourne pour s'ajuster",
     "Clique numa casa marcada: a peça roda para encaixar",
     "Fai clic su una casella segnata: la tessera ruota per combaciare"},
    {"velthorn.place_other", "%{name} is placing a tile", "%{name} lägger en bricka", "%{name} pose une tuile",
     "%{name} está a colocar uma peça", "%{name} sta posando una tessera"},
    {"velthorn.place_painted",
     "Click a marked spot: the tile turns to fit",
     "Klicka på en markerad plats: brickan vrids så att den passar",
     "Cliquez sur un emplacement marqué : la tuile tourne pour s'ajuster",
     "Clique num local marcado: a peça roda para encaixar",
     "Fai clic su un punto segnato: la tessera ruota per combaciare"},
    {"velthorn.place_turns",
     "Pick a turn of your tile, then click a lit square",
     "Välj hur brickan ska vridas och klicka sedan på en upplyst ruta",
     "Choisissez l'orientation de votre tuile, puis cliquez sur une case éclairée",
     "Escolha a rotação da sua peça e depois clique numa casa iluminada",
     "Scegli la rotazione della tessera, poi fai clic su una casella illuminata"},
    {"velthorn.ranger_mine",
     "Click a ring to post a ranger, or go on without one",
     "Klicka på en ring för att placera en vakt, eller fortsätt utan",
     "Cliquez sur un anneau pour poster un garde, ou continuez sans",
     "Clique num anel para colocar um guarda, ou continue sem",
     "Fai clic su un anello per piazzare una guardia, o prosegui senza"},
    {"velthorn.ranger_other", "%{name} may post a ranger", "%{name} får placera en vakt",
     "%{name} peut poster un garde", "%{name} pode colocar um guarda", "%{name} può piazzare una guardia"},
    {"velthorn.replay.placed", "%{name} placed a tile", "%{name} lade en bricka", "%{name} a posé une tuile",
     "%{name} colocou uma peça", "%{name} ha posato una tessera"},
    {"velthorn.replay.posted", "%{name} posted a ranger (%{feature})", "%{name} placerade en vakt (%{feature})",
     "%{name} a posté un garde (%{feature})", "%{name} colocou um guarda (%{feature})",
     "%{name} ha piazzato una guardia (%{feature})"},
    {"velthorn.replay.resigned", "%{name} resigned", "%{name} gav upp", "%{name} a abandonné", "%{name} desistiu",
     "%{name} si è ritirato"},
    {"velthorn.replay.skipped", "%{name} posted no ranger", "%{name} placerade ingen vakt",
     "%{name} n'a posté aucun garde", "%{name} não colocou guarda", "%{name} non ha piazzato guardie"},
    {"velthorn.resign", "Resign", "Ge upp", "Abandonner", "Desistir", "Ritirati"},
    {"velthorn.resigned_mine", "%{name} resigned. Your turn", "%{name} gav upp. Din tur",
     "%{name} a abandonné. À vous", "%{name} desistiu. A sua vez", "%{name} si è ritirato. Tocca a te"},
    {"velthorn.resigned_other", "%{name} resigned. %{player} is playing", "%{name} gav upp. %{player} spelar",
     "%{name} a abandonné. %{player} joue", "%{name} desistiu. %{player} está a jogar",
     "%{name} si è ritirato. Gioca %{player}"},
    {"velthorn.resigned_won", "%{name} resigned and %{winner} won", "%{name} gav upp och %{winner} vann",
     "%{name} a abandonné et %{winner} a gagné", "%{name} desistiu e %{winner} ganhou",
     "%{name} si è ritirato e %{winner} ha vinto"},
    {"velthorn.resigned_you_won", "%{name} resigned and you won", "%{name} gav upp och du vann",
     "%{name} a abandonné et vous avez gagné", "%{name} desistiu e você ganhou", "%{name} si è ritirato e hai vinto"},
    {"velthorn.rotate", "Turn the tile", "Vrid brickan", "Tourner la tuile", "Rodar a peça", "Ruota la tessera"},
    {"velthorn.scored", "%{names}: +%{points} (%{feature})", "%{names}: +%{points} (%{feature})",
     "%{names} : +%{points} (%{feature})", "%{names}: +%{points} (%{feature})", "%{names}: +%{points} (%{feature})"},
    {"velthorn.set_aside", "Set aside: %{count}", "Undanlagda: %{count}", "Mises de côté : %{count}",
     "Postas de lado: %{count}", "Messe da parte: %{count}"},
    {"velthorn.settings.board.fit", "Rotate to fit", "Vrid så att den passar", "Tourner pour ajuster",
     "Rodar para encaixar", "Ruota per combaciare"},
    {"velthorn.settings.board.painted", "Painted", "Målad", "Peinte", "Pintada", "Dipinta"},
    {"velthorn.settings.board.turns", "Every turn at once", "Alla vridningar på en gång",
     "Toutes les orientations à la fois", "Todas as rotações de uma vez", "Tutte le rotazioni insieme"},
    {"velthorn.settings.hints", "Map and tiles", "Karta och brickor", "Carte et tuiles", "Mapa e peças",
     "Mappa e tessere"},
    {"velthorn.shared", "%{names} share the win with %{points} each", "%{names} delar segern med %{points} var",
     "%{names} partagent la victoire avec %{points} chacun", "%{names} partilham a vitória com %{points} cada",
     "%{names} condividono la vittoria con %{points} ciascuno"},
    {"velthorn.skip", "No ranger", "Ingen vakt", "Aucun garde", "Sem guarda", "Nessuna guardia"},
    {"velthorn.tiles_left", "%{count} left", "%{count} kvar", "%{count} restantes", "Restam %{count}",
     "%{count} rimaste"},
    {"velthorn.tiles_left.one", "%{count} left", "%{count} kvar", "%{count} restante", "Resta %{count}",
     "%{count} rimasta"},
    {"velthorn.title", "Velthorn", "Velthorn", "Velthorn", "Velthorn", "Velthorn"},
    {"velthorn.turn_key", "key %{key}", "tangent %{key}", "touche %{key}", "tecla %{key}", "tasto %{key}"},
    {"velthorn.unknown_player", "A player", "En spelare", "Un joueur", "Um jogador", "Un giocatore"},
    {"velthorn.won", "%{name} won with %{points}", "%{name} vann med %{points}", "%{name} a gagné avec %{points}",
     "%{name} ganhou com %{points}", "%{name} ha vinto con %{points}"},
    {"velthorn.you_won", "You won with %{points}", "Du vann med %{points}", "Vous avez gagné avec %{points}",
     "Você ganhou com %{points}", "Hai vinto con %{points}"},
    {"velthorn.your_tile", "Your tile", "Din bricka", "Votre tuile", "A sua peça", "La tua tessera"},
};

// Wraps ROWS, whose columns are all plain strings: two languages swapped by mistake still compile.
// Long texts are adjacent literals that the compiler joins as they stand, so the space at a break
// belongs inside the quotes, and a comma there would start the next column. A placeholder such as
// %{name} must be spelled alike in all five columns, since a caller passes the same values
// whatever the language. Its place in the sentence is free: English has "%{count} left",
// Portuguese "Restam %{count}".
const morvane_kit::text::Table& table() {
    // A function-local static is initialised when control first reaches it, so a lookup made while
    // another file's globals are being set up still finds a finished table; a Table at namespace
    // scope could be read before its constructor ran. The language runs this initialisation once
    // even if several threads arrive together. ROWS carries its own length, so adding a row needs
    // no count to be updated.
    static const morvane_kit::text::Table built(ROWS);
    // A reference to the static, not a copy, so it stays valid after the return and each lookup
    // avoids building the table again.
    return built;
}

}  // namespace

// The caller chooses the language, whatever the interface is set to. For velthorn.skip, "sv-FI" is
// cut to "sv" and gives "Ingen vakt", while "de" has no column and falls back to English, "No
// ranger".
std::string text(std::string_view key, std::string_view language) {
    // No values are passed, so velthorn.won keeps its "%{name}" and "%{points}" as written. An
    // unknown key is no error: a misspelt one turns up as text wherever the result is used. The
    // numbers in velthorn.explain.score (1, 2, 2 and 9) are part of the wording, not placeholders,
    // so a change to them has to be made in all five columns.
    return morvane_kit::text::text_in(table(), key, language);
}

// Values are paired with placeholders by name, and some rows expect a ready phrase. "%{name} won
// with %{points}" names no unit, so it reads properly with "12 points" from counting() but not
// with a bare 12. The velthorn.feature rows are lower case to fit inside "(%{feature})", whereas
// the velthorn.key rows are capitalised to stand alone.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    // The list only borrows the caller's temporaries, which live until the end of the calling
    // expression; it is passed straight on and not kept here.
    return morvane_kit::text::text_now_in(table(), key, values);
}

// Takes the plural key, without ".one". In English, velthorn.count.points with n = 1 leads to
// velthorn.count.points.one and "1 point", with n = 3 to "3 points". A counted key needs both rows
// even where a language spells them alike: English has "%{count} left" twice, but French needs
// "restante" beside "restantes". Without the ".one" row the lookup would return the key itself. No
// placeholder but %{count} gets a value here.
std::string counting(std::string_view key, std::uint64_t n) {
    // A named local, so the digits outlive the text_now() call whether the value copies them or
    // only views them. They are plain digits without grouping: 1200 becomes "1200" in each
    // language.
    const std::string count = std::to_string(n);
    // The form is chosen before the number is filled in, and both come from the same n, so the
    // grammar cannot disagree with the digits shown.
    return text_now(morvane_kit::text::counted(key, n), {{"count", count}});
}

// The vector belongs to the caller, but its entries are views of the keys, not copies. The ".one"
// rows are listed as keys of their own, so a counted message appears twice.
std::vector<std::string_view> text_keys() { return table().keys(); }

}  // namespace velthorn
