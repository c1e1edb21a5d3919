#pragma once
// Every fault of a chart: unreadable or not well-formed, no document loaded,
// a map that is not there, a value that is missing or not a whole number.
// The message is the text the player is shown.
#include "base/errors.h"

class ChartError : public Error {
public:
    using Error::Error;
};
