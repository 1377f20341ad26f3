#pragma once
// The templates of the language popup: "PopUps/PopupChangeLanguage" (heading, a column of rows of
// language buttons, a confirm button), its row and its language button.
#include <string_view>

namespace OmrikVault {

inline constexpr std::string_view cChangeLanguagePopup = "PopUps/PopupChangeLanguage";
inline constexpr std::string_view cChangeLanguageRow = "PopUps/ChangeLanguage/Row";
inline constexpr std::string_view cChangeLanguageButton = "PopUps/ChangeLanguage/Button";

void RegisterLanguagePopupTemplate();

}  // namespace OmrikVault
