#pragma once
// The animated surfaces of the deadly tiles: water alternates between two frames, fire
// cycles through three, one frame a tick.

namespace game {

class TFormBrixa;

class Surfaces {
 public:
  explicit Surfaces(TFormBrixa& form) : f_(form) {}
  Surfaces(const Surfaces&) = delete;
  Surfaces& operator=(const Surfaces&) = delete;

  void AnimateWater();
  void AnimateFire();

 private:
  TFormBrixa& f_;
};

}  // namespace game
