#include "morvane/texts/app_texts.h"

// The header bar's texts, the your-turn list's and the dashboard filter row's.

namespace morvane::header {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"friends.title", "Friends", "Vänner", "Amis", "Amigos", "Amici"},
    {"header.games", "Games", "Spel", "Jeux", "Jogos", "Giochi"},
    {"header.offline",
     "No connection to the server",
     "Ingen anslutning till servern",
     "Pas de connexion au serveur",
     "Sem ligação ao servidor",
     "Nessuna connessione al server"},
    {"home.filter.shown",
     "%{shown} of %{count} Games",
     "%{shown} av %{count} spel",
     "%{shown} sur %{count} parties",
     "%{shown} de %{count} jogos",
     "%{shown} di %{count} partite"},
    {"home.filter.shown.one",
     "%{shown} of %{count} Game",
     "%{shown} av %{count} spel",
     "%{shown} sur %{count} partie",
     "%{shown} de %{count} jogo",
     "%{shown} di %{count} partita"},
    {"home.filter.shown_with",
     "%{shown} of %{count} Games, with %{name}",
     "%{shown} av %{count} spel, med %{name}",
     "%{shown} sur %{count} parties, avec %{name}",
     "%{shown} de %{count} jogos, com %{name}",
     "%{shown} di %{count} partite, con %{name}"},
    {"home.filter.shown_with.one",
     "%{shown} of %{count} Game, with %{name}",
     "%{shown} av %{count} spel, med %{name}",
     "%{shown} sur %{count} partie, avec %{name}",
     "%{shown} de %{count} jogo, com %{name}",
     "%{shown} di %{count} partita, con %{name}"},
    {"your_turn.all",
     "All %{count} on home",
     "Alla %{count} på startsidan",
     "Les %{count} sur l'accueil",
     "Todos os %{count} no início",
     "Tutte le %{count} nella home"},
    {"your_turn.all.one",
     "See it on home",
     "Visa på startsidan",
     "Voir sur l'accueil",
     "Ver no início",
     "Vedila nella home"},
};

}  // namespace

std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::header
