/*
 * Follows a picture from the server to a player's face. Paths go to a Logos cache, which names the
 * keys still to be fetched; the Loader requests those, decodes the answers and records them;
 * publish then maps player ids to the pictures that have arrived, and of looks one up in the same
 * context. Publishing works from what the cache holds at that moment, so the tests wait for the
 * loader first. The last tests feed the decoder large, odd and broken files to fix its limits on
 * size and memory.
 */
#include <QtTest>

#include <QBuffer>
#include <QImage>

#include "morvane-api/client/client.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/pictures/logos.h"
#include "morvane/pictures/pictures.h"
#include "morvane/tests/zero_png.h"
#include "testing/fake_server.h"

using morvane::logos::Logos;
using morvane::ui::Image;
namespace pictures = morvane::pictures;
using morvane_api::types::Player;

namespace {

// Encodes a real PNG, so that the tests go through the same decoding as a picture from a server.
QByteArray png_of(QColor colour, int width = 8, int height = 8) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Player player(std::string id, std::string picture) {
    Player p;
    p.id = std::move(id);
    // Reads p.id and not id, whose contents have just been moved away.
    p.name = "P " + p.id;
    p.picture = std::move(picture);
    return p;
}

std::vector<std::string> keys(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// The shell's way of filling a cache: one request per missing key, the answer
// recorded when it arrives, any failure as no value.
struct Loader : QObject {
    morvane_api::client::Client client;
    // Only a reference is held, so the cache has to outlive the loader; the tests declare it
    // first.
    Logos<Image>& cache;
    int pending = 0;
    Loader(morvane_api::client::Client c, Logos<Image>& l) : client(std::move(c)), cache(l) {}
    void load(const std::vector<std::string>& wanted) {
        // Calling missing also marks the keys as asked, so each key it returns must be requested
        // and answered through fetched, or it stays asked and is not offered again.
        for (auto& key : cache.missing(wanted)) {
            ++pending;
            // The key is captured by copy because the answer arrives after the loop and its list
            // are gone.
            client.picture(key).then(this, [this, key](std::optional<morvane_api::client::Bytes> bytes) {
                std::optional<Image> image;
                // Without bytes the image stays empty and the key is recorded as absent. Bytes
                // that do not decode still give a value, a picture with a null image.
                if (bytes)
                    image = morvane::ui::png(QByteArrayView(reinterpret_cast<const char*>(bytes->data()),
                                                            static_cast<qsizetype>(bytes->size())));
                // The answer is recorded before pending drops, so whoever sees zero can read the
                // cache at once.
                cache.fetched(key, std::move(image));
                --pending;
            });
        }
    }
};

}  // namespace

class PicturesStoreTest : public QObject {
    Q_OBJECT
private slots:
    void missing_marks_keys_as_asked() {
        Logos<int> cache;
        // The repeated key is listed once and the empty one, a player without a picture, is
        // dropped.
        QCOMPARE(cache.missing(keys({"a", "b", "a", ""})), keys({"a", "b"}));
        QVERIFY(cache.entry("a")->asked());
        // A key that is asked and one that is absent both give nothing from get; only the entry
        // tells them apart.
        QVERIFY(!cache.get("a"));
        QCOMPARE(cache.missing(keys({"a", "b"})), keys({}));
        cache.fetched("a", std::nullopt);
        QVERIFY(cache.entry("a")->absent());
        QVERIFY(!cache.get("a"));
        cache.fetched("b", 7);
        // An absent key is offered again while one with a value is not. Offering it marks it as
        // asked once more, so the next call returns nothing.
        QCOMPARE(cache.missing(keys({"a", "b"})), keys({"a"}));
        QCOMPARE(cache.missing(keys({"a", "b"})), keys({}));
        QCOMPARE(*cache.get("b"), 7);
        QVERIFY(!cache.get("never"));
        // A later answer replaces the earlier one, value or not.
        cache.fetched("b", std::nullopt);
        QVERIFY(!cache.get("b"));
        QCOMPARE(cache.missing(keys({"b"})), keys({"b"}));
    }

