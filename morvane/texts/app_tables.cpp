/*
 * Gathers the compiled translation tables of the whole application into one flat list for the
 * lookup. features() pairs a name with the tables of each feature, and app_tables() copies those
 * tables one after another into a vector, which the Backend constructor unpacks on the first
 * translation. Both return spans over function-local statics, so each list is built once and stays
 * valid afterwards. The feature names are not carried into the flat list: keys share one space per
 * language, and a key found in two tables of the same language makes Backend abort.
 */
#include "morvane/texts/app_texts.h"

// The app's texts are kept by feature folder, each in its own texts.cpp: this folder
// keeps the error texts every page shares, and chains every folder's tables.

#include <vector>

namespace morvane::shell {
// These functions are declared by hand, so namespace and name must match the definition in the
// feature's folder exactly. features() calls each of them, which means that a declaration without
// a definition fails when the program is linked. The name texts::Table is found through the
// enclosing morvane namespace, and app_texts.h has to come first to supply it.
std::span<const texts::Table> text_tables();
}
namespace morvane::dashboard {
std::span<const texts::Table> text_tables();
}
namespace morvane::update {
std::span<const texts::Table> text_tables();
}
namespace morvane::chat {
std::span<const texts::Table> text_tables();
}
namespace morvane::game_screen {
std::span<const texts::Table> text_tables();
// A second function in one namespace needs its own entry in features(). Its tables must not be
// returned by text_tables() as well, or their keys would be met twice and the first lookup would
// abort.
std::span<const texts::Table> seat_text_tables();
}
namespace morvane::friends {
std::span<const texts::Table> text_tables();
}
namespace morvane::friends {
// The listing in features() is by function, not by namespace: these tables have the entry
// "friends_page", well apart from "friends".
std::span<const texts::Table> page_text_tables();
}
namespace morvane::sign_in_window {
std::span<const texts::Table> text_tables();
}
namespace morvane::notify {
std::span<const texts::Table> text_tables();
}
namespace morvane::admin {
std::span<const texts::Table> text_tables();
// The admin texts are split over several functions, each with its own feature entry. The split
// gives no separate key space: a key put in both the section and the moderation tables for one
// language would stop the program at the first lookup.
std::span<const texts::Table> section_text_tables();
std::span<const texts::Table> moderation_text_tables();
std::span<const texts::Table> invites_text_tables();
std::span<const texts::Table> ai_usage_text_tables();
}
namespace morvane::admin {
std::span<const texts::Table> request_text_tables();
}
namespace morvane::seats {
std::span<const texts::Table> text_tables();
}
namespace morvane::chat_panes {
std::span<const texts::Table> text_tables();
}

namespace morvane::header {
std::span<const texts::Table> text_tables();
}
namespace morvane::new_game {
std::span<const texts::Table> text_tables();
}
namespace morvane::open_seats {
std::span<const texts::Table> text_tables();
}
namespace morvane::catalogue {
std::span<const texts::Table> text_tables();
}

namespace morvane::daily {
// The order of these declarations has no effect; the order of the entries in features() decides
// where the tables land in app_tables().
std::span<const texts::Table> text_tables();
}
namespace morvane::friends_strip {
std::span<const texts::Table> text_tables();
}
namespace morvane::game_type {
std::span<const texts::Table> text_tables();
}
namespace morvane::prompt_cards {
std::span<const texts::Table> text_tables();
}
namespace morvane::settings_page {
std::span<const texts::Table> text_tables();
}

namespace morvane::add_friend {
std::span<const texts::Table> text_tables();
}

namespace morvane::start_column {
std::span<const texts::Table> text_tables();
}
namespace morvane::row_answers {
std::span<const texts::Table> text_tables();
}

namespace morvane::profile {
std::span<const texts::Table> text_tables();
}

