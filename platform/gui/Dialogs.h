#pragma once
// The platform's message boxes. Each goes through a replaceable hook, so a test
// captures the text instead of blocking on a modal window; an empty hook brings
// the modal box back.
#include <QString>

#include <functional>

namespace gui {

using MessageHook = std::function<void(const QString& text)>;

// The default error box for an exception that escaped an event handler.
void ShowErrorBox(const QString& text);
void SetErrorBoxHook(MessageHook hook);

void ShowMessage(const QString& text);
void SetShowMessageHook(MessageHook hook);

} // namespace gui
