#pragma once
// The engine's test seam: a friend that lets tests observe tokens, the postfix
// queue and single built-in functions without making members public. One
// definition for the whole test program.
#include "engine/InToPostfix.h"
#include "platform/rtl/AnsiString.h"

#include <cstdint>
#include <string>
#include <vector>

class InToPostfixTestSeam {
  public:
    // The tokens of a line, cut from its first character as ToPostfix would
    // after trimming; the rewritten line (implicit "*" included) stays in infix.
    static std::vector<std::string> Tokens(InToPostfix& engine, const std::string& line) {
        engine.infix = rtl::Trim(line);
        engine.infixLength = static_cast<std::int32_t>(engine.infix.size());
        engine.infixPos = 1;
        std::vector<std::string> tokens;
        while (engine.infixPos <= engine.infixLength)
            tokens.push_back(engine.NextWordInfix());
        engine.WriteImpliedProducts();
        return tokens;
    }

    // Drains the postfix queue that ToPostfix left.
    static std::vector<std::string> Queue(InToPostfix& engine) {
        std::vector<std::string> tokens;
        while (!engine.postfix.IsEmpty())
            tokens.push_back(engine.postfix.DeQueue());
        return tokens;
    }

    static std::int32_t InfixPos(const InToPostfix& engine) { return engine.infixPos; }

    // One built-in function over the given arguments (first argument first).
    static double CallFunction(InToPostfix& engine, const std::string& name,
                               const std::vector<double>& args, std::int16_t mode) {
        Stack<double> stack;
        for (double a : args)
            stack.Push(a);
        engine.mode = mode;
        return engine.CalculateFunction(name, stack);
    }

    static bool IsFunction(const InToPostfix& engine, const std::string& w) {
        return engine.IsFunction(w);
    }
    static bool IsVariable(const InToPostfix& engine, const std::string& w) {
        return engine.IsVariable(w);
    }
    static double Variable(const InToPostfix& engine, const std::string& w) {
        return engine.Variable(w);
    }
    static bool IsUserFunction(InToPostfix& engine, const std::string& w) {
        return engine.IsUserFunction(w);
    }
    static std::string FunctionName(const InToPostfix& engine, const std::string& head) {
        return engine.FunctionName(head);
    }
    // The four character tests of the class, answered for one character.
    struct CharacterClassAnswers {
        bool operand, isOperator, letter, number;
    };
    static CharacterClassAnswers CharacterClasses(const InToPostfix& engine, char c) {
        return {engine.Operand(c), engine.Operator(c), engine.IsLetter(c), engine.IsNumber(c)};
    }
    static std::string ResultString(InToPostfix& engine, double value, int decimals,
                                    std::int16_t mode) {
        engine.mode = mode;
        return engine.ResultString(value, decimals);
    }
};
