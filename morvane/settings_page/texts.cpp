/*
 * Holds the settings page's wording in five languages as one constant table and hands it out
 * through text_tables(). A row is a key followed by its texts in a fixed column order, so a text
 * in the wrong place would show in another language. Long texts are split into adjacent literals,
 * which the compiler joins with nothing between them: the blank at the end of a piece is the only
 * space there. Byte order puts "." before "_", so "settings.push.install" comes before
 * "settings.push_ended", and a plain "settings.push" comes before both.
 */
#include "morvane/texts/app_texts.h"

// The texts of the settings page.

namespace morvane::settings_page {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"game_menu.hint",
     "A game's name, settings and house rules are in its menu: right click it in the list of games.",
     "Ett spels namn, inställningar och husregler finns i dess meny: högerklicka på det i listan över spel.",
     "Le nom, les réglages et les règles maison d'un jeu sont dans son menu\u00a0: faites un clic droit dessus dans "
     "la liste des jeux.",
     "O nome, as definições e as regras da casa de um jogo estão no seu menu: clique com o botão direito na lista "
     "de jogos.",
     "Nome, impostazioni e regole della casa di un gioco sono nel suo menu: fai clic destro su di esso nell'elenco "
     "dei giochi."},
    {"settings.ai_opponents", "AI opponents", "AI-motståndare", "Adversaires IA", "Adversários de IA", "Avversari IA"},
    {"settings.app", "App", "App", "Application", "Aplicação", "App"},
    {"settings.beta_tester", "Beta tester", "Betatestare", "Bêta-testeur", "Testador beta", "Beta tester"},
    {"settings.game_emails",
     "Emails about Games with strangers",
     "E-post om spel med främlingar",
     "E-mails sur les parties avec des inconnus",
     "E-mails sobre jogos com desconhecidos",
     "Email sulle partite con sconosciuti"},
    {"settings.game_emails.hint",
     "An email when your open seat is taken while you are away, and when it has been your turn for 12 hours. At "
     "most one a day for each Game.",
     "Ett mejl när din öppna plats tas medan du är borta, och när det har varit din tur i 12 timmar. Högst ett om "
     "dagen för varje spel.",
     "Un e-mail quand votre place libre est prise pendant votre absence, et quand c'est votre tour depuis 12 "
     "heures. Au plus un par jour pour chaque partie.",
     "Um e-mail quando o seu lugar livre é ocupado enquanto está fora, e quando é a sua vez há 12 horas. No máximo "
     "um por dia para cada jogo.",
     "Un'email quando il tuo posto libero viene preso mentre sei via, e quando è il tuo turno da 12 ore. Al massimo "
     "una al giorno per ogni partita."},
    {"settings.notifications", "Notifications", "Aviseringar", "Notifications", "Notificações", "Notifiche"},
    {"settings.push",
     "Notifications on this device",
     "Aviseringar på den här enheten",
     "Notifications sur cet appareil",
     "Notificações neste dispositivo",
     "Notifiche su questo dispositivo"},
    {"settings.push.denied",
     "Notifications are blocked for morvane. Allow them in this browser's or phone's settings, then come back here.",
     "Aviseringar är blockerade för morvane. Tillåt dem i webbläsarens eller telefonens inställningar och kom sedan "
     "tillbaka hit.",
     "Les notifications sont bloquées pour morvane. Autorisez-les dans les réglages de ce navigateur ou de ce "
     "téléphone, puis revenez ici.",
     "As notificações estão bloqueadas para o morvane. Permita-as nas definições deste navegador ou telemóvel e "
     "volte aqui.",
     "Le notifiche sono bloccate per morvane. Consentile nelle impostazioni di questo browser o telefono, poi torna "
     "qui."},
    {"settings.push.failed",
     "This browser did not turn notifications on. Try again, or reopen morvane and try once more.",
     "Webbläsaren slog inte på aviseringar. Försök igen, eller öppna morvane på nytt och försök en gång till.",
     "Ce navigateur n'a pas activé les notifications. Réessayez, ou rouvrez morvane et essayez encore une fois.",
     "Este navegador não ativou as notificações. Tente de novo, ou reabra o morvane e tente mais uma vez.",
     "Questo browser non ha attivato le notifiche. Riprova, oppure riapri morvane e prova ancora una volta."},
    {"settings.push.hint",
     "A notification here when it is your turn, a game ends or someone asks to be friends, even with morvane closed.",
     "En avisering här när det är din tur, ett spel slutar eller någon vill bli vän, även när morvane är stängt.",
     "Une notification ici quand c'est votre tour, qu'une partie se termine ou que quelqu'un demande à être ami, "
     "même morvane fermé.",
     "Uma notificação aqui quando é a sua vez, um jogo termina ou alguém pede para ser amigo, mesmo com o morvane "
     "fechado.",
     "Una notifica qui quando è il tuo turno, una partita finisce o qualcuno chiede l'amicizia, anche con morvane "
     "chiuso."},
    {"settings.push.install",
     "To get notifications on this iPhone, add morvane to your Home Screen: tap Share, then Add to Home Screen, and "
     "open it from there.",
     "För att få aviseringar på den här iPhonen lägger du till morvane på hemskärmen: tryck på Dela, sedan Lägg "
     "till på hemskärmen, och öppna den därifrån.",
     "Pour recevoir des notifications sur cet iPhone, ajoutez morvane à votre écran d'accueil\u00a0: touchez "
     "Partager, puis Sur l'écran d'accueil, et ouvrez-le depuis là.",
     "Para receber notificações neste iPhone, adicione o morvane ao ecrã principal: toque em Partilhar, depois em "
     "Adicionar ao ecrã principal, e abra-o a partir daí.",
     "Per ricevere notifiche su questo iPhone, aggiungi morvane alla schermata Home: tocca Condividi, poi Aggiungi "
     "alla schermata Home, e aprilo da lì."},
    {"settings.push_ended", "A game ended", "Ett spel tog slut", "Une partie est terminée", "Um jogo terminou",
     "Una partita è finita"},
    {"settings.push_friends", "Friend requests", "Vänförfrågningar", "Demandes d'ami", "Pedidos de amizade",
     "Richieste di amicizia"},
    {"settings.push_kinds",
     "Sent to this device",
     "Skickas till den här enheten",
     "Envoyé à cet appareil",
     "Enviado para este dispositivo",
     "Inviato a questo dispositivo"},
    {"settings.push_turns", "Your turn", "Din tur", "À vous de jouer", "A sua vez", "Il tuo turno"},
    {"settings.title", "Settings", "Inställningar", "Réglages", "Definições", "Impostazioni"},
    {"settings.updates", "Updates", "Uppdateringar", "Mises à jour", "Atualizações", "Aggiornamenti"},
    {"settings.wren_talks.hint",
     "When off, an AI opponent only writes in the chat when you speak to it, in every game you are in.",
     "När det är av skriver en AI-motståndare bara i chatten när du talar till den, i alla spel du är med i.",
     "Désactivé, un adversaire IA n'écrit dans la discussion que si vous lui parlez, dans chaque partie où vous "
     "êtes.",
     "Desligado, um adversário de IA só escreve no chat quando fala com ele, em todos os jogos em que está.",
     "Se disattivato, un avversario IA scrive nella chat solo quando gli parli, in ogni partita in cui sei."},
};

}  // namespace

// The rows are a template argument, which is why they must be a constant with static storage
// rather than a local or a value built at run time. The span owns nothing: it points at a static
// member of that instantiation, so it stays valid after the call and the caller has nothing to
// free. A new row added to the array above needs no change here.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::settings_page
