// How the result field shows the last value: decimals, separator modes,
// degrees-minutes-seconds, reformatting, and the decimals box's exit rules.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ProgramState.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/RadioButton.h"

#include <cmath>

namespace {
// Angle picks whether a row clicks RB_dms before calculating; the data rows hold it cast to int,
// because the column type is int.
enum class Angle { Rad, Dms };
const QString degree = QStringLiteral("\u00B0");
} // namespace

class ResultFormatTest : public QuelvoTest {
    Q_OBJECT

  private:
    // Each click on Label_x moves the separator mode one step, so the click count picks the mode:
    // 0 grouped, 1 point, 2 comma, and 3 is grouped again.
    void ClickSeparator(int times) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(Window().Label_x, Qt::LeftButton);
    }
    QString Result() const { return Window().E_result->Text(); }

  private slots:
    void formatsTheValue_data();
    void formatsTheValue();
    void separatorCaptionsCycle();
    void separatorClickInDmsModeChangesOnlyTheMode();
    void angleButtonReformatsNothing();
    void reformattingReplacesAnErrorText();
    void formattingErrorsGoToTheErrorBox_data();
    void formattingErrorsGoToTheErrorBox();
    void typingManyDecimalsRaisesAtItsLastChange();
    void leavingTheDecimalsBox_data();
    void leavingTheDecimalsBox();
    void leavingTheDecimalsBoxDoesNotReformat();
    void arrowKeysStepOnFromTheDecimalsText();
};

