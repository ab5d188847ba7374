// Something a save processor stores under its own name (or into the current level when the
// name is absent).
#pragma once

#include <optional>
#include <string>

namespace com::veltorn::common::save {

class SaveProcessor;

class ISavable {
 public:
  virtual ~ISavable() = default;
  virtual void Save(SaveProcessor& processor) = 0;
  virtual bool Load(SaveProcessor& processor) = 0;
  virtual std::optional<std::string> Name() const = 0;
};

class ILoadable {
 public:
  virtual ~ILoadable() = default;
  virtual void OnLoad() = 0;
};

class IMappableObject {
 public:
  virtual ~IMappableObject() = default;
  virtual void MapData() = 0;
};

}  // namespace com::veltorn::common::save
