// Sizes its own element to the minimum or preferred size of its content (a text's measure, or
// the children of its layout group), per axis.
#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Run by the layout pass before the element's own children are laid out.
  void Fit() const;
};

}  // namespace engine
