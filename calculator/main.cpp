// Quelvo, the calculator for typed formulas.
#include "calculator/MainWindow.h"
#include "platform/gui/Application.h"

int main(int argc, char** argv) {
    gui::TApplication application(argc, argv);
    TF_Quelvo window;
    window.show();
    application.exec();
    return 0;
}
