#include "morvane/texts/app_texts.h"

// The texts of answering a delete request from a game row.

namespace morvane::row_answers {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"delete.confirm", "Delete this game for good?", "Ta bort det här spelet för gott?",
     "Supprimer cette partie pour de bon\u00a0?", "Apagar este jogo de vez?", "Eliminare questa partita per sempre?"},
    {"delete.yes", "Yes, delete", "Ja, ta bort", "Oui, supprimer", "Sim, apagar", "Sì, elimina"},
};

}  // namespace

std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::row_answers
