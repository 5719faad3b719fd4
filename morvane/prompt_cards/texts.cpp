/*
 * Holds the wording of the dashboard's prompt cards as a table fixed at compile time and hands it
 * out as tables through one function. The name card has three bodies, from the plain one to one
 * that names the waiting game, and the e-mails offer has a second title for the turn case. Not all
 * the cards' words are here: the passkey card's add button and the seat offer's hint use keys that
 * begin with "sign_in_methods" and "settings". Marks such as %{name} and %{game} are filled by
 * name, so they must be spelled alike in each language.
 */
#include "morvane/texts/app_texts.h"

// The texts of the dashboard's prompt cards: the name, the passkey offer and the game
// e-mails offer.

namespace morvane::prompt_cards {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"name.choose", "Choose a name", "Välj ett namn", "Choisir un nom", "Escolher um nome", "Scegli un nome"},
    {"name.choose_body",
     "You are \"%{name}\", made from your email address. Choose a name before you play with someone new, or keep "
     "this one.",
     "Du heter \"%{name}\", gjort av din e-postadress. Välj ett namn innan du spelar med någon ny, eller behåll det "
     "här.",
     "Vous êtes «\u00a0%{name}\u00a0», tiré de votre adresse e-mail. Choisissez un nom avant de jouer avec quelqu'un "
     "de nouveau, ou gardez celui-ci.",
     "É \"%{name}\", feito a partir do seu endereço de e-mail. Escolha um nome antes de jogar com alguém novo, ou "
     "mantenha este.",
     "Sei \"%{name}\", ricavato dal tuo indirizzo email. Scegli un nome prima di giocare con qualcuno di nuovo, "
     "oppure tieni questo."},
    {"name.choose_then",
     "Keep \"%{name}\" or choose another name, and your %{game} game goes ahead.",
     "Behåll \"%{name}\" eller välj ett annat namn, så fortsätter ditt spel %{game}.",
     "Gardez «\u00a0%{name}\u00a0» ou choisissez un autre nom, et votre partie de %{game} continue.",
     "Mantenha \"%{name}\" ou escolha outro nome, e o seu jogo de %{game} avança.",
     "Tieni \"%{name}\" o scegli un altro nome, e la tua partita a %{game} prosegue."},
    {"name.choose_then_any",
     "Keep \"%{name}\" or choose another name, and your game goes ahead.",
     "Behåll \"%{name}\" eller välj ett annat namn, så fortsätter ditt spel.",
     "Gardez «\u00a0%{name}\u00a0» ou choisissez un autre nom, et votre partie continue.",
     "Mantenha \"%{name}\" ou escolha outro nome, e o seu jogo avança.",
     "Tieni \"%{name}\" o scegli un altro nome, e la tua partita prosegue."},
    {"name.choose_title",
     "Choose the name other Players see",
     "Välj namnet som andra spelare ser",
     "Choisissez le nom que voient les autres joueurs",
     "Escolha o nome que os outros jogadores veem",
     "Scegli il nome che vedono gli altri giocatori"},
    {"name.keep", "Keep %{name}", "Behåll %{name}", "Garder %{name}", "Manter %{name}", "Tieni %{name}"},
    {"open.emails_offer.hint_turn",
     "An email when it has been your turn for 12 hours and you are away. At most one a day for each Game.",
     "Ett e-postmeddelande när det har varit din tur i 12 timmar och du är borta. Högst ett om dagen för varje spel.",
     "Un e-mail quand c'est votre tour depuis 12 heures et que vous êtes absent. Au plus un par jour pour chaque "
     "partie.",
     "Um e-mail quando é a sua vez há 12 horas e está ausente. No máximo um por dia para cada jogo.",
     "Un'email quando è il tuo turno da 12 ore e sei via. Al massimo una al giorno per ogni partita."},
    {"open.emails_offer.later",
     "You can change this in Settings.",
     "Du kan ändra det under Inställningar.",
     "Vous pouvez changer cela dans les paramètres.",
     "Pode mudar isto nas Definições.",
     "Puoi cambiarlo nelle Impostazioni."},
    {"open.emails_offer.no", "No thanks", "Nej tack", "Non merci", "Não, obrigado", "No, grazie"},
    {"open.emails_offer.title",
     "Get an email when someone takes your seat?",
     "Få ett e-postmeddelande när någon tar din plats?",
     "Recevoir un e-mail quand quelqu'un prend votre place\u00a0?",
     "Receber um e-mail quando alguém ocupar o seu lugar?",
     "Ricevere un'email quando qualcuno prende il tuo posto?"},
    {"open.emails_offer.title_turn",
     "Get an email when it is your turn and you are away?",
     "Få ett e-postmeddelande när det är din tur och du är borta?",
     "Recevoir un e-mail quand c'est votre tour et que vous êtes absent\u00a0?",
     "Receber um e-mail quando for a sua vez e estiver ausente?",
     "Ricevere un'email quando è il tuo turno e sei via?"},
    {"open.emails_offer.yes", "Email me", "Mejla mig", "M'envoyer un e-mail", "Enviar-me e-mail", "Mandami un'email"},
    {"passkey.not_now", "Not now", "Inte nu", "Pas maintenant", "Agora não", "Non ora"},
    {"passkey.offer_body",
     "A passkey signs you in on this device without a password or an email link.",
     "En nyckel loggar in dig på den här enheten utan lösenord eller e-postlänk.",
     "Une clé d'accès vous connecte sur cet appareil sans mot de passe ni lien par e-mail.",
     "Uma chave de acesso inicia sessão neste dispositivo sem palavra-passe nem ligação por e-mail.",
     "Una passkey ti fa accedere su questo dispositivo senza password né link via email."},
    {"passkey.offer_title",
     "Sign in with Face ID next time",
     "Logga in med Face ID nästa gång",
     "Connectez-vous avec Face ID la prochaine fois",
     "Inicie sessão com o Face ID da próxima vez",
     "Accedi con Face ID la prossima volta"},
};

}  // namespace

// Passes the array as a template argument, so it has to keep static storage at namespace scope;
// the span views a static member and stays valid after the return. Long texts above are written as
// adjacent literals that the compiler joins into one field. The first piece has to keep its
// closing space, and a comma between the pieces would make them two fields and push the later
// languages out of place. French also has no-break spaces inside its « » marks, so a line cannot
// break between a mark and the name. Other modules can have a function of this name in their own
// namespace.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::prompt_cards
