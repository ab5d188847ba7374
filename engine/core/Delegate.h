// A plain multicast listener list: listeners run in the order they were added, on a snapshot, so
// a listener may add or remove listeners while it runs. Add returns a token for removal.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using DelegateToken = unsigned long long;

template <typename... Args>
class Delegate {
 public:
  DelegateToken Add(std::function<void(Args...)> listener) {
    const DelegateToken token = ++_lastToken;
    _listeners.push_back({token, std::move(listener)});
    return token;
  }
  void Remove(DelegateToken token) {
    std::erase_if(_listeners, [token](const Entry& e) { return e.token == token; });
  }
  void Clear() { _listeners.clear(); }
  size_t Count() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = _listeners;
    for (const Entry& entry : snapshot) entry.listener(args...);
  }

 private:
  struct Entry {
    DelegateToken token;
    std::function<void(Args...)> listener;
  };
  std::vector<Entry> _listeners;
  DelegateToken _lastToken = 0;
};

}  // namespace engine
