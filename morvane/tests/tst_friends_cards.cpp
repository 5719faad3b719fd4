// The friend cards of the dashboard and the rows of the friends page: what each row
// carries, where a click goes by place, the menu rows and their choices, the removal
// question, and the new group's seven-pick rule.

#include <QSignalSpy>
#include <QtTest>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane/friends/friend_cards.h"
#include "morvane/pictures/pictures.h"

namespace friends = morvane::friends;
using friends::Place;

namespace {

// The shared games and the presence are deliberately different texts, so the rows test can tell
// which of them a place puts under the name. No open seat is set; callers add one.
friends::Friend entry(std::string id, std::string name) {
    friends::Friend f;
    f.id = std::move(id);
    f.name = std::move(name);
    f.together = "2 games in play";
    f.presence = "Online";
    return f;
}

// One friend for each form of the seat line: p1 with all texts filled in, p2 with a seat whose
// game name is empty, and p3 with no seat at all.
std::vector<friends::Friend> three() {
    auto a = entry("p1", "Ann");
    a.open_seat = friends::FriendSeat{"w1", "Chess", "Fast · Standard rules", "Clock: Fast"};
    auto b = entry("p2", "Bo");
    b.open_seat = friends::FriendSeat{"w2", "", "", ""};
    return {a, b, entry("p3", "Cy")};
}

QVariantMap row(friends::FriendCards& cards, int i) { return cards.rows()->get(i); }

// Records what the cards emit from its construction on, so tests build it after their setup calls
// and before the action they check.
struct Spies {
    explicit Spies(friends::FriendCards& c)
        : chat(&c, &friends::FriendCards::openChat), filter(&c, &friends::FriendCards::filterGames),
          take(&c, &friends::FriendCards::takeSeat), remove(&c, &friends::FriendCards::removeFriend),
          profile(&c, &friends::FriendCards::showProfile), block(&c, &friends::FriendCards::blockPlayer) {}
    // Which signals fired, in a fixed order, each with its first argument.
    QStringList fired() const {
        QStringList out;
        // The order of this table decides the order of the result, not the order of emission: a
        // chat is listed before a removal even if the removal was emitted first. Pointers are used
        // because a QSignalSpy can't be copied.
        const std::pair<const char*, const QSignalSpy*> all[] = {{"chat", &chat},     {"filter", &filter},
                                                                 {"take", &take},     {"remove", &remove},
                                                                 {"profile", &profile}, {"block", &block}};
        for (const auto& [name, spy] : all)
            for (const auto& call : *spy) out << QString("%1 %2").arg(name, call.at(0).toString());
        return out;
    }
    QSignalSpy chat, filter, take, remove, profile, block;
};

}  // namespace

