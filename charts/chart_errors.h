#pragma once
// The errors of loading a chart and building a map from it.
#include "display/failure.h"

class EDOMParseError : public Exception {  // not well-formed, unreadable or missing
public:
    using Exception::Exception;
};
class EXMLDocError : public Exception {  // no chart loaded
public:
    using Exception::Exception;
};
class EListError : public Exception {  // a position outside a list
public:
    using Exception::Exception;
};
class EVariantTypeCastError : public Exception {  // a missing value read as a number
public:
    using Exception::Exception;
};
class EConvertError : public Exception {  // text that is not a whole number
public:
    using Exception::Exception;
};
