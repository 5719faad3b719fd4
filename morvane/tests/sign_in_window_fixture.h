#pragma once

// What the sign-in window's tests share: a fake server, a window over it with a
// recording browser opener and a still wall clock, and a test socket that plays the
// browser coming back to the window's listener.

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <memory>

#include "morvane-kit/motion/wall_clock.h"
#include "morvane-kit/signin/browser_wait.h"
#include "morvane-kit/text/text.h"
#include "morvane/sign_in/sign_in_window.h"
#include "testing/fake_server.h"

namespace sign_in_fixture {

namespace siw = morvane::sign_in_window;

// Keeps the addresses it was asked to open; opens nothing.
class RecordingOpener final : public morvane_kit::browser::Opener {
public:
    void open(const QUrl& address) override { opened.append(address); }
    QList<QUrl> opened;
};

inline morvane_testing::Reply data(QByteArray json, int delay_ms = 0) {
    morvane_testing::Reply r;
    r.headers = {{"content-type", "application/json"}};
    r.body = R"({"success":true,"data":)" + json + "}";
    r.delay_ms = delay_ms;
    return r;
}
inline morvane_testing::Reply empty_answer(int delay_ms = 0) {
    morvane_testing::Reply r;
    r.headers = {{"content-type", "application/json"}};
    r.body = R"({"success":true})";
    r.delay_ms = delay_ms;
    return r;
}
inline morvane_testing::Reply refusal(QByteArray code, QByteArray extra = {}) {
    morvane_testing::Reply r;
    r.headers = {{"content-type", "application/json"}};
    r.body = R"({"success":false,"code":")" + code + R"(","error":"refused: )" + code + "\"" + extra + "}";
    return r;
}

struct Fixture {
    morvane_testing::FakeServer server;
    RecordingOpener opener;
    morvane_kit::FakeWallClock wall{morvane_api::json::Timestamp{date::sys_seconds{std::chrono::seconds{3}}, 2}};
    std::vector<std::string> built_in{"chess", "go", "reversi"};
    int activations = 0;

    Fixture() {
        morvane_kit::text::set_language("en");
        server.start();
        server.answer("GET", "/game-types", data("{}"));
    }

    std::string base() const { return server.url("/").toString().chopped(1).toStdString(); }

    std::unique_ptr<siw::SignInWindow> make() {
        auto client = morvane_api::client::Client::create(base());
        if (!client) qFatal("no client");
        siw::SignInWindow::Setup setup;
        setup.opener = &opener;
        setup.wall_clock = &wall;
        setup.built_in = built_in;
        setup.activate = [this] { ++activations; };
        return std::make_unique<siw::SignInWindow>(std::move(*client), std::move(setup));
    }

    // The requests other than the showcase's.
    QList<morvane_testing::Request> asked() const {
        QList<morvane_testing::Request> out;
        for (const auto& r : server.requests())
            if (r.path != "/game-types" && !r.path.startsWith("/logos")) out.append(r);
        return out;
    }
};

// The browser coming back: one request to the listener's port, read asynchronously
// (the window accepts it from its own event-loop turns).
struct Browser {
    QTcpSocket socket;
    QByteArray answer;
    bool connect_to(quint16 port, const QByteArray& target) {
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { answer += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(2000)) return false;
        socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return socket.waitForBytesWritten(2000);
    }
};

inline quint16 port_of(const QUrl& opened) { return quint16(QUrlQuery(opened).queryItemValue("port").toUShort()); }

}  // namespace sign_in_fixture