// Cards that need neither pictures nor a working menu are built with a null context; the picture
// and menu tests take theirs from a Desk.
class FriendsCardsTest : public QObject {
    Q_OBJECT
private slots:
    // The tests compare English texts, so the language is fixed before the first of them runs.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void rows_data() {
        QTest::addColumn<bool>("dashboard");
        QTest::newRow("dashboard") << true;
        QTest::newRow("friends page") << false;
    }
    void rows() {
        QFETCH(bool, dashboard);
        friends::FriendCards cards(dashboard ? Place::Dashboard : Place::FriendsPage, nullptr);
        // The second argument names the current friend: p2, so row 1 is marked and row 0 is not.
        cards.set(three(), std::string("p2"));
        QCOMPARE(cards.rows()->count(), 3);
        const auto first = row(cards, 0);
        // The dashboard numbers its elements by position, the friends page uses the friend's id.
        // The reach key below is the same in both places.
        QCOMPARE(first["elementId"].toString(), dashboard ? "friend-0" : "friend-p1");
        QCOMPARE(first["reachKey"].toString(), "reach-friend-p1");
        QCOMPARE(first["menuId"].toString(), dashboard ? "friend-menu-p1" : "friends-page-menu-p1");
        // The dashboard shows the shared games under the name, the page the presence.
        QCOMPARE(first["line"].toString(), dashboard ? "2 games in play" : "Online");
        QCOMPARE(first["nameLink"].toBool(), dashboard);
        QCOMPARE(first["seatTitle"].toString(), "Open seat in Chess");
        QCOMPARE(first["seatSummary"].toString(), QString::fromUtf8("Fast · Standard rules"));
        QCOMPARE(first["seatDetails"].toString(), "Clock: Fast");
        // p2's seat has no game name, so the title falls back to a sentence without one.
        QCOMPARE(row(cards, 1)["seatTitle"].toString(), "Has an open game you can join");
        QVERIFY(!row(cards, 2)["seat"].toBool());
        QCOMPARE(row(cards, 1)["current"].toBool(), true);
        QCOMPARE(row(cards, 0)["current"].toBool(), false);
        QCOMPARE(cards.take_text(), "Take a seat");
    }

    // A drawing that changes nothing changes no card; a friend's picture arriving
    // changes that friend's card alone, which then asks for it again.
    void a_picture_changes_its_card_alone() {
        kit_fixture::Desk desk;
        QImage face(8, 8, QImage::Format_ARGB32);
        face.fill(Qt::red);
        // Held outside the lambda so that both publishings carry the same pointer for p1. A fresh
        // Picture for p1 each time would no longer stand for a picture that did not change.
        const morvane::ui::Image first = std::make_shared<const morvane::ui::Picture>(face);
        // The publishing step keeps the pictures that did not change.
        const auto publish = [&](bool second) {
            morvane::pictures::Pictures pictures;
            pictures.by_player["p1"] = first;
            // The third friend gets the same pixels in a new Picture, and only in the second
            // publishing.
            if (second) pictures.by_player["p3"] = std::make_shared<const morvane::ui::Picture>(face);
            desk.context.globals().install(std::move(pictures));
        };
        publish(false);
        friends::FriendCards cards(Place::Dashboard, &desk.context);
        cards.set(three());
        // Created after the first set, so filling the empty model does not count.
        QSignalSpy changed(cards.rows(), &QAbstractItemModel::dataChanged);
        cards.set(three());
        QCOMPARE(changed.size(), 0);
        publish(true);
        // The cards are set again with the same friends, so the new picture is the only thing that
        // can make a row differ.
        cards.set(three());
        QCOMPARE(changed.size(), 1);
        // One signal whose first and last row are both 2 means that p3's card alone was touched.
        QCOMPARE(changed[0][0].toModelIndex().row(), 2);
        QCOMPARE(changed[0][1].toModelIndex().row(), 2);
        // The picture is asked for with the key the row now carries, as a drawn card would do it.
        QVERIFY(!cards.pictureOf("p3", row(cards, 2)["faceKey"]).isNull());
    }

    // After the first and third friend swap places, row 0 is still friend-0 but holds p3. The id,
    // menu id and reach key move with the friend; only the element id stays with the position.
    void card_ids_follow_the_position() {
        friends::FriendCards cards(Place::Dashboard, nullptr);
        cards.set(three());
        auto turned = three();
        std::swap(turned[0], turned[2]);
        cards.set(turned);
        QCOMPARE(row(cards, 0)["elementId"].toString(), "friend-0");
        QCOMPARE(row(cards, 0)["id"].toString(), "p3");
        QCOMPARE(row(cards, 0)["menuId"].toString(), "friend-menu-p3");
        QCOMPARE(row(cards, 2)["reachKey"].toString(), "reach-friend-p1");
    }

    void clicks_data() {
        QTest::addColumn<bool>("dashboard");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("dashboard body") << true << "body" << QStringList{"chat p1"};
        QTest::newRow("dashboard name filters, no chat") << true << "name" << QStringList{"filter p1"};
        // Taking a seat passes on the seat's id, w1, not the id of the friend who offers it.
        QTest::newRow("dashboard take") << true << "take" << QStringList{"take w1"};
        QTest::newRow("dashboard yes stops at the button") << true << "yes" << QStringList{"remove p1"};
        QTest::newRow("dashboard keep stops at the button") << true << "keep" << QStringList{};
        QTest::newRow("page body") << false << "body" << QStringList{"chat p1"};
        QTest::newRow("page name is the row's") << false << "name" << QStringList{"chat p1"};
        QTest::newRow("page take") << false << "take" << QStringList{"take w1"};
        // On the page the answer also counts as a click on the row, so a chat opens besides the
        // removal. Chat stands first because of the order in Spies, which says nothing about which
        // signal came first.
        QTest::newRow("page yes reaches the row") << false << "yes" << QStringList{"chat p1", "remove p1"};
        QTest::newRow("page keep reaches the row") << false << "keep" << QStringList{"chat p1"};
        QTest::newRow("unknown friend") << true << "stranger" << QStringList{};
    }
    void clicks() {
        QFETCH(bool, dashboard);
        QFETCH(QString, click);
        QFETCH(QStringList, expected);
        friends::FriendCards cards(dashboard ? Place::Dashboard : Place::FriendsPage, nullptr);
        cards.set(three());
        // Opens the question for p1 first, so that "yes" and "keep" have something to answer.
        cards.set_removing(std::string("p1"));
        Spies spies(cards);
        if (click == "body") cards.bodyClicked("p1");
        if (click == "name") cards.nameClicked("p1");
        if (click == "take") cards.takeClicked("w1");
        if (click == "yes") cards.removeConfirmed("p1");
        if (click == "keep") cards.removeKept("p1");
        if (click == "stranger") {
            // No friend in the list has the id p9, so none of these calls may emit anything.
            cards.bodyClicked("p9");
            cards.nameClicked("p9");
            cards.removeConfirmed("p9");
        }
        QCOMPARE(spies.fired(), expected);
        // Either answer ends the question, both in the stored id and in the flag of the row.
        if (click == "yes" || click == "keep") {
            QVERIFY(!cards.removing());
            QVERIFY(!row(cards, 0)["removing"].toBool());
        }
    }

    // At most one removal question is open: asking about p2 takes the one about p1 away without an
    // answer.
    void removal_question_moves_to_the_last_asked() {
        friends::FriendCards cards(Place::Dashboard, nullptr);
        auto list = three();
        // A letter outside ASCII and some markup, to show that the name enters the question
        // neither escaped nor stripped.
        list[1].name = "Bö <b>Ek</b>";
        cards.set(list);
        cards.choose("p1", friends::MenuChoice::Remove);
        QVERIFY(row(cards, 0)["removing"].toBool());
        QCOMPARE(row(cards, 0)["removeAsk"].toString(), "Remove Ann from your Friends?");
        cards.choose("p2", friends::MenuChoice::Remove);
        QVERIFY(!row(cards, 0)["removing"].toBool());
        QVERIFY(row(cards, 1)["removing"].toBool());
        // The name is shown as it is.
        QCOMPARE(row(cards, 1)["removeAsk"].toString(), QString::fromUtf8("Remove Bö <b>Ek</b> from your Friends?"));
        QCOMPARE(cards.removing(), std::optional<std::string>("p2"));
        // A new drawing keeps the question; the host can take it away.
        cards.set(list);
        QVERIFY(row(cards, 1)["removing"].toBool());
        cards.set_removing(std::nullopt);
        QVERIFY(!row(cards, 1)["removing"].toBool());
    }

    void menus_data() {
        QTest::addColumn<bool>("dashboard");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<bool>>("danger");
        // The tones are matched to the labels by position, so a new menu row needs an entry in
        // both lists.
        QTest::newRow("dashboard") << true << QStringList{"Profile", "Our games", "Block", "Remove Friend"}
                                   << QList<bool>{false, false, true, true};
        QTest::newRow("friends page") << false << QStringList{"Profile", "Block", "Remove Friend"}
                                      << QList<bool>{false, true, true};
    }
    void menus() {
        QFETCH(bool, dashboard);
        QFETCH(QStringList, labels);
        QFETCH(QList<bool>, danger);
        kit_fixture::Desk desk;
        friends::FriendCards cards(dashboard ? Place::Dashboard : Place::FriendsPage, &desk.context);
        cards.set(three());
        const auto menu = cards.menu("p1");
        QStringList shown;
        QList<bool> tones;
        for (const auto& e : menu.entries) {
            shown << e.row()->label;
            tones << e.row()->danger_;
        }
        QCOMPARE(shown, labels);
        QCOMPARE(tones, danger);
        // An id that is not in the list opens no menu and gives null.
        QVERIFY(cards.openMenu("p9", 0) == nullptr);

        // Each row's choice, through the menu itself.
        Spies spies(cards);
        for (const auto& e : menu.entries)
            if (e.row()->label != "Remove Friend" && e.row()->label != "Block") (*e.row()->on_choose_)(desk.context);
        // The menu lists Profile before Our games, yet the filter comes first here, since fired()
        // sorts by signal and not by time.
        const QStringList chosen = dashboard ? QStringList{"filter p1", "profile p1"} : QStringList{"profile p1"};
        QCOMPARE(spies.fired(), chosen);
    }

    // Choosing Block only puts up a question; the signal goes out with ok(). After cancel() for p3
    // the list still holds just p2's entry from before, so nothing was added.
    void block_asks_first() {
        friends::FriendCards cards(Place::FriendsPage, nullptr);
        cards.set(three());
        Spies spies(cards);
        cards.choose("p2", friends::MenuChoice::Block);
        auto* question = cards.block_layer()->current();
        QVERIFY(question);
        QCOMPARE(question->title(), "Block Bo?");
        QVERIFY(spies.fired().isEmpty());
        question->ok();
        QCOMPARE(spies.fired(), QStringList{"block p2"});

        cards.choose("p3", friends::MenuChoice::Block);
        cards.block_layer()->current()->cancel();
        QCOMPARE(spies.fired(), QStringList{"block p2"});
    }

    // With seven picked, p0 to p6 stay enabled so that they can be unticked, while p7 and p8 are
    // disabled.
    void seven_picks_disable_the_rest() {
        friends::NewGroupPicks picks;
        std::vector<friends::Friend> list;
        std::set<std::string> picked;
        for (int i = 0; i < 9; ++i) {
            list.push_back(entry("p" + std::to_string(i), "F" + std::to_string(i)));
            if (i < 7) picked.insert("p" + std::to_string(i));
        }
        picks.set(list, picked);
        QSignalSpy toggled(&picks, &friends::NewGroupPicks::togglePick);
        for (int i = 0; i < 9; ++i) {
            const auto r = picks.rows()->get(i);
            QCOMPARE(r["elementId"].toString(), QString("pick-p%1").arg(i));
            QCOMPARE(r["checked"].toBool(), i < 7);
            QCOMPARE(r["enabled"].toBool(), i < 7);
        }
        picks.turned("p8");  // disabled: nothing
        QCOMPARE(toggled.count(), 0);
        // A picked row may still be turned at the limit; the signal carries its id.
        picks.turned("p3");
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toString(), "p3");

        // Unticking one enables the others on the next drawing.
        picked.erase("p3");
        // The picked set belongs to the caller: the test removes p3 itself and passes the set in
        // again. With six picked there is room for one more, so all nine rows are enabled, p7 and
        // p8 included.
        picks.set(list, picked);
        for (int i = 0; i < 9; ++i) QVERIFY(picks.rows()->get(i)["enabled"].toBool());
    }
};

// Runs without a GUI application. QImage works that way, but a QPixmap or a window in these tests
// would need QTEST_MAIN.
QTEST_GUILESS_MAIN(FriendsCardsTest)
#include "tst_friends_cards.moc"
