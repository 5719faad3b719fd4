/*
 * Holds the wording of the setup, the seat card and the version line as one compile-time table,
 * which text_tables() hands out. Callers name a key and pass values for the %{...} marks:
 * seat_card() gives "open.friends_game" a name and a game, and each language places them in its
 * own order, as in "%{game} de %{name}". Each translation therefore needs the same marks as the
 * English. Limits such as 7 days, 3 games and 30 days are plain words here, so a change to such a
 * limit must be made in all five languages.
 */
#include "morvane/texts/app_texts.h"

// The texts of the new-game setup, the seat card and the version line.

namespace morvane::new_game {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"game.you", "%{name} (you)", "%{name} (du)", "%{name} (vous)", "%{name} (você)", "%{name} (tu)"},
    {"house_rules.always", "Always", "Alltid", "Toujours", "Sempre", "Sempre"},
    {"house_rules.just_this", "Just this Game", "Bara det här spelet", "Juste cette partie", "Só este jogo",
     "Solo questa partita"},
    {"house_rules.keep", "Always play %{name} this way?", "Spela alltid %{name} så här?",
     "Toujours jouer à %{name} ainsi\u00a0?", "Jogar sempre %{name} assim?", "Giocare sempre a %{name} così?"},
    {"new_game.anyone_explained",
     "Anyone pairs you with a Player who already waits for this game, or lists your game until someone takes the "
     "seat, for up to 7 days.",
     "Vem som helst parar ihop dig med en spelare som redan väntar på det här spelet, eller listar ditt spel tills "
     "någon tar platsen, i upp till 7 dagar.",
     "N'importe qui vous associe à un joueur qui attend déjà cette partie, ou affiche votre partie jusqu'à ce que "
     "quelqu'un prenne la place, pendant 7 jours au plus.",
     "Qualquer pessoa junta-o a um jogador que já espera por este jogo, ou lista o seu jogo até alguém ocupar o "
     "lugar, durante até 7 dias.",
     "Chiunque ti abbina a un giocatore che aspetta già questa partita, o elenca la tua partita finché qualcuno non "
     "prende il posto, per un massimo di 7 giorni."},
    {"new_game.at_least", "%{min} or more", "%{min} eller fler", "%{min} ou plus", "%{min} ou mais", "%{min} o più"},
    {"new_game.at_most", "up to %{max}", "upp till %{max}", "jusqu'à %{max}", "até %{max}", "fino a %{max}"},
    {"new_game.between", "%{min} to %{max}", "%{min} till %{max}", "de %{min} à %{max}", "de %{min} a %{max}",
     "da %{min} a %{max}"},
    {"new_game.bramble_hint",
     "A cheerful mouse: plays bold and fun and cheers every good move.",
     "En glad mus: spelar djärvt och roligt och hejar på varje bra drag.",
     "Une souris joyeuse\u00a0: joue avec audace et plaisir et applaudit chaque bon coup.",
     "Um rato alegre: joga com ousadia e diversão e aplaude cada boa jogada.",
     "Un topo allegro: gioca con audacia e divertimento e applaude ogni bella mossa."},
    {"new_game.kept_out",
     "An Admin has kept you out of games with strangers for now.",
     "En administratör har stängt av dig från spel med främlingar tills vidare.",
     "Un administrateur vous a écarté des parties avec des inconnus pour le moment.",
     "Um administrador afastou-o dos jogos com desconhecidos por agora.",
     "Un amministratore ti ha escluso per ora dalle partite con sconosciuti."},
    {"new_game.kept_out_claims",
     "You lost 3 games with strangers to a claim within 30 days. You can start or join one again on %{day}.",
     "Du förlorade 3 spel med främlingar genom ett anspråk inom 30 dagar. Du kan starta eller gå med i ett igen den "
     "%{day}.",
     "Vous avez perdu 3 parties avec des inconnus sur réclamation en 30 jours. Vous pourrez en lancer ou en "
     "rejoindre une à nouveau le %{day}.",
     "Perdeu 3 jogos com desconhecidos por reclamação em 30 dias. Pode iniciar ou entrar num novamente a %{day}.",
     "Hai perso 3 partite con sconosciuti per reclamo in 30 giorni. Potrai iniziarne o unirti a una di nuovo il "
     "%{day}."},
    {"new_game.kept_out_until",
     "An Admin has kept you out of games with strangers until %{day}.",
     "En administratör har stängt av dig från spel med främlingar till den %{day}.",
     "Un administrateur vous a écarté des parties avec des inconnus jusqu'au %{day}.",
     "Um administrador afastou-o dos jogos com desconhecidos até %{day}.",
     "Un amministratore ti ha escluso dalle partite con sconosciuti fino al %{day}."},
    {"new_game.not_allowed", "%{option}: \"%{value}\" is not allowed", "%{option}: \"%{value}\" är inte tillåtet",
     "%{option}\u00a0: «\u00a0%{value}\u00a0» n'est pas autorisé", "%{option}: \"%{value}\" não é permitido",
     "%{option}: \"%{value}\" non è consentito"},
    {"new_game.off", "Off", "Av", "Désactivé", "Desligado", "Disattivato"},
    {"new_game.on", "On", "På", "Activé", "Ligado", "Attivato"},
    {"new_game.or_choose", "or choose who you play with:", "eller välj vem du spelar med:",
     "ou choisissez avec qui jouer\u00a0:", "ou escolha com quem joga:", "oppure scegli con chi giocare:"},
    {"new_game.play_anyone", "Play with anyone", "Spela med vem som helst", "Jouer avec n'importe qui",
     "Jogar com qualquer pessoa", "Gioca con chiunque"},
    {"new_game.sorrel_hint",
     "A calm owl: plays carefully and as strongly as it can, with a dry word now and then.",
     "En lugn uggla: spelar försiktigt och så starkt den kan, med en torr kommentar då och då.",
     "Une chouette calme\u00a0: joue prudemment et aussi fort que possible, avec un mot pince-sans-rire de temps "
     "en temps.",
     "Uma coruja calma: joga com cuidado e o mais forte que pode, com uma palavra seca de vez em quando.",
     "Un gufo tranquillo: gioca con attenzione e al meglio delle sue forze, con una battuta asciutta ogni tanto."},
    {"new_game.start", "Start game", "Starta spelet", "Lancer la partie", "Iniciar jogo", "Inizia la partita"},
    {"new_game.strength", "Computer strength", "Datorns styrka", "Niveau de l'ordinateur", "Força do computador",
     "Forza del computer"},
    {"new_game.wren_hint",
     "A good sport: plays to win, takes a loss lightly and chats about the game.",
     "En god förlorare: spelar för att vinna, tar en förlust lätt och pratar om spelet.",
     "Beau joueur\u00a0: joue pour gagner, prend une défaite avec légèreté et discute de la partie.",
     "Um bom desportista: joga para ganhar, aceita bem uma derrota e conversa sobre o jogo.",
     "Uno sportivo: gioca per vincere, prende una sconfitta con leggerezza e chiacchiera della partita."},
    {"new_game.wren_month_left",
     "About %{percent}% of this month's AI play is left",
     "Ungefär %{percent}\u00a0% av månadens AI-spel finns kvar",
     "Il reste environ %{percent}\u00a0% du jeu IA de ce mois",
     "Resta cerca de %{percent}% do jogo com IA deste mês",
     "Resta circa il %{percent}% del gioco con l'IA di questo mese"},
    {"new_game.wren_month_spent",
     "This month's AI play is used up: the AI opponents play again from the 1st",
     "Månadens AI-spel är slut: AI-motståndarna spelar igen från den 1:a",
     "Le jeu IA de ce mois est épuisé\u00a0: les adversaires IA rejouent à partir du 1er",
     "O jogo com IA deste mês esgotou-se: os adversários IA voltam a jogar a partir do dia 1",
     "Il gioco con l'IA di questo mese è esaurito: gli avversari IA tornano a giocare dal 1°"},
    {"open.friends_game", "%{name}'s %{game}", "%{name}s %{game}", "%{game} de %{name}", "%{game} de %{name}",
     "%{game} di %{name}"},
    {"open.take", "Take a seat", "Ta en plats", "Prendre une place", "Ocupar um lugar", "Prendi un posto"},
    {"open.you_accept", "House rules you accept: %{rules}", "Husregler du godtar: %{rules}",
     "Règles maison que vous acceptez\u00a0: %{rules}", "Regras da casa que aceita: %{rules}",
     "Regole della casa che accetti: %{rules}"},
    {"settings.version", "Version %{version}", "Version %{version}", "Version %{version}", "Versão %{version}",
     "Versione %{version}"},
};

}  // namespace

// The array is a template argument, so the tables are fixed at compile time, and the span points
// at static data that no caller has to keep alive. A new row needs no change here, only its place
// in the order: "new_game.off" stands before "new_game.on" because f sorts before n, and
// "new_game.kept_out" before "new_game.kept_out_claims" because a key precedes its own extensions.
// Long texts are neighbouring literals that the compiler joins, so each piece carries its own
// space at the break, and a lost comma would merge two languages into one.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::new_game
