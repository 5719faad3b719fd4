/*
 * Holds King's wording in five languages and builds the display names of hands, bids, trumps and
 * cards, along with signed numbers. Translated lookups share one table made from ROWS: text and
 * try_text are told the language, while text_now takes none and fills in placeholders. The naming
 * helpers split the same way, with rule_name and hand_name given a language and bid_name and
 * trump_name going through text_now. Portuguese hand names are also kept apart from the table, so
 * that hand_name can pair them with the name in another language.
 */
#include "protocols/king/src/lib/texts.h"

#include "morvane-kit/text/wording.h"

#include <array>

#include "cards/faces.h"

namespace king {

namespace {

using morvane_kit::text::Row;

// key, en, sv, fr, pt, it
constexpr Row ROWS[] = {
    {"king.accept", "Accept", "Godta", "Accepter", "Aceitar", "Accetta"},
    {"king.answer_mine", "Answer the bid of %{bid}", "Svara på budet %{bid}", "Répondez à l'enchère de %{bid}", "Responda ao lance de %{bid}", "Rispondi alla dichiarazione di %{bid}"},
    {"king.answer_other", "%{name} answers the bid", "%{name} svarar på budet", "%{name} répond à l'enchère", "%{name} responde ao lance", "%{name} risponde alla dichiarazione"},
    {"king.auction", "Auction", "Budgivning", "Enchères", "Leilão", "Asta"},
    {"king.auction_mine", "Bid or pass", "Bjud eller stå över", "Enchérissez ou passez", "Licite ou passe", "Dichiara o passa"},
    {"king.auction_other", "%{name} bids", "%{name} bjuder", "%{name} enchérit", "%{name} licita", "%{name} dichiara"},
    {"king.back", "Back", "Tillbaka", "Retour", "Voltar", "Indietro"},
    {"king.best_bid", "Best bid %{bid} by %{name}", "Högsta bud %{bid} av %{name}", "Meilleure enchère %{bid} par %{name}", "Melhor lance %{bid} de %{name}", "Miglior dichiarazione %{bid} di %{name}"},
    {"king.bought", "Bought by %{name} for %{bid}", "Köpt av %{name} för %{bid}", "Acheté par %{name} pour %{bid}", "Comprada por %{name} por %{bid}", "Comprata da %{name} per %{bid}"},
    {"king.carried", "Negative total", "Summa negativa", "Total négatif", "Total negativo", "Totale negativo"},
    {"king.choose_down_mine", "The hand is played down: name the trump", "Given spelas nedåt: välj trumf", "La manche se joue en bas : nommez l'atout", "A mão joga-se para baixo: escolha o trunfo", "La mano si gioca in basso: scegli la briscola"},
    {"king.choose_kept_mine", "Play the hand up or down", "Spela given uppåt eller nedåt", "Jouez la manche en haut ou en bas", "Jogue a mão para cima ou para baixo", "Gioca la mano in alto o in basso"},
    {"king.choose_mine", "Play the hand up or down, or open the auction", "Spela given uppåt eller nedåt, eller öppna budgivningen", "Jouez la manche en haut ou en bas, ou ouvrez les enchères", "Jogue a mão para cima ou para baixo, ou abra o leilão", "Gioca la mano in alto o in basso, o apri l'asta"},
    {"king.choose_other", "%{name} chooses how the hand is played", "%{name} väljer hur given spelas", "%{name} choisit comment jouer la manche", "%{name} escolhe como se joga a mão", "%{name} sceglie come giocare la mano"},
    {"king.dealer", "dealer", "giv", "donneur", "dador", "mazziere"},
    {"king.decline", "Decline", "Avböj", "Refuser le défi", "Recusar", "Rifiuta"},
    {"king.detail", "This hand %{score} · %{count} tricks", "Given %{score} · %{count} stick", "Manche %{score} · %{count} plis", "Esta mão %{score} · %{count} vazas", "Mano %{score} · %{count} prese"},
    {"king.detail.one", "This hand %{score} · %{count} trick", "Given %{score} · %{count} stick", "Manche %{score} · %{count} pli", "Esta mão %{score} · %{count} vaza", "Mano %{score} · %{count} presa"},
    {"king.down", "%{tricks} down", "%{tricks} nedåt", "%{tricks} en bas", "%{tricks} para baixo", "%{tricks} in basso"},
    {"king.hand", "Hand %{number} of 10", "Giv %{number} av 10", "Manche %{number} sur 10", "Mão %{number} de 10", "Mano %{number} di 10"},
    {"king.last_trick", "Last trick: %{name}", "Senaste sticket: %{name}", "Dernier pli : %{name}", "Última vaza: %{name}", "Ultima presa: %{name}"},
    {"king.no_trump", "No trump", "Ingen trumf", "Sans atout", "Sem trunfo", "Senza briscola"},
    {"king.over", "Game over", "Spelet är slut", "Partie terminée", "Fim do jogo", "Partita finita"},
    {"king.pass", "Pass", "Stå över", "Passer", "Passar", "Passa"},
    {"king.passed", "passed", "stod över", "a passé", "passou", "ha passato"},
    {"king.play_down", "Down", "Nedåt", "En bas", "Para baixo", "In basso"},
    {"king.play_up", "Up", "Uppåt", "En haut", "Para cima", "In alto"},
    {"king.played_up", "Played up", "Spelas uppåt", "Joué en haut", "Jogada para cima", "Giocata in alto"},
    {"king.refuse", "Refuse", "Vägra", "Refuser", "Recusar o lance", "Rifiuta la dichiarazione"},
    {"king.replay.accepted", "%{name} accepted the bid", "%{name} godtog budet", "%{name} a accepté l'enchère", "%{name} aceitou o lance", "%{name} ha accettato la dichiarazione"},
    {"king.replay.bid", "%{name} bid %{bid}", "%{name} bjöd %{bid}", "%{name} a annoncé %{bid}", "%{name} licitou %{bid}", "%{name} ha dichiarato %{bid}"},
    {"king.replay.called", "%{name} called eight or down", "%{name} ropade åtta eller nedåt", "%{name} a appelé huit ou en bas", "%{name} chamou 8 ou nulos", "%{name} ha chiamato otto o in basso"},
    {"king.replay.called_named", "%{name} called %{call}", "%{name} ropade %{call}", "%{name} a appelé %{call}", "%{name} chamou %{call}", "%{name} ha chiamato %{call}"},
    {"king.replay.chose", "%{name} chose: %{trump}", "%{name} valde: %{trump}", "%{name} a choisi : %{trump}", "%{name} escolheu: %{trump}", "%{name} ha scelto: %{trump}"},
    {"king.replay.chose_down", "%{name} plays down: %{trump}", "%{name} spelar nedåt: %{trump}", "%{name} joue en bas : %{trump}", "%{name} joga para baixo: %{trump}", "%{name} gioca in basso: %{trump}"},
    {"king.replay.chose_up", "%{name} plays up: %{trump}", "%{name} spelar uppåt: %{trump}", "%{name} joue en haut : %{trump}", "%{name} joga para cima: %{trump}", "%{name} gioca in alto: %{trump}"},
    {"king.replay.declined", "%{name} declined: the hand is played down", "%{name} avböjde: given spelas nedåt", "%{name} a refusé : la manche se joue en bas", "%{name} recusou: a mão joga-se para baixo", "%{name} ha rifiutato: la mano si gioca in basso"},
    {"king.replay.opened", "%{name} opened the auction", "%{name} öppnade budgivningen", "%{name} a ouvert les enchères", "%{name} abriu o leilão", "%{name} ha aperto l'asta"},
    {"king.replay.passed", "%{name} passed", "%{name} stod över", "%{name} a passé", "%{name} passou", "%{name} ha passato"},
    {"king.replay.played", "%{name}: %{card}", "%{name}: %{card}", "%{name} : %{card}", "%{name}: %{card}", "%{name}: %{card}"},
    {"king.replay.refused", "%{name} refused the bid", "%{name} vägrade budet", "%{name} a refusé l'enchère", "%{name} recusou o lance", "%{name} ha rifiutato la dichiarazione"},
    {"king.replay.resigned", "%{name} resigned", "%{name} gav upp", "%{name} a abandonné", "%{name} desistiu", "%{name} ha abbandonato"},
    {"king.resign", "Resign", "Ge upp", "Abandonner", "Desistir", "Abbandona"},
    {"king.resign_confirm", "Resign? You lose and the other three win", "Ge upp? Du förlorar och de andra tre vinner", "Abandonner ? Vous perdez et les trois autres gagnent", "Desistir? Perde e os outros três ganham", "Abbandonare? Perdi e gli altri tre vincono"},
    {"king.resigned", "%{name} resigned in hand %{number}. %{names} won", "%{name} gav upp i giv %{number}. %{names} vann", "%{name} a abandonné à la manche %{number}. %{names} ont gagné", "%{name} desistiu na mão %{number}. %{names} ganharam", "%{name} ha abbandonato alla mano %{number}. %{names} hanno vinto"},
    {"king.rule.hearts", "No hearts", "Inga hjärter", "Pas de cœurs", "Copas", "Niente cuori"},
    {"king.rule.king_of_hearts", "King of hearts (The Big Chief)", "Hjärter kung (The Big Chief)", "Roi de cœur (The Big Chief)", "Rei de copas (The Big Chief)", "Re di cuori (The Big Chief)"},
    {"king.rule.kings_and_jacks", "No kings or jacks", "Inga kungar eller knektar", "Ni rois ni valets", "Homens", "Niente re né fanti"},
    {"king.rule.last_two", "Not the last two tricks", "Inte de två sista sticken", "Pas les deux derniers plis", "Duas últimas", "Non le ultime due prese"},
    {"king.rule.positive", "Positive hand", "Positiv giv", "Manche positive", "Mão positiva", "Mano positiva"},
    {"king.rule.positive_down", "No tricks, -75 each", "Inga stick, -75 per stick", "Pas de plis, -75 chacun", "Nulos", "Niente prese, -75 l'una"},
    {"king.rule.queens", "No queens", "Inga damer", "Pas de dames", "Damas", "Niente donne"},
    {"king.rule.tricks", "No tricks", "Inga stick", "Pas de plis", "Vazas", "Niente prese"},
    {"king.sheet.bought", "%{dealer} dealt, %{buyer} bought %{bid}", "%{dealer} gav, %{buyer} köpte %{bid}", "%{dealer} a donné, %{buyer} a acheté %{bid}", "%{dealer} deu, %{buyer} comprou %{bid}", "%{dealer} ha dato, %{buyer} ha comprato %{bid}"},
    {"king.sheet.kept", "%{dealer} dealt and kept", "%{dealer} gav och behöll", "%{dealer} a donné et gardé", "%{dealer} deu e ficou", "%{dealer} ha dato e tenuto"},
    {"king.sheet.negative", "Negative hands", "Negativa givar", "Manches négatives", "Mãos negativas", "Mani negative"},
    {"king.sheet.positive", "Positive hands", "Positiva givar", "Manches positives", "Mãos positivas", "Mani positive"},
    {"king.tip.choose", "When the hand is yours to choose, the choices are buttons in the bar above the table.", "När du väljer given finns valen som knappar i raden ovanför bordet.", "Quand c'est à vous de choisir la manche, les choix sont des boutons dans la barre au-dessus de la table.", "Quando lhe cabe escolher a mão, as opções são botões na barra acima da mesa.", "Quando tocca a te scegliere la mano, le scelte sono pulsanti nella barra sopra il tavolo."},
    {"king.title", "King", "King", "King", "King", "King"},
    {"king.total", "Total", "Summa", "Total", "Total", "Totale"},
    {"king.trump_mine", "Name the trump", "Välj trumf", "Nommez l'atout", "Escolha o trunfo", "Scegli la briscola"},
    {"king.trump_other", "%{name} names the trump", "%{name} väljer trumf", "%{name} nomme l'atout", "%{name} escolhe o trunfo", "%{name} sceglie la briscola"},
    {"king.turn", "%{name} to play", "%{name} spelar", "À %{name} de jouer", "Vez de %{name}", "Tocca a %{name}"},
    {"king.ultimatum", "8 or down", "8 eller nedåt", "8 ou en bas", "8 ou nulos", "8 o in basso"},
    {"king.ultimatum_mine", "Eight or down: bid 8 up or decline", "Åtta eller nedåt: bjud 8 uppåt eller avböj", "Huit ou en bas : annoncez 8 en haut ou refusez", "8 ou nulos: licite 8 para cima ou recuse", "Otto o in basso: dichiara 8 in alto o rifiuta"},
    {"king.ultimatum_mine_named", "%{call}: bid 8 up or decline", "%{call}: bjud 8 uppåt eller avböj", "%{call} : annoncez 8 en haut ou refusez", "%{call}: licite 8 para cima ou recuse", "%{call}: dichiara 8 in alto o rifiuta"},
    {"king.ultimatum_other", "%{name} answers eight or down", "%{name} svarar på åtta eller nedåt", "%{name} répond à huit ou en bas", "%{name} responde a 8 ou nulos", "%{name} risponde a otto o in basso"},
    {"king.ultimatum_other_named", "%{name} answers %{call}", "%{name} svarar på %{call}", "%{name} répond à %{call}", "%{name} responde a %{call}", "%{name} risponde a %{call}"},
    {"king.unknown_player", "A player", "En spelare", "Un joueur", "Um jogador", "Un giocatore"},
    {"king.up", "%{tricks} up", "%{tricks} uppåt", "%{tricks} en haut", "%{tricks} para cima", "%{tricks} in alto"},
    {"king.won", "%{names} won", "%{names} vann", "%{names} a gagné", "%{names} ganhou", "%{names} ha vinto"},
    {"king.you_won", "You won", "Du vann", "Vous avez gagné", "Ganhou", "Hai vinto"},
    {"king.your_turn", "Your turn", "Din tur", "À vous", "A sua vez", "Tocca a te"},
    {"settings.portuguese_names", "Portuguese hand names", "Portugisiska namn på givar", "Noms portugais des manches", "Nomes portugueses das mãos", "Nomi portoghesi delle mani"},
    {"settings.portuguese_names.hint", "Such as Homens for no kings or jacks", "Som Homens för inga kungar eller knektar", "Comme Homens pour ni rois ni valets", "Como Homens para reis e valetes", "Come Homens per niente re né fanti"},
};

const morvane_kit::text::Table& table() {
    // A function-local static is built on the first call and only once, even if several threads
    // arrive together. It also makes the table usable from other static initialisers, whatever
    // order they run in, and the returned reference stays good until static objects are destroyed
    // at exit.
    static const morvane_kit::text::Table built(ROWS);
    return built;
}

struct Fixed {
    // The same identifier that rule_name appends to "king.rule.", so both lookups start from one
    // spelling of the rule.
    std::string_view rule;
    std::string_view name;
};
// These names do not vary with the language, which is why they are not read from ROWS. They can
// differ from its Portuguese column: king_of_hearts is "King (The Big Chief)" here and "Rei de
// copas (The Big Chief)" there. "positive" has no entry because its name depends on down, and
// portuguese_name settles it before searching.
constexpr Fixed FIXED[] = {{"tricks", "Vazas"},  {"hearts", "Copas"},
                           {"queens", "Damas"},  {"kings_and_jacks", "Homens"},
                           {"king_of_hearts", "King (The Big Chief)"}, {"last_two", "Duas últimas"}};

}  // namespace

// Takes the key first and the language second, the reverse of try_text. Both are string views, so
// swapped arguments would still compile. Placeholders have no values here, so this suits rows
// without any; text_now is the one that takes values.
std::string text(std::string_view key, std::string_view language) {
    return morvane_kit::text::text_in(table(), key, language);
}

// For callers that must tell a failed lookup from a text: the empty optional says that the table's
// find gave nothing. A found text is copied into a string of its own, so the caller does not
// depend on what find returned.
std::optional<std::string> try_text(std::string_view language, std::string_view key) {
    if (auto found = table().find(key, language)) return std::string(*found);
    return std::nullopt;
}

// Each value is matched to a placeholder by name, so the name passed must be the one written in
// the row: "king.turn" needs "name" and "king.hand" needs "number". The list's backing array
// normally lives only until the end of the caller's full expression, so values must be used during
// the call and not stored.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return morvane_kit::text::text_now_in(table(), key, values);
}

