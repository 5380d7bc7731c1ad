/*
 * Drives SDL's game-controller subsystem and forwards what it reports to PadKeys. Poll drains
 * SDL's event queue. Device additions open the controller, keyed by its joystick instance id, and
 * attach it to PadKeys with the mapping the options keep for its GUID or name. Removals close and
 * detach it, and button and left-stick axis events go to PadKeys under the same instance id. Remap
 * and Rumble walk the same open_ map, and nothing is opened if the subsystem failed to start.
 */
#include "pad/sdl/sdl_pads.h"

#include <SDL.h>

#include <array>
#include <optional>

namespace pad {
namespace {

// SDL's buttons that the game listens to (the guide button belongs to the desktop).
std::optional<Input> InputOf(Uint8 button) {
  // Twelve of SDL's buttons map here; any other button, the guide button among them, yields
  // nothing and Poll drops it.
  static constexpr std::array<std::pair<SDL_GameControllerButton, Input>, 12> kButtons{{
      {SDL_CONTROLLER_BUTTON_A, Input::A},
      {SDL_CONTROLLER_BUTTON_B, Input::B},
      {SDL_CONTROLLER_BUTTON_X, Input::X},
      {SDL_CONTROLLER_BUTTON_Y, Input::Y},
      {SDL_CONTROLLER_BUTTON_BACK, Input::Back},
      {SDL_CONTROLLER_BUTTON_START, Input::Start},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Input::LeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Input::RightShoulder},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Input::DpadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Input::DpadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Input::DpadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Input::DpadRight},
  }};
  for (const auto& [sdl, input] : kButtons)
    if (sdl == button) return input;
  return std::nullopt;
}

}  // namespace

SdlPads::SdlPads() {
  // The program keeps Ctrl+C and its own stop handlers; pads keep playing while a box of
  // another program or the window manager has the focus for a moment.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // SDL_InitSubSystem returns 0 on success; otherwise Poll returns at once and no pad is ever
  // opened.
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlPads::~SdlPads() {
  for (const auto& [instance, pad] : open_) SDL_GameControllerClose(pad.Controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Poll(PadKeys& keys, const PadOptions& options) {
  if (!started_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      // For this event SDL's which is a device index, not an instance id, so Added must open the
      // controller to learn the id that later events carry.
      case SDL_CONTROLLERDEVICEADDED: Added(e.cdevice.which, keys, options); break;
      case SDL_CONTROLLERDEVICEREMOVED: Removed(e.cdevice.which, keys); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const std::optional<Input> input = InputOf(e.cbutton.button))
          keys.Input(e.cbutton.which, *input, e.cbutton.state == SDL_PRESSED);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) keys.StickX(e.caxis.which, e.caxis.value);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) keys.StickY(e.caxis.which, e.caxis.value);
        break;
      default: break;
    }
  }
}

void SdlPads::Added(int deviceIndex, PadKeys& keys, const PadOptions& options) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
  const int instance = SDL_JoystickInstanceID(joystick);
  if (open_.count(instance) != 0) {  // told twice: at start SDL announces every pad again
    SDL_GameControllerClose(controller);
    return;
  }
  std::array<char, 33> guid{};
  // 33 bytes: SDL writes the GUID as 32 hex characters plus the terminating null.
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid.data(), int(guid.size()));
  const char* name = SDL_GameControllerName(controller);
  // The GUID and name are copied into strings before MappingFor reads them; a controller without a
  // name gets the empty string, which MappingFor skips.
  const Open& pad = open_[instance] = {controller, {guid.data(), name ? name : ""}};
  keys.Attach(instance, options.MappingFor(pad.Is.Guid, pad.Is.Name));
}

void SdlPads::Removed(int instance, PadKeys& keys) {
  const auto it = open_.find(instance);
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second.Controller);
  open_.erase(it);
  keys.Detach(instance);
}

const SdlPads::Model* SdlPads::ModelOf(int instance) const {
  const auto it = open_.find(instance);
  return it == open_.end() ? nullptr : &it->second.Is;
}

std::vector<SdlPads::Model> SdlPads::Models() const {
  std::vector<Model> models;
  for (const auto& [instance, pad] : open_) models.push_back(pad.Is);
  return models;
}

void SdlPads::Remap(PadKeys& keys, const PadOptions& options) const {
  for (const auto& [instance, pad] : open_) keys.Remap(instance, options.MappingFor(pad.Is.Guid, pad.Is.Name));
}

void SdlPads::Rumble(int ms, int strength) {
  // The one strength drives both the low- and high-frequency motors.
  const Uint16 s = static_cast<Uint16>(strength);
  for (const auto& [instance, pad] : open_)
    if (SDL_GameControllerHasRumble(pad.Controller)) SDL_GameControllerRumble(pad.Controller, s, s, Uint32(ms));
}

}  // namespace pad
