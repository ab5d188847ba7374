/*
 * Gives the dialog type's values their names and registers the four dialog settings on top of what
 * the base input field registers. A new dialog type needs its own entry in the name list.
 */
#include "game/screens/leaderboard/WebGLNativeInputField.h"

#include "engine/meta/Type.h"

VORN_ENUM(WebGLNativeInputField::EDialogType,
          {{"PromptPopup", WebGLNativeInputField::EDialogType::PromptPopup},
           {"OverlayHtml", WebGLNativeInputField::EDialogType::OverlayHtml}});

VORN_TYPE(WebGLNativeInputField) {
  t.Base<engine::InputField>();
  t.Field("m_DialogTitle", &WebGLNativeInputField::m_DialogTitle);
  t.Field("m_DialogOkBtn", &WebGLNativeInputField::m_DialogOkBtn);
  t.Field("m_DialogCancelBtn", &WebGLNativeInputField::m_DialogCancelBtn);
  t.Field("m_DialogType", &WebGLNativeInputField::m_DialogType);
}
