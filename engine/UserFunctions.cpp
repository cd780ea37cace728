#include "engine/EngineMessages.h"
#include "engine/InToPostfix.h"

namespace {

// At most this many sub-engines are nested: engines of depth 0 to 10 may call.
constexpr std::int16_t maxDepth = 11;

// The parameter list of the head decides: (x), (x,y) or (x,y,z).
int Arity(const AnsiString& head) {
    if (head.find(",z") != AnsiString::npos) return 3;
    if (head.find(",y") != AnsiString::npos) return 2;
    return 1;
}

} // namespace

double InToPostfix::CalcUserFunction(const AnsiString& name, Stack<double>& stack) {
    // IsUserFunction leaves the cursor on the first entry of that name.
    if (!IsUserFunction(name)) return 0.0;

    double arguments[3] = {0, 0, 0};
    for (int i = Arity(funcList.GetName()) - 1; i >= 0; --i) {
        if (stack.IsEmpty()) throw ConstantMessage(msg::ParameterMissing);
        arguments[i] = stack.Pop();
    }
    if (depth == maxDepth) throw ConstantMessage(msg::RecursionTooHigh);

    InToPostfix sub(varList, funcList);
    sub.depth = static_cast<std::int16_t>(depth + 1);
    sub.x = arguments[0];
    sub.y = arguments[1];
    sub.z = arguments[2];
    sub.infix = funcList.GetValue();
    // A failure deep down names every function it passed through, outermost
    // first; constant messages and platform errors pass as they are.
    try {
        sub.ToPostfix(AnsiString());
        return sub.ToResult(mode);
    } catch (const BuiltMessage& inner) {
        throw BuiltMessage(msg::ErrorInFunctionPrefix + name + msg::ErrorInFunctionSeparator +
                           inner.Text());
    }
}
