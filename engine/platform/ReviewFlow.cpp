/*
 * Answers review requests and launches from one process-wide state, which holds the preset error
 * codes, the ticket counter and the log of calls that tests read back.
 */
#include "engine/platform/ReviewFlow.h"

#include <utility>

namespace engine {
namespace {

struct FlowState {
  int requestError = 0;
  int launchError = 0;
  std::uint64_t lastTicket = 0;
  std::vector<ReviewFlow::Call> calls;
};

FlowState& State() {
  static FlowState state;
  return state;
}

}  // namespace

ReviewFlowOperationPtr ReviewFlow::RequestReviewFlow() {
  FlowState& s = State();
  auto op = std::make_shared<ReviewFlowOperation>();
  op->errorCode_ = s.requestError;
  // Counting up first makes the first id 1, apart from a default ticket's 0. A failed request uses
  // up no number.
  if (s.requestError == 0) op->ticket_ = ReviewFlowTicket{++s.lastTicket};
  s.calls.push_back({Call::Kind::Request, false});
  op->Complete();
  return op;
}

ReviewFlowOperationPtr ReviewFlow::LaunchReviewFlow(const std::optional<ReviewFlowTicket>& ticket) {
  FlowState& s = State();
  auto op = std::make_shared<ReviewFlowOperation>();
  op->errorCode_ = s.launchError;
  // The ticket's id is not checked; only its presence is logged.
  s.calls.push_back({Call::Kind::Launch, ticket.has_value()});
  op->Complete();
  return op;
}

void ReviewFlow::SetRequestErrorCode(int code) { State().requestError = code; }
void ReviewFlow::SetLaunchErrorCode(int code) { State().launchError = code; }
// A reference to the live log: later calls extend it and Reset empties it.
const std::vector<ReviewFlow::Call>& ReviewFlow::Calls() { return State().calls; }

int ReviewFlow::LaunchCount() {
  int n = 0;
  for (const Call& c : State().calls) n += c.kind == Call::Kind::Launch;
  return n;
}

void ReviewFlow::Reset() {
  FlowState& s = State();
  // lastTicket is left alone, so ids do not repeat after a reset.
  s.requestError = s.launchError = 0;
  s.calls.clear();
}

}  // namespace engine
