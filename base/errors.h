#pragma once
// The game's errors: each carries the exact text the player is shown.
#include <stdexcept>
#include <string>
#include <string_view>

class Error : public std::runtime_error {
public:
    explicit Error(const std::string &message) : std::runtime_error(message) {}
};

// The text as the player's error box shows it: a "." added when the last
// character sorts after ".". The marks that close isolated outside words at
// its end (PDF U+202C, PDI U+2069) are not read: the character before them
// decides, as it did before the words were isolated.
inline std::string errorBoxText(std::string message)
{
    std::string_view read = message;
    while (read.ends_with("\u2069") || read.ends_with("\u202c"))
        read.remove_suffix(std::string_view("\u2069").size());
    if (!read.empty() && read.back() > '.')
        message += '.';
    return message;
}
