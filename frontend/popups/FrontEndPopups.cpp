/*
 * Registers one builder function per popup name in the template catalog. Each builder adds the
 * popup's component to the root, has the shared shell made around it, fills the returned body with
 * texts and buttons, and hands the popup the texts it will write to later. Buttons reach their
 * popup through a handle captured by value and do nothing when it no longer resolves. Positions
 * count from the middle of the body, with y growing upwards.
 */
#include "frontend/popups/FrontEndPopups.h"

#include "engine/ui/Image.h"
#include "frame/popups/PopupTemplates.h"
#include "frontend/popups/AgeVerification.h"
#include "frontend/popups/DownloadingAssetBundlePopup.h"
#include "frontend/popups/GoToParentsCornerPopUp.h"
#include "frontend/popups/OnBoardingTextPopUp.h"
#include "frontend/popups/PhotoPermissionsPopUp.h"
#include "frontend/popups/TimeOutPopUp.h"

namespace OmrikVault {
namespace {

using namespace PopupTemplates;

// The gate: a heading for the child, a line for the grown-up, the stars and a keypad of three
// columns, 1 to 9 and then Delete, 0, Exit.
void RegisterAgeVerificationTemplate() {
  engine::TemplateCatalog::Register("PopUps/AgeVerification", [](engine::GameObject& root) {
    constexpr engine::Vector2 kSize{1000, 720};
    constexpr engine::Vector2 kKey{170, 84};
    // Added before the shell, which takes the component as an argument.
    auto* gate = root.AddComponent<AgeVerification>();
    engine::RectTransform& body = BuildAnimatedShell(root, *gate, kSize);
    AddText(body, "Heading", "AgeVerification_Title", 40, {0, 300}, {kSize.x - 100, 70});
    AddText(body, "Instructions", "AgeVerification_Instructions", 30, {0, 232}, {kSize.x - 100, 60});
    engine::Text& stars = AddText(body, "PINStars", "", 64, {0, 160}, {420, 70});
    // ButtonPressed and Reset write the stars through this handle; without it digits would still
    // count, but nothing would show.
    gate->PINStarsUgui = &stars;
    engine::Handle<AgeVerification> self(gate);
    // The helper borrows the builder's locals by reference and is used only while the builder
    // runs. The inner click function outlives it, so that one copies the handle and the action.
    auto key = [&](std::string_view name, std::string_view label, engine::Vector2 at, std::function<void(AgeVerification&)> press,
                   std::string_view method) {
      engine::Button& b = AddButton(body, name, label, at, [self, press] {
        if (AgeVerification* g = self.Get()) press(*g);
      }, method);
      // Button and label get the same size, so the text area covers the whole key.
      b.gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(kKey);
      b.transform().Find("Label")->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(kKey);
      return &b;
    };
    for (int digit = 0; digit <= 9; ++digit) {
      // Digits 1 to 9 fill rows 0 to 2 from the left, and 0 goes to the middle of row 3. For 5,
      // row is 4 / 3 = 1 and column 4 % 3 = 1, so it sits at x 0, y -30; 9 gives row 2, column 2,
      // at x 210, y -130.
      const int row = digit == 0 ? 3 : (digit - 1) / 3;
      const int column = digit == 0 ? 1 : (digit - 1) % 3;
      const std::string name = "Button_" + std::to_string(digit);
      // Other buttons pass a text id as label; a numeral needs no translation, so the label is
      // left empty here and the digit is written straight into its text below.
      engine::Button* b = key(name, "", {(column - 1) * 210.0f, 70.0f - row * 100.0f},
                              [digit](AgeVerification& g) { g.PressDigit(digit); }, name);
      b->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->SetText(std::to_string(digit));
      b->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->SetFontSize(44);
    }
    // Delete and Exit are placed by hand at y -230, which is row 3 of the loop (70 - 3 * 100), to
    // the left and right of the 0. A change to the row spacing must be made here as well.
    key("Button_Del", "AgeVerification_Delete", {-210, -230}, [](AgeVerification& g) { g.OnPressDelete(); }, "Button_Del");
    key("Button_X", "Popup_Close", {210, -230}, [](AgeVerification& g) { g.OnPressExit(); }, "Button_X");
  });
}

// The time-up popup (no close button), the way to the corner and the permission instructions.
void RegisterParentsPopupTemplates() {
  // Puts the buttons' centres 90 units above the body's lower edge. The builders copy the value,
  // since they can run after this function has returned.
  const float buttonY = -cBodySize.y * 0.5f + 90;
  engine::TemplateCatalog::Register("PopUps/PopupTimeOut", [buttonY](engine::GameObject& root) {
    auto* popup = root.AddComponent<TimeOutPopUp>();
    engine::RectTransform& body = BuildAnimatedShell(root, *popup, cBodySize);
    Heading(body, "TimeOut_Title");
    AddText(body, "Text", "TimeOut_Text", 32, {0, 30}, {cBodySize.x - 120, 200});
    engine::Handle<TimeOutPopUp> self(popup);
    engine::Button& b = AddButton(body, "TimeOutParentsCornerButton", "ParentsCorner_Button", {0, buttonY}, [self] {
      if (TimeOutPopUp* p = self.Get()) p->OnClickParentsCorner();
    }, "OnClickParentsCorner");
    // Button and label are sized separately; the label stays 20 units narrower, which keeps the
    // text off the button's edges.
    b.gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({360, 90});
    b.transform().Find("Label")->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({340, 90});
  });
  engine::TemplateCatalog::Register("PopUps/PopupGoToParentsCorner", [buttonY](engine::GameObject& root) {
    auto* popup = root.AddComponent<GoToParentsCornerPopUp>();
    engine::RectTransform& body = BuildAnimatedShell(root, *popup, cBodySize);
    Heading(body, "GoToParentsCorner_Title");
    AddText(body, "Text", "GoToParentsCorner_Text", 32, {0, 30}, {cBodySize.x - 120, 200});
    engine::Handle<GoToParentsCornerPopUp> self(popup);
    // At 300 wide and centred on -170 it spans -320 to -20, leaving the right half to the close
    // button. A wider button or a longer label has to keep clear of that one.
    engine::Button& go = AddButton(body, "GoToParentsCornerButton", "ParentsCorner_Button", {-170, buttonY}, [self] {
      if (GoToParentsCornerPopUp* p = self.Get()) p->GoToParentsCorner();
    }, "GoToParentsCorner");
    go.gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({300, 90});
    go.transform().Find("Label")->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({290, 90});
    AddButton(body, "CloseButton", "Popup_Close", {190, buttonY}, [self] {
      if (GoToParentsCornerPopUp* p = self.Get()) p->ClosePopUp();
    }, "ClosePopUp");
  });
  engine::TemplateCatalog::Register("PopUps/PopupPhotoPermissions", [buttonY](engine::GameObject& root) {
    auto* popup = root.AddComponent<PhotoPermissionsPopUp>();
    engine::RectTransform& body = BuildAnimatedShell(root, *popup, cBodySize);
    Heading(body, "PhotoPermissions_Title");
    // Built without a text id; the popup reaches the text through _PopUpText.
    popup->_PopUpText = &AddText(body, "PopUpText", "", 28, {0, 30}, {cBodySize.x - 120, 220});
    engine::Handle<PhotoPermissionsPopUp> self(popup);
    AddButton(body, "CloseButton", "Popup_OK", {0, buttonY}, [self] {
      if (PhotoPermissionsPopUp* p = self.Get()) p->ClosePopUp();
    }, "ClosePopUp");
  });
}

// The onboarding's line of guidance: a band low on the screen that leaves the world in view and
// lets touches through to it, since the child is invited to tap the ground.
void RegisterOnBoardingTextTemplate() {
  engine::TemplateCatalog::Register("PopUps/PopupOnBoardingText", [](engine::GameObject& root) {
    constexpr engine::Vector2 kSize{820, 170};
    auto* popup = root.AddComponent<OnBoardingTextPopUp>();
    engine::RectTransform& body = BuildAnimatedShell(root, *popup, kSize);
    // Moves the whole band below the middle of the screen.
    body.SetAnchoredPosition({0, -230});
    // Both settings are needed: zero alpha only makes the blocker invisible, and an invisible
    // image can still catch touches until it stops being a raycast target.
    if (engine::Transform* blocker = root.transform().Find("InputBlocker")) {
      auto* image = blocker->gameObject().GetComponent<engine::Image>();
      image->SetColor(engine::Color(1, 1, 1, 0));
      image->SetRaycastTarget(false);
    }
    // Stays empty until SetUpText fills it, with a margin of 30 units at each side and 15 above
    // and below.
    popup->_Text = &AddText(body, "OnBoardingText", "", 48, {0, 0}, {kSize.x - 60, kSize.y - 30});
  });
}

}  // namespace

// The three helpers cover five templates; the sixth, for downloads, is registered right here.
void RegisterFrontEndPopupTemplates() {
  using namespace PopupTemplates;
  RegisterAgeVerificationTemplate();
  RegisterParentsPopupTemplates();
  RegisterOnBoardingTextTemplate();
  engine::TemplateCatalog::Register("PopUps/PopupDownloadingAssetBundle", [](engine::GameObject& root) {
    auto* popup = root.AddComponent<DownloadingAssetBundlePopup>();
    engine::RectTransform& body = BuildAnimatedShell(root, *popup, cBodySize);
    Heading(body, "DownloadingAssetBundle_Title");
    // Empty while the download runs; ShowErrorCode fills it after a failure.
    popup->_ErrorText = &AddText(body, "ErrorText", "", 32, {0, 0}, {cBodySize.x - 100, 120});
    engine::Handle<DownloadingAssetBundlePopup> self(popup);
    // The same height as buttonY gives the parents' popups, worked out again because that value is
    // local to their function.
    AddButton(body, "CloseButton", "Popup_Close", {0, -cBodySize.y * 0.5f + 90}, [self] {
      if (DownloadingAssetBundlePopup* p = self.Get()) p->Hide();
    }, "Hide");
  });
}

}  // namespace OmrikVault