// The rows leave the value's calculation untouched and vary only the separator mode, the decimals
// text and the angle display; each row gives the exact text E_result must show.
void ResultFormatTest::formatsTheValue_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<int>("separatorClicks"); // 0 grouped, 1 point, 2 comma
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("shown");
    const int rad = static_cast<int>(Angle::Rad);
    const int dms = static_cast<int>(Angle::Dms);

    // Grouped mode puts a space between each three integer digits; two decimals round .891 to .89.
    QTest::newRow("grouped") << "1234567.891"
                             << "2" << 0 << rad << "1 234 567.89";
    QTest::newRow("point") << "1234567.891"
                           << "2" << 1 << rad << "1234567.89";
    QTest::newRow("comma") << "1234567.891"
                           << "2" << 2 << rad << "1234567,89";
    // Trailing zeros are dropped together with the point, so 2 at 10 decimals shows as "2", and
    // 0.30000000000000004 shows as "0.3" below.
    QTest::newRow("integer has no point") << "2"
                                          << "10" << 0 << rad << "2";
    QTest::newRow("third") << "1/3"
                           << "10" << 0 << rad << "0.3333333333";
    // Rounded from 17 significant digits.
    QTest::newRow("just below a half") << "0.49999999999999994"
                                       << "10" << 0 << rad << "0.5";
    QTest::newRow("binary noise dropped") << "0.30000000000000004"
                                          << "10" << 0 << rad << "0.3";
    // -0.004 at two decimals rounds to zero, and the minus sign goes with it; -0.005 rounds away
    // from zero to -0.01.
    QTest::newRow("rounds to zero, no sign") << "-0.004"
                                             << "2" << 0 << rad << "0";
    QTest::newRow("half away from zero") << "-0.005"
                                         << "2" << 0 << rad << "-0.01";
    // With no decimals a half also rounds away from zero: 2.5 gives 3 and -2.5 gives -3.
    QTest::newRow("no decimals") << "2.5"
                                 << "0" << 0 << rad << "3";
    QTest::newRow("no decimals, negative") << "-2.5"
                                           << "0" << 0 << rad << "-3";
    QTest::newRow("negative decimals count as none") << "2.5"
                                                     << "-1" << 0 << rad << "3";
    // Only the leading digits of the decimals text count: "12x" gives 12 decimals and " 3" gives
    // 3.
    QTest::newRow("digits up to a letter") << "1/3"
                                           << "12x" << 1 << rad << "0.333333333333";
    QTest::newRow("leading blank skipped") << "1/3"
                                           << " 3" << 1 << rad << "0.333";
    // From 1E17 upward the value is shown in E notation with no plus sign, in the row's separator;
    // 12345678901234568 is still below 1E17, so it is grouped.
    QTest::newRow("general format above 1E17") << "10^20"
                                               << "10" << 1 << rad << "1E20";
    QTest::newRow("general format, negative") << "-1.5*10^18"
                                              << "10" << 1 << rad << "-1.5E18";
    QTest::newRow("general format, comma") << "-1.5*10^18"
                                           << "10" << 2 << rad << "-1,5E18";
    QTest::newRow("grouped below 1E17") << "12345678901234568"
                                        << "10" << 0 << rad << "12 345 678 901 234 568";
    // Infinities show as INF or -INF in every separator mode.
    QTest::newRow("infinity grouped") << "exp(1000)"
                                      << "10" << 0 << rad << "INF";
    QTest::newRow("infinity comma") << "exp(1000)"
                                    << "10" << 2 << rad << "INF";
    QTest::newRow("minus infinity point") << "-exp(1000)"
                                          << "10" << 1 << rad << "-INF";

    // The degrees-minutes-seconds text leaves out zero seconds and zero degrees but always shows
    // the minutes, as "100°0'" and "0'" show.
    QTest::newRow("dms 1.5") << "1.5"
                             << "10" << 0 << dms << "1" + degree + "30'";
    // 0.50416666666667 degrees times 60 is 30.25 minutes, and 0.25 minutes times 60 is 15 seconds.
    QTest::newRow("dms with seconds") << "45.50416666666667"
                                      << "10" << 0 << dms << "45" + degree + "30'15\"";
    QTest::newRow("dms whole") << "100"
                               << "10" << 0 << dms << "100" + degree + "0'";
    QTest::newRow("dms no degrees") << "0.25"
                                    << "10" << 0 << dms << "15'";
    QTest::newRow("dms zero") << "0"
                              << "10" << 0 << dms << "0'";
    // The added 0.00000001 lifts 19.999999999999996 minutes to 20.
    QTest::newRow("dms third") << "1/3"
                               << "10" << 0 << dms << "20'";
    // 0.999999999 degrees is 59.99999994 minutes, cut to 59, and the rest is 59.9999964 seconds,
    // cut to 59; nothing carries into a whole degree.
    QTest::newRow("dms truncated, not rounded") << "2.999999999"
                                                << "10" << 0 << dms << "2" + degree + "59'59\"";
    // Each nonzero part keeps the minus sign; -30 minutes plus the small added amount is
    // -29.99999999, cut toward zero to -29, and the remainder gives -59 seconds.
    QTest::newRow("dms negative minutes") << "-0.5"
                                          << "10" << 0 << dms << "-29'-59\"";
    QTest::newRow("dms negative") << "-45.50416666666667"
                                  << "10" << 0 << dms << "-45" + degree + "-30'-14\"";
    // The degrees-minutes-seconds text ignores both the decimals count and the separator mode.
    QTest::newRow("dms ignores decimals and comma") << "1.5"
                                                    << "2" << 2 << dms << "1" + degree + "30'";
    // Radian trigonometry under the degrees-minutes-seconds display.
    QTest::newRow("dms computes in radians") << "sin(pi/6)"
                                             << "10" << 0 << dms << "30'";
}

// Mode and angle are set before the calculation, so the typed decimals are what reformats the
// stored value into the text being checked.
void ResultFormatTest::formatsTheValue() {
    QFETCH(QString, line);
    QFETCH(QString, decimals);
    QFETCH(int, separatorClicks);
    QFETCH(int, angle);
    QFETCH(QString, shown);
    ClickSeparator(separatorClicks);
    if (static_cast<Angle>(angle) == Angle::Dms) QTest::mouseClick(Window().RB_dms, Qt::LeftButton);
    Calculate(line);
    // Typed after the calculation: leaving the box would correct a text like 0.
    TypeDecimals(decimals);
    QCOMPARE(Result(), shown);
    // Each row must format without raising an error box.
    QVERIFY(errorBoxes.isEmpty());
}

// The four captions show the three modes wrapping around; no calculation runs, so each reformat
// shows the initial 0.
void ResultFormatTest::separatorCaptionsCycle() {
    const char* const captions[] = {"[.]", "[,]", "[ ]", "[.]"};
    for (const char* caption : captions) {
        ClickSeparator(1);
        QCOMPARE(Window().Label_x->Caption(), QString::fromLatin1(caption));
        // Before any calculation the result is 0.
        QCOMPARE(Result(), QStringLiteral("0"));
    }
}

