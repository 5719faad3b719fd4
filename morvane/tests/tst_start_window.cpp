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

// The macro lets the data columns carry these types, the optional one included, as it is a type of
// its own to Qt.
Q_DECLARE_METATYPE(wl::Size)
Q_DECLARE_METATYPE(wl::Rect)
Q_DECLARE_METATYPE(wl::Margins)
Q_DECLARE_METATYPE(std::optional<wl::Rect>)

class StartWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The rows fix the sums behind the minimum. A table needs 32 more in width, and in height 174
    // more with one seat or 252 with two. Seats ask for a width of their own, and nothing goes
    // below 672 × 480.
    void minimum_size_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<int>("seats");
        QTest::addColumn<wl::Size>("minimum");
        // The table would need only 132 × 352, so the floor decides both dimensions.
        QTest::newRow("small table, floor wins") << 100.f << 100.f << 2 << wl::Size{672, 480};
        // 700 + 32 = 732 and 400 + 174 = 574.
        QTest::newRow("one seat: no seat row, no extra height") << 700.f << 400.f << 1 << wl::Size{732, 574};
        QTest::newRow("two seats: seat row and extra height") << 100.f << 400.f << 2 << wl::Size{672, 652};
        // The table needs only 132 in width, so the 788 comes from the row of four seats.
        QTest::newRow("four seats") << 100.f << 100.f << 4 << wl::Size{788, 480};
        // The seat row stops growing at four, which keeps the width at 788.
        QTest::newRow("six seats count as four") << 100.f << 100.f << 6 << wl::Size{788, 480};
        // 700.2 + 32 = 732.2 becomes 733, and 306.5 + 174 = 480.5 becomes 481. Rounding down would
        // cut off part of a pixel.
        QTest::newRow("fractions round up") << 700.2f << 306.5f << 1 << wl::Size{733, 481};
    }
    void minimum_size() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(int, seats);
        QFETCH(wl::Size, minimum);
        const wl::Table tables[] = {{width, height, std::size_t(seats)}};
        const auto got = wl::minimum_size(tables);
        // Width and height are compared apart, so a failure tells which one is wrong.
        QCOMPARE(got.width, minimum.width);
        QCOMPARE(got.height, minimum.height);
    }

    void largest_need_per_dimension() {
        // The first table is the widest and the second the tallest: 900 + 32 = 932 and 600 + 252 =
        // 852. The result fits both, though neither needs it whole.
        const wl::Table tables[] = {{900, 100, 1}, {100, 600, 2}};
        QCOMPARE(wl::minimum_size(tables), (wl::Size{932, 852}));
        // Without tables the floor alone is left.
        QCOMPARE(wl::minimum_size({}), wl::floor_size);
    }

    void bounds_from_saved_or_centred() {
        const wl::Rect display{0, 0, 1920, 1080};
        const wl::Rect second{1920, 0, 1280, 1024};
        const wl::Rect displays[] = {display, second};
        const wl::Size minimum{672, 480};
        const auto bounds = [&](std::optional<wl::Rect> saved, wl::Size least) {
            return wl::place(saved, displays, display, least).bounds;
        };
        // Centred with the title bar above it: 40 more pixels in the height.
        QCOMPARE(bounds(std::nullopt, minimum), (wl::Rect{400, 130, 1120, 860}));
        // A saved window on a display other than the primary one keeps its place and size.
        QCOMPARE(bounds(wl::Rect{2000, 100, 800, 600}, minimum), (wl::Rect{2000, 100, 800, 600}));
        // Off every display: the default, centred.
        QCOMPARE(bounds(wl::Rect{5000, 5000, 800, 600}, minimum), (wl::Rect{400, 130, 1120, 860}));
        // Raised to the minimum in each dimension.
        QCOMPARE(bounds(wl::Rect{10, 10, 500, 900}, minimum), (wl::Rect{10, 10, 672, 900}));
        // The minimum is wider than the usual 1120, so the default grows to 1200 and is centred
        // anew: (1920 - 1200) / 2 = 360.
        QCOMPARE(bounds(std::nullopt, {1200, 480}), (wl::Rect{360, 130, 1200, 860}));
    }

    // Two screens side by side, each without its panel: a 1920 × 1080 one whose top
    // 32 pixels are a panel, and a 1280 × 1024 one to its right.
    void saved_bounds_on_fake_screens_data() {
        // The second column tells whether the saved place is kept, with its size raised if need
        // be, or dropped for the default.
        QTest::addColumn<wl::Rect>("saved");
        QTest::addColumn<bool>("restored");
        QTest::newRow("inside the first") << wl::Rect{100, 100, 1120, 860} << true;
        // 220 of its 1000 pixels in width lie on the first screen and 780 on the second. A window
        // may lie across two screens.
        QTest::newRow("across both, most on the second") << wl::Rect{1700, 100, 1000, 800} << true;
        // The border case: 500 pixels in width on each screen is still enough.
        QTest::newRow("across both, half on each") << wl::Rect{1420, 100, 1000, 800} << true;
        // Most of the window is visible, but its corner is not on a screen, and that alone is
        // enough to drop the place.
        QTest::newRow("corner off the left and top") << wl::Rect{-156, -26, 1120, 860} << false;
        QTest::newRow("title bar under the panel") << wl::Rect{100, 10, 1120, 860} << false;
        // The screen ends at 1080, so only 380 of the 860 rows would show, less than half.
        QTest::newRow("corner on, most hanging below") << wl::Rect{100, 700, 1120, 860} << false;
        QTest::newRow("below the shorter second screen") << wl::Rect{2000, 1030, 800, 600} << false;
        QTest::newRow("off every screen") << wl::Rect{5000, 5000, 800, 600} << false;
        // As saved, the window would lie wholly on the first screen. Raised to 672 × 480 it
        // reaches to 2422 and 1380, and less than a third of it is on the two screens together.
        // The size must therefore be raised before the place is judged.
        QTest::newRow("small, raised to the minimum, then off") << wl::Rect{1750, 900, 100, 100} << false;
        QTest::newRow("no size") << wl::Rect{100, 100, 0, 0} << true;  // raised to the minimum first
    }
    void saved_bounds_on_fake_screens() {
        QFETCH(wl::Rect, saved);
        QFETCH(bool, restored);
        // The free area starts below the 32 pixel panel, which leaves 1080 - 32 = 1048 in height.
        const wl::Rect first{0, 32, 1920, 1048};
        const wl::Rect screens[] = {first, {1920, 0, 1280, 1024}};
        const wl::Size minimum{672, 480};
        const wl::Placement got = wl::place(saved, screens, first, minimum);
        // The expected size is raised in each dimension by itself, so one that is already large
        // enough stays as saved. The corner does not move.
        const wl::Rect raised{saved.x, saved.y, std::max(saved.width, 672.0), std::max(saved.height, 480.0)};
        // The default: 1120 × 860 centred on the first screen's free area.
        QCOMPARE(got.bounds, restored ? raised : (wl::Rect{400, 146, 1120, 860}));
        QCOMPARE(got.minimum, minimum);
    }

    void default_bounds_centre_on_the_primary_screen() {
        const wl::Rect screens[] = {{0, 0, 1280, 1024}, {1280, 0, 2560, 1440}};
        // The primary screen is the second in the list, so the default must not simply take the
        // first. Its x is 1280 + (2560 - 1120) / 2, and its y is 40 for the title bar plus (1440 -
        // 40 - 860) / 2 = 270.
        QCOMPARE(wl::place(std::nullopt, screens, screens[1], {672, 480}).bounds, (wl::Rect{1280 + 720, 310, 1120, 860}));
    }

    // The minimum the largest tables ask for (Backgammon's height, Kilnbrook's width)
    // and the first bounds, on screens that have that room and on screens that do not:
    // neither is ever larger than the screen's available area less the title bar.
    void screens_smaller_than_the_tables_data() {
        // The tables in the test below need 1032 × 804. Each row tells how that need and the first
        // bounds are cut to one screen.
        QTest::addColumn<wl::Rect>("screen");  // its available area
        QTest::addColumn<std::optional<wl::Rect>>("saved");
        QTest::addColumn<wl::Rect>("bounds");
        QTest::addColumn<wl::Size>("minimum");
        // A typed empty value is needed, as a bare std::nullopt would not match the type of the
        // column.
        const std::optional<wl::Rect> none;
        // 728 - 40 for the title bar leaves 688, which cuts both the default height of 860 and the
        // minimum of 804. The width has room, so x is (1366 - 1120) / 2 = 123.
        QTest::newRow("1366 x 768 laptop, 40 px panel")
            << wl::Rect{0, 0, 1366, 728} << none << wl::Rect{123, 40, 1120, 688} << wl::Size{1032, 688};
        QTest::newRow("the same, the panel on top") << wl::Rect{0, 40, 1366, 728} << none
                                                    << wl::Rect{123, 80, 1120, 688} << wl::Size{1032, 688};
        // The height drops from 900 to 688 and y moves from 20 to 40 to make room for the title
        // bar. The width and x fit and stay as saved.
        QTest::newRow("the laptop, saved taller than it")
            << wl::Rect{0, 0, 1366, 728} << std::optional(wl::Rect{100, 20, 1200, 900}) << wl::Rect{100, 40, 1200, 688}
            << wl::Size{1032, 688};
        // The saved size is first raised to 1032 wide, and in height only to the 688 that the
        // screen allows.
        QTest::newRow("the laptop, saved smaller than the minimum")
            << wl::Rect{0, 0, 1366, 728} << std::optional(wl::Rect{10, 30, 700, 500}) << wl::Rect{10, 40, 1032, 688}
            << wl::Size{1032, 688};
        // Here the width is short as well: 1024 is less than the 1032 asked for, so the minimum
        // gives way in both dimensions. A minimum larger than the screen could not be shown whole.
        QTest::newRow("1024 x 600 netbook")
            << wl::Rect{0, 0, 1024, 576} << none << wl::Rect{0, 40, 1024, 536} << wl::Size{1024, 536};
        QTest::newRow("1280 x 800") << wl::Rect{0, 0, 1280, 770} << none << wl::Rect{80, 40, 1120, 730}
                                    << wl::Size{1032, 730};
        // With room for all, y is 40 + (1048 - 40 - 860) / 2 = 114, and the minimum keeps its full
        // height.
        QTest::newRow("1920 x 1080: room for all") << wl::Rect{0, 0, 1920, 1048} << none
                                                   << wl::Rect{400, 114, 1120, 860} << wl::Size{1032, 804};
        QTest::newRow("2560 x 1440") << wl::Rect{0, 0, 2560, 1440} << none << wl::Rect{720, 310, 1120, 860}
                                     << wl::Size{1032, 804};
    }
    void screens_smaller_than_the_tables() {
        QFETCH(wl::Rect, screen);
        QFETCH(std::optional<wl::Rect>, saved);
        QFETCH(wl::Rect, bounds);
        QFETCH(wl::Size, minimum);
        // The width comes from the second table, 1000 + 32, and the height from the first, 552 +
        // 252. The third is too small to matter.
        const wl::Table tables[] = {{831, 552, 2}, {1000, 520, 6}, {258, 258, 2}};
        // The need itself knows nothing of screens; place cuts it afterwards.
        QCOMPARE(wl::minimum_size(tables), (wl::Size{1032, 804}));
        const wl::Rect screens[] = {screen};
        const wl::Placement got = wl::place(saved, screens, screen, wl::minimum_size(tables));
        QCOMPARE(got.bounds, bounds);
        QCOMPARE(got.minimum, minimum);
        // The framed window lies on the screen.
        QVERIFY(got.bounds.x >= screen.x && got.bounds.x + got.bounds.width <= screen.x + screen.width);
        // The bounds leave out the title bar, so its allowance is taken off the top before
        // comparing.
        QVERIFY(got.bounds.y - wl::frame_allowance.height >= screen.y);
        QVERIFY(got.bounds.y + got.bounds.height <= screen.y + screen.height);
    }

    // The minimum follows the screen the saved window is on, not the primary one.
    void the_minimum_of_a_saved_window_fits_its_own_screen() {
        const wl::Rect screens[] = {{0, 0, 2560, 1400}, {2560, 0, 1366, 728}};
        // The window lies on the second screen, where 728 - 40 = 688 cuts both its height and its
        // minimum.
        const wl::Placement got = wl::place(wl::Rect{2600, 40, 1100, 800}, screens, screens[0], {1032, 804});
        QCOMPARE(got.bounds, (wl::Rect{2600, 40, 1100, 688}));
        QCOMPARE(got.minimum, (wl::Size{1032, 688}));
        // With nothing saved the large primary screen counts, and the same minimum stays whole.
        QCOMPARE(wl::place(std::nullopt, screens, screens[0], {1032, 804}).minimum, (wl::Size{1032, 804}));
    }

    // Fitted again with the frame Qt reports once the window is shown, or on the screen
    // it was moved to: it shrinks only where it must, and its frame lands on that screen.
    void refitted_to_the_real_frame_and_screen_data() {
        QTest::addColumn<wl::Rect>("window");
        QTest::addColumn<wl::Margins>("frame");
        QTest::addColumn<std::optional<wl::Rect>>("bounds");
        QTest::addColumn<wl::Size>("minimum");
        // A large screen with a laptop to its right; the allowance was 40 px above.
        const wl::Margins allowance{0, 40, 0, 0};
        // The frame takes 20 + 5 in height, so the room grows from 688 to 703. The minimum of 804
        // is cut to that same 703, and the window is raised to it and moved up to y = 20 to fit.
        QTest::newRow("laptop, a 20 px title bar and a 5 px border below")
            << wl::Rect{2683, 40, 1120, 688} << wl::Margins{1, 20, 1, 5} << std::optional(wl::Rect{2683, 20, 1120, 703})
            << wl::Size{1032, 703};
        // A taller title bar leaves 728 - 64 = 664, so the window shrinks and moves down.
        QTest::newRow("laptop, a 64 px title bar") << wl::Rect{2683, 40, 1120, 688} << wl::Margins{4, 64, 4, 0}
                                                   << std::optional(wl::Rect{2683, 64, 1120, 664}) << wl::Size{1032, 664};
        // Too large in both dimensions, it is cut to 1366 × 688, and its corner moves to where it
        // and its title bar fit.
        QTest::newRow("a large window dragged onto the laptop")
            << wl::Rect{2900, 100, 1600, 1200} << allowance << std::optional(wl::Rect{2560, 40, 1366, 688})
            << wl::Size{1032, 688};
        // Only 526 of its 1100 pixels in width are on the screen, but the size fits, so the place
        // the user chose is left alone.
        QTest::newRow("a fitting window put half off the laptop stays")
            << wl::Rect{3400, 20, 1100, 688} << allowance << std::optional(wl::Rect{3400, 20, 1100, 688})
            << wl::Size{1032, 688};
        // The full minimum applies again on the large screen, so the height rises from 700 to 804
        // while the corner stays.
        QTest::newRow("back on the large screen: the whole minimum")
            << wl::Rect{300, 200, 1100, 700} << allowance << std::optional(wl::Rect{300, 200, 1100, 804})
            << wl::Size{1032, 804};
        // No screen means no answer at all, and the caller has nothing to apply. The minimum in
        // this row is not looked at.
        QTest::newRow("on no screen") << wl::Rect{-3000, -3000, 1000, 800} << allowance << std::optional<wl::Rect>()
                                      << wl::Size{};
    }
    void refitted_to_the_real_frame_and_screen() {
        QFETCH(wl::Rect, window);
        QFETCH(wl::Margins, frame);
        QFETCH(std::optional<wl::Rect>, bounds);
        QFETCH(wl::Size, minimum);
        const wl::Rect screens[] = {{0, 0, 2560, 1400}, {2560, 0, 1366, 728}};
        // The minimum passed in is the full one, not one already cut for a smaller screen;
        // otherwise it could not grow back on the large screen.
        const auto got = wl::refit(window, screens, {1032, 804}, frame);
        // Whether there is an answer is compared first, so the early return below cannot hide a
        // missing one.
        QCOMPARE(got.has_value(), bounds.has_value());
        if (!got) return;
        QCOMPARE(got->bounds, *bounds);
        QCOMPARE(got->minimum, minimum);
    }

    void assets_load_exact_paths() {
        const assets::Assets a;
        for (auto icon : assets::extra_icons) {
            // The result has two layers: the outer one tells whether loading worked, the inner one
            // whether the path was found.
            auto bytes = a.load(icon);
            QVERIFY(bytes && *bytes);
            // currentColor is what allows an icon to be tinted, and the equal stroke width keeps
            // the set even. The message names the icon at fault.
            QVERIFY2((*bytes)->contains("currentColor") && (*bytes)->contains("stroke-width=\"2\""), icon.data());
        }
        auto mark = a.load("brand/apple-mark.svg");
        QVERIFY(mark && *mark && (*mark)->contains("viewBox=\"0 0 24 24\""));
        // Another spelling goes to the kit, which has nothing of that name.
        QCOMPARE(a.load("icons/Link.svg").value(), std::nullopt);
        // The path is not trimmed, so a blank at the end makes it another name. A miss is an empty
        // value, not an error.
        QCOMPARE(a.load("icons/link.svg ").value(), std::nullopt);
        // The kit's own icons come through.
        QVERIFY(a.load("icons/search.svg").value());
    }

    void assets_list_own_icons_first() {
        const assets::Assets a;
        // The argument is a plain text prefix and need not end at a folder.
        const auto users = a.list("icons/u").value();
        // The comparison goes place by place, so the order counts as much as the names.
        QCOMPARE(users, (std::vector<std::string>{"icons/users.svg", "icons/user-plus.svg", "icons/user.svg"}));
        // The brand mark can be loaded by its path, yet it is not listed.
        QVERIFY(a.list("brand/").value().empty());
        const auto all = a.list("icons/").value();
        QCOMPARE(all.front(), "icons/message-square.svg");
        // This must come before the next check: for a missing icon the distance to the end could
        // also be nine or more.
        QVERIFY(std::find(all.begin(), all.end(), "icons/search.svg") != all.end());
        QCOMPARE(std::find(all.begin(), all.end(), "icons/search.svg") - all.begin() >= 9, true);
    }

    void tinted_icon_is_drawn() {
        assets::ImageProvider provider;
        QSize size;
        // The colour follows the path as a query, where %23 is the escaped "#", so the stroke is
        // to be pure red.
        const QImage image = provider.requestImage("icons/minus.svg?c=%23ff0000", &size, QSize(24, 24));
        QCOMPARE(size, QSize(24, 24));
        // The minus sign is a flat stroke through the middle, so this pixel lies on it. The alpha
        // may fall a little short of 255 at soft edges.
        const QColor middle = image.pixelColor(12, 12);
        QVERIFY(middle.alpha() > 200);
        QCOMPARE(middle.red(), 255);
        // Nine pixels higher there is no stroke, and the background must stay clear and not take
        // the tint.
        QCOMPARE(image.pixelColor(12, 3).alpha(), 0);
        // An icon that is missing or cannot be decoded gives a null image.
        QVERIFY(!QImage(QString::fromUtf8(assets::app_icon.data())).isNull());
    }

    void menu_actions_are_registered_by_name() {
        namespace menu = morvane::app_menu;
        // The count is fixed on purpose of the check: adding or removing an action means changing
        // it here too.
        QCOMPARE(menu::registered.size(), 7u);
        QVERIFY(menu::is_registered("app_menu::CheckForUpdates"));
        QVERIFY(!menu::is_registered("app_menu::Preferences"));
        // Quit values compare as equal, whichever object they come from.
        QVERIFY(menu::Quit{} == menu::Quit{});
    }

    void server_addresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("service page") << "https://morvane.app/linux/" << true;
        // A host in front of the service's name counts when a dot parts the two; compare the row
        // for the suffix without one.
        QTest::newRow("service subdomain") << "https://pay.morvane.app/checkout?s=1" << true;
        // Host names do not depend on case, so the comparison must not either.
        QTest::newRow("host case") << "https://Morvane.APP/x" << true;
        // This one matches the server address that the test below passes in, port included.
        QTest::newRow("configured server") << "https://127.0.0.1:8443/x" << true;
        QTest::newRow("plain http") << "http://morvane.app/x" << false;
        // The service's name only begins this host. The end of the host is what decides.
        QTest::newRow("look-alike host") << "https://morvane.app.evil.example/x" << false;
        QTest::newRow("suffix without dot") << "https://evilmorvane.app/x" << false;
        // Everything before the "@" is a user name, so the host is what follows it.
        QTest::newRow("user part") << "https://morvane.app@evil.example/x" << false;
        // A user part is refused even in front of the right host.
        QTest::newRow("user on the service") << "https://u@morvane.app/x" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // The scheme is right, but there is no host to compare.
        QTest::newRow("scheme only") << "https:" << false;
        QTest::newRow("not an address") << "morvane app" << false;
    }
    void server_addresses() {
        QFETCH(QString, address);
        QFETCH(bool, trusted);
        // The second argument is the configured server, which is accepted beside the service's own
        // hosts.
        QCOMPARE(service::trusted(address.toStdString(), "https://127.0.0.1:8443"), trusted);
    }
};

QTEST_MAIN(StartWindowTest)
#include "tst_start_window.moc"
