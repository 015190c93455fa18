/*
 * Logs each share request instead of opening anything. Text and addresses are logged as shown
 * without a check, while an image counts as shown only if its file is there at the time of the
 * call.
 */
#include "platform/SimulatedShareSheet.h"

#include <filesystem>
#include <system_error>

#include "engine/DiagnosticLog.h"

void SimulatedShareSheet::ShareText(std::string_view text, std::string_view subject) {
    calls_.push_back({"ShareText", std::string(text), {}, std::string(subject), true});
}

void SimulatedShareSheet::ShareURL(std::string_view url, std::string_view subject) {
    calls_.push_back({"ShareURL", std::string(url), {}, std::string(subject), true});
}

void SimulatedShareSheet::ShareImage(std::string_view imageFile, std::string_view message,
                                     std::string_view subject) {
    std::error_code error;
    // The error_code form makes a failed lookup give false instead of throwing. A folder at that
    // path gives false too.
    const bool present = std::filesystem::is_regular_file(std::filesystem::path(imageFile), error);
    calls_.push_back(
        {"ShareImage", std::string(imageFile), std::string(message), std::string(subject), present});
    if (!present)
        engine::DiagnosticLog::error(engine::DiagnosticLog::line(
            "ShareSheet", "ShareImage()", "no image file at " + std::string(imageFile) + "; nothing shared"));
}
