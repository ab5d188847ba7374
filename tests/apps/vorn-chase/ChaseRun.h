// Drives the real game scene through the executable: a script of timed input in, the JSON-lines
// trace out. A run may use its own obstacle patterns in a copy of the game's content.
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/apps/vorn-chase/GameProcess.h"

namespace vorn_test {

using Entry = nlohmann::json;

struct Trace {
  Outcome outcome;
  std::vector<Entry> entries;

  // The first entry that fits, or nullptr.
  const Entry* First(const std::function<bool(const Entry&)>& fits) const {
    for (const Entry& entry : entries)
      if (fits(entry)) return &entry;
    return nullptr;
  }
  const Entry* AtFrame(long long frame) const {
    return First([frame](const Entry& e) { return e["frame"] == frame; });
  }
  bool Logged(const std::string& line) const {
    return First([&](const Entry& e) {
             for (const auto& text : e["log"])
               if (text == line) return true;
             return false;
           }) != nullptr;
  }
};

// A copy of the game's content for scripted runs: without the opening logos and the intro
// cutscene, so a script's frame numbers count from the menu (the opening has tests of its own).
inline fs::path CopyContentWithoutOpening(const fs::path& to) {
  fs::copy(VORN_SOURCE_DIR "/content/resources", to, fs::copy_options::recursive);
  const fs::path file = to / "Settings.json";
  nlohmann::json settings = nlohmann::json::parse(std::ifstream(file));
  settings["fields"]["IsLogosActive"] = false;
  settings["fields"]["IsIntroCutsceneActive"] = false;
  std::ofstream(file) << settings.dump(2);
  return to;
}

class ChaseRun {
 public:
  // The game's content copy the runs use; UsePattern and SetSetting change it.
  ChaseRun() : content(CopyContentWithoutOpening(dir.path() / "content")) {}

  // Makes the content's only obstacle pattern hold `children` (a three-line pattern, so they
  // stand where they are written: y 0 is the bottom line, 1.7 the middle one where the hero
  // starts, 3.4 the top one), and quiets the van: it neither shoots nor drops barrels.
  // `width` is the pattern's length along the road: the next one comes when it has passed the
  // spawn zone.
  void UsePattern(const std::string& children, float width = 12) {
    QuietVan(content / "Scenes/2.json");
    fs::remove_all(content / "Prefabs/Patterns");
    fs::create_directories(content / "Prefabs/Patterns/Common/0");
    std::ofstream(content / "Prefabs/Patterns/Common/0/Test.json") << R"({"type": "ObjectTemplate",
      "root": {"name": "Test", "components": [
        {"type": "Pattern", "fields": {"_frequency": 1, "_linesCovered": 3}},
        {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [)"
                                                                    << width
                                                                    << R"(, 1], "offset": [0, 7]}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "gravityScale": 0}},
        {"type": "Paralax", "fields": {"MoveSpeedCoef": 1}},
        {"type": "OutOfScreenDestroyer", "fields": {"screenOffset": 1.0}}],
      "children": [)" << children << "]}}";
  }

  // Sets one field of the Settings asset in the content copy.
  void SetSetting(const std::string& field, const nlohmann::json& value) {
    const fs::path file = content / "Settings.json";
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(file));
    settings["fields"][field] = value;
    std::ofstream(file) << settings.dump(2);
  }

  // Runs `frames` frames with the script (the play button is clicked at frame 10 first).
  Trace Run(const std::string& script, long long frames, int seed = 1) {
    const fs::path scriptFile = dir.path() / "script.txt";
    const fs::path traceFile = dir.path() / "trace.jsonl";
    std::ofstream(scriptFile) << "10 click PlayButton\n" << script;
    const fs::path data = dir.path() / ("data" + std::to_string(++_runs));
    fs::create_directories(data);
    // A returning player: the first-run tutorial is behind him.
    std::ofstream(data / "prefs.json") << R"({"Tutorial": "WasShown"})";
    std::string arguments = "--headless --frames " + std::to_string(frames) + " --seed " +
                            std::to_string(seed) + " --data-dir " + data.string() + " --script " +
                            scriptFile.string() + " --trace " + traceFile.string() +
                            " --content " + content.string();
    arguments += extraArguments;
    Trace trace;
    trace.outcome = RunExecutable(arguments);
    std::ifstream in(traceFile);
    for (std::string line; std::getline(in, line);) trace.entries.push_back(Entry::parse(line));
    return trace;
  }

  TempDir dir;
  fs::path content;
  std::string extraArguments;  // appended to the command line, with a leading space

 private:
  static void QuietVan(const fs::path& sceneFile) {
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(sceneFile));
    for (auto& object : scene["objects"]) {
      if (object.value("template", "") != "Prefabs/Game/Van") continue;
      object["overrides"] = nlohmann::json::parse(R"([
        {"path": "LineNode/Body/BarrelEmitter", "type": "BarrelEmmiter",
         "fields": {"isAutomaticallySpawning": false}},
        {"path": "LineNode/Body/Gun", "type": "GunController",
         "fields": {"FireRateMin": 1000, "FireRateMax": 1000}}])");
    }
    std::ofstream(sceneFile) << scene.dump(1);
  }

  int _runs = 0;
};

// Pattern pieces, by the templates of the game's content.
inline std::string Piece(const std::string& templ, float x, float y) {
  return R"({"template": ")" + templ + R"(", "position": [)" + std::to_string(x) + ", " +
         std::to_string(y) + "]}";
}
constexpr float kBottom = 0, kMiddle = 1.7f, kTop = 3.4f;

}  // namespace vorn_test
