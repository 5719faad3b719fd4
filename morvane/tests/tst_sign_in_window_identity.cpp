// Settling who signed in, with a settings store on a file: every case of the held
// sign-in and the own e-mail address in one table, checked on the file read back, in
// the log lines and in the sign-in to keep again.

#include <QTemporaryDir>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane/friends/who_am_i.h"

using morvane_api::types::OwnPlayer;
using morvane_api::types::Player;
namespace who_am_i = morvane::who_am_i;
namespace settings = morvane_kit::settings;

// Runs one table of cases through the settling of an answered id, p1. Each row writes a settings
// file with an entry under every key in kept, loads it again, works out the arrival from the own
// record and the held id, and settles it. The row then compares the keys to move from, the log
// records, the sign-in handed back and the player keys read from the file.
class SignInIdentityTest : public QObject {
    Q_OBJECT
private slots:
    void settles_on_a_file_data() {
        QTest::addColumn<QString>("held");        // "-": no held sign-in
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("kept");    // keys with kept data before
        QTest::addColumn<QStringList>("moved");   // moved_from
        QTest::addColumn<bool>("again");          // a sign-in to keep again under p1
        QTest::addColumn<QStringList>("after");   // player keys in the file afterwards
        QTest::newRow("nothing held, no e-mail") << "-" << "" << QStringList{"p1"} << QStringList{} << false
                                                 << QStringList{"p1"};
        QTest::newRow("nothing held, e-mail") << "-" << "ann@x.org" << QStringList{"ann@x.org"}
                                              << QStringList{"ann@x.org"} << false << QStringList{"p1"};
        QTest::newRow("held for the answered id") << "p1" << "ann@x.org" << QStringList{"p1"}
                                                  << QStringList{"ann@x.org"} << false << QStringList{"p1"};
        // Both old keys are sources, the held id first and the e-mail second, and the comparison
        // of moved depends on that order. The two entries end up as the single key p1.
        QTest::newRow("held for another id") << "old" << "ann@x.org" << QStringList{"old", "ann@x.org"}
                                             << QStringList{"old", "ann@x.org"} << true << QStringList{"p1"};
        // The held id and the e-mail are the same key here, so it is listed once, not twice.
        QTest::newRow("held under the e-mail") << "ann@x.org" << "ann@x.org" << QStringList{"ann@x.org"}
                                               << QStringList{"ann@x.org"} << true << QStringList{"p1"};
        // An empty held id is no key to move from, yet its token still has to be kept again under
        // p1.
        QTest::newRow("held with an empty id") << "" << "" << QStringList{"p1"} << QStringList{} << true
                                               << QStringList{"p1"};
        QTest::newRow("letter case is another key") << "-" << "Ann@x.org" << QStringList{"ann@x.org"}
                                                    << QStringList{"Ann@x.org"} << false
                                                    << QStringList{"ann@x.org"};
    }
    void settles_on_a_file() {
        QFETCH(QString, held);
        QFETCH(QString, email);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, moved);
        QFETCH(bool, again);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        const auto file = std::filesystem::path(dir.path().toStdString()) / "settings.json";
        {
            auto store = settings::Store::load(file);
            for (const auto& key : kept)
                settings::insert(store.root, {"players", key.toStdString()},
                                 settings::Json::object({{"board", key.toStdString()}}));
            store.save();
        }
        // A fresh load makes settling start from what is on disk, not from the store filled above.
        auto store = settings::Store::load(file);
        std::optional<morvane_kit::sign_in::SignIn> held_sign_in;
        // The dash keeps "no sign-in at all" apart from a sign-in whose id is empty.
        if (held != "-") held_sign_in = morvane_kit::sign_in::SignIn{held.toStdString(), "tok-held"};
        const auto a = who_am_i::arrival(OwnPlayer{.id = "p1", .name = "Ann", .email = email.toStdString()},
                                         held_sign_in ? std::optional(held_sign_in->player_id) : std::nullopt, {});
        QStringList got;
        for (const auto& key : a.moved_from) got << QString::fromStdString(key);
        QCOMPARE(got, moved);
        log_capture::Capture logs;
        // Nothing here saves the store afterwards, so settle itself must write the file for the
        // read below to see the move.
        const auto kept_again = who_am_i::settle(a, held_sign_in ? &*held_sign_in : nullptr, store);
        // One record is expected per source key, even when the file holds nothing under it, as in
        // the letter case row.
        QCOMPARE(int(logs.of("morvane::who_am_i").size()), int(moved.size()));
        for (const auto& r : logs.records) QVERIFY(r.text.find("tok-held") == std::string::npos);
        QCOMPARE(kept_again.has_value(), again);
        if (kept_again) QCOMPARE(*kept_again, (morvane_kit::sign_in::SignIn{"p1", "tok-held"}));

        // What the file holds now.
        const auto read = settings::Store::load(file);
        const auto* players = settings::at(read.root, {"players"});
        QVERIFY(players && players->is_object());
        QStringList keys;
        for (const auto& [key, value] : players->items()) keys << QString::fromStdString(key);
        // Sorted so the comparison doesn't hang on the order in the file; a row with several keys
        // in after must list them sorted.
        keys.sort();
        QCOMPARE(keys, after);
    }
};

QTEST_MAIN(SignInIdentityTest)
#include "tst_sign_in_window_identity.moc"
