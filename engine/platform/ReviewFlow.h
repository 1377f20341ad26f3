#pragma once
// The app store's in-app review service. This platform has no store, so the service is a
// stand-in: both operations record what was asked and complete at once, with the error code a
// test set beforehand (0, no error, unless set). Whether a
// prompt would be shown, and how often, is the store's business; here nothing is shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

// A ticket for one launch of the review flow.
struct ReviewFlowTicket {
  std::uint64_t id = 0;
};

class ReviewFlowOperation : public AsyncOperation {
 public:
  int errorCode() const { return errorCode_; }
  // The ticket of a request that ended without error.
  const std::optional<ReviewFlowTicket>& ticket() const { return ticket_; }

 private:
  friend class ReviewFlow;
  int errorCode_ = 0;
  std::optional<ReviewFlowTicket> ticket_;
};

using ReviewFlowOperationPtr = std::shared_ptr<ReviewFlowOperation>;

class ReviewFlow {
 public:
  struct Call {
    enum class Kind { Request, Launch } kind;
    // For a launch: whether a ticket came with it.
    bool withTicket = false;
  };

  static ReviewFlowOperationPtr RequestReviewFlow();
  static ReviewFlowOperationPtr LaunchReviewFlow(const std::optional<ReviewFlowTicket>& ticket);

  // What the next requests and launches end with (0: no error).
  static void SetRequestErrorCode(int code);
  static void SetLaunchErrorCode(int code);

  static const std::vector<Call>& Calls();
  static int LaunchCount();
  static void Reset();
};

}  // namespace engine
