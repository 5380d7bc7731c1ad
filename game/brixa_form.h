#pragma once
// TFormBrixa: the game window. It owns every sprite of the game and the shared game state,
// keeps the order of the tick and hears the keys, the clicks and the timer; the current
// level (game/levels/) and the parts (the projectiles, ...) hold the rules. game/README.md
// says which file holds which rule.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/block_index.h"
#include "game/devices.h"
#include "game/enemies.h"
#include "game/heroine.h"
#include "game/inventory.h"
#include "game/level.h"
#include "game/projectiles.h"
#include "game/state.h"
#include "menu/quick_start.h"
#include "ui/form.h"
#include "ui/platform.h"
#include "ui/timer.h"

namespace game {

// The one rectangle test of the game. Arguments per rectangle: left, top, height, width.
// Closed ranges: rectangles that only touch overlap. Inline: the probes run it thousands of
// times a second.
inline bool Overlaps(int left1, int top1, int height1, int width1, int left2, int top2,
                     int height2, int width2) {
  return top1 <= top2 + height2 && top2 <= top1 + height1 && left2 <= left1 + width1 &&
         left1 <= left2 + width2;
}
// The same for two controls' current rectangles.
inline bool Overlaps(const ui::Control& a, const ui::Control& b) {
  return Overlaps(a.Left, a.Top, a.Height, a.Width, b.Left, b.Top, b.Height, b.Width);
}

inline void PlaceControl(ui::Control& control, int left, int top) {
  control.Left = left;
  control.Top = top;
}

class TFormBrixa;

// A level build: the common reset, the level's own part, the common tail (build_level.cpp).
void BuildLevel(TFormBrixa& f, int n);

class TFormBrixa : public ui::Form, public GameState {
 public:
  // savePath is the save file the game reads and writes ("Brixa.dat" beside the program).
  TFormBrixa(ui::Platform& platform, std::filesystem::path savePath);
  ~TFormBrixa() override;

  const std::filesystem::path& SavePath() const { return savePath_; }
  ui::Timer Timer;

  // Start-up and speed.
  void FormCreate();
  // A choice made before start (the command line), played into the first start menu as if
  // typed there. A refused one shows the menu's message and leaves the menu open.
  std::optional<menu::MenuChoice> StartChoice;
  void ApplySpeed();
  void FormClose();

  // Playfield.
  void BindPools();
  void PlaceBlock(int index, int left, int top, const ui::Sprite& source);
  // Whoever moves a block other than through PlaceBlock calls this.
  void BlocksMoved() { blockIndex_.Invalidate(); }
  // Blocks 1..BlockCount whose box may touch the closed window rectangle
  // [left, right] x [top, bottom], in index order.
  BlockList BlocksNear(int left, int top, int right, int bottom);
  void SetLevelExtent(int height, int width);
  // The scroll ranges := the level extent panels' size (at creation and after every build).
  void SetScrollRangeToLevel();
  void FollowPlayer();
  void SetHudVisible(bool show);

  // The main tick.
  void TimerTimer();

  // Levels. What the current level adds to the common game.
  const Level& LevelRules() const { return LevelOf(CurrentLevel); }
  // Makes `n` the current level and builds it.
  void BuildLevel(int n) { game::BuildLevel(*this, n); }
  void Defeat(DefeatKind kind);
  // She loses `amount` energy; the bar follows. The hurt is heard once at the tick's end,
  // however many enemies took part, and not when the tick ended in a defeat or left the level.
  void LoseEnergy(int amount);

  // Keyboard, and what follows the dialogs.
  void FormKeyDown(int key);
  void FormKeyUp(int key);
  // The options dialog has closed: the end boss may wear another look now.
  void DressBossAfterOptions() { LevelRules().OptionsClosed(*this); }

  // The heroine's movement, probes and picture.
  Heroine Brixa{*this};

  // Inventory and HUD.
  // Items, pickups and the keyhole.
  Inventory Items{*this};
  void PlaceHud();

  // The heroine's bullets, rockets and flame.
  Projectiles Weapons{*this};

  // The levels' devices and the animated surfaces.
  Devices Gear{*this};
  // The current level's devices, once a tick.
  void LevelEvents() { LevelRules().Tick(*this); }

  // The enemies' walk and fire, the end boss's flight.
  Enemies Foes{*this};

  // A click on egg n (1..20): the sprite Schuss<n>'s mouse-down.
  void HitEgg(int n) { LevelRules().BulletClicked(*this, n); }
  // The player did what training stage `done` asks for.
  void TrainingDeed(TrainingStage done) { LevelRules().TrainingDeed(*this, done); }

