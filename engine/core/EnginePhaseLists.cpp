// The per-frame lists. Each holds only components that can run (started, enabled, active, not
// marked), in the order they were first enabled, so a phase is a bare loop of virtual calls.
// A component that stops running mid-phase is replaced by a stand-in that does nothing; one
// that starts running waits; both changes are applied at the next phase boundary.
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void ReportHook(const Component* c, const char* hook) {
  Log::CaughtException(std::string(hook) + " of '" + (c ? std::string(c->name()) : std::string("?")) + "'");
}

// Takes the place of a removed entry until its list is applied; every hook is empty.
struct StandIn final : Component {};

}  // namespace

std::unique_ptr<Component> Engine::MakeStandIn() { return std::make_unique<StandIn>(); }

void Engine::Activate(Component& c) {
  if (c.listOrder_ == 0) c.listOrder_ = nextListOrder_++;
  if (!c.started_) {
    if (c.startSlot_ < 0) {
      c.startQueued_ = true;
      c.startSlot_ = static_cast<int>(starts_.size());
      starts_.push_back(&c);
    }
    return;
  }
  Enlist(c);
}

void Engine::Enlist(Component& c) {
  for (PhaseList* list : {&updates_, &lateUpdates_, &fixedUpdates_}) {
    int& slot = c.*(list->slot);
    if ((c.hooks_ & list->hook) && slot == -1) {
      slot = -2;
      list->joining.push_back(&c);
    }
  }
}

void Engine::Unlist(Component& c) {
  if (c.startSlot_ >= 0) {
    if (static_cast<std::size_t>(c.startSlot_) < starts_.size() && starts_[c.startSlot_] == &c)
      starts_[c.startSlot_] = nullptr;
    c.startSlot_ = -1;
  }
  c.startQueued_ = false;
  for (PhaseList* list : {&updates_, &lateUpdates_, &fixedUpdates_}) {
    int& slot = c.*(list->slot);
    if (slot >= 0) {
      list->items[static_cast<std::size_t>(slot)] = standIn_.get();
      ++list->standIns;
    }
    slot = -1;  // a waiting entry is dropped when the list is applied
  }
}

void Engine::Forget(Component& c) {
  // The component is being freed: no list may keep its address, not even a waiting entry.
  bool joining = c.updateSlot_ == -2 || c.lateUpdateSlot_ == -2 || c.fixedUpdateSlot_ == -2;
  Unlist(c);
  if (joining)
    for (PhaseList* list : {&updates_, &lateUpdates_, &fixedUpdates_}) std::erase(list->joining, &c);
}

void Engine::Apply(PhaseList& list) {
  if (list.standIns == 0 && list.joining.empty()) return;
  auto EarlierInList = [](const Component* a, const Component* b) { return a->listOrder_ < b->listOrder_; };
  auto& items = list.items;
  std::size_t firstChanged = items.size();
  if (list.standIns > 0) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < items.size(); ++r) {
      Component* c = items[r];
      if (c == standIn_.get()) continue;
      if (w != r) {
        if (firstChanged > w) firstChanged = w;
        items[w] = c;
      }
      ++w;
    }
    items.resize(w);
    if (firstChanged > w) firstChanged = w;
    list.standIns = 0;
  }
  if (!list.joining.empty()) {
    auto& joining = list.joining;
    std::erase_if(joining, [&](Component* c) { return c->*(list.slot) != -2; });
    std::sort(joining.begin(), joining.end(), EarlierInList);
    joining.erase(std::unique(joining.begin(), joining.end()), joining.end());
    if (!joining.empty()) {
      if (items.empty() || EarlierInList(items.back(), joining.front())) {
        if (firstChanged > items.size()) firstChanged = items.size();
        items.insert(items.end(), joining.begin(), joining.end());
      } else {
        // Merged back into their places.
        auto at = std::upper_bound(items.begin(), items.end(), joining.front(), EarlierInList);
        std::size_t from = static_cast<std::size_t>(at - items.begin());
        if (firstChanged > from) firstChanged = from;
        mergeScratch_.clear();
        std::merge(items.begin() + static_cast<std::ptrdiff_t>(from), items.end(), joining.begin(), joining.end(),
                   std::back_inserter(mergeScratch_), EarlierInList);
        items.resize(from);
        items.insert(items.end(), mergeScratch_.begin(), mergeScratch_.end());
      }
      joining.clear();
    }
  }
  for (std::size_t i = firstChanged; i < items.size(); ++i) items[i]->*(list.slot) = static_cast<int>(i);
}

void Engine::ApplyAll() {
  Apply(updates_);
  Apply(lateUpdates_);
  Apply(fixedUpdates_);
  std::erase(starts_, nullptr);
  for (std::size_t i = 0; i < starts_.size(); ++i) starts_[i]->startSlot_ = static_cast<int>(i);
}

void Engine::RunStarts() {
  // Each runs just before its component's first per-frame call; then it joins the lists.
  const std::size_t count = starts_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = starts_[i];
    if (!c) continue;
    starts_[i] = nullptr;
    c->startSlot_ = -1;
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    try {
      c->Start();
    } catch (...) {
      ReportHook(c, "Start");
    }
    if (c->enabledCalled_ && c->isActiveAndEnabled()) Enlist(*c);
  }
  if (count > 0) {
    std::erase(starts_, nullptr);
    for (std::size_t i = 0; i < starts_.size(); ++i) starts_[i]->startSlot_ = static_cast<int>(i);
  }
}

namespace {
// A phase over a list: no check per entry, and an exception costs nothing until one is thrown.
template <class Call>
void WalkList(Component* const* items, std::size_t n, const char* hook, Call call) {
  std::size_t i = 0;
  Component* current = nullptr;
  while (i < n) {
    try {
      for (; i < n; ++i) {
        current = items[i];
        call(current);
      }
    } catch (...) {
      ReportHook(current, hook);
      ++i;
    }
  }
}
}  // namespace

void Engine::RunUpdates() {
  Apply(updates_);
  WalkList(updates_.items.data(), updates_.items.size(), "Update", [](Component* c) { c->Update(); });
}

void Engine::RunLateUpdates() {
  Apply(lateUpdates_);
  WalkList(lateUpdates_.items.data(), lateUpdates_.items.size(), "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void Engine::RunFixedUpdates() {
  Apply(fixedUpdates_);
  WalkList(fixedUpdates_.items.data(), fixedUpdates_.items.size(), "FixedUpdate",
           [](Component* c) { c->FixedUpdate(); });
}

}  // namespace engine
