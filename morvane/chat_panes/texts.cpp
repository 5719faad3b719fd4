/*
 * Holds the wording of the chat panes as one constant table and hands it out in compiled form.
 * Each row ties a key to its five translations, and the position in the row decides the language,
 * so a text put in the wrong column would show up under another language. Code elsewhere asks by
 * key: line_text_with uses the "groups.line." keys and name_of uses "groups.someone". Keys and
 * placeholder names therefore have to change on both sides together, and in all five texts of the
 * row: "groups.line.added" is filled from by and name, "groups.line.left" from name alone.
 */
#include "morvane/texts/app_texts.h"

// The texts of the friend and group chat panes in the five languages.

namespace morvane::chat_panes {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French keeps a no-break space
// before "?".
constexpr texts::Row rows[] = {
    {"friends.chat_closed",
     "You are no longer Friends, so this Chat is closed. You can still read it.",
     "Ni är inte längre vänner, så den här chatten är stängd. Du kan fortfarande läsa den.",
     "Vous n’êtes plus amis, cette discussion est donc fermée. Vous pouvez toujours la lire.",
     "Já não são amigos, por isso esta conversa está fechada. Ainda a pode ler.",
     "Non siete più amici, quindi questa chat è chiusa. Puoi ancora leggerla."},
    {"friends.start_game", "Start a Game", "Starta ett spel", "Lancer une partie", "Iniciar um jogo", "Inizia una partita"},
    {"groups.add", "Add a Friend", "Lägg till en vän", "Ajouter un ami", "Adicionar um amigo", "Aggiungi un amico"},
    {"groups.cancel", "Cancel", "Avbryt", "Annuler", "Cancelar", "Annulla"},
    {"groups.leave", "Leave", "Lämna", "Quitter", "Sair", "Esci"},
    {"groups.leave_ask",
     "Leave %{name}? You keep nothing of its Chat.",
     "Lämna %{name}? Du behåller inget av dess chatt.",
     "Quitter %{name}\u00a0? Vous ne gardez rien de sa discussion.",
     "Sair de %{name}? Não fica com nada da conversa.",
     "Uscire da %{name}? Non conservi nulla della sua chat."},
    {"groups.leave_yes", "Leave the Group", "Lämna gruppen", "Quitter le groupe", "Sair do grupo", "Esci dal gruppo"},
    {"groups.line.added", "%{by} added %{name}", "%{by} lade till %{name}", "%{by} a ajouté %{name}", "%{by} adicionou %{name}", "%{by} ha aggiunto %{name}"},
    {"groups.line.left", "%{name} left", "%{name} lämnade gruppen", "%{name} est parti", "%{name} saiu", "%{name} è uscito"},
    {"groups.line.renamed",
     "%{by} renamed the Group to %{name}",
     "%{by} döpte om gruppen till %{name}",
     "%{by} a renommé le groupe en %{name}",
     "%{by} mudou o nome do grupo para %{name}",
     "%{by} ha rinominato il gruppo in %{name}"},
    {"groups.line.unnamed",
     "%{by} took the Group's name away",
     "%{by} tog bort gruppens namn",
     "%{by} a retiré le nom du groupe",
     "%{by} retirou o nome do grupo",
     "%{by} ha tolto il nome al gruppo"},
    {"groups.members", "%{count} members", "%{count} medlemmar", "%{count} membres", "%{count} membros", "%{count} membri"},
    {"groups.members.one", "%{count} member", "%{count} medlem", "%{count} membre", "%{count} membro", "%{count} membro"},
    {"groups.new.name", "Name, if you want one", "Namn, om du vill ha ett", "Nom, si vous en voulez un", "Nome, se quiser um", "Nome, se ne vuoi uno"},
    {"groups.none_to_add",
     "All your Friends are in this Group.",
     "Alla dina vänner är med i den här gruppen.",
     "Tous vos amis sont dans ce groupe.",
     "Todos os seus amigos estão neste grupo.",
     "Tutti i tuoi amici sono in questo gruppo."},
    {"groups.rename", "Rename", "Byt namn", "Renommer", "Mudar o nome", "Rinomina"},
    {"groups.save", "Save", "Spara", "Enregistrer", "Guardar", "Salva"},
    {"groups.someone", "Someone", "Någon", "Quelqu’un", "Alguém", "Qualcuno"},
};

}  // namespace

// The span owns nothing: it points at a static member of the template instantiated on rows, so
// callers need not copy or free it. A new row needs no change here, but it has to go in at its
// sorted place: "groups.leave" stands before "groups.leave_ask", since a key that begins another
// one sorts first, and "groups.new.name" before "groups.none_to_add", since "e" comes before "o".
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::chat_panes
