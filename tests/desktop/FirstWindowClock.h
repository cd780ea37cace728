#pragma once
// How long the test program's first window takes to show: from the clock's
// making, before the window is made, until the window is first exposed, that
// is mapped on the X server and ready to be drawn.
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <optional>

namespace testsupport {

// The most a program's first window may take to show under a window manager
// that never answers its frame request: the 0.4 s the program waits for the
// answer, and a margin for making the window and its controls and mapping it
// on a loaded machine with two cores; a program that waits for the answer for
// seconds still fails.
constexpr qint64 firstWindowBoundMs = 2000;

class FirstWindowClock : public QObject {
  public:
    FirstWindowClock();

    // Empty when the first window showed within firstWindowBoundMs, else
    // what came instead.
    QString Overrun() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QElapsedTimer clock_;
    std::optional<qint64> shownAfter_;
};

} // namespace testsupport
