#pragma once

#include <string>
#include <string_view>
#include <vector>

// One language's text file, parsed. The format, one assignment a line:
//
//   # a comment                        (whole lines only; blank lines are skipped)
//   KEY = "text"                       a text; \n, \" and \\ are the escapes
//   KEY[0] = "first"                   an array, one line per entry, indices
//   KEY[1] = "second"                  counting from 0 on consecutive lines
//   KEY = "Not enough" + GEM_PIECE     "+" joins texts and earlier keys
//   KEY = GRADE_COLOR[3] + "Epic"      an array entry as a piece
//   KEY = "mail us at " + @SUPPORT_MAIL  a setting (see TextTableFile::SETTINGS)
//
// Every key is a text key of TD; a piece names a key set earlier in the file,
// a key the file leaves to another table, or a key only the constructor sets.
// Errors name the file, the line and the key; a bad line is left out.

// One piece of a joined text.
struct TextPiece {
    enum class Kind { LITERAL, TEXT_KEY, ARRAY_ENTRY, SETTING };
    Kind kind = Kind::LITERAL;
    std::string value;  // the literal text, or the key or setting name
    int index = 0;      // ARRAY_ENTRY only
};
using TextExpression = std::vector<TextPiece>;

// One key's value: a text, or a whole array (one expression per entry).
struct TextAssignment {
    std::string key;
    bool isArray = false;
    std::vector<TextExpression> entries;  // one entry for a text
    int line = 0;                         // first line
};

struct TextTableError {
    std::string file;
    int line = 0;
    std::string key;  // empty when the line names no key
    std::string message;
    std::string ToString() const;
};

class TextTableFile {
  public:
    // Names a piece may use after "@".
    static constexpr std::string_view SETTINGS[] = {"SUPPORT_MAIL"};

    static TextTableFile Parse(std::string_view fileName, std::string_view content);

    const std::string& name() const { return name_; }
    const std::vector<TextAssignment>& assignments() const { return assignments_; }
    const std::vector<TextTableError>& errors() const { return errors_; }
    // The assignment of a key, or nullptr.
    const TextAssignment* Find(std::string_view key) const;

  private:
    std::string name_;
    std::vector<TextAssignment> assignments_;
    std::vector<TextTableError> errors_;
};
