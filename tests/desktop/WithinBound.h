#pragma once
// Checks of what a window manager and the X server do in their own time: each
// handles events until what it checks holds, or until a bound for a loaded
// machine has passed, and then checks once, so that a failure says what
// differs. A failure costs the bound once, where QTRY_COMPARE waits twice as
// long again to tell whether a longer bound would have done.
#include "tests/support/WindowTestSupport.h"

#include <QString>
#include <QTest>

#define COMPARE_WITHIN_BOUND(actual, expected)                                                     \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, testsupport::windowWaitMs);  \
        QCOMPARE(actual, expected);                                                                \
    } while (false)

#define VERIFY_WITHIN_BOUND(condition)                                                             \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return static_cast<bool>(condition); },                        \
                              testsupport::windowWaitMs);                                          \
        QVERIFY(condition);                                                                        \
    } while (false)

// `mismatch` says what differs, or is empty.
#define NO_MISMATCH_WITHIN_BOUND(mismatch)                                                         \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return QString(mismatch).isEmpty(); },                         \
                              testsupport::windowWaitMs);                                          \
        const QString found = (mismatch);                                                          \
        QVERIFY2(found.isEmpty(), qPrintable(found));                                              \
    } while (false)
