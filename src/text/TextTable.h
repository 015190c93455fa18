#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextTableFile.h"

class TD;

// One language table made ready to run: its own text file, with the English
// file filling in every key that the language's file does not give (the
// shipped files leave none to it; a table still to be written shows English).
class TextTable {
  public:
    // The keys that only the five selected tables set.
    static constexpr std::string_view KEYS_OF_SELECTED_TABLES_ONLY[] = {
        "BATTLE_SKILL_RESURRECTION",   "BATTLE_SKILL_SHILED", "HARDCORE_MODE_WARNING",
        "HARDCORE_MODE_WARNING_TITLE", "MAIN_CHAPTER_SELECT", "START_HARDCORE_MODE",
    };

    // code names the file "<code>.txt" among the embedded texts; the table
    // sets every table key except those in leftUnset.
    explicit TextTable(std::string_view code, std::span<const std::string_view> leftUnset = {});
    // A table from files at hand: own, with fallback (when given) for the
    // keys own does not set.
    TextTable(TextTableFile own, std::optional<TextTableFile> fallback,
              std::span<const std::string_view> leftUnset = {});
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    // Parse errors of both files and problems of the whole table (a key set
    // that the table leaves unset, a key never set, a cycle of keys).
    const std::vector<TextTableError>& problems() const { return problems_; }
    // The keys the table sets, in the order it sets them.
    std::vector<std::string> keys() const;

    // Writes every key of the table into td. A joined text reads the keys it
    // names after this table has set them, so it embeds this table's texts.
    void Apply(TD& td) const;

    // What a table class's Init does: the diagnostic line when the log switch
    // is on, problems to the error log, then Apply on TD::Ins().
    static void Run(std::string_view code, std::span<const std::string_view> leftUnset = {});

  private:
    void Build(std::span<const std::string_view> leftUnset);

    TextTableFile own_;
    std::optional<TextTableFile> fallback_;
    std::vector<const TextAssignment*> order_;  // dependencies first
    std::vector<TextTableError> problems_;
};
