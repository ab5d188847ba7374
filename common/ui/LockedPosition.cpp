/*
 * Takes the world position once at start, then writes it back in any update that finds the element
 * moved, whatever moved it.
 */
#include "common/ui/LockedPosition.h"

#include "engine/core/Transform.h"
#include "engine/meta/Type.h"

namespace com::veltorn::common::ui {

void LockedPosition::OnStart() { _position = transform().position(); }

void LockedPosition::OnUpdate() {
  if (!(transform().position() == _position)) transform().SetPosition(_position);
}

}  // namespace com::veltorn::common::ui

VORN_TYPE(com::veltorn::common::ui::LockedPosition) { t.Base<engine::Component>(); }
