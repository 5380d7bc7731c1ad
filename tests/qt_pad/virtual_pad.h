#pragma once
// A pad made of SDL's virtual joysticks: it reports itself as a game controller, so SDL
// gives it the standard mapping (button i is SDL's controller button i), and it notes every
// rumble asked of it. SDL applies what is set here at its next poll, as with a real pad.

#include <SDL.h>

#include <vector>

class VirtualPad {
 public:
  explicit VirtualPad(const char* name = "Brixa Testpad") {
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = name;
    d.userdata = this;
    d.Rumble = [](void* self, Uint16 low, Uint16 high) {
      static_cast<VirtualPad*>(self)->Rumbles.push_back(low > high ? low : high);
      return 0;
    };
    const int device = SDL_JoystickAttachVirtualEx(&d);
    if (device >= 0) joystick_ = SDL_JoystickOpen(device);
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }

  void Button(SDL_GameControllerButton b, bool down) {
    if (joystick_) SDL_JoystickSetVirtualButton(joystick_, b, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Axis(SDL_GameControllerAxis a, int value) {
    if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, a, Sint16(value));
  }

  // Pulled out: SDL tells the pad gone at its next poll.
  void Unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }

  std::vector<int> Rumbles;  // the strength of every rumble, in order

 private:
  SDL_Joystick* joystick_ = nullptr;
};
