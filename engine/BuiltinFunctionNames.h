#pragma once
// The 25 built-in function names in the order they are compared. The name test
// of the conversion and the evaluation of a call both read this one table.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace builtin {

inline constexpr std::string_view functionNames[] = {
    "sin", "cos",  "tan",  "acos", "asin", "atan",  "cosh", "sinh", "tanh",
    "exp", "ln",   "log",  "sqr",  "int",  "floor", "ceil", "abs",  "cur",
    "sgn", "frac", "fact", "min",  "max",  "round", "mod",
};

inline constexpr std::size_t functionCount = std::size(functionNames);

// Position of name in functionNames (exact, case-sensitive), or functionCount
// when it is none of them.
inline std::size_t FunctionIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < functionCount && functionNames[i] != name)
        ++i;
    return i;
}

} // namespace builtin
