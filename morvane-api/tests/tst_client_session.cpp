// The client handle: construction, what copies share, the session headers, the
// browser sign-in address, and the update-refusal counter's channel.

#include <QtTest>

#include "morvane-api/client/client.h"
#include "morvane-api/types/sign_in.h"

using namespace morvane_api;
using client::Client;

namespace {

// Checks what a client handle keeps, shares and stamps on requests, without sending anything.
// `make` builds a handle and ends the run if creation fails; `stamped` turns the headers of a
// built request into text that can be compared. Copies share the language and the outdated mark,
// while the token and the declared app details belong to the handle they were set on. The last
// slots drive a `WatchSender` directly, where callbacks arrive through the event loop and the
// tests have to let it run.
Client make(std::string base = "https://api.example") {
    auto c = Client::create(std::move(base));
    if (!c) qFatal("client: %s", c.error().text().c_str());
    return std::move(*c);
}

// "name: value" per header, with a "!" for sensitive ones, as the builder holds them.
QStringList stamped(const Client& c, http::RequestBuilder b = http::RequestBuilder::get("https://api.example/x")) {
    auto built = c.with_headers(std::move(b)).build();
    if (!built) return {"error: " + QString::fromStdString(built.error().text())};
    QStringList out;
    for (const auto& h : built->headers)
        out << QString::fromStdString(h.name + ": " + h.value + (h.sensitive ? " !" : ""));
    return out;
}

}  // namespace

