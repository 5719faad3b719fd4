// Note records: target keys and their parsing, and when a shown note counts as closed
// for the newest snapshot and what the player is looking at.

#include <QtTest>

#include "morvane/notifications/notes.h"

using namespace morvane::notify;

// QtTest stores column values in a QVariant, which needs the type declared. The macro has to stand
// at global scope, before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::optional<Target>)

namespace {

// The id comes first here but last in the key: game("g1", "chess") has the key "game:chess:g1".
Target game(const char* id, const char* type) { return Target::game(id, type); }
Target person(const char* id) { return Target::friend_of(id); }

Note note(Kind kind, Target target, Claim::Of of, const char* key) { return {kind, std::move(target), "t", "b", {of, key}}; }

Waiting waiting(Target target) { return {std::move(target), "t", "b"}; }

}  // namespace

class NotifyNotesTest : public QObject {
    Q_OBJECT
private slots:
    // A friend's id is everything after the first colon, and a game's id everything after the
    // second, so ids may hold colons: "game:chess:g:1" is type chess, id g:1. Empty parts are
    // accepted, but a missing second colon, an unknown prefix or another letter case gives no
    // target.
    void reads_keys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<Target>>("target");
        QTest::newRow("friend") << "friend:p1" << std::optional(person("p1"));
        QTest::newRow("friend, empty") << "friend:" << std::optional(person(""));
        QTest::newRow("friend, colon in id") << "friend:a:b" << std::optional(person("a:b"));
        QTest::newRow("game") << "game:chess:g1" << std::optional(game("g1", "chess"));
        QTest::newRow("game, colon in id") << "game:chess:g:1" << std::optional(game("g:1", "chess"));
        QTest::newRow("game, empty parts") << "game::" << std::optional(game("", ""));
        QTest::newRow("game without id") << "game:chess" << std::optional<Target>();
        QTest::newRow("no colon") << "friend" << std::optional<Target>();
        QTest::newRow("empty") << "" << std::optional<Target>();
        QTest::newRow("other case") << "Friend:p1" << std::optional<Target>();
        QTest::newRow("other prefix") << "chat:p1" << std::optional<Target>();
    }
    void reads_keys() {
        QFETCH(QString, key);
        QFETCH(std::optional<Target>, target);
        QVERIFY(Target::from_key(key.toStdString()) == target);
        // A key that was read must be written back unchanged. Rows without a target have nothing
        // to write.
        if (target) QCOMPARE(QString::fromStdString(target->key()), key);
    }

    void the_game_type_comes_first_in_a_key() {
        QCOMPARE(game("g1", "chess").key(), std::string("game:chess:g1"));
        // An equal id does not make a game and a friend equal targets.
        QVERIFY(game("p1", "x") != person("p1"));
        QVERIFY(Target::from_key(game("", "").key()) == game("", ""));
    }

    void on_screen_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("target");  // a key
        QTest::addColumn<QString>("place");   // "game", "chats", "friends", "none"
        QTest::addColumn<bool>("shown");
        QTest::newRow("turn, its game open") << int(Kind::Turn) << "game:chess:g1" << "game" << true;
        QTest::newRow("turn, friends page only") << int(Kind::Turn) << "game:chess:g1" << "friends" << false;
        QTest::newRow("chat of the open game") << int(Kind::Chat) << "game:chess:g1" << "game" << true;
        QTest::newRow("chat open on the friends page") << int(Kind::Chat) << "friend:p2" << "chats" << true;
        // A chat note needs its own chat open: the friends page is up here, but p3 is not among
        // the open chats. For a friend note the page alone is enough.
        QTest::newRow("chat elsewhere") << int(Kind::Chat) << "friend:p3" << "chats" << false;
        QTest::newRow("friend, page open") << int(Kind::Friend) << "friend:p9" << "friends" << true;
        QTest::newRow("friend, nothing open") << int(Kind::Friend) << "friend:p9" << "none" << false;
    }
    void on_screen() {
        QFETCH(int, kind);
        QFETCH(QString, target);
        QFETCH(QString, place);
        QFETCH(bool, shown);
        Place here;
        if (place == "game") here.game = game("g1", "chess");
        if (place == "chats" || place == "friends") here.friends_open = true;
        // Open chats imply the friends page, which the line above sets for this place as well.
        if (place == "chats") here.chats = {person("p2"), person("g7")};
        // The claim is the same in every row, friends included, so the outcome rests on kind,
        // target and place. Target keys in the rows must be well formed, as the result is
        // dereferenced unchecked.
        const Note n = note(Kind(kind), *Target::from_key(target.toStdString()), Claim::Of::Turns, "g1");
        // The full name is needed because this slot is itself called on_screen and hides the free
        // function.
        QCOMPARE(morvane::notify::on_screen(n, here), shown);
    }

    void closes_data() {
        QTest::addColumn<int>("claim");
        QTest::addColumn<QString>("snapshot");  // "none", "has", "gone", "zero"
        QTest::addColumn<bool>("looking");       // its game is open
        QTest::addColumn<bool>("closed");
        // The three basic cases hold alike for each kind of claim: a note stays while its claim is
        // held, and closes when its target is on screen or the claim is gone. The number in the
        // row name keeps names distinct.
        for (int c : {int(Claim::Of::Turns), int(Claim::Of::Unread), int(Claim::Of::Asked), int(Claim::Of::Begun),
                      int(Claim::Of::Friends)}) {
            const QString n = QString::number(c);
            QTest::newRow(qPrintable(n + ": held, elsewhere")) << c << "has" << false << false;
            QTest::newRow(qPrintable(n + ": held, on screen")) << c << "has" << true << true;
            QTest::newRow(qPrintable(n + ": gone")) << c << "gone" << false << true;
        }
        // Without a snapshot nothing is known about the claim, so it does not count as gone; only
        // looking at the target closes the note.
        QTest::newRow("no snapshot, elsewhere") << int(Claim::Of::Turns) << "none" << false << false;
        QTest::newRow("no snapshot, on screen") << int(Claim::Of::Turns) << "none" << true << true;
        QTest::newRow("unread down to 0") << int(Claim::Of::Unread) << "zero" << false << true;
    }
    void closes() {
        QFETCH(int, claim);
        QFETCH(QString, snapshot);
        QFETCH(bool, looking);
        QFETCH(bool, closed);
        // The target is a game for every claim, even those about friends, so that opening g1 is
        // the one way to be looking at it.
        const Kind kind = Claim::Of(claim) == Claim::Of::Unread ? Kind::Chat : Kind::Turn;
        const Note n = note(kind, game("g1", "chess"), Claim::Of(claim), "g1");
        Seen now;
        now.turns["g2"] = waiting(game("g2", "chess"));  // never empty
        if (snapshot == "has" || snapshot == "zero") {
            const std::uint32_t count = snapshot == "zero" ? 0 : 2;
            // All five collections get g1, so in the "zero" row the turn is still held while the
            // unread count is 0. The note closes all the same, because only the collection its own
            // claim names is asked.
            now.turns["g1"] = waiting(n.target);
            now.unread["g1"] = {count, waiting(n.target)};
            now.asked["g1"] = waiting(n.target);
            now.begun.insert("g1");
            now.friends.insert("g1");
        }
        Place here;
        if (looking) here.game = n.target;
        // The local variable closed hides the function, hence the full name. A null pointer stands
        // for no snapshot yet.
        QCOMPARE(morvane::notify::closed(n, snapshot == "none" ? nullptr : &now, here), closed);
    }
};

QTEST_MAIN(NotifyNotesTest)
#include "tst_notify_notes.moc"
