/*
 * Holds the open-seats texts in six languages as one constant array and hands it out through
 * text_tables(). A counted text takes two rows: the page asks for open.found, and the singular
 * stands under the same key with .one added. Marks such as %{count} and %{total} are filled in by
 * name at lookup, so each translation in a row has to keep its mark unchanged.
 */
#include "morvane/texts/app_texts.h"

// The open-seats page's and the dashboard strip's texts.

namespace morvane::open_seats {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order.
constexpr texts::Row rows[] = {
    {"dashboard.heading.open_seats", "OPEN SEATS", "LEDIGA PLATSER", "PLACES LIBRES", "LUGARES LIVRES", "POSTI LIBERI"},
    {"open.found", "%{count} open seats", "%{count} lediga platser", "%{count} places libres",
     "%{count} lugares livres", "%{count} posti liberi"},
    {"open.found.one", "%{count} open seat", "%{count} ledig plats", "%{count} place libre", "%{count} lugar livre",
     "%{count} posto libero"},
    {"open.loading", "Looking for open seats…", "Letar efter lediga platser…", "Recherche de places libres…",
     "A procurar lugares livres…", "Ricerca di posti liberi…"},
    {"open.more", "Show more", "Visa fler", "Afficher plus", "Mostrar mais", "Mostra altri"},
    {"open.none_found", "No open seat matches. Try fewer filters.",
     "Ingen ledig plats matchar. Prova med färre filter.",
     "Aucune place libre ne correspond. Essayez avec moins de filtres.",
     "Nenhum lugar livre corresponde. Experimente menos filtros.",
     "Nessun posto libero corrisponde. Prova con meno filtri."},
    {"open.page_title", "Open seats", "Lediga platser", "Places libres", "Lugares livres", "Posti liberi"},
    {"open.search_name", "Search by the name of who started it", "Sök på namnet på den som startade",
     "Rechercher par le nom de qui l'a lancée", "Pesquisar pelo nome de quem o iniciou",
     "Cerca per nome di chi l'ha iniziata"},
    {"open.see_all", "See all open seats (%{total})", "Visa alla lediga platser (%{total})",
     "Voir toutes les places libres (%{total})", "Ver todos os lugares livres (%{total})",
     "Vedi tutti i posti liberi (%{total})"},
    {"open.try_again", "Try again", "Försök igen", "Réessayer", "Tentar novamente", "Riprova"},
};

}  // namespace

std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::open_seats