  // The device and surface sprites the tick uses, bound once.
  struct DeviceSprites {
    ui::Sprite* Fuse = nullptr;          // Zundschnur
    ui::Sprite* GreyBlock = nullptr;     // GrauerBlock: a used switch
    ui::Sprite* Target = nullptr;        // Zielscheibe
    ui::Sprite* Flashlight = nullptr;    // Taschenlampe1
    ui::Sprite* Barrel = nullptr;        // GlasFass
    ui::Sprite* AlienInBarrel = nullptr; // ImageKrallenInDose
    ui::Sprite* CrackedPane = nullptr;   // SprungScheibe
    ui::Sprite* Egg = nullptr;           // Ei: level 8's egg, the gallery's egg picture
    ui::Sprite* KeyInventory = nullptr;  // Schlussel: its height places level 5's key
    ui::Sprite* Flamethrower = nullptr;  // Flammenwerfer1
    ui::Sprite* Pistol = nullptr;        // Pistole1
    ui::Sprite* PistolHud = nullptr;     // Pistole
    std::array<ui::Sprite*, 2> WaterFrames{};  // HalbSaureBild1, 2
    std::array<ui::Sprite*, 3> FireFrames{};   // HalbFeuerBild1..3
  } Device;

  // A sprite of the window by name; the program stops on a name that does not exist,
  // because that is a fault in the code, never in data.
  ui::Sprite& Spr(std::string_view name) const;
  ui::Label& Lbl(std::string_view name) const;

  // Sprites the logic uses everywhere.
  ui::Sprite* ImageBrixa = nullptr;
  ui::Sprite* Ziel = nullptr;
  ui::Sprite* ZielHintergrund = nullptr;
  ui::Sprite* BrixaEnergiebalken = nullptr;
  ui::Sprite* GewahlteWaffe = nullptr;
  ui::Sprite* KeineGewahlteWaffe = nullptr;
  ui::Sprite* Flammen = nullptr;
  ui::Sprite* Schlussel1 = nullptr;
  ui::Label* LabelEnergie = nullptr;
  ui::Label* SchussAnzahl = nullptr;
  ui::Label* LabelEiTreff = nullptr;
  ui::Control* PanelX = nullptr;
  ui::Control* PanelY = nullptr;

  // The pictures and sprites the enemies and the end boss use every tick, bound once.
  struct EnemySprites {
    ui::Sprite* ClawLeft = nullptr;  // ImageGrunKrallenLinks / ...Rechts
    ui::Sprite* ClawRight = nullptr;
    ui::Sprite* BigLeft = nullptr;   // AlienGrunBigSammelLinks / ...Rechts
    ui::Sprite* BigRight = nullptr;
    ui::Sprite* ShotLeft = nullptr;  // AlienSchussLinks / ...Rechts
    ui::Sprite* ShotRight = nullptr;
    ui::Sprite* UfoLeft = nullptr;   // ImageUfoLinks / ...Rechts
    ui::Sprite* UfoRight = nullptr;
    ui::Sprite* FloppyLeft = nullptr;  // ImageFloppyLinks / ...Rechts
    ui::Sprite* FloppyRight = nullptr;
    ui::Sprite* Drumov = nullptr;
    ui::Sprite* Beam = nullptr;
  } Enemy;

  // Energy at full health for the current profile's difficulty; `fallback` for any other
  // difficulty value.
  int FullEnergy(int fallback) const;
  // The current profile, or nullptr when none is selected.
  savefile::TPlayerSlot* CurrentSlot();
  // Shows a message box with the game timer stopped around it.
  int Message(const std::string& caption, const std::string& text, ui::Buttons buttons);
  // The energy and egg labels show the captions they have in the window's design.
  void ShowDesignCaptions();

 private:
  void CreateComponents();
  void CompleteLevel();  // a tick's level completion: message, progress, the next level
  bool ShowStartMenu();
  void RunDialog(int key);

  // Sprites the tick and the key handlers reach often, bound once when the components are
  // made instead of looked up by name on every call.
  void BindSprites();


  std::filesystem::path savePath_;
  BlockIndex blockIndex_;
  bool hurtThisTick_ = false;
};

// The level's own part of a level build: the catalogue's row, then the level's Build
// (levels.cpp).
void BuildLevelPart(TFormBrixa& f);

inline void FormPart::Play(ui::Sound sound) const { f_.platform().PlaySound(sound); }

// The variable `Field` of the part `Part` (&TFormBrixa::Weapons, ...) of a form: a table that
// names the state of several parts holds it as a plain function pointer.
template <auto Part, auto Field>
auto* PartState(TFormBrixa& f) {
  return &((f.*Part).*Field);
}

}  // namespace game
