// The application object: the command line as the entry point received it,
// the forms it makes, and the main form whose closing ends the message loop;
// a form's close and help events.
#include "platform/gui/Application.h"
#include "platform/gui/CommandLine.h"
#include "platform/gui/Form.h"
#include "tests/support/WindowTestSupport.h"

#include <QStyle>
#include <QTest>
#include <QTimer>

#include <iterator>

namespace {
// Arguments that Qt would take as its own options stay the program's: Qt is
// given the program's name alone. "-platform" would otherwise name
// "sin(x)*2" as the platform, and no program could start.
char programName[] = "ApplicationTest";
char reverse[] = "-reverse";
char style[] = "-style=windows";
char platform[] = "-platform";
char expression[] = "sin(x)*2";
char withBlanks[] = "a \"b\" c";
char* arguments[] = {programName, reverse, style, platform, expression, withBlanks, nullptr};
} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void commandLineIsAsTheEntryPointReceivedIt();
    void qtTakesNoArgumentAsItsOption();
    void paramStrOutsideTheArgumentsIsEmpty();
    void closeHidesUnlessTheHandlerSaysNone();
    void helpKeyFiresOnHelp();
    void closingTheMainFormEndsTheLoopWhileAnotherFormIsShown();
};

void ApplicationTest::commandLineIsAsTheEntryPointReceivedIt() {
    QCOMPARE(gui::ParamCount(), 5);
    for (int n = 0; n <= gui::ParamCount(); ++n)
        QCOMPARE(gui::ParamStr(n), QString::fromLatin1(arguments[n]));
}

void ApplicationTest::qtTakesNoArgumentAsItsOption() {
    QCOMPARE(QCoreApplication::arguments(), QStringList{QString::fromLatin1(programName)});
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(QApplication::style()->name() != QStringLiteral("windows"));
    // The platform still comes from the environment.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

void ApplicationTest::paramStrOutsideTheArgumentsIsEmpty() {
    QVERIFY(gui::ParamStr(-1).isEmpty());
    QVERIFY(gui::ParamStr(6).isEmpty());
}

void ApplicationTest::closeHidesUnlessTheHandlerSaysNone() {
    struct Case {
        const char* name;
        gui::TCloseAction action;
        bool staysShown;
    };
    const Case cases[] = {
        {"hide", gui::TCloseAction::caHide, false},
        {"none", gui::TCloseAction::caNone, true},
    };
    for (const Case& c : cases) {
        gui::TForm form;
        int closes = 0;
        form.OnClose = [&](gui::TObject* sender, gui::TCloseAction& action) {
            QCOMPARE(sender, &form);
            QCOMPARE(action, gui::TCloseAction::caHide);
            action = c.action;
            ++closes;
        };
        form.show();
        form.close();
        QCOMPARE(closes, 1);
        QVERIFY2(form.isVisible() == c.staysShown, c.name);
    }
}

void ApplicationTest::helpKeyFiresOnHelp() {
    gui::TForm form;
    int requests = 0;
    bool askedToCallHelp = false;
    form.OnHelp = [&](std::uint16_t, std::intptr_t, bool& callHelp) {
        askedToCallHelp = callHelp;
        callHelp = false;
        ++requests;
        return false;
    };
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, testsupport::windowWaitMs));
    QTest::keyClick(&form, Qt::Key_F1);
    QCOMPARE(requests, 1);
    QVERIFY(askedToCallHelp);
}

// Run shows the main form; should the loop go on after closing it, the
// fallback ends it.
void ApplicationTest::closingTheMainFormEndsTheLoopWhileAnotherFormIsShown() {
    auto& application = static_cast<gui::TApplication&>(*QCoreApplication::instance());
    gui::TForm* main = application.CreateForm<gui::TForm>();
    gui::TForm* other = application.CreateForm<gui::TForm>();
    QCOMPARE(gui::TApplication::MainForm(), main);
    other->show();
    bool shownByRun = false;
    bool otherShown = false;
    QTimer::singleShot(0, main, [&] {
        shownByRun = main->isVisible();
        otherShown = other->isVisible();
        main->close();
    });
    bool timedOut = false;
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    fallback.start(testsupport::windowWaitMs);
    application.Run();
    QVERIFY(shownByRun);
    QVERIFY(otherShown);
    QVERIFY(!timedOut);
}

int main(int argc, char** argv) {
    int count = static_cast<int>(std::size(arguments)) - 1;
    gui::TApplication application(count, arguments);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
