// The errors the serializer raises to the caller of a save or a load.
#pragma once

#include <stdexcept>

namespace com::veltorn::common::serialization {

class SerializeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SerializeExceptions {
  // A text form asked of a composite type that has none.
  class NoStringRepresentation : public SerializeError {
   public:
    using SerializeError::SerializeError;
  };
};

}  // namespace com::veltorn::common::serialization
