#pragma once
// User functions that call the next one several times, as the heavy plots of
// the tests and benches use them: levels - 1 functions name1 … that each call the next
// `calls` times, and the last one is x itself. Each definition is a line
// "head=body", as the settings file holds it and as the engine takes it.
#include <string>
#include <vector>

inline std::vector<std::string> CallChain(const std::string& name, int levels, int calls) {
    const auto head = [&](int level) { return name + std::to_string(level) + "(x)"; };
    std::vector<std::string> lines;
    for (int level = 1; level < levels; ++level) {
        std::string body = head(level + 1);
        for (int call = 1; call < calls; ++call)
            body += "+" + head(level + 1);
        lines.push_back(head(level) + "=" + body);
    }
    lines.push_back(head(levels) + "=x");
    return lines;
}

// The section "[Functions]" of a settings file that holds these definitions.
inline std::string FunctionsSection(const std::vector<std::string>& lines) {
    std::string section = "[Functions]\r\n";
    for (const std::string& line : lines)
        section += line + "\r\n";
    return section;
}
