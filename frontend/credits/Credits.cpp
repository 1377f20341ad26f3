/*
 * Plays the queue of credit lines as moving objects. beginCredits fills the queue and starts the
 * first line; spawnNext instantiates a line's template and calls go, and the line's Update asks
 * the roll for the next one. Meanwhile a routine on the line times its fades and its removal. The
 * roll's count holds the lines not yet gone, queued or on screen, and the end listeners are
 * invoked when it falls to zero.
 */
#include "frontend/credits/Credits.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/startup/OmrikSceneManager.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {

// --- a line ----------------------------------------------------------------------------------

void CreditLineInstance::Faded(std::vector<engine::Graphic*>& out) {
  // Searches inactive children too, and appends to the list without clearing it.
  std::vector<engine::Text*> texts;
  gameObject().GetComponentsInChildren(texts, true);
  out.insert(out.end(), texts.begin(), texts.end());
}

void CreditLineInstance::setVisual(const std::string& data, const std::string&) {
  if (auto* text = gameObject().GetComponentInChildren<engine::Text>(true)) text->SetText(data);
}

void CreditLineInstanceTwoColumns::setVisual(const std::string& data, const std::string& data2) {
  // The children are found by name, so the template has to call them "header" and "text"; a
  // missing one is skipped.
  engine::Transform* header = transform().Find("header");
  engine::Transform* text = transform().Find("text");
  if (header)
    if (auto* t = header->gameObject().GetComponent<engine::Text>()) t->SetText(data);
  if (text)
    if (auto* t = text->gameObject().GetComponent<engine::Text>()) t->SetText(data2);
}

