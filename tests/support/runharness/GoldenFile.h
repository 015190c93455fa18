#pragma once
// Golden files: a trace kept under tests/golden/ that a run must match line
// by line. A mismatch names the first line that differs, with the lines
// before it for context.
//
// To accept a changed trace, run the tests with VELLMOOR_REWRITE_GOLDEN=1 in
// the environment: every golden compared is written anew from its run (and
// the comparison passes); review the change with git diff before committing.
#include <filesystem>
#include <string>
#include <vector>

namespace run_harness {

// tests/golden/ of the source tree.
std::filesystem::path GoldenFolder();
// VELLMOOR_REWRITE_GOLDEN is set to anything but "" or "0".
bool RewriteGoldens();

// Empty when the lines match the file; else what differs, first difference
// first. With the rewrite switch on, the file is written from the lines instead.
std::string CompareWithGolden(const std::vector<std::string>& lines, const std::filesystem::path& file);
// The same for two traces of the same scenario (named `a` and `b` in the report).
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b,
                            const std::string& nameA, const std::string& nameB);

std::vector<std::string> ReadLines(const std::filesystem::path& file);
bool WriteLines(const std::vector<std::string>& lines, const std::filesystem::path& file);

}  // namespace run_harness
