/*
 * Turns the game's wording keys, cards, trumps and scores into the text players see, and puts a
 * hand into display order. The rows of ROWS, one per key with its text in five languages, feed a
 * single table that text, text_now and text_keys all share. Both card_name and trump_name use
 * text_now where there is no suit sign to show, so those results follow the current interface
 * language. The hand ordering stands apart from the wording: it sets Jokers and Pass cards aside,
 * lets the card library sort the rest, and joins the groups again.
 */
#include "protocols/augurin/src/lib/texts.h"

#include "morvane-kit/text/wording.h"

namespace augurin {

namespace {

using morvane_kit::text::Row;

// key, en, sv, fr, pt, it
constexpr Row ROWS[] = {
    {"augurin.bid_mine", "Your bid: how many tricks will you take?", "Ditt bud: hur många stick tar du?",
     "Votre annonce : combien de plis ferez-vous ?", "A sua aposta: quantas vazas vai fazer?",
     "La tua dichiarazione: quante prese farai?"},
    {"augurin.bid_other", "%{name} bids", "%{name} bjuder", "%{name} annonce", "%{name} aposta", "%{name} dichiara"},
    {"augurin.bids", "Bids %{bids} for %{count} tricks", "Bud %{bids} på %{count} stick",
     "Annonces %{bids} pour %{count} plis", "Apostas %{bids} para %{count} vazas",
     "Dichiarazioni %{bids} per %{count} prese"},
    {"augurin.bids.one", "Bids %{bids} for %{count} trick", "Bud %{bids} på %{count} stick",
     "Annonces %{bids} pour %{count} pli", "Apostas %{bids} para %{count} vaza",
     "Dichiarazioni %{bids} per %{count} presa"},
    {"augurin.dealer", "dealer", "giv", "donneur", "dá", "mazziere"},
    {"augurin.detail", "%{total} · bid %{bid}, took %{tricks}", "%{total} · bud %{bid}, tog %{tricks}",
     "%{total} · annonce %{bid}, fait %{tricks}", "%{total} · apostou %{bid}, fez %{tricks}",
     "%{total} · dichiarate %{bid}, fatte %{tricks}"},
    {"augurin.detail_waiting", "%{total} · no bid yet", "%{total} · inget bud än", "%{total} · pas encore d'annonce",
     "%{total} · ainda sem aposta", "%{total} · nessuna dichiarazione"},
    {"augurin.fool", "Pass", "Pass", "Passe", "Passe", "Passo"},
    {"augurin.last_trick", "Last trick: %{name}", "Förra sticket: %{name}", "Dernier pli : %{name}",
     "Última vaza: %{name}", "Ultima presa: %{name}"},
    {"augurin.no_trump", "No trump", "Ingen trumf", "Sans atout", "Sem trunfo", "Senza briscola"},
    {"augurin.over", "The game is over", "Spelet är slut", "La partie est terminée", "O jogo terminou",
     "La partita è finita"},
    {"augurin.replay.bid", "%{name} bid %{tricks}", "%{name} bjöd %{tricks}", "%{name} a annoncé %{tricks}",
     "%{name} apostou %{tricks}", "%{name} ha dichiarato %{tricks}"},
    {"augurin.replay.played", "%{name}: %{card}", "%{name}: %{card}", "%{name} : %{card}", "%{name}: %{card}",
     "%{name}: %{card}"},
    {"augurin.replay.resigned", "%{name} resigned", "%{name} gav upp", "%{name} a abandonné", "%{name} desistiu",
     "%{name} ha abbandonato"},
    {"augurin.replay.trump", "%{name} named %{trump} trump", "%{name} valde %{trump} som trumf",
     "%{name} a choisi l'atout %{trump}", "%{name} escolheu o trunfo %{trump}", "%{name} ha scelto briscola %{trump}"},
    {"augurin.resign", "Resign", "Ge upp", "Abandonner", "Desistir", "Abbandona"},
    {"augurin.resigned", "%{name} resigned in round %{number}. %{names} won",
     "%{name} gav upp i omgång %{number}. %{names} vann",
     "%{name} a abandonné à la manche %{number}. Victoire de %{names}",
     "%{name} desistiu na ronda %{number}. Vitória de %{names}",
     "%{name} ha abbandonato nella mano %{number}. Vittoria di %{names}"},
    {"augurin.round", "Round %{number} of %{rounds}", "Omgång %{number} av %{rounds}",
     "Manche %{number} sur %{rounds}", "Ronda %{number} de %{rounds}", "Mano %{number} di %{rounds}"},
    {"augurin.sheet_made", "Made the bid", "Höll budet", "Annonce réussie", "Aposta cumprida",
     "Dichiarazione riuscita"},
    {"augurin.sheet_missed", "Bid %{bid}, took %{took}", "Bud %{bid}, tog %{took}", "Annonce %{bid}, fait %{took}",
     "Apostou %{bid}, fez %{took}", "Dichiarate %{bid}, fatte %{took}"},
    {"augurin.standings.round", "Round %{round}", "Omgång %{round}", "Manche %{round}", "Ronda %{round}",
     "Mano %{round}"},
    {"augurin.star", "Joker", "Joker", "Joker", "Joker", "Jolly"},
    {"augurin.tip.bid",
     "Your bid, and the trump suit when a Joker is turned, are buttons in the bar above the table.",
     "Ditt bud, och trumffärgen när en joker vänds upp, är knappar i raden ovanför bordet.",
     "Votre annonce, et l'atout quand un joker est retourné, sont des boutons dans la barre au-dessus de la table.",
     "A sua aposta, e o trunfo quando sai um joker, são botões na barra por cima da mesa.",
     "La tua dichiarazione, e la briscola quando esce un jolly, sono pulsanti nella barra sopra il tavolo."},
    {"augurin.title", "Augurin", "Augurin", "Augurin", "Augurin", "Augurin"},
    {"augurin.total", "Total", "Summa", "Total", "Total", "Totale"},
    {"augurin.trump", "Trump %{trump}", "Trumf %{trump}", "Atout %{trump}", "Trunfo %{trump}", "Briscola %{trump}"},
    {"augurin.trump_mine", "A Joker was turned: name the trump suit", "En joker vändes upp: välj trumffärg",
     "Un joker a été retourné : choisissez l'atout", "Saiu um joker: escolha o trunfo",
     "È uscito un jolly: scegli la briscola"},
    {"augurin.trump_other", "%{name} names the trump suit", "%{name} väljer trumffärg", "%{name} choisit l'atout",
     "%{name} escolhe o trunfo", "%{name} sceglie la briscola"},
    {"augurin.trump_waiting", "Trump not named yet", "Trumf inte vald än", "Atout pas encore choisi",
     "Trunfo ainda por escolher", "Briscola non ancora scelta"},
    {"augurin.turn", "%{name} to play", "%{name} ska spela", "Au tour de %{name}", "Joga %{name}", "Tocca a %{name}"},
    {"augurin.turned", "Turned", "Uppvänd", "Retournée", "Voltada", "Girata"},
    {"augurin.unknown_player", "A player", "En spelare", "Un joueur", "Um jogador", "Un giocatore"},
    {"augurin.won", "Won by %{names}", "Vunnet av %{names}", "Gagné par %{names}", "Ganho por %{names}",
     "Vinto da %{names}"},
    {"augurin.you_won", "You won", "Du vann", "Vous avez gagné", "Ganhou", "Hai vinto"},
    {"augurin.your_turn", "Your turn", "Din tur", "À vous de jouer", "É a sua vez", "Tocca a te"},
};

const morvane_kit::text::Table& table() {
    // Built from ROWS on the first call, once even if several threads arrive together; later calls
    // return the same object. Building on demand also gives a caller that runs during static
    // initialization a finished table.
    static const morvane_kit::text::Table built(ROWS);
    return built;
}

}  // namespace

// The caller picks the language and passes no placeholder values, unlike text_now, which leaves
// the language to the kit.
std::string text(std::string_view key, std::string_view language) {
    return morvane_kit::text::text_in(table(), key, language);
}

// The list only borrows its values, which live until the end of the caller's full expression, so
// it is best written as a braced list in the call itself.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return morvane_kit::text::text_now_in(table(), key, values);
}

