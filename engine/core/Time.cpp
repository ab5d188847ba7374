/*
 * Forwards each call to the TimeState of the current Application and keeps no state of its own.
 */
#include "engine/core/Time.h"

#include "engine/core/Application.h"

namespace engine::Time {

float deltaTime() { return Application::Current().time().deltaTime; }
float unscaledDeltaTime() { return Application::Current().time().unscaledDeltaTime; }
float timeScale() { return Application::Current().time().timeScale; }
// A negative scale is stored as 0, which is the paused state.
void SetTimeScale(float scale) { Application::Current().time().timeScale = scale < 0 ? 0 : scale; }
double time() { return Application::Current().time().time; }
double unscaledTime() { return Application::Current().time().unscaledTime; }
// Reads the same field as unscaledTime(), so the two always agree.
double realtimeSinceStartup() { return Application::Current().time().unscaledTime; }
long long frameCount() { return Application::Current().time().frameCount; }

}  // namespace engine::Time
