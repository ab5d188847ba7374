/*
 * Hands the message, or a fixed text, to std::runtime_error and keeps the cause when one is given.
 */
#include "common/util/NotInitializedException.h"

#include <utility>

namespace com::veltorn::common::util {

NotInitializedException::NotInitializedException() : std::runtime_error("not initialized") {}

NotInitializedException::NotInitializedException(const std::string& message)
    : std::runtime_error(message) {}

// The other constructors leave the cause null, so Inner() must be tested before it is rethrown.
NotInitializedException::NotInitializedException(const std::string& message,
                                                 std::exception_ptr inner)
    : std::runtime_error(message), _inner(std::move(inner)) {}

}  // namespace com::veltorn::common::util
