// The five weapons, fired with the shoot key and flown by the tick: where each bullet, rocket
// and flame appears, what it costs, how far it flies, what stops it and what it takes from an
// alien.

#include <string>

#include "player_fixture.h"

namespace player_test {
namespace {

constexpr int kScreenWidth = 1024;

class WeaponsTest : public PlayerTest {
 protected:
  WeaponsTest() {
    form.GameStarted = true;
    // She stands on a block, one free pixel row above it, so the ticks do not move her.
    PlaceBlocks({{kStartLeft, kStartTop + 141 + 1}, {3000, 3000}});
    for (int k = 1; k <= 4; ++k) form.Foes.Aliens[k]->Visible = false;
  }

  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) form.TimerTimer();
  }
  // Selects an item with its ammunition, the way the change key would leave it.
  void Arm(game::Item item, int ammo) {
    form.SelectedItem = item;
    switch (item) {
      case game::kPistol: form.Weapons.AmmoPistol = ammo; break;
      case game::kUzi: form.Weapons.AmmoUzi = ammo; break;
      case game::kRifle: form.Weapons.AmmoRifle = ammo; break;
      case game::kFlamethrower: form.Weapons.AmmoFlamethrower = ammo; break;
      case game::kRocketLauncher: form.Weapons.AmmoRockets = ammo; break;
      default: break;
    }
    form.Brixa.ComposePlayerSprite();
  }
  int Flying() const {
    int n = 0;
    for (int i = 1; i <= 20; ++i) n += form.Weapons.Shots[i].Image->Visible ? 1 : 0;
    return n;
  }
  game::TShot& Shot(int i) { return form.Weapons.Shots[i]; }
  static ui::Sprite& S(WeaponsTest& t, const char* name) { return t.form.Spr(name); }
  // An alien of the given energy standing at (left, top).
  ui::Sprite& Alien(int slot, int energy, int left, int top) {
    ui::Sprite& a = *form.Foes.Aliens[slot];
    a.Left = left;
    a.Top = top;
    a.Width = 152;
    a.Height = 176;
    a.Visible = true;
    form.Foes.AlienEnergy[slot] = energy;
    form.Foes.AlienDirection[slot] = 0;
    return a;
  }
};

// ---- Where a bullet appears --------------------------------------------------------------

struct SpawnCase {
  const char* What;
  game::Item Weapon;
  const char* PoseKeys;  // held while firing: "" standing, "+Up" looking up, "+Down" ducking
  int Facing;
  // The expected place, typed from the weapon tables: P is the heroine.
  int (*Left)(WeaponsTest&, const ui::Sprite& p);
  int (*Top)(WeaponsTest&, const ui::Sprite& p);
  int Direction;
  const char* Picture;
};

