#include "engine/BuiltinFunctionNames.h"
#include "engine/InToPostfix.h"
#include "engine/TokenCharacters.h"

#include <string_view>

namespace {

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// The name part of a stored head, without copying: the text before the first
// "(" less a leading "#", trimmed. Empty when there is no "(".
std::string_view NameOfHead(std::string_view head) {
    const std::size_t open = head.find('(');
    if (open == std::string_view::npos) return {};
    const std::size_t begin = head.front() == '#' ? 1 : 0;
    std::string_view name = head.substr(begin, open - begin);
    while (!name.empty() && IsTrimmed(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsTrimmed(name.back()))
        name.remove_suffix(1);
    return name;
}

} // namespace

bool InToPostfix::IsVariable(const AnsiString& w) const {
    const std::string_view word = w;
    return word == "pi" || word == "e";
}

double InToPostfix::Variable(const AnsiString& w) const {
    const std::string_view word = w;
    if (word == "pi") return 3.141592653589793;
    if (word == "e") return 2.718281828459045;
    return 0;
}

bool InToPostfix::IsFunction(const AnsiString& w) const {
    return builtin::FunctionIndex(w) != builtin::functionCount;
}

// The first entry in list order whose function name is w decides; the cursor
// stays on it. The list keeps an index by function name, so this costs the
// same however many functions there are.
bool InToPostfix::IsUserFunction(const AnsiString& w) {
    return funcList.FindBy(NameOfHead, w);
}

AnsiString InToPostfix::FunctionName(const AnsiString& head) const {
    return AnsiString(NameOfHead(head));
}

bool InToPostfix::Operand(char c) const {
    return token::IsDigit(c) || c == ',' || c == '.';
}

bool InToPostfix::Operator(char c) const {
    return token::IsOperator(c);
}

bool InToPostfix::IsLetter(char c) const {
    return token::IsLetter(c);
}

bool InToPostfix::IsNumber(char c) const {
    return token::IsDigit(c) || c == '.';
}
