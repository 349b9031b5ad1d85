#pragma once
#include <stdexcept>

// A relic lookup whose key no sheet row supplied; what() is the message shown.
class RelicLookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
