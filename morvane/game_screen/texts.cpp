#include "morvane/texts/app_texts.h"

// The game screen's own texts in the five languages.

namespace morvane::game_screen {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"game.caught_up_move",
     "%{name} played this while you were away",
     "%{name} spelade detta medan du var borta",
     "%{name} a joué ce coup pendant votre absence",
     "%{name} jogou isto enquanto esteve ausente",
     "%{name} ha giocato questa mossa mentre eri via"},
    {"game.loading", "Loading game", "Läser in spelet", "Chargement de la partie", "A carregar o jogo",
     "Caricamento della partita"},
    {"moves.find", "Find a Move", "Hitta ett drag", "Trouver un coup", "Procurar uma jogada", "Trova una mossa"},
    {"rules.try_again", "Try again", "Försök igen", "Réessayer", "Tentar novamente", "Riprova"},
};

}  // namespace

std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::game_screen
