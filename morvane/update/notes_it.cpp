// The app's release notes in Italian, newest first, as compiled into the program.

#include <string_view>

namespace morvane::whats_new {

// Holds one complete Markdown document as a constant that other translation units can link
// against. There are no functions and no mutable state: a reader takes the view and walks the
// text, and nothing has to be called first. The text has three levels, a title line, a heading per
// release and one-line entries that each begin with a bracketed tag. The Portuguese and Swedish
// constants have the same releases, entry order and tags, so a change to one text needs its
// counterpart in the other two.
extern const std::string_view NOTES_IT;

// The view owns no memory. It points at a string literal, which lives as long as the program, so
// copies of the view and substrings cut from it stay valid and nothing has to be freed. The
// constructor measures the literal up to its terminating zero, so a zero character inside the text
// would cut it short there. Since that constructor is constexpr and its argument is a literal, the
// value is set before dynamic initialisation begins, and the initialisers of other globals can
// read it.
const std::string_view NOTES_IT = R"md(# Novità di morvane

## 0.39.0 (2026-12-21)

- [new] I personaggi si vestono secondo la stagione e le feste.
- [new] Una schermata di aggiornamento spiega come questa copia riceve le nuove versioni.
- [new] L'intestazione propone una versione più recente appena esce.
- [new] I giochi che richiedono un'app più recente sono segnalati negli elenchi.
- [new] Le novità dell'app compaiono una volta dopo un aggiornamento.
- [look] Le tessere con la lettera mantengono un colore per gioco.
- [fix] I messaggi di errore ora compaiono nella tua lingua.

## 0.38.1 (2026-12-18)

- [fix] Le foto degli amici non spariscono più dopo un cambio di nome.
- [fix] La bacheca mantiene i filtri dopo un nuovo accesso.
- [fix] I loghi che non si sono caricati vengono richiesti di nuovo.

## 0.38.0 (2026-12-18)

- [new] Aggiungi una stella a un gioco per metterlo per primo in Inizia una nuova partita.
- [new] Filtra le tue partite per amico.
- [new] Filtra le tue partite per gioco.
- [new] Un pulsante cancella tutti i filtri.
- [look] La riga dei filtri sta sopra gli elenchi delle partite.
- [fix] Le partite finite non risultano più in attesa.

## 0.37.1 (2026-12-18)

- [fix] I link a una partita la aprono anche mentre gli elenchi si caricano.
- [fix] Un secondo avvio passa il link all'app già aperta.

## 0.37.0 (2026-12-17)

- [new] Apri una partita direttamente da un link in un messaggio.
- [new] I link agli amici aprono la loro chat.
- [new] Un link a una partita di un altro account lo segnala.
- [look] Gli avvisi si impilano in ordine nell'angolo.
- [fix] La finestra ricorda la sua dimensione su ogni schermo.

## 0.36.0 (2026-12-16)

- [new] Velthorn si aggiunge ai giochi.
- [new] Le tessere di Velthorn si possono ruotare prima di posarle.
- [new] I giocatori computer imparano Velthorn.
- [look] I tavolieri di Velthorn mostrano chiaramente i bordi.
- [fix] I punti di Velthorn si contano alla fine di ogni turno.

## 0.35.0 (2026-12-15)

- [new] Saltmere si aggiunge ai giochi.
- [new] Saltmere si gioca da due a quattro giocatori.
- [new] I giocatori computer imparano Saltmere.
- [new] Le regole si aprono dal menu del gioco.
- [look] Le maree di Saltmere salgono e scendono dolcemente.
- [fix] Una partita iniziata dal menu di un amico gli assegna un posto.

## 0.34.0 (2026-12-15)

- [new] Kilnbrook si aggiunge ai giochi.
- [new] I giocatori computer imparano Kilnbrook.
- [new] Kilnbrook mostra quali fornaci sono ancora fredde.
- [new] Ogni gioco ha una pagina di informazioni con le sue modifiche.
- [look] Kilnbrook si illumina dove un pezzo è appena stato cotto.
- [fix] I nomi lunghi dei giocatori non spingono più via la barra del turno.

## 0.33.1 (2026-12-14)

- [fix] Furrowmead non salta più un giocatore dopo un raccolto.
- [fix] Il replay di Furrowmead mostra ogni campo.

## 0.33.0 (2026-12-14)

- [new] Furrowmead si aggiunge ai giochi.
- [new] I giocatori computer imparano Furrowmead.
- [new] Furrowmead conta il raccolto di ogni giocatore durante la partita.
- [look] I campi di Furrowmead cambiano colore con la stagione.
- [rules] Furrowmead finisce quando l'ultimo solco è seminato.

## 0.32.0 (2026-12-14)

- [new] Candlewold si aggiunge ai giochi.
- [new] I giocatori computer imparano Candlewold.
- [new] Candlewold illumina il percorso che puoi prendere.
- [look] Le candele tremolano dolcemente in Candlewold.
- [fix] I messaggi con emoji mantengono l'altezza della riga.

## 0.31.0 (2026-12-14)

- [new] Runnelby si aggiunge ai giochi.
- [new] I giocatori computer imparano Runnelby.
- [new] I ruscelli di Runnelby si trascinano verso un nuovo corso.
- [look] L'acqua di Runnelby scorre verso il mare.
- [fix] Riportare un pezzo al suo posto annulla la mossa.

## 0.30.0 (2026-12-13)

- [new] Il ramino a tessere si aggiunge ai giochi.
- [new] Il ramino a tessere ordina il leggio per colore o per numero.
- [new] I giocatori computer imparano il ramino a tessere.
- [new] Le combinazioni sul tavolo si possono smontare e rimettere.
- [look] Le tessere si allineano su una griglia ordinata.
- [fix] Una mossa annullata restituisce tutte le tessere.

## 0.29.0 (2026-12-13)

- [new] Il ludo si aggiunge ai giochi.
- [new] I giocatori computer imparano il ludo.
- [new] Il ludo mostra le caselle che un lancio può raggiungere.
- [look] I dadi rotolano con una breve capriola.
- [house-rule] Il ludo offre la regola della casa per cui un sei tira di nuovo.
- [fix] Le pedine rimandate a casa aspettano nel loro angolo.

## 0.28.0 (2026-12-13)

- [new] Crestcount si aggiunge ai giochi.
- [new] I giocatori computer imparano Crestcount.
- [new] Crestcount tiene i dadi che metti da parte.
- [new] Il foglio dei punti mostra le righe ancora libere.
- [look] I dadi tenuti stanno in fila sotto il lancio.
- [fix] Un lancio non conta più due volte dopo una risposta lenta.

## 0.27.0 (2026-12-13)

- [new] Spite and Malice si aggiunge ai giochi.
- [new] I giocatori computer imparano Spite and Malice.
- [new] Le pile degli scarti si aprono a ventaglio per leggere ogni carta.
- [look] I dorsi delle carte sono in quattro colori.
- [fix] I re giocati come jolly mostrano la carta che sostituiscono.

## 0.26.0 (2026-12-13)

- [new] Augurin si aggiunge ai giochi.
- [new] I giocatori computer imparano Augurin.
- [new] Le dichiarazioni di Augurin compaiono accanto a ogni giocatore.
- [new] L'ultima presa si può rivedere.
- [look] Il seme di briscola è indicato nell'angolo del tavolo.
- [fix] Le prese vengono tolte dopo che tutti le hanno viste.

## 0.25.0 (2026-12-12)

- [new] Last Card si aggiunge ai giochi.
- [new] I giocatori computer imparano Last Card.
- [new] Annuncia l'ultima carta con un clic.
- [look] Le carte giocabili sono sollevate nella tua mano.
- [fix] Pescare da un mazzo vuoto rimescola gli scarti.

## 0.24.2 (2026-12-12)

- [fix] Palace non lascia più che un dieci bruci un mazzo vuoto.
- [fix] Le carte coperte di Palace restano nascoste nei replay.

## 0.24.1 (2026-12-11)

- [fix] Palace raccoglie il mazzo quando nessuna carta si può giocare.
- [fix] Lo scambio all'inizio di Palace mantiene la tua scelta.

## 0.24.0 (2026-12-11)

- [new] Palace si aggiunge ai giochi.
- [new] I giocatori computer imparano Palace.
- [new] Palace mostra le carte scoperte accanto alla tua mano.
- [look] Il mazzo si inclina un po' a ogni carta.
- [fix] Più carte dello stesso valore si possono giocare insieme.

## 0.23.1 (2026-12-11)

- [fix] Sjuan passa il turno quando nessun sette si può posare.
- [fix] Le file di Sjuan si allineano sotto i loro sette.

## 0.23.0 (2026-12-11)

- [new] Sjuan si aggiunge ai giochi.
- [new] I giocatori computer imparano Sjuan.
- [new] Le carte che puoi posare sono segnalate sul tavolo.
- [new] Scegli come ordinare la tua mano.
- [look] I semi alternano rosso e nero nella tua mano.
- [fix] Un turno passato viene comunicato a tutti i giocatori.

## 0.22.0 (2026-12-09)

- [new] La sueca si aggiunge ai giochi.
- [new] I giocatori computer imparano la sueca.
- [new] I compagni della sueca siedono uno di fronte all'altro.
- [new] I nomi delle carte possono seguire l'uso portoghese.
- [look] I punti vinti finora compaiono sotto ogni squadra.
- [fix] Non rispondere al seme non è più permesso quando puoi farlo.

## 0.21.0 (2026-12-09)

- [new] King si aggiunge ai giochi.
- [new] I giocatori computer imparano King.
- [new] Chi dà le carte sceglie il contratto di ogni turno.
- [new] Una tabella dei punteggi riassume ogni turno.
- [look] Le carte che non puoi giocare sono attenuate.
- [fix] Chi vince la presa apre la successiva.

## 0.20.0 (2026-12-09)

- [new] Klondike si aggiunge ai giochi.
- [new] Fai doppio clic su una carta per mandarla alla sua base.
- [new] I punteggi di Klondike finiscono nella classifica.
- [look] Le carte scivolano al loro posto.
- [fix] Le basi accettano solo la carta successiva del loro seme.
- [fix] Spostare una pila sposta tutte le sue carte.

## 0.19.0 (2026-12-09)

- [new] Il sudoku si aggiunge ai giochi.
- [new] Un rompicapo del giorno ti aspetta ogni mattina.
- [new] Si possono aggiungere annotazioni a ogni casella.
- [new] Le classifiche del giorno ordinano tutti quelli che hanno risolto il rompicapo.
- [look] La casella scelta illumina la riga, la colonna e il riquadro.
- [fix] Un rompicapo finito viene controllato una volta sola.

## 0.18.0 (2026-12-08)

- [new] Il backgammon si aggiunge ai giochi.
- [new] I giocatori computer imparano il backgammon.
- [new] Il cubo del raddoppio si può offrire e accettare.
- [new] Le mosse si fanno trascinando o cliccando.
- [look] Le pedine si impilano sulle loro punte.
- [rules] Chi non può usare entrambi i dadi deve usare il più alto.

## 0.17.0 (2026-12-08)

- [new] La dama cinese si aggiunge ai giochi.
- [new] I giocatori computer imparano la dama cinese.
- [new] Le catene di salti si vedono mentre le pianifichi.
- [new] Fino a sei giocatori possono condividere la stella.
- [look] Ogni punta della stella ha il colore del suo giocatore.
- [fix] Una catena di salti può finire su qualunque foro raggiunto.

## 0.16.0 (2026-12-08)

- [new] Il go si aggiunge ai giochi.
- [new] I giocatori computer imparano il go.
- [new] Il go si gioca su tavolieri da 9, 13 e 19 linee.
- [new] Le pietre morte si possono segnare alla fine.
- [look] Le pietre hanno un'ombra morbida.
- [fix] Una mossa che ripete la posizione viene rifiutata.

## 0.15.0 (2026-12-08)

- [new] Gli scacchi si aggiungono ai giochi.
- [new] I giocatori computer imparano gli scacchi.
- [new] Scegli il pezzo in cui si trasforma un pedone.
- [new] L'elenco delle mosse si legge durante la partita.
- [look] I tavolieri sono disponibili in quattro legni e colori.
- [fix] L'arrocco attraverso lo scacco non viene più proposto.

## 0.14.0 (2026-12-08)

- [new] La dama si aggiunge ai giochi.
- [new] I giocatori computer imparano la dama.
- [new] Le prese obbligatorie sono mostrate per prime.
- [look] I pezzi promossi portano una piccola corona.
- [look] L'ultima mossa è segnata sul tavoliere.
- [fix] Un pezzo promosso termina il suo turno.

## 0.13.0 (2026-12-08)

- [new] Reversi si aggiunge ai giochi.
- [new] I giocatori computer imparano Reversi.
- [new] Ogni partita ha la sua chat.
- [new] Reagisci a un messaggio con un'emoji.
- [look] Le pedine si girano una dopo l'altra.
- [look] I punti dove puoi giocare hanno un pallino.
- [fix] Un giocatore senza mosse passa subito.

## 0.12.0 (2026-12-08)

- [new] Aggiungi amici e guarda quando sono online.
- [new] Chatta con un amico fuori dalle partite.
- [new] Inizia una partita con gli amici dal loro menu.
- [new] Blocca un giocatore per tenerlo lontano.
- [look] Gli amici mostrano la foto o l'iniziale.
- [look] Un pallino verde indica chi è online.
- [fix] Le richieste di amicizia non arrivano più due volte.

## 0.11.0 (2026-12-07)

- [new] Le notifiche del desktop ti dicono quando tocca a te.
- [new] Cliccare su una notifica apre la sua partita.
- [new] Scegli quali giochi possono avvisarti.
- [look] L'icona dell'app mostra quante partite ti aspettano.
- [look] Le notifiche riportano il logo del gioco.
- [fix] Una notifica viene ritirata dopo la tua mossa.

## 0.10.1 (2026-12-07)

- [fix] L'accesso con passkey funziona dopo un riavvio.
- [fix] La finestra di accesso si apre davanti all'app.

## 0.10.0 (2026-12-07)

- [new] Accedi con una passkey.
- [new] Accedi con un codice inviato per email.
- [new] L'app ti mantiene connesso su questo dispositivo.
- [look] La finestra di accesso mostra il logotipo dell'app.
- [look] La modalità scura segue il tuo desktop.
- [fix] Un codice sbagliato si può reinserire.

## 0.9.0 (2026-12-07)

- [new] La prima versione: gioca a Forza quattro con amici e giocatori computer.
- [new] La tua bacheca elenca le partite in cui tocca a te.
- [new] Tre personaggi computer giocano con la loro forza.
- [new] L'app parla inglese, svedese, francese, portoghese e italiano.
- [fix] Le mosse fatte offline vengono inviate al ritorno della connessione.
- [fix] La finestra si apre sullo schermo dove è stata chiusa.
)md";

}  // namespace morvane::whats_new
