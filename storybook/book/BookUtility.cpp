/*
 * Shows, hides and places page objects for the book's layout; a page without a canvas group keeps
 * its look and input.
 */
#include "storybook/book/BookUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace OmrikVault {

void BookUtility::ShowPage(engine::Transform& page) {
  if (auto* group = page.gameObject().GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
  }
}

void BookUtility::HidePage(engine::Transform& page) {
  if (auto* group = page.gameObject().GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
  }
  // Done with or without a canvas group; a caller that needs another order sets the sibling index
  // afterwards.
  page.SetAsFirstSibling();
}

void BookUtility::CopyTransform(const engine::Transform& from, engine::Transform& to) {
  to.SetPosition(from.position());
  to.SetRotation(from.rotation());
  to.SetLocalScale(from.localScale());
}

}  // namespace OmrikVault
