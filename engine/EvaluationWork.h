#pragma once
// The work of every evaluation on this thread so far, never reset, for a
// caller that bounds many evaluations together, such as the samples of a plot:
// it takes the difference around them. Counted per token evaluated (its length
// in characters) and per user-function call (the body's length and the making
// of a sub-engine), at every depth; a refused evaluation counts what it did
// before the refusal. The conversion of the caller's own text is not in it.
#include <cstdint>

std::int64_t EvaluationWorkDone();
