/*
 * Parses JSON by recursive descent over a view that shrinks as characters are consumed. Tokens are
 * taken together with the blanks and comments before them, whereas the inside of a text is read
 * character by character, so its spaces stay. Line numbers are counted while skipping blanks and
 * go into each value made. The first fault ends the parse with an error at the current line.
 */
#include <algorithm>
#include <cctype>
#include <charconv>

#include "bake/anim/value.h"

namespace bake {
namespace {

using Kind = Value::Kind;

class Parser {
public:
    Parser(std::string_view source, const std::string& file)
        : rest_(source), file_(std::make_shared<const std::string>(file)) {}

    Value document() {
        Value result = value();
        skipBlanks();
        if (!rest_.empty()) here().fail("expected the end of the file");
        return result;
    }

private:
    Value here(Kind kind = Kind::null) const { return {kind, file_, line_}; }

    void skipBlanks() {
        while (!rest_.empty()) {
            if (rest_.starts_with("//")) {
                // Stops before the line break, so that the branch below still counts it. At the
                // end of the input find gives npos, and min then limits the cut to what is left.
                rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
            } else if (std::isspace(static_cast<unsigned char>(rest_.front()))) {
                line_ += rest_.front() == '\n';
                rest_.remove_prefix(1);
            } else {
                return;
            }
        }
    }

    // Blanks are skipped even if the token is not there, so after a failed call the rest begins
    // with something that matters.
    bool take(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    Value value() {
        if (take("{")) return collection(Kind::object, "}");
        if (take("[")) return collection(Kind::list, "]");
        if (take("\"")) return here().withText(restOfText());
        if (take("true")) return here().withFlag(true);
        if (take("false")) return here().withFlag(false);
        if (take("null")) return here();
        double number = 0;
        // The failed calls above have skipped the blanks, which from_chars would not accept before
        // a number.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc{}) here().fail("expected a value");
        rest_.remove_prefix(end - rest_.data());
        return here().withNumber(number);
    }

    Value collection(Kind kind, const std::string& closer) {
        // Made before the contents are read, so a collection's line is that of its opening
        // bracket.
        Value result = here(kind);
        while (!take(closer)) {
            kind == Kind::object ? addMember(result) : result.append(value());
            // After a comma the loop looks for the closer again, which is why [1, 2,] is accepted.
            // The failed take has skipped the blanks, so the closer can be tested directly.
            if (!take(",") && !rest_.starts_with(closer)) here().fail("expected ',' or '" + closer + "'");
        }
        return result;
    }

    void addMember(Value& object) {
        if (!take("\"")) here().fail("expected a key in quotes");
        std::string key = restOfText();
        // Refused here because set would replace the first member without a word.
        if (object.find(key)) here().fail("\"" + key + "\" is given twice");
        if (!take(":")) here().fail("expected ':'");
        object.set(std::move(key), value());
    }

    std::string restOfText() {
        std::string text;
        // An escaped quote goes through escaped() and so cannot end the loop: a\"b" gives a"b.
        for (char next = character(); next != '"'; next = character()) text += next == '\\' ? escaped() : next;
        return text;
    }

    char escaped() {
        const char letter = character();
        if (letter != 'n' && letter != '"' && letter != '\\') here().fail("the escapes are \\n, \\\" and \\\\");
        return letter == 'n' ? '\n' : letter;
    }

    char character() {
        // A text cannot run over a line break, so a missing quote is reported on its own line and
        // not at the end of the file.
        if (rest_.empty() || rest_.front() == '\n') here().fail("the text has no closing quote");
        const char next = rest_.front();
        rest_.remove_prefix(1);
        return next;
    }

    std::string_view rest_;
    std::shared_ptr<const std::string> file_;
    int line_ = 1;
};

}  // namespace

Value Value::parse(std::string_view source, const std::string& file) {
    return Parser(source, file).document();
}

}  // namespace bake
