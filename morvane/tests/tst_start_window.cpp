// The main window's size rules, its asset source, and the application menu's names.

#include <QImage>
#include <QtTest>

#include "morvane/start/app_menu.h"
#include "morvane/start/assets.h"
#include "morvane/start/service.h"
#include "morvane/start/window_layout.h"

namespace wl = morvane::window_layout;
namespace assets = morvane::assets;
namespace service = morvane::service;

Q_DECLARE_METATYPE(wl::Size)

class StartWindowTest : public QObject {
    Q_OBJECT
private slots:
    void minimum_size_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<int>("seats");
        QTest::addColumn<wl::Size>("minimum");
        QTest::newRow("small table, floor wins") << 100.f << 100.f << 2 << wl::Size{672, 480};
        QTest::newRow("one seat: no seat row, no extra height") << 700.f << 400.f << 1 << wl::Size{732, 574};
        QTest::newRow("two seats: seat row and extra height") << 100.f << 400.f << 2 << wl::Size{672, 652};
        QTest::newRow("four seats") << 100.f << 100.f << 4 << wl::Size{788, 480};
        QTest::newRow("six seats count as four") << 100.f << 100.f << 6 << wl::Size{788, 480};
        QTest::newRow("fractions round up") << 700.2f << 306.5f << 1 << wl::Size{733, 481};
    }
    void minimum_size() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(int, seats);
        QFETCH(wl::Size, minimum);
        const wl::Table tables[] = {{width, height, std::size_t(seats)}};
        const auto got = wl::minimum_size(tables);
        QCOMPARE(got.width, minimum.width);
        QCOMPARE(got.height, minimum.height);
    }

    void largest_need_per_dimension() {
        const wl::Table tables[] = {{900, 100, 1}, {100, 600, 2}};
        QCOMPARE(wl::minimum_size(tables), (wl::Size{932, 852}));
        QCOMPARE(wl::minimum_size({}), wl::floor_size);
    }

    void bounds_from_saved_or_centred() {
        const wl::Rect display{0, 0, 1920, 1080};
        const wl::Rect second{1920, 0, 1280, 1024};
        const wl::Rect displays[] = {display, second};
        const wl::Size minimum{672, 480};
        QCOMPARE(wl::bounds(std::nullopt, displays, display, minimum), (wl::Rect{400, 110, 1120, 860}));
        QCOMPARE(wl::bounds(wl::Rect{2000, 100, 800, 600}, displays, display, minimum), (wl::Rect{2000, 100, 800, 600}));
        // Off every display: the default, centred.
        QCOMPARE(wl::bounds(wl::Rect{5000, 5000, 800, 600}, displays, display, minimum), (wl::Rect{400, 110, 1120, 860}));
        // Raised to the minimum in each dimension.
        QCOMPARE(wl::bounds(wl::Rect{10, 10, 500, 900}, displays, display, minimum), (wl::Rect{10, 10, 672, 900}));
        QCOMPARE(wl::bounds(std::nullopt, displays, display, {1200, 480}), (wl::Rect{400, 110, 1200, 860}));
    }

    void assets_load_exact_paths() {
        const assets::Assets a;
        for (auto icon : assets::extra_icons) {
            auto bytes = a.load(icon);
            QVERIFY(bytes && *bytes);
            QVERIFY2((*bytes)->contains("currentColor") && (*bytes)->contains("stroke-width=\"2\""), icon.data());
        }
        auto mark = a.load("brand/apple-mark.svg");
        QVERIFY(mark && *mark && (*mark)->contains("viewBox=\"0 0 24 24\""));
        // Another spelling goes to the kit, which has nothing of that name.
        QCOMPARE(a.load("icons/Link.svg").value(), std::nullopt);
        QCOMPARE(a.load("icons/link.svg ").value(), std::nullopt);
        // The kit's own icons come through.
        QVERIFY(a.load("icons/search.svg").value());
    }

    void assets_list_own_icons_first() {
        const assets::Assets a;
        const auto users = a.list("icons/u").value();
        QCOMPARE(users, (std::vector<std::string>{"icons/users.svg", "icons/user-plus.svg", "icons/user.svg"}));
        QVERIFY(a.list("brand/").value().empty());
        const auto all = a.list("icons/").value();
        QCOMPARE(all.front(), "icons/message-square.svg");
        QVERIFY(std::find(all.begin(), all.end(), "icons/search.svg") != all.end());
        QCOMPARE(std::find(all.begin(), all.end(), "icons/search.svg") - all.begin() >= 9, true);
    }

    void tinted_icon_is_drawn() {
        assets::ImageProvider provider;
        QSize size;
        const QImage image = provider.requestImage("icons/minus.svg?c=%23ff0000", &size, QSize(24, 24));
        QCOMPARE(size, QSize(24, 24));
        const QColor middle = image.pixelColor(12, 12);
        QVERIFY(middle.alpha() > 200);
        QCOMPARE(middle.red(), 255);
        QCOMPARE(image.pixelColor(12, 3).alpha(), 0);
        QVERIFY(!QImage(QString::fromUtf8(assets::app_icon.data())).isNull());
    }

    void menu_actions_are_registered_by_name() {
        namespace menu = morvane::app_menu;
        QCOMPARE(menu::registered.size(), 7u);
        QVERIFY(menu::is_registered("app_menu::CheckForUpdates"));
        QVERIFY(!menu::is_registered("app_menu::Preferences"));
        QVERIFY(menu::Quit{} == menu::Quit{});
    }

    void server_addresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("service page") << "https://morvane.app/linux/" << true;
        QTest::newRow("service subdomain") << "https://pay.morvane.app/checkout?s=1" << true;
        QTest::newRow("host case") << "https://Morvane.APP/x" << true;
        QTest::newRow("configured server") << "https://127.0.0.1:8443/x" << true;
        QTest::newRow("plain http") << "http://morvane.app/x" << false;
        QTest::newRow("look-alike host") << "https://morvane.app.evil.example/x" << false;
        QTest::newRow("suffix without dot") << "https://evilmorvane.app/x" << false;
        QTest::newRow("user part") << "https://morvane.app@evil.example/x" << false;
        QTest::newRow("user on the service") << "https://u@morvane.app/x" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("scheme only") << "https:" << false;
        QTest::newRow("not an address") << "morvane app" << false;
    }
    void server_addresses() {
        QFETCH(QString, address);
        QFETCH(bool, trusted);
        QCOMPARE(service::trusted(address.toStdString(), "https://127.0.0.1:8443"), trusted);
    }
};

QTEST_MAIN(StartWindowTest)
#include "tst_start_window.moc"
