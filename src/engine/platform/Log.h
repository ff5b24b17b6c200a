#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// Messages for developers, on standard error. Players are told things through the message panel.
namespace brindlecot::Log {

void Write(std::string_view level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write("info", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write("warning", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write("error", fmt::format(format, std::forward<Args>(args)...));
}

/// While one lives, the log goes to its `lines` ("level: message") and not to standard error.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines;

private:
    Capture* outer;
};

}  // namespace brindlecot::Log
