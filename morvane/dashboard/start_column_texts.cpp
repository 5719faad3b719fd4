/*
 * Holds the wording of the dashboard's new-game column and group start as a compile-time table,
 * one row per key with its five languages side by side, and hands it out through one function.
 * Nothing is looked up or filled in here: callers elsewhere name a key, and marks such as %{name},
 * %{count} and %{game} stand where a value goes. Each text is a whole phrase, because the mark
 * moves with the language: "Today's %{name}" is "%{name} du jour" in French. A renamed mark
 * therefore has to change in every column of its row, together with the code that supplies the
 * value.
 */
#include "morvane/texts/app_texts.h"

// The texts of the dashboard's new-game column and of starting with a group.

namespace morvane::start_column {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"daily.state.in_progress", "In progress", "Pågår", "En cours", "Em curso", "In corso"},
    {"daily.state.not_started", "Not started", "Inte påbörjad", "Pas commencé", "Não iniciado", "Non iniziato"},
    {"daily.state.solved", "Solved", "Löst", "Résolu", "Resolvido", "Risolto"},
    {"daily.today_named", "Today's %{name}", "Dagens %{name}", "%{name} du jour", "%{name} de hoje",
     "%{name} di oggi"},
    {"dashboard.heading.someone_new", "PLAY SOMEONE NEW", "SPELA MOT NÅGON NY", "JOUER CONTRE QUELQU'UN DE NOUVEAU",
     "JOGAR COM ALGUÉM NOVO", "GIOCA CON QUALCUNO DI NUOVO"},
    {"groups.start.blocked", "Blocked by you", "Blockerad av dig", "Bloqué par vous", "Bloqueado por si",
     "Bloccato da te"},
    {"groups.start.from", "Seats from %{name}", "Platser från %{name}", "Places de %{name}", "Lugares de %{name}",
     "Posti da %{name}"},
    {"groups.start.tick_more", "Too few for this game: tick %{count} more.",
     "För få för det här spelet: markera %{count} till.", "Trop peu pour cette partie\u00a0: cochez-en %{count} de plus.",
     "Poucos para este jogo: marque mais %{count}.", "Troppo pochi per questa partita: spuntane altri %{count}."},
    {"groups.start.tick_more.one", "Too few for this game: tick %{count} more.",
     "För få för det här spelet: markera %{count} till.", "Trop peu pour cette partie\u00a0: cochez-en %{count} de plus.",
     "Poucos para este jogo: marque mais %{count}.", "Troppo pochi per questa partita: spuntane un altro."},
    {"groups.start.untick", "Too many for this game: untick %{count}.",
     "För många för det här spelet: avmarkera %{count}.", "Trop nombreux pour cette partie\u00a0: décochez-en %{count}.",
     "Demasiados para este jogo: desmarque %{count}.", "Troppi per questa partita: togli la spunta a %{count}."},
    {"new_game.alone", "Play alone", "Spela själv", "Jouer seul", "Jogar sozinho", "Gioca da solo"},
    {"new_game.alone_continue", "Continue", "Fortsätt", "Continuer", "Continuar", "Continua"},
    {"new_game.alone_continue_tip", "Go back to your game of %{name}", "Gå tillbaka till ditt parti %{name}",
     "Reprendre votre partie de %{name}", "Voltar ao seu jogo de %{name}", "Torna alla tua partita a %{name}"},
    {"new_game.alone_new", "New game", "Nytt spel", "Nouvelle partie", "Novo jogo", "Nuova partita"},
    // What a screen reader says of the button beside a game alone in play.
    {"new_game.alone_new_of", "New game of %{name}", "Nytt spel i %{name}", "Nouvelle partie de %{name}",
     "Novo jogo de %{name}", "Nuova partita a %{name}"},
    {"new_game.alone_start", "Start a game of %{name}", "Starta ett parti %{name}", "Commencer une partie de %{name}",
     "Começar um jogo de %{name}", "Inizia una partita a %{name}"},
    {"new_game.anyone_in", "%{game} with anyone", "%{game} med vem som helst", "%{game} avec n'importe qui",
     "%{game} com qualquer pessoa", "%{game} con chiunque"},
    {"new_game.as_grid", "Show as a grid", "Visa som rutnät", "Afficher en grille", "Mostrar em grelha",
     "Mostra come griglia"},
    {"new_game.as_list", "Show as a list", "Visa som lista", "Afficher en liste", "Mostrar em lista",
     "Mostra come elenco"},
    {"new_game.kind.all", "All", "Alla", "Tous", "Todos", "Tutti"},
    {"new_game.kind.alone", "Alone", "Själv", "Seul", "Sozinho", "Da solo"},
    {"new_game.kind.with_others", "With others", "Med andra", "Avec d'autres", "Com outros", "Con altri"},
    {"new_game.title", "Start a new game", "Starta ett nytt spel", "Commencer une nouvelle partie",
     "Começar um novo jogo", "Inizia una nuova partita"},
};

}  // namespace

// Passes the array itself as a template argument, which is why `rows` has to be constexpr with
// static storage: its contents are known while compiling. The span owns nothing; it views a static
// member of that instantiation, so it stays valid after the call. A new row goes at its key's
// place in byte order, where a key comes before the longer keys it begins:
// "groups.start.tick_more", then "groups.start.tick_more.one", then "groups.start.untick". That
// ".one" row differs from its base only in Italian, which writes the number as a word and has no
// %{count}.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::start_column
