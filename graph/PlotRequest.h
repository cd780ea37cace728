#pragma once
// The plot request's own free function; its handlers are members of the two
// windows (B_calcClick, StartDrawGraph).
#include "platform/rtl/AnsiString.h"

// A text with '=' becomes what follows the first '=', trimmed, so a line such
// as y = x^2 plots x^2; a text without '=' stays as it is.
void checkExpression(AnsiString& expression);
