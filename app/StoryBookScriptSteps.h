#pragma once
// The reader's script step: `context Storybook REALM|BOOK` opens a realm's book (the realm made
// current) or a downloadable title (the current realm Hub and the title handed over as the main
// menu's read button does), then changes to the Storybook context. `expect spread N`: the open
// book rests at paper N.
namespace zorbel {

void RegisterStoryBookScriptSteps();

}  // namespace zorbel
