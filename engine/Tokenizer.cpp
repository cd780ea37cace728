#include "engine/InToPostfix.h"
#include "engine/TokenCharacters.h"

#include <stdexcept>
#include <utility>

namespace {

// The byte at a 1-based position; reading outside the text is a range error,
// never a read past its end.
char At(const AnsiString& text, std::int32_t pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) > text.size())
        throw std::out_of_range("Index out of bounds");
    return text[static_cast<std::size_t>(pos) - 1];
}

// What the scan does with the next character of a number or name token.
enum class Step { Append, ExponentSign, SkipBlank, End, Comment, InsertProduct };

// next is the character after ch, '\0' when ch is the last one.
Step NumberStep(char ch, char next) {
    if (ch == ';') return Step::Comment;
    if (ch == 'E' && (next == '+' || next == '-')) return Step::ExponentSign;
    if (token::IsDigit(ch) || ch == '.') return Step::Append;
    if (token::IsBlank(ch)) return Step::SkipBlank;
    if (ch == '(') return Step::InsertProduct;
    if (token::IsOperator(ch) || ch == ',') return Step::End;
    // 2s and 2m stay literals; 2sin and 2min become products.
    if (token::IsUnit(ch)) return token::IsLetter(next) ? Step::InsertProduct : Step::Append;
    return Step::InsertProduct;
}

Step NameStep(char ch) {
    if (ch == ';') return Step::Comment;
    if (token::IsBlank(ch) || token::IsOperator(ch) || ch == ',') return Step::End;
    return Step::Append;
}

} // namespace

AnsiString InToPostfix::NextWordInfix() {
    if (productPending) {
        productPending = false;
        return "*";
    }
    while (token::IsBlank(At(infix, infixPos)))
        ++infixPos;
    const char first = At(infix, infixPos++);
    AnsiString result(1, first);
    if (infixPos > infixLength || token::IsOperator(first) || first == ',') return result;

    const bool number = token::IsDigit(first) || first == '.';
    while (infixPos <= infixLength) {
        const char ch = infix[static_cast<std::size_t>(infixPos) - 1];
        const char next = infixPos < infixLength ? infix[static_cast<std::size_t>(infixPos)] : '\0';
        switch (number ? NumberStep(ch, next) : NameStep(ch)) {
        case Step::Append:
            result += ch;
            ++infixPos;
            break;
        case Step::ExponentSign:
            result += ch;
            result += next;
            infixPos += 2;
            break;
        case Step::SkipBlank:
            ++infixPos;
            break;
        case Step::End:
            return result;
        case Step::Comment:
            infixPos = infixLength + 1;
            return result;
        case Step::InsertProduct:
            impliedProducts.push_back(infixPos);
            productPending = true;
            return result;
        }
    }
    return result;
}

void InToPostfix::WriteImpliedProducts() {
    if (impliedProducts.empty()) return;
    AnsiString rewritten;
    rewritten.reserve(infix.size() + impliedProducts.size());
    std::size_t copied = 0;
    for (const std::int32_t pos : impliedProducts) {
        const std::size_t before = static_cast<std::size_t>(pos) - 1;
        rewritten.append(infix, copied, before - copied);
        rewritten += '*';
        copied = before;
    }
    rewritten.append(infix, copied);
    infix = std::move(rewritten);
    // A "*" not yet taken as a token stands at infixPos itself.
    infixPos += static_cast<std::int32_t>(impliedProducts.size()) - (productPending ? 1 : 0);
    infixLength = static_cast<std::int32_t>(infix.size());
    impliedProducts.clear();
    productPending = false;
}
