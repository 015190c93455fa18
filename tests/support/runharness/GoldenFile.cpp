/*
 * Compares a run's lines with a stored file, or overwrites that file when the environment switch
 * is on. CompareWithGolden() checks the switch first, so a rewrite never reads the old file.
 * Otherwise ReadLines() loads it and FirstDifference() builds the report, where an empty string
 * means equal.
 */
#include "runharness/GoldenFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace run_harness {

namespace {

constexpr size_t kContextLines = 4;

}  // namespace

std::filesystem::path GoldenFolder() {
    return std::filesystem::path(VELLMOOR_SOURCE_DIR) / "tests" / "golden";
}

bool RewriteGoldens() {
    const char* value = std::getenv("VELLMOOR_REWRITE_GOLDEN");
    // The null test must come first, since a string_view cannot be built from a null pointer.
    return value && *value && std::string_view(value) != "0";
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

bool WriteLines(const std::vector<std::string>& lines, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& l : lines) out << l << '\n';
    // Flushing before the test lets a failed write of buffered text count; a file that did not
    // open gives false too.
    return static_cast<bool>(out.flush());
}

std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b,
                            const std::string& nameA, const std::string& nameB) {
    const size_t common = std::min(a.size(), b.size());
    size_t at = 0;
    while (at < common && a[at] == b[at]) ++at;
    if (at == common && a.size() == b.size()) return {};
    std::string report = "first difference at line " + std::to_string(at + 1) + " (" + nameA + " has " +
                         std::to_string(a.size()) + " lines, " + nameB + " " + std::to_string(b.size()) +
                         "):\n";
    // With `at` 10 this shows indices 6 to 9; at 4 or below it starts from 0, so the unsigned
    // subtraction cannot wrap.
    for (size_t i = at > kContextLines ? at - kContextLines : 0; i < at; ++i) report += "  " + a[i] + "\n";
    report += "- " + (at < a.size() ? a[at] : "(end of " + nameA + ")") + "\n";
    report += "+ " + (at < b.size() ? b[at] : "(end of " + nameB + ")") + "\n";
    // Lines after the difference come from `b` alone, and there are none once `b` has ended.
    for (size_t i = at + 1; i < std::min(b.size(), at + 1 + kContextLines); ++i) report += "  " + b[i] + "\n";
    return report;
}

std::string CompareWithGolden(const std::vector<std::string>& lines, const std::filesystem::path& file) {
    if (RewriteGoldens()) {
        if (!WriteLines(lines, file)) return "cannot write " + file.string();
        return {};
    }
    if (!std::filesystem::exists(file))
        return file.string() + " does not exist; run with VELLMOOR_REWRITE_GOLDEN=1 to write it";
    const std::string difference = FirstDifference(ReadLines(file), lines, "the golden file", "this run");
    return difference.empty() ? difference : file.string() + ": " + difference;
}

}  // namespace run_harness
