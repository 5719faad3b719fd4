/*
 * Holds the panels' texts as a constant table and hands it out in compiled form, one row per key
 * with a column for each language. A new row must go in at its place in byte order:
 * "friends.accept" stands before "friends.asked_you" because "c" sorts before "s". Placeholders
 * such as %{games} must be spelled alike in every language, since plays() fills them in by that
 * name.
 */
#include "morvane/texts/app_texts.h"

// The texts of the add-friend and find-player panels, in the five languages.

namespace morvane::add_friend {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order.
constexpr texts::Row rows[] = {
    {"beta_invites.withdraw", "Withdraw", "Dra tillbaka", "Retirer", "Retirar", "Ritira"},
    {"friends.accept", "Accept", "Godkänn", "Accepter", "Aceitar", "Accetta"},
    {"friends.asked_you", "Asked you", "Har frågat dig", "Vous a demandé", "Pediu-lhe", "Ti ha chiesto"},
    {"friends.decline", "Decline", "Avböj", "Refuser", "Recusar", "Rifiuta"},
    {"friends.is_friend", "Friend", "Vän", "Ami", "Amigo", "Amico"},
    {"friends.no_player", "No Player found", "Ingen spelare hittades", "Aucun joueur trouvé", "Nenhum jogador encontrado", "Nessun giocatore trovato"},
    {"friends.played_with", "Players you have played with", "Spelare du har spelat med", "Joueurs avec qui vous avez joué", "Jogadores com quem jogou", "Giocatori con cui hai giocato"},
    {"friends.search_hint", "Search by Player name", "Sök på spelarnamn", "Rechercher par nom de joueur", "Pesquisar por nome de jogador", "Cerca per nome del giocatore"},
    {"new_game.find_player", "Find another Player by name", "Hitta en annan spelare via namn", "Trouver un autre joueur par son nom", "Encontrar outro jogador pelo nome", "Trova un altro giocatore per nome"},
    {"new_game.seat_found", "Seat", "Ge plats", "Placer", "Sentar", "Assegna posto"},
    {"players.plays", "Plays %{games}", "Spelar %{games}", "Joue à %{games}", "Joga %{games}", "Gioca a %{games}"},
};

}  // namespace

// The rows are a template argument, so they must stay constexpr; the span refers to static tables,
// not to a temporary.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::add_friend
