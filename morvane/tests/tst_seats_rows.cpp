/*
 * Checks the row logic beneath the picker: ordering and grouping, the two ways of comparing rows,
 * making rows from names, and drawing the round pictures. Rows are written as codes, with the kind
 * first, then an id for people, then the name; row() and rows() read them, and code() and codes()
 * write them back, so expected lists are plain strings. For pictures, face_url() turns a row into
 * a URL, and the part after the prefix is handed to draw_face(), which has only that text and a
 * size to work from.
 */
#include <QtTest>

#include "morvane-kit/ui/colours.h"
#include "morvane/seats/seat_face.h"
#include "morvane/seats/seat_row.h"
#include "morvane/tests/seats_rows.h"

using namespace morvane::seats;
using namespace seats_rows;
namespace kui = morvane_kit::ui;

class SeatsRowsTest : public QObject {
    Q_OBJECT
private slots:
    void rows_are_listed_open_seat_computers_people_data() {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("groups");  // one letter per kept group
        QTest::newRow("person, computer, open seat, character")
            << QStringList{"p:1:Ann", "c:Computer", "a:Anyone", "w:Wren (AI)"}
            << QStringList{"a:Anyone", "c:Computer", "w:Wren (AI)", "p:1:Ann"} << "OCP";
        // Only the groups are sorted; inside a group the given order stays. Sorrel therefore
        // remains ahead of the plain computer, and Bob ahead of Ann. With no open seat there is no
        // "O".
        QTest::newRow("characters keep their order around the computer")
            << QStringList{"s:Sorrel (AI)", "p:2:Bob", "c:Computer", "p:1:Ann", "w:Wren (AI)"}
            << QStringList{"s:Sorrel (AI)", "c:Computer", "w:Wren (AI)", "p:2:Bob", "p:1:Ann"} << "CP";
        QTest::newRow("people only") << QStringList{"p:2:Bob", "p:1:Ann"} << QStringList{"p:2:Bob", "p:1:Ann"} << "P";
        QTest::newRow("nothing") << QStringList{} << QStringList{} << "";
    }
    void rows_are_listed_open_seat_computers_people() {
        QFETCH(QStringList, given);
        QFETCH(QStringList, listed);
        QFETCH(QString, groups);
        QCOMPARE(codes(ordered(rows(given))), listed);
        QString kept;
        QStringList flat;
        // Joining the groups must give the same list as ordered(); otherwise an index into one
        // would mean another row in the other.
        for (const auto& [group, in] : grouped(rows(given))) {
            kept += group == Group::OpenSeat ? "O" : group == Group::Computers ? "C" : "P";
            // A group without rows is left out altogether, which is why "people only" expects just
            // "P".
            QVERIFY(!in.empty());
            flat += codes(in);
        }
        QCOMPARE(kept, groups);
        QCOMPARE(flat, listed);
    }