void CreditLineInstanceImage::setVisual(const std::string& data, const std::string&) {
  auto* image = gameObject().GetComponentInChildren<engine::Image>(true);
  std::optional<std::string> file = engine::Resources::FilePath(data + ".png");
  if (!image || !file) return;  // the template's picture and size stay
  std::ifstream in(*file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  auto texture = engine::Texture2D::Create(data, 1, 1);
  // Data that cannot be decoded also leaves the template's picture in place.
  if (!texture->LoadImage(bytes.str())) return;
  image->SetSprite(engine::Sprite::Create(texture));
  if (auto* rt = gameObject().GetComponent<engine::RectTransform>())
    rt->SetSizeDelta({rt->sizeDelta().x, static_cast<float>(texture->height())});
}

void CreditLineInstanceImage::Faded(std::vector<engine::Graphic*>& out) {
  std::vector<engine::Image*> images;
  gameObject().GetComponentsInChildren(images, true);
  out.insert(out.end(), images.begin(), images.end());
}

void CreditLineInstance::FadeTo(float alpha, float time) {
  const std::vector<engine::Graphic*>& graphics = mGraphics;
  // The first graphic's alpha stands for all of them, as they fade together; a fade begun midway
  // continues from the present value.
  mFadeFrom = graphics.empty() ? alpha : graphics.front()->color().a;
  mFadeTo = alpha;
  mFadeLength = time;
  mFadeElapsed = 0;
  mFading = true;
  // A zero length applies at once, without waiting for an Update.
  if (time <= 0) {
    for (engine::Graphic* g : graphics) g->SetAlpha(alpha);
    mFading = false;
  }
}

// The order matters: the content is set before the graphics are collected and before the height is
// used for timing, and fadeOut(0) hides the line before it starts to move.
void CreditLineInstance::go(const std::string& data, const std::string& data2, int rollHeight, float v, float fade) {
  speed = v;
  fadeTime = std::clamp(fade, 0.0f, 10.0f);
  setVisual(data, data2);
  mGraphics.clear();
  Faded(mGraphics);
  fadeOut(0);
  rect = gameObject().GetComponent<engine::RectTransform>();
  pos = rect ? rect->anchoredPosition() : engine::Vector2();
  StartRoutine(Schedule(rollHeight), "Schedule");
}

engine::Routine CreditLineInstance::Schedule(int rollHeight) {
  const float own = rect ? rect->rect().height : 0;
  const double fadeInAt = speed > 0 ? own / speed : 0;
  const double fadeOutAt = speed > 0 ? (rollHeight - fadeTime * speed) / speed : 0;
  const double destroyAt = fadeOutAt + fadeTime + 0.1;
  // Three delayed calls from the line's start, in scaled game time.
  co_await engine::Seconds(fadeInAt);
  fadeIn(fadeTime);
  // The waits are differences between the absolute times above. A line taller than the roll can be
  // due to fade out before it has fully risen, so the difference is held at zero.
  co_await engine::Seconds(std::max(0.0, fadeOutAt - fadeInAt));
  fadeOut(fadeTime);
  co_await engine::Seconds(std::max(0.0, destroyAt - std::max(fadeInAt, fadeOutAt)));
  destroy();
}

void CreditLineInstance::Update() {
  const float dt = engine::Engine::Current()->time().deltaTime;
  pos.y += dt * speed;
  if (rect) rect->SetAnchoredPosition(pos);
  // nextLine makes this happen once per line; without it a new line would be spawned on each later
  // frame.
  if (!nextLine && rect && pos.y > rect->rect().height) {
    nextLine = true;
    if (roll) roll->spawnNext();
  }
  if (!mFading) return;
  mFadeElapsed += dt;
  const float t = mFadeLength > 0 ? std::min(1.0f, mFadeElapsed / mFadeLength) : 1.0f;
  for (engine::Graphic* g : mGraphics) g->SetAlpha(mFadeFrom + (mFadeTo - mFadeFrom) * t);
  if (t >= 1) mFading = false;
}

// A line leaves the count when it is removed, not when it is spawned, so the listeners hear of the
// end after the last line has gone. They are invoked while this object still exists.
void CreditLineInstance::destroy() {
  if (roll) {
    --roll->count;
    if (roll->count <= 0) roll->endListeners.Invoke(*roll);
  }
  engine::GameObject::Destroy(&gameObject());
}

// --- the roll --------------------------------------------------------------------------------

void Credits::beginCredits() {
  if (started) return;
  std::optional<std::string> text = engine::Resources::LoadText(creditsFile);
  if (!text) DebugUtils::LogError("Credits: no credits file {0}", creditsFile);
  std::string error;
  // Without a localisation manager the text id itself is shown.
  std::vector<CreditLine> read = CreditLine::Read(text.value_or(""), [](std::string_view id) {
    LocalizationManager* loc = LocalizationManager::Get();
    return loc ? loc->RequestText(id) : std::string(id);
  }, &error);
  // A missing file has been logged above, so the parse error of the empty text is not logged as
  // well.
  if (text && !error.empty()) DebugUtils::LogError("Credits: {0} cannot be read: {1}", creditsFile, error);
  beginCredits(std::move(read));
}

void Credits::beginCredits(std::vector<CreditLine> fromLines) {
  if (started) return;
  // Keeps the speed within 50 to 1000, which also keeps the divisions in Schedule away from zero.
  speed = std::clamp(speed, 50, 1000);
  auto* rt = gameObject().GetComponent<engine::RectTransform>();
  height = rt ? static_cast<int>(rt->rect().height) : 0;
  lines.assign(std::make_move_iterator(fromLines.begin()), std::make_move_iterator(fromLines.end()));
  started = true;
  // Set before the first spawn, because spawnNext lowers the count when a template is missing.
  count = static_cast<int>(lines.size());
  spawnNext();
}

void Credits::spawnNext() {
  if (lines.empty()) return;
  CreditLine line = std::move(lines.front());
  lines.pop_front();
  // Indexed by the enum's value, so the order of lineTemplates has to match CreditType.
  const std::string& path = lineTemplates[static_cast<std::size_t>(line.type)];
  engine::GameObject* object = engine::Engine::Current()->Instantiate(path, &transform());
  auto* instance = object ? object->GetComponent<CreditLineInstance>() : nullptr;
  if (!instance) {
    DebugUtils::LogError("Credits: no line template {0}", path);
    // The line that could not be made is counted as gone and the next one is tried; otherwise the
    // count would never reach zero and the roll would stop here.
    callbackDeleted();
    spawnNext();
    return;
  }
  instance->roll = this;
  instance->go(line.data, line.data2, height, static_cast<float>(speed), fadeTime);
}

void Credits::ClearAllLinesAndStop() {
  // Destroys the objects directly, not through the line's own destroy(), so this loop lowers no
  // count and invokes no end listener. With started cleared, beginCredits can run again; listeners
  // must be added anew.
  for (engine::Transform* child : transform().children()) engine::GameObject::Destroy(&child->gameObject());
  lines.clear();
  count = 0;
  endListeners.Clear();
  started = false;
}

void Credits::callbackDeleted() {
  --count;
  if (count <= 0) endListeners.Invoke(*this);
}

void CreditsHandler::OnClickBack() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->UnloadAdditiveScene(OmrikSceneManager::cCredits);
}

}  // namespace OmrikVault
