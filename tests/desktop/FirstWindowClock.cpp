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
    return false;
}

} // namespace testsupport