    void logos_come_from_the_server_once_and_absent_ones_again() {
        morvane_testing::FakeServer server;
        QVERIFY(server.start());
        server.answer("GET", "/logos/chess.png", {200, {{"content-type", "image/png"}}, png_of(Qt::red)});
        server.answer("GET", "/logos/go.png", {404, {}, "no"});
        auto client = morvane_api::client::Client::create(server.url("/").toString().toStdString());
        QVERIFY(client);
        Logos<Image> cache;
        Loader loader(*client, cache);
        // Three paths but two distinct keys, which is why two requests are expected below.
        const auto wanted = keys({"/logos/chess.png", "/logos/go.png", "/logos/chess.png"});
        loader.load(wanted);
        loader.load(wanted);  // drawn again before the answers: nothing new is asked
        QTRY_COMPARE(loader.pending, 0);
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(cache.get("/logos/chess.png"));
        QCOMPARE((*cache.get("/logos/chess.png"))->image().pixelColor(0, 0), QColor(Qt::red));
        // The 404 ends as an absent entry, the state that allows another try.
        QVERIFY(cache.entry("/logos/go.png")->absent());

        loader.load(wanted);  // only the absent one is asked again
        QTRY_COMPARE(loader.pending, 0);
        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(server.last_request().path, QString("/logos/go.png"));
    }

    void of_knows_nothing_before_the_first_publish() {
        kit_fixture::Desk desk;
        // Looking up a player must work before anything has been published, since a face may be
        // drawn that early.
        QVERIFY(!pictures::of("p1", desk.context));
    }

    void publishes_the_arrived_pictures_by_player() {
        kit_fixture::Desk desk;
        morvane_testing::FakeServer server;
        QVERIFY(server.start());
        server.answer("GET", "/pictures/one.png", {200, {}, png_of(Qt::blue)});
        server.answer("GET", "/pictures/two.png", {200, {}, png_of(Qt::green)});
        server.answer("GET", "/pictures/gone.png", {500, {}, "down"});
        auto client = morvane_api::client::Client::create(server.url("/").toString().toStdString());
        Logos<Image> cache;
        Loader loader(*client, cache);
        // One player for each way to have no picture: a failed request, an empty path, and a path
        // the server was given no answer for. The id p1 appears twice, with both pictures
        // available, so the colour shows which entry was used.
        const std::vector<Player> players{player("p1", "/pictures/one.png"), player("p2", "/pictures/gone.png"),
                                          player("p3", ""), player("p4", "/pictures/late.png"),
                                          player("p1", "/pictures/two.png")};
        std::vector<std::string> paths;
        for (const auto& p : players) paths.push_back(p.picture);
        loader.load(paths);
        QTRY_COMPARE(loader.pending, 0);
        pictures::publish(players, cache, desk.context);
        // The later player with the same id wins.
        QVERIFY(pictures::of("p1", desk.context));
        QCOMPARE(pictures::of("p1", desk.context)->image().pixelColor(0, 0), QColor(Qt::green));
        QVERIFY(!pictures::of("p2", desk.context));
        QVERIFY(!pictures::of("p3", desk.context));
        QVERIFY(!pictures::of("p4", desk.context));
    }

    void a_new_publish_replaces_the_whole_map() {
        kit_fixture::Desk desk;
        Logos<Image> cache;
        cache.fetched("/a.png", morvane::ui::png(png_of(Qt::red)));
        std::vector<Player> players{player("p1", "/a.png"), player("p2", "/a.png")};
        pictures::publish(players, cache, desk.context);
        QVERIFY(pictures::of("p2", desk.context));
        int notices = 0;
        // Observing starts after the first publish, so only the second one is counted.
        auto watching = desk.context.globals().observe<pictures::Pictures>(this, [&] { ++notices; });
        // p2 changes to a picture not fetched yet: the face falls back until it arrives.
        QVERIFY(pictures::changed(players, "p2", "/b.png"));
        // p1 keeps its picture because its path is still in the cache; p2 loses the old one, as
        // the map is built anew from the current paths and not merged.
        pictures::publish(players, cache, desk.context);
        QVERIFY(pictures::of("p1", desk.context));
        QVERIFY(!pictures::of("p2", desk.context));
        // One publish gives one notice, however many players it covers. The check retries, so the
        // notice may also arrive through the event loop.
        QTRY_COMPARE(notices, 1);
    }

