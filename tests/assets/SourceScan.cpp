/*
 * Walks C++ source once, left to right, and produces a copy with the comments blanked plus a list
 * of its string literals. Each turn of the main loop consumes one comment, literal or plain
 * character and moves the index past it. Blanking keeps the length, so a literal's offsets fit
 * both the input and the blanked copy.
 */
#include "SourceScan.h"

#include <cctype>

namespace ovl::assets {

namespace {

bool isIdent(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// True when the quote at `quote` opens a raw string: an `R` prefix (optionally after
// u8, u, U or L) that is not the tail of a longer identifier.
bool isRawString(const std::string& s, size_t quote) {
    if (quote == 0 || s[quote - 1] != 'R') return false;
    // Steps back over the encoding prefix, then looks at the character before it: u8R" opens a raw
    // string, while FOOR" is an identifier followed by an ordinary string.
    size_t p = quote - 1;
    if (p >= 2 && s.compare(p - 2, 2, "u8") == 0)
        p -= 2;
    else if (p >= 1 && (s[p - 1] == 'u' || s[p - 1] == 'U' || s[p - 1] == 'L'))
        p -= 1;
    return p == 0 || !isIdent(s[p - 1]);
}

}  // namespace

ScannedSource scanSource(const std::string& s) {
    ScannedSource out;
    out.code = s;
    int line = 1;
    size_t i = 0;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            if (out.code[k] != '\n') out.code[k] = ' ';
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            // Stops at the newline rather than past it, so the main loop still counts the line.
            size_t e = s.find('\n', i);
            if (e == std::string::npos) e = s.size();
            blank(i, e);
            i = e;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            e = e == std::string::npos ? s.size() : e + 2;
            for (size_t k = i; k < e; ++k)
                line += s[k] == '\n';
            blank(i, e);
            i = e;
        } else if (c == '"') {
            Literal lit;
            lit.line = line;
            lit.begin = i;
            if (isRawString(s, i)) {
                const size_t open = s.find('(', i);
                const std::string delim = open == std::string::npos ? "" : s.substr(i + 1, open - i - 1);
                // Only the delimiter ends a raw string: R"x(a)b)x" closes at )x" and its text is
                // a)b.
                const std::string close = ")" + delim + "\"";
                size_t e = open == std::string::npos ? std::string::npos : s.find(close, open);
                if (e == std::string::npos) e = s.size();
                lit.text = open == std::string::npos ? "" : s.substr(open + 1, e - open - 1);
                for (char ch : lit.text)
                    line += ch == '\n';
                i = std::min(s.size(), e + close.size());
            } else {
                ++i;
                // An unterminated string ends at the newline, so a stray quote can't swallow the
                // lines after it.
                while (i < s.size() && s[i] != '"' && s[i] != '\n') {
                    if (s[i] == '\\' && i + 1 < s.size()) {
                        const char next = s[i + 1];
                        // Other escapes keep their backslash: \n stays two characters in the text.
                        if (next == '"' || next == '\\')
                            lit.text += next;
                        else
                            lit.text += std::string{'\\', next};
                        i += 2;
                    } else {
                        lit.text += s[i++];
                    }
                }
                if (i < s.size() && s[i] == '"') ++i;
            }
            lit.end = i;
            // "a" "b" is one literal to the compiler; keep it one here.
            if (!out.literals.empty()) {
                Literal& prev = out.literals.back();
                bool onlySpace = true;
                // Looks at the blanked code, not the input, so literals with only a comment
                // between them are joined too. The joined literal keeps the first one's line and
                // begin.
                for (size_t k = prev.end; k < lit.begin && onlySpace; ++k)
                    onlySpace = std::isspace(static_cast<unsigned char>(out.code[k]));
                if (onlySpace) {
                    prev.text += lit.text;
                    prev.end = lit.end;
                    continue;
                }
            }
            out.literals.push_back(std::move(lit));
        } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])) && i + 1 < s.size() &&
                                  std::isxdigit(static_cast<unsigned char>(s[i + 1])))) {
            // A character literal (a quote between digits is a digit separator instead).
            ++i;
            // Skipping the whole literal keeps the quote in '"' from opening a string; a backslash
            // takes the next character with it, so '\'' ends at its last quote.
            while (i < s.size() && s[i] != '\'' && s[i] != '\n')
                i += s[i] == '\\' ? 2 : 1;
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace ovl::assets
