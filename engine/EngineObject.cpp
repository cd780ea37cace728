#include "engine/InToPostfix.h"

InToPostfix::InToPostfix(List2<double>& userVar, List2<AnsiString>& userFunc)
    : varList(userVar), funcList(userFunc) {}

// The queue and the operator stack free their nodes themselves; the lists
// belong to the program.
InToPostfix::~InToPostfix() = default;
