/*
 * Holds the chats' words as one constexpr table and hands it out through text_tables. A row is a
 * key followed by its five translations in the order English, Swedish, French, Portuguese,
 * Italian. Names in %{...} are holes to be filled by name, and a row uses the same names in each
 * language, though the words around them may differ: chat.day is "%{day} %{month}" in English and
 * "%{day} de %{month}" in Portuguese. Besides the chat's own labels the table carries the names of
 * the emoji groups and of the twelve months, keyed by number without a leading zero.
 */
#include "morvane/texts/app_texts.h"

// The chats' own texts in the five languages.

namespace morvane::chat {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order.
constexpr texts::Row rows[] = {
    {"chat.day", "%{day} %{month}", "%{day} %{month}", "%{day} %{month}", "%{day} de %{month}", "%{day} %{month}"},
    {"chat.deck.back", "Back to the Chat", "Tillbaka till chatten", "Retour à la discussion", "Voltar à conversa", "Torna alla chat"},
    {"chat.deck.none", "No emoji has that name.", "Ingen emoji heter så.", "Aucun emoji ne porte ce nom.", "Nenhum emoji tem esse nome.", "Nessuna emoji ha quel nome."},
    {"chat.deck.search", "Search by English name", "Sök på engelskt namn", "Rechercher par nom anglais", "Pesquisar pelo nome em inglês", "Cerca per nome inglese"},
    {"chat.extended", "Time extended to %{day}", "Tiden förlängd till %{day}", "Temps prolongé jusqu’au %{day}", "Tempo prorrogado até %{day}", "Tempo esteso fino al %{day}"},
    {"chat.input", "Message", "Meddelande", "Message", "Mensagem", "Messaggio"},
    {"chat.message_deleted", "message deleted", "meddelandet raderat", "message supprimé", "mensagem apagada", "messaggio eliminato"},
    {"chat.messages", "Messages", "Meddelanden", "Messages", "Mensagens", "Messaggi"},
    {"chat.more", "More emojis", "Fler emojier", "Plus d’emojis", "Mais emojis", "Altre emoji"},
    {"chat.more_for", "More emojis for %{name}, %{time}", "Fler emojier till %{name}, %{time}", "Plus d’emojis pour %{name}, %{time}", "Mais emojis para %{name}, %{time}", "Altre emoji per %{name}, %{time}"},
    {"chat.new_game", "New game · %{day}", "Nytt spel · %{day}", "Nouvelle partie · %{day}", "Novo jogo · %{day}", "Nuova partita · %{day}"},
    {"chat.older", "Show older messages", "Visa äldre meddelanden", "Afficher les messages plus anciens", "Mostrar mensagens mais antigas", "Mostra messaggi più vecchi"},
    {"chat.react", "React", "Reagera", "Réagir", "Reagir", "Reagisci"},
    {"chat.react_to", "React to %{name}, %{time}", "Reagera på %{name}, %{time}", "Réagir à %{name}, %{time}", "Reagir a %{name}, %{time}", "Reagisci a %{name}, %{time}"},
    {"chat.send", "Send", "Skicka", "Envoyer", "Enviar", "Invia"},
    {"chat.spoken", "%{name}, %{time}: %{text}", "%{name}, %{time}: %{text}", "%{name}, %{time} : %{text}", "%{name}, %{time}: %{text}", "%{name}, %{time}: %{text}"},
    {"chat.suggestions", "Emoji", "Emojier", "Emojis", "Emojis", "Emoji"},
    {"chat.too_long", "A message can be at most 500 characters", "Ett meddelande kan vara högst 500 tecken", "Un message peut contenir au plus 500 caractères", "Uma mensagem pode ter no máximo 500 caracteres", "Un messaggio può avere al massimo 500 caratteri"},
    {"chat.try_again", "Try again", "Försök igen", "Réessayer", "Tentar novamente", "Riprova"},
    {"chat.who_when", "%{name}, %{time}", "%{name}, %{time}", "%{name}, %{time}", "%{name}, %{time}", "%{name}, %{time}"},
    {"chat.writing", "%{name} is writing...", "%{name} skriver...", "%{name} écrit...", "%{name} está escrevendo...", "%{name} sta scrivendo..."},
    {"chat.you", "You", "Du", "Vous", "Você", "Tu"},
    {"emoji.group.activities", "Activities", "Aktiviteter", "Activités", "Atividades", "Attività"},
    {"emoji.group.flags", "Flags", "Flaggor", "Drapeaux", "Bandeiras", "Bandiere"},
    {"emoji.group.food", "Food and drink", "Mat och dryck", "Nourriture et boissons", "Comida e bebida", "Cibo e bevande"},
    {"emoji.group.nature", "Animals and nature", "Djur och natur", "Animaux et nature", "Animais e natureza", "Animali e natura"},
    {"emoji.group.objects", "Objects", "Föremål", "Objets", "Objetos", "Oggetti"},
    {"emoji.group.people", "People and body", "Människor och kropp", "Personnes et corps", "Pessoas e corpo", "Persone e corpo"},
    {"emoji.group.smileys", "Smileys and emotion", "Smileys och känslor", "Smileys et émotions", "Smileys e emoções", "Faccine ed emozioni"},
    {"emoji.group.symbols", "Symbols", "Symboler", "Symboles", "Símbolos", "Simboli"},
    {"emoji.group.travel", "Travel and places", "Resor och platser", "Voyages et lieux", "Viagens e lugares", "Viaggi e luoghi"},
    {"month.1", "January", "januari", "janvier", "janeiro", "gennaio"},
    {"month.10", "October", "oktober", "octobre", "outubro", "ottobre"},
    {"month.11", "November", "november", "novembre", "novembro", "novembre"},
    {"month.12", "December", "december", "décembre", "dezembro", "dicembre"},
    {"month.2", "February", "februari", "février", "fevereiro", "febbraio"},
    {"month.3", "March", "mars", "mars", "março", "marzo"},
    {"month.4", "April", "april", "avril", "abril", "aprile"},
    {"month.5", "May", "maj", "mai", "maio", "maggio"},
    {"month.6", "June", "juni", "juin", "junho", "giugno"},
    {"month.7", "July", "juli", "juillet", "julho", "luglio"},
    {"month.8", "August", "augusti", "août", "agosto", "agosto"},
    {"month.9", "September", "september", "septembre", "setembro", "settembre"},
};

}  // namespace

// Compiled takes the array itself as a template argument, so rows has to stay constexpr with
// static storage. A new text goes where byte order puts it, not where a reader would count:
// month.10, month.11 and month.12 stand between month.1 and month.2, a key comes before longer
// keys that begin with it, as chat.more before chat.more_for, and chat.message_deleted precedes
// chat.messages because '_' (0x5F) is below 's' (0x73). The 500 in chat.too_long is part of the
// wording, not a hole, so a different limit means editing all five translations.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::chat
