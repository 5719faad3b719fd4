/*
 * Supplies the wording for notes and their settings in five languages from one constexpr table. A
 * new row must go at its place in byte order, where "." comes before "_": "notify.friend.title"
 * stands ahead of "notify.friend_accepted.body", and a key such as "settings.badge" ahead of the
 * longer keys it begins. Each translation in a row uses the same placeholders, so renaming one
 * means changing all five texts and whatever fills them in. The label and hint keys named by the
 * switches in the settings header must match rows here letter for letter.
 */
#include "morvane/texts/app_texts.h"

// The texts of notifications: the notes themselves, the settings that steer them and
// the launcher count.

namespace morvane::notify {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"notify.accepted.title", "Invitation accepted", "Inbjudan accepterad", "Invitation acceptée", "Convite aceite",
     "Invito accettato"},
    {"notify.chat.friend", "From %{name}", "Från %{name}", "De %{name}", "De %{name}", "Da %{name}"},
    {"notify.chat.game", "In %{game} with %{with}", "I %{game} med %{with}", "Dans %{game} avec %{with}",
     "Em %{game} com %{with}", "In %{game} con %{with}"},
    {"notify.chat.group", "In %{name}", "I %{name}", "Dans %{name}", "Em %{name}", "In %{name}"},
    {"notify.chat.title", "New message", "Nytt meddelande", "Nouveau message", "Nova mensagem", "Nuovo messaggio"},
    {"notify.friend.body", "%{name} wants to be your Friend", "%{name} vill bli din vän",
     "%{name} veut être votre ami", "%{name} quer ser seu amigo", "%{name} vuole essere tuo amico"},
    {"notify.friend.title", "Friend request", "Vänförfrågan", "Demande d'ami", "Pedido de amizade",
     "Richiesta di amicizia"},
    {"notify.friend_accepted.body", "%{name} accepted your Friend request", "%{name} accepterade din vänförfrågan",
     "%{name} a accepté votre demande d'ami", "%{name} aceitou o seu pedido de amizade",
     "%{name} ha accettato la tua richiesta di amicizia"},
    {"notify.friend_accepted.title", "Friend request accepted", "Vänförfrågan accepterad", "Demande d'ami acceptée",
     "Pedido de amizade aceite", "Richiesta di amicizia accettata"},
    {"notify.invited.title", "Invitation", "Inbjudan", "Invitation", "Convite", "Invito"},
    {"notify.open_begun.body", "Your %{game} has begun.", "Ditt spel %{game} har börjat.",
     "Votre partie de %{game} a commencé.", "O seu jogo de %{game} começou.",
     "La tua partita di %{game} è iniziata."},
    {"notify.open_begun.title", "Someone took your open seat", "Någon tog din lediga plats",
     "Quelqu'un a pris votre place libre", "Alguém ocupou o seu lugar livre", "Qualcuno ha preso il tuo posto libero"},
    {"notify.turn.body", "%{game} with %{with}", "%{game} med %{with}", "%{game} avec %{with}",
     "%{game} com %{with}", "%{game} con %{with}"},
    {"notify.turn.title", "Your turn", "Din tur", "À vous de jouer", "A sua vez", "Tocca a te"},
    {"settings.badge", "Count on the app icon", "Antal på appikonen", "Nombre sur l'icône de l'app",
     "Contagem no ícone da app", "Numero sull'icona dell'app"},
    {"settings.badge.blocked",
     "macOS hides the count: allow notifications with badges for morvane in System Settings.",
     "macOS döljer antalet: tillåt notiser med märken för morvane i Systeminställningar.",
     "macOS masque le nombre : autorisez les notifications avec pastilles pour morvane dans Réglages Système.",
     "O macOS oculta a contagem: permita notificações com indicadores para o morvane nas Definições do Sistema.",
     "macOS nasconde il numero: consenti le notifiche con badge per morvane in Impostazioni di Sistema."},
    {"settings.badge.hint",
     "While morvane is open, its icon shows how many Games and messages wait for you.",
     "Medan morvane är öppet visar ikonen hur många spel och meddelanden som väntar på dig.",
     "Tant que morvane est ouvert, son icône montre combien de parties et de messages vous attendent.",
     "Enquanto o morvane está aberto, o ícone mostra quantos jogos e mensagens esperam por si.",
     "Mentre morvane è aperto, la sua icona mostra quante partite e quanti messaggi ti aspettano."},
    {"settings.badge.open", "Open Notifications", "Öppna Notiser", "Ouvrir Notifications", "Abrir Notificações",
     "Apri Notifiche"},
    {"settings.notify_chat", "Chat messages", "Chattmeddelanden", "Messages de chat", "Mensagens de chat",
     "Messaggi in chat"},
    {"settings.notify_chat.hint",
     "A notification when someone writes to you in a Game, a Friend chat or a Group.",
     "En notis när någon skriver till dig i ett spel, en vänchatt eller en grupp.",
     "Une notification quand quelqu'un vous écrit dans une partie, un chat d'ami ou un groupe.",
     "Uma notificação quando alguém lhe escreve num jogo, num chat de amigo ou num grupo.",
     "Una notifica quando qualcuno ti scrive in una partita, in una chat con un amico o in un gruppo."},
    {"settings.notify_friends", "Friend requests", "Vänförfrågningar", "Demandes d'ami", "Pedidos de amizade",
     "Richieste di amicizia"},
    {"settings.notify_friends.hint",
     "A notification when someone asks to be your Friend.",
     "En notis när någon vill bli din vän.",
     "Une notification quand quelqu'un demande à être votre ami.",
     "Uma notificação quando alguém pede para ser seu amigo.",
     "Una notifica quando qualcuno chiede di essere tuo amico."},
    {"settings.notify_in_app", "In the app", "I appen", "Dans l'app", "Na app", "Nell'app"},
    {"settings.notify_in_app.hint",
     "A note in the corner when a turn arrives while you are in another Game.",
     "En liten ruta i hörnet när det blir din tur medan du är i ett annat spel.",
     "Un message dans le coin quand c'est votre tour alors que vous êtes dans une autre partie.",
     "Um aviso no canto quando chega a sua vez enquanto está noutro jogo.",
     "Un avviso nell'angolo quando tocca a te mentre sei in un'altra partita."},
    {"settings.notify_outside", "Outside the app", "Utanför appen", "Hors de l'app", "Fora da app",
     "Fuori dall'app"},
    {"settings.notify_outside.hint",
     "System notifications for your turns, messages and Friend requests.",
     "Systemnotiser om din tur, meddelanden och vänförfrågningar.",
     "Notifications du système pour vos tours, vos messages et vos demandes d'ami.",
     "Notificações do sistema para as suas vezes, mensagens e pedidos de amizade.",
     "Notifiche di sistema per i tuoi turni, i messaggi e le richieste di amicizia."},
    {"settings.notify_turns", "Your turn", "Din tur", "À vous de jouer", "A sua vez", "Tocca a te"},
    {"settings.notify_turns.hint",
     "A notification when a Game waits for your Move.",
     "En notis när ett spel väntar på ditt drag.",
     "Une notification quand une partie attend votre coup.",
     "Uma notificação quando um jogo espera pela sua jogada.",
     "Una notifica quando una partita aspetta la tua mossa."},
};

}  // namespace

// The span only refers to the tables and does not own them. They are a static member of the
// template instantiated on rows, so the span stays valid after the call returns and the caller has
// nothing to free. A row added above becomes part of that instantiation without a change here.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::notify
