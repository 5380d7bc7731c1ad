// Firing the three bullet weapons: pistol, silenced uzi and rifle. A bullet is the first free
// sprite of the pool Shots, placed beside the weapon for the heroine's pose and facing.

#include <iterator>
#include <string>

#include "game/brixa_form.h"
#include "game/projectiles.h"
#include "game/overlay_table.h"

namespace game {
namespace {

// One coordinate of a spawn place: the origin (a sprite's Left or Top; the heroine's when Of
// is nullptr, her right edge when PastBody), plus or minus the width (Left) or height (Top)
// of SizeOf, plus Add.
struct Coord {
  const char* Of;
  bool PastBody;
  int SizeSign;
  const char* SizeOf;
  int Add;
};

struct SpawnRow {
  byte Kind;  // 1 pistol, 2 uzi, 3 rifle
  Pose Posture;
  Side Facing;
  Coord X, Y;
  ShotDirection Direction;
  const char* Picture;  // the template the bullet copies
};

constexpr const char* kHorizontal = "ImageSchussHorizontal";
constexpr const char* kVertical = "ImageSchussVertikal";
constexpr Coord Body(int add) { return {nullptr, false, 0, nullptr, add}; }
constexpr Coord PastBody(int sign, const char* sizeOf, int add) { return {nullptr, true, sign, sizeOf, add}; }
constexpr Coord BodyLess(const char* sizeOf, int add) { return {nullptr, false, -1, sizeOf, add}; }
constexpr Coord From(const char* sprite, int add) { return {sprite, false, 0, nullptr, add}; }
constexpr Coord FromPastIt(const char* sprite, int add) { return {sprite, false, +1, sprite, add}; }

using P = Pose;
using S = Side;
using D = ShotDirection;

// Where each weapon's bullet appears, relative to the heroine P or to the weapon overlay the
// pose shows. The rifle's upward bullet starts one rifle-bullet height above the raised rifle.
constexpr SpawnRow kSpawns[] = {
    // Pistol.
    {1, P::LookingUp, S::Right, From("ObenPistoleRechts", 2), Body(-80), D::Up, kVertical},
    {1, P::LookingUp, S::Left, From("ObenPistoleLinks", 14), Body(-80), D::Up, kVertical},
    {1, P::Crouching, S::Right, PastBody(+1, "SitzPistoleRechts", 0), Body(12), D::Right, kHorizontal},
    {1, P::Crouching, S::Left, Body(-67), Body(12), D::Left, kHorizontal},
    {1, P::Standing, S::Right, PastBody(+1, "PistoleRechts", 0), Body(20), D::Right, kHorizontal},
    {1, P::Standing, S::Left, Body(-67), Body(20), D::Left, kHorizontal},
    // Silenced uzi: from the uzi overlay itself, 43 pixels back from the muzzle facing right.
    {2, P::LookingUp, S::Right, From("GUziObenRechts", 7), Body(-22), D::Up, kVertical},
    {2, P::LookingUp, S::Left, From("GUziObenLinks", 19), Body(-22), D::Up, kVertical},
    {2, P::Crouching, S::Right, FromPastIt("UntenArmGUziRechts", -43), From("UntenArmGUziRechts", 7), D::Right, kHorizontal},
    {2, P::Crouching, S::Left, From("UntenArmGUziLinks", 30), From("UntenArmGUziLinks", 7), D::Left, kHorizontal},
    {2, P::Standing, S::Right, FromPastIt("GUziRechts", -43), From("GUziRechts", 8), D::Right, kHorizontal},
    {2, P::Standing, S::Left, From("GUziLinks", 34), From("GUziLinks", 6), D::Left, kHorizontal},
    // Rifle. Both facings measure the right-hand rifle when ducking; the height 13 is the
    // upward bullet template's.
    {3, P::LookingUp, S::Right, Body(8), BodyLess("ObenGewehrRechts", -13), D::Up, "GewehrPatroneOben"},
    {3, P::LookingUp, S::Left, Body(21), BodyLess("ObenGewehrRechts", -13), D::Up, "GewehrPatroneOben"},
    {3, P::Crouching, S::Right, PastBody(+1, "GewehrRechts", -15), Body(7), D::Right, "GewehrPatroneRechts"},
    {3, P::Crouching, S::Left, BodyLess("GewehrRechts", 0), Body(7), D::Left, "GewehrPatroneLinks"},
    {3, P::Standing, S::Right, PastBody(+1, "GewehrRechts", -10), Body(15), D::Right, "GewehrPatroneRechts"},
    {3, P::Standing, S::Left, BodyLess("GewehrLinks", 0), Body(15), D::Left, "GewehrPatroneLinks"},
};
static_assert(std::size(kSpawns) == 18);

const ui::Sprite* SpriteOrNull(const TFormBrixa& f, const char* name) { return name ? &f.Spr(name) : nullptr; }

}  // namespace

void Projectiles::Bind() {
  static_assert(std::tuple_size_v<decltype(spawns_)> == std::size(kSpawns));
  for (std::size_t i = 0; i < std::size(kSpawns); ++i) {
    const SpawnRow& row = kSpawns[i];
    spawns_[i] = {SpriteOrNull(f_, row.X.Of), SpriteOrNull(f_, row.X.SizeOf), SpriteOrNull(f_, row.Y.Of),
                  SpriteOrNull(f_, row.Y.SizeOf), SpriteOrNull(f_, row.Picture)};
  }
  launcherLeft_ = &f_.Spr("RaketenwerferLinks");
  launcherUpLeft_ = &f_.Spr("RaketenwerferObenLinks");
  flamethrowerRight_ = &f_.Spr("FlammenwerferRechts");
  flamethrowerUpRight_ = &f_.Spr("FlammenwerferObenRechts");
  flamePictures_ = {&f_.Spr("ImageFlammeR"), &f_.Spr("ImageFlammeL"), &f_.Spr("ImageFlammeOR"),
                    &f_.Spr("ImageFlammeOL")};
}

TShot* Projectiles::FreeShot() {
  for (int i = 1; i <= 20; ++i)
    if (!Shots[static_cast<std::size_t>(i)].Image->Visible) return &Shots[static_cast<std::size_t>(i)];
  return nullptr;
}

void Projectiles::SpawnBullet(TShot& shot, byte kind) {
  Pose pose = Pose::Standing;
  if (f_.Brixa.LookingUp) pose = Pose::LookingUp;
  if (f_.Brixa.Ducking) pose = Pose::Crouching;
  const Side side = f_.Brixa.Facing == Side::Right ? Side::Right : Side::Left;
  std::size_t i = 0;
  while (kSpawns[i].Kind != kind || kSpawns[i].Posture != pose || kSpawns[i].Facing != side) ++i;
  const SpawnRow& row = kSpawns[i];
  const BoundSpawn& bound = spawns_[i];
  const ui::Sprite& p = *f_.ImageBrixa;

  ui::Sprite& b = *shot.Image;
  b.SetPicture(bound.Picture->GetPicture());
  b.Left = (bound.XOf ? bound.XOf->Left : p.Left + (row.X.PastBody ? p.Width : 0)) +
           (bound.XSizeOf ? row.X.SizeSign * bound.XSizeOf->Width : 0) + row.X.Add;
  b.Top = (bound.YOf ? bound.YOf->Top : p.Top) +
          (bound.YSizeOf ? row.Y.SizeSign * bound.YSizeOf->Height : 0) + row.Y.Add;
  shot.Direction = row.Direction;
  // The walking lead: a bullet fired on the move starts a step ahead.
  if (f_.Brixa.WalkingRight) b.Left += 20;
  if (f_.Brixa.WalkingLeft) b.Left -= 20;
}

void Projectiles::ShowAmmo(int count) { f_.SchussAnzahl->SetText(std::to_string(count)); }

void Projectiles::FirePistol() {
  if (f_.SelectedItem != kPistol || AmmoPistol <= 0) return;
  TShot* shot = FreeShot();
  if (!shot) return;  // twenty bullets in flight: nothing fires, nothing is spent
  SpawnBullet(*shot, 1);
  shot->Image->Visible = true;
  shot->Kind = 1;
  ShowAmmo(--AmmoPistol);
  Play(ui::Sound::PistolShot);
}

void Projectiles::FireUzi() {
  if (AmmoUzi <= 0) return;
  TShot* shot = FreeShot();
  if (!shot) return;
  SpawnBullet(*shot, 2);
  // One unit pays for two bullets. The flag starts set and lives as long as the program, so
  // the very first uzi bullet of a run is free.
  UziAlternate = !UziAlternate;
  shot->Kind = 2;
  shot->Image->Visible = true;
  if (UziAlternate) ShowAmmo(--AmmoUzi);
  Play(ui::Sound::UziShot);
}

void Projectiles::FireRifle() {
  TShot* shot = FreeShot();
  if (!shot) return;
  // The key handler flips the flag before each call and it starts clear, so the rifle fires
  // on every second accepted press; the first press of a run only loads it.
  if (RifleAlternate) return;
  ShowAmmo(--AmmoRifle);
  SpawnBullet(*shot, 3);
  shot->Image->Visible = true;
  shot->Kind = 3;
  Play(ui::Sound::RifleShot);
}

void Projectiles::PullTrigger() {
  // The single-shot weapons fire only when their latch is armed; the latches start unarmed
  // and only a release of the shoot key arms them, so the very first press fires nothing.
  switch (f_.SelectedItem) {
    case kPistol:
      if (PistolReady) {
        FirePistol();  // checks the ammunition itself
        PistolReady = false;
      }
      break;
    case kRifle:
      if (AmmoRifle > 0 && RifleReady) {
        RifleAlternate = !RifleAlternate;  // the rifle fires on every second accepted press
        FireRifle();
        RifleReady = false;
      }
      break;
    case kFlamethrower:
      if (AmmoFlamethrower > 0) PlaceFlame();
      break;
    case kRocketLauncher:
      if (AmmoRockets > 0 && RocketReady) {
        LaunchRocket();
        RocketReady = false;
      }
      break;
    case kMedipack: f_.Items.UseMedipack(); break;
    case kKey: f_.Items.UseKey(); break;
    default: break;  // none; the uzi fires from the tick while held; the flashlight just shines
  }
}

}  // namespace game
