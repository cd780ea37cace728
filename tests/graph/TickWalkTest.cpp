// The tick walks: accumulated values, their ends, and the walks that would not
// come back quickly.
#include "graph/TickWalk.h"

#include "tests/support/TestSupport.h"

#include <QTest>

#include <limits>
#include <vector>

namespace {
// Named once so the rows below stay short; NaN appears only in the test that expects a raise.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr WalkDirection up = WalkDirection::Upward;
constexpr WalkDirection down = WalkDirection::Downward;

// Collects every value WalkTicks hands to its callback, in order, so a walk can be compared with a
// plain list. A walk that yields nothing gives an empty vector.
std::vector<double> Values(const TickWalk& walk, std::int64_t maxTicks) {
    std::vector<double> values;
    WalkTicks(walk, maxTicks, [&](double v) { values.push_back(v); });
    return values;
}
} // namespace

class TickWalkTest : public QObject {
    Q_OBJECT

  private slots:
    void walks();
    void nanRaisesAtTheEndTest();
};

// As the rows read, each one gives a walk as start, spacing, end and direction: {0, 1, 3, up}
// steps to 1, 2, 3 and stops at the end, and the start is skipped unless the spacing is zero. The
// cap is all or nothing: {0, 1, 5, up} would need five ticks against a limit of four, so nothing
// comes out rather than the first four.
void TickWalkTest::walks() {
    struct Row {
        const char* why;
        TickWalk walk;
        std::int64_t maxTicks;
        std::vector<double> values;
    };
    const Row rows[] = {
        {"upward, the end included", {0, 1, 3, up}, 100, {1, 2, 3}},
        {"downward, the end included", {0, 1, -3, down}, 100, {-1, -2, -3}},
        {"the origin gets no tick", {2, 5, 3, up}, 100, {}},
        {"accumulated, not multiplied: the tenth value is below 1",
         {0, 0.1, 1, up},
         100,
         {0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6, 0.7, 0.7999999999999999, 0.8999999999999999,
          0.9999999999999999}},
        {"an origin outside the range walks into it", {-5, 2, 0, up}, 100, {-3, -1}},
        {"exactly as many ticks as allowed", {0, 1, 4, up}, 4, {1, 2, 3, 4}},
        {"more ticks than allowed: none", {0, 1, 5, up}, 4, {}},
        {"negative spacing walks away: none", {0, -1, 3, up}, 100, {}},
        {"negative spacing downward: none", {0, -1, -3, down}, 100, {}},
        {"tiny spacing: none", {0, 1e-300, 1, up}, 1000000, {}},
        {"too small to move the values: none", {1e16, 0.5, 1e16 + 4, up}, 100, {}},
        // A zero-width range gets spacing 0; its one value is mapped and raises.
        {"zero spacing: the origin once", {3, 0, 3, up}, 100, {3}},
        {"zero spacing, origin beyond the end", {3, 0, 2, up}, 100, {}},
        {"infinite spacing leaves at once",
         {0, std::numeric_limits<double>::infinity(), 8, up},
         100,
         {}},
    };
    for (const Row& row : rows)
        QVERIFY2(Values(row.walk, row.maxTicks) == row.values, row.why);
}

// NaN in the spacing or in the end both come out as the platform's invalid-operation error, in
// either direction.
void TickWalkTest::nanRaisesAtTheEndTest() {
    const TickWalk walks[] = {{0, notANumber, 3, up}, {0, 1, notANumber, down}};
    for (const TickWalk& walk : walks)
        QCOMPARE(testsupport::PlatformErrorOf([&] { Values(walk, 100); }),
                 std::string("Invalid floating point operation"));
}

QTEST_MAIN(TickWalkTest)
#include "TickWalkTest.moc"
