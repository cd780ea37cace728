#include "engine/EngineMessages.h"
#include "engine/InToPostfix.h"
#include "engine/TokenCharacters.h"
#include "platform/rtl/FloatFormat.h"

#include <algorithm>
#include <utility>

namespace {

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Trim without a new text: the graph program converts the same, already
// trimmed line for every sample.
void TrimInPlace(AnsiString& s) {
    std::size_t end = s.size();
    while (end > 0 && IsTrimmed(s[end - 1]))
        --end;
    s.erase(end);
    std::size_t begin = 0;
    while (begin < s.size() && IsTrimmed(s[begin]))
        ++begin;
    s.erase(0, begin);
}

// Enough digits for the evaluation to read the value back exactly.
AnsiString NumberToken(double value) {
    return rtl::FloatToStrF(value, rtl::TFloatFormat::ffGeneral, 18, 1);
}

// Compares a whole token with a one-character text, without building one.
bool IsToken(const AnsiString& word, char c) {
    return word.size() == 1 && word[0] == c;
}

} // namespace

void InToPostfix::ToPostfix(const AnsiString& text) {
    postfix.Empty();
    opStack.Empty();
    functionPending = false;
    absOpen = false;
    functionDefined = false;
    variableAssigned = false;
    impliedProducts.clear();
    productPending = false;

    if (!text.empty()) infix = text;
    TrimInPlace(infix);
    infixLength = static_cast<std::int32_t>(infix.size());

    // The left side of an assignment is not converted; ToResult stores under it.
    // infixPos counts from 1, so the character after a "=" at index i is i + 2.
    const std::size_t equals = infix.find('=');
    infixPos = equals == AnsiString::npos ? 1 : static_cast<std::int32_t>(equals) + 2;

    const std::size_t open = infix.find('(');
    if (open != AnsiString::npos && equals != AnsiString::npos && open < equals) {
        DefineUserFunction();
        functionDefined = true;
        return;
    }

    // Moves the top of the operator stack to the queue.
    const auto moveTop = [this] { postfix.EnQueue(opStack.Pop()); };
    // Moves entries until one starting with `floor` is on top; an empty stack
    // on the way raises `message`.
    const auto moveDownTo = [&](char floor, const char* message) {
        for (;;) {
            if (opStack.IsEmpty()) throw ConstantMessage(message);
            if (opStack.Peek().front() == floor) return;
            moveTop();
        }
    };
    const auto operatorRoute = [&](char c) {
        if (c == '(') {
            opStack.Push(word);
        } else if (c == ')') {
            moveDownTo('(', msg::CloseWithoutOpen);
            opStack.Pop();
        } else {
            while (!opStack.IsEmpty() && !PrecedeTop(opStack.Peek().front(), c))
                moveTop();
            opStack.Push(word);
        }
    };
    const auto identifierRoute = [&] {
        if (IsVariable(word)) {
            postfix.EnQueue(NumberToken(Variable(word)));
        } else if (IsToken(word, 'x') || IsToken(word, 'y') || IsToken(word, 'z')) {
            postfix.EnQueue(word);
        } else if (varList.Find(word)) {
            postfix.EnQueue(NumberToken(varList.GetValue()));
        } else if (IsFunction(word) || IsUserFunction(word)) {
            opStack.Push(word);
            functionPending = true;
        } else {
            throw ConstantMessage(msg::UnknownSymbol);
        }
    };

    const auto scanTokens = [&] {
        word.clear();
        while (infixPos <= infixLength) {
            prevWord = std::move(word);
            word = NextWordInfix();
            const char c = word.front();
            const bool unary = prevWord.empty() || functionPending || IsToken(prevWord, '(') ||
                               (IsToken(prevWord, '|') && absOpen) || IsToken(prevWord, ',');
            if (c == '+') {
                if (!unary) operatorRoute(c);
                continue;
            }
            if (c == '-') {
                if (unary)
                    opStack.Push(AnsiString(1, token::unaryMinus));
                else
                    operatorRoute(c);
                continue;
            }
            if (c == ';') break;

            functionPending = false;
            if (c == '|' && !absOpen) {
                opStack.Push(word);
                absOpen = true;
            } else if (c == '|') {
                // Bars do not nest: while one is open, the next one closes it.
                moveDownTo('|', msg::AbsBarMissing);
                opStack.Pop();
                postfix.EnQueue("abs");
                absOpen = false;
            } else if (c == ',') {
                moveDownTo('(', msg::CommaWithoutFunction);
            } else if (c == '!') {
                postfix.EnQueue("fact");
            } else if (token::IsDigit(c) || c == '.') {
                postfix.EnQueue(word);
            } else if (token::IsOperator(c)) {
                operatorRoute(c);
            } else {
                identifierRoute();
            }
        }
    };

    try {
        scanTokens();
    } catch (...) {
        // A refused line keeps the "*"s found before the refusal.
        WriteImpliedProducts();
        throw;
    }
    WriteImpliedProducts();

    while (!opStack.IsEmpty()) {
        if (opStack.Peek().front() == '(') throw ConstantMessage(msg::OpenWithoutClose);
        moveTop();
    }
}

void InToPostfix::DefineUserFunction() {
    const std::size_t equals = infix.find('=');
    if (equals == AnsiString::npos || equals < 1) return;

    AnsiString head = rtl::Trim(infix.substr(0, equals));
    head.erase(std::remove(head.begin(), head.end(), ' '), head.end());
    if (head.find("(x)") == AnsiString::npos && head.find("(x,y)") == AnsiString::npos &&
        head.find("(x,y,z)") == AnsiString::npos)
        throw ConstantMessage(msg::ParameterListAllowed);

    const AnsiString body = rtl::Trim(infix.substr(equals + 1));
    if (funcList.Find(head))
        funcList.Rename(head, body);
    else
        funcList.Append(head, body);
}

bool InToPostfix::PrecedeTop(char top, char incoming) const {
    return top == '(' || Order(top) < Order(incoming);
}

int InToPostfix::Order(char ch) const {
    switch (ch) {
    case '+':
    case '-':
        return 1;
    case '*':
    case '/':
    case '%':
        return 2;
    case '^':
        return 3;
    case '(':
        return 5;
    case token::unaryMinus:
        return 6;
    case token::squared:
    case token::cubed:
        return 7;
    default:
        // A function name on the stack ranks by its first letter.
        return token::IsLetter(ch) ? 4 : 0;
    }
}
