// --script files: a file is refused with a ScriptError naming the line, or every event it gives
// lies where the run can play it (a frame from 1, a finger from 0, a point on the screen).
#include "apps/vorn-chase/InputScript.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<vorn_app::ScriptEvent> events;
  try {
    events = vorn_app::ParseInputScript(vorn_fuzz::Text(data, size), "fuzz.txt");
  } catch (const vorn_app::ScriptError&) {
    return 0;
  }
  for (const vorn_app::ScriptEvent& event : events) {
    vorn_fuzz::Require(event.frame >= 1, "frames count from 1");
    vorn_fuzz::Require(event.finger >= 0, "fingers count from 0");
    vorn_fuzz::Require(event.at.x >= 0 && event.at.x <= 1 && event.at.y >= 0 && event.at.y <= 1,
                       "a point lies on the screen");
  }
  return 0;
}
