#pragma once
// Character classes of the expression language. Texts are Windows-1252 bytes,
// so the special characters are single bytes, never UTF-8.

namespace token {

inline constexpr char squared = '\xB2';    // "²", power 2
inline constexpr char cubed = '\xB3';      // "³", power 3
inline constexpr char degree = '\xB0';     // "°", whole part of an angle literal
inline constexpr char unaryMinus = '\xE0'; // "à", the queue's sign change; may be typed

// Only the space: other control characters are ordinary characters.
constexpr bool IsBlank(char c) {
    return c == ' ';
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII only; bytes from 128 up are no letters.
constexpr bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters that always form a token of their own.
constexpr bool IsOperator(char c) {
    switch (c) {
    case '!':
    case '%':
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '/':
    case '^':
    case '|':
    case squared:
    case cubed:
    case unaryMinus:
        return true;
    default:
        return false;
    }
}

// Letters and signs that may stand inside a number as an angle or time literal.
constexpr bool IsUnit(char c) {
    switch (c) {
    case degree:
    case '\'':
    case '"':
    case 'd':
    case 'h':
    case 'm':
    case 's':
        return true;
    default:
        return false;
    }
}

} // namespace token
