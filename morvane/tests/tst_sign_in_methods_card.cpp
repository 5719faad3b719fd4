// The sign-in methods card against the fake server: the load's requests and what a
// failing list does, the removal rule and its confirmation, removal paths, the
// password editor, the passkey addition, and flags no replaced task leaves stuck.

#include <QtTest>

#include "morvane/tests/sign_in_methods_fixture.h"

using namespace sign_in_methods_fixture;

namespace {

QVariantMap row(sim::SignInMethods& card, int i) { return card.rows()->get(i); }

// Joins kind and key into one string per row, such as "confirm google", so a single comparison
// checks the order, the state and the identity of the rows.
QStringList kinds(sim::SignInMethods& card) {
    QStringList out;
    for (int i = 0; i < card.rows()->count(); ++i) out << row(card, i)["kind"].toString() + " " + row(card, i)["key"].toString();
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the one
// named before that suffix. A test scripts the fake server first and then calls make(), because
// the new card starts its first load by itself. Later scripts on the same path replace the earlier
// ones, which is how the tests change an answer between two loads.
class SignInMethodsCardTest : public QObject {
    Q_OBJECT
private slots:
    void load_asks_for_methods_and_passkeys_and_prepares_a_ceremony_only_when_offered() {
        for (bool offers : {false, true}) {
            Card f;
            f.lists({password_method, google_method}, {laptop_passkey});
            auto c = f.make(offers);
            QTRY_VERIFY(!c->loading());
            QStringList expected = {"GET /players/me/sign-in-methods", "GET /players/me/passkeys"};
            if (offers) expected << "POST /players/me/passkeys/start";
            // The whole list is compared, so a changed order fails as well as an extra or missing
            // request.
            QCOMPARE(f.paths(), expected);
            QCOMPARE(f.server.requests().first().header("authorization"), QByteArray("Bearer tok-card"));
            QCOMPARE(c->methods().size(), std::size_t(2));
            QCOMPARE(c->passkeys().size(), std::size_t(1));
            QCOMPARE(c->ahead().has_value(), offers);
            if (offers) {
                QCOMPARE(c->ahead()->start.ceremony, std::string("c-1"));
                // The stamp comes from the fixture's clock and not from real time. Exact equality
                // holds because this test does not move f.now; the age of a prepared ceremony is
                // measured from this stamp.
                QVERIFY(c->ahead()->prepared_at == f.now);
            }
            QCOMPARE(c->offers_passkeys(), offers);
        }
    }

    // The two lists fail differently. A refused method list leaves the 2 known methods in place
    // and sets the problem text, while a refused passkey list drops from 1 passkey to 0 and
    // reports nothing.
    void a_failed_method_list_keeps_its_rows_and_a_failed_passkey_list_empties_silently() {
        Card f;
        f.lists({password_method, google_method}, {laptop_passkey});
        auto c = f.make();
        QTRY_COMPARE(c->rows()->count(), 3);

        // Only the method list is refused here. The passkey list still answers, so its 1 passkey
        // below shows that one failing list does not spoil the other.
        f.server.answer("GET", "/players/me/sign-in-methods", refusal("busy_now"));
        c->load();
        QTRY_VERIFY(!c->loading());
        QCOMPARE(c->methods().size(), std::size_t(2));
        QCOMPARE(c->problem_text(), QString("refused: busy_now"));
        QVERIFY(c->load_failed());
        QCOMPARE(c->passkeys().size(), std::size_t(1));

        // A later good load ends the failure it told of.
        f.lists({password_method, google_method}, {});
        // Scripted after lists(), which also sets an answer for the passkey path and would
        // otherwise replace this refusal.
        f.server.answer("GET", "/players/me/passkeys", refusal("down"));
        c->load();
        QTRY_VERIFY(!c->loading());
        QCOMPARE(c->passkeys().size(), std::size_t(0));
        QCOMPARE(c->problem_text(), QString());
        QVERIFY(!c->load_failed());
        QCOMPARE(c->rows()->count(), 2);
    }

    // A list that never came offers nothing to add, since the player may hold it
    // already, and says why in the player's language, not the client's bare words;
    // Try again loads it.
    void a_first_list_that_fails_offers_nothing_but_a_retry_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("problem");
        // A 404 gets its own text although its body is HTML too. The HTML 500 in the next row
        // falls under the unreadable answer instead.
        QTest::newRow("plain 404") << 404 << QByteArray("text/html") << QByteArray("<html>Not Found</html>")
                                   << "The server has nothing under that address";
        QTest::newRow("html 500") << 500 << QByteArray("text/html") << QByteArray("<html>oops</html>")
                                  << "The server sent an answer the app cannot read";
        // Status 200 and "success":true are not enough: the body stops inside a member name, so it
        // does not parse and counts as a failed load, not as an empty list.
        QTest::newRow("cut json") << 200 << QByteArray("application/json") << QByteArray("{\"success\":true,\"data\":[{\"me")
                                  << "The server sent an answer the app cannot read";
    }
    void a_first_list_that_fails_offers_nothing_but_a_retry() {
        QFETCH(int, status);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(QString, problem);
        Card f;
        morvane_testing::Reply broken;
        broken.status = status;
        broken.headers = {{"content-type", type}};
        broken.body = body;
        f.server.answer("GET", "/players/me/sign-in-methods", broken);
        // Passkeys are offered here, so the hidden actions below come from the failed list and not
        // from a card that has nothing to offer.
        auto c = f.make(true);
        QTRY_VERIFY(!c->loading());
        QCOMPARE(c->problem_text(), problem);
        QVERIFY(c->load_failed());
        QVERIFY(!c->shows_actions());
        QCOMPARE(c->rows()->count(), 0);

        // Replaces the broken answer on the same path, so the next load() plays the part of Try
        // again and has to undo the failure flag, the text and the hidden actions.
        f.lists({google_method}, {});
        c->load();
        QTRY_VERIFY(!c->loading());
        QVERIFY(!c->load_failed());
        QCOMPARE(c->problem_text(), QString());
        QVERIFY(c->shows_actions());
        QCOMPARE(c->rows()->count(), 1);
    }

    void the_last_method_is_kept_data() {
        QTest::addColumn<QByteArray>("methods");
        QTest::addColumn<QByteArray>("passkeys");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<QString>("rule");
        // The removal rule counts methods other than passkeys. With 1 such method it is locked,
        // and the text depends on whether a passkey exists as well: with none it is the only way
        // to sign in, with one it is still needed for the desktop app.
        QTest::newRow("one method") << list({password_method}) << list({}) << false
                                    << "Your only way to sign in. Add another before you remove it.";
        QTest::newRow("one method and a passkey") << list({google_method}) << list({laptop_passkey}) << false
                                                  << "Needed for the desktop app. Add another before you remove it.";
        QTest::newRow("two methods") << list({password_method, apple_method}) << list({laptop_passkey}) << true << "";
        // The method list has 2 entries, but "passkey:k1" is left out of the count, so 1 remains
        // and the password is locked. The passkey list is empty here, yet the text is the desktop
        // one, so a passkey among the methods is enough to choose it.
        QTest::newRow("a passkey listed as a method does not count")
            << list({password_method, R"({"method":"passkey:k1","added_at":"2026-03-03T10:00:00Z"})"}) << list({}) << false
            << "Needed for the desktop app. Add another before you remove it.";
    }
    void the_last_method_is_kept() {
        QFETCH(QByteArray, methods);
        QFETCH(QByteArray, passkeys);
        QFETCH(bool, removable);
        QFETCH(QString, rule);
        Card f;
        f.server.answer("GET", "/players/me/sign-in-methods", data(methods));
        f.server.answer("GET", "/players/me/passkeys", data(passkeys));
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        // Row 0 is the first listed method, since methods come before passkeys in the rows.
        QCOMPARE(row(*c, 0)["removable"].toBool(), removable);
        QCOMPARE(row(*c, 0)["rule"].toString(), rule);
        // A passkey can always be removed, also the only one.
        for (int i = 1; i < c->rows()->count(); ++i)
            if (row(*c, i)["key"].toString().startsWith("passkey")) QVERIFY(row(*c, i)["removable"].toBool());
    }

    void rows_show_names_and_local_days() {
        Card f;
        // One entry of each list is unusual: a method the app has no name for, and a passkey whose
        // JSON holds no device name. The tests below show what the row falls back to.
        f.lists({password_method, R"({"method":"keyfob","added_at":"2026-01-31T23:30:00Z"})"},
                {laptop_passkey, R"({"id":"pk 2","created_at":"2026-02-01T00:00:00Z","last_used_at":"2026-02-02T00:00:00Z"})"});
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        QCOMPARE(row(*c, 0)["name"].toString(), QString("Password"));
        QCOMPARE(row(*c, 0)["detail"].toString(), QString("Added 3 March"));
        QCOMPARE(row(*c, 1)["name"].toString(), QString("keyfob"));
        QCOMPARE(row(*c, 2)["name"].toString(), QString("Passkey"));
        QCOMPARE(row(*c, 2)["detail"].toString(), QString::fromUtf8("Firefox on Linux · added 1 June · used 15 July"));
        // The row key is "passkey:" followed by the id exactly as the server gave it, space
        // included. Encoding is left to the removal request.
        QCOMPARE(row(*c, 3)["key"].toString(), QString("passkey:pk 2"));
        // Without a device name the detail starts straight at "added", still in lower case. Both
        // times are midnight UTC, so a card in a zone west of UTC would show 31 January and 1
        // February instead.
        QCOMPARE(row(*c, 3)["detail"].toString(), QString::fromUtf8("added 1 February · used 2 February"));
        // Days are the zone's: half past eleven in the evening UTC is the next day an hour east.
        QCOMPARE(QString::fromStdString(morvane::chat::day_in(c->methods()[1].added_at,
                                                             morvane::chat::Zone::fixed(std::chrono::hours{1}))),
                 QString("1 February"));
    }

    void names_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("apple") << "apple" << "Apple";
        QTest::newRow("google") << "google" << "Google";
        QTest::newRow("passkey") << "passkey" << "Passkey";
        QTest::newRow("password") << "password" << "Password";
        // The part after "passkey:" does not reach the shown name. An unknown method is shown
        // under its own key, so a method added by the server later still gets a readable row.
        QTest::newRow("a passkey row") << "passkey:abc" << "Passkey";
        QTest::newRow("unknown") << "keyfob" << "keyfob";
        QTest::newRow("empty") << "" << "";
    }
    void names() {
        QFETCH(QString, input);
        QFETCH(QString, shown);
        // This test makes no Card, so it sets the language itself before name() looks up a text.
        morvane_kit::text::set_language("en");
        QCOMPARE(QString::fromStdString(sim::name(input.toStdString())), shown);
    }

