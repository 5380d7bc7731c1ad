#include "sound/recipes.h"

#include <array>

namespace sound {
namespace {

using W = Wave;
using S = ui::Sound;

// Envelopes shared by many layers: a percussive hit, a plucked note, a held tone.
constexpr Envelope kHit{.Attack = 0.001f, .Decay = 0.05f, .Sustain = 0, .Release = 0.0f};
constexpr Envelope kPluck{.Attack = 0.003f, .Decay = 0.12f, .Sustain = 0.25f, .Release = 0.08f};
constexpr Envelope kHeld{.Attack = 0.01f, .Decay = 0, .Sustain = 1, .Release = 0.05f};
constexpr Envelope kSteady{.Attack = 0, .Decay = 0, .Sustain = 1, .Release = 0};  // loops

constexpr Envelope Decaying(float seconds) { return {.Attack = 0.001f, .Decay = seconds, .Sustain = 0, .Release = 0}; }

// A note of an arpeggio or jingle; the highest overtones of a square are taken off, they
// only buzz.
constexpr Layer Note(W shape, float start, float length, float hz, float gain = 1, float duty = 0.5f) {
  return {.Shape = shape, .Start = start, .Length = length, .FromHz = hz, .ToHz = hz, .Gain = gain, .Env = kPluck,
          .Duty = duty, .LowPass = shape == W::Square ? 8 * hz : 0};
}

// Notes in Hz.
constexpr float C3 = 130.8f, C5 = 523.3f, E5 = 659.3f, G5 = 784.0f, A4 = 440.0f, Cs5 = 554.4f,
                A5 = 880.0f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f, C7 = 2093.0f, E7 = 2637.0f;

// The weapons: short and percussive, told apart by pitch and the colour of their noise.
constexpr Layer kPistol[] = {
    {.Shape = W::Noise, .Length = 0.09f, .FromHz = 48000, .ToHz = 48000, .Env = Decaying(0.09f), .LowPass = 7000, .HighPass = 900},
    {.Shape = W::Square, .Length = 0.06f, .FromHz = 900, .ToHz = 150, .Gain = 0.5f, .Env = Decaying(0.06f)},
};
// Silenced: a dull, short puff.
constexpr Layer kUzi[] = {
    {.Shape = W::Noise, .Length = 0.05f, .FromHz = 48000, .ToHz = 48000, .Env = Decaying(0.05f), .LowPass = 1400, .HighPass = 250},
    {.Shape = W::Sine, .Length = 0.04f, .FromHz = 320, .ToHz = 90, .Gain = 0.6f, .Env = Decaying(0.04f)},
};
// A sharp, bright crack with a longer ring.
constexpr Layer kRifle[] = {
    {.Shape = W::Noise, .Length = 0.16f, .FromHz = 48000, .ToHz = 48000, .Env = Decaying(0.16f), .HighPass = 2500},
    {.Shape = W::Saw, .Length = 0.08f, .FromHz = 2400, .ToHz = 600, .Gain = 0.4f, .Env = Decaying(0.08f)},
};
// A rising whoosh.
constexpr Layer kRocket[] = {
    {.Shape = W::Noise, .Length = 0.35f, .FromHz = 48000, .ToHz = 48000, .Env = {0.03f, 0.3f, 0.2f, 0.08f}, .LowPass = 1600, .HighPass = 200},
    {.Shape = W::Saw, .Length = 0.35f, .FromHz = 110, .ToHz = 520, .Gain = 0.35f, .Env = {0.03f, 0.3f, 0.2f, 0.08f}, .LowPass = 1500},
};
// The flame's roar, a steady loop: dark noise over a wavering low saw.
constexpr Layer kFlame[] = {
    {.Shape = W::Noise, .Length = 1.1f, .FromHz = 48000, .ToHz = 48000, .Env = kSteady, .LowPass = 900, .HighPass = 120},
    {.Shape = W::Saw, .Length = 1.1f, .FromHz = 70, .ToHz = 70, .Gain = 0.25f, .Env = kSteady, .LowPass = 500, .Vibrato = 0.08f},
};
// The flame put out: a soft puff.
constexpr Layer kFlameOut[] = {
    {.Shape = W::Noise, .Length = 0.16f, .FromHz = 48000, .ToHz = 48000, .Env = Decaying(0.16f), .LowPass = 600, .HighPass = 80},
};
// An explosion: rumbling low noise and a falling thump.
constexpr Layer kRocketStrike[] = {
    {.Shape = W::Noise, .Length = 0.7f, .FromHz = 4000, .ToHz = 4000, .Env = Decaying(0.7f), .LowPass = 700, .HighPass = 40},
    {.Shape = W::Sine, .Length = 0.3f, .FromHz = 110, .ToHz = 40, .Gain = 0.8f, .Env = Decaying(0.3f)},
};
// A ricochet: a high falling ping after a click.
constexpr Layer kBulletStopped[] = {
    {.Shape = W::Noise, .Length = 0.01f, .FromHz = 48000, .ToHz = 48000, .Gain = 0.6f, .Env = Decaying(0.01f), .HighPass = 3000},
    {.Shape = W::Sine, .Start = 0.005f, .Length = 0.14f, .FromHz = 2600, .ToHz = 1700, .Gain = 0.8f, .Env = Decaying(0.14f)},
};
// A squelch on the alien.
constexpr Layer kAlienHit[] = {
    {.Shape = W::Square, .Length = 0.09f, .FromHz = 420, .ToHz = 180, .Env = Decaying(0.09f), .Duty = 0.3f, .LowPass = 1800},
};
// A falling squeal breaking into noise.
constexpr Layer kAlienDestroyed[] = {
    {.Shape = W::Saw, .Length = 0.42f, .FromHz = 900, .ToHz = 90, .Env = {0.002f, 0.4f, 0, 0.02f}, .LowPass = 1400},
    {.Shape = W::Noise, .Start = 0.05f, .Length = 0.35f, .FromHz = 48000, .ToHz = 48000, .Gain = 0.5f, .Env = Decaying(0.35f), .LowPass = 1200},
};
// The aliens' laser: a falling "pew".
constexpr Layer kEnemyShot[] = {
    {.Shape = W::Square, .Length = 0.13f, .FromHz = 1700, .ToHz = 320, .Env = {0.001f, 0.12f, 0.1f, 0.02f}, .Duty = 0.25f, .LowPass = 5000},
};
// A low, rough buzz.
constexpr Layer kHurt[] = {
    {.Shape = W::Saw, .Length = 0.22f, .FromHz = 110, .ToHz = 98, .Env = kHeld, .LowPass = 1300},
    {.Shape = W::Square, .Length = 0.22f, .FromHz = 117, .ToHz = 104, .Gain = 0.5f, .Env = kHeld, .LowPass = 1000},
};
// A long falling tone, wavering as it sinks.
constexpr Layer kDefeated[] = {
    {.Shape = W::Triangle, .Length = 1.1f, .FromHz = 440, .ToHz = 98, .Env = {0.01f, 0.0f, 1, 0.25f}, .Vibrato = 0.03f},
    {.Shape = W::Sine, .Length = 1.1f, .FromHz = 220, .ToHz = 49, .Gain = 0.5f, .Env = {0.01f, 0.0f, 1, 0.25f}},
};
// A short rising blip.
constexpr Layer kJump[] = {
    {.Shape = W::Square, .Length = 0.12f, .FromHz = 260, .ToHz = 620, .Gain = 0.6f, .Env = {0.002f, 0.1f, 0.3f, 0.02f}, .Duty = 0.5f, .LowPass = 2200},
};
// A soft thud.
constexpr Layer kLanding[] = {
    {.Shape = W::Sine, .Length = 0.07f, .FromHz = 130, .ToHz = 55, .Env = Decaying(0.07f)},
    {.Shape = W::Noise, .Length = 0.04f, .FromHz = 48000, .ToHz = 48000, .Gain = 0.4f, .Env = Decaying(0.04f), .LowPass = 400},
};
// Pickups: bright rising arpeggios, each in its own register and timbre.
constexpr Layer kPickupWeapon[] = {  // metallic pulse, middle
    Note(W::Square, 0.00f, 0.05f, C5, 0.7f, 0.25f), Note(W::Square, 0.06f, 0.05f, E5, 0.7f, 0.25f),
    Note(W::Square, 0.12f, 0.08f, G5, 0.7f, 0.25f),
};
constexpr Layer kPickupMedipack[] = {  // soft triangle, an octave up
    Note(W::Triangle, 0.00f, 0.06f, G5), Note(W::Triangle, 0.07f, 0.06f, C6), Note(W::Triangle, 0.14f, 0.12f, E6),
};
constexpr Layer kPickupKey[] = {  // high bell
    Note(W::Sine, 0.00f, 0.05f, G6), Note(W::Sine, 0.06f, 0.05f, C7), Note(W::Sine, 0.12f, 0.2f, E7),
    Note(W::Sine, 0.12f, 0.2f, E7 * 2.01f, 0.25f),
};
constexpr Layer kPickupFlashlight[] = {  // thin pulse, four steps
    Note(W::Square, 0.00f, 0.04f, A4, 0.6f, 0.125f), Note(W::Square, 0.05f, 0.04f, Cs5, 0.6f, 0.125f),
    Note(W::Square, 0.10f, 0.04f, E5, 0.6f, 0.125f), Note(W::Square, 0.15f, 0.08f, A5, 0.6f, 0.125f),
};
// Healing: a wavering rise.
constexpr Layer kMedipackUsed[] = {
    {.Shape = W::Sine, .Length = 0.55f, .FromHz = 330, .ToHz = 990, .Env = {0.02f, 0, 1, 0.1f}, .Vibrato = 0.04f},
    {.Shape = W::Triangle, .Length = 0.55f, .FromHz = 660, .ToHz = 1980, .Gain = 0.3f, .Env = {0.02f, 0, 1, 0.1f}},
};
// A tiny tick of the item display.
constexpr Layer kItemSelected[] = {
    {.Shape = W::Square, .Length = 0.03f, .FromHz = 1200, .ToHz = 1200, .Gain = 0.5f, .Env = Decaying(0.03f), .LowPass = 4000},
};
// A mechanical click-clack.
constexpr Layer kSwitch[] = {
    {.Shape = W::Noise, .Length = 0.012f, .FromHz = 48000, .ToHz = 48000, .Env = Decaying(0.012f), .HighPass = 1500},
    {.Shape = W::Square, .Length = 0.03f, .FromHz = 220, .ToHz = 220, .Gain = 0.5f, .Env = Decaying(0.03f), .LowPass = 1500},
    {.Shape = W::Noise, .Start = 0.06f, .Length = 0.012f, .FromHz = 48000, .ToHz = 48000, .Env = Decaying(0.012f), .HighPass = 1500},
    {.Shape = W::Square, .Start = 0.06f, .Length = 0.03f, .FromHz = 330, .ToHz = 330, .Gain = 0.5f, .Env = Decaying(0.03f), .LowPass = 1500},
};
// A sliding floor: a low rumble.
constexpr Layer kFloor[] = {
    {.Shape = W::Saw, .Length = 0.45f, .FromHz = 55, .ToHz = 55, .Env = {0.05f, 0, 1, 0.1f}, .LowPass = 350, .Vibrato = 0.05f},
    {.Shape = W::Noise, .Length = 0.45f, .FromHz = 48000, .ToHz = 48000, .Gain = 0.6f, .Env = {0.05f, 0, 1, 0.1f}, .LowPass = 300},
};
// A gate: a higher grinding.
constexpr Layer kGate[] = {
    {.Shape = W::Saw, .Length = 0.5f, .FromHz = 90, .ToHz = 80, .Env = {0.04f, 0, 1, 0.1f}, .LowPass = 1200, .Vibrato = 0.15f},
    {.Shape = W::Noise, .Length = 0.5f, .FromHz = 6000, .ToHz = 6000, .Gain = 0.5f, .Env = {0.04f, 0, 1, 0.1f}, .LowPass = 1500, .HighPass = 300},
};
// The key turns: a clunk and a two-note chime.
constexpr Layer kGateOpened[] = {
    {.Shape = W::Sine, .Length = 0.08f, .FromHz = 200, .ToHz = 90, .Env = Decaying(0.08f)},
    Note(W::Triangle, 0.08f, 0.08f, E5, 0.8f), Note(W::Triangle, 0.18f, 0.2f, A5, 0.8f),
};
// Breaking glass: a shower of high tinkles over a bright crash.
constexpr Layer kGlass[] = {
    {.Shape = W::Noise, .Length = 0.3f, .FromHz = 48000, .ToHz = 48000, .Env = Decaying(0.3f), .HighPass = 3500},
    {.Shape = W::Sine, .Start = 0.02f, .Length = 0.12f, .FromHz = 4200, .ToHz = 4200, .Gain = 0.5f, .Env = Decaying(0.12f)},
    {.Shape = W::Sine, .Start = 0.07f, .Length = 0.15f, .FromHz = 5300, .ToHz = 5300, .Gain = 0.4f, .Env = Decaying(0.15f)},
    {.Shape = W::Sine, .Start = 0.13f, .Length = 0.14f, .FromHz = 3700, .ToHz = 3700, .Gain = 0.4f, .Env = Decaying(0.14f)},
    {.Shape = W::Sine, .Start = 0.2f, .Length = 0.15f, .FromHz = 6100, .ToHz = 6100, .Gain = 0.3f, .Env = Decaying(0.15f)},
};
// The burning fuse, a steady loop: a bright sizzle with crackle.
constexpr Layer kFuse[] = {
    {.Shape = W::Noise, .Length = 1.1f, .FromHz = 48000, .ToHz = 48000, .Env = kSteady, .LowPass = 9000, .HighPass = 3000},
    {.Shape = W::Noise, .Length = 1.1f, .FromHz = 900, .ToHz = 900, .Gain = 0.3f, .Env = kSteady, .HighPass = 1500},
};
// The fuse goes out: the sizzle dies away.
constexpr Layer kFuseOut[] = {
    {.Shape = W::Noise, .Length = 0.25f, .FromHz = 48000, .ToHz = 48000, .Env = Decaying(0.25f), .LowPass = 6000, .HighPass = 1800},
};
// The dynamite: the biggest, deepest blast.
constexpr Layer kDynamite[] = {
    {.Shape = W::Noise, .Length = 1.2f, .FromHz = 1500, .ToHz = 1500, .Env = {0.002f, 1.2f, 0, 0}, .LowPass = 320, .HighPass = 30},
    {.Shape = W::Sine, .Length = 0.5f, .FromHz = 70, .ToHz = 30, .Env = Decaying(0.5f)},
    {.Shape = W::Noise, .Length = 0.08f, .FromHz = 48000, .ToHz = 48000, .Gain = 0.5f, .Env = Decaying(0.08f), .LowPass = 2500},
};
// An egg hit: a popping splat.
constexpr Layer kEgg[] = {
    {.Shape = W::Sine, .Length = 0.08f, .FromHz = 900, .ToHz = 300, .Env = Decaying(0.08f)},
    {.Shape = W::Noise, .Length = 0.06f, .FromHz = 48000, .ToHz = 48000, .Gain = 0.5f, .Env = Decaying(0.06f), .LowPass = 2500, .HighPass = 400},
};
// The gallery clock's last seconds: a dry tick-tock.
constexpr Layer kClock[] = {
    {.Shape = W::Noise, .Length = 0.008f, .FromHz = 48000, .ToHz = 48000, .Env = Decaying(0.008f), .HighPass = 2500},
    {.Shape = W::Sine, .Length = 0.03f, .FromHz = 1500, .ToHz = 1500, .Gain = 0.7f, .Env = Decaying(0.03f)},
};
// The saucer's beam: a warbling hum.
constexpr Layer kBeam[] = {
    {.Shape = W::Sine, .Length = 0.7f, .FromHz = 500, .ToHz = 700, .Env = {0.08f, 0, 1, 0.15f}, .Vibrato = 0.12f},
    {.Shape = W::Triangle, .Length = 0.7f, .FromHz = 750, .ToHz = 1050, .Gain = 0.35f, .Env = {0.08f, 0, 1, 0.15f}, .Vibrato = 0.12f},
};
// The boss destroyed: a long blast under a falling wail.
constexpr Layer kBossDestroyed[] = {
    {.Shape = W::Noise, .Length = 1.5f, .FromHz = 3000, .ToHz = 3000, .Env = {0.002f, 1.5f, 0, 0}, .LowPass = 600, .HighPass = 40},
    {.Shape = W::Saw, .Length = 1.4f, .FromHz = 700, .ToHz = 60, .Gain = 0.35f, .Env = {0.01f, 1.4f, 0, 0.05f}, .LowPass = 2000},
};
// Level completed: a short fanfare over a bass note.
constexpr Layer kLevelCompleted[] = {
    Note(W::Square, 0.00f, 0.09f, C5, 0.5f), Note(W::Square, 0.11f, 0.09f, E5, 0.5f),
    Note(W::Square, 0.22f, 0.09f, G5, 0.5f), Note(W::Square, 0.33f, 0.35f, C6, 0.5f),
    {.Shape = W::Triangle, .Start = 0.33f, .Length = 0.35f, .FromHz = C3, .ToHz = C3, .Gain = 0.8f, .Env = kHeld},
};
// The training's message: a soft two-note chime.
constexpr Layer kTraining[] = {
    Note(W::Sine, 0.00f, 0.12f, A5), Note(W::Sine, 0.13f, 0.25f, E6, 0.8f),
};

constexpr float kLoop = 1.0f;  // both loops repeat every second

// The kinds of rows.
SoundRecipe OneShot(S s, std::span<const Layer> l) { return {s, Recipe{l, 0}, std::nullopt, false}; }
SoundRecipe LoopStart(S s, std::span<const Layer> l) { return {s, Recipe{l, kLoop}, std::nullopt, false}; }
SoundRecipe LoopEnd(S s, std::span<const Layer> l, S loop) { return {s, Recipe{l, 0}, loop, false}; }
SoundRecipe StandingShot(S s, std::span<const Layer> l) { return {s, Recipe{l, 0}, std::nullopt, true}; }

// A row per sound, in the enum's order.
const std::array<SoundRecipe, ui::kSoundCount> kRecipes{
    OneShot(S::PistolShot, kPistol),
    OneShot(S::UziShot, kUzi),
    OneShot(S::RifleShot, kRifle),
    OneShot(S::RocketLaunch, kRocket),
    LoopStart(S::FlameStart, kFlame),
    LoopEnd(S::FlameStop, kFlameOut, S::FlameStart),
    OneShot(S::RocketStrike, kRocketStrike),
    OneShot(S::BulletStopped, kBulletStopped),
    OneShot(S::AlienHit, kAlienHit),
    OneShot(S::AlienDestroyed, kAlienDestroyed),
    OneShot(S::EnemyShot, kEnemyShot),
    OneShot(S::HeroineHurt, kHurt),
    StandingShot(S::HeroineDefeated, kDefeated),
    OneShot(S::Jump, kJump),
    OneShot(S::Landing, kLanding),
    OneShot(S::PickupWeapon, kPickupWeapon),
    OneShot(S::PickupMedipack, kPickupMedipack),
    OneShot(S::PickupKey, kPickupKey),
    OneShot(S::PickupFlashlight, kPickupFlashlight),
    OneShot(S::MedipackUsed, kMedipackUsed),
    OneShot(S::ItemSelected, kItemSelected),
    OneShot(S::SwitchPressed, kSwitch),
    OneShot(S::FloorMoving, kFloor),
    OneShot(S::GateMoving, kGate),
    OneShot(S::GateOpened, kGateOpened),
    OneShot(S::BarrelBreaking, kGlass),
    LoopStart(S::FuseStart, kFuse),
    LoopEnd(S::FuseStop, kFuseOut, S::FuseStart),
    OneShot(S::Dynamite, kDynamite),
    OneShot(S::EggHit, kEgg),
    OneShot(S::GalleryClock, kClock),
    OneShot(S::Beam, kBeam),
    OneShot(S::BossDestroyed, kBossDestroyed),
    StandingShot(S::LevelCompleted, kLevelCompleted),
    StandingShot(S::TrainingMessage, kTraining),
};

}  // namespace

const SoundRecipe& RecipeOf(ui::Sound sound) { return kRecipes[static_cast<std::size_t>(sound)]; }

}  // namespace sound
