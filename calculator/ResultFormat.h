#pragma once
// How the result field shows `result`: decimals, separator mode, or degrees,
// minutes and seconds while that angle mode is selected.
#include "platform/rtl/AnsiString.h"

// The text of `result` in the window's current settings; changes nothing.
// Raises the platform's errors for a NaN, for a degrees-minutes-seconds value
// out of the 32-bit range and for a pattern too long.
AnsiString GetResultFormatted();
