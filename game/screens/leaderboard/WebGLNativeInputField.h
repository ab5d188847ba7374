// A text input field that also carries the settings of a browser-side text dialog. Only a web
// edition would open that dialog; here the field is a plain text input field and nothing reads
// the settings.
#pragma once

#include <string>

#include "engine/ui/InputField.h"

class WebGLNativeInputField : public engine::InputField {
 public:
  enum class EDialogType { PromptPopup = 0, OverlayHtml = 1 };

  std::string m_DialogTitle = "Input Text";
  std::string m_DialogOkBtn = "OK";
  std::string m_DialogCancelBtn = "Cancel";
  EDialogType m_DialogType = EDialogType::OverlayHtml;
};