// In degrees-minutes-seconds mode two clicks still move the separator to comma but leave the text
// unchanged; after switching back to radians, the next decimals change shows that comma.
void ResultFormatTest::separatorClickInDmsModeChangesOnlyTheMode() {
    QTest::mouseClick(Window().RB_dms, Qt::LeftButton);
    Calculate(QStringLiteral("1.5"));
    ClickSeparator(2);
    QCOMPARE(Result(), "1" + degree + "30'");
    QCOMPARE(separator, ',');
    // Clicking the radio button does not reformat by itself, so typing decimals is what brings the
    // comma out.
    QTest::mouseClick(Window().RB_rad, Qt::LeftButton);
    TypeDecimals(QStringLiteral("3"));
    QCOMPARE(Result(), QStringLiteral("1,5"));
}

// The angle button alone leaves "1.5" in place; the next decimals change is what applies the new
// display.
void ResultFormatTest::angleButtonReformatsNothing() {
    Calculate(QStringLiteral("1.5"));
    QTest::mouseClick(Window().RB_dms, Qt::LeftButton);
    QCOMPARE(Result(), QStringLiteral("1.5"));
    TypeDecimals(QStringLiteral("4"));
    QCOMPARE(Result(), "1" + degree + "30'");
}

// A failed calculation puts its message into the result field but keeps the stored value 2, so a
// separator click or a decimals change shows 2 again.
void ResultFormatTest::reformattingReplacesAnErrorText() {
    Calculate(QStringLiteral("2"));
    Calculate(QStringLiteral("(1+2"));
    QCOMPARE(Result(), QStringLiteral("Use of ( without )"));
    ClickSeparator(1);
    QCOMPARE(Result(), QStringLiteral("2"));
    Calculate(QStringLiteral("(1+2"));
    TypeDecimals(QStringLiteral("5"));
    QCOMPARE(Result(), QStringLiteral("2"));
}

// sqr(-1) yields NaN; 10^10 degrees exceeds what the degrees-minutes-seconds conversion takes in
// 32 bits.
void ResultFormatTest::formattingErrorsGoToTheErrorBox_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("dms");
    QTest::addColumn<QString>("message");
    QTest::newRow("NaN") << "sqr(-1)" << false << "Invalid floating point operation";
    QTest::newRow("dms beyond 32 bits") << "10^10" << true << "Invalid floating point operation";
    QTest::newRow("dms infinity") << "exp(1000)" << true << "Invalid floating point operation";
}

// The value is stored before its formatting fails, so every reformatting
// fails again until a new calculation succeeds.
void ResultFormatTest::formattingErrorsGoToTheErrorBox() {
    QFETCH(QString, line);
    QFETCH(bool, dms);
    QFETCH(QString, message);
    if (dms) QTest::mouseClick(Window().RB_dms, Qt::LeftButton);
    Calculate(QStringLiteral("7"));
    const QString before = Result();
    Calculate(line);
    // The failed formatting raises one error box and leaves the result field at its previous text.
    QCOMPARE(errorBoxes, QStringList{message});
    QCOMPARE(Result(), before);
    ClickSeparator(1);
    QCOMPARE(errorBoxes, (QStringList{message, message}));
    // The separator mode still advances even though its reformat fails.
    QCOMPARE(Window().Label_x->Caption(), QStringLiteral("[.]"));
    QCOMPARE(Result(), before);
    Calculate(QStringLiteral("8"));
    // A successful calculation replaces the stored value, so formatting works again.
    QCOMPARE(Result(), dms ? "8" + degree + "0'" : QStringLiteral("8"));
}

