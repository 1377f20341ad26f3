#pragma once
namespace zorbel {
// `open-painting PICTURE`: the canvas opened on a picture as the gallery hands it over;
// `expect painting PICTURE N`: the picture's painting file holds N strokes.
void RegisterPaintingScriptSteps();
}  // namespace zorbel
