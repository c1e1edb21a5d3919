#pragma once
// The game's errors: each carries the text the player is shown.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
};

// The text as the player's error box shows it: a "." added when the last
// character sorts after ".".
inline std::string ErrorBoxText(std::string message)
{
    if (!message.empty() && message.back() > '.')
        message += '.';
    return message;
}

// A picture name that the image list does not hold.
class EPictureCollectionError : public Exception {
public:
    using Exception::Exception;
};
