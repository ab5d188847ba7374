// Base of the manager components that must have one live instance: found in the loaded scenes on
// first access, or created on an object of its own that survives scene loads.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/Registry.h"

template <typename T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    std::lock_guard guard(_lock);
    if (!_instance) {
      const std::vector<T*> live = engine::FindObjectsOfType<T>();
      _instance = live.empty() ? nullptr : live.front();
      if (live.size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
        return _instance.Get();
      }
      if (!_instance) {
        engine::Log::Info("Create controller!");
        const std::string objectName = "(singleton) " + TypeName();
        engine::GameObject& object = engine::CreateObject(objectName);
        _instance = &object.AddComponent<T>();
        object.MarkPersistent();
        engine::Log::Infof(
            "[Singleton] An instance of {} is needed in the scene, so '{}' was created and kept "
            "across scene loads.",
            TypeName(), objectName);
      }
    }
    return _instance.Get();
  }

 private:
  static std::string TypeName() {
    const engine::meta::TypeInfo* type = engine::meta::TypeOf<T>();
    return type ? type->name() : typeid(T).name();
  }

  inline static engine::Ref<T> _instance;
  inline static std::mutex _lock;
};
