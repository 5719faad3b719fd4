// Merge patches as pure functions, and the store's side of the settings exchange with
// the server: recording changes, acknowledged sends, fetched documents, moved players.

#include <QtTest>

#include <filesystem>

#include "morvane-kit/settings/patch.h"
#include "morvane-kit/settings/store.h"

using namespace morvane_kit;
using settings::Json;
using settings::Store;

namespace {

// Empty text gives a null value without reaching the parser, which throws on empty input.
Json j(const QString& text) { return text.isEmpty() ? Json() : Json::parse(text.toStdString()); }
// Member order matters in the file, so results compare as written text.
QString text(const Json& value) { return QString::fromStdString(value.dump()); }
// Keeps "no value" apart from a JSON null: an empty optional prints "none", a null prints "null".
// The diff rows rely on this, since equal inputs give no patch at all while a change from 1 to
// null gives the patch null.
QString text(const std::optional<Json>& value) { return value ? text(*value) : QString("none"); }

// The returned views point into the strings of owned, so the caller must keep that vector alive
// and unchanged for as long as the path is used. All strings are added before the first view is
// made, because a growing vector moves its strings and would leave earlier views dangling.
std::vector<std::string_view> keys(const QStringList& path, std::vector<std::string>& owned) {
    owned.clear();
    for (const auto& key : path) owned.push_back(key.toStdString());
    return {owned.begin(), owned.end()};
}

// A store of a signed-in player "p", kept in memory.
Store with(const char* root) {
    // No path is set here; the moved test builds its own store because it also checks the file.
    // The player has to be set, since record drops a change when nobody is signed in.
    Store store;
    store.player = "p";
    store.root = Json::parse(root);
    return store;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The name in each QFETCH must match a column name
// and its type exactly, or the row aborts at run time.
class MergePatchesTest : public QObject {
    Q_OBJECT
private slots:
    void diff_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("patch");
        QTest::newRow("equal") << R"({"a":1})" << R"({"a":1})" << "none";
        // Members are compared by key, so a different order alone must not produce a patch,
        // although the expected texts elsewhere are sensitive to order.
        QTest::newRow("equal in another order") << R"({"a":1,"b":2})" << R"({"b":2,"a":1})" << "none";
        QTest::newRow("a new member") << R"({"a":1})" << R"({"a":1,"b":2})" << R"({"b":2})";
        QTest::newRow("a changed member") << R"({"a":1,"b":2})" << R"({"a":1,"b":3})" << R"({"b":3})";
        // x is missing from after, so its null is written first. Then after is walked in its own
        // order: y goes from 2 to 3, and a contributes only its changed member k. The patch is
        // therefore x, y, a and not the order of before.
        QTest::newRow("removals first, then changes in after's order")
            << R"({"x":1,"a":{"k":1},"y":2})" << R"({"y":3,"a":{"k":2}})" << R"({"x":null,"y":3,"a":{"k":2}})";
        // A plain null for a would delete the whole object on the receiving side. Nulling b and d
        // one by one removes only what before held, so members of a that before did not know of
        // survive the merge.
        QTest::newRow("a removed object nulls every leaf") << R"({"a":{"b":1,"c":{"d":2}}})" << "{}"
                                                           << R"({"a":{"b":null,"c":{"d":null}}})";
        // The same rule holds at the root: an object that turns into null gives nulls for its
        // leaves, whereas the scalar further down gives a bare null.
        QTest::newRow("object to null") << R"({"b":1,"c":{"d":2}})" << "null" << R"({"b":null,"c":{"d":null}})";
        QTest::newRow("null to object") << "null" << R"({"a":1})" << R"({"a":1})";
        QTest::newRow("scalar to scalar") << "1" << "\"x\"" << "\"x\"";
        QTest::newRow("scalar to null") << "1" << "null" << "null";
        // An ordinary number comparison calls 1 and 1.0 equal, so the diff has to tell integers
        // from floating-point numbers as well.
        QTest::newRow("one and one point nought differ") << R"({"a":1})" << R"({"a":1.0})" << R"({"a":1.0})";
        // A merge patch cannot address a single array element, so dropping the 2 from [1,2]
        // carries the whole new array [1].
        QTest::newRow("arrays replace whole") << R"({"a":[1,2]})" << R"({"a":[1]})" << R"({"a":[1]})";
    }
    void diff() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, patch);
        QCOMPARE(text(settings::diff(j(before), j(after))), patch);
    }

    void merge_patch_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("result");
        // RFC 7396's own examples, and the store's member order.
        QTest::newRow("replace") << R"({"a":"b"})" << R"({"a":"c"})" << R"({"a":"c"})";
        QTest::newRow("add") << R"({"a":"b"})" << R"({"b":"c"})" << R"({"a":"b","b":"c"})";
        // A null in the patch is an order to delete, so the result is an empty object and not a
        // member holding null.
        QTest::newRow("delete") << R"({"a":"b"})" << R"({"a":null})" << "{}";
        QTest::newRow("delete one of two") << R"({"a":"b","b":"c"})" << R"({"a":null})" << R"({"b":"c"})";
        QTest::newRow("array replaces") << R"({"a":["b"]})" << R"({"a":"c"})" << R"({"a":"c"})";
        QTest::newRow("into an array") << R"({"a":"c"})" << R"({"a":["b"]})" << R"({"a":["b"]})";
        // The null for c names a member the target does not have; it has no effect and leaves no
        // null behind.
        QTest::newRow("nested") << R"({"a":{"b":"c"}})" << R"({"a":{"b":"d","c":null}})" << R"({"a":{"b":"d"}})";
        // An object patch needs an object to work on, so the array target is discarded and the
        // patch is applied to an empty object.
        QTest::newRow("non-object target") << R"(["a"])" << R"({"a":"c"})" << R"({"a":"c"})";
        // A patch that is not an object replaces the whole target, even when it is null.
        QTest::newRow("null patch") << R"({"a":"b"})" << "null" << "null";
        // Objects the patch creates are merged into an empty object too, so ccc vanishes while its
        // parent bb stays as {}.
        QTest::newRow("null inside a new object is dropped") << "{}" << R"({"a":{"bb":{"ccc":null}}})"
                                                             << R"({"a":{"bb":{}}})";
        // Erasing fills the gap with the last member: a, b, c becomes c, b. Several expected texts
        // in the other tests depend on this, so an erase that kept the order would change them as
        // well.
        QTest::newRow("deleting moves the last member up") << R"({"a":1,"b":2,"c":3})" << R"({"a":null})"
                                                           << R"({"c":3,"b":2})";
    }
    void merge_patch() {
        QFETCH(QString, target);
        QFETCH(QString, patch);
        QFETCH(QString, result);
        Json value = j(target);
        // The target is changed in place, so the comparison below reads the same variable that
        // went in.
        settings::merge_patch(value, j(patch));
        QCOMPARE(text(value), result);
    }

    void add_patch_data() {
        QTest::addColumn<QString>("accumulated");
        QTest::addColumn<QString>("newer");
        QTest::addColumn<QString>("result");
        QTest::newRow("into nothing") << "null" << R"({"a":1})" << R"({"a":1})";
        // This is where folding differs from merging: the accumulated value is itself a patch, so
        // the null has to stay in it as a deletion still to be carried out.
        QTest::newRow("nulls are kept") << R"({"a":1})" << R"({"a":null})" << R"({"a":null})";
        // Overwriting a leaves it in first place; only a key that is new to the patch goes to the
        // end.
        QTest::newRow("a key keeps its place") << R"({"a":1,"b":2})" << R"({"a":3})" << R"({"a":3,"b":2})";
        QTest::newRow("objects fold") << R"({"app":{"x":1}})" << R"({"app":{"y":2}})" << R"({"app":{"x":1,"y":2}})";
        // The null is replaced by the object, not kept beside it, because one key can hold only
        // one instruction.
        QTest::newRow("an object replaces a null") << R"({"x":null})" << R"({"x":{"y":1}})" << R"({"x":{"y":1}})";
        QTest::newRow("a scalar replaces an object") << R"({"x":{"y":1}})" << R"({"x":2})" << R"({"x":2})";
        // A newer patch that is not an object cannot be folded member by member, so it takes the
        // place of everything accumulated.
        QTest::newRow("a non-object newer replaces") << R"({"x":1})" << "[1]" << "[1]";
    }
    void add_patch() {
        QFETCH(QString, accumulated);
        QFETCH(QString, newer);
        QFETCH(QString, result);
        Json value = j(accumulated);
        settings::add_patch(value, j(newer));
        QCOMPARE(text(value), result);
    }

    // Folding is not applying in turn: an object after a deletion folds into the
    // deletion, so the server's other members of that object survive.
    void a_folded_object_replaces_a_deletion() {
        // folded starts as null and takes the first patch whole. The second turns it into
        // {"x":{"y":1}}, with no trace of the deletion, so merging keeps z:0 and adds y:1.
        // Applying both patches in turn would have removed x first and left only y.
        Json folded;
        settings::add_patch(folded, Json::parse(R"({"x":null})"));
        settings::add_patch(folded, Json::parse(R"({"x":{"y":1}})"));
        Json server = Json::parse(R"({"x":{"z":0}})");
        settings::merge_patch(server, folded);
        QCOMPARE(text(server), QString(R"({"x":{"z":0,"y":1}})"));
    }

    void removal_keeps_keys_and_nulls_leaves() {
        // Only objects are descended into: the array under b counts as one leaf and becomes a
        // single null. The empty object d has no leaves and stays as it is.
        QCOMPARE(text(settings::removal(Json::parse(R"({"b":[1],"a":{"c":1,"d":{}}})"))),
                 QString(R"({"b":null,"a":{"c":null,"d":{}}})"));
        QCOMPARE(text(settings::removal(Json(5))), QString("null"));
    }

    void recording_changes_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("value");  // empty: remove
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("pending");
        QTest::newRow("a first choice") << "{}" << QStringList{"app", "appearance"} << "\"dark\""
                                        << R"({"p":{"app":{"appearance":"dark"}}})"
                                        << R"({"p":{"app":{"appearance":"dark"}}})";
        // Removing the last setting empties app, then p, then the players section, and each empty
        // object goes with it. The pending side must keep the null, since it is what tells the
        // server to delete the value.
        QTest::newRow("back to the default")
            << R"({"players":{"p":{"app":{"appearance":"dark"}}},"pending":{"p":{"app":{"appearance":"dark"}}}})"
            << QStringList{"app", "appearance"} << "" << "none" << R"({"p":{"app":{"appearance":null}}})";
        QTest::newRow("a second change accumulates")
            << R"({"players":{"p":{"app":{"a":1}}},"pending":{"p":{"app":{"a":1}}}})" << QStringList{"games", "go", "board"}
            << "\"slate\"" << R"({"p":{"app":{"a":1},"games":{"go":{"board":"slate"}}}})"
            << R"({"p":{"app":{"a":1},"games":{"go":{"board":"slate"}}}})";
        // The null waiting under x gives way to the new object {"y":1}, the same folding rule as
        // in add_patch. The player's own copy simply gains x.
        QTest::newRow("an object where a value was removed")
            << R"({"players":{"p":{"k":1}},"pending":{"p":{"x":null}}})" << QStringList{"x", "y"} << "1"
            << R"({"p":{"k":1,"x":{"y":1}}})" << R"({"p":{"x":{"y":1}}})";
        // The value is already 1, so no pending section appears.
        QTest::newRow("an unchanged value records nothing")
            << R"({"players":{"p":{"app":{"a":1}}}})" << QStringList{"app", "a"} << "1" << R"({"p":{"app":{"a":1}}})"
            << "none";
        QTest::newRow("another player is untouched")
            << R"({"players":{"q":{"z":1}}})" << QStringList{"z"} << "2" << R"({"q":{"z":1},"p":{"z":2}})"
            << R"({"p":{"z":2}})";
    }
    void recording_changes() {
        QFETCH(QString, root);
        QFETCH(QStringList, path);
        QFETCH(QString, value);
        QFETCH(QString, players);
        QFETCH(QString, pending);
        auto store = with(root.toUtf8().constData());
        std::vector<std::string> owned;
        // An empty value column stands for removal. A JSON string carries its quotes in the
        // column, so even an empty string setting could not be mistaken for it.
        store.record(keys(path, owned), value.isEmpty() ? std::nullopt : std::optional(j(value)));
        // A section that is absent gives a null pointer, printed as "none", so a row can demand
        // that an emptied section is gone and not merely {}.
        const Json* p = settings::at(store.root, {"players"});
        const Json* q = settings::at(store.root, {"pending"});
        QCOMPARE(p ? text(*p) : QString("none"), players);
        QCOMPARE(q ? text(*q) : QString("none"), pending);
    }

    void recording_without_a_player_drops_the_change() {
        Store store;
        // Not even an empty root object may be created, so the root is still null afterwards.
        store.record({"app", "appearance"}, Json("dark"));
        QVERIFY(store.root.is_null());
    }

    void pending_and_revision_read_only_good_shapes() {
        auto store = with(R"({"pending":{"p":{},"q":{"a":1},"r":5},"revisions":{"p":7,"q":-1,"r":"7","s":2.0}})");
        // An empty patch counts as nothing pending, so a caller can test the result alone to see
        // whether there is something to send.
        QVERIFY(!store.pending("p"));
        QCOMPARE(text(store.pending("q")), QString(R"({"a":1})"));
        QVERIFY(!store.pending("r"));
        // Only an unsigned integer is accepted as a revision. The -1, the text "7" and the
        // floating-point 2.0 below all read as no revision, just like a player who has no entry.
        QCOMPARE(store.revision("p"), std::optional<std::uint64_t>(7));
        QVERIFY(!store.revision("q"));
        QVERIFY(!store.revision("r"));
        QVERIFY(!store.revision("s"));
        QVERIFY(!store.revision("nobody"));
    }

    void sent_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("after");
        // The patch sent equals what is pending, so the pending entry goes, the document becomes
        // the local copy and the revision is stored. The member b, which only the server had,
        // arrives this way.
        QTest::newRow("acknowledged") << R"({"players":{"p":{"a":1}},"pending":{"p":{"a":1}}})" << R"({"a":1})"
                                      << R"({"a":1,"b":2})" << R"({"players":{"p":{"a":1,"b":2}},"revisions":{"p":9}})";
        QTest::newRow("acknowledged in another order")
            << R"({"pending":{"p":{"a":1,"b":{"c":2,"d":3}}}})" << R"({"b":{"d":3,"c":2},"a":1})" << "{}"
            << R"({"revisions":{"p":9}})";
        // Pending has gained b since the send, so it no longer equals the patch. Nothing is
        // subtracted: a and b both stay pending, and pending is laid over the document so that the
        // local b:2 is not lost.
        QTest::newRow("changed while in flight: all stays pending")
            << R"({"pending":{"p":{"a":1,"b":2}}})" << R"({"a":1})" << R"({"a":1})"
            << R"({"pending":{"p":{"a":1,"b":2}},"players":{"p":{"a":1,"b":2}},"revisions":{"p":9}})";
        // The comparison covers values as well as keys. Here a was changed to 2 after 1 had been
        // sent, and the local 2 must win over the document's 1.
        QTest::newRow("same keys, another value") << R"({"pending":{"p":{"a":2}}})" << R"({"a":1})" << R"({"a":1})"
                                                  << R"({"pending":{"p":{"a":2}},"players":{"p":{"a":2}},"revisions":{"p":9}})";
        // With an empty document and nothing pending there is nothing to keep for p, so the
        // players section goes and only the revision remains.
        QTest::newRow("an empty document with nothing pending")
            << R"({"players":{"p":{"a":1}},"pending":{"p":{"a":1}}})" << R"({"a":1})" << "{}"
            << R"({"revisions":{"p":9}})";
    }
    void sent() {
        QFETCH(QString, root);
        QFETCH(QString, patch);
        QFETCH(QString, document);
        QFETCH(QString, after);
        auto store = with(root.toUtf8().constData());
        // Each expected text contains this 9, the revision that comes with the answer.
        store.sent("p", j(patch), j(document), 9);
        QCOMPARE(text(store.root), after);
    }

    void fetched_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("after");
        // With a revision on record the server's copy replaces the local one: a goes from 1 to 5
        // and c appears. The pending b:2 is merged on top and stays pending, as it has not been
        // acknowledged.
        QTest::newRow("known revision: the server's copy with pending on top")
            << R"({"players":{"p":{"a":1}},"pending":{"p":{"b":2}},"revisions":{"p":3}})" << R"({"a":5,"c":6})"
            << R"({"players":{"p":{"a":5,"c":6,"b":2}},"pending":{"p":{"b":2}},"revisions":{"p":4}})";
        QTest::newRow("known revision, empty document, nothing pending")
            << R"({"players":{"p":{"a":1}},"revisions":{"p":3}})" << "{}" << R"({"revisions":{"p":4}})";
        // Without a revision the local settings have never reached the server, so taking the
        // document alone would lose them. They become pending and are laid over the document,
        // which keeps its language member.
        QTest::newRow("never synced: the local copy becomes pending")
            << R"({"players":{"p":{"app":{"appearance":"dark"}}}})" << R"({"app":{"language":"sv"}})"
            << R"({"players":{"p":{"app":{"language":"sv","appearance":"dark"}}},"pending":{"p":{"app":{"appearance":"dark"}}},"revisions":{"p":4}})";
        // The local copy a:1, b:2 replaces the earlier pending entry, null included, so the
        // document's c:3 is kept and nothing asks for its removal.
        QTest::newRow("never synced, with a pending removal")
            << R"({"players":{"p":{"a":1,"b":2}},"pending":{"p":{"c":null}}})" << R"({"c":3})"
            << R"({"players":{"p":{"c":3,"a":1,"b":2}},"pending":{"p":{"a":1,"b":2}},"revisions":{"p":4}})";
        QTest::newRow("nothing local") << "{}" << R"({"a":1})" << R"({"players":{"p":{"a":1}},"revisions":{"p":4}})";
    }
    void fetched() {
        QFETCH(QString, root);
        QFETCH(QString, document);
        QFETCH(QString, after);
        auto store = with(root.toUtf8().constData());
        store.fetched("p", j(document), 4);
        QCOMPARE(text(store.root), after);
    }

    void two_changes_while_a_send_is_in_flight() {
        Store store;
        store.player = "p";
        store.record({"app", "appearance"}, Json("dark"));
        // The patch as it was sent, held apart from the store; the next record makes the pending
        // one grow, and sent compares the two.
        const Json in_flight = *store.pending("p");
        store.record({"app", "times"}, Json("relative"));
        // The answer to the first send leaves both pending; the next send carries both.
        store.sent("p", in_flight, Json::parse(R"({"app":{"appearance":"dark"}})"), 1);
        QCOMPARE(text(store.pending("p")), QString(R"({"app":{"appearance":"dark","times":"relative"}})"));
        QCOMPARE(text(*store.stored({})), QString(R"({"app":{"appearance":"dark","times":"relative"}})"));
        // This time the patch sent matches the pending one, so the entry is cleared and the
        // revision advances from 1 to 2.
        store.sent("p", *store.pending("p"), Json::parse(R"({"app":{"appearance":"dark","times":"relative"}})"), 2);
        QVERIFY(!store.pending("p"));
        QCOMPARE(store.revision("p"), std::optional<std::uint64_t>(2));
    }

    void moved_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("after");
        // True where the move must write the settings file; a move that changes nothing must leave
        // no file behind.
        QTest::addColumn<bool>("saved");
        // Each emptied section leaves, the last member taking its place, and comes back last.
        QTest::newRow("to a free id")
            << R"({"players":{"a":{"x":1}},"pending":{"a":{"x":1}},"revisions":{"a":2},"device":{"last_player":"a"}})"
            << "a" << "b"
            << R"({"device":{"last_player":"b"},"players":{"b":{"x":1}},"pending":{"b":{"x":1}},"revisions":{"b":2}})"
            << true;
        // Player c keeps both sections from becoming empty, so the sections hold their places.
        // Inside them a is erased, c moves up, and b is added at the end.
        QTest::newRow("beside other players")
            << R"({"players":{"a":{"x":1},"c":{}},"revisions":{"a":2,"c":1}})" << "a" << "b"
            << R"({"players":{"c":{},"b":{"x":1}},"revisions":{"c":1,"b":2}})" << true;
        // The two sets are not merged: b keeps its y:2 and revision 5, and a's x:1 is dropped.
        QTest::newRow("to an id that has data: the old data goes")
            << R"({"players":{"a":{"x":1},"b":{"y":2}},"revisions":{"b":5},"device":{"last_player":"a"}})" << "a"
            << "b" << R"({"players":{"b":{"y":2}},"revisions":{"b":5},"device":{"last_player":"b"}})" << true;
        // A changed last_player is enough to count as a move, so the file is written even without
        // settings for either id.
        QTest::newRow("only the last player") << R"({"device":{"last_player":"a"}})" << "a" << "b"
                                              << R"({"device":{"last_player":"b"}})" << true;
        QTest::newRow("the same id") << R"({"players":{"a":{"x":1}}})" << "a" << "a" << R"({"players":{"a":{"x":1}}})"
                                     << false;
        // Neither a section nor last_player mentions a, so the root stays as it is and nothing is
        // written.
        QTest::newRow("nothing stored") << R"({"players":{"c":{"x":1}},"device":{"last_player":"c"}})" << "a" << "b"
                                        << R"({"players":{"c":{"x":1}},"device":{"last_player":"c"}})" << false;
    }
    void moved() {
        QFETCH(QString, root);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, after);
        QFETCH(bool, saved);
        // A fresh directory for each row, so that the existence check below cannot see a file
        // written by an earlier one.
        QTemporaryDir dir;
        const auto file = std::filesystem::path(dir.path().toStdString()) / "settings.json";
        Store store;
        store.path = file;
        store.root = j(root);
        store.player = from.toStdString();
        store.moved(from.toStdString(), to.toStdString());
        QCOMPARE(text(store.root), after);
        QCOMPARE(std::filesystem::exists(file), saved);
        // After a real move the signed-in player must follow to the new id, or later changes would
        // be recorded under the old one.
        if (saved) QCOMPARE(store.player, std::optional(to.toStdString()));
    }
};

// No application object is created, so code that needs an event loop cannot be tested here.
QTEST_APPLESS_MAIN(MergePatchesTest)
#include "tst_merge_patches.moc"
