#include "engine/EngineMessages.h"
#include "engine/EvaluationWork.h"
#include "engine/InToPostfix.h"
#include "engine/ResultText.h"
#include "engine/TokenCharacters.h"
#include "platform/rtl/CheckedMath.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberParse.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace {

// Depth alone does not bound the work: eleven functions that each call the
// next four times make 1398101 calls, and every further call per body
// multiplies that again. So the work of the user functions within one
// top-level evaluation is counted, one unit per character of a body and per
// token evaluated, and past the limit (some tenths of a second) the
// evaluation is refused like runaway recursion. Nested calls run on their
// caller's thread, so a per-thread count covers one top-level evaluation.
constexpr long maxUserFunctionWork = 4000000;
thread_local long userFunctionWork = 0;

void ChargeUserFunctionWork(long units) {
    userFunctionWork += units;
    if (userFunctionWork > maxUserFunctionWork) throw ConstantMessage(msg::RecursionTooHigh);
}

// A finer count for callers that bound many evaluations together. Making and
// freeing a sub-engine costs about as much as ten tokens; a token's cost grows
// with its text, as a user variable's value enters the queue as a number of up
// to twenty characters that is written and read again.
constexpr std::int64_t userFunctionCallWork = 10;
thread_local std::int64_t evaluationWorkDone = 0;

double PopOperand(Stack<double>& stack, const char* message) {
    if (stack.IsEmpty()) throw ConstantMessage(message);
    return stack.Pop();
}

// The one-character tokens that take two operands from the stack.
bool IsBinaryOperator(char c) {
    return std::string_view("!%()*+-/^|").find(c) != std::string_view::npos;
}

// Only lower-case m and s and the two marks make a number token an angle or
// time literal; d, h and the degree sign alone leave it to atof.
bool IsAngleLiteral(const AnsiString& t) {
    if (!token::IsDigit(t[0])) return false;
    for (const char c : t)
        if (c == 'm' || c == 's' || c == '\'' || c == '"') return true;
    return false;
}

// Each unit takes the number collected just before it, decimal point
// included (1.5m is a minute and a half); any other character drops the
// collection, so digits after the last unit are ignored.
double AngleLiteral(const AnsiString& t) {
    double whole = 0, minutes = 0, seconds = 0;
    std::size_t collected = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (token::IsDigit(c) || c == '.') continue;
        const auto number = [&] { return rtl::atof(t.substr(collected, i - collected)); };
        if (c == 'd' || c == 'h' || c == token::degree)
            whole = number();
        else if (c == 'm' || c == '\'')
            minutes = number();
        else if (c == 's' || c == '"')
            seconds = number();
        collected = i + 1;
    }
    return rtl::CheckedAdd(rtl::CheckedAdd(whole, rtl::CheckedDiv(minutes, 60.0)),
                           rtl::CheckedDiv(seconds, 3600.0));
}

} // namespace

std::int64_t EvaluationWorkDone() {
    return evaluationWorkDone;
}

double InToPostfix::ToResult(std::int16_t angleMode) {
    mode = angleMode;
    if (depth == 0) {
        userFunctionWork = 0;
    } else {
        evaluationWorkDone += userFunctionCallWork + static_cast<std::int64_t>(infix.size());
        ChargeUserFunctionWork(static_cast<long>(infix.size()));
    }

    Stack<double> stack;
    while (!postfix.IsEmpty()) {
        if (depth > 0) ChargeUserFunctionWork(1);
        AnsiString t = postfix.DeQueue();
        evaluationWorkDone += static_cast<std::int64_t>(t.size());
        if (t.size() == 1) {
            const char c = t[0];
            if (c == 'x' || c == 'y' || c == 'z') {
                stack.Push(c == 'x' ? x : c == 'y' ? y : z);
                continue;
            }
            if (c == token::unaryMinus) {
                stack.Push(-PopOperand(stack, msg::OperandMissingAfterMinus));
                continue;
            }
            if (c == token::squared || c == token::cubed) {
                const double v = PopOperand(stack, msg::OperandMissing);
                stack.Push(std::pow(v, c == token::squared ? 2.0 : 3.0));
                continue;
            }
            if (IsBinaryOperator(c)) {
                const double right = PopOperand(stack, msg::BinaryOperandMissing);
                const double left = PopOperand(stack, msg::BinaryOperandMissing);
                stack.Push(Calculate(left, right, t));
                continue;
            }
        }
        if (IsAngleLiteral(t)) {
            stack.Push(AngleLiteral(t));
        } else if (IsUserFunction(t)) {
            if (stack.IsEmpty()) throw ConstantMessage(msg::OperandMissing);
            stack.Push(CalcUserFunction(t, stack));
        } else if (!token::IsLetter(t[0])) {
            stack.Push(rtl::atof(t)); // no built-in name begins with anything but a letter
        } else if (IsFunction(t)) {
            stack.Push(CalculateFunction(std::move(t), stack));
        } else {
            throw BuiltMessage(t + msg::NotDefinedSuffix);
        }
    }

    // A line that begins with "=" is evaluated but assigns nothing. The value
    // is stored before the end checks below.
    const std::size_t equals = infix.find('=');
    if (equals != AnsiString::npos && equals > 0) {
        const AnsiString name = rtl::Trim(infix.substr(0, equals));
        VarNameCorrect(name);
        variableAssigned = true;
        if (!stack.IsEmpty()) {
            const double value = stack.Peek();
            if (varList.Find(name))
                varList.Rename(name, value);
            else
                varList.Append(name, value);
        }
    }

    if (stack.IsEmpty()) throw ConstantMessage(msg::NothingToCalculate);
    x = stack.Pop();
    if (!stack.IsEmpty()) throw ConstantMessage(msg::OperatorMissing);
    return x;
}

double InToPostfix::Calculate(double left, double right, const AnsiString& op) const {
    switch (op.size() == 1 ? op[0] : '\0') {
    case '*':
        return rtl::CheckedMul(left, right);
    case '/':
        // The engine's own message, before the platform would see the division.
        if (right == 0.0) throw ConstantMessage(msg::DivisionByZero);
        return rtl::CheckedDiv(left, right);
    case '+':
        return rtl::CheckedAdd(left, right);
    case '-':
        return rtl::CheckedSub(left, right);
    case '^':
        return std::pow(left, right);
    case '%': {
        const std::int32_t dividend = rtl::TruncToInt32(left);
        return rtl::IntRemainder(dividend, rtl::TruncToInt32(right));
    }
    default:
        return 0.0; // a "|" or "(" that the conversion moved to the queue
    }
}

bool InToPostfix::VarNameCorrect(const AnsiString& name) const {
    constexpr char forbidden[] = {token::unaryMinus, '|', '*', '/', '+', '-', '!', '\0'};
    if (name.find_first_of(forbidden) != AnsiString::npos)
        throw ConstantMessage(msg::VariableNameChars);
    if (name == "x" || name == "y" || name == "z") throw ConstantMessage(msg::ReservedVariables);
    return true;
}

AnsiString InToPostfix::ResultString(double value, int decimals) const {
    if (mode == 6) return DegreesMinutesSecondsText(value);
    return rtl::FormatFloat(DecimalsPattern("###,##0.", decimals), value);
}
