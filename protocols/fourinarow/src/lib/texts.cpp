/*
 * Holds the game's wording in five languages and turns a key plus a language tag into a string.
 * The rows sit in one constant table; the first lookup sorts them into one hash map per language,
 * and later lookups read those maps without changing them. A lookup goes from the full tag to
 * shorter ones, then to the kit's fallback language, then to the key itself, so a caller gets a
 * string even for a key without a row. text_now adds the current language and the placeholder
 * values on top of that walk, while text_keys reads the table directly.
 */
#include "protocols/fourinarow/src/lib/texts.h"

#include <unordered_map>

namespace fourinarow {

namespace {

// One message in all five languages. The rows are filled by position, so the order of these fields
// must match the order of the strings in ROWS. A row with too few strings still compiles: the
// fields left over become empty views, and a lookup counts an empty text as found, so it returns a
// blank instead of going on to the fallback.
struct Row {
    // Some keys are put together at run time, so a search for the whole key may find no use of it.
    // Look::key joins "in_a_row.", a side's name and a suffix, and the board view appends a side's
    // name to "in_a_row.explain.". Renaming a side therefore means renaming its rows too.
    std::string_view key;
    // A placeholder such as %{column} must be spelled alike in each language of a row, because
    // callers pass one set of names whatever the language is.
    std::string_view en;
    std::string_view sv;
    // Punctuation belongs in the row and not in the caller: French has a space before the colon in
    // "%{name} : colonne %{column}", where the other four languages have none.
    std::string_view fr;
    // Also serves regional tags: "pt-BR" has no map of its own and is shortened to "pt" by text().
    std::string_view pt;
    std::string_view it;
};

// key, en, sv, fr, pt, it
constexpr Row ROWS[] = {
    {"in_a_row.title",
     "Four in a row",
     "Fyra i rad",
     "Quatre en ligne",
     "Quatro em linha",
     "Quattro in fila"},
    {"in_a_row.four",
     "Four in a row",
     "Fyra i rad",
     "Quatre en ligne",
     "Quatro em linha",
     "Quattro in fila"},
    {"in_a_row.three",
     "Three in a row",
     "Tre i rad",
     "Trois en ligne",
     "Três em linha",
     "Tre in fila"},
    {"in_a_row.your_turn",
     "Your turn: drop a disc in a column",
     "Din tur: släpp en bricka i en kolumn",
     "À vous : lâchez un pion dans une colonne",
     "É a sua vez: largue uma peça numa coluna",
     "Tocca a te: lascia cadere una pedina in una colonna"},
    {"in_a_row.your_turn_place",
     "Your turn: place a disc on an empty square",
     "Din tur: lägg en bricka på en tom ruta",
     "À vous : posez un pion sur une case vide",
     "É a sua vez: coloque uma peça numa casa vazia",
     "Tocca a te: metti una pedina in una casella vuota"},
    {"in_a_row.white_to_play",
     "White to play",
     "Vit vid draget",
     "Blanc joue",
     "Jogam as brancas",
     "Tocca al bianco"},
    {"in_a_row.black_to_play",
     "Black to play",
     "Svart vid draget",
     "Noir joue",
     "Jogam as pretas",
     "Tocca al nero"},
    {"in_a_row.red_to_play",
     "Red to play",
     "Röd vid draget",
     "Rouge joue",
     "Jogam as vermelhas",
     "Tocca al rosso"},
    {"in_a_row.yellow_to_play",
     "Yellow to play",
     "Gul vid draget",
     "Jaune joue",
     "Jogam as amarelas",
     "Tocca al giallo"},
    {"in_a_row.white_wins",
     "White wins with a line",
     "Vit vinner med en linje",
     "Blanc gagne avec une ligne",
     "As brancas ganham com uma linha",
     "Il bianco vince con una fila"},
    {"in_a_row.black_wins",
     "Black wins with a line",
     "Svart vinner med en linje",
     "Noir gagne avec une ligne",
     "As pretas ganham com uma linha",
     "Il nero vince con una fila"},
    {"in_a_row.red_wins",
     "Red wins with a line",
     "Röd vinner med en linje",
     "Rouge gagne avec une ligne",
     "As vermelhas ganham com uma linha",
     "Il rosso vince con una fila"},
    {"in_a_row.yellow_wins",
     "Yellow wins with a line",
     "Gul vinner med en linje",
     "Jaune gagne avec une ligne",
     "As amarelas ganham com uma linha",
     "Il giallo vince con una fila"},
    {"in_a_row.white_wins_resignation",
     "White wins: Black resigned",
     "Vit vinner: svart gav upp",
     "Blanc gagne : Noir a abandonné",
     "As brancas ganham: as pretas desistiram",
     "Il bianco vince: il nero ha abbandonato"},
    {"in_a_row.black_wins_resignation",
     "Black wins: White resigned",
     "Svart vinner: vit gav upp",
     "Noir gagne : Blanc a abandonné",
     "As pretas ganham: as brancas desistiram",
     "Il nero vince: il bianco ha abbandonato"},
    {"in_a_row.red_wins_resignation",
     "Red wins: Yellow resigned",
     "Röd vinner: gul gav upp",
     "Rouge gagne : Jaune a abandonné",
     "As vermelhas ganham: as amarelas desistiram",
     "Il rosso vince: il giallo ha abbandonato"},
    {"in_a_row.yellow_wins_resignation",
     "Yellow wins: Red resigned",
     "Gul vinner: röd gav upp",
     "Jaune gagne : Rouge a abandonné",
     "As amarelas ganham: as vermelhas desistiram",
     "Il giallo vince: il rosso ha abbandonato"},
    {"in_a_row.draw",
     "A draw: the board is full",
     "Oavgjort: brädet är fullt",
     "Partie nulle : le plateau est plein",
     "Empate: o tabuleiro está cheio",
     "Patta: la tavola è piena"},
    {"in_a_row.over",
     "The game is over",
     "Spelet är slut",
     "La partie est terminée",
     "O jogo terminou",
     "La partita è finita"},
    {"in_a_row.white",
     "White",
     "Vit",
     "Blanc",
     "Brancas",
     "Bianco"},
    {"in_a_row.black",
     "Black",
     "Svart",
     "Noir",
     "Pretas",
     "Nero"},
    {"in_a_row.red",
     "Red",
     "Röd",
     "Rouge",
     "Vermelhas",
     "Rosso"},
    {"in_a_row.yellow",
     "Yellow",
     "Gul",
     "Jaune",
     "Amarelas",
     "Giallo"},
    {"in_a_row.explain.white",
     "A white disc.",
     "En vit bricka.",
     "Un pion blanc.",
     "Uma peça branca.",
     "Una pedina bianca."},
    {"in_a_row.explain.black",
     "A black disc.",
     "En svart bricka.",
     "Un pion noir.",
     "Uma peça preta.",
     "Una pedina nera."},
    {"in_a_row.explain.red",
     "A red disc.",
     "En röd bricka.",
     "Un pion rouge.",
     "Uma peça vermelha.",
     "Una pedina rossa."},
    {"in_a_row.explain.yellow",
     "A yellow disc.",
     "En gul bricka.",
     "Un pion jaune.",
     "Uma peça amarela.",
     "Una pedina gialla."},
    {"in_a_row.explain.drop",
     "Your disc drops here, to the lowest free hole of the column.",
     "Din bricka hamnar här, i kolumnens lägsta lediga hål.",
     "Votre pion tombe ici, dans le trou libre le plus bas de la colonne.",
     "A sua peça cai aqui, no buraco livre mais baixo da coluna.",
     "La tua pedina cade qui, nel buco libero più in basso della colonna."},
    {"in_a_row.explain.place",
     "Place your disc here.",
     "Lägg din bricka här.",
     "Posez votre pion ici.",
     "Coloque a sua peça aqui.",
     "Metti qui la tua pedina."},
    {"in_a_row.explain.won",
     "Part of the line that won the Game.",
     "En del av raden som vann spelet.",
     "Fait partie de la ligne qui a gagné la partie.",
     "Faz parte da linha que ganhou o jogo.",
     "Fa parte della fila che ha vinto la partita."},
    {"in_a_row.move.drop",
     "Drop in column %{column}",
     "Släpp i kolumn %{column}",
     "Lâcher dans la colonne %{column}",
     "Soltar na coluna %{column}",
     "Lascia cadere nella colonna %{column}"},
    {"in_a_row.move.row",
     "row %{row}",
     "rad %{row}",
     "rangée %{row}",
     "linha %{row}",
     "riga %{row}"},
    {"in_a_row.move.place",
     "Place on %{cell}",
     "Lägg på %{cell}",
     "Poser sur %{cell}",
     "Colocar em %{cell}",
     "Metti su %{cell}"},
    {"in_a_row.replay.dropped",
     "%{name}: column %{column}",
     "%{name}: kolumn %{column}",
     "%{name} : colonne %{column}",
     "%{name}: coluna %{column}",
     "%{name}: colonna %{column}"},
    {"in_a_row.replay.placed",
     "%{name}: %{cell}",
     "%{name}: %{cell}",
     "%{name} : %{cell}",
     "%{name}: %{cell}",
     "%{name}: %{cell}"},
    {"in_a_row.replay.resigned",
     "%{name} resigned",
     "%{name} gav upp",
     "%{name} a abandonné",
     "%{name} desistiu",
     "%{name} ha abbandonato"},
    {"in_a_row.unknown_player",
     "A player",
     "En spelare",
     "Un joueur",
     "Um jogador",
     "Un giocatore"},
    {"in_a_row.resign",
     "Resign",
     "Ge upp",
     "Abandonner",
     "Desistir",
     "Abbandona"},
    {"in_a_row.board.felt",
     "Table felt",
     "Bordets filt",
     "Tapis de la table",
     "Feltro da mesa",
     "Panno del tavolo"},
    {"in_a_row.board.classic",
     "Classic blue",
     "Klassisk blå",
     "Bleu classique",
     "Azul clássico",
     "Blu classico"},
    {"in_a_row.board.wood",
     "Wood",
     "Trä",
     "Bois",
     "Madeira",
     "Legno"},
    {"in_a_row.tip.drop",
     "Click anywhere in a column to drop a disc: it falls to the lowest free hole. In Three in a row, click the square itself.",
     "Klicka var som helst i en kolumn för att släppa en bricka: den faller till det lägsta lediga hålet. I Tre i rad klickar du på själva rutan.",
     "Cliquez n'importe où dans une colonne pour lâcher un pion : il tombe dans le trou libre le plus bas. Au Trois en ligne, cliquez sur la case elle-même.",
     "Clique em qualquer sítio de uma coluna para largar uma peça: cai no buraco livre mais baixo. No Três em linha, clique na própria casa.",
     "Clicca in un punto qualsiasi di una colonna per far cadere una pedina: scende nel buco libero più basso. In Tre in fila, clicca la casella stessa."},
    {"in_a_row.tip.drop.touch",
     "Tap anywhere in a column to drop a disc: it falls to the lowest free hole. In Three in a row, tap the square itself.",
     "Tryck var som helst i en kolumn för att släppa en bricka: den faller till det lägsta lediga hålet. I Tre i rad trycker du på själva rutan.",
     "Touchez n'importe où dans une colonne pour lâcher un pion : il tombe dans le trou libre le plus bas. Au Trois en ligne, touchez la case elle-même.",
     "Toque em qualquer sítio de uma coluna para largar uma peça: cai no buraco livre mais baixo. No Três em linha, toque na própria casa.",
     "Tocca un punto qualsiasi di una colonna per far cadere una pedina: scende nel buco libero più basso. In Tre in fila, tocca la casella stessa."},
    {"in_a_row.tip.marks",
     "The newest disc has a dot at its centre, and the winning line gets a ring.",
     "Den senaste brickan har en prick i mitten, och den vinnande raden får en ring.",
     "Le pion le plus récent a un point au centre, et la ligne gagnante reçoit un anneau.",
     "A peça mais recente tem um ponto no centro, e a linha vencedora ganha um anel.",
     "La pedina più recente ha un punto al centro, e la linea vincente riceve un anello."},
    // Not a rule: the largest board the table draws.
    {"in_a_row.too_large",
     "This board is too large to show: %{columns} columns by %{rows} rows",
     "Brädet är för stort för att visas: %{columns} kolumner gånger %{rows} rader",
     "Ce plateau est trop grand pour être affiché : %{columns} colonnes sur %{rows} rangées",
     "Este tabuleiro é grande demais para ser mostrado: %{columns} colunas por %{rows} linhas",
     "Questa tavola è troppo grande per essere mostrata: %{columns} colonne per %{rows} righe"},
};

using Map = std::unordered_map<std::string_view, std::string_view>;

// Built on first use; a function static loads it once even with concurrent lookups.
const std::unordered_map<std::string_view, Map>& tables() {
    // The lambda fills a local map and hands it over whole, so the static can be const and no
    // reader sees it half built. Keys and texts are views of the string literals in ROWS, which
    // live as long as the program, so nothing here owns or copies characters.
    static const auto built = [] {
        std::unordered_map<std::string_view, Map> maps;
        // The subscript creates a language's map when the first row is handled. A further language
        // needs a field in Row, a string in each row and a line in this loop; without the line its
        // tag would not be found.
        for (const auto& row : ROWS) {
            // emplace keeps the first text if a key occurs twice, so a second row with the same
            // key would not change any lookup, although text_keys would still list it.
            maps["en"].emplace(row.key, row.en);
            maps["sv"].emplace(row.key, row.sv);
            maps["fr"].emplace(row.key, row.fr);
            maps["pt"].emplace(row.key, row.pt);
            maps["it"].emplace(row.key, row.it);
        }
        return maps;
    }();
    return built;
}

// Looks up one exact pair, without shortening the tag or falling back; text() does both. The
// comparison is by characters, so "pt" matches and "PT" does not. The pointer leads into the
// static maps, which are not changed once built, so it stays valid after the call.
const std::string_view* in(std::string_view tag, std::string_view key) {
    const auto& maps = tables();
    const auto table = maps.find(tag);
    // An unknown tag and an unknown key both give null, and the caller treats them alike: it tries
    // the next tag. find is used because a subscript would insert an empty map, which a const map
    // does not allow.
    if (table == maps.end()) return nullptr;
    const auto found = table->second.find(key);
    return found == table->second.end() ? nullptr : &found->second;
}

}  // namespace

// Tries the tag as given, then ever shorter forms, the fallback language and finally the key. With
// "in_a_row.draw" and "sv-FI", the full tag misses, the cut leaves "sv", and the result is
// "Oavgjort: brädet är fullt". With "de" there is no hyphen to cut at, so the search goes straight
// to the fallback. The result is a fresh string that the caller owns.
std::string text(std::string_view key, std::string_view language) {
    if (const auto* found = in(language, key)) return std::string(*found);
    while (true) {
        // The cut is made at the last hyphen, so the most specific part goes first: "zh-Hant-TW"
        // becomes "zh-Hant" and then "zh". Each pass removes at least the hyphen, so the loop
        // ends.
        const auto dash = language.rfind('-');
        if (dash == std::string_view::npos) break;
        // Only the view is shortened; the caller's characters stay as they are. In a language tag,
        // x merely introduces private parts and means nothing as the last one, so "sv-x-club" is
        // cut to "sv-x" and then at once to "sv" before the next lookup.
        language = language.substr(0, dash);
        while (language.ends_with("-x")) language.remove_suffix(2);
        if (const auto* found = in(language, key)) return std::string(*found);
    }
    // Reached when no form of the tag has the key, which covers an unsupported language as well as
    // a key without a row.
    if (const auto* found = in(morvane_kit::text::FALLBACK, key)) return std::string(*found);
    // A key without a row comes back as it is, so a misspelled key shows up on the screen as its
    // own name instead of failing or leaving a gap.
    return std::string(key);
}

// Asks the kit for the language on each call and keeps nothing, so a text fetched after a change
// of language follows the new one, while strings handed out earlier stay in the old one.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    const std::string found = text(key, morvane_kit::text::language());
    // Without values the text skips fill and keeps its placeholders: "in_a_row.move.row" in
    // English would come back as "row %{row}". Callers of a text with placeholders must therefore
    // pass the values.
    return values.size() == 0 ? found : morvane_kit::text::fill(found, values);
}

// Lists the keys in table order, straight from ROWS, so it neither builds the maps nor removes
// duplicates. The views point at string literals and stay valid after the vector is gone.
std::vector<std::string_view> text_keys() {
    std::vector<std::string_view> keys;
    for (const auto& row : ROWS) keys.push_back(row.key);
    return keys;
}

}  // namespace fourinarow
