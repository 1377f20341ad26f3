#pragma once

namespace OmrikVault {

// The scene "DotToDotGame" and its templates: the gallery, the level, the gallery tile, the star
// and a picture per realm and id ("DotToDot/Images/<realm>/<id>", laid out from
// "DotToDot/Images/Layouts").
void RegisterDotToDotGameScene();

}  // namespace OmrikVault
