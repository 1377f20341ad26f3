#pragma once
// The painting canvas "PaintingGame": it takes the picture chosen in the gallery, redraws its
// saved strokes, and writes the painting after every stroke, every undo, a confirmed clear and
// on the way back to the gallery.
#include <string>
#include <string_view>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace OmrikVault {

class PaintingGameLineHandler;
class PaintingGameColorHandler;
class PaintingGameSizeHandler;
class PaintingGameSerialization;
class PaintingGameZoomHandler;

class PaintingGameManager : public OmrikSingleton<PaintingGameManager> {
 public:
  static constexpr std::string_view kPicturesFolder = "PaintingGamePictures/";

  engine::Handle<PaintingGameLineHandler> LineHandler;
  engine::Handle<PaintingGameColorHandler> ColorHandler;
  engine::Handle<PaintingGameSizeHandler> SizeHandler;
  engine::Handle<PaintingGameSerialization> Serialization;
  engine::Handle<PaintingGameZoomHandler> ZoomHandler;
  engine::Handle<engine::Image> OverlayImage;
  engine::Handle<engine::Button> BackButton;
  int CurrentLevel = 0;
  ::RealmID RealmID = ::RealmID::Hub;

  void Awake() override;
  void Start() override;
  void Update() override { mTime += DeltaTime(); }

  // The picture's file name: the part of its path after the last "/".
  std::string FileName() const;
  const std::string& CurrentPath() const { return mCurrentPath; }
  // Hands the picture over without a gallery (tests, scripts).
  void SetPicture(std::string path, ::RealmID realm, int level = 0);

  bool Save();
  void Load();
  void OnClickClear();
  // Undoes the last stroke and writes the painting at once.
  void OnClickClearLast();
  // Clears every stroke and writes the painting at once (the confirmed clear).
  void ClearAndSave();
  void OnClickBack();
  float time() const { return mTime; }

 private:
  static float DeltaTime();
  float mTime = 0;
  std::string mCurrentPath;
};

}  // namespace OmrikVault