    // `same` keeps a choice across offers; `==` decides whether to offer again.
    void same_candidate_versus_equal_row_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::addColumn<bool>("equal");
        QTest::newRow("one row") << "p:1:Ann" << "p:1:Ann" << true << true;
        // The id decides `same`, so the choice survives a rename, while the changed name makes the
        // rows unequal, so the new name still gets offered.
        QTest::newRow("a person renamed") << "p:1:Ann" << "p:1:Annie" << true << false;
        QTest::newRow("two people of one name") << "p:1:Ann" << "p:2:Ann" << false << false;
        QTest::newRow("a person named like the open seat") << "p:1:Anyone" << "a:Anyone" << false << false;
        QTest::newRow("a person named like a character") << "p:1:Wren (AI)" << "w:Wren (AI)" << false << false;
        QTest::newRow("the computer named like a character") << "c:Wren (AI)" << "w:Wren (AI)" << false << false;
        // Both rows stand for the open seat, but `same` also looks at the label, so a change of
        // language ends the match.
        QTest::newRow("open seat in another language") << "a:Anyone" << "a:Chiunque" << false << false;
        // Equal labels are not enough: the characters behind them differ.
        QTest::newRow("two characters") << "w:Wren (AI)" << "b:Wren (AI)" << false << false;
        // Without an id the name has to tell people apart: Zed matches Zed but not Zoe.
        QTest::newRow("unknown people by name") << "p::Zed" << "p::Zed" << true << true;
        QTest::newRow("unknown people of two names") << "p::Zed" << "p::Zoe" << false << false;
    }
    void same_candidate_versus_equal_row() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QFETCH(bool, equal);
        // The full name is needed because the fetched bool `same` hides the function here. Both
        // directions are checked, as the answer must not depend on which row is the old one.
        QCOMPARE(morvane::seats::same(row(a), row(b)), same);
        QCOMPARE(morvane::seats::same(row(b), row(a)), same);
        QCOMPARE(row(a) == row(b), equal);
    }

    void a_new_picture_or_appearance_makes_a_row_new() {
        // The bytes need not be a real picture, since the comparisons below depend on which object
        // a row holds and not on its content.
        auto picture = morvane::ui::png(QByteArray("not really a png"));
        SeatRow before = row("p:1:Ann");
        SeatRow cached = before;
        cached.image = picture;
        // A picture arriving late must not cost the choice, so `same` ignores it, while `==`
        // reports the row as changed.
        QVERIFY(same(before, cached));
        QVERIFY(!(before == cached));
        // The cache hands out the very same object again: nothing new to offer.
        SeatRow again = before;
        again.image = picture;
        QVERIFY(cached == again);
        // The same bytes in another object are another picture.
        again.image = morvane::ui::png(QByteArray("not really a png"));
        QVERIFY(!(cached == again));

        QVERIFY(!(row("p:1:Ann", kui::LIGHT) == row("p:1:Ann", kui::DARK)));
        // Row equality looks at part of the palette only. Changing tint, line and amber together
        // leaves the rows equal, while a different surface alone makes them unequal.
        auto tinted = kui::LIGHT;
        tinted.tint = 0x123456;
        tinted.line = 0x654321;
        tinted.amber = 0;
        QVERIFY(row("p:1:Ann", kui::LIGHT) == row("p:1:Ann", tinted));
        auto surface = kui::LIGHT;
        surface.surface = 0;
        QVERIFY(!(row("p:1:Ann", kui::LIGHT) == row("p:1:Ann", surface)));
    }

    void names_become_rows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("made");
        QTest::newRow("open seat") << "Anyone" << "a:Anyone";
        QTest::newRow("computer") << "Computer" << "c:Computer";
        QTest::newRow("character") << "Bramble (AI)" << "b:Bramble (AI)";
        // Two people in the context below are called Ann; the name gets the id of the first,
        // p-ann.
        QTest::newRow("known person, first of the name") << "Ann" << "p:p-ann:Ann";
        QTest::newRow("unknown person") << "Zed" << "p::Zed";
        // The character is listed as "Bramble (AI)", so the bare name finds neither a character
        // nor a known person and becomes a person with an empty id.
        QTest::newRow("bare character name is a person") << "Bramble" << "p::Bramble";
    }
    void names_become_rows() {
        QFETCH(QString, name);
        QFETCH(QString, made);
        // The last member, the picture lookup, is left empty here. A known person such as Ann must
        // still become a row, just without a picture.
        RowsContext context{"Anyone", "Computer", {{"Wren (AI)", Character::Wren}, {"Bramble (AI)", Character::Bramble}},
                            {{"Ann", "p-ann"}, {"Ann", "p-ann2"}, {"Bob", "p-bob"}}, kui::DARK, {}};
        const SeatRow r = row_from_name(name, context);
        QCOMPARE(code(r), made);
        QCOMPARE(r.palette, kui::DARK);
        QVERIFY(!r.image);
    }

    void a_person_row_takes_the_cached_picture_of_its_id() {
        auto picture = morvane::ui::png(QByteArray("x"));
        std::vector<std::string> asked;
        // The lookup notes each id it is asked for and knows a picture for p-ann only. It captures
        // locals by reference, so the context must not outlive them.
        RowsContext context{{}, {}, {}, {}, kui::LIGHT, [&](const std::string& id) {
                                asked.push_back(id);
                                return id == "p-ann" ? picture : morvane::ui::Image{};
                            }};
        QCOMPARE(person_row({"Ann", "p-ann"}, context).image, picture);
        QVERIFY(!person_row({"Bob", "p-bob"}, context).image);
        // Nobody known: nothing to look up.
        QVERIFY(!person_row({"Zed", ""}, context).image);
        // Bob was asked for although nothing was found; Zed, with an empty id, never reached the
        // lookup.
        QCOMPARE(asked, (std::vector<std::string>{"p-ann", "p-bob"}));
    }

    void the_trigger_shows_a_character_by_its_own_name() {
        QCOMPARE(display_name(row("w:Wren (AI)")), QString("Wren"));
        QCOMPARE(display_name(row("s:Sorrel (AI)")), QString("Sorrel"));
        QCOMPARE(display_name(row("c:Computer")), QString("Computer"));
        // The ending is cut for characters only. A person who goes by "Wren (AI)" keeps the whole
        // name.
        QCOMPARE(display_name(row("p:1:Wren (AI)")), QString("Wren (AI)"));
    }

    // The picture URL carries what is drawn, so a new picture or palette is a new URL.
    void pictures_draw_round_for_every_kind_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("open seat") << "a:Anyone";
        QTest::newRow("computer") << "c:Computer";
        QTest::newRow("character") << "s:Sorrel (AI)";
        // The space, "&", "?", "=" and the non-ASCII letter could all upset a URL, so the name has
        // to be carried in a form that survives them.
        QTest::newRow("person without picture") << "p:1:Ann & Ö?x=1";
    }
    void pictures_draw_round_for_every_kind() {
        QFETCH(QString, code);
        const SeatRow r = row(code);
        const QString url = face_url(r, 30);
        QVERIFY(url.startsWith("image://seatface/"));
        QVERIFY(url != face_url(row(code, kui::DARK), 30));
        QVERIFY(url != face_url(r, 40));
        const QImage image = draw_face(url.mid(QString("image://seatface/").size()), QSize(60, 60));
        QCOMPARE(image.size(), QSize(60, 60));
        // Round: the corners stay clear, the centre and the edge's middle are drawn.
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
        QCOMPARE(qAlpha(image.pixel(58, 58)), 0);
        // The centre is at 30 and the radius is 30: (30, 2) lies 28 away and is inside, while (1,
        // 1) lies about 41 away and is outside.
        QCOMPARE(qAlpha(image.pixel(30, 2)), 255);
        // Something sits on the tint: not every inner pixel has the tint's colour.
        const QRgb tint = image.pixel(12, 30);
        bool drawn = false;
        for (int x = 15; x < 45 && !drawn; ++x)
            for (int y = 15; y < 45 && !drawn; ++y) drawn = image.pixel(x, y) != tint;
        QVERIFY(drawn);
    }

    void a_cached_picture_fills_the_round() {
        QImage red(8, 8, QImage::Format_ARGB32);
        red.fill(Qt::red);
        SeatRow r = row("p:1:Ann");
        // The row is the only owner of this picture in the test, which matters for the reset
        // below.
        r.image = std::make_shared<const morvane::ui::Picture>(red);
        const QString url = face_url(r, 30);
        QVERIFY(url != face_url(row("p:1:Ann"), 30));
        const QImage image = draw_face(url.mid(QString("image://seatface/").size()), QSize(30, 30));
        QCOMPARE(QColor(image.pixel(15, 15)), QColor(Qt::red));
        // Once the picture is gone the letter shows instead of a stale picture.
        r.image.reset();
        // The same URL is drawn again after its picture was released. It must neither keep the
        // picture alive nor fail without it.
        const QImage letter = draw_face(url.mid(QString("image://seatface/").size()), QSize(30, 30));
        QVERIFY(QColor(letter.pixel(15, 3)) != QColor(Qt::red));
    }
};

// Drawing text into an image needs a QGuiApplication, which QTEST_MAIN creates when the Gui module
// is linked.
QTEST_MAIN(SeatsRowsTest)
#include "tst_seats_rows.moc"
