// SPDX-License-Identifier: MIT
// Floating-point failures of extended arithmetic: exceptions, never error codes.
#pragma once

#include <stdexcept>

// Common base, so the application object catches the family once.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EOverflow : public EMathError {
public:
    EOverflow()
        : EMathError("Floating point overflow")
    {
    }
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp()
        : EMathError("Invalid floating point operation")
    {
    }
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide()
        : EMathError("Floating point division by zero")
    {
    }
};
