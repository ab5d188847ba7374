// Marks the button that Escape presses on the screen it belongs to: "Назад" on a sub-screen, the
// pause button of a run, "Продолжить" on the pause screen.
#pragma once

#include "engine/core/Component.h"

class EscapeButton : public engine::Component {};
