// The library's error for use before initialisation; the cause, if any, travels along.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace com::veltorn::common::util {

class NotInitializedException : public std::runtime_error {
 public:
  NotInitializedException();
  explicit NotInitializedException(const std::string& message);
  NotInitializedException(const std::string& message, std::exception_ptr inner);

  const std::exception_ptr& Inner() const { return _inner; }

 private:
  std::exception_ptr _inner;
};

}  // namespace com::veltorn::common::util