// "#,##0." and 1234 '#' exceed 224 characters only at the last key.
void ResultFormatTest::typingManyDecimalsRaisesAtItsLastChange() {
    Calculate(QStringLiteral("1/3"));
    TypeDecimals(QStringLiteral("123"));
    QVERIFY(errorBoxes.isEmpty());
    // This key turns 123 into 1234 decimals, the first text whose pattern exceeds the limit.
    QTest::keyClick(Window().CB_fraction->lineEdit(), Qt::Key_4);
    QCOMPARE(errorBoxes, QStringList{"Format string too long"});
    // 123 decimals: all 17 significant digits of the value.
    QCOMPARE(Result(), QStringLiteral("0.33333333333333331"));
    // In the point modes the pattern "#0." allows 221 decimals, grouped 218.
    ClickSeparator(1);
    // The list is cleared so that the next checks see only errors from the point-mode decimals.
    errorBoxes.clear();
    // In point mode the pattern is "#0." plus one '#' per decimal: 3 + 221 = 224 passes, and 3 +
    // 222 = 225 is too long.
    TypeDecimals(QStringLiteral("221"));
    QVERIFY(errorBoxes.isEmpty());
    TypeDecimals(QStringLiteral("222"));
    QCOMPARE(errorBoxes, QStringList{"Format string too long"});
}

// In these rows single characters 1 to 9 stay, texts from "10" to "15" in byte order stay, and
// everything else becomes 10.
void ResultFormatTest::leavingTheDecimalsBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("1") << "1"
                       << "1";
    QTest::newRow("9") << "9"
                       << "9";
    QTest::newRow("0") << "0"
                       << "10";
    QTest::newRow("colon sorts after 9") << ":"
                                         << "10";
    QTest::newRow("10") << "10"
                        << "10";
    QTest::newRow("15") << "15"
                        << "15";
    QTest::newRow("16") << "16"
                        << "10";
    // Byte order: longer texts between "10" and "15" stay.
    QTest::newRow("100") << "100"
                         << "100";
    QTest::newRow("12x") << "12x"
                         << "12x";
    QTest::newRow("150 sorts after 15") << "150"
                                        << "10";
    QTest::newRow("negative") << "-5"
                              << "10";
    QTest::newRow("blank before 7") << " 7"
                                    << "10";
    QTest::newRow("empty") << ""
                           << "10";
}

// Tab must actually move the focus away before the corrected text is checked.
void ResultFormatTest::leavingTheDecimalsBox() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    TypeDecimals(typed);
    QTest::keyClick(Window().CB_fraction->lineEdit(), Qt::Key_Tab);
    QVERIFY(!Window().CB_fraction->hasFocus());
    QCOMPARE(Window().CB_fraction->Text(), left);
}

// Leaving the box by clicking RB_deg corrects "0" to "10", but the result keeps the text formatted
// with 0 decimals.
void ResultFormatTest::leavingTheDecimalsBoxDoesNotReformat() {
    Calculate(QStringLiteral("1/3"));
    TypeDecimals(QStringLiteral("0"));
    QCOMPARE(Result(), QStringLiteral("0"));
    QTest::mouseClick(Window().RB_deg, Qt::LeftButton);
    QCOMPARE(Window().CB_fraction->Text(), QStringLiteral("10"));
    QCOMPARE(Result(), QStringLiteral("0"));
}

// The list follows the text, also one set by the design or typed, as the
// platform's combo box does.
void ResultFormatTest::arrowKeysStepOnFromTheDecimalsText() {
    Calculate(QStringLiteral("1/3"));
    Window().CB_fraction->setFocus(Qt::TabFocusReason);
    // Down steps from the list entry 10 to 11 and reformats at once with 11 decimals.
    QTest::keyClick(Window().CB_fraction, Qt::Key_Down);
    QCOMPARE(Window().CB_fraction->Text(), QStringLiteral("11"));
    QCOMPARE(Result(), QStringLiteral("0.33333333333"));
    TypeDecimals(QStringLiteral("3"));
    // Up from the typed "3" steps to 2 and reformats with two decimals.
    QTest::keyClick(Window().CB_fraction, Qt::Key_Up);
    QCOMPARE(Window().CB_fraction->Text(), QStringLiteral("2"));
    QCOMPARE(Result(), QStringLiteral("0.33"));
}

// The test class runs inside the window set up by RunWindowTest, whose return value becomes the
// exit code.
int main(int argc, char** argv) {
    return testsupport::RunWindowTest<ResultFormatTest>(argc, argv);
}

#include "ResultFormatTest.moc"
