// A text resource read whole, for game code that parses it itself ("Jsons/dialogs"): the file
// <path>.json, or <path>.txt when there is no .json file.
#pragma once

#include <string>

namespace engine {

struct TextAsset {
  std::string text;
};

}  // namespace engine
