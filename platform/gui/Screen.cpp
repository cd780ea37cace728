/*
 * Reads the primary screen's whole geometry on each call; with no primary screen both sides come
 * back as -1.
 */
#include "platform/gui/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace gui {

namespace {
QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize();
}
} // namespace

int TScreen::Width() {
    return ScreenSize().width();
}
int TScreen::Height() {
    return ScreenSize().height();
}

} // namespace gui
