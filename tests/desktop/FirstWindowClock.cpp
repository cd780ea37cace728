/*
 * Times the program's first window. The constructor starts the clock and filters every event the
 * application delivers. The first Expose on a window that is exposed records the elapsed
 * milliseconds and removes the filter. Overrun then compares that time with firstWindowBoundMs.
 */
#include "tests/desktop/FirstWindowClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace testsupport {

FirstWindowClock::FirstWindowClock() {
    clock_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstWindowClock::eventFilter(QObject* watched, QEvent* event) {
    if (!shownAfter_ && event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
        shownAfter_ = clock_.elapsed();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    // Returning false lets every event reach its target unchanged.
    return false;
}

QString FirstWindowClock::Overrun() const {
    if (!shownAfter_) return QStringLiteral("No window has shown");
    if (*shownAfter_ < firstWindowBoundMs) return {};
    return QStringLiteral("The first window showed after %1 ms").arg(*shownAfter_);
}

} // namespace testsupport