class ClientSessionTest : public QObject {
    Q_OBJECT

private slots:
    void base_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        QTest::newRow("origin") << "https://api.example" << "https://api.example";
        QTest::newRow("one slash") << "https://api.example/" << "https://api.example";
        QTest::newRow("several slashes") << "https://api.example///" << "https://api.example";
        QTest::newRow("with a path") << "https://api.example/v1/" << "https://api.example/v1";
        // Trailing slashes all go, even when nothing is left, and creation accepts the empty base
        // that results.
        QTest::newRow("only slashes") << "///" << "";
        QTest::newRow("empty") << "" << "";
        // The text ends in the two bytes C3 A9, which trimming must leave whole.
        QTest::newRow("non-ASCII end") << QString::fromUtf8("https://h/\xC3\xA9") << QString::fromUtf8("https://h/\xC3\xA9");
        QTest::newRow("slash then text") << "https://h/a" << "https://h/a";
        // The last character is a space, so the slash before it is not trailing and stays.
        QTest::newRow("spaces kept") << " https://h/ " << " https://h/ ";
    }
    void base() {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        QCOMPARE(QString::fromStdString(make(given.toStdString()).base()), kept);
    }

    void a_fresh_handle() {
        const Client c = make();
        QCOMPARE(c.language(), std::string());
        QCOMPARE(stamped(c), QStringList());
        QVERIFY(!c.app_outdated());
        QVERIFY(!c.has_token());
        QCOMPARE(c.update_refusals().value(), 0u);
        QCOMPARE(c.http_client()->options().timeout, std::chrono::milliseconds(10'000));
        // 64 shifted left by 20 bits is 67,108,864 bytes, or 64 MiB.
        QCOMPARE(c.http_client()->options().max_body, std::size_t{64} << 20);
        // The TLS set-up is made later, on the network thread.
        QVERIFY(!c.http_client()->options().tls.has_value());
        QVERIFY(c.http_client()->options().tls_source);
    }

    void all_six_headers_in_order() {
        // The declaration accounts for four of the headers, the token for the fifth and the
        // language for the sixth.
        Client c = make().declaring({"2.0.1", "chess=3, go=1"}).signed_in("tok");
        c.set_language("fr");
        QCOMPARE(stamped(c), QStringList({"Mrv-App-Version: 2.0.1", "Mrv-Game-Types: chess=3, go=1", "Mrv-App-Os: linux",
                                          "Mrv-App-Kind: app", "authorization: Bearer tok !", "accept-language: fr"}));
        // Appended after what the request already has.
        QCOMPARE(stamped(c, std::move(http::RequestBuilder::get("https://api.example/x").header("accept-language", "de")))
                     .filter("accept-language"),
                 QStringList({"accept-language: de", "accept-language: fr"}));
    }

    void headers_left_out() {
        // An empty version drops the whole group of app headers, the game types included.
        QCOMPARE(stamped(make().declaring({"", "chess=3"})), QStringList());
        // An empty token still counts as a token and is sent. Of the two spaces before the mark,
        // one belongs to "Bearer " and the other to the " !" that `stamped` adds.
        QCOMPARE(stamped(make().signed_in("")), QStringList({"authorization: Bearer  !"}));
        const Client c = make();
        c.set_language("sv");
        // Setting an empty language takes the header away again instead of sending it blank.
        c.set_language("");
        QCOMPARE(stamped(c), QStringList());
    }

    void invalid_header_values_fail_the_request() {
        const Client c = make().signed_in("a\r\nb");
        // The line break is reported only when the request is built. `value(0)` gives an empty
        // string for an empty list, so a missing error fails the check instead of reading out of
        // range.
        QVERIFY(stamped(c).value(0).startsWith("error: builder error"));
        QVERIFY(stamped(make().declaring({"1\n", "x"})).value(0).startsWith("error: builder error"));
    }

    void what_copies_share() {
        const Client original = make();
        const Client copy = original;
        // `signed_in` is called on a temporary copy, which leaves `original` without a token.
        const Client signed_in = Client(original).signed_in("t");
        // Works on a const handle because the language sits in state shared by the copies, so it
        // also shows through `original` and `signed_in`.
        copy.set_language("it");
        QCOMPARE(original.language(), std::string("it"));
        QCOMPARE(signed_in.language(), std::string("it"));
        QVERIFY(!original.has_token());
        QVERIFY(!copy.has_token());
        QVERIFY(signed_in.has_token());

        const Client declared = Client(copy).declaring({"1.0", "x=1"});
        QCOMPARE(stamped(copy), QStringList({"accept-language: it"}));
        // Four app headers plus the shared accept-language make 5; `copy` above still stamps only
        // the language.
        QCOMPARE(stamped(declared).size(), 5);

        // Removing the sign-in is also allowed on a handle that has none.
        QVERIFY(!Client(original).without_sign_in().has_token());
        QVERIFY(!Client(signed_in).without_sign_in().has_token());
        QCOMPARE(Client(original).without_sign_in().base(), original.base());

        // Set through one handle and seen through the others, including `declared`, which was
        // derived from a copy.
        signed_in.mark_app_outdated();
        QVERIFY(original.app_outdated());
        QVERIFY(copy.app_outdated());
        QVERIFY(declared.app_outdated());
        QVERIFY(make().app_outdated() == false);  // another construction shares nothing
    }

    void sign_in_start_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("challenge");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "github" << "abc-_.~" << 53682
                               << "https://api.example/sign-in/github/start?code_challenge=abc-_.~&port=53682";
        // The slash becomes %2F so that the provider stays one path segment, and é is escaped as
        // its two UTF-8 bytes. In the query, + and = become %2B and %3D so they cannot be read as
        // a space or a separator.
        QTest::newRow("encoded") << QString::fromUtf8("my id/\xC3\xA9") << "a+b=" << 0
                                 << "https://api.example/sign-in/my%20id%2F%C3%A9/start?code_challenge=a%2Bb%3D&port=0";
        QTest::newRow("highest port") << "g" << "c" << 65535 << "https://api.example/sign-in/g/start?code_challenge=c&port=65535";
    }
    void sign_in_start() {
        QFETCH(QString, provider);
        QFETCH(QString, challenge);
        QFETCH(int, port);
        QFETCH(QString, url);
        // The base is given with a trailing slash, so the expected addresses also show that
        // joining does not double it.
        QCOMPARE(QString::fromStdString(make("https://api.example/").sign_in_start(provider.toStdString(), challenge.toStdString(),
                                                                                   static_cast<std::uint16_t>(port))),
                 url);
    }

    void kept() {
        // The csrf token is left out of what is kept, so a filled and an empty one give the same
        // pair.
        QCOMPARE(Client::kept({"p1", "tok", "csrf"}), (client::KeptSignIn{"p1", "tok"}));
        QCOMPARE(Client::kept({"p1", "tok", ""}), (client::KeptSignIn{"p1", "tok"}));
    }

    void watch_channel() {
        runtime::WatchSender sender(0);
        auto add = [&] { sender.modify([](std::uint64_t n) { return n + 1; }); };
        add();
        add();
        // Subscribing after two advances starts from the current value, 2, and does not count them
        // as a change.
        auto late = sender.subscribe();
        QVERIFY(!late.has_changed());
        QCOMPARE(late.value(), 2u);

        auto a = sender.subscribe();
        auto b = sender.subscribe();
        QObject ctx;
        std::vector<std::uint64_t> seen_a, seen_b;
        a.on_change(&ctx, [&](std::uint64_t v) { seen_a.push_back(v); });
        b.on_change(&ctx, [&](std::uint64_t v) { seen_b.push_back(v); });
        add();
        QTRY_COMPARE(seen_a.size(), 1u);
        QTRY_COMPARE(seen_b.size(), 1u);
        QCOMPARE(seen_a[0], 3u);
        QVERIFY(late.has_changed());
        // `take` returns the value and marks it as seen, which is why the next check finds no
        // change.
        QCOMPARE(late.take(), 3u);
        QVERIFY(!late.has_changed());

        // Several advances while nobody looks are one change with the latest value.
        add();
        add();
        add();
        QTest::qWait(50);
        // The value went from 3 through 4 and 5 to 6 before the event loop ran, so the callback
        // gets only 6.
        QCOMPARE(seen_a, (std::vector<std::uint64_t>{3, 6}));

        sender.modify([](std::uint64_t) { return UINT64_MAX; });
        // The step adds 1 to the largest 64-bit value, and unsigned arithmetic brings it round to
        // 0.
        add();
        QCOMPARE(late.value(), 0u);  // wraps
    }

    void a_watch_closes_with_its_last_sender() {
        // Held by pointer so the sender can be destroyed at a chosen point while the receiver
        // lives on.
        auto sender = std::make_unique<runtime::WatchSender>(5);
        auto rx = sender->subscribe();
        QObject ctx;
        bool closed = false;
        rx.on_closed(&ctx, [&] { closed = true; });
        QVERIFY(!rx.closed());
        sender.reset();
        QVERIFY(rx.closed());
        QTRY_VERIFY(closed);
        // The last value stays readable after the channel has closed.
        QCOMPARE(rx.value(), 5u);

        bool told_late = false;
        // Registering after the close must still bring the call, or a late listener would wait for
        // ever.
        rx.on_closed(&ctx, [&] { told_late = true; });
        QTRY_VERIFY(told_late);
    }

    void a_dropped_receiver_hears_nothing() {
        runtime::WatchSender sender(0);
        int calls = 0;
        QObject ctx;
        {
            // The receiver ends with this block while `ctx` lives on, so it is the receiver's end,
            // not the context's, that silences the callback.
            auto rx = sender.subscribe();
            rx.on_change(&ctx, [&](std::uint64_t) { ++calls; });
        }
        sender.modify([](std::uint64_t n) { return n + 1; });
        QTest::qWait(50);
        QCOMPARE(calls, 0);
    }
};

QTEST_GUILESS_MAIN(ClientSessionTest)
#include "tst_client_session.moc"