TEST_F(WeaponsTest, EachBulletStartsAtItsWeaponForEveryPoseAndFacing) {
  using T = WeaponsTest;
  using P = const ui::Sprite&;
  const SpawnCase cases[] = {
      {"pistol up right", game::kPistol, "+Up", 1, [](T& t, P) { return S(t, "ObenPistoleRechts").Left + 2; }, [](T&, P p) { return p.Top - 80; }, 3, "ImageSchussVertikal"},
      {"pistol up left", game::kPistol, "+Up", 2, [](T& t, P) { return S(t, "ObenPistoleLinks").Left + 14; }, [](T&, P p) { return p.Top - 80; }, 3, "ImageSchussVertikal"},
      {"pistol duck right", game::kPistol, "+Down", 1, [](T& t, P p) { return p.Left + p.Width + S(t, "SitzPistoleRechts").Width; }, [](T&, P p) { return p.Top + 12; }, 1, "ImageSchussHorizontal"},
      {"pistol duck left", game::kPistol, "+Down", 2, [](T&, P p) { return p.Left - 67; }, [](T&, P p) { return p.Top + 12; }, 2, "ImageSchussHorizontal"},
      {"pistol stand right", game::kPistol, "", 1, [](T& t, P p) { return p.Left + p.Width + S(t, "PistoleRechts").Width; }, [](T&, P p) { return p.Top + 20; }, 1, "ImageSchussHorizontal"},
      {"pistol stand left", game::kPistol, "", 2, [](T&, P p) { return p.Left - 67; }, [](T&, P p) { return p.Top + 20; }, 2, "ImageSchussHorizontal"},
      {"uzi up right", game::kUzi, "+Up", 1, [](T& t, P) { return S(t, "GUziObenRechts").Left + 7; }, [](T&, P p) { return p.Top - 22; }, 3, "ImageSchussVertikal"},
      {"uzi up left", game::kUzi, "+Up", 2, [](T& t, P) { return S(t, "GUziObenLinks").Left + 19; }, [](T&, P p) { return p.Top - 22; }, 3, "ImageSchussVertikal"},
      {"uzi duck right", game::kUzi, "+Down", 1, [](T& t, P) { return S(t, "UntenArmGUziRechts").Left + S(t, "UntenArmGUziRechts").Width - 43; }, [](T& t, P) { return S(t, "UntenArmGUziRechts").Top + 7; }, 1, "ImageSchussHorizontal"},
      {"uzi duck left", game::kUzi, "+Down", 2, [](T& t, P) { return S(t, "UntenArmGUziLinks").Left + 30; }, [](T& t, P) { return S(t, "UntenArmGUziLinks").Top + 7; }, 2, "ImageSchussHorizontal"},
      {"uzi stand right", game::kUzi, "", 1, [](T& t, P) { return S(t, "GUziRechts").Left + S(t, "GUziRechts").Width - 43; }, [](T& t, P) { return S(t, "GUziRechts").Top + 8; }, 1, "ImageSchussHorizontal"},
      {"uzi stand left", game::kUzi, "", 2, [](T& t, P) { return S(t, "GUziLinks").Left + 34; }, [](T& t, P) { return S(t, "GUziLinks").Top + 6; }, 2, "ImageSchussHorizontal"},
      {"rifle up right", game::kRifle, "+Up", 1, [](T&, P p) { return p.Left + 8; }, [](T& t, P p) { return p.Top - S(t, "ObenGewehrRechts").Height - 13; }, 3, "GewehrPatroneOben"},
      {"rifle up left", game::kRifle, "+Up", 2, [](T&, P p) { return p.Left + 21; }, [](T& t, P p) { return p.Top - S(t, "ObenGewehrRechts").Height - 13; }, 3, "GewehrPatroneOben"},
      {"rifle duck right", game::kRifle, "+Down", 1, [](T& t, P p) { return p.Left + p.Width + S(t, "GewehrRechts").Width - 15; }, [](T&, P p) { return p.Top + 7; }, 1, "GewehrPatroneRechts"},
      {"rifle duck left", game::kRifle, "+Down", 2, [](T& t, P p) { return p.Left - S(t, "GewehrRechts").Width; }, [](T&, P p) { return p.Top + 7; }, 2, "GewehrPatroneLinks"},
      {"rifle stand right", game::kRifle, "", 1, [](T& t, P p) { return p.Left + p.Width + S(t, "GewehrRechts").Width - 10; }, [](T&, P p) { return p.Top + 15; }, 1, "GewehrPatroneRechts"},
      {"rifle stand left", game::kRifle, "", 2, [](T& t, P p) { return p.Left - S(t, "GewehrLinks").Width; }, [](T&, P p) { return p.Top + 15; }, 2, "GewehrPatroneLinks"},
  };
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(c.What);
    for (int i = 1; i <= 20; ++i) form.Weapons.Shots[i].Image->Visible = false;
    form.Weapons.PistolReady = form.Weapons.RifleReady = form.Weapons.RocketReady = false;
    Hero().Left = kStartLeft;
    Hero().Top = kStartTop;
    form.Brixa.Facing = game::Side(c.Facing);
    Arm(c.Weapon, 10);
    form.Weapons.RifleAlternate = true;  // the next accepted rifle press fires
    Keys("Shoot");               // arms the single-shot latches
    Keys(c.PoseKeys);
    // The uzi fires from the tick while the key is held, the others from the press.
    if (c.Weapon == game::kUzi) form.Weapons.FireUzi(); else Keys("+Shoot");
    ASSERT_EQ(Flying(), 1);
    const ui::Sprite& b = *Shot(1).Image;
    EXPECT_EQ(b.Left, c.Left(*this, Hero()));
    EXPECT_EQ(b.Top, c.Top(*this, Hero()));
    EXPECT_EQ(int(Shot(1).Direction), c.Direction);
    EXPECT_EQ(Shot(1).Kind, c.Weapon);
    EXPECT_EQ(b.GetPicture().Source, c.Picture);
    EXPECT_EQ(b.Width, S(*this, c.Picture).Width);  // the bullet takes its picture's size
    Keys("-Shoot -Up -Down");
    form.Brixa.StandUpPending = false;
  }
}

