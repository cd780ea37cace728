#pragma once
// Qt's notes about the platform a bench runs on say nothing about its figures:
// the offscreen platform notes for every window it shows that it keeps no size
// hints, and Qt notes a missing runtime folder. They are dropped; every other
// message goes out as before. Header only: engine_bench, which takes every
// source of bench/, has no Qt.
#include <QString>
#include <QtGlobal>

namespace benchsupport {

inline QtMessageHandler& PreviousMessageHandler() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

inline void DropPlatformNote(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    static const char* const notes[] = {
        "This plugin does not support propagateSizeHints()",
        "QStandardPaths: XDG_RUNTIME_DIR not set",
    };
    for (const char* note : notes)
        if (message.startsWith(QLatin1String(note))) return;
    PreviousMessageHandler()(type, context, message);
}

// Call before the application object is made.
inline void DropPlatformNotes() {
    PreviousMessageHandler() = qInstallMessageHandler(DropPlatformNote);
}

} // namespace benchsupport
