#pragma once

#include <string_view>

// The device's share sheet. Each share also takes a subject line.
class ShareSheet {
  public:
    virtual ~ShareSheet() = default;

    virtual void ShareText(std::string_view text, std::string_view subject) = 0;
    virtual void ShareURL(std::string_view url, std::string_view subject) = 0;
    virtual void ShareImage(std::string_view imageFile, std::string_view message,
                            std::string_view subject) = 0;
};