TEST_F(WeaponsTest, ABulletFiredOnTheMoveStartsAStepAhead) {
  Arm(game::kPistol, 10);
  Keys("Shoot +Shoot");
  const int still = Shot(1).Image->Left;
  Keys("-Shoot +Right +Shoot");
  EXPECT_EQ(Shot(2).Image->Left, still + 20);
  Keys("-Shoot -Right +Left");
  form.Brixa.Facing = game::Side::Right;  // walking left while aiming right, as walking backwards leaves her
  form.Brixa.ComposePlayerSprite();
  Keys("+Shoot");
  EXPECT_EQ(Shot(3).Image->Left, still - 20);
}

// ---- What firing costs -------------------------------------------------------------------

TEST_F(WeaponsTest, TwentyBulletsInFlightLeaveNothingToFire) {
  Arm(game::kPistol, 50);
  for (int i = 1; i <= 20; ++i) Shot(i).Image->Visible = true;
  Keys("Shoot Shoot");
  EXPECT_EQ(form.Weapons.AmmoPistol, 50);
  form.SelectedItem = game::kUzi;
  form.Weapons.AmmoUzi = 50;
  const bool alternate = form.Weapons.UziAlternate;
  form.Weapons.FireUzi();
  EXPECT_EQ(form.Weapons.AmmoUzi, 50);
  EXPECT_EQ(form.Weapons.UziAlternate, alternate);  // no bullet, no flip
}

struct UziCase {
  int Ammo;
  bool Alternate;
  int Ticks;
  int Bullets, AmmoLeft;
};

TEST_F(WeaponsTest, TheUziSpendsOneUnitForTwoBulletsAndItsFirstBulletIsFree) {
  const UziCase cases[] = {
      {1, true, 3, 2, 0},  // the first bullet is free, the second spends the last unit
      {1, false, 3, 1, 0},
      {5, true, 4, 4, 3},
      {0, true, 2, 0, 0},
  };
  for (const UziCase& c : cases) {
    for (int i = 1; i <= 20; ++i) Shot(i).Image->Visible = false;
    form.Weapons.UziAlternate = c.Alternate;
    Arm(game::kUzi, c.Ammo);
    Keys("+Shoot");
    int fired = 0;
    for (int t = 0; t < c.Ticks; ++t) {
      const int before = Flying();
      Tick();
      fired += Flying() > before ? 1 : 0;  // the bullets fly right and stay on screen
    }
    Keys("-Shoot");
    EXPECT_EQ(fired, c.Bullets) << c.Ammo << " " << c.Alternate;
    EXPECT_EQ(form.Weapons.AmmoUzi, c.AmmoLeft) << c.Ammo << " " << c.Alternate;
    if (c.Bullets > 0) {
      EXPECT_EQ(form.SchussAnzahl->Caption, std::to_string(c.AmmoLeft)) << c.Ammo;
    }
  }
}

TEST_F(WeaponsTest, TheRifleFiresOnEverySecondAcceptedPress) {
  form.Weapons.RifleAlternate = false;  // as at the start of a program run
  Arm(game::kRifle, 5);
  Keys("Shoot");  // arms the latch
  Keys("Shoot");  // the first accepted press only loads
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(form.Weapons.AmmoRifle, 5);
  Keys("Shoot");
  EXPECT_EQ(Flying(), 1);
  EXPECT_EQ(form.Weapons.AmmoRifle, 4);
  EXPECT_EQ(form.SchussAnzahl->Caption, "4");
}

// ---- Flight ------------------------------------------------------------------------------

