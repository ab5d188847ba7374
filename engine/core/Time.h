// Frame time of the running application. Scaled time stops while the time scale is 0 (pause).
#pragma once

namespace engine {

struct TimeState {
  float deltaTime = 0;          // seconds of scaled time this frame
  float unscaledDeltaTime = 0;  // seconds of real time this frame, after clamping
  float timeScale = 1;
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start
  long long frameCount = 0;
};

// Real steps longer than this (a stall, a breakpoint) count as this long.
constexpr float kMaxRealStepSeconds = 0.1f;

namespace Time {

float deltaTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float scale);
double time();
double unscaledTime();
// Seconds since the application started (real time).
double realtimeSinceStartup();
long long frameCount();

}  // namespace Time
}  // namespace engine
