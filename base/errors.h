#pragma once
// The game's errors: each carries the exact text the player is shown.
#include <stdexcept>
#include <string>

class Error : public std::runtime_error {
public:
    explicit Error(const std::string &message) : std::runtime_error(message) {}
};

// The text as the player's error box shows it: a "." added when the last
// character sorts after ".".
inline std::string errorBoxText(std::string message)
{
    if (!message.empty() && message.back() > '.')
        message += '.';
    return message;
}