    void changed_applies_a_new_path_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("after");
        QTest::newRow("same path") << "/a.png" << "/a.png" << false << "/a.png";
        QTest::newRow("new path") << "/a.png" << "/b.png" << true << "/b.png";
        QTest::newRow("cleared") << "/a.png" << "" << true << "";
        QTest::newRow("already clear") << "" << "" << false << "";
        QTest::newRow("first picture") << "" << "/c.png" << true << "/c.png";
    }
    // Every entry with the id takes the new path, here the first and the third, and the result
    // tells whether anything differed. An empty path is a valid new value and clears the picture.
    void changed_applies_a_new_path() {
        QFETCH(QString, before);
        QFETCH(QString, path);
        QFETCH(bool, changed);
        QFETCH(QString, after);
        std::vector<Player> players{player("me", before.toStdString()), player("other", "/x.png"),
                                    player("me", before.toStdString())};
        QCOMPARE(pictures::changed(players, "me", path.toStdString()), changed);
        QCOMPARE(QString::fromStdString(players[0].picture), after);
        QCOMPARE(QString::fromStdString(players[2].picture), after);
        QCOMPARE(players[1].picture, std::string("/x.png"));
        // Ids compare byte for byte.
        QVERIFY(!pictures::changed(players, "ME", "/z.png"));
        std::vector<Player> none;
        QVERIFY(!pictures::changed(none, "me", "/z.png"));
    }

    // However large a picture claims or is, what is kept is no larger than it is drawn
    // (180 px a side on a screen of ratio 1), and one whose decoding alone would take
    // too much is never decoded.
    void pictures_are_kept_at_the_size_they_are_drawn_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("kept");  // invalid: not decoded
        QTest::addColumn<QColor>("middle");
        const QColor clear(0, 0, 0, 0);
        // Decoded, this would take 4096 * 4096 * 8 bytes, 128 MiB, and is refused; at 8 bits a
        // channel the next row needs half of that and is accepted.
        QTest::newRow("4096 square, 16-bit RGBA") << zero_png(4096, 4096, 16, 6) << QSize() << clear;
        QTest::newRow("4096 square, 8-bit RGBA") << zero_png(4096, 4096, 8, 6) << QSize(180, 180) << clear;
        // At one bit a pixel this is only 50 million bytes, less than the row above, so here it is
        // the length of the side that rules it out.
        QTest::newRow("20000 square, 1-bit grey") << zero_png(20000, 20000, 1, 0) << QSize() << clear;
        // The proportions are kept and the short side is rounded down: 64 * 180 / 4096 is 2.8,
        // which gives 2. Without an alpha channel, zeros are opaque black.
        QTest::newRow("4096 by 64, 8-bit RGB") << zero_png(4096, 64, 8, 2) << QSize(180, 2) << QColor(Qt::black);
        // Pictures are only ever made smaller, so one below 180 px keeps its size.
        QTest::newRow("smaller than drawn, as it is") << png_of(Qt::red, 120, 60) << QSize(120, 60) << QColor(Qt::red);
        QTest::newRow("1024 square, red") << png_of(Qt::red, 1024, 1024) << QSize(180, 180) << QColor(Qt::red);
    }
    void pictures_are_kept_at_the_size_they_are_drawn() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, kept);
        QFETCH(QColor, middle);
        // A small file can still unpack to a huge picture, so the length of the data cannot serve
        // as the limit.
        QVERIFY2(bytes.size() < (1 << 20), "the file itself is small");
        const Image picture = morvane::ui::png(bytes);
        const QImage& image = picture->image();
        // The cap for any screen: 512 by 512 at 4 bytes a pixel is 1 MiB for each picture kept.
        QVERIFY(image.width() <= 512 && image.height() <= 512);
        QVERIFY(image.sizeInBytes() <= 512 * 512 * 4);
        // A null image reports a size of 0 by 0, which differs from the invalid QSize() in the
        // table, so it is translated first.
        QCOMPARE(image.isNull() ? QSize() : image.size(), kept);
        if (image.isNull()) return;
        QCOMPARE(image.depth(), 32);
        // Scaled smoothly, the picture keeps its own colour.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), middle);
    }

    void pictures_that_do_not_decode_show_nothing() {
        // The result can be dereferenced even when decoding fails; only the image inside it is
        // null.
        QVERIFY(morvane::ui::png(QByteArray("not a png"))->image().isNull());
        // A picture that claims a huge size is not decoded into memory.
        QVERIFY(morvane::ui::png(png_of(Qt::red, 4097, 1))->image().isNull());
        QVERIFY(morvane::ui::png(png_of(Qt::red, 1, 4097))->image().isNull());
        // 4096 is the longest side accepted. Scaled to 180 wide, the height of 1 would round down
        // to 0 and leave a null image, so it has to be held at one pixel or more.
        QVERIFY(!morvane::ui::png(png_of(Qt::red, 4096, 1))->image().isNull());
    }
};

QTEST_MAIN(PicturesStoreTest)
#include "tst_pictures_store.moc"
