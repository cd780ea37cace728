#pragma once
// Zooming in until the window meets the screen, for the tests whose screen
// (NAME.screen.json) is sized so that one side meets it exactly.
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"

#include <QTest>

// The window's size at `level` from a recorded size, as zoom computes it.
inline double ZoomedSize(int recorded, int level) {
    return recorded * level / 100.0 + recorded;
}

// Clicks "+" until the level stays. The last step was refused because the
// recorded size meets the screen exactly at the reached level, while one step
// before it was still smaller and the other side never met its screen size.
inline void CheckZoomInStopsWhereTheWindowMeetsTheScreen(TF_Quelvo& window, int recorded,
                                                         int screen, int otherRecorded,
                                                         int otherScreen) {
    int before = -1;
    while (before != zoomLevel) {
        before = zoomLevel;
        QTest::mouseClick(window.B_zoomUp, Qt::LeftButton);
    }
    QCOMPARE(ZoomedSize(recorded, zoomLevel), static_cast<double>(screen));
    QVERIFY(ZoomedSize(recorded, zoomLevel - 10) < screen);
    QVERIFY(ZoomedSize(otherRecorded, zoomLevel) < otherScreen);
}
