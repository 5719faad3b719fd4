/*
 * Holds the wording behind keys that the rules, info, own-name, house-rules and characters code
 * asks for. Each row is a key, then its text in English, Swedish, French, Portuguese and Italian,
 * so a text in the wrong position would show in the wrong language. Callers fill the %{...} marks
 * by name: info.date gets day, month and year, info.players_range gets min and max, and
 * house_rules.for gets the name. A mark's spelling has to match the caller in each language, while
 * its place may differ, as in the Portuguese date with its added "de".
 */
#include "morvane/texts/app_texts.h"

// The texts of the pages of one game type and of the AI characters dialog.

namespace morvane::game_type {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr texts::Row rows[] = {
    {"characters.intro",
     "They are AI opponents. Pick one for an empty seat when you start a game: it plays its turns and chats about "
     "the game, each in its own way. They play through Claude, Anthropic's AI, and are always marked as AI. They are "
     "friends: Wren and Bramble tease each other, and both ask Sorrel for advice.",
     "De är AI-motståndare. Välj en till en tom plats när du startar ett spel: den spelar sina drag och pratar om "
     "spelet, var och en på sitt sätt. De spelar genom Claude, Anthropics AI, och är alltid märkta som AI. De är "
     "vänner: Wren och Bramble retas med varandra, och båda ber Sorrel om råd.",
     "Ce sont des adversaires IA. Choisissez-en un pour une place vide quand vous lancez une partie\u00a0: il joue "
     "ses tours et parle de la partie, chacun à sa façon. Ils jouent grâce à Claude, l'IA d'Anthropic, et sont "
     "toujours signalés comme IA. Ils sont amis\u00a0: Wren et Bramble se taquinent, et tous deux demandent conseil "
     "à Sorrel.",
     "São adversários de IA. Escolha um para um lugar vazio quando começar um jogo: joga as suas vezes e conversa "
     "sobre o jogo, cada um à sua maneira. Jogam através do Claude, a IA da Anthropic, e estão sempre marcados como "
     "IA. São amigos: o Wren e o Bramble provocam-se um ao outro, e ambos pedem conselho ao Sorrel.",
     "Sono avversari IA. Scegline uno per un posto vuoto quando inizi una partita: gioca i suoi turni e chiacchiera "
     "della partita, ognuno a modo suo. Giocano tramite Claude, l'IA di Anthropic, e sono sempre segnalati come IA. "
     "Sono amici: Wren e Bramble si punzecchiano, ed entrambi chiedono consiglio a Sorrel."},
    {"characters.title",
     "Who are Wren, Bramble and Sorrel?",
     "Vilka är Wren, Bramble och Sorrel?",
     "Qui sont Wren, Bramble et Sorrel\u00a0?",
     "Quem são o Wren, o Bramble e o Sorrel?",
     "Chi sono Wren, Bramble e Sorrel?"},
    {"house_rules.change", "Change", "Ändra", "Modifier", "Alterar", "Modifica"},
    {"house_rules.for",
     "House rules for %{name}",
     "Husregler för %{name}",
     "Règles maison pour %{name}",
     "Regras da casa para %{name}",
     "Regole della casa per %{name}"},
    {"house_rules.hint",
     "A game you start is played by these. Anyone you invite whose own house rules differ is asked to accept them "
     "first.",
     "Ett spel du startar spelas efter dessa. Den du bjuder in vars egna husregler skiljer sig ombeds godta dem "
     "först.",
     "Les parties que vous lancez suivent ces règles. Toute personne invitée dont les règles maison diffèrent doit "
     "d'abord les accepter.",
     "Os jogos que começa seguem estas regras. Quem convidar e tiver regras da casa diferentes tem de as aceitar "
     "primeiro.",
     "Le partite che inizi seguono queste regole. Chi inviti e ha regole della casa diverse deve prima accettarle."},
    {"info.date", "%{day} %{month} %{year}", "%{day} %{month} %{year}", "%{day} %{month} %{year}",
     "%{day} de %{month} de %{year}", "%{day} %{month} %{year}"},
    {"info.failed",
     "What's new could not be fetched",
     "Nyheterna kunde inte hämtas",
     "Les nouveautés n'ont pas pu être récupérées",
     "Não foi possível obter as novidades",
     "Impossibile recuperare le novità"},
    {"info.loading", "Loading what's new", "Läser in nyheterna", "Chargement des nouveautés", "A carregar as novidades",
     "Caricamento delle novità"},
    {"info.players", "Players", "Spelare", "Joueurs", "Jogadores", "Giocatori"},
    {"info.players_range", "%{min} to %{max}", "%{min} till %{max}", "%{min} à %{max}", "%{min} a %{max}",
     "da %{min} a %{max}"},
    {"info.version", "Version", "Version", "Version", "Versão", "Versione"},
    {"info.whats_new", "What's new", "Nyheter", "Nouveautés", "Novidades", "Novità"},
    {"own_names.field", "Your name for this game", "Ditt namn på spelet", "Votre nom pour ce jeu",
     "O seu nome para este jogo", "Il tuo nome per questo gioco"},
    {"own_names.hint",
     "Only you see the names you give here, on every device you sign in on. Leave a field empty to use the game's "
     "own name.",
     "Bara du ser namnen du ger här, på alla enheter du loggar in på. Lämna ett fält tomt för att använda spelets "
     "eget namn.",
     "Vous seul voyez les noms donnés ici, sur chaque appareil où vous vous connectez. Laissez un champ vide pour "
     "garder le nom du jeu.",
     "Só você vê os nomes que dá aqui, em todos os dispositivos onde inicia sessão. Deixe um campo vazio para usar "
     "o nome do próprio jogo.",
     "Solo tu vedi i nomi che dai qui, su ogni dispositivo da cui accedi. Lascia un campo vuoto per usare il nome "
     "del gioco."},
    {"rules.failed",
     "The rules could not be fetched",
     "Reglerna kunde inte hämtas",
     "Les règles n'ont pas pu être récupérées",
     "Não foi possível obter as regras",
     "Impossibile recuperare le regole"},
};

}  // namespace

// The rows are a template argument, so the array has to be constexpr with static storage, as it is
// at namespace scope; a table filled at run time would not compile here. The span only points at
// the tables, which are static members of that instantiation, so a caller may keep it and has
// nothing to free. A new text needs only a row above, put in at its key's sorted place: a key that
// begins another comes first, as info.players does before info.players_range.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::game_type
