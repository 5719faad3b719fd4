/*
 * Holds interface wording as a compile-time table, one row per key, with the key first and then
 * English, Swedish, French, Portuguese and Italian in that fixed order. Columns are told apart by
 * position alone, so a text put one place off would appear in the wrong language. A placeholder
 * such as %{seat} keeps the same name in all five columns, because the name ties the text to the
 * value filled in. The rows are private to this code, and text_tables at the end hands them out in
 * compiled form.
 */
#include "morvane/texts/app_texts.h"

// The texts of the seat pickers of the new-game form and of the your-turn button.

namespace morvane::seats {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"new_game.ai_tag", "AI", "AI", "IA", "IA", "IA"},
    {"new_game.anyone", "Anyone", "Vem som helst", "N'importe qui", "Qualquer pessoa", "Chiunque"},
    {"new_game.bramble", "Bramble (AI)", "Bramble (AI)", "Bramble (IA)", "Bramble (IA)", "Bramble (IA)"},
    {"new_game.bramble_line",
     "Bold and cheerful, plays for fun",
     "Djärv och glad, spelar för nöjes skull",
     "Audacieux et joyeux, joue pour le plaisir",
     "Ousado e alegre, joga por diversão",
     "Audace e allegro, gioca per divertirsi"},
    {"new_game.clear_seat", "Empty this seat", "Töm den här platsen", "Libérer cette place", "Esvaziar este lugar",
     "Libera questo posto"},
    {"new_game.computer", "Computer", "Dator", "Ordinateur", "Computador", "Computer"},
    {"new_game.group.computers", "Computers", "Datorer", "Ordinateurs", "Computadores", "Computer"},
    {"new_game.group.open_seat", "Open seat", "Öppen plats", "Place libre", "Lugar livre", "Posto libero"},
    {"new_game.group.players", "Players", "Spelare", "Joueurs", "Jogadores", "Giocatori"},
    {"new_game.opponent", "Choose an opponent", "Välj en motståndare", "Choisissez un adversaire",
     "Escolha um adversário", "Scegli un avversario"},
    {"new_game.search_players", "Search players", "Sök spelare", "Rechercher des joueurs", "Procurar jogadores",
     "Cerca giocatori"},
    {"new_game.seat", "Choose player %{seat}", "Välj spelare %{seat}", "Choisissez le joueur %{seat}",
     "Escolha o jogador %{seat}", "Scegli il giocatore %{seat}"},
    {"new_game.sorrel", "Sorrel (AI)", "Sorrel (AI)", "Sorrel (IA)", "Sorrel (IA)", "Sorrel (IA)"},
    {"new_game.sorrel_line",
     "Careful and wise, plays its strongest",
     "Försiktig och klok, spelar så starkt den kan",
     "Prudent et sage, joue de son mieux",
     "Cuidadoso e sábio, joga o seu melhor",
     "Prudente e saggio, gioca al massimo"},
    {"new_game.who_are_they", "Who are they?", "Vilka är de?", "Qui sont-ils\u00a0?", "Quem são?", "Chi sono?"},
    {"new_game.wren", "Wren (AI)", "Wren (AI)", "Wren (IA)", "Wren (IA)", "Wren (IA)"},
    {"new_game.wren_line",
     "A good sport, plays to win",
     "En god förlorare, spelar för att vinna",
     "Beau joueur, joue pour gagner",
     "Bom desportista, joga para ganhar",
     "Sportivo, gioca per vincere"},
    {"your_turn.header", "Your turn", "Din tur", "À vous de jouer", "A sua vez", "Tocca a te"},
    {"your_turn.keys",
     "Ctrl+J list · Ctrl+Shift+J longest waiting",
     "Ctrl+J lista · Ctrl+Skift+J längst väntande",
     "Ctrl+J liste · Ctrl+Maj+J la plus ancienne",
     "Ctrl+J lista · Ctrl+Shift+J à espera há mais tempo",
     "Ctrl+J elenco · Ctrl+Maiusc+J in attesa da più tempo"},
};

}  // namespace

// The row array itself is the template argument, which works because it is constexpr and has
// static storage. The tables therefore belong to the template and not to the caller: the span only
// points at them and needs no freeing. A new row is picked up here without registration, as long
// as it keeps the sort order above.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::seats
