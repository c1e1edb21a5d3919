#pragma once
// The game's errors: each carries the text the player is shown.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
};

// A picture name that the image list does not hold.
class EPictureCollectionError : public Exception {
public:
    using Exception::Exception;
};
