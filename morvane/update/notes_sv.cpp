// The app's release notes in Swedish, newest first, as compiled into the program.

#include <string_view>

namespace morvane::whats_new {

// Makes the Swedish release history available as one immutable text, with its structure expressed
// in Markdown and not in C++ types. A reader has to recover the releases and entries by scanning
// lines: a heading opens a release, and each dashed line below it is one entry whose tag gives its
// kind. Nothing here checks that shape, so a mistyped heading or tag still compiles. The Italian
// and Portuguese texts follow the same sequence, which makes an entry easy to match by its release
// and position.
extern const std::string_view NOTES_SV;

// Building the view copies no text; it records where the literal starts and how many char units it
// has. In UTF-8 Översikten has ten letters but eleven units, because Ö takes two, so the size is
// not a count of visible characters. The literal itself is followed by a zero, but a piece cut out
// of the view is not: passing the data pointer of one entry to a function that expects a C string
// would run on to the end of the whole text.
const std::string_view NOTES_SV = R"md(# Nyheter i morvane

## 0.39.0 (2026-12-21)

- [new] Figurerna klär sig efter årstid och högtider.
- [new] En uppdateringsvy berättar hur den här kopian får nya versioner.
- [new] Sidhuvudet erbjuder en nyare version så snart den är ute.
- [new] Spel som kräver en nyare app markeras i listorna.
- [new] Nyheterna i appen visas en gång efter en uppdatering.
- [look] Bokstavsbrickor behåller en färg per spel.
- [fix] Felmeddelanden visas nu på ditt språk.

## 0.38.1 (2026-12-18)

- [fix] Bilder på vänner försvinner inte längre efter ett namnbyte.
- [fix] Översikten behåller sina filter efter en ny inloggning.
- [fix] Logotyper som inte kunde laddas hämtas igen.

## 0.38.0 (2026-12-18)

- [new] Stjärnmärk en speltyp för att lägga den först under Starta ett nytt spel.
- [new] Filtrera dina spel efter vän.
- [new] Filtrera dina spel efter speltyp.
- [new] En knapp rensar alla filter.
- [look] Filterraden ligger ovanför spellistorna.
- [fix] Avslutade spel visas inte längre som väntande.

## 0.37.1 (2026-12-18)

- [fix] Länkar till ett spel öppnar det även medan listorna laddas.
- [fix] En andra start lämnar sin länk till appen som redan körs.

## 0.37.0 (2026-12-17)

- [new] Öppna ett spel direkt från en länk i ett meddelande.
- [new] Länkar till vänner öppnar deras chatt.
- [new] En länk till ett spel på ett annat konto säger det.
- [look] Notiser staplas prydligt i hörnet.
- [fix] Fönstret minns sin storlek på varje skärm.

## 0.36.0 (2026-12-16)

- [new] Velthorn ansluter till spelen.
- [new] Velthorn-brickor kan vridas innan de läggs.
- [new] Datorspelarna lär sig Velthorn.
- [look] Velthorn-brädor visar sina kanter tydligt.
- [fix] Poängen i Velthorn räknas i slutet av varje runda.

## 0.35.0 (2026-12-15)

- [new] Saltmere ansluter till spelen.
- [new] Saltmere kan spelas av två till fyra spelare.
- [new] Datorspelarna lär sig Saltmere.
- [new] Spelregler öppnas från speltypens meny.
- [look] Tidvattnet i Saltmere stiger och sjunker mjukt.
- [fix] Ett spel som startas från en väns meny ger vännen en plats.

## 0.34.0 (2026-12-15)

- [new] Kilnbrook ansluter till spelen.
- [new] Datorspelarna lär sig Kilnbrook.
- [new] Kilnbrook visar vilka ugnar som fortfarande är kalla.
- [new] Varje speltyp har en infosida med sina ändringar.
- [look] Kilnbrook lyser där en pjäs just bränts.
- [fix] Långa spelarnamn skjuter inte längre turraden åt sidan.

## 0.33.1 (2026-12-14)

- [fix] Furrowmead hoppar inte längre över en spelare efter en skörd.
- [fix] Reprisen av Furrowmead visar varje fält.

## 0.33.0 (2026-12-14)

- [new] Furrowmead ansluter till spelen.
- [new] Datorspelarna lär sig Furrowmead.
- [new] Furrowmead räknar varje spelares skörd medan ni spelar.
- [look] Fälten i Furrowmead byter färg med årstiden.
- [rules] Furrowmead slutar när den sista fåran är sådd.

## 0.32.0 (2026-12-14)

- [new] Candlewold ansluter till spelen.
- [new] Datorspelarna lär sig Candlewold.
- [new] Candlewold lyser upp vägen du får ta.
- [look] Ljusen fladdrar mjukt i Candlewold.
- [fix] Chattmeddelanden med emoji behåller sin radhöjd.

## 0.31.0 (2026-12-14)

- [new] Runnelby ansluter till spelen.
- [new] Datorspelarna lär sig Runnelby.
- [new] Bäckarna i Runnelby kan dras till ett nytt lopp.
- [look] Vattnet i Runnelby flyter mot havet.
- [fix] Att dra tillbaka en pjäs till sin plats avbryter draget.

## 0.30.0 (2026-12-13)

- [new] Brickrummy ansluter till spelen.
- [new] Brickrummy sorterar ditt ställ efter färg eller siffra.
- [new] Datorspelarna lär sig Brickrummy.
- [new] Serier på bordet kan plockas isär och läggas om.
- [look] Brickorna hamnar i ett prydligt rutnät.
- [fix] Ett ångrat drag ger tillbaka varje bricka.

## 0.29.0 (2026-12-13)

- [new] Fia med knuff ansluter till spelen.
- [new] Datorspelarna lär sig Fia med knuff.
- [new] Fia med knuff visar rutorna ett kast kan nå.
- [look] Tärningarna rullar med en kort kullerbytta.
- [house-rule] Fia med knuff erbjuder husregeln att en sexa ger ett nytt kast.
- [fix] Pjäser som knuffats hem väntar i sitt eget hörn.

## 0.28.0 (2026-12-13)

- [new] Crestcount ansluter till spelen.
- [new] Datorspelarna lär sig Crestcount.
- [new] Crestcount behåller tärningarna du lägger undan.
- [new] Protokollet visar vilka rader som fortfarande är öppna.
- [look] Sparade tärningar ligger i en rad under kastet.
- [fix] Ett kast räknas inte längre två gånger efter ett långsamt svar.

## 0.27.0 (2026-12-13)

- [new] Spite and Malice ansluter till spelen.
- [new] Datorspelarna lär sig Spite and Malice.
- [new] Slänghögarna fächras ut så att varje kort syns.
- [look] Kortbaksidor finns i fyra färger.
- [fix] Kungar som spelas som jokrar visar kortet de står för.

## 0.26.0 (2026-12-13)

- [new] Augurin ansluter till spelen.
- [new] Datorspelarna lär sig Augurin.
- [new] Buden i Augurin visas bredvid varje spelare.
- [new] Det senaste sticket kan visas igen.
- [look] Trumffärgen markeras i bordets hörn.
- [fix] Sticken tas bort när alla spelare har sett dem.

## 0.25.0 (2026-12-12)

- [new] Last Card ansluter till spelen.
- [new] Datorspelarna lär sig Last Card.
- [new] Säg sista kortet med ett klick.
- [look] Spelbara kort lyfts i din hand.
- [fix] Att dra från en tom hög blandar om slänghögen.

## 0.24.2 (2026-12-12)

- [fix] Palace låter inte längre en tia bränna en tom hög.
- [fix] Nedvända kort i Palace förblir dolda i repriser.

## 0.24.1 (2026-12-11)

- [fix] Palace tar upp högen när inget kort kan spelas.
- [fix] Bytet i början av Palace behåller ditt val.

## 0.24.0 (2026-12-11)

- [new] Palace ansluter till spelen.
- [new] Datorspelarna lär sig Palace.
- [new] Palace visar dina uppvända kort bredvid handen.
- [look] Högen lutar lite för varje kort.
- [fix] Flera kort av samma valör kan spelas på en gång.

## 0.23.1 (2026-12-11)

- [fix] Sjuan lämnar över turen när ingen sjua kan läggas.
- [fix] Raderna i Sjuan ställer upp sig under sina sjuor.

## 0.23.0 (2026-12-11)

- [new] Sjuan ansluter till spelen.
- [new] Datorspelarna lär sig Sjuan.
- [new] Kort du får lägga markeras på bordet.
- [new] Välj hur din hand sorteras.
- [look] Färgerna växlar mellan rött och svart i din hand.
- [fix] En överlämnad tur meddelas alla spelare.

## 0.22.0 (2026-12-09)

- [new] Sueca ansluter till spelen.
- [new] Datorspelarna lär sig Sueca.
- [new] Partner i Sueca sitter mitt emot varandra.
- [new] Kortnamn kan följa portugisiskt bruk.
- [look] Poäng hittills visas under varje lag.
- [fix] Att inte bekänna färg är inte längre tillåtet när du kan.

## 0.21.0 (2026-12-09)

- [new] King ansluter till spelen.
- [new] Datorspelarna lär sig King.
- [new] Given väljer varje rundas kontrakt.
- [new] En ställningstabell summerar varje runda.
- [look] Kort du inte får spela tonas ned.
- [fix] Den som tar sticket spelar ut till nästa.

## 0.20.0 (2026-12-09)

- [new] Klondike ansluter till spelen.
- [new] Dubbelklicka på ett kort för att skicka det till dess grundhög.
- [new] Poäng i Klondike hamnar på topplistan.
- [look] Korten glider till sin plats.
- [fix] Grundhögarna tar bara nästa kort i sin färg.
- [fix] Att flytta en bunt flyttar alla kort i den.

## 0.19.0 (2026-12-09)

- [new] Sudoku ansluter till spelen.
- [new] Ett dagligt pussel väntar på dig varje morgon.
- [new] Anteckningar kan läggas till i varje ruta.
- [new] Dagliga listor rangordnar alla som löste pusslet.
- [look] Rutan du väljer lyser upp sin rad, kolumn och ruta.
- [fix] Ett färdigt pussel kontrolleras bara en gång.

## 0.18.0 (2026-12-08)

- [new] Backgammon ansluter till spelen.
- [new] Datorspelarna lär sig Backgammon.
- [new] Dubblingstärningen kan erbjudas och tas emot.
- [new] Drag kan göras genom att dra eller klicka.
- [look] Brickorna staplas på sina spetsar.
- [rules] Den som inte kan använda båda tärningarna måste använda den högsta.

## 0.17.0 (2026-12-08)

- [new] Kinaschack ansluter till spelen.
- [new] Datorspelarna lär sig Kinaschack.
- [new] Kedjor av hopp visas medan du planerar dem.
- [new] Upp till sex spelare kan dela stjärnan.
- [look] Varje hörn av stjärnan har sin spelares färg.
- [fix] En hoppkedja kan sluta i vilket hål den nått.

## 0.16.0 (2026-12-08)

- [new] Go ansluter till spelen.
- [new] Datorspelarna lär sig Go.
- [new] Go kan spelas på brädor med 9, 13 och 19 linjer.
- [new] Döda stenar kan markeras i slutet.
- [look] Stenarna ritas med en mjuk skugga.
- [fix] Ett drag som upprepar brädet nekas.

## 0.15.0 (2026-12-08)

- [new] Schack ansluter till spelen.
- [new] Datorspelarna lär sig schack.
- [new] Välj vilken pjäs en bonde blir.
- [new] Draglistan kan läsas medan du spelar.
- [look] Brädmönster finns i fyra träslag och färger.
- [fix] Rockad genom schack erbjuds inte längre.

## 0.14.0 (2026-12-08)

- [new] Dam ansluter till spelen.
- [new] Datorspelarna lär sig dam.
- [new] Slag som måste göras visas först.
- [look] Krönta pjäser bär en liten krona.
- [look] Det senaste draget markeras på brädet.
- [fix] En pjäs som kröns avslutar sin tur.

## 0.13.0 (2026-12-08)

- [new] Reversi ansluter till spelen.
- [new] Datorspelarna lär sig Reversi.
- [new] Varje spel har sin egen chatt.
- [new] Reagera på ett chattmeddelande med en emoji.
- [look] Brickorna vänds den ena efter den andra.
- [look] Platser där du får spela markeras med en prick.
- [fix] En spelare utan drag står över direkt.

## 0.12.0 (2026-12-08)

- [new] Lägg till vänner och se när de är online.
- [new] Chatta med en vän utanför spelen.
- [new] Starta ett spel med vänner från deras meny.
- [new] Blockera en spelare för att hålla den borta.
- [look] Vänner visar sin bild eller första bokstav.
- [look] En grön prick visar vem som är online.
- [fix] Vänförfrågningar kommer inte längre två gånger.

## 0.11.0 (2026-12-07)

- [new] Skrivbordsnotiser berättar när det är din tur.
- [new] Ett klick på en notis öppnar dess spel.
- [new] Välj vilka spel som får skicka notiser.
- [look] Appikonen visar hur många spel som väntar på dig.
- [look] Notiser har spelets logotyp.
- [fix] En notis dras tillbaka när du har gjort ditt drag.

## 0.10.1 (2026-12-07)

- [fix] Inloggning med nyckel fungerar efter en omstart.
- [fix] Inloggningsfönstret öppnas framför appen.

## 0.10.0 (2026-12-07)

- [new] Logga in med en nyckel.
- [new] Logga in med en kod som skickas med e-post.
- [new] Appen håller dig inloggad på den här enheten.
- [look] Inloggningsfönstret visar appens ordmärke.
- [look] Mörkt läge följer ditt skrivbord.
- [fix] En felskriven kod kan skrivas in igen.

## 0.9.0 (2026-12-07)

- [new] Den första versionen: spela Fyra i rad med vänner och datorspelare.
- [new] Din översikt listar spelen där det är din tur.
- [new] Tre datorfigurer spelar med sin egen styrka.
- [new] Appen talar engelska, svenska, franska, portugisiska och italienska.
- [fix] Drag som görs utan uppkoppling skickas när anslutningen är tillbaka.
- [fix] Fönstret öppnas på skärmen där det stängdes.
)md";

}  // namespace morvane::whats_new
