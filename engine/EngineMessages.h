#pragma once
// The engine's own error reports. A constant message carries a fixed text; a
// built message carries a text made at run time (an undefined name, or the
// rewrapping of a failure inside a user function). Callers tell them apart by
// type; neither is a platform error.
#include <exception>
#include <string>
#include <utility>

class ConstantMessage : public std::exception {
  public:
    explicit ConstantMessage(const char* text) noexcept : text_(text) {}
    const char* what() const noexcept override { return text_; }

  private:
    const char* text_;
};

class BuiltMessage : public std::exception {
  public:
    explicit BuiltMessage(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }
    const std::string& Text() const noexcept { return text_; }

  private:
    std::string text_;
};

// Every text the engine reports, in one place.
namespace msg {

inline constexpr const char* QueueEmpty = "Syntax error queue empty!";

// Conversion.
inline constexpr const char* AbsBarMissing = "| symbol missing for abs()";
inline constexpr const char* CommaWithoutFunction = "Function needed with ,";
inline constexpr const char* CloseWithoutOpen = "Use of ) without (";
inline constexpr const char* OpenWithoutClose = "Use of ( without )";
inline constexpr const char* UnknownSymbol = "Syntax error: unknown symbol";
inline constexpr const char* ParameterListAllowed = "Only (x) (x,y) or (x,y,z) allowed";

// Built-in functions.
inline constexpr const char* OperandMissing = "Syntax error operand missing!";
inline constexpr const char* FactorialPositive = "Factorial only on positive integers";
inline constexpr const char* FactorialRange = "Factorial: 0 <= x <= 70";

// Evaluation. The 0xE0 byte is the unary-minus token of the 8-bit text.
inline constexpr const char* OperandMissingAfterMinus = "Operand missing after -";
inline constexpr const char* BinaryOperandMissing = "Syntax error: operand missing!";
inline constexpr const char* NothingToCalculate = "Nothing to calculate!";
inline constexpr const char* OperatorMissing = "Syntax error: operator missing";
inline constexpr const char* DivisionByZero = "Division by zero";
inline constexpr const char* VariableNameChars = "Variable name can't contain +-*/\xE0|!";
inline constexpr const char* ReservedVariables = "Variables x,y and z are reserved";
inline constexpr const char* ParameterMissing = "Syntax error parameter missing!";
inline constexpr const char* RecursionTooHigh = "Recursion to high!";
inline constexpr const char* NotDefinedSuffix = " is not defined";
inline constexpr const char* ErrorInFunctionPrefix = "Error in function ";
inline constexpr const char* ErrorInFunctionSeparator = " : ";

} // namespace msg
