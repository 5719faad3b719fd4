// The app's release notes in French, newest first, as compiled into the program.

#include <string_view>

namespace morvane::whats_new {

// Supplies the French wording of the notes as a constant view over a string literal, parallel to
// NOTES_EN: the same versions in the same order, with the same dates and the same sequence of tags
// in each section. A release added to one text therefore needs its counterpart here to keep the
// two aligned. The view owns nothing and needs no cleanup, because the literal lasts for the whole
// run. As with the English constant, the extern declaration has to precede the definition, or the
// const would be private to this source file and references from others would not link.
extern const std::string_view NOTES_FR;

// Only the title and the sentences are translated. The "##" headings and the bracketed tags keep
// the exact spelling of the English text, so a tag such as [fix] or [house-rule] can be matched
// the same way in both; translating one would break that match. Lengths and offsets in the view
// count bytes, not letters: in UTF-8 "é" takes two bytes, so "fermée" is six letters but seven
// bytes, and a cut at an arbitrary offset can split a character. Cutting at a newline, a space or
// a bracket avoids this, since those ASCII bytes never occur inside a multi-byte UTF-8 character.
const std::string_view NOTES_FR = R"md(# Nouveautés de morvane

## 0.39.0 (2026-12-21)

- [new] Les personnages s'habillent selon la saison et les fêtes.
- [new] Un écran de mise à jour indique comment cette copie reçoit les nouvelles versions.
- [new] L'en-tête propose une version plus récente dès sa sortie.
- [new] Les jeux qui demandent une application plus récente sont signalés dans les listes.
- [new] Les nouveautés de l'application s'affichent une fois après une mise à jour.
- [look] Les tuiles à lettre gardent une couleur par jeu.
- [fix] Les messages d'erreur s'affichent maintenant dans votre langue.

## 0.38.1 (2026-12-18)

- [fix] Les photos des amis ne disparaissent plus après un changement de nom.
- [fix] Le tableau de bord garde ses filtres après une nouvelle connexion.
- [fix] Les logos qui n'ont pas pu se charger sont redemandés.

## 0.38.0 (2026-12-18)

- [new] Ajoutez une étoile à un jeu pour le placer en tête de Commencer une nouvelle partie.
- [new] Filtrez vos parties par ami.
- [new] Filtrez vos parties par jeu.
- [new] Un bouton efface tous les filtres.
- [look] La rangée de filtres se trouve au-dessus des listes de parties.
- [fix] Les parties terminées ne s'affichent plus comme en attente.

## 0.37.1 (2026-12-18)

- [fix] Les liens vers une partie l'ouvrent même pendant le chargement des listes.
- [fix] Un second lancement transmet son lien à l'application déjà ouverte.

## 0.37.0 (2026-12-17)

- [new] Ouvrez une partie directement depuis un lien dans un message.
- [new] Les liens vers des amis ouvrent leur discussion.
- [new] Un lien vers une partie d'un autre compte le signale.
- [look] Les notifications s'empilent proprement dans le coin.
- [fix] La fenêtre se souvient de sa taille sur chaque écran.

## 0.36.0 (2026-12-16)

- [new] Velthorn rejoint les jeux.
- [new] Les tuiles de Velthorn peuvent être tournées avant d'être posées.
- [new] Les joueurs ordinateur apprennent Velthorn.
- [look] Les plateaux de Velthorn montrent nettement leurs bords.
- [fix] Les points de Velthorn sont comptés à la fin de chaque manche.

## 0.35.0 (2026-12-15)

- [new] Saltmere rejoint les jeux.
- [new] Saltmere se joue de deux à quatre joueurs.
- [new] Les joueurs ordinateur apprennent Saltmere.
- [new] Les règles s'ouvrent depuis le menu du jeu.
- [look] Les marées de Saltmere montent et descendent en douceur.
- [fix] Une partie lancée depuis le menu d'un ami lui donne une place.

## 0.34.0 (2026-12-15)

- [new] Kilnbrook rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Kilnbrook.
- [new] Kilnbrook montre quels fours sont encore froids.
- [new] Chaque jeu a une page d'infos avec ses changements.
- [look] Kilnbrook brille là où une pièce vient d'être cuite.
- [fix] Les noms de joueur longs ne poussent plus la barre de tour.

## 0.33.1 (2026-12-14)

- [fix] Furrowmead ne saute plus un joueur après une récolte.
- [fix] Le replay de Furrowmead montre chaque champ.

## 0.33.0 (2026-12-14)

- [new] Furrowmead rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Furrowmead.
- [new] Furrowmead compte la récolte de chaque joueur en cours de partie.
- [look] Les champs de Furrowmead changent de couleur avec la saison.
- [rules] Furrowmead se termine quand le dernier sillon est semé.

## 0.32.0 (2026-12-14)

- [new] Candlewold rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Candlewold.
- [new] Candlewold éclaire le chemin que vous pouvez prendre.
- [look] Les bougies vacillent doucement dans Candlewold.
- [fix] Les messages avec des emoji gardent leur hauteur de ligne.

## 0.31.0 (2026-12-14)

- [new] Runnelby rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Runnelby.
- [new] Les ruisseaux de Runnelby se font glisser vers un nouveau cours.
- [look] L'eau de Runnelby coule vers la mer.
- [fix] Ramener une pièce à sa place annule le coup.

## 0.30.0 (2026-12-13)

- [new] Le rami en tuiles rejoint les jeux.
- [new] Le rami en tuiles trie votre chevalet par couleur ou par nombre.
- [new] Les joueurs ordinateur apprennent le rami en tuiles.
- [new] Les combinaisons sur la table peuvent être défaites et reposées.
- [look] Les tuiles s'alignent sur une grille bien rangée.
- [fix] Un coup annulé rend toutes les tuiles.

## 0.29.0 (2026-12-13)

- [new] Les petits chevaux rejoignent les jeux.
- [new] Les joueurs ordinateur apprennent les petits chevaux.
- [new] Les petits chevaux montrent les cases qu'un lancer peut atteindre.
- [look] Les dés roulent avec une petite culbute.
- [house-rule] Les petits chevaux proposent la règle maison selon laquelle un six rejoue.
- [fix] Les pions renvoyés à la maison attendent dans leur coin.

## 0.28.0 (2026-12-13)

- [new] Crestcount rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Crestcount.
- [new] Crestcount garde les dés que vous mettez de côté.
- [new] La feuille de score montre les lignes encore libres.
- [look] Les dés gardés s'alignent sous le lancer.
- [fix] Un lancer ne compte plus deux fois après une réponse lente.

## 0.27.0 (2026-12-13)

- [new] Spite and Malice rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Spite and Malice.
- [new] Les défausses s'étalent pour que chaque carte soit lisible.
- [look] Les dos de cartes existent en quatre couleurs.
- [fix] Les rois joués comme jokers montrent la carte qu'ils remplacent.

## 0.26.0 (2026-12-13)

- [new] Augurin rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Augurin.
- [new] Les annonces d'Augurin s'affichent à côté de chaque joueur.
- [new] Le dernier pli peut être revu.
- [look] La couleur d'atout est indiquée dans le coin de la table.
- [fix] Les plis sont retirés une fois que chaque joueur les a vus.

## 0.25.0 (2026-12-12)

- [new] Last Card rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Last Card.
- [new] Annoncez la dernière carte d'un clic.
- [look] Les cartes jouables sont soulevées dans votre main.
- [fix] Piocher dans une pile vide remélange la défausse.

## 0.24.2 (2026-12-12)

- [fix] Palace ne laisse plus un dix brûler une pile vide.
- [fix] Les cartes face cachée de Palace restent cachées dans les replays.

## 0.24.1 (2026-12-11)

- [fix] Palace ramasse la pile quand aucune carte ne peut être jouée.
- [fix] L'échange au début de Palace garde votre choix.

## 0.24.0 (2026-12-11)

- [new] Palace rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Palace.
- [new] Palace montre vos cartes face visible à côté de votre main.
- [look] La pile penche un peu à chaque carte.
- [fix] Plusieurs cartes de même valeur se jouent d'un coup.

## 0.23.1 (2026-12-11)

- [fix] Sjuan passe le tour quand aucun sept ne peut être posé.
- [fix] Les rangées de Sjuan s'alignent sous leurs sept.

## 0.23.0 (2026-12-11)

- [new] Sjuan rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Sjuan.
- [new] Les cartes que vous pouvez poser sont signalées sur la table.
- [new] Choisissez comment votre main est triée.
- [look] Les couleurs alternent rouge et noir dans votre main.
- [fix] Un tour passé est annoncé à chaque joueur.

## 0.22.0 (2026-12-09)

- [new] La sueca rejoint les jeux.
- [new] Les joueurs ordinateur apprennent la sueca.
- [new] Les partenaires de sueca sont assis face à face.
- [new] Les noms des cartes peuvent suivre l'usage portugais.
- [look] Les points gagnés jusqu'ici s'affichent sous chaque équipe.
- [fix] Ne pas fournir n'est plus permis quand vous pouvez suivre.

## 0.21.0 (2026-12-09)

- [new] King rejoint les jeux.
- [new] Les joueurs ordinateur apprennent King.
- [new] Le donneur choisit le contrat de chaque manche.
- [new] Un tableau des scores résume chaque manche.
- [look] Les cartes que vous ne pouvez pas jouer sont grisées.
- [fix] Le gagnant du pli entame le suivant.

## 0.20.0 (2026-12-09)

- [new] Klondike rejoint les jeux.
- [new] Double-cliquez sur une carte pour l'envoyer sur sa fondation.
- [new] Les scores de Klondike entrent au tableau des records.
- [look] Les cartes glissent jusqu'à leur place.
- [fix] Les fondations n'acceptent que la carte suivante de leur couleur.
- [fix] Déplacer une pile déplace toutes ses cartes.

## 0.19.0 (2026-12-09)

- [new] Le sudoku rejoint les jeux.
- [new] Un puzzle du jour vous attend chaque matin.
- [new] Des annotations peuvent être ajoutées à chaque case.
- [new] Les classements du jour rangent tous ceux qui ont résolu le puzzle.
- [look] La case choisie éclaire sa ligne, sa colonne et son carré.
- [fix] Un puzzle terminé n'est vérifié qu'une fois.

## 0.18.0 (2026-12-08)

- [new] Le backgammon rejoint les jeux.
- [new] Les joueurs ordinateur apprennent le backgammon.
- [new] Le videau peut être proposé et accepté.
- [new] Les coups se jouent en glissant ou en cliquant.
- [look] Les dames s'empilent sur leurs flèches.
- [rules] Un joueur qui ne peut pas jouer les deux dés doit jouer le plus fort.

## 0.17.0 (2026-12-08)

- [new] Les dames chinoises rejoignent les jeux.
- [new] Les joueurs ordinateur apprennent les dames chinoises.
- [new] Les enchaînements de sauts s'affichent pendant que vous les préparez.
- [new] Jusqu'à six joueurs peuvent partager l'étoile.
- [look] Chaque pointe de l'étoile a la couleur de son joueur.
- [fix] Un enchaînement de sauts peut s'arrêter sur tout trou atteint.

## 0.16.0 (2026-12-08)

- [new] Le go rejoint les jeux.
- [new] Les joueurs ordinateur apprennent le go.
- [new] Le go se joue sur des plateaux de 9, 13 et 19 lignes.
- [new] Les pierres mortes peuvent être marquées à la fin.
- [look] Les pierres ont une ombre douce.
- [fix] Un coup qui répète la position est refusé.

## 0.15.0 (2026-12-08)

- [new] Les échecs rejoignent les jeux.
- [new] Les joueurs ordinateur apprennent les échecs.
- [new] Choisissez la pièce que devient un pion.
- [new] La liste des coups se lit pendant la partie.
- [look] Les plateaux existent en quatre bois et couleurs.
- [fix] Le roque à travers un échec n'est plus proposé.

## 0.14.0 (2026-12-08)

- [new] Les dames rejoignent les jeux.
- [new] Les joueurs ordinateur apprennent les dames.
- [new] Les prises obligatoires sont montrées d'abord.
- [look] Les dames couronnées portent une petite couronne.
- [look] Le dernier coup est marqué sur le plateau.
- [fix] Une pièce couronnée termine son tour.

## 0.13.0 (2026-12-08)

- [new] Reversi rejoint les jeux.
- [new] Les joueurs ordinateur apprennent Reversi.
- [new] Chaque partie a sa propre discussion.
- [new] Réagissez à un message avec un emoji.
- [look] Les pions se retournent l'un après l'autre.
- [look] Les cases jouables sont marquées d'un point.
- [fix] Un joueur sans coup passe aussitôt.

## 0.12.0 (2026-12-08)

- [new] Ajoutez des amis et voyez quand ils sont en ligne.
- [new] Discutez avec un ami en dehors des parties.
- [new] Lancez une partie avec des amis depuis leur menu.
- [new] Bloquez un joueur pour le tenir à l'écart.
- [look] Les amis montrent leur photo ou leur initiale.
- [look] Un point vert signale qui est en ligne.
- [fix] Les demandes d'ami n'arrivent plus en double.

## 0.11.0 (2026-12-07)

- [new] Des notifications vous disent quand c'est votre tour.
- [new] Cliquer sur une notification ouvre sa partie.
- [new] Choisissez quels jeux peuvent vous notifier.
- [look] L'icône de l'application montre combien de parties vous attendent.
- [look] Les notifications portent le logo du jeu.
- [fix] Une notification est retirée une fois votre coup joué.

## 0.10.1 (2026-12-07)

- [fix] La connexion par clé d'accès fonctionne après un redémarrage.
- [fix] La fenêtre de connexion s'ouvre devant l'application.

## 0.10.0 (2026-12-07)

- [new] Connectez-vous avec une clé d'accès.
- [new] Connectez-vous avec un code envoyé par e-mail.
- [new] L'application vous garde connecté sur cet appareil.
- [look] La fenêtre de connexion affiche le logotype de l'application.
- [look] Le mode sombre suit votre bureau.
- [fix] Un code mal saisi peut être ressaisi.

## 0.9.0 (2026-12-07)

- [new] La première version : jouez à Quatre à la suite avec des amis et des joueurs ordinateur.
- [new] Votre tableau de bord liste les parties où c'est votre tour.
- [new] Trois personnages ordinateur jouent à leur propre niveau.
- [new] L'application parle anglais, suédois, français, portugais et italien.
- [fix] Les coups joués hors ligne sont envoyés au retour de la connexion.
- [fix] La fenêtre s'ouvre sur l'écran où elle a été fermée.
)md";

}  // namespace morvane::whats_new
