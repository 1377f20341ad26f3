#pragma once
// Event arguments of the gesture recognisers. They are made on the stack for each raised event
// and handed to the handlers by reference.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

class GestureEventArgs {
 public:
  explicit GestureEventArgs(engine::Vector2 position) : m_position(position) {}
  // The screen position in pixels, z = 0.
  engine::Vector3 Position() const { return engine::Vector3(m_position.x, m_position.y, 0); }

  engine::Vector2 m_position;
};

class LongTouchEventArgs : public GestureEventArgs {
 public:
  LongTouchEventArgs(engine::Vector2 position, float startTime, float currentTime)
      : GestureEventArgs(position), mStartTime(startTime), mCurrentTime(currentTime) {}
  float StartTime() const { return mStartTime; }
  float CurrentTime() const { return mCurrentTime; }
  float Duration() const { return mCurrentTime - mStartTime; }

  float mStartTime;    // game time the press began
  float mCurrentTime;  // game time of this event
};

class PinchEventArgs {
 public:
  PinchEventArgs(engine::Vector2 positionOne, engine::Vector2 positionTwo, engine::Vector2 deltaOne,
                 engine::Vector2 deltaTwo)
      : m_positionOne(positionOne), m_positionTwo(positionTwo), m_deltapositionOne(deltaOne),
        m_deltapositionTwo(deltaTwo) {}
  engine::Vector2 PositionOne() const { return m_positionOne; }
  engine::Vector2 PositionTwo() const { return m_positionTwo; }
  engine::Vector2 DeltaPositionOne() const { return m_deltapositionOne; }
  engine::Vector2 DeltaPositionTwo() const { return m_deltapositionTwo; }

  engine::Vector2 m_positionOne;
  engine::Vector2 m_positionTwo;
  engine::Vector2 m_deltapositionOne;  // movement since the previous frame
  engine::Vector2 m_deltapositionTwo;
};

}  // namespace OmrikVault
