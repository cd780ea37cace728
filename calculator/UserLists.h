#pragma once
// The list boxes of user variables and user functions, and the two ways text
// goes into the input line.
#include "platform/rtl/AnsiString.h"

// Refill LB_values from userVar and LB_functions from userFunc; the only way
// the boxes are brought up to date.
void FillinUserVar();
void FillinUserFunc();

// Inserts s at the caret (before a selection, which stays as text), gives the
// input line the focus and leaves the caret after s.
void InsertText(const AnsiString& s);
// Deletes the selection, appends s at the end, gives the input line the focus
// and leaves the caret at the end.
void AppendToText(const AnsiString& s);
