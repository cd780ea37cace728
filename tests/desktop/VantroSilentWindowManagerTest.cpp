// Vantro's windows under a window manager that says it answers frame requests
// and never does: both show where the program puts them, with no frame, since
// nothing frames them.
#include "tests/desktop/DesktopSession.h"
#include "tests/desktop/ServerGeometry.h"
#include "tests/graph/VantroFixture.h"

namespace {

// Long enough for a machine under heavy load.
constexpr int settleBound = 30000;

} // namespace

class VantroSilentWindowManagerTest : public VantroTest {
    Q_OBJECT

  private slots:
    void windowsShowWithoutFrame();
};

void VantroSilentWindowManagerTest::windowsShowWithoutFrame() {
    const QRect options(212, 116, 441, 346);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerClientRect(Options()), options, settleBound);
    QCOMPARE(testsupport::ServerOuterRect(Options()), options);
    QCOMPARE(testsupport::OuterRect(Options()), options);

    // A picture of 271 x 143.
    StandardPlot(QStringLiteral("x"));
    const QRect graph(0, 0, 291, 183);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerClientRect(Graph()), graph, settleBound);
    QCOMPARE(testsupport::ServerOuterRect(Graph()), graph);
    QCOMPARE(testsupport::OuterRect(Graph()), graph);
}

int main(int argc, char** argv) {
    return testsupport::RunDesktopTest<VantroSilentWindowManagerTest>(
        argc, argv, testsupport::WindowManager::silent);
}

#include "VantroSilentWindowManagerTest.moc"
