#pragma once

#include <string>
#include <vector>

#include "platform/ShareSheet.h"

// A share sheet that records every call, for tests and for builds without a
// device one. An image share whose file does not exist is reported and shows
// nothing.
class SimulatedShareSheet final : public ShareSheet {
  public:
    // One call as received: "ShareText", "ShareURL" or "ShareImage"; `content` is
    // the text, the address or the image file; `shown` is false for a refused one.
    struct Call {
        std::string name;
        std::string content;
        std::string message;
        std::string subject;
        bool shown = true;
    };

    const std::vector<Call>& calls() const { return calls_; }

    void ShareText(std::string_view text, std::string_view subject) override;
    void ShareURL(std::string_view url, std::string_view subject) override;
    void ShareImage(std::string_view imageFile, std::string_view message, std::string_view subject) override;

  private:
    std::vector<Call> calls_;
};
