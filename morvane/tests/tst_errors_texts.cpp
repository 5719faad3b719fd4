/*
 * Checks which sentence a user reads for each sort of client error, in several languages. Each
 * data row names a kind of error, a server code and a language; a helper builds the error, and the
 * test compares the text made from it with the expected sentence. A second test looks codes up
 * directly, without an error around them. The chosen language is shared state that outlasts a
 * test, so it is set before each text is made and reset afterwards.
 */
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/texts/errors.h"

namespace client = morvane_api::client;
namespace http = morvane_api::http;

namespace {

// The code matters only to the "server", "wordless" and "blank words" kinds; the others ignore it.
// A kind that matches no branch ends as SignedOut, so a mistyped kind in a row builds that error
// instead of failing here.
client::Error make(const QString& kind, const QString& code) {
    if (kind == "transport") return client::Error(http::Error{http::Error::Kind::timeout, "timed out", {}, "https://x/y"});
    // The connection broke while the body was arriving, so this is expected to read like the
    // timeout above, not like an answer that came whole but could not be decoded.
    if (kind == "cut off") return client::Error(http::Error{http::Error::Kind::body, "closed", {}, "https://x/y"});
    if (kind == "unreadable")
        return client::Error(http::Error::decode(morvane_api::json::Error{}, "https://x/y"));
    // Has the same code as the "refused as not found" row, but different words. "Not found." gives
    // the sentence about the address, while any wording of the server's own is shown as it stands.
    if (kind == "plain 404") return client::Error(client::Error::Server{"not_found", "Not found."});
    if (kind == "status") return client::Error(http::Error::status_error(500, "https://x/y"));
    if (kind == "server") return client::Error(client::Error::Server{code.toStdString(), "The server's own words."});
    if (kind == "wordless") return client::Error(client::Error::Server{code.toStdString(), ""});
    // Only whitespace, which must count as no words at all; otherwise the user would be shown a
    // blank message.
    if (kind == "blank words") return client::Error(client::Error::Server{code.toStdString(), " \n "});
    if (kind == "empty") return client::Error(client::Error::Empty{});
    if (kind == "cancelled") return client::Error(client::Error::Cancelled{});
    if (kind == "not_png") return client::Error(client::Error::NotPng{});
    // "Session over." is not what the user sees: the expected text is the app's own sentence.
    return client::Error(client::Error::SignedOut{"Session over."});
}

}  // namespace

// Both tests compare whole sentences, so rewording a translation means changing the matching rows
// too.
class ErrorsTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this by name after each test function and each data row, even a failed one.
    // Without it the language of the last row would carry over into the lookup test, which expects
    // English.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void shows_a_sentence_per_error_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("transport") << "en" << "transport" << "" << "Could not reach the server";
        QTest::newRow("answer cut off on the way") << "en" << "cut off" << "" << "Could not reach the server";
        // The server answered, with something the app cannot read.
        QTest::newRow("answer that does not read") << "en" << "unreadable" << ""
                                                   << "The server sent an answer the app cannot read";
        QTest::newRow("error status") << "sv" << "status" << ""
                                      << QString::fromUtf8("Servern skickade ett svar som appen inte kan läsa");
        QTest::newRow("plain not found") << "en" << "plain 404" << "" << "The server has nothing under that address";
        QTest::newRow("plain not found in French") << "fr" << "plain 404" << ""
                                                   << QString::fromUtf8("Le serveur n'a rien à cette adresse");
        // The server's own refusal keeps its own words where no sentence has its code.
        QTest::newRow("refused as not found") << "en" << "server" << "not_found" << "The server's own words.";
        // The error also carries "The server's own words.", so this shows that a sentence found by
        // code wins over them.
        QTest::newRow("known code") << "en" << "server" << "game_unavailable" << "This game cannot be read right now";
        QTest::newRow("known code in Swedish") << "sv" << "server" << "game_unavailable"
                                               << QString::fromUtf8("Det här spelet kan inte läsas just nu");
        // The language tag has a region, and the Portuguese sentence must still be found.
        QTest::newRow("code from a region") << "pt-BR" << "server" << "invalid_email"
                                            << QString::fromUtf8("Não é um endereço de e-mail");
        // No sentence has this code, so the server's words are the fallback. The same code without
        // words, further down, ends at the general refusal sentence.
        QTest::newRow("unknown code") << "en" << "server" << "free_cap_reached" << "The server's own words.";
        QTest::newRow("empty code") << "en" << "server" << "" << "The server's own words.";
        // {"success":false}: no code, no words; a refusal is never shown as nothing.
        QTest::newRow("refusal without words") << "en" << "wordless" << ""
                                               << "The server turned the request down without saying why";
        QTest::newRow("refusal without words in Italian")
            << "it" << "wordless" << "" << QString::fromUtf8("Il server ha rifiutato la richiesta senza dire perché");
        QTest::newRow("unknown code without words") << "sv" << "wordless" << "free_cap_reached"
                                                    << QString::fromUtf8("Servern avvisade begäran utan att säga varför");
        QTest::newRow("blank words") << "en" << "blank words" << ""
                                     << "The server turned the request down without saying why";
        // A code with a sentence of its own needs no words from the server.
        QTest::newRow("known code without words") << "en" << "wordless" << "invalid_email" << "Not an email address";
        QTest::newRow("empty answer") << "fr" << "empty" << ""
                                      << QString::fromUtf8("Le serveur a envoyé une réponse que l'application ne peut pas lire");
        QTest::newRow("not a png") << "en" << "not_png" << "" << "The server sent an answer the app cannot read";
        QTest::newRow("cancelled") << "it" << "cancelled" << "" << QString::fromUtf8("La richiesta è stata annullata");
        QTest::newRow("signed out") << "en" << "signed_out" << "" << "You are signed out. Sign in again.";
    }
    void shows_a_sentence_per_error() {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(QString, shown);
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(QString::fromStdString(morvane::errors::text(make(kind, code))), shown);
    }

    void own_finds_only_error_keys() {
        // The "-" stands in for a missing sentence, so a failed lookup shows up as a plain
        // mismatch instead of reading an empty optional.
        QCOMPARE(QString::fromStdString(morvane::errors::own("already_invited").value_or("-")), QString("Already invited"));
        QVERIFY(!morvane::errors::own("no_such_thing"));
        QVERIFY(!morvane::errors::own(""));
        // A code that spells another key's tail must not reach outside "error.".
        QVERIFY(!morvane::errors::own("title"));
    }
};

// Creates no application object: these tests only build errors and compare strings, and need no
// event loop.
QTEST_APPLESS_MAIN(ErrorsTextsTest)
#include "tst_errors_texts.moc"
