/*
 * Holds the catalogue's interface texts in five languages as compile-time rows and gives them out
 * as tables through one function. The names inside %{...} are slots for values, so they must be
 * the same in each language of a row. A counted text has a second row for one, its key ending in
 * ".one". Byte order puts "." before "_", which is why new_game.players.one stands before
 * new_game.players_between.
 */
#include "morvane/texts/app_texts.h"

// The all-games page's texts, the kind chips', and the lines under a type's name.

namespace morvane::catalogue {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"all_games.back", "Back", "Tillbaka", "Retour", "Voltar", "Indietro"},
    {"all_games.clear", "Clear filters", "Rensa filter", "Effacer les filtres", "Limpar filtros", "Cancella filtri"},
    {"all_games.count",
     "%{found} of %{total} games",
     "%{found} av %{total} spel",
     "%{found} sur %{total} jeux",
     "%{found} de %{total} jogos",
     "%{found} di %{total} giochi"},
    {"all_games.kind", "Kind", "Typ", "Genre", "Tipo", "Tipo"},
    {"all_games.none", "No games match", "Inga spel matchar", "Aucun jeu ne correspond", "Nenhum jogo corresponde",
     "Nessun gioco corrisponde"},
    {"all_games.open", "All games", "Alla spel", "Tous les jeux", "Todos os jogos", "Tutti i giochi"},
    {"all_games.players", "Players", "Spelare", "Joueurs", "Jogadores", "Giocatori"},
    {"all_games.search", "Search games", "Sök spel", "Chercher un jeu", "Procurar jogos", "Cerca giochi"},
    {"kind.board", "Board", "Bräde", "Plateau", "Tabuleiro", "Tavoliere"},
    {"kind.card", "Card", "Kort", "Cartes", "Cartas", "Carte"},
    {"kind.dice", "Dice", "Tärning", "Dés", "Dados", "Dadi"},
    {"kind.puzzle", "Puzzle", "Pussel", "Casse-tête", "Quebra-cabeças", "Rompicapo"},
    {"kind.tiles", "Tiles", "Brickor", "Tuiles", "Peças", "Tessere"},
    {"new_game.players",
     "%{count} players",
     "%{count} spelare",
     "%{count} joueurs",
     "%{count} jogadores",
     "%{count} giocatori"},
    {"new_game.players.one", "%{count} player", "%{count} spelare", "%{count} joueur", "%{count} jogador",
     "%{count} giocatore"},
    {"new_game.players_between",
     "%{min}–%{max} players",
     "%{min}–%{max} spelare",
     "%{min}–%{max} joueurs",
     "%{min}–%{max} jogadores",
     "%{min}–%{max} giocatori"},
    {"open.count",
     "%{count} open games",
     "%{count} öppna spel",
     "%{count} parties ouvertes",
     "%{count} jogos abertos",
     "%{count} partite aperte"},
    {"open.count.one",
     "%{count} open game",
     "%{count} öppet spel",
     "%{count} partie ouverte",
     "%{count} jogo aberto",
     "%{count} partita aperta"},
};

}  // namespace

// The span owns nothing: it views the static tables that Compiled makes from the array above. The
// array is a template argument, so it must keep static storage. A new text needs only a row at its
// sorted place, and no change here.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::catalogue
