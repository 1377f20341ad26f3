#pragma once
// The credits roll: lines rise from the bottom of the roll's rectangle at `speed` units a second,
// each fading in once it has risen by its own height and fading out so that the fade ends as it
// has risen by the roll's height; it is destroyed 0.1 s later. The next line starts when the one
// before has risen by its own height, so lines follow without gaps whatever their heights.
#include <array>
#include <deque>
#include <vector>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "frontend/credits/CreditLine.h"

namespace OmrikVault {

class Credits;

// A line on the roll; the kinds differ in what they fill and fade.
class CreditLineInstance : public engine::Component {
 public:
  float speed = 0;
  float fadeTime = 0;
  engine::Vector2 pos;
  engine::RectTransform* rect = nullptr;
  bool nextLine = false;

  virtual void setVisual(const std::string& data, const std::string& data2);
  virtual void fadeIn(float time) { FadeTo(1, time); }
  virtual void fadeOut(float time) { FadeTo(0, time); }

  void go(const std::string& data, const std::string& data2, int height, float speed, float fadeTime);
  void Update() override;
  void destroy();

  Credits* roll = nullptr;

 protected:
  // The graphics that fade: the texts of the line (the picture of a picture line).
  virtual void Faded(std::vector<engine::Graphic*>& out);

 private:
  void FadeTo(float alpha, float time);
  engine::Routine Schedule(int height);

  std::vector<engine::Graphic*> mGraphics;  // found once, when the line starts
  float mFadeFrom = 0, mFadeTo = 0, mFadeLength = 0, mFadeElapsed = 0;
  bool mFading = false;
};

class CreditLineInstanceTitle : public CreditLineInstance {};
class CreditLineInstanceSingleColumn : public CreditLineInstance {};
class CreditLineInstanceTwoColumns : public CreditLineInstance {
 public:
  void setVisual(const std::string& data, const std::string& data2) override;
};
class CreditLineInstanceImage : public CreditLineInstance {
 public:
  void setVisual(const std::string& data, const std::string& data2) override;

 protected:
  void Faded(std::vector<engine::Graphic*>& out) override;
};
class CreditLineInstanceSpace : public CreditLineInstance {
 public:
  void setVisual(const std::string&, const std::string&) override {}
  void fadeIn(float) override {}
  void fadeOut(float) override {}
};

class Credits : public engine::Component {
 public:
  using CreditsEndListener = std::function<void(Credits&)>;

  std::string creditsFile = "XML/Credits";
  bool playOnAwake = true;
  int speed = 100;
  float fadeTime = 1.0f;
  // The template of each kind, by CreditType.
  std::array<std::string, 5> lineTemplates;

  bool started = false;
  std::deque<CreditLine> lines;
  int height = 0;
  int count = 0;
  engine::Event<Credits&> endListeners;

  static Credits* getInstance() { return _instance; }

  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance == this) _instance = nullptr;
  }
  void Start() override {
    if (playOnAwake) beginCredits();
  }

  void beginCredits();
  // Starts the roll on these lines instead of the file's.
  void beginCredits(std::vector<CreditLine> fromLines);
  void spawnNext();
  void ClearAllLinesAndStop();
  void callbackDeleted();

 private:
  static inline Credits* _instance = nullptr;
};

// The credits scene's back button: closes the roll, the parents' corner is there again.
class CreditsHandler : public engine::Component {
 public:
  void OnClickBack();
};

}  // namespace OmrikVault
