#pragma once

// Shared by the client tests: waiting for a call on the test thread (where the fake
// server's event loop runs), capturing log records, and envelope replies.

#include <QTcpServer>
#include <QtTest>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "morvane-api/client/client.h"
#include "morvane-api/log/log.h"
#include "testing/fake_server.h"

namespace client_support {

using morvane_api::client::Call;

// Starts the call and spins this thread's event loop until its result arrives.
template <class T>
std::optional<T> await(Call<T> call, int timeout_ms = 8000) {
    std::optional<T> out;
    QObject context;
    std::move(call).then(&context, [&out](T v) { out.emplace(std::move(v)); });
    (void)QTest::qWaitFor([&] { return out.has_value(); }, timeout_ms);
    return out;
}

struct CapturedRecord {
    morvane_api::log::Level level;
    std::string target;
    std::string message;
    std::vector<morvane_api::log::Field> fields;
    std::string line;  // as the standard-error writer would print it

    const morvane_api::log::Value* field(std::string_view key) const {
        for (const auto& f : fields)
            if (f.key == key) return &f.value;
        return nullptr;
    }
    std::string text(std::string_view key) const {
        const auto* v = field(key);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string("<none>");
    }
    std::optional<std::uint64_t> number(std::string_view key) const {
        const auto* v = field(key);
        if (v && std::holds_alternative<std::uint64_t>(*v)) return std::get<std::uint64_t>(*v);
        return std::nullopt;
    }
    std::string keys() const {
        std::string s;
        for (const auto& f : fields) s += (s.empty() ? "" : ",") + f.key;
        return s;
    }
};

// Collects every record while it lives; records come from the network thread.
class LogCapture {
public:
    LogCapture() {
        morvane_api::log::set_sink([this](const morvane_api::log::Record& r) {
            std::lock_guard lock(m_);
            records_.push_back({r.level, std::string(r.target), std::string(r.message), r.fields,
                                morvane_api::log::format(r)});
        });
    }
    ~LogCapture() { morvane_api::log::set_sink({}); }

    std::vector<CapturedRecord> records() const {
        std::lock_guard lock(m_);
        return records_;
    }
    std::size_t size() const {
        std::lock_guard lock(m_);
        return records_.size();
    }
    void clear() {
        std::lock_guard lock(m_);
        records_.clear();
    }
    bool wait_for(std::size_t n, int timeout_ms = 5000) {
        return QTest::qWaitFor([&] { return size() >= n; }, timeout_ms);
    }

private:
    mutable std::mutex m_;
    std::vector<CapturedRecord> records_;
};

inline morvane_testing::Reply json_reply(int status, QByteArray body, int delay_ms = 0) {
    return morvane_testing::Reply{status, {{"Content-Type", "application/json"}}, std::move(body), delay_ms};
}

using morvane_testing::ok;

inline morvane_testing::Reply refusal(QByteArray code, QByteArray message, int status = 400) {
    return json_reply(status, R"({"success":false,"code":")" + code + R"(","error":")" + message + R"("})");
}

inline morvane_testing::Reply with_header(morvane_testing::Reply r, QByteArray name, QByteArray value) {
    r.headers.append(morvane_testing::Header(std::move(name), std::move(value)));
    return r;
}

// "ok" or "Kind: display text", for table rows.
template <class T>
QString outcome(const morvane_api::client::Result<T>& r) {
    using morvane_api::client::Error;
    if (r) return QStringLiteral("ok");
    const Error& e = r.error();
    QString kind = e.is<Error::Transport>() ? "Transport"
                   : e.is<Error::Server>()  ? "Server(" + QString::fromStdString(e.get<Error::Server>()->code) + ")"
                   : e.is<Error::Empty>()   ? "Empty"
                   : e.is<Error::Cancelled>() ? "Cancelled"
                   : e.is<Error::NotPng>()  ? "NotPng"
                                            : "SignedOut";
    return kind + ": " + QString::fromStdString(e.text());
}

// A client for the fake server with its own HTTP client, so limits can be short.
inline morvane_api::client::Client client_for(const morvane_testing::FakeServer& server,
                                              morvane_api::http::Options options = {}) {
    auto http = morvane_api::http::Client::build(std::move(options));
    return morvane_api::client::Client::over(*http, server.url("/").toString().toStdString());
}

// "ok " and a short rendering of the value, or the error as `outcome` shows it.
template <class T, class F>
Call<QString> show(Call<morvane_api::client::Result<T>> call, F render) {
    return std::move(call).map([render](morvane_api::client::Result<T> r) -> QString {
        if (!r) return outcome(r);
        if constexpr (std::is_void_v<T>) return QStringLiteral("ok");
        else return "ok " + render(*r);
    });
}

inline Call<QString> show_void(Call<morvane_api::client::Result<void>> call) {
    return std::move(call).map(
        [](morvane_api::client::Result<void> r) -> QString { return r ? QStringLiteral("ok") : outcome(r); });
}

// One row of a call table: the call made, the request the server must see, the
// canned answer, and what the call gives back.
struct CallRow {
    const char* name;
    QByteArray method;
    QString route;    // the decoded path the server routes on
    QString target;   // path and query as sent, still encoded
    QByteArray body;  // what the server must receive; "-" for no body at all
    morvane_testing::Reply reply;
    std::function<Call<QString>(const morvane_api::client::Client&)> call;
    QString expected;  // "URL" stands for the address asked, "HOST" for host:port
    QByteArray content_type = "application/json";  // of a body that is sent
};

// The _data() side of a row table: one row per entry, by index.
inline void add_rows(const std::vector<CallRow>& rows) {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < rows.size(); ++i) QTest::newRow(rows[i].name) << static_cast<int>(i);
}

// Runs one row against a fresh server as a signed-in client.
inline void run_row(morvane_testing::FakeServer& server, const CallRow& r) {
    server.answer(r.method, r.route, r.reply);
    const auto c = client_for(server).signed_in("tok");
    auto got = await(r.call(c));
    QVERIFY(got);
    QString expected = r.expected;
    expected.replace("URL", server.url(r.target).toString());
    expected.replace("HOST", QStringLiteral("127.0.0.1:%1").arg(server.port()));
    QCOMPARE(*got, expected);

    QCOMPARE(server.requests().size(), 1);
    const auto& sent = server.requests()[0];
    QCOMPARE(sent.method, r.method);
    QCOMPARE(sent.url.toString(QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority), r.target);
    QCOMPARE(sent.header("authorization"), "Bearer tok");
    if (r.body == "-") {
        QVERIFY(sent.body.isEmpty());
        QVERIFY(!sent.has_header("content-type"));
    } else {
        QCOMPARE(sent.body, r.body);
        QCOMPARE(sent.header("content-type"), r.content_type);
    }
}

}  // namespace client_support
