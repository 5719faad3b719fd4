/*
 * Holds the wording of the cards on which operators handle messages from the contact page and
 * requests for an invite, and hands it out as text tables. Each row pairs one key with its five
 * translations, and the prefix before the first point tells the two kinds of card apart. The rows
 * are constant data, turned into tables through a template, so a changed wording takes effect with
 * the next build. Keep the byte order when adding a row: "contact_requests.title" stands before
 * "contact_requests.topic.other" because "i" sorts before "o", whatever the cards' own order of
 * use.
 */
#include "morvane/texts/app_texts.h"

// The texts of the operators' request cards, in the five languages.

namespace morvane::admin {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order.
constexpr texts::Row rows[] = {
    {"contact_requests.answered", "Mark answered", "Markera som besvarat", "Marquer comme traité", "Marcar como respondida", "Segna come risposto"},
    {"contact_requests.copy", "Copy address", "Kopiera adress", "Copier l'adresse", "Copiar endereço", "Copia indirizzo"},
    {"contact_requests.lead",
     "Visitors who wrote on the contact page of morvane. Write back from your own mail, then mark it answered.",
     "Besökare som skrev via kontaktsidan på morvane. Svara från din egen e-post och markera sedan som besvarat.",
     "Des visiteurs qui ont écrit depuis la page de contact d'morvane. Répondez depuis votre propre messagerie, puis marquez le message comme traité.",
     "Visitantes que escreveram na página de contacto do morvane. Responda a partir do seu próprio e-mail e depois marque como respondida.",
     "Visitatori che hanno scritto dalla pagina dei contatti di morvane. Rispondi dalla tua email, poi segna il messaggio come risposto."},
    {"contact_requests.title", "Messages from the site", "Meddelanden från webbplatsen", "Messages du site", "Mensagens do site", "Messaggi dal sito"},
    {"contact_requests.topic.other", "Other", "Annat", "Autre", "Outro", "Altro"},
    {"contact_requests.topic.payment", "Payment", "Betalning", "Paiement", "Pagamento", "Pagamento"},
    {"contact_requests.topic.press", "Press", "Press", "Presse", "Imprensa", "Stampa"},
    {"invite_requests.close", "Close request", "Stäng förfrågan", "Clore la demande", "Fechar pedido", "Chiudi richiesta"},
    {"invite_requests.has_account", "This address already has an Account.", "Den här adressen har redan ett konto.", "Cette adresse a déjà un compte.", "Este endereço já tem uma conta.", "Questo indirizzo ha già un account."},
    {"invite_requests.has_beta_invite", "This address already has a Beta invite waiting.", "Den här adressen har redan en betainbjudan som väntar.", "Cette adresse a déjà une invitation bêta en attente.", "Este endereço já tem um convite beta à espera.", "Questo indirizzo ha già un invito beta in attesa."},
    {"invite_requests.invite", "Invite", "Bjud in", "Inviter", "Convidar", "Invita"},
    {"invite_requests.lead",
     "Visitors to morvane who asked to be let in. Invite gives the address a Beta invite from you.",
     "Besökare på morvane som bad om att få komma in. Bjud in ger adressen en betainbjudan från dig.",
     "Des visiteurs de morvane qui ont demandé à entrer. Inviter donne à l'adresse une invitation bêta de votre part.",
     "Visitantes do morvane que pediram para entrar. Convidar dá ao endereço um convite beta seu.",
     "Visitatori di morvane che hanno chiesto di entrare. Invita dà all'indirizzo un invito beta da parte tua."},
    {"invite_requests.title", "Invite requests", "Inbjudningsförfrågningar", "Demandes d'invitation", "Pedidos de convite", "Richieste di invito"},
};

}  // namespace

// The rows are a template argument, which is why they must stay a constexpr array at namespace
// scope and can't be read or built at run time. The returned span only views static data: it stays
// valid for the whole run, and the caller has nothing to free.
std::span<const texts::Table> request_text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::admin
