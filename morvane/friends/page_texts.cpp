#include "morvane/texts/app_texts.h"

// The texts of the friends page itself, in the five languages.

namespace morvane::friends {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French keeps a no-break space
// before "?", "!" and ":".
constexpr texts::Row rows[] = {
    {"friends.former", "Former Friends", "Tidigare vänner", "Anciens amis", "Antigos amigos", "Ex amici"},
    {"friends.none", "No Friends yet", "Inga vänner än", "Pas encore d'amis", "Ainda sem amigos", "Ancora nessun amico"},
    {"friends.pick",
     "Pick a Friend to chat with them, or an invite under Waiting to join to see it here.",
     "Välj en vän för att chatta, eller en inbjudan under Väntar på att gå med för att se den här.",
     "Choisissez un ami pour discuter avec lui, ou une invitation sous En attente d'inscription pour la voir ici.",
     "Escolha um amigo para conversar, ou um convite em À espera de entrar para o ver aqui.",
     "Scegli un amico per chattare, o un invito in In attesa di iscrizione per vederlo qui."},
};

}  // namespace

std::span<const texts::Table> page_text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::friends
