#pragma once
// A simple particle system: particles are born at the object's position at a rate per second
// while the system plays (or in bursts by Emit), fly in random directions of a cone around the
// object's forward axis at the start speed, fall with gravity (and, with external forces on,
// are pushed by the force fields they are in), and die after their lifetime.
// They are drawn as camera-facing squares of their size in their colour times the material's,
// blended over the scene. One emission cycle lasts `main.duration`; a looping system starts the
// next, a non-looping one stops emitting and stops once its last particle died.
//
// The simulation steps in the per-frame phase by the scaled frame time, with its own seeded
// random source, so a run is the same every time.
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct Particle {
  Vector3 position;  // world space
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color = Color::white;
};

class ParticleSystem : public Renderer {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    // Particles per world unit the object moves, born spread along the way it moved: sparks
    // behind something that flies. Setting it starts measuring from where the object is then.
    float rateOverDistance = 0.0f;
  };
  struct ShapeModule {
    float angle = 25.0f;  // degrees off the forward axis
    float radius = 0.0f;  // particles start this far around the position, at random
  };

  // Whether the live force fields push this system's particles, and how hard.
  struct ExternalForcesModule {
    bool enabled = false;
    float multiplier = 1.0f;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ExternalForcesModule externalForces;

  void Start() override;
  void Update() override;

  void Play();
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause();
  // Removes every living particle.
  void Clear() { particles_.clear(); }
  // Births `count` particles now (up to maxParticles).
  void Emit(int count) { EmitAt(transform().position(), count); }
  // The same from another point of the world (the shape's directions stay the object's).
  void EmitAt(Vector3 origin, int count);
  // Changes the distance rate and measures distance from the object's present position.
  void SetRateOverDistance(float perUnit);
  // Steps the simulation by `seconds` (the per-frame phase calls it with the frame time).
  void Simulate(float seconds);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  void SetRandomSeed(std::uint64_t seed) { random_.Seed(seed); }

 private:
  enum class State { Stopped, Playing, Paused };

  State state_ = State::Stopped;
  bool emitting_ = false;
  bool started_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  float distanceDebt_ = 0;
  bool hasLastPosition_ = false;
  Vector3 lastPosition_;
  std::vector<Particle> particles_;
  Random random_{0x9a271c1e};
};

}  // namespace engine
