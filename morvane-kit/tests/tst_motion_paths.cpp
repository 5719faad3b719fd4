// Walking a path by distance travelled, and the distance between points.

#include <cmath>
#include <limits>

#include <QtTest>

#include "morvane-kit/motion/glide.h"

using namespace morvane_kit;
using glide::At;

// QTest tables and QFETCH move their values by meta type, so both types used as columns below are
// declared here. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<At>)
Q_DECLARE_METATYPE(At)

namespace {
const std::vector<At> corner{{0, 0}, {10, 0}, {10, 30}};  // 10 along, 30 up: 40 in all
}

class TestMotionPaths : public QObject {
    Q_OBJECT
private slots:
    // The parameter t is a fraction of the whole length, not of the number of points. On the
    // corner path 0.5 of 40 is 20: the first leg uses up 10, and the other 10 go up the second,
    // giving {10, 10}.
    void along_data() {
        QTest::addColumn<std::vector<At>>("path");
        QTest::addColumn<float>("t");
        QTest::addColumn<At>("expected");
        QTest::newRow("a quarter of the length is the corner") << corner << 0.25f << At{10, 0};
        QTest::newRow("half of the length") << corner << 0.5f << At{10, 10};
        QTest::newRow("the start") << corner << 0.0f << At{0, 0};
        QTest::newRow("the end") << corner << 1.0f << At{10, 30};
        QTest::newRow("past the end stays at the last point") << corner << 1.5f << At{10, 30};
        QTest::newRow("before the start runs back along the first leg") << corner << -0.25f << At{-10, 0};
        QTest::newRow("no points") << std::vector<At>{} << 0.5f << At{0, 0};
        QTest::newRow("one point") << std::vector<At>{{3, 4}} << 0.5f << At{3, 4};
        QTest::newRow("two equal points") << std::vector<At>{{3, 4}, {3, 4}} << 0.5f << At{3, 4};
        QTest::newRow("no length at all gives the last point")
            << std::vector<At>{{1, 1}, {1, 1}, {1, 1}} << 0.0f << At{1, 1};
        QTest::newRow("a repeated first point goes straight on")
            << std::vector<At>{{0, 0}, {0, 0}, {0, 8}} << 0.5f << At{0, 4};
        QTest::newRow("the start of a path that begins standing")
            << std::vector<At>{{2, 2}, {2, 2}, {6, 2}} << 0.0f << At{2, 2};
        // The legs are 4, 0 and 4 long. 0.75 of 8 is 6, so 2 remain for the last leg, which ends
        // at {4, 2}.
        QTest::newRow("a repeated inner point is stepped over")
            << std::vector<At>{{0, 0}, {4, 0}, {4, 0}, {4, 4}} << 0.75f << At{4, 2};
    }
    void along() {
        QFETCH(std::vector<At>, path);
        QFETCH(float, t);
        QFETCH(At, expected);
        const At got = glide::along(path, t);
        // The tolerance is absolute and taken on each axis. A NaN in either coordinate compares
        // false, so it fails the row too.
        QVERIFY2(std::abs(got.x - expected.x) < 1e-5f && std::abs(got.y - expected.y) < 1e-5f,
                 qPrintable(QString("%1,%2").arg(got.x).arg(got.y)));
    }

    void apart_data() {
        QTest::addColumn<At>("a");
        QTest::addColumn<At>("b");
        QTest::addColumn<float>("expected");
        QTest::newRow("equal points") << At{2, 2} << At{2, 2} << 0.0f;
        QTest::newRow("3 and 4 make 5") << At{0, 0} << At{3, 4} << 5.0f;
        QTest::newRow("either way round") << At{3, 4} << At{0, 0} << 5.0f;
        // The square of this value is far beyond a float, so a plain root of summed squares in
        // float would give infinity.
        const float big = std::numeric_limits<float>::max() / 2;
        QTest::newRow("no overflow on the way") << At{0, 0} << At{big, 0} << big;
    }
    void apart() {
        QFETCH(At, a);
        QFETCH(At, b);
        QFETCH(float, expected);
        QCOMPARE(glide::apart(a, b), expected);
    }
};

QTEST_APPLESS_MAIN(TestMotionPaths)
#include "tst_motion_paths.moc"
