/*
 * Reads the shipped shelf layout from XML. Load fetches the text and logs failures, while Parse
 * works on text alone and reports through its return value and the optional error string.
 */
#include "frontend/mainmenu/MainMenuLayoutData.h"

#include "base/DebugUtils.h"
#include "engine/io/Resources.h"
#include "engine/xml/XmlSerializer.h"

namespace OmrikVault {

std::optional<MainMenuLayoutData> MainMenuLayoutData::Parse(std::string_view xml, std::string* error) {
  engine::XmlResult<MainMenuLayoutData> read = engine::XmlDeserialize<MainMenuLayoutData>(xml);
  if (!read) {
    // Callers may pass no error string; on success a given one is left untouched.
    if (error) *error = read.Error();
    return std::nullopt;
  }
  return std::move(read.Value());
}

std::optional<MainMenuLayoutData> MainMenuLayoutData::Load(std::string_view resourcePath) {
  std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
  if (!text) {
    DebugUtils::LogError("Main menu layout {0} not found", resourcePath);
    return std::nullopt;
  }
  std::string error;
  std::optional<MainMenuLayoutData> data = Parse(*text, &error);
  // A missing resource and unreadable XML both return nothing, but log different messages.
  if (!data) DebugUtils::LogError("Main menu layout {0} not read: {1}", resourcePath, error);
  return data;
}

}  // namespace OmrikVault