// The list covers the settings.* rows as well as the king.* ones, since they share the table. Tips
// named cards.* are not in it.
std::vector<std::string_view> text_keys() { return table().keys(); }

std::string rule_name(std::string_view rule, bool down, std::string_view language) {
    // down is tested first and the rule is then not looked at, so with down set every rule gets
    // the name of the positive hand played down. Callers should set it only for such a hand.
    if (down) return text("king.rule.positive_down", language);
    // The key is put together at run time: "hearts" becomes "king.rule.hearts", which reads "No
    // hearts" in English. A new rule therefore needs a row with exactly that suffix, and a search
    // for the full key in the code will not lead here.
    return text("king.rule." + std::string(rule), language);
}

std::optional<std::string> portuguese_name(std::string_view rule, bool down) {
    // Only the positive hand has two names, so down is read here and has no effect on the rules
    // searched below.
    if (rule == "positive") return std::string(down ? "Nulos" : "Mão positiva");
    for (const auto& fixed : FIXED)
        if (fixed.rule == rule) return std::string(fixed.name);
    // A rule without a fixed name is not an error: hand_name then falls back to the translated
    // name alone.
    return std::nullopt;
}

// Gives the name to show and, when the Portuguese one is shown, the translation beside it. With
// portuguese set, "kings_and_jacks" in English gives "Homens" with "No kings or jacks"; in
// Portuguese both names are "Homens", so the second is left empty rather than repeated.
HandName hand_name(std::string_view rule, bool down, bool portuguese, std::string_view language) {
    std::string translated = rule_name(rule, down, language);
    auto fixed = portuguese_name(rule, down);
    // fixed must be tested before it is dereferenced, and the comparison has to be done before
    // either string is moved from. The moves happen only on this return, so translated is still
    // whole when the line below uses it.
    if (portuguese && fixed && *fixed != translated) return {std::move(*fixed), std::move(translated)};
    return {std::move(translated), std::nullopt};
}