    // The confirmation belongs to one key at a time. Confirming another key turns the earlier row
    // back to its normal kind, and the key of a row stays the same while its kind changes, so the
    // view can still tell which row it is.
    void one_row_at_a_time_awaits_confirmation() {
        Card f;
        f.lists({password_method, google_method}, {laptop_passkey});
        auto c = f.make();
        QTRY_COMPARE(c->rows()->count(), 3);
        // Opened first so that the later checks can tell what leaves the editor open, confirm(),
        // from what closes it, cancel().
        c->open_password();
        c->confirm("passkey:pk-1");
        // Rows are rebuilt once per turn of the event loop.
        QTRY_COMPARE(kinds(*c), (QStringList{"method password", "method google", "confirm passkey:pk-1"}));
        QCOMPARE(row(*c, 2)["question"].toString(), QString("Remove Passkey? You can add it again later."));
        QVERIFY(c->password_open());  // asking to confirm leaves the editor alone
        c->confirm("google");
        QTRY_COMPARE(kinds(*c), (QStringList{"method password", "confirm google", "passkey passkey:pk-1"}));
        QCOMPARE(row(*c, 1)["question"].toString(), QString("Remove Google? You can add it again later."));
        // The editor's Cancel also ends the confirmation.
        c->cancel();
        // These flags change within the call and need no wait, unlike the rows.
        QVERIFY(!c->confirming());
        QVERIFY(!c->password_open());
    }

