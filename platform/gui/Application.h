#pragma once
// The application object. Every event passes through notify(); an exception
// that escaped an event handler during that event is shown in the default error
// box (see Dialogs.h) once the event is done, and the program goes on.
//
// It owns the forms made by CreateForm; the first becomes the main form, whose
// closing ends the message loop, and they are destroyed last one first when the
// application object goes.
#include <QApplication>

#include <exception>
#include <memory>
#include <vector>

namespace gui {

class TForm;

class TApplication : public QApplication {
  public:
    // Records the arguments for ParamCount and ParamStr (CommandLine.h). Qt is
    // given the program's name only: every argument is the program's own,
    // whatever it looks like. Qt's settings come from the environment
    // (QT_QPA_PLATFORM and the like).
    TApplication(int argc, char** argv);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the exception's message in the default error box.
    static void ShowException(const std::exception_ptr& error);

    template <class Form> Form* CreateForm() {
        auto form = std::make_unique<Form>();
        Form* created = form.get();
        Adopt(std::move(form));
        return created;
    }
    // The first form CreateForm made; null before.
    static TForm* MainForm();
    // Shows the main form and runs the message loop until it ends.
    void Run();

  private:
    void Adopt(std::unique_ptr<TForm> form);

    std::vector<std::unique_ptr<TForm>> forms_;
};

} // namespace gui
