#pragma once
// A stack of fixed capacity that drops its oldest entry when a push would overflow it.
// Enumeration runs from the top (newest) to the bottom (oldest).
#include <cstdint>
#include <list>
#include <stdexcept>

namespace OmrikVault::Collections::Generic {

template <class T>
class MaxStack {
 public:
  explicit MaxStack(std::uint32_t maxSize) : mLimit(maxSize < 1 ? 1 : maxSize) {}

  void Push(T value) {
    if (mList.size() == mLimit) mList.pop_back();
    mList.push_front(std::move(value));
  }

  T Pop() {
    if (mList.empty()) throw std::logic_error("The Stack is empty");
    T top = std::move(mList.front());
    mList.pop_front();
    return top;
  }

  const T& Peek() const {
    if (mList.empty()) throw std::logic_error("The Stack is empty");
    return mList.front();
  }

  void Clear() { mList.clear(); }
  int Count() const { return static_cast<int>(mList.size()); }
  std::uint32_t Limit() const { return mLimit; }

  bool IsTop(const T& value) const { return !mList.empty() && mList.front() == value; }

  bool Contains(const T& value) const {
    for (const T& v : mList)
      if (v == value) return true;
    return false;
  }

  auto begin() const { return mList.begin(); }
  auto end() const { return mList.end(); }

 private:
  std::uint32_t mLimit;
  std::list<T> mList;
};

}  // namespace OmrikVault::Collections::Generic
