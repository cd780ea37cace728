#pragma once
// Every text the run-time layer reports, in one place.

namespace rtl::text {

inline constexpr const char* InvalidOp = "Invalid floating point operation";
inline constexpr const char* ZeroDivide = "Floating point division by zero";
inline constexpr const char* Overflow = "Floating point overflow";
inline constexpr const char* DivByZero = "Division by zero";
inline constexpr const char* IntOverflow = "Integer overflow";
inline constexpr const char* FormatTooLong = "Format string too long";
// The offending text is put between the quotes.
inline constexpr const char* NotAFloatBefore = "'";
inline constexpr const char* NotAFloatAfter = "' is not a valid floating point value";
inline constexpr const char* NotAnIntegerAfter = "' is not a valid integer value";
// File creation: the name between the quotes, then the system's reason.
inline constexpr const char* CannotCreateBefore = "Cannot create file \"";
inline constexpr const char* CannotCreateAfter = "\". ";
inline constexpr const char* WriteError = "Stream write error";

} // namespace rtl::text
