// The physics world's slot for a collider; the engine's own code and tests only.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine::internal {

struct Collider2DAccess {
  static constexpr int kNoProxy = Collider2D::kNoProxy;
  static int ProxyId(const Collider2D& collider) { return collider._proxyId; }
  static void SetProxyId(Collider2D& collider, int id) { collider._proxyId = id; }
};

}  // namespace engine::internal
