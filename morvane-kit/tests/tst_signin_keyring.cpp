// The kept sign-in against a real Secret Service: a keyring daemon of the test's own
// on a private session bus (ctest starts both through testing/keyring_session). What
// the service holds is checked over D-Bus without libsecret. Run any other way, the
// cases skip rather than touch the keyring of whoever runs them.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QtTest>

#include <filesystem>
#include <mutex>

#include "morvane-api/log/log.h"
#include "morvane-kit/signin/file.h"
#include "morvane-kit/signin/keyring.h"
#include "morvane-kit/signin/secret.h"
#include "morvane-kit/signin/sign_in.h"

using namespace morvane_kit::sign_in;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Attributes = QMap<QString, QString>;

namespace {

constexpr const char* token = "tok-keyring-SECRET";
const QString bus_name = "org.freedesktop.secrets";
const QString service_path = "/org/freedesktop/secrets";
const QString service_attribute = QString::fromUtf8(keyring::application_id.data(), keyring::application_id.size()) + ".sign-in";

class Logs {
public:
    Logs() {
        morvane_api::log::set_sink([this](const morvane_api::log::Record& r) {
            std::lock_guard lock(m_);
            lines_ << QString::fromStdString(morvane_api::log::format(r));
        });
    }
    ~Logs() { morvane_api::log::set_sink({}); }
    QStringList lines() const {
        std::lock_guard lock(m_);
        return lines_;
    }

private:
    mutable std::mutex m_;
    QStringList lines_;
};

// The items the service holds for a server, found by the two attributes.
QList<QDBusObjectPath> items_for(const QString& server) {
    QDBusInterface service(bus_name, service_path, "org.freedesktop.Secret.Service");
    const QDBusMessage reply = service.call("SearchItems", QVariant::fromValue(Attributes{{"service", service_attribute}, {"username", server}}));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) return {};
    auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0));
    unlocked += qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1));
    return unlocked;
}

QVariant item_property(const QDBusObjectPath& item, const QString& name) {
    QDBusInterface properties(bus_name, item.path(), "org.freedesktop.DBus.Properties");
    QDBusReply<QDBusVariant> reply = properties.call("Get", "org.freedesktop.Secret.Item", name);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

QString default_collection() {
    QDBusInterface service(bus_name, service_path, "org.freedesktop.Secret.Service");
    QDBusReply<QDBusObjectPath> reply = service.call("ReadAlias", "default");
    return reply.isValid() ? reply.value().path() : QString();
}

}  // namespace

class SignInKeyringTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    fs::path file;
    std::unique_ptr<Logs> logs;
    int round = 0;
    std::string server;

    secret::Places places() const { return {keyring::secret_service(), file}; }

private slots:
    void initTestCase() {
        if (qgetenv("MORVANE_KEYRING_BUS") != "private")
            QSKIP("needs the private keyring of testing/keyring_session, which ctest starts");
        qDBusRegisterMetaType<Attributes>();
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        file = fs::path(dir->path().toStdString()) / "morvane" / "sign-in.json";
        logs = std::make_unique<Logs>();
        // A server of its own per case, so that no case sees another's item.
        server = "https://api" + std::to_string(++round) + ".example";
    }

    void cleanup() {
        if (logs)
            for (const auto& line : logs->lines()) QVERIFY2(!line.contains(token), qPrintable(line));
        logs.reset();
    }

    void a_kept_sign_in_survives_a_restart() {
        const SignIn ann{.player_id = "p-ann", .token = token};
        {
            const Store store(places());
            store.keep(server, ann);
            QVERIFY(store.settle(20s));
        }
        QCOMPARE(Store(places()).stored_within(server, 20s), std::optional(ann));
        // Nothing went to the file while the service answered.
        QVERIFY(!fs::exists(file));
        QVERIFY(logs->lines().isEmpty());

        // One item in the default collection, with exactly the two attributes and the label.
        const auto items = items_for(QString::fromStdString(server));
        QCOMPARE(items.size(), 1);
        QVERIFY2(items[0].path().startsWith(default_collection() + "/"), qPrintable(items[0].path()));
        QCOMPARE(item_property(items[0], "Label").toString(), "morvane sign-in for " + QString::fromStdString(server));
        Attributes attributes = qdbus_cast<Attributes>(item_property(items[0], "Attributes"));
        // The keyring daemon sometimes records the generic schema itself; only our own
        // attributes count.
        if (attributes.value("xdg:schema") == "org.freedesktop.Secret.Generic") attributes.remove("xdg:schema");
        QCOMPARE(attributes, (Attributes{{"service", service_attribute}, {"username", QString::fromStdString(server)}}));

        // Keeping again replaces the secret of the same item.
        const SignIn again{.player_id = "p-ann", .token = std::string(token) + "-2"};
        const Store store(places());
        store.keep(server, again);
        QCOMPARE(store.stored(server), std::optional(again));
        QCOMPARE(items_for(QString::fromStdString(server)).size(), 1);
    }

    void a_sign_in_kept_in_the_file_moves_into_the_service() {
        const std::string text = std::string("{\"token\":\"") + token + "\",\"player_id\":\"p-file\"}";
        QVERIFY(file::write(file, server, text));
        const Store store(places());
        QCOMPARE(store.stored(server), std::optional(SignIn{.player_id = "p-file", .token = token}));
        QCOMPARE(items_for(QString::fromStdString(server)).size(), 1);
        QVERIFY(!fs::exists(file));
        // Read again: now from the service alone.
        QCOMPARE(store.stored(server), std::optional(SignIn{.player_id = "p-file", .token = token}));
        QVERIFY(logs->lines().isEmpty());
    }

    void the_service_copy_wins_over_the_file() {
        const Store store(places());
        store.keep(server, {.player_id = "p-new", .token = token});
        QVERIFY(store.settle(20s));
        QVERIFY(file::write(file, server, "{\"token\":\"older\",\"player_id\":\"p-old\"}"));
        const auto before = file::kept(file);
        QCOMPARE(store.stored(server), std::optional(SignIn{.player_id = "p-new", .token = token}));
        QCOMPARE(file::kept(file), before);
    }

    void forgetting_deletes_the_item() {
        const Store store(places());
        store.keep(server, {.player_id = "p", .token = token});
        store.forget(server);
        QCOMPARE(store.stored(server), std::nullopt);
        QVERIFY(items_for(QString::fromStdString(server)).isEmpty());
        // Forgetting and reading what is not there say nothing.
        store.forget(server);
        QCOMPARE(store.stored_within(server, 20s), std::nullopt);
        QVERIFY2(logs->lines().isEmpty(), qPrintable(logs->lines().join("\n")));
    }
};

QTEST_GUILESS_MAIN(SignInKeyringTest)
#include "tst_signin_keyring.moc"
