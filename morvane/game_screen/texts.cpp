/*
 * Supplies the wording for the rest of the game screen: chat, daily games, invitations, the log,
 * replay, scores and stalled games. It is constant data with no logic beyond the accessor at the
 * end. The "game." keys are split between this table and the one for the seat cards, with no key
 * in both: "game.result.no_result" is here, the other results are there. Keys ending in ".one"
 * carry the wording for a count of one. They are needed even where a language makes no difference,
 * as Swedish "spel" in "score.yours", because others do: English "Games" and "Game", Italian
 * "partite" and "partita".
 */
#include "morvane/texts/app_texts.h"

// The game screen's own texts in the five languages.

namespace morvane::game_screen {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"chat.title", "Chat", "Chatt", "Discussion", "Conversa", "Chat"},
    {"daily.board", "Daily board", "Dagens topplista", "Classement du jour", "Classificação do dia", "Classifica del giorno"},
    {"daily.game", "Daily · %{day}", "Dagens · %{day}", "Du jour · %{day}", "Diário · %{day}", "Del giorno · %{day}"},
    {"game.again_asked", "%{name} wants to play again", "%{name} vill spela igen", "%{name} veut rejouer", "%{name} quer jogar novamente", "%{name} vuole giocare ancora"},
    {"game.caught_up_move",
     "%{name} played this while you were away",
     "%{name} spelade detta medan du var borta",
     "%{name} a joué ce coup pendant votre absence",
     "%{name} jogou isto enquanto esteve ausente",
     "%{name} ha giocato questa mossa mentre eri via"},
    {"game.loading", "Loading game", "Läser in spelet", "Chargement de la partie", "A carregar o jogo",
     "Caricamento della partita"},
    {"game.new_puzzle", "New puzzle", "Nytt pussel", "Nouveau casse-tête", "Novo quebra-cabeças", "Nuovo rompicapo"},
    {"game.panel_edge", "Drag to resize. Double-click to reset.", "Dra för att ändra storlek. Dubbelklicka för att återställa.", "Faites glisser pour redimensionner. Double-cliquez pour rétablir.", "Arraste para redimensionar. Clique duas vezes para repor.", "Trascina per ridimensionare. Fai doppio clic per ripristinare."},
    {"game.play_again", "Play again", "Spela igen", "Rejouer", "Jogar novamente", "Gioca ancora"},
    {"game.resign_no", "Keep playing", "Fortsätt spela", "Continuer à jouer", "Continuar a jogar", "Continua a giocare"},
    {"game.resign_yes", "Yes, resign", "Ja, ge upp", "Oui, abandonner", "Sim, desistir", "Sì, abbandona"},
    {"game.result.no_result", "Ended with no result: a Player left morvane", "Avslutat utan resultat: en spelare lämnade morvane", "Terminée sans résultat\u00a0: un joueur a quitté morvane", "Terminado sem resultado: um jogador saiu do morvane", "Terminata senza risultato: un giocatore ha lasciato morvane"},
    {"invitation.asked", "%{name} invites you to play by house rules", "%{name} bjuder in dig att spela med husregler", "%{name} vous invite à jouer avec des règles maison", "%{name} convida-o a jogar com regras da casa", "%{name} ti invita a giocare con regole della casa"},
    {"invitation.asked_plain", "%{name} invites you to play", "%{name} bjuder in dig att spela", "%{name} vous invite à jouer", "%{name} convida-o a jogar", "%{name} ti invita a giocare"},
    {"invitation.waiting", "House rules: %{accepted} of %{needed} accepted", "Husregler: %{accepted} av %{needed} har accepterat", "Règles maison\u00a0: %{accepted} sur %{needed} acceptées", "Regras da casa: %{accepted} de %{needed} aceitaram", "Regole della casa: %{accepted} su %{needed} accettate"},
    {"invitation.waiting_plain", "Invitation: %{accepted} of %{needed} accepted", "Inbjudan: %{accepted} av %{needed} har accepterat", "Invitation\u00a0: %{accepted} sur %{needed} acceptées", "Convite: %{accepted} de %{needed} aceitaram", "Invito: %{accepted} su %{needed} accettati"},
    {"log.all", "All %{count}", "Alla %{count}", "Tous les %{count}", "Todos os %{count}", "Tutti i %{count}"},
    {"log.fewer", "Fewer", "Färre", "Moins", "Menos", "Meno"},
    {"log.more", "and %{count} more turns in the Replay", "och %{count} turer till i Repris", "et %{count} tours de plus dans Revoir", "e mais %{count} turnos na Repetição", "e altri %{count} turni nel Replay"},
    {"log.more.one", "and %{count} more turn in the Replay", "och %{count} tur till i Repris", "et %{count} tour de plus dans Revoir", "e mais %{count} turno na Repetição", "e %{count} altro turno nel Replay"},
    {"moves.button", "Moves", "Drag", "Coups", "Jogadas", "Mosse"},
    {"moves.find", "Find a Move", "Hitta ett drag", "Trouver un coup", "Procurar uma jogada", "Trova una mossa"},
    {"replay.back_to_game", "Back to the game", "Tillbaka till spelet", "Retour à la partie", "Voltar ao jogo", "Torna alla partita"},
    {"replay.close", "Close replay", "Stäng repris", "Fermer Revoir", "Fechar a repetição", "Chiudi il replay"},
    {"replay.counter", "Move %{at} of %{total}", "Drag %{at} av %{total}", "Coup %{at} sur %{total}", "Jogada %{at} de %{total}", "Mossa %{at} di %{total}"},
    {"replay.decision.admin", "Admin", "Admin", "Admin", "Admin", "Admin"},
    {"replay.decision.chose",
     "%{name} chose from this shortlist, with the Computer's scores:",
     "%{name} valde ur den här listan, med datorns poäng:",
     "%{name} a choisi dans cette liste, avec les scores de l’ordinateur\u00a0:",
     "%{name} escolheu desta lista, com as pontuações do computador:",
     "%{name} ha scelto da questa rosa, con i punteggi del computer:"},
    {"replay.decision.model", "%{model} · %{tokens_in} in, %{tokens_out} out", "%{model} · %{tokens_in} in, %{tokens_out} ut", "%{model} · %{tokens_in} en entrée, %{tokens_out} en sortie", "%{model} · %{tokens_in} de entrada, %{tokens_out} de saída", "%{model} · %{tokens_in} in ingresso, %{tokens_out} in uscita"},
    {"replay.decision.none", "No AI decision at this Move.", "Inget AI-beslut vid det här draget.", "Aucune décision de l’IA à ce coup.", "Nenhuma decisão da IA nesta jogada.", "Nessuna decisione dell’IA a questa mossa."},
    {"replay.decision.reason", "Reason", "Skäl", "Raison", "Razão", "Motivo"},
    {"replay.decision.title", "AI decision", "AI-beslut", "Décision de l’IA", "Decisão da IA", "Decisione dell’IA"},
    {"replay.empty", "No Move has been made yet", "Inget drag har gjorts än", "Aucun coup n’a encore été joué", "Ainda não foi feita nenhuma jogada", "Non è ancora stata fatta nessuna mossa"},
    {"replay.start", "The start", "Början", "Le début", "O início", "L’inizio"},
    {"replay.title", "Replay", "Repris", "Revoir", "Repetição", "Replay"},
    {"rules.loading", "Loading the rules", "Läser in reglerna", "Chargement des règles", "A carregar as regras", "Caricamento delle regole"},
    {"rules.try_again", "Try again", "Försök igen", "Réessayer", "Tentar novamente", "Riprova"},
    {"score.game", "Score %{score}", "Poäng %{score}", "Score %{score}", "Pontuação %{score}", "Punteggio %{score}"},
    {"score.high_scores", "High scores", "Topplista", "Meilleurs scores", "Melhores pontuações", "Punteggi migliori"},
    {"score.ordinary", "Standard", "Standard", "Standard", "Padrão", "Standard"},
    {"score.total", "Running total %{total}", "Löpande summa %{total}", "Total cumulé %{total}", "Total acumulado %{total}", "Totale progressivo %{total}"},
    {"score.without", "Without %{option}", "Utan %{option}", "Sans %{option}", "Sem %{option}", "Senza %{option}"},
    {"score.yours", "Your running total: %{total} over %{count} Games", "Din löpande summa: %{total} över %{count} spel", "Votre total cumulé\u00a0: %{total} sur %{count} parties", "O seu total acumulado: %{total} em %{count} jogos", "Il tuo totale progressivo: %{total} su %{count} partite"},
    {"score.yours.one", "Your running total: %{total} over %{count} Game", "Din löpande summa: %{total} över %{count} spel", "Votre total cumulé\u00a0: %{total} sur %{count} partie", "O seu total acumulado: %{total} em %{count} jogo", "Il tuo totale progressivo: %{total} su %{count} partita"},
    {"stall.claim", "Claim win", "Kräv vinst", "Réclamer la victoire", "Reclamar vitória", "Rivendica la vittoria"},
    {"stall.claim_ask", "A claim ends the game and cannot be undone", "Ett krav avslutar spelet och kan inte ångras", "Une réclamation met fin à la partie et ne peut pas être annulée", "Uma reclamação termina o jogo e não pode ser anulada", "Una rivendicazione chiude la partita e non si può annullare"},
    {"stall.claim_no", "Keep waiting", "Fortsätt vänta", "Continuer d’attendre", "Continuar à espera", "Continua ad aspettare"},
    {"stall.claim_yes", "Yes, claim the win", "Ja, kräv vinsten", "Oui, réclamer la victoire", "Sim, reclamar a vitória", "Sì, rivendica la vittoria"},
    {"stall.pill", "Stalled", "Stannat", "Bloquée", "Parado", "Ferma"},
};

}  // namespace

std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::game_screen
