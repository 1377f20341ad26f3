/*
 * Takes a colour from the bundle's JSON description of an example text and sets it on this
 * component's text. The data is checked at each step, so a malformed description yields no colour
 * and the text keeps its own.
 */
#include "frame/skins/RealmUiText.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "frame/skins/RealmUiLoader.h"

namespace OmrikVault {

void RealmSpecificUiText::Awake() {
  if (!TextField.Get()) TextField = GetComponent<engine::Text>();
}

std::optional<engine::Color> RealmSpecificUiText::TextExampleColor(const engine::Bundle& bundle) {
  auto asset = bundle.LoadAsset(cTextExample);
  if (!asset) return std::nullopt;
  std::optional<nlohmann::json> parsed = engine::ParseJsonLimited(asset.value->Text());
  if (!parsed) return std::nullopt;
  nlohmann::json& doc = *parsed;
  if (!doc.is_object() || !doc.contains("components") || !doc["components"].is_array()) return std::nullopt;
  for (const auto& component : doc["components"]) {
    std::string type;
    // Entries that are not objects or not of type "Text" are passed over. The first "Text" entry
    // decides: if its colour is missing or malformed, the search ends without looking at later
    // ones.
    if (!component.is_object() || !engine::ReadJsonMember(component, "type", &type) || type != "Text") continue;
    const auto it = component.find("color");
    if (it == component.end() || !it->is_array() || it->size() != 4) return std::nullopt;
    float c[4];
    for (std::size_t i = 0; i < 4; ++i) {
      if (!(*it)[i].is_number()) return std::nullopt;
      c[i] = (*it)[i].get<float>();
    }
    // The numbers are passed on as they stand, without clamping: [1, 0.5, 0, 1] becomes red 1,
    // green 0.5, blue 0, alpha 1.
    return engine::Color(c[0], c[1], c[2], c[3]);
  }
  return std::nullopt;
}

void RealmSpecificUiText::LoadRealmSpecificUi() {
  engine::Text* text = TextField.Get();
  RealmSpecificUiLoader* loader = RealmSpecificUiLoader::Get();
  if (!text || !loader) return;
  std::shared_ptr<engine::Bundle> bundle = loader->CurrentAssetBundle();
  if (!bundle) return;
  if (auto color = TextExampleColor(*bundle)) text->SetColor(*color);
}

}  // namespace OmrikVault
