// The handle a registration returns: detach the listener and attach it again.
#pragma once

namespace com::veltorn::common::events {

class IListenerController {
 public:
  virtual ~IListenerController() = default;
  virtual void Add() = 0;
  virtual void Remove() = 0;
};

}  // namespace com::veltorn::common::events