    void removal_sends_the_key_as_one_encoded_segment_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("path");
        // A plain key goes under sign-in-methods. With the "passkey:" prefix the prefix is cut off
        // and the rest goes under passkeys, so "passkey:a/b c" becomes a%2Fb%20c. The slash has to
        // be encoded, or the id would split into two path segments. The bare word "passkey" has no
        // colon and stays a method.
        QTest::newRow("apple") << "apple" << "/players/me/sign-in-methods/apple";
        QTest::newRow("unknown method") << "key fob" << "/players/me/sign-in-methods/key%20fob";
        QTest::newRow("passkey with slash and space") << "passkey:a/b c" << "/players/me/passkeys/a%2Fb%20c";
        QTest::newRow("bare passkey method") << "passkey" << "/players/me/sign-in-methods/passkey";
    }
    void removal_sends_the_key_as_one_encoded_segment() {
        QFETCH(QString, key);
        QFETCH(QString, path);
        Card f;
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        // Drops the requests of the first load, so the DELETE is the first one recorded. The
        // answers for the removal and the reload are scripted after it.
        f.server.clear();
        f.lists({password_method}, {});
        // The script is set under the decoded path, while paths() reports the path as it was sent,
        // which is what lets the check below see the encoding. The delay keeps the removal
        // unfinished for a while.
        f.server.answer("DELETE", QUrl::fromPercentEncoding(path.toUtf8()), empty_answer(100));
        c->confirm(key);
        c->remove();
        // remove() sets the busy flag and uses up the confirmation before it returns, so a second
        // press finds nothing to confirm.
        QVERIFY(c->busy());
        QVERIFY(!c->confirming());
        // The order of the two waits matters. The first load is over, so loading() is false while
        // the DELETE is still running, and waiting for it first could pass before the reload had
        // begun.
        QTRY_VERIFY(!c->busy());
        QTRY_VERIFY(!c->loading());
        QCOMPARE(f.paths().value(0), "DELETE " + path);
        QCOMPARE(f.paths().mid(1), (QStringList{"GET /players/me/sign-in-methods", "GET /players/me/passkeys"}));
        QCOMPARE(c->problem_text(), QString());
    }

    void a_refused_removal_shows_the_server_and_reloads() {
        Card f;
        f.lists({password_method, google_method}, {});
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        f.server.answer("DELETE", "/players/me/sign-in-methods/google", refusal("last_sign_in_method"));
        c->confirm("google");
        c->remove();
        QTRY_VERIFY(!c->busy());
        // The refusal is shown although a reload follows, since the server's list may differ from
        // the one on the card.
        QCOMPARE(c->problem_text(), QString("refused: last_sign_in_method"));
        QTRY_VERIFY(!c->loading());
        // One request from the first load and one from the reload after the refusal.
        QCOMPARE(f.paths().count("GET /players/me/sign-in-methods"), 2);
        // Without a confirmation Remove does nothing.
        const auto asked = f.server.requests().size();
        // The first remove() used up the confirmation, so this call has no key to act on.
        c->remove();
        QVERIFY(!c->busy());
        // Gives a stray request time to reach the server; without the wait the count would be
        // compared before one could arrive.
        QTest::qWait(50);
        QCOMPARE(f.server.requests().size(), asked);
    }

    void the_password_editor_is_offered_only_without_a_password() {
        Card f;
        f.lists({google_method}, {});
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        QVERIFY(c->offers_password());
        // Opening the editor ends a pending confirmation, while asking for a confirmation leaves
        // an open editor alone. Changing either side breaks this test or the one on confirming
        // rows.
        c->confirm("google");
        c->open_password();
        QVERIFY(!c->confirming());
        QVERIFY(c->editor_shown());
        // The offer also goes away while the editor is open, and comes back after Cancel as long
        // as no password is listed.
        QVERIFY(!c->offers_password());
        c->edit_password("plum river");
        c->cancel();
        QVERIFY(c->offers_password());
        c->open_password();
        QCOMPARE(c->password_text(), QString());  // the cancelled text is gone

        // Once a password is listed an open editor is no longer drawn.
        Card g;
        // This card keeps the fixture's own lists, which include a password. password_open() is
        // just the flag, while editor_shown() also needs the password to be absent, so the two
        // differ here.
        auto d = g.make();
        QTRY_VERIFY(!d->loading());
        d->open_password();
        QVERIFY(d->password_open());
        QVERIFY(!d->editor_shown());
        QVERIFY(!d->offers_password());
    }

    void saving_a_password_sends_it_as_typed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // The spaces at both ends have to reach the server, so trimming would fail this row. The
        // empty and the short text are sent too: the card leaves the judgement to the server and
        // shows its refusal.
        QTest::newRow("saved") << " eight chars " << true;
        QTest::newRow("empty, refused") << "" << false;
        QTest::newRow("short, refused") << "abc" << false;
    }
    void saving_a_password_sends_it_as_typed() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Card f;
        f.lists({google_method}, {});
        f.server.answer("POST", "/players/me/password", accepted ? empty_answer() : refusal("weak_password"));
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->open_password();
        c->edit_password(typed);
        c->save_password();
        QVERIFY(c->busy());
        QTRY_VERIFY(!c->busy());
        // Index 2 because the first load made requests 0 and 1, the two lists. This card offers no
        // passkeys, so no ceremony request shifts the count.
        const auto sent = f.server.requests().at(2);
        QCOMPARE(sent.path, QString("/players/me/password"));
        QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
        // The body can be compared byte for byte because none of the typed texts holds a character
        // that JSON has to escape.
        QCOMPARE(sent.body, QByteArray(R"({"password":")") + typed.toUtf8() + "\"}");
        if (accepted) {
            QVERIFY(!c->password_open());
            QCOMPARE(c->password_text(), QString());
            QTRY_VERIFY(!c->loading());
            // Two lists, the POST and two lists again: a saved password reloads the card so that
            // it appears among the methods.
            QCOMPARE(f.server.requests().size(), 5);
        } else {
            QCOMPARE(c->problem_text(), QString("refused: weak_password"));
            QVERIFY(c->editor_shown());
            // A refusal keeps the editor and its text, so the player can correct the password
            // instead of typing it again.
            QCOMPARE(c->password_text(), typed);
            QTest::qWait(50);
            QCOMPARE(f.server.requests().size(), 3);  // no reload
        }
    }

    void a_saved_password_clears_an_old_problem_and_a_removal_leaves_it() {
        Card f;
        f.lists({google_method, apple_method}, {});
        f.server.answer("POST", "/players/me/password", empty_answer());
        f.server.answer("DELETE", "/players/me/sign-in-methods/apple", empty_answer());
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        // Used here to produce a problem: the attempt ends without a credential and leaves its
        // text on the card.
        c->add_passkey();
        QTRY_VERIFY(!c->adding_passkey());
        QVERIFY(c->problem());
        c->confirm("apple");  // clears it
        QVERIFY(!c->problem());
        c->remove();
        // Called with no turn of the event loop since remove(), so the removal cannot have
        // finished, and busy() can be false below just because the new task took over.
        c->add_passkey();  // a new problem; the removal task was replaced
        QVERIFY(!c->busy());
        QTRY_VERIFY(!c->adding_passkey());
        QTRY_VERIFY(!c->loading());
        // Read after the reload has ended: a good load clears a problem that came from loading,
        // but leaves the one from the passkey attempt.
        const QString problem = c->problem_text();
        QVERIFY(!problem.isEmpty());
        c->open_password();
        c->edit_password("long enough");
        c->save_password();
        QTRY_VERIFY(!c->busy());
        QCOMPARE(c->problem_text(), QString());
    }

    void adding_a_passkey_ends_without_one_data() {
        QTest::addColumn<bool>("start_works");
        QTest::addColumn<QString>("problem");
        // Two ways to fail. In the first the server starts the ceremony but no credential comes of
        // it; in the second the start itself is refused and the server's text is shown.
        QTest::newRow("no credential") << true << "This browser did not make the passkey. Try again.";
        QTest::newRow("start refused") << false << "refused: passkeys_off";
    }
    void adding_a_passkey_ends_without_one() {
        QFETCH(bool, start_works);
        QFETCH(QString, problem);
        Card f;
        if (!start_works) f.server.answer("POST", "/players/me/passkeys/start", refusal("passkeys_off"));
        // Made without passkeys on offer, so the load prepared no ceremony and add_passkey() has
        // to send the start request itself. It is the third path in the list below, and the reload
        // after it again asks for the two lists alone.
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->confirm("password");
        c->add_passkey();
        QVERIFY(c->adding_passkey());
        QVERIFY(!c->confirming());
        QTRY_VERIFY(!c->adding_passkey());
        QCOMPARE(c->problem_text(), problem);
        QTRY_VERIFY(!c->loading());
        QCOMPARE(f.paths(), (QStringList{"GET /players/me/sign-in-methods", "GET /players/me/passkeys",
                                         "POST /players/me/passkeys/start", "GET /players/me/sign-in-methods",
                                         "GET /players/me/passkeys"}));
        // Adding a passkey hands no address to the opener, unlike linking a provider.
        QVERIFY(f.opener.opened.isEmpty());
    }

    void a_fresh_ceremony_from_the_load_saves_the_start_request() {
        Card f;
        auto c = f.make(true);
        QTRY_VERIFY(!c->loading());
        QVERIFY(c->ahead());
        // Makes the prepared ceremony 239 seconds old, an age at which it is still used.
        f.now += std::chrono::seconds{239};
        f.server.clear();
        f.lists({password_method}, {});
        c->add_passkey();
        // The ceremony is taken as soon as the attempt begins, so a second attempt cannot use it
        // again.
        QVERIFY(!c->ahead());
        QTRY_VERIFY(!c->adding_passkey());
        QCOMPARE(c->problem_text(), QString("This browser did not make the passkey. Try again."));
        // Only the reload: two lists and the next ceremony.
        QTRY_COMPARE(f.server.requests().size(), 3);
        // Had the attempt asked for a start of its own, a POST would come first and the total
        // would be 4.
        QCOMPARE(f.paths().first(), QString("GET /players/me/sign-in-methods"));
    }

    // A task that takes the slot from an unfinished one clears that one's flag.
    void no_flag_stays_set_by_a_replaced_task() {
        Card f;
        f.lists({google_method, apple_method}, {});
        // Both answers are held back far longer than the steps below take, so a flag that drops
        // early was cleared by the task that took the slot and not by its own answer.
        f.server.answer("POST", "/players/me/passkeys/start", data(R"({"ceremony":"c","options":{}})", 3000));
        f.server.answer("DELETE", "/players/me/sign-in-methods/apple", empty_answer(3000));
        auto c = f.make();
        QTRY_VERIFY(!c->loading());

        c->add_passkey();
        QVERIFY(c->adding_passkey());
        c->confirm("apple");
        // The flags are checked straight after each call, since the handover happens inside it:
        // passkey to removal here, then removal to load.
        c->remove();  // takes the slot from the passkey task
        QVERIFY(!c->adding_passkey());
        QVERIFY(c->busy());
        c->load();  // as a link result's reload would
        QVERIFY(!c->busy());
        QTRY_VERIFY(!c->loading());
        // Checked again once the load has ended, in case a replaced task sets its flag again late.
        QVERIFY(!c->busy());
        QVERIFY(!c->adding_passkey());
    }

    void a_dropped_card_shows_nothing_later() {
        Card f;
        // The delay leaves the load unfinished when the card is destroyed.
        f.server.answer("GET", "/players/me/sign-in-methods", data(list({password_method}), 200));
        auto c = f.make();
        QVERIFY(c->loading());
        c.reset();
        // Waits past the delay of 200. The test has no check after this: it passes if the late
        // answer does not touch the destroyed card and crash.
        QTest::qWait(400);  // the answer arrives to no one
    }
};

QTEST_MAIN(SignInMethodsCardTest)
#include "tst_sign_in_methods_card.moc"
