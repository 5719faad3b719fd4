/*
 * Supplies a constant table of wording, one row per key with the same text in each language, which
 * code elsewhere looks up by key. Placeholders such as %{name} are filled in by the caller and
 * have to keep the same spelling in all columns of a row. Some keys are assembled at run time: the
 * report form appends a reason's code to "report.reason.", so a new entry in REASONS needs a row
 * here, and searching the code for the full key will not find its use. The form likewise picks
 * "report.sent" or "report.already" by the server's answer.
 */
#include "morvane/texts/app_texts.h"

// The texts of blocking, reporting and asking to be friends, in the five languages.

namespace morvane::friends {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French keeps a no-break space
// before "?", "!" and ":".
constexpr texts::Row rows[] = {
    {"block.ask_unblock", "Unblock %{name}?", "Häv blockeringen av %{name}?", "Débloquer %{name}\u00a0?", "Desbloquear %{name}?", "Sbloccare %{name}?"},
    {"block.blocked", "Blocked", "Blockerade", "Bloqués", "Bloqueados", "Bloccati"},
    {"block.keep_blocked", "Keep blocked", "Behåll blockeringen", "Garder bloqué", "Manter bloqueado", "Mantieni bloccato"},
    {"block.unblock", "Unblock", "Häv blockering", "Débloquer", "Desbloquear", "Sblocca"},
    {"block.unblock_what",
     "You can start Games together again. It restores nothing: you are not Friends, and their Chat messages from while they were blocked stay hidden.",
     "Ni kan starta spel tillsammans igen. Inget återställs: ni är inte vänner, och personens chattmeddelanden från tiden med blockering förblir dolda.",
     "Vous pourrez de nouveau lancer des parties ensemble. Rien n'est rétabli\u00a0: vous n'êtes pas amis, et ses messages envoyés pendant le blocage restent masqués.",
     "Podem voltar a começar jogos juntos. Nada é reposto: não são amigos, e as mensagens dessa pessoa enviadas durante o bloqueio continuam ocultas.",
     "Potete di nuovo iniziare partite insieme. Non si ripristina nulla: non siete amici, e i suoi messaggi inviati durante il blocco restano nascosti."},
    {"delete.keep", "Keep", "Behåll", "Garder", "Manter", "Mantieni"},
    {"friends.accept_request", "Accept Friend request", "Godkänn vänförfrågan", "Accepter la demande d'ami", "Aceitar pedido de amizade", "Accetta la richiesta di amicizia"},
    {"friends.add_friend", "Add Friend", "Lägg till vän", "Ajouter en ami", "Adicionar amigo", "Aggiungi amico"},
    {"friends.add_named", "Add %{name} as a Friend", "Lägg till %{name} som vän", "Ajouter %{name} en ami", "Adicionar %{name} como amigo", "Aggiungi %{name} come amico"},
    {"friends.not_in_app", "Not in the app yet", "Inte med i appen än", "Pas encore dans l'application", "Ainda não está na aplicação", "Non ancora nell'app"},
    {"friends.remove_ask", "Remove %{name} from your Friends?", "Ta bort %{name} från dina vänner?", "Retirer %{name} de vos amis\u00a0?", "Remover %{name} dos seus amigos?", "Rimuovere %{name} dai tuoi amici?"},
    {"friends.remove_yes", "Yes, remove", "Ja, ta bort", "Oui, retirer", "Sim, remover", "Sì, rimuovi"},
    {"friends.request_sent", "Request sent", "Förfrågan skickad", "Demande envoyée", "Pedido enviado", "Richiesta inviata"},
    {"friends.seen", "Seen %{when}", "Sågs %{when}", "Vu %{when}", "Visto %{when}", "Visto %{when}"},
    {"friends.seen_on", "Seen %{day}", "Sågs %{day}", "Vu le %{day}", "Visto a %{day}", "Visto il %{day}"},
    {"friends.seen_yesterday", "Seen yesterday", "Sågs i går", "Vu hier", "Visto ontem", "Visto ieri"},
    {"open.friend_seat", "Open seat in %{game}", "Ledig plats i %{game}", "Place libre dans %{game}", "Lugar livre em %{game}", "Posto libero in %{game}"},
    {"open.player_seat", "Has an open game you can join", "Har ett öppet spel du kan gå med i", "A une partie ouverte que vous pouvez rejoindre", "Tem um jogo aberto em que pode entrar", "Ha una partita aperta a cui puoi unirti"},
    {"players.many_together", "%{count} games in play", "%{count} pågående spel", "%{count} parties en cours", "%{count} jogos a decorrer", "%{count} partite in corso"},
    {"players.many_together.one", "%{count} game in play", "%{count} pågående spel", "%{count} partie en cours", "%{count} jogo a decorrer", "%{count} partita in corso"},
    {"players.none_together", "No games together", "Inga spel tillsammans", "Aucune partie ensemble", "Nenhum jogo em conjunto", "Nessuna partita insieme"},
    {"report.already",
     "You already reported %{name} in this Game. An Admin will read it.",
     "Du har redan anmält %{name} i det här spelet. En administratör läser anmälan.",
     "Vous avez déjà signalé %{name} dans cette partie. Un administrateur le lira.",
     "Já denunciou %{name} neste jogo. Um administrador vai ler a denúncia.",
     "Hai già segnalato %{name} in questa partita. Un amministratore la leggerà."},
    {"report.block", "Block %{name}", "Blockera %{name}", "Bloquer %{name}", "Bloquear %{name}", "Blocca %{name}"},
    {"report.block_too", "Block %{name} too?", "Blockera %{name} också?", "Bloquer aussi %{name}\u00a0?", "Bloquear também %{name}?", "Bloccare anche %{name}?"},
    {"report.blocked", "You blocked %{name}.", "Du blockerade %{name}.", "Vous avez bloqué %{name}.", "Bloqueou %{name}.", "Hai bloccato %{name}."},
    {"report.cancel", "Cancel", "Avbryt", "Annuler", "Cancelar", "Annulla"},
    {"report.done", "Done", "Klar", "Terminé", "Concluído", "Fatto"},
    {"report.note",
     "What happened, in a line (needed for something else)",
     "Vad hände, på en rad (krävs för något annat)",
     "Ce qui s'est passé, en une ligne (requis pour autre chose)",
     "O que aconteceu, numa linha (obrigatório para outra coisa)",
     "Cosa è successo, in una riga (necessario per altro)"},
    {"report.reason.never_moves", "Never makes their moves", "Gör aldrig sina drag", "Ne joue jamais ses coups", "Nunca faz as suas jogadas", "Non fa mai le sue mosse"},
    {"report.reason.other", "Something else", "Något annat", "Autre chose", "Outra coisa", "Altro"},
    {"report.reason.picture_or_name", "Their picture or name", "Bild eller namn", "Sa photo ou son nom", "A imagem ou o nome", "La sua immagine o il suo nome"},
    {"report.report", "Report", "Anmäl", "Signaler", "Denunciar", "Segnala"},
    {"report.reported", "Reported", "Anmäld", "Signalé", "Denunciado", "Segnalato"},
    {"report.send", "Report %{name}", "Anmäl %{name}", "Signaler %{name}", "Denunciar %{name}", "Segnala %{name}"},
    {"report.sent", "Report sent. An Admin will read it.", "Anmälan skickad. En administratör läser den.", "Signalement envoyé. Un administrateur le lira.", "Denúncia enviada. Um administrador vai lê-la.", "Segnalazione inviata. Un amministratore la leggerà."},
    {"report.title", "Report %{name}", "Anmäl %{name}", "Signaler %{name}", "Denunciar %{name}", "Segnala %{name}"},
    {"report.what",
     "An Admin reads every Report. The Player is never told that you reported them, and you can report a Player once per game.",
     "En administratör läser varje anmälan. Spelaren får aldrig veta att du anmälde hen, och du kan anmäla en spelare en gång per spel.",
     "Un administrateur lit chaque signalement. Le joueur n'est jamais informé de votre signalement, et vous pouvez signaler un joueur une fois par partie.",
     "Um administrador lê cada denúncia. O jogador nunca sabe que o denunciou, e pode denunciar um jogador uma vez por jogo.",
     "Un amministratore legge ogni segnalazione. Il giocatore non sa mai di essere stato segnalato da te, e puoi segnalare un giocatore una volta per partita."},
};

}  // namespace

// Compiled is instantiated on the row array itself, and the span refers to its static member, so
// it stays valid after the return and nothing is copied. The friends page's own table is also
// called rows; the unnamed namespaces keep the two arrays, and so the two instantiations, apart.
// When adding a row, place it by byte value, not by dictionary order: "." (2E) comes before "_"
// (5F), which comes before lower-case letters (61 and up). That is why "report.block" is followed
// by "report.block_too" and then "report.blocked", and why "players.many_together" stands before
// "players.many_together.one".
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::friends