std::vector<std::string_view> text_keys() { return table().keys(); }

// Copies of a Joker or Pass card share one name: star(1) and star(2) give the same text, so a name
// can't serve to tell cards apart. Numbered cards leave the switch and are written below it,
// without the wording table.
std::string card_name(const Card& card) {
    switch (card.kind) {
    case Card::Kind::Star: return text_now("augurin.star");
    case Card::Kind::Fool: return text_now("augurin.fool");
    case Card::Kind::Numbered: break;
    }
    // std::to_string takes the uint8_t rank as an int, so a 7 becomes the digit "7"; appending the
    // rank itself would add the character with code 7.
    return std::to_string(card.number) + std::string(cards::symbol(card.suit));
}

// Compares the text with each suit's JSON name, spelling and case included. Whatever matches none
// reads as no trump. The parameter can't express a trump that is not named yet, so a caller has to
// sort out that case first.
std::string trump_name(std::string_view trump) {
    for (const Suit s : cards::SUITS)
        if (trump == cards::json_name(s)) return std::string(cards::symbol(s));
    return text_now("augurin.no_trump");
}

std::string signed_score(std::int64_t score) {
    // Only a positive score needs a sign added: std::to_string already writes the minus of a
    // negative one, and zero stays bare.
    if (score > 0) return "+" + std::to_string(score);
    return std::to_string(score);
}

namespace {
// The same ranks in the same order as RANKS in settings.h, which is not included here, so a change
// of rank order has to be made in both places.
constexpr std::uint8_t RANKS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};  // lowest first
}

// Splits the hand by kind, sorts only the numbered cards, then joins the three groups. Jokers and
// Pass cards keep the order they had in the hand, and the hand passed in is left as it was. An
// empty hand gives an empty result.
std::vector<Card> arranged(const std::vector<Card>& hand, std::optional<Suit> trump, cards::hand::Way way) {
    std::vector<cards::Card> plain;
    std::vector<Card> stars, fools;
    for (const auto& c : hand) {
        // plain() drops the kind, so a Joker must not get through here: star(2) would turn into
        // the 2 of spades.
        if (c.kind == Card::Kind::Numbered) plain.push_back(c.plain());
        else (c.kind == Card::Kind::Star ? stars : fools).push_back(c);
    }
    const auto sorted = cards::hand::arranged(plain, RANKS, trump, way);
    std::vector<Card> out;
    out.reserve(hand.size());
    // The special cards swap ends with the direction: lowest first puts Pass cards in front and
    // Jokers last, highest first the reverse. A hand of star(1), a 9, fool(2) and a 3 thus shows
    // the Joker, the two numbered cards, then the Pass card when way.lowest is false.
    const auto& before = way.lowest ? fools : stars;
    const auto& after = way.lowest ? stars : fools;
    out.insert(out.end(), before.begin(), before.end());
    // The library's cards carry suit and rank only; since nothing but numbered cards went in, that
    // kind can be put back on each.
    for (const auto& c : sorted) out.push_back(Card::numbered(c.suit, c.rank));
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

}  // namespace augurin
