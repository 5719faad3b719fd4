/*
 * Supplies the wording of the daily board and high scores pages as one constexpr table handed out
 * through text_tables. The pages look texts up by key and fill the %{...} holes by name, so each
 * language can order its sentence freely: score.progress with 3 games and a minimum of 10 reads "3
 * of 10 Games" in English and "3 parties sur 10" in French. Renaming a key or a hole here has to
 * be matched in the page code.
 */
#include "morvane/texts/app_texts.h"

// The texts of the daily board and the high scores page in the five languages.

namespace morvane::daily {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French keeps a no-break space
// before ":".
constexpr texts::Row rows[] = {
    {"daily.earlier", "Earlier day", "Föregående dag", "Jour précédent", "Dia anterior", "Giorno precedente"},
    {"daily.high_scores", "Daily", "Dagens", "Du jour", "Diário", "Del giorno"},
    {"daily.later", "Next day", "Nästa dag", "Jour suivant", "Dia seguinte", "Giorno successivo"},
    {"daily.loading", "Loading the daily board", "Läser in dagens topplista", "Chargement du classement du jour", "A carregar a classificação do dia", "Caricamento della classifica del giorno"},
    {"daily.nobody", "Nobody has solved this day's puzzle yet.", "Ingen har löst dagens pussel ännu.", "Personne n'a encore résolu le puzzle de ce jour.", "Ainda ninguém resolveu o desafio deste dia.", "Nessuno ha ancora risolto il rompicapo di questo giorno."},
    {"daily.score", "Score", "Poäng", "Score", "Pontuação", "Punteggio"},
    {"daily.solved", "%{count} solved", "%{count} har löst", "%{count} l'ont résolu", "%{count} resolveram", "%{count} l'hanno risolto"},
    {"daily.solved.one", "%{count} solved", "%{count} har löst", "%{count} l'a résolu", "%{count} resolveu", "%{count} l'ha risolto"},
    {"daily.title", "Daily board: %{name}", "Dagens topplista: %{name}", "Classement du jour\u00a0: %{name}", "Classificação do dia: %{name}", "Classifica del giorno: %{name}"},
    {"daily.today", "Today's puzzle · %{day}", "Dagens pussel · %{day}", "Puzzle du jour · %{day}", "Desafio de hoje · %{day}", "Rompicapo di oggi · %{day}"},
    {"daily.try_again", "Try again", "Försök igen", "Réessayer", "Tentar novamente", "Riprova"},
    {"daily.unsolved", "You have not solved this day's puzzle.", "Du har inte löst dagens pussel.", "Vous n'avez pas résolu le puzzle de ce jour.", "Não resolveu o desafio deste dia.", "Non hai risolto il rompicapo di questo giorno."},
    {"score.average", "Average", "Snitt", "Moyenne", "Média", "Media"},
    {"score.empty", "No Player has played %{minimum} Games here yet", "Ingen spelare har spelat %{minimum} spel här ännu", "Aucun joueur n'a encore joué %{minimum} parties ici", "Nenhum jogador jogou ainda %{minimum} jogos aqui", "Nessun giocatore ha ancora giocato %{minimum} partite qui"},
    {"score.games", "Games", "Spel", "Parties", "Jogos", "Partite"},
    {"score.loading", "Loading high scores", "Läser in topplistan", "Chargement des meilleurs scores", "A carregar as melhores pontuações", "Caricamento dei punteggi migliori"},
    {"score.player", "Player", "Spelare", "Joueur", "Jogador", "Giocatore"},
    {"score.progress", "%{games} of %{minimum} Games", "%{games} av %{minimum} spel", "%{games} parties sur %{minimum}", "%{games} de %{minimum} jogos", "%{games} di %{minimum} partite"},
    {"score.title", "High scores: %{name}", "Topplista: %{name}", "Meilleurs scores\u00a0: %{name}", "Melhores pontuações: %{name}", "Punteggi migliori: %{name}"},
    {"score.total_column", "Running total", "Löpande summa", "Total cumulé", "Total acumulado", "Totale progressivo"},
};

}  // namespace

std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::daily
