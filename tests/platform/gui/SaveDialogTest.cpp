// The save dialog: what Execute opens (title, filter, offered name), the name
// it gives back with the default extension, and a cancel.
#include "platform/gui/SaveDialog.h"
#include "platform/gui/Form.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

class SaveDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void defaultExtensionOnlyWhereTheNameHasNone();
    void cancelKeepsTheName();
    void isAHiddenComponentOfItsForm();
    void fileDialogShowsTitleAndFilterAndOffersTheName();
};

// The file dialog keeps its history in the user's settings; a test keeps it
// out of them.
void SaveDialogTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void SaveDialogTest::cleanup() {
    gui::SetSaveDialogHook({});
}

void SaveDialogTest::defaultExtensionOnlyWhereTheNameHasNone() {
    struct Case {
        const char* chosen;
        const char* defaultExt;
        const char* fileName;
    };
    const Case cases[] = {
        {"picture", "bmp", "picture.bmp"},
        {"/tmp/x/picture", "bmp", "/tmp/x/picture.bmp"},
        {"picture.png", "bmp", "picture.png"}, // the name's own extension stays
        {"pic.ture.BMP", "bmp", "pic.ture.BMP"},
        {"/tmp/a.b/picture", "bmp", "/tmp/a.b/picture.bmp"}, // a dot in a folder is no extension
        {"picture", "", "picture"},
    };
    for (const Case& c : cases) {
        gui::TForm form;
        gui::TSaveDialog dialog(&form);
        dialog.SetDefaultExt(QString::fromLatin1(c.defaultExt));
        gui::SetSaveDialogHook(
            [&](const gui::TSaveDialog&) { return std::optional(QString::fromLatin1(c.chosen)); });
        QVERIFY(dialog.Execute());
        QCOMPARE(dialog.FileName(), QString::fromLatin1(c.fileName));
    }
}

void SaveDialogTest::cancelKeepsTheName() {
    gui::TForm form;
    gui::TSaveDialog dialog(&form);
    dialog.SetFileName(QStringLiteral("earlier.bmp"));
    QString offered;
    gui::SetSaveDialogHook([&](const gui::TSaveDialog& shown) {
        offered = shown.FileName();
        return std::optional<QString>();
    });
    QVERIFY(!dialog.Execute());
    QCOMPARE(offered, QStringLiteral("earlier.bmp"));
    QCOMPARE(dialog.FileName(), QStringLiteral("earlier.bmp"));
}

void SaveDialogTest::isAHiddenComponentOfItsForm() {
    gui::TForm form;
    gui::TSaveDialog dialog(&form);
    QCOMPARE(form.ComponentCount(), 1);
    QCOMPARE(form.Components(0), &dialog);
    form.show();
    QVERIFY(!dialog.isVisible());
}

// Without a hook the file dialog opens; here it is read and accepted from a
// timer, as a user would.
void SaveDialogTest::fileDialogShowsTitleAndFilterAndOffersTheName() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    gui::TForm form;
    gui::TSaveDialog dialog(&form);
    dialog.SetTitle(QStringLiteral("Save Image"));
    dialog.SetDefaultExt(QStringLiteral("bmp"));
    dialog.SetFilter(QStringLiteral("Bmp files (*.bmp)|*.BMP|All (*.*)|*.a;*.b"));
    dialog.SetFileName(folder.filePath(QStringLiteral("offered")));
    form.show();
    QString title;
    QStringList filters;
    QString typed;
    QTimer::singleShot(0, this, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(files != nullptr);
        title = files->windowTitle();
        filters = files->nameFilters();
        typed = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        QMetaObject::invokeMethod(files, "accept");
    });
    QVERIFY(dialog.Execute());
    QCOMPARE(title, QStringLiteral("Save Image"));
    QCOMPARE(filters, QStringList({QStringLiteral("Bmp files (*.bmp) (*.BMP)"),
                                   QStringLiteral("All (*.*) (*.a *.b)")}));
    QCOMPARE(typed, QStringLiteral("offered"));
    QCOMPARE(dialog.FileName(), folder.filePath(QStringLiteral("offered.bmp")));
}

QTEST_MAIN(SaveDialogTest)
#include "SaveDialogTest.moc"
