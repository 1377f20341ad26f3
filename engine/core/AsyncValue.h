#pragma once
// An asynchronous operation that ends with a value, or with a failure and its reason: what a
// request chain hands back to the routines that await it.
//
//   auto op = std::make_shared<engine::AsyncValue<int>>();
//   ... later: op->Resolve(42);            // or op->Fail("why")
//   co_await op;  if (!op->failed()) Use(op->value());
#include <memory>
#include <string>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

template <class T>
class AsyncValue : public AsyncOperation {
 public:
  const T& value() const { return value_; }
  T& value() { return value_; }
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }

  // The first of Resolve and Fail wins; later calls are ignored.
  void Resolve(T value) {
    if (isDone()) return;
    value_ = std::move(value);
    Complete();
  }
  void Fail(std::string reason) {
    if (isDone()) return;
    failed_ = true;
    failure_ = std::move(reason);
    Complete();
  }

 private:
  T value_{};
  bool failed_ = false;
  std::string failure_;
};

template <class T>
using AsyncValuePtr = std::shared_ptr<AsyncValue<T>>;

// Fails the operation with the reason if it has not ended when this goes out of scope: put one
// in a routine that must resolve an operation, so a routine stopped mid-way (its owner destroyed)
// still ends what it promised.
template <class T>
struct FailUnlessEnded {
  AsyncValuePtr<T> op;
  std::string reason;
  ~FailUnlessEnded() {
    if (op && !op->isDone()) op->Fail(reason);
  }
};

}  // namespace engine
