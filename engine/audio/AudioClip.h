// A sound asset: a file under content/resources/Sounds/ and its length. The length is data so
// that headless runs know when a clip ends without decoding it; a back end that decodes the
// file corrects it when it loads the clip.
#pragma once

#include <string>

namespace engine {

struct AudioClip {
  std::string file;  // relative to content/resources/Sounds/, with its extension
  float length = 0;  // seconds at pitch 1

  // The file's resource path ("Sounds/" + file).
  std::string ResourcePath() const { return "Sounds/" + file; }
};

}  // namespace engine
