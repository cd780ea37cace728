#pragma once
// The expression engine. A caller stores a line in `infix`, calls ToPostfix("")
// and, unless `functionDefined` is set, ToResult(mode); the value is returned and
// left in `x`. Errors are thrown as ConstantMessage or BuiltMessage
// (engine/EngineMessages.h) or as the platform's rtl::Exception kinds.
//
// The member order is deliberate (it mirrors the object the programs were
// written against); positions in `infix` held by infixPos/infixLength count
// from 1.
#include "engine/List2.h"
#include "engine/Queue.h"
#include "engine/Stack.h"
#include "platform/rtl/AnsiString.h"

#include <cstdint>
#include <vector>

class InToPostfix {
    friend class InToPostfixTestSeam; // tests observe tokens and the queue

    Stack<AnsiString> opStack;
    Queue<AnsiString> postfix;
    List2<double>& varList;
    List2<AnsiString>& funcList;
    AnsiString word;
    AnsiString prevWord;
    std::int16_t mode = 2;
    std::int32_t infixPos = 0;
    std::int32_t infixLength = 0;
    bool functionPending = false;
    bool absOpen = false;

  public:
    AnsiString infix;
    bool functionDefined = false;
    bool variableAssigned = false;
    double x = 0;

  private:
    double y = 0;
    double z = 0;
    std::int16_t depth = 0;
    // The implicit "*"s of the scan under way: each found one is answered as a
    // token at once and noted by the infixPos it goes before, and all of them go
    // into infix together when the scan ends. Inserting each one on the spot
    // would move the rest of the line every time, which is quadratic on a long
    // line.
    std::vector<std::int32_t> impliedProducts;
    bool productPending = false;

  public:
    InToPostfix(List2<double>& userVar, List2<AnsiString>& userFunc);
    InToPostfix(const InToPostfix&) = delete;
    InToPostfix& operator=(const InToPostfix&) = delete;
    ~InToPostfix();

    // A non-empty text replaces infix first.
    void ToPostfix(const AnsiString& text);
    // mode: 1 degrees, 2 radians, 3 grads, 6 degrees-minutes-seconds display.
    double ToResult(std::int16_t angleMode);

  private:
    // Tokenizer and name tests.
    AnsiString NextWordInfix();
    // Puts the implicit "*"s of the scan into infix, so converting it again
    // gives the same tokens; infixPos and infixLength then count in the new
    // text.
    void WriteImpliedProducts();
    bool IsVariable(const AnsiString& w) const;
    double Variable(const AnsiString& w) const;
    bool IsFunction(const AnsiString& w) const;
    bool IsUserFunction(const AnsiString& w);
    AnsiString FunctionName(const AnsiString& head) const;
    // Character tests that no operation calls; kept as the class offers them.
    bool Operand(char c) const;
    bool Operator(char c) const;
    bool IsLetter(char c) const;
    bool IsNumber(char c) const;

    // Conversion.
    void DefineUserFunction();
    bool PrecedeTop(char top, char incoming) const;
    int Order(char ch) const;

    // Evaluation.
    double CalculateFunction(AnsiString name, Stack<double>& stack);
    double Calculate(double left, double right, const AnsiString& op) const;
    double CalcUserFunction(const AnsiString& name, Stack<double>& stack);
    bool VarNameCorrect(const AnsiString& name) const;
    AnsiString ResultString(double value, int decimals) const;
};