TEST_F(WeaponsTest, BulletsFlyFortyEightPixelsAndStopInFrontOfBlocksAndTiles) {
  Arm(game::kPistol, 10);
  Keys("Shoot +Shoot -Shoot");
  ui::Sprite& b = *Shot(1).Image;
  const int start = b.Left;
  Tick();
  EXPECT_EQ(b.Left, start + 48);
  // A block whose left edge the next step would just touch: the bullet vanishes in place.
  const int left = b.Left, top = b.Top;
  PlaceBlocks({{kStartLeft, kStartTop + 141 + 1}, {left + 48 + b.Width, top - 30}});
  Tick();
  EXPECT_FALSE(b.Visible);
  EXPECT_EQ(b.Left, left);
  // A deadly tile stops a bullet too, hidden or not.
  Keys("Shoot +Shoot -Shoot");
  ui::Sprite& second = *Shot(1).Image;
  PlaceBlocks({{kStartLeft, kStartTop + 141 + 1}, {3000, 3000}});
  form.DeadlyTiles[2]->Left = second.Left + 48 + 5;
  form.DeadlyTiles[2]->Top = second.Top;
  form.DeadlyTiles[2]->Visible = false;
  Tick();
  EXPECT_FALSE(second.Visible);
}

TEST_F(WeaponsTest, BulletsLeaveAtTheScreensEdgesEvenWhereTheLevelGoesOn) {
  Arm(game::kPistol, 10);
  form.Brixa.Facing = game::Side::Right;
  form.Brixa.ComposePlayerSprite();
  Keys("Shoot +Shoot -Shoot");
  ui::Sprite& right = *Shot(1).Image;
  int ticks = 0;
  while (right.Visible && ticks < 30) {
    Tick();
    ++ticks;
    if (right.Visible) {
      EXPECT_LE(right.Left, kScreenWidth);
    }
  }
  EXPECT_FALSE(right.Visible);
  form.Brixa.Facing = game::Side::Left;
  form.Brixa.ComposePlayerSprite();
  Keys("+Shoot -Shoot");
  ui::Sprite& left = *Shot(1).Image;
  while (left.Visible && ticks < 60) {
    Tick();
    ++ticks;
    if (left.Visible) {
      EXPECT_GE(left.Left, 0);
    }
  }
  EXPECT_FALSE(left.Visible);
}

// ---- Damage ------------------------------------------------------------------------------

struct DamageCase {
  game::Item Weapon;
  int Energy;
  int HitsToKill;
};

TEST_F(WeaponsTest, EachWeaponTakesItsShareOfAnAliensEnergy) {
  // Pistol and uzi 2 a bullet, the rifle 15: an alien of 40 falls to the twentieth pistol or
  // uzi bullet and to the third rifle bullet.
  const DamageCase cases[] = {{game::kPistol, 40, 20}, {game::kUzi, 40, 20}, {game::kRifle, 40, 3}};
  for (const DamageCase& c : cases) {
    ui::Sprite& alien = Alien(1, c.Energy, kStartLeft + 100, kStartTop - 30);
    int hits = 0;
    while (alien.Visible && hits < 50) {
      Shot(1).Image->Visible = true;
      Shot(1).Image->Width = 10;
      Shot(1).Image->Height = 5;
      Shot(1).Image->Left = alien.Left - 50;  // within one step of the alien
      Shot(1).Image->Top = alien.Top + 20;
      Shot(1).Direction = game::ShotDirection::Right;
      Shot(1).Kind = c.Weapon;
      form.Weapons.ResolveShotHits();
      ++hits;
      EXPECT_FALSE(Shot(1).Image->Visible);
    }
    EXPECT_EQ(hits, c.HitsToKill) << int(c.Weapon);
    EXPECT_LE(form.Foes.AlienEnergy[1], 0);
  }
}

TEST_F(WeaponsTest, AShotHitsAnAlienFromOneStepAwayButNotFromFurther) {
  ui::Sprite& alien = Alien(2, 100, 700, kStartTop - 30);
  for (int gap : {48, 49}) {
    Shot(1).Image->Visible = true;
    Shot(1).Image->Width = 10;
    Shot(1).Image->Left = alien.Left - 10 - gap;
    Shot(1).Image->Top = alien.Top + 20;
    Shot(1).Direction = game::ShotDirection::Right;
    Shot(1).Kind = 1;
    form.Weapons.ResolveShotHits();
    EXPECT_EQ(Shot(1).Image->Visible, gap > 48) << gap;
  }
  EXPECT_EQ(form.Foes.AlienEnergy[2], 98);
}

