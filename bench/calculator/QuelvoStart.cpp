/*
 * Starts Quelvo's main window for the benches, from reset globals.
 */
#include "bench/calculator/QuelvoStart.h"

#include "calculator/ProgramState.h"

#include <QDir>
#include <QTest>

std::unique_ptr<TF_Quelvo> StartQuelvo(const QString& folder) {
    // Set before construction, whose start-up reads Quelvo.ini here.
    QDir::setCurrent(folder);
    ResetProgramState();
    auto window = std::make_unique<TF_Quelvo>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
    return window;
}
