/*
 * Registers the ignore flag and the six size overrides as fields; the class is plain data that
 * acts only through the layout code reading it.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(LayoutElement) {
  t.Base<Component>();
  t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
  t.Field("minWidth", &LayoutElement::minWidth);
  t.Field("minHeight", &LayoutElement::minHeight);
  t.Field("preferredWidth", &LayoutElement::preferredWidth);
  t.Field("preferredHeight", &LayoutElement::preferredHeight);
  t.Field("flexibleWidth", &LayoutElement::flexibleWidth);
  t.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine
