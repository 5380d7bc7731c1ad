#pragma once
// The pads SDL's game-controller subsystem finds, fed into PadKeys: every pad SDL has a
// mapping for (its built-in community database, plus SDL_GAMECONTROLLERCONFIG and
// SDL_GAMECONTROLLERCONFIG_FILE), plugged in before or during the game. Only that subsystem
// is started: no SDL window, no signal handlers, events also while another program has the
// keyboard focus. Without any joystick device (a container) it starts and finds nothing.

#include <map>
#include <string>
#include <vector>

#include "pad/options.h"
#include "pad/pad_keys.h"

typedef struct _SDL_GameController SDL_GameController;

namespace pad {

class SdlPads {
 public:
  // What a pad is: the GUID of its model as SDL writes it, and its name.
  struct Model {
    std::string Guid;
    std::string Name;
  };

  SdlPads();
  ~SdlPads();
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // SDL's subsystem could not start: nothing is ever found.
  bool Dead() const { return !started_; }
  int Count() const { return static_cast<int>(open_.size()); }

  // Takes every event SDL has collected since the last call and turns it into keys.
  void Poll(PadKeys& keys, const PadOptions& options);

  // The model of an open pad by SDL's instance id, nullptr for none; the models of all.
  const Model* ModelOf(int instance) const;
  std::vector<Model> Models() const;
  // Every open pad plays with the mapping `options` keep for its model from now on.
  void Remap(PadKeys& keys, const PadOptions& options) const;

  // A rumble of `ms` milliseconds at `strength` (0..65535) on every pad that can.
  void Rumble(int ms, int strength);

 private:
  void Added(int deviceIndex, PadKeys& keys, const PadOptions& options);
  void Removed(int instance, PadKeys& keys);

  bool started_ = false;
  struct Open {
    SDL_GameController* Controller = nullptr;
    Model Is;
  };
  std::map<int, Open> open_;  // by SDL's joystick instance id
};

}  // namespace pad
