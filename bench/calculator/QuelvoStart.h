#pragma once
// Quelvo's window started as the program starts it, for the window benches.
#include "calculator/MainWindow.h"

#include <QString>

#include <memory>

// Every program global at its start value, then a new main window with `folder`
// as the working folder, shown and activated, so its start-up (reading
// Quelvo.ini there) has run; null when the window never became active.
std::unique_ptr<TF_Quelvo> StartQuelvo(const QString& folder);
