/*
 * Defines the platform's exception hierarchy: one base that stores its message, and group classes
 * (math, integer, stream) whose leaves build their message from the fixed texts, so a handler can
 * catch a whole group or one kind.
 */
#pragma once
// The platform's exception kinds. what() is the exact message text.
#include "platform/rtl/PlatformMessages.h"

#include <exception>
#include <string>
#include <utility>

namespace rtl {

class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    // The pointer returned points into message_ and is valid only as long as the exception object
    // lives.
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

  private:
    std::string message_;
};

class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

class EMathError : public Exception {
  public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError(text::InvalidOp) {}
};

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError(text::ZeroDivide) {}
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError(text::Overflow) {}
};

// Catching EIntError covers EDivByZero and EIntOverflow, which IntRemainder raises; catching
// EMathError covers the three floating-point kinds.
class EIntError : public Exception {
  public:
    using Exception::Exception;
};

class EDivByZero : public EIntError {
  public:
    EDivByZero() : EIntError(text::DivByZero) {}
};

class EIntOverflow : public EIntError {
  public:
    EIntOverflow() : EIntError(text::IntOverflow) {}
};

// Errors of files opened as streams.
class EStreamError : public Exception {
  public:
    using Exception::Exception;
};

class EFCreateError : public EStreamError {
  public:
    // Name data.txt and reason R give the message: Cannot create file "data.txt". R
    EFCreateError(const std::string& fileName, const std::string& reason)
        : EStreamError(text::CannotCreateBefore + fileName + text::CannotCreateAfter + reason) {}
};

class EWriteError : public EStreamError {
  public:
    EWriteError() : EStreamError(text::WriteError) {}
};

} // namespace rtl