TEST_F(WeaponsTest, KillingTheTrainingAlienFulfilsTheShootingInstruction) {
  form.CurrentLevel = 0;
  form.Gear.TrainingStep = game::TrainingStage::ShootAlien;
  form.Gear.TrainingStepDone = false;
  Alien(1, 2, kStartLeft + 150, kStartTop - 30);
  Arm(game::kPistol, 10);
  Keys("Shoot +Shoot -Shoot");
  form.Weapons.ResolveShotHits();
  EXPECT_FALSE(form.Foes.Aliens[1]->Visible);
  EXPECT_TRUE(form.Gear.TrainingStepDone);
}

// ---- Rockets -----------------------------------------------------------------------------

TEST_F(WeaponsTest, OneRocketAtATimeSixtyPixelsAMoveTwiceWithTheKeyHeld) {
  Arm(game::kRocketLauncher, 3);
  Keys("Shoot +Shoot");
  ui::Sprite& rocket = *form.Weapons.Rockets[2];
  ASSERT_TRUE(rocket.Visible);
  EXPECT_EQ(rocket.Left, Hero().Left + Hero().Width + rocket.Width);
  EXPECT_EQ(rocket.Top, Hero().Top + 10);
  EXPECT_EQ(form.Weapons.AmmoRockets, 2);
  EXPECT_EQ(form.SchussAnzahl->Caption, "2");
  int at = rocket.Left;
  Tick();  // key held: two moves
  EXPECT_EQ(rocket.Left, at + 120);
  Keys("-Shoot Shoot");  // a second rocket is refused while one flies
  EXPECT_EQ(form.Weapons.AmmoRockets, 2);
  at = rocket.Left;
  Tick();
  EXPECT_EQ(rocket.Left, at + 60);
}

TEST_F(WeaponsTest, RocketsMeetBlocksAheadOnTheRightAndAliensOnBothSides) {
  ui::Sprite& left = *form.Weapons.Rockets[1];
  ui::Sprite& up = *form.Weapons.Rockets[3];
  // A rocket flying left is tested 60 pixels to either side, blocks only to the right.
  ui::Sprite& alien = Alien(3, 200, 300, 100);
  left.Visible = true;
  left.Left = alien.Left + alien.Width + 60;  // its left-shifted rectangle just touches
  left.Top = 150;
  form.Weapons.MoveRockets();
  EXPECT_FALSE(left.Visible);
  EXPECT_EQ(form.Foes.AlienEnergy[3], 140);
  // An upward rocket under a wide target hits it; under a narrow one it flies on.
  alien.Visible = false;
  for (int width : {412, 60}) {
    ui::Sprite& target = Alien(1, 4500, 500 - width / 2, 50);
    target.Width = width;
    up.Visible = true;
    up.Left = 500 - up.Width / 2;
    up.Top = target.Top + target.Height - 10;
    form.Weapons.MoveRockets();
    EXPECT_EQ(up.Visible, width == 60) << width;
    up.Visible = false;
  }
}

TEST_F(WeaponsTest, TheEndBossTakesSeventyFiveRockets) {
  ui::Sprite& boss = Alien(1, 4500, 300, 50);
  boss.Width = 412;
  boss.Height = 211;
  ui::Sprite& up = *form.Weapons.Rockets[3];
  int hits = 0;
  while (boss.Visible && hits < 100) {
    up.Visible = true;
    up.Left = boss.Left + 200;
    up.Top = boss.Top + boss.Height - 10;  // reaching into its underside
    form.Weapons.MoveRockets();
    EXPECT_FALSE(up.Visible);
    ++hits;
  }
  EXPECT_EQ(hits, 75);
}

// ---- Flame -------------------------------------------------------------------------------

struct FlameCase {
  const char* Keys;
  int Facing;
  const char* Picture;
  int (*Left)(WeaponsTest&, const ui::Sprite& p, const ui::Sprite& flame);
  int (*Top)(WeaponsTest&, const ui::Sprite& p, const ui::Sprite& flame);
};

