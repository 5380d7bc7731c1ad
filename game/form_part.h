#pragma once
// A part of the game window with its own rules (the heroine, the projectiles, ...): it
// lives inside TFormBrixa as long as the window and reaches the shared state through it.

#include "ui/sound.h"

namespace game {

class TFormBrixa;

class FormPart {
 public:
  explicit FormPart(TFormBrixa& form) : f_(form) {}
  FormPart(const FormPart&) = delete;
  FormPart& operator=(const FormPart&) = delete;

 protected:
  ~FormPart() = default;

  // Tells the platform what just happened; headless the game stays silent.
  void Play(ui::Sound sound) const;

  TFormBrixa& f_;
};

}  // namespace game
