/*
 * Holds the game's wording in five languages and finds a text by key and language tag. text does
 * the search: the tag as given, then shorter forms of it, then the kit's fallback language, and in
 * the end the key itself. text_now runs the same search for the kit's current language and fills
 * in the placeholders. Lookups go through maps that tables builds from ROWS; they hold views of
 * the literals there, and nothing changes them once built, so lookups can run side by side without
 * a lock.
 */
#include "protocols/reversi/src/lib/texts.h"

#include <unordered_map>

namespace reversi {

namespace {

// Rows are filled by position, so the strings in ROWS must follow the order of these members; a
// swapped pair still compiles and shows the wrong language. A row with too few strings compiles as
// well: the last members stay empty, and text then returns that empty string, because the key is
// found, and does not go on to the fallback language.
struct Row {
    // Matched whole, with any ending such as ".one" as part of it, so the singular needs a full
    // row of its own even where some languages have the same wording: "reversi.replay.turned.one"
    // repeats its plural in English, but has "girata" for "girate" in Italian.
    std::string_view key;
    // Placeholders go by name, so each language may order them as its grammar asks: "reversi.wins"
    // begins with %{name} in English and with "Vince" in Italian. The names themselves must be the
    // same in every column, since a caller passes one list of values whatever the language.
    std::string_view en;
    std::string_view sv;
    std::string_view fr;
    std::string_view pt;
    std::string_view it;
};

// key, en, sv, fr, pt, it. Keys ending in ".one" are the singular that
// morvane_kit::text::counted picks; ".touch" is the wording for touch screens.
constexpr Row ROWS[] = {
    {"reversi.again",
     "%{name} has no move: your turn again",
     "%{name} har inget drag: din tur igen",
     "%{name} ne peut pas jouer : à vous de nouveau",
     "%{name} não tem jogada: é outra vez a sua vez",
     "%{name} non ha mosse: tocca ancora a te"},
    {"reversi.board.slate",
     "Slate",
     "Skiffer",
     "Ardoise",
     "Ardósia",
     "Ardesia"},
    {"reversi.board.tournament",
     "Tournament green",
     "Turneringsgrön",
     "Vert de tournoi",
     "Verde de torneio",
     "Verde da torneo"},
    {"reversi.board.wood",
     "Wood",
     "Trä",
     "Bois",
     "Madeira",
     "Legno"},
    {"reversi.dark",
     "Dark",
     "Mörk",
     "Foncé",
     "Escuras",
     "Scuro"},
    {"reversi.detail",
     "%{colour} · %{count} discs",
     "%{colour} · %{count} brickor",
     "%{colour} · %{count} pions",
     "%{colour} · %{count} peças",
     "%{colour} · %{count} pedine"},
    {"reversi.detail.one",
     "%{colour} · %{count} disc",
     "%{colour} · %{count} bricka",
     "%{colour} · %{count} pion",
     "%{colour} · %{count} peça",
     "%{colour} · %{count} pedina"},
    {"reversi.drawn",
     "Drawn at %{discs} each",
     "Oavgjort med %{discs} var",
     "Partie nulle à %{discs} chacun",
     "Empate a %{discs} cada",
     "Patta a %{discs} ciascuno"},
    {"reversi.explain.dark",
     "A dark disc.",
     "En mörk bricka.",
     "Un pion foncé.",
     "Uma peça escura.",
     "Una pedina scura."},
    {"reversi.explain.latest",
     "Laid last.",
     "Lades senast.",
     "Posé en dernier.",
     "Colocada por último.",
     "Posata per ultima."},
    {"reversi.explain.lay",
     "Lay your disc here: every line of the other colour it closes in turns over.",
     "Lägg din bricka här: varje linje av den andra färgen som den stänger in vänds.",
     "Posez votre pion ici : chaque ligne de l'autre couleur qu'il encadre est retournée.",
     "Coloque a sua peça aqui: cada linha da outra cor que ela cercar é virada.",
     "Posa qui la tua pedina: ogni linea dell'altro colore che chiude viene girata."},
    {"reversi.explain.light",
     "A light disc.",
     "En ljus bricka.",
     "Un pion clair.",
     "Uma peça clara.",
     "Una pedina chiara."},
    {"reversi.explain.turned",
     "Turned over by the last disc laid.",
     "Vänd av den senast lagda brickan.",
     "Retourné par le dernier pion posé.",
     "Virada pela última peça colocada.",
     "Girata dall'ultima pedina posata."},
    {"reversi.light",
     "Light",
     "Ljus",
     "Clair",
     "Claras",
     "Chiaro"},
    {"reversi.move.place",
     "Disc on %{square}",
     "Bricka på %{square}",
     "Pion en %{square}",
     "Peça em %{square}",
     "Pedina in %{square}"},
    {"reversi.replay.resigned",
     "%{name} resigned",
     "%{name} gav upp",
     "%{name} a abandonné",
     "%{name} desistiu",
     "%{name} si è ritirato"},
    {"reversi.replay.skipped",
     "%{name} laid a disc and turned %{count}, and moves again",
     "%{name} lade en bricka och vände %{count}, och spelar igen",
     "%{name} a posé un pion et en a retourné %{count}, et rejoue",
     "%{name} colocou uma peça e virou %{count}, e joga outra vez",
     "%{name} ha posato una pedina e ne ha girate %{count}, e gioca di nuovo"},
    {"reversi.replay.skipped.one",
     "%{name} laid a disc and turned %{count}, and moves again",
     "%{name} lade en bricka och vände %{count}, och spelar igen",
     "%{name} a posé un pion et en a retourné %{count}, et rejoue",
     "%{name} colocou uma peça e virou %{count}, e joga outra vez",
     "%{name} ha posato una pedina e ne ha girata %{count}, e gioca di nuovo"},
    {"reversi.replay.turned",
     "%{name} laid a disc and turned %{count}",
     "%{name} lade en bricka och vände %{count}",
     "%{name} a posé un pion et en a retourné %{count}",
     "%{name} colocou uma peça e virou %{count}",
     "%{name} ha posato una pedina e ne ha girate %{count}"},
    {"reversi.replay.turned.one",
     "%{name} laid a disc and turned %{count}",
     "%{name} lade en bricka och vände %{count}",
     "%{name} a posé un pion et en a retourné %{count}",
     "%{name} colocou uma peça e virou %{count}",
     "%{name} ha posato una pedina e ne ha girata %{count}"},
    {"reversi.resign",
     "Resign",
     "Ge upp",
     "Abandonner",
     "Desistir",
     "Ritirati"},
    {"reversi.their_again",
     "You have no move: %{name} plays again",
     "Du har inget drag: %{name} spelar igen",
     "Vous ne pouvez pas jouer : %{name} rejoue",
     "Não tem jogada: %{name} joga outra vez",
     "Non hai mosse: %{name} gioca di nuovo"},
    {"reversi.their_turn",
     "%{name} to play",
     "%{name} ska spela",
     "%{name} doit jouer",
     "%{name} vai jogar",
     "Tocca a %{name}"},
    {"reversi.tip.lay",
     "Click a square to lay your disc there at once: there is no second click.",
     "Klicka på en ruta för att lägga din bricka där direkt: det behövs inget andra klick.",
     "Cliquez sur une case pour y poser votre pion aussitôt : pas de second clic.",
     "Clique numa casa para pôr lá a sua peça logo: não há segundo clique.",
     "Clicca una casa per posare subito la tua pedina: non serve un secondo clic."},
    {"reversi.tip.lay.touch",
     "Tap a square to lay your disc there at once: there is no second tap.",
     "Tryck på en ruta för att lägga din bricka där direkt: det behövs inget andra tryck.",
     "Touchez une case pour y poser votre pion aussitôt : pas de seconde touche.",
     "Toque numa casa para pôr lá a sua peça logo: não há segundo toque.",
     "Tocca una casa per posare subito la tua pedina: non serve un secondo tocco."},
    {"reversi.tip.turned",
     "The disc laid last has a ring, and the discs it turned over have a white rim.",
     "Den senast lagda brickan har en ring, och brickorna den vände har en vit kant.",
     "Le dernier pion posé a un anneau, et les pions qu'il a retournés ont un bord blanc.",
     "A última peça posta tem um anel, e as peças que ela virou têm uma borda branca.",
     "L'ultima pedina posata ha un anello, e le pedine che ha girato hanno un bordo bianco."},
    {"reversi.title",
     "Reversi",
     "Reversi",
     "Reversi",
     "Reversi",
     "Reversi"},
    {"reversi.unknown_player",
     "A player",
     "En spelare",
     "Un joueur",
     "Um jogador",
     "Un giocatore"},
    {"reversi.wins",
     "%{name} wins, %{won} to %{lost}",
     "%{name} vinner med %{won} mot %{lost}",
     "%{name} gagne, %{won} à %{lost}",
     "%{name} ganha por %{won} a %{lost}",
     "Vince %{name}, %{won} a %{lost}"},
    {"reversi.wins_resigned",
     "%{name} wins: the other side resigned",
     "%{name} vinner: motståndaren gav upp",
     "%{name} gagne : l'adversaire a abandonné",
     "%{name} ganha: o adversário desistiu",
     "Vince %{name}: l'avversario si è ritirato"},
    {"reversi.your_turn.d",
     "Your turn: lay a dark disc",
     "Din tur: lägg en mörk bricka",
     "À vous : posez un pion foncé",
     "A sua vez: coloque uma peça escura",
     "Tocca a te: posa una pedina scura"},
    {"reversi.your_turn.l",
     "Your turn: lay a light disc",
     "Din tur: lägg en ljus bricka",
     "À vous : posez un pion clair",
     "A sua vez: coloque uma peça clara",
     "Tocca a te: posa una pedina chiara"},
    // The table draws 8 by 8 squares; a larger board is refused rather than cut.
    {"reversi.too_large",
     "This board is too large to show: %{rows} rows of up to %{columns} squares",
     "Brädet är för stort för att visas: %{rows} rader med upp till %{columns} rutor",
     "Ce plateau est trop grand pour être affiché : %{rows} rangées d'au plus %{columns} cases",
     "Este tabuleiro é grande demais para ser mostrado: %{rows} linhas de até %{columns} casas",
     "Questa tavola è troppo grande per essere mostrata: %{rows} righe di al massimo %{columns} case"},
};

using Map = std::unordered_map<std::string_view, std::string_view>;

// Built on first use; a function static loads it once even with concurrent lookups.
const std::unordered_map<std::string_view, Map>& tables() {
    // The lambda fills the maps before the static counts as initialised, so no caller can see them
    // half built.
    static const auto built = [] {
        std::unordered_map<std::string_view, Map> maps;
        for (const auto& row : ROWS) {
            // The brackets create a language's map at the first row. emplace keeps an entry that
            // is already there, so if a key stood twice in ROWS the first row would win without
            // any sign. A new language needs a member in Row, a string in each row and a line
            // here, where the name in brackets is the tag that lookups must match.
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

// Looks in one language only and leaves substitutes to text. The result is a pointer so that a
// missing entry, null, can be told from an empty text; it leads into the static maps, so it
// outlives the call.
const std::string_view* in(std::string_view tag, std::string_view key) {
    const auto& maps = tables();
    const auto table = maps.find(tag);
    // A tag without a map of its own, such as "pt-BR", ends here and text tries a shorter one. The
    // match is exact: "PT" does not find "pt".
    if (table == maps.end()) return nullptr;
    const auto found = table->second.find(key);
    return found == table->second.end() ? nullptr : &found->second;
}

}  // namespace

std::string text(std::string_view key, std::string_view language) {
    if (const auto* found = in(language, key)) return std::string(*found);
    // Drops one subtag from the right in each pass until a map has the key. "pt-BR" becomes "pt"
    // and is answered there. "sv-x-abc" becomes "sv-x", and the inner loop removes the bare "-x"
    // before the lookup, so "sv" is tried next. Each pass takes away at least the dash, so the
    // loop must end.
    while (true) {
        const auto dash = language.rfind('-');
        if (dash == std::string_view::npos) break;
        language = language.substr(0, dash);
        while (language.ends_with("-x")) language.remove_suffix(2);
        if (const auto* found = in(language, key)) return std::string(*found);
    }
    // Reached when no form of the tag has the key: "de-AT" has by then been tried as "de-AT" and
    // as "de".
    if (const auto* found = in(morvane_kit::text::FALLBACK, key)) return std::string(*found);
    // An unknown key comes back as its own text, so a missing row shows on screen as the key and
    // callers have no failure to handle.
    return std::string(key);
}

std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    // The language is asked for at each call and not kept, so a change of language takes effect
    // with the next text fetched.
    const std::string found = text(key, morvane_kit::text::language());
    // Without values the text is returned as it stands, placeholders included, so a caller of
    // "reversi.move.place" has to pass the square.
    return values.size() == 0 ? found : morvane_kit::text::fill(found, values);
}

// Keys come in the order of ROWS, with the ".one" and ".touch" forms listed as keys of their own.
// The views point at literals, so they stay valid after the vector is gone.
std::vector<std::string_view> text_keys() {
    std::vector<std::string_view> keys;
    for (const auto& row : ROWS) keys.push_back(row.key);
    return keys;
}

}  // namespace reversi