TEST_F(WeaponsTest, TheFlameHangsAtTheNozzleForEveryPoseAndFacing) {
  using T = WeaponsTest;
  using P = const ui::Sprite&;
  const FlameCase cases[] = {
      {"", 1, "ImageFlammeR", [](T& t, P p, P) { return p.Left + p.Width + S(t, "FlammenwerferRechts").Width; }, [](T&, P p, P) { return p.Top - 13; }},
      {"", 2, "ImageFlammeL", [](T& t, P p, P f) { return p.Left - S(t, "FlammenwerferRechts").Width - f.Width; }, [](T&, P p, P) { return p.Top - 13; }},
      {"+Down", 1, "ImageFlammeR", [](T& t, P p, P) { return p.Left + p.Width + S(t, "FlammenwerferRechts").Width; }, [](T&, P p, P) { return p.Top - 21; }},
      {"+Down", 2, "ImageFlammeL", [](T& t, P p, P f) { return p.Left - S(t, "FlammenwerferRechts").Width - f.Width; }, [](T&, P p, P) { return p.Top - 21; }},
      {"+Up", 1, "ImageFlammeOR", [](T&, P p, P) { return p.Left - 24; }, [](T& t, P p, P f) { return p.Top - S(t, "FlammenwerferObenRechts").Height - f.Height - 2; }},
      {"+Up", 2, "ImageFlammeOL", [](T&, P p, P) { return p.Left + 11; }, [](T& t, P p, P f) { return p.Top - S(t, "FlammenwerferObenRechts").Height - f.Height - 2; }},
  };
  for (const FlameCase& c : cases) {
    SCOPED_TRACE(std::string(c.Keys) + " facing " + std::to_string(c.Facing));
    form.Brixa.Facing = game::Side(c.Facing);
    Arm(game::kFlamethrower, 50);
    Keys(c.Keys);
    Keys("+Shoot");
    const ui::Sprite& flame = *form.Flammen;
    ASSERT_TRUE(flame.Visible);
    EXPECT_EQ(flame.GetPicture().Source, c.Picture);
    EXPECT_EQ(flame.Left, c.Left(*this, Hero(), flame));
    EXPECT_EQ(flame.Top, c.Top(*this, Hero(), flame));
    Keys("-Shoot -Up -Down");
    EXPECT_FALSE(flame.Visible);
    form.Brixa.StandUpPending = false;
    Hero().Top = kStartTop;
  }
}

TEST_F(WeaponsTest, TheFlameFollowsHerTurnAndHerPose) {
  form.Brixa.Facing = game::Side::Right;
  Arm(game::kFlamethrower, 50);
  Keys("+Shoot");
  EXPECT_EQ(form.Flammen->GetPicture().Source, "ImageFlammeR");
  Keys("+Left -Left");  // turning round
  EXPECT_EQ(form.Flammen->GetPicture().Source, "ImageFlammeL");
  Keys("+Up");
  EXPECT_EQ(form.Flammen->GetPicture().Source, "ImageFlammeOL");
}

struct BurnCase {
  int Charge;
  bool Phase;
  int TicksVisible;  // ticks after which the flame is gone
  int Burns;
};

TEST_F(WeaponsTest, TheFlameSpendsAndBurnsOnEverySecondTick) {
  const BurnCase cases[] = {
      {1, false, 2, 1},  // burns once in the first tick, gone in the second
      {1, true, 3, 1},   // burns once in the second tick, gone in the third
  };
  for (const BurnCase& c : cases) {
    form.Weapons.FlamePhase = c.Phase;
    form.Brixa.Facing = game::Side::Right;
    Arm(game::kFlamethrower, c.Charge);
    Alien(1, 100, kStartLeft + 60, kStartTop - 20);
    Keys("+Shoot");
    int ticks = 0;
    while (form.Flammen->Visible && ticks < 10) {
      Tick();
      ++ticks;
    }
    Keys("-Shoot");
    EXPECT_EQ(ticks, c.TicksVisible) << c.Phase;
    EXPECT_EQ(form.Foes.AlienEnergy[1], 100 - 10 * c.Burns) << c.Phase;
    EXPECT_EQ(form.Weapons.AmmoFlamethrower, 0);
  }
  // An alien of 40 in the flame is gone after four burns, seven or eight ticks.
  for (bool phase : {true, false}) {
    form.Weapons.FlamePhase = phase;
    Arm(game::kFlamethrower, 50);
    ui::Sprite& alien = Alien(2, 40, kStartLeft + 60, kStartTop - 20);
    Keys("+Shoot");
    int ticks = 0;
    while (alien.Visible && ticks < 20) {
      Tick();
      ++ticks;
    }
    Keys("-Shoot");
    EXPECT_EQ(ticks, phase ? 8 : 7);
  }
}

}  // namespace
}  // namespace player_test
