/*
 * Loads the word-search table and strips a grid's text down to its letters, so spaces and line
 * breaks do not count towards its size.
 */
#include "minigames/creative/wordsearch/WordSearchDataHandler.h"

#include <cctype>

#include "minigames/shared/MinigameTables.h"

namespace OmrikVault {

std::optional<WordSearchTable> WordSearchDataHandler::LoadData() {
  return LoadMinigameTable<WordSearchTable>(BackgroundLoadPath);
}

std::string WordSearchDataHandler::LettersOf(std::string_view grid) {
  std::string letters;
  for (char c : grid)
    if (std::isalpha(static_cast<unsigned char>(c))) letters.push_back(c);
  return letters;
}

}  // namespace OmrikVault