// The number goes in as text for the %{tricks} placeholder, so 8 and false give "8 up" in English,
// and 3 and true give "3 down". The row is the same for 1 as for larger numbers.
std::string bid_name(std::uint32_t tricks, bool down) {
    const std::string count = std::to_string(tricks);
    return text_now(down ? "king.down" : "king.up", {{"tricks", count}});
}

// Compares with the card library's JSON names, the form in which a suit is expected here, and
// answers with the suit's symbol, which needs no translation. Whatever matches no suit, an empty
// string included, is shown as "No trump", so a misspelt suit would not stand out.
std::string trump_name(std::string_view trump) {
    for (const auto suit : cards::SUITS)
        if (cards::json_name(suit) == trump) return std::string(cards::symbol(suit));
    return text_now("king.no_trump");
}

// Rank first, then suit symbol, with nothing between them. Neither call is given a language, so
// the result does not go through King's table.
std::string card_name(const cards::Card& card) { return cards::rank(card.rank) + std::string(cards::symbol(card.suit)); }

// to_string already writes the minus sign, so only positive numbers need one added: 75 gives
// "+75", -75 gives "-75" and 0 stays "0" without a sign.
std::string signed_text(std::int64_t number) {
    if (number > 0) return "+" + std::to_string(number);
    return std::to_string(number);
}

}  // namespace king
