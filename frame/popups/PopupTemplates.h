#pragma once
// The popup templates of the app, authored as builders: the generic bodies ("PopUps/PopupGeneric"
// and its kinds, "Buttons/GenericPopupButton") and the named title popups. The pieces they share
// are public so that the realm world and the front end can author their popups the same way.
//
// Every animated popup is a full-screen root with two children: an input blocker that covers the
// screen and the centred body; each has an animator with the triggers "Open" and "Close", and
// the body's closing clip ends with "OnClosingAnimationFinish". Pictures use the default
// interface sprites below, by name, so that the realm skins replace them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault::PopupTemplates {

// Names of the default interface sprites; the skin bundles carry sprites of the same names.
inline constexpr std::string_view cPanelSprite = "PopupPanel";
inline constexpr std::string_view cButtonSprite = "PopupButton";
// The letters of button labels: dark, as every button skin is light.
inline constexpr engine::Color cButtonLabelColour{0.08f, 0.12f, 0.1f, 1.0f};
inline constexpr std::string_view cButtonPressedSprite = "PopupButton_Pressed";
inline constexpr std::string_view cBlockerSprite = "PopupBlocker";

// The size of a popup body.
inline constexpr engine::Vector2 cBodySize{900, 560};

// The family of the popups' fonts; the text engine falls back per character for other scripts.
inline constexpr std::string_view cLatinFamily = "DejaVu Sans";
// Rich-text labels show at the font manager's scaling factor times their recorded size, so their
// sizes are authored divided by it.
inline constexpr float kLabelScale = 0.6f;

// Lengths of the opening and closing clips.
inline constexpr float cOpenClipLength = 0.25f;
inline constexpr float cCloseClipLength = 0.25f;

// The default sprite of that name: a plain readable picture, one shared instance per name.
engine::SpritePtr DefaultSprite(std::string_view name);

std::shared_ptr<const engine::AnimatorController> BodyController();
std::shared_ptr<const engine::AnimatorController> InputBlockerController();

// Anchors the object's rectangle to its parent's edges with zero offsets.
engine::RectTransform& Stretch(engine::GameObject& go);
// Turns root into a full-screen animated popup with a centred body of that size, wires the
// popup's two animators and its background image (the body's picture), and returns the body.
engine::RectTransform& BuildAnimatedShell(engine::GameObject& root, AnimatedOmrikPopup& popup, engine::Vector2 bodySize);
// A plain text; a non-empty text is a text id, shown through a LocalizedLabel.
engine::Text& AddText(engine::RectTransform& parent, std::string_view name, std::string_view text, int fontSize,
                      engine::Vector2 position, engine::Vector2 size);
// A rich-text label that shows at fontSize (see kLabelScale).
engine::RichTextLabel& AddRichText(engine::RectTransform& parent, std::string_view name, float fontSize,
                                   engine::Vector2 position, engine::Vector2 size);
// A skinned button with a label child; onClick becomes a persistent listener named methodName.
engine::Button& AddButton(engine::RectTransform& parent, std::string_view name, std::string_view label,
                          engine::Vector2 position, std::function<void()> onClick, std::string_view methodName);

// The skinned heading at the top of a body.
engine::Text& Heading(engine::RectTransform& body, std::string_view text);

// Registers "PopUps/<name>": a title popup of class T with a heading and one button labelled
// `label`; press is what the button does (the popup's hide when null).
template <class T>
void RegisterSimplePopup(std::string name, std::string heading, std::string label, void (*press)(T&) = nullptr) {
  engine::TemplateCatalog::Register("PopUps/" + name, [heading, label, press](engine::GameObject& root) {
    auto* popup = root.AddComponent<T>();
    engine::RectTransform& body = BuildAnimatedShell(root, *popup, cBodySize);
    Heading(body, heading);
    engine::Handle<T> self(popup);
    AddButton(body, "CloseButton", label, {0, -cBodySize.y * 0.5f + 90}, [self, press] {
      if (T* p = self.Get()) {
        if (press)
          press(*p);
        else
          p->Hide();
      }
    }, "OnPressButton");
  });
}

// Registers the frame's templates above in the template catalog; the subsystems above the frame
// register their own popups (the app calls each registration).
void RegisterPopupTemplates();

}  // namespace OmrikVault::PopupTemplates
