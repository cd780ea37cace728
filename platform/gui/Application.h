#pragma once
// The application object. Every event passes through notify(); an exception
// that escaped an event handler during that event is shown in the default error
// box (see Dialogs.h) once the event is done, and the program goes on.
#include <QApplication>

#include <exception>

namespace gui {

class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the exception's message in the default error box.
    static void ShowException(const std::exception_ptr& error);
};

} // namespace gui