namespace morvane::texts {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order. French and Swedish keep a
// no-break space before "%", French also before "?" and ":".
constexpr Row rows[] = {
    {"error.already_invited", "Already invited", "Redan inbjuden", "Déjà invité", "Já convidado", "Già invitato"},
    {"error.bad_answer",
     "The server sent an answer the app cannot read",
     "Servern skickade ett svar som appen inte kan läsa",
     "Le serveur a envoyé une réponse que l'application ne peut pas lire",
     "O servidor enviou uma resposta que a aplicação não consegue ler",
     "Il server ha inviato una risposta che l'app non riesce a leggere"},
    {"error.beta_invite_joined",
     "This beta invite has been used and cannot be withdrawn",
     "Den här betainbjudan har använts och kan inte dras tillbaka",
     "Cette invitation bêta a été utilisée et ne peut plus être retirée",
     "Este convite beta já foi usado e não pode ser retirado",
     "Questo invito beta è stato usato e non può essere ritirato"},
    {"error.beta_invite_not_found",
     "That beta invite no longer exists",
     "Den betainbjudan finns inte längre",
     "Cette invitation bêta n'existe plus",
     "Esse convite beta já não existe",
     "Quell'invito beta non esiste più"},
    {"error.cancelled",
     "The request was cancelled",
     "Begäran avbröts",
     "La requête a été annulée",
     "O pedido foi cancelado",
     "La richiesta è stata annullata"},
    {"error.game_unavailable",
     "This game cannot be read right now",
     "Det här spelet kan inte läsas just nu",
     "Cette partie ne peut pas être lue pour le moment",
     "Este jogo não pode ser lido neste momento",
     "Questa partita non può essere letta in questo momento"},
    {"error.invalid_email",
     "Not an email address",
     "Ingen e-postadress",
     "Ce n'est pas une adresse e-mail",
     "Não é um endereço de e-mail",
     "Non è un indirizzo email"},
    {"error.no_reason",
     "The server turned the request down without saying why",
     "Servern avvisade begäran utan att säga varför",
     "Le serveur a refusé la requête sans en donner la raison",
     "O servidor recusou o pedido sem dizer porquê",
     "Il server ha rifiutato la richiesta senza dire perché"},
    {"error.nothing_there",
     "The server has nothing under that address",
     "Servern har inget under den adressen",
     "Le serveur n'a rien à cette adresse",
     "O servidor não tem nada nesse endereço",
     "Il server non ha nulla a quell'indirizzo"},
    {"error.picture_too_large",
     "That picture is too large. Choose one of at most 10 MB and 4096 pixels a side.",
     "Bilden är för stor. Välj en på högst 10 MB och 4096 pixlar per sida.",
     "Cette image est trop grande. Choisissez-en une de 10 Mo et 4096 pixels de côté au maximum.",
     "Essa imagem é demasiado grande. Escolha uma com no máximo 10 MB e 4096 píxeis de lado.",
     "Quell'immagine è troppo grande. Scegline una di al massimo 10 MB e 4096 pixel per lato."},
    {"error.picture_unreadable",
     "That file could not be read.",
     "Filen kunde inte läsas.",
     "Ce fichier n'a pas pu être lu.",
     "Não foi possível ler esse ficheiro.",
     "Impossibile leggere quel file."},
    {"error.signed_out",
     "You are signed out. Sign in again.",
     "Du är utloggad. Logga in igen.",
     "Vous êtes déconnecté. Reconnectez-vous.",
     "A sua sessão terminou. Inicie sessão novamente.",
     "Sei uscito. Accedi di nuovo."},
    {"error.unreachable",
     "Could not reach the server",
     "Kunde inte nå servern",
     "Impossible de joindre le serveur",
     "Não foi possível contactar o servidor",
     "Impossibile raggiungere il server"},
};

}  // namespace

// errors::own() reaches these rows by putting "error." before a name, either one fixed in
// errors.cpp or a refusal code from the server: the code "already_invited" finds
// "error.already_invited". A renamed key is therefore not caught by the compiler; the lookup just
// finds nothing and the player gets the error's own text. The span refers to a static member, so
// it outlives the call.
std::span<const Table> error_texts() { return Compiled<rows>::tables; }

// Adding a feature takes two steps, a declaration above and an entry here; with the declaration
// alone its texts are left out and their keys show on screen instead. The position of an entry
// does not change what a lookup finds, since a key may not occur twice in a language. The calls
// are qualified because many namespaces use the same function name.
std::span<const Feature> features() {
    // Each feature folder keeps its own table (texts.cpp); a new one is added here.
    static const Feature all[] = {
        {"texts", error_texts()},
        {"shell", shell::text_tables()},
        {"dashboard", dashboard::text_tables()},
        {"update", update::text_tables()},
        {"chat", chat::text_tables()},
        {"game_screen", game_screen::text_tables()},
        {"seats", game_screen::seat_text_tables()},
        {"friends", friends::text_tables()},
        {"sign_in", sign_in_window::text_tables()},
        {"notifications", notify::text_tables()},
        {"admin", admin::text_tables()},
        {"admin_sections", admin::section_text_tables()},
        {"admin_moderation", admin::moderation_text_tables()},
        {"admin_invites", admin::invites_text_tables()},
        {"admin_ai_usage", admin::ai_usage_text_tables()},
        {"admin_requests", admin::request_text_tables()},
        {"seats", seats::text_tables()},
        {"chat_panes", chat_panes::text_tables()},
        {"header", header::text_tables()},
        {"new_game", new_game::text_tables()},
        {"add_friend", add_friend::text_tables()},
        {"daily", daily::text_tables()},
        {"catalogue", catalogue::text_tables()},
        {"open_seats", open_seats::text_tables()},
        {"friends_strip", friends_strip::text_tables()},
        {"game_type", game_type::text_tables()},
        {"prompt_cards", prompt_cards::text_tables()},
        {"settings_page", settings_page::text_tables()},
        {"friends_page", friends::page_text_tables()},
        {"start_column", start_column::text_tables()},
        {"profile", profile::text_tables()},
        {"row_answers", row_answers::text_tables()},
    };
    // The array is static, so the span made from it here does not dangle.
    return all;
}

// Backend takes one span of tables, while the features hold many separate ones, so they are joined
// here. With two features of five tables each, the result would be ten tables, the first feature's
// five in front.
std::span<const Table> app_tables() {
    // A local static is initialised once, on the first call, and other threads calling meanwhile
    // wait for it. That first call also runs features() and with it every folder's function.
    static const std::vector<Table> all = [] {
        std::vector<Table> tables;
        // A feature with an empty span adds nothing and does no harm.
        for (const auto& feature : features()) tables.insert(tables.end(), feature.tables.begin(), feature.tables.end());
        return tables;
    }();
    // The vector is const and never grows again, so spans handed out earlier keep pointing at
    // valid elements.
    return all;
}

}  // namespace morvane::texts
