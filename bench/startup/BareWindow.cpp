// A bare Qt 6 window of Quelvo's size, the yardstick for the programs'
// start-up: what any Qt Widgets program pays before its first window shows.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt 6 window"));
    window.resize(600, 361);
    window.show();
    return QApplication::exec();
}
