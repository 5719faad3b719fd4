/*
 * Holds the profile page's wording as a table fixed at compile time, one row for a text and one
 * column for a language, and hands it out as tables through a single function. Marks such as
 * %{count} are filled by name, so a translation may place them where its grammar wants, but has to
 * spell them as the English does. A text with a count has a second row ending in ".one" for the
 * singular: Swedish has "vunna" for several and "vunnen" for one, though English says "won" in
 * both. The month names are one comma-separated text, so each language needs its twelve names in
 * calendar order.
 */
#include "morvane/texts/app_texts.h"

// The profile page's texts.

namespace morvane::profile {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order.
constexpr texts::Row rows[] = {
    {"profile.best", "Best", "Bästa", "Meilleur", "Melhor", "Migliore"},
    {"profile.cancel", "Cancel", "Avbryt", "Annuler", "Cancelar", "Annulla"},
    {"profile.change", "Change", "Ändra", "Modifier", "Alterar", "Cambia"},
    {"profile.copied", "Player id copied", "Spelar-id kopierat", "Identifiant de joueur copié", "Id de jogador copiado", "Id giocatore copiato"},
    {"profile.copy", "Copy", "Kopiera", "Copier", "Copiar", "Copia"},
    {"profile.date", "%{day} %{month} %{year}", "%{day} %{month} %{year}", "%{day} %{month} %{year}", "%{day} de %{month} de %{year}", "%{day} %{month} %{year}"},
    {"profile.drawn", "Drawn", "Oavgjorda", "Nulles", "Empates", "Pareggi"},
    {"profile.favorites", "Favorite games", "Favoritspel", "Jeux favoris", "Jogos favoritos", "Giochi preferiti"},
    {"profile.favorites.none", "Star a game to make it a favorite.", "Stjärnmärk ett spel för att göra det till en favorit.", "Mettez une étoile à un jeu pour en faire un favori.", "Marque um jogo com uma estrela para o tornar favorito.", "Metti una stella a un gioco per renderlo preferito."},
    {"profile.first_day", "1", "1", "1er", "1", "1º"},
    {"profile.loading", "Loading the Profile", "Läser in profilen", "Chargement du profil", "A carregar o perfil", "Caricamento del profilo"},
    {"profile.lost", "Lost", "Förlorade", "Perdues", "Perdidos", "Perse"},
    {"profile.months", "January,February,March,April,May,June,July,August,September,October,November,December", "januari,februari,mars,april,maj,juni,juli,augusti,september,oktober,november,december", "janvier,février,mars,avril,mai,juin,juillet,août,septembre,octobre,novembre,décembre", "janeiro,fevereiro,março,abril,maio,junho,julho,agosto,setembro,outubro,novembro,dezembro", "gennaio,febbraio,marzo,aprile,maggio,giugno,luglio,agosto,settembre,ottobre,novembre,dicembre"},
    {"profile.n_best", "best %{score}", "bästa %{score}", "meilleur %{score}", "melhor %{score}", "migliore %{score}"},
    {"profile.n_drawn", "%{count} drawn", "%{count} oavgjorda", "%{count} nulles", "%{count} empatados", "%{count} pareggiate"},
    {"profile.n_drawn.one", "%{count} drawn", "%{count} oavgjord", "%{count} nulle", "%{count} empatado", "%{count} pareggiata"},
    {"profile.n_lost", "%{count} lost", "%{count} förlorade", "%{count} perdues", "%{count} perdidos", "%{count} perse"},
    {"profile.n_lost.one", "%{count} lost", "%{count} förlorad", "%{count} perdue", "%{count} perdido", "%{count} persa"},
    {"profile.n_played", "%{count} played", "%{count} spelade", "%{count} jouées", "%{count} jogados", "%{count} giocate"},
    {"profile.n_played.one", "%{count} played", "%{count} spelad", "%{count} jouée", "%{count} jogado", "%{count} giocata"},
    {"profile.n_won", "%{count} won", "%{count} vunna", "%{count} gagnées", "%{count} ganhos", "%{count} vinte"},
    {"profile.n_won.one", "%{count} won", "%{count} vunnen", "%{count} gagnée", "%{count} ganho", "%{count} vinta"},
    {"profile.name_placeholder", "Player name", "Spelarnamn", "Nom de joueur", "Nome de jogador", "Nome giocatore"},
    {"profile.name_rules", "3 to 20 characters: letters, digits, spaces, - and _. You can change it once every 30 days.", "3 till 20 tecken: bokstäver, siffror, mellanslag, - och _. Du kan ändra det en gång var 30:e dag.", "3 à 20 caractères\u00a0: lettres, chiffres, espaces, - et _. Vous pouvez le modifier une fois tous les 30 jours.", "3 a 20 caracteres: letras, algarismos, espaços, - e _. Pode alterá-lo uma vez a cada 30 dias.", "Da 3 a 20 caratteri: lettere, cifre, spazi, - e _. Puoi cambiarlo una volta ogni 30 giorni."},
    {"profile.name_wait", "You can change it again on %{date}.", "Du kan ändra det igen den %{date}.", "Vous pourrez le modifier à nouveau le %{date}.", "Pode alterá-lo novamente a %{date}.", "Potrai cambiarlo di nuovo il %{date}."},
    {"profile.others_see", "What others see", "Vad andra ser", "Ce que voient les autres", "O que os outros veem", "Cosa vedono gli altri"},
    {"profile.others_see.hint", "Your Friends and the Players you share a Game with can open your Profile.", "Dina vänner och spelarna du delar ett spel med kan öppna din profil.", "Vos amis et les joueurs avec qui vous partagez une partie peuvent ouvrir votre profil.", "Os seus amigos e os jogadores com quem partilha um jogo podem abrir o seu perfil.", "I tuoi amici e i giocatori con cui condividi una partita possono aprire il tuo profilo."},
    {"profile.picture", "Picture", "Bild", "Photo", "Imagem", "Immagine"},
    {"profile.picture.fetching", "Fetching the picture", "Hämtar bilden", "Récupération de la photo", "A obter a imagem", "Recupero dell'immagine"},
    {"profile.picture.google", "Google", "Google", "Google", "Google", "Google"},
    {"profile.picture.google.hint", "The picture of your Google account", "Bilden på ditt Google-konto", "La photo de votre compte Google", "A imagem da sua conta Google", "L'immagine del tuo account Google"},
    {"profile.picture.google_missing", "Your Google picture is offered when Google is one of your sign-in methods.", "Din Google-bild erbjuds när Google är ett av dina inloggningssätt.", "Votre photo Google est proposée lorsque Google fait partie de vos moyens de connexion.", "A sua imagem do Google é oferecida quando o Google é um dos seus métodos de início de sessão.", "La tua immagine Google è offerta quando Google è uno dei tuoi metodi di accesso."},
    {"profile.picture.gravatar", "Gravatar", "Gravatar", "Gravatar", "Gravatar", "Gravatar"},
    {"profile.picture.gravatar.hint", "The picture of your email address at gravatar.com", "Bilden för din e-postadress på gravatar.com", "La photo de votre adresse e-mail sur gravatar.com", "A imagem do seu endereço de e-mail em gravatar.com", "L'immagine del tuo indirizzo email su gravatar.com"},
    {"profile.picture.initial", "Initial letter", "Begynnelsebokstav", "Initiale", "Inicial", "Iniziale"},
    {"profile.picture.initial.hint", "The first letter of your Player name", "Första bokstaven i ditt spelarnamn", "La première lettre de votre nom de joueur", "A primeira letra do seu nome de jogador", "La prima lettera del tuo nome giocatore"},
    {"profile.picture.note", "We keep our own copy, so other Players never contact Gravatar or Google. Apple gives no picture.", "Vi sparar en egen kopia, så andra spelare kontaktar aldrig Gravatar eller Google. Apple ger ingen bild.", "Nous gardons notre propre copie, les autres joueurs ne contactent donc jamais Gravatar ni Google. Apple ne fournit pas de photo.", "Guardamos a nossa própria cópia, por isso os outros jogadores nunca contactam o Gravatar nem o Google. A Apple não fornece imagem.", "Conserviamo una nostra copia, così gli altri giocatori non contattano mai Gravatar o Google. Apple non fornisce immagini."},
    {"profile.picture.remove", "Remove picture", "Ta bort bilden", "Retirer la photo", "Remover imagem", "Rimuovi immagine"},
    {"profile.picture.report", "Report picture", "Anmäl bilden", "Signaler la photo", "Denunciar imagem", "Segnala immagine"},
    {"profile.picture.reported", "Picture reported. An admin will look at it.", "Bilden är anmäld. En administratör tittar på den.", "Photo signalée. Un administrateur va l'examiner.", "Imagem denunciada. Um administrador vai analisá-la.", "Immagine segnalata. Un amministratore la esaminerà."},
    {"profile.picture.upload", "Your own picture", "Egen bild", "Votre propre photo", "A sua própria imagem", "La tua immagine"},
    {"profile.picture.upload.hint", "Choose a JPEG or PNG file", "Välj en JPEG- eller PNG-fil", "Choisissez un fichier JPEG ou PNG", "Escolha um ficheiro JPEG ou PNG", "Scegli un file JPEG o PNG"},
    {"profile.picture.upload.note", "A picture you upload is cut square and kept without its location or camera details. Other Players can report it.", "En bild du laddar upp beskärs kvadratisk och sparas utan plats- eller kamerauppgifter. Andra spelare kan anmäla den.", "Une photo que vous envoyez est recadrée au carré et conservée sans sa position ni les détails de l'appareil. Les autres joueurs peuvent la signaler.", "Uma imagem que envie é cortada em quadrado e guardada sem a localização nem os dados da câmara. Os outros jogadores podem denunciá-la.", "Un'immagine che carichi viene ritagliata quadrata e conservata senza posizione né dati della fotocamera. Gli altri giocatori possono segnalarla."},
    {"profile.picture.upload.prompt", "Choose a picture", "Välj en bild", "Choisissez une photo", "Escolha uma imagem", "Scegli un'immagine"},
    {"profile.picture.uploading", "Uploading the picture", "Laddar upp bilden", "Envoi de la photo", "A enviar a imagem", "Caricamento dell'immagine"},
    {"profile.played", "Played", "Spelade", "Jouées", "Jogados", "Giocate"},
    {"profile.player_id", "Player id", "Spelar-id", "Identifiant de joueur", "Id de jogador", "Id giocatore"},
    {"profile.preview", "See it as others do", "Se den som andra gör", "La voir comme les autres", "Ver como os outros veem", "Guardalo come gli altri"},
    {"profile.preview_note", "This is what your Friends and the Players in your Games see.", "Så här ser dina vänner och spelarna i dina spel den.", "Voici ce que voient vos amis et les joueurs de vos parties.", "É isto que os seus amigos e os jogadores dos seus jogos veem.", "Ecco cosa vedono i tuoi amici e i giocatori delle tue partite."},
    {"profile.save", "Save", "Spara", "Enregistrer", "Guardar", "Salva"},
    {"profile.stats", "Stats", "Statistik", "Statistiques", "Estatísticas", "Statistiche"},
    {"profile.stats.none_yet", "When a game of yours has ended, its stats show here.", "När ett av dina spel har avslutats visas dess statistik här.", "Quand une de vos parties est terminée, ses statistiques s'affichent ici.", "Quando um jogo seu terminar, as estatísticas aparecem aqui.", "Quando una tua partita è finita, le sue statistiche compaiono qui."},
    {"profile.stats.not_shared", "%{name} shares no stats.", "%{name} delar ingen statistik.", "%{name} ne partage aucune statistique.", "%{name} não partilha estatísticas.", "%{name} non condivide statistiche."},
    {"profile.stats.per_game", "Stats, per game", "Statistik per spel", "Statistiques par jeu", "Estatísticas por jogo", "Statistiche per gioco"},
    {"profile.together", "Games together", "Spel tillsammans", "Parties ensemble", "Jogos em conjunto", "Partite insieme"},
    {"profile.together.finished_many", "%{count} finished games together", "%{count} avslutade spel tillsammans", "%{count} parties terminées ensemble", "%{count} jogos terminados em conjunto", "%{count} partite finite insieme"},
    {"profile.together.finished_many.one", "%{count} finished game together", "%{count} avslutat spel tillsammans", "%{count} partie terminée ensemble", "%{count} jogo terminado em conjunto", "%{count} partita finita insieme"},
    {"profile.try_again", "Try again", "Försök igen", "Réessayer", "Tentar novamente", "Riprova"},
    {"profile.win_rate", "Win rate", "Vinstandel", "Taux de victoire", "Taxa de vitórias", "Vittorie %"},
    {"profile.won", "Won", "Vunna", "Gagnées", "Ganhos", "Vinte"},
};

}  // namespace

// The array itself is the template argument, which needs an object with static storage, so the
// rows have to stay at namespace scope. The span only views the tables and owns nothing; they are
// a static member, so it stays valid after the return. A new text needs a row and no change here,
// but its place follows byte order, where "." comes before "_" and both before small letters:
// "profile.picture.google.hint" stands before "profile.picture.google_missing", and
// "profile.n_won.one" before "profile.name_placeholder". The date row shows why marks go by name:
// 3, março and 2024 give "3 de março de 2024" in Portuguese.
std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::profile
