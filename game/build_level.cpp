// Building a level: the common reset, the level's own part (levels.cpp) and the common tail.
// Everything the level part does not touch keeps what the previous level or attempt left:
// pictures, positions, the visibility of tiles that are only moved, ammunition, enemy values.

#include <algorithm>
#include <string>

#include "game/brixa_form.h"
#include "game/level_catalogue.h"

namespace game {
namespace {

// The enemies' look, as the catalogue gives it.
void SetAlienPictures(TFormBrixa& f, levels::AlienLook look) {
  const ui::Sprite* left = nullptr;
  const ui::Sprite* right = nullptr;
  switch (look) {
    case levels::AlienLook::Claw:
      left = f.Enemy.ClawLeft;
      right = f.Enemy.ClawRight;
      break;
    case levels::AlienLook::BigGreen:
      left = f.Enemy.BigLeft;
      right = f.Enemy.BigRight;
      break;
    case levels::AlienLook::Simpson: f.Foes.Aliens[1]->SetPicture(f.Spr("SimpsonAlien").GetPicture()); return;
    case levels::AlienLook::Own: return;
  }
  // Each enemy faces its walking direction.
  for (int k = 1; k <= 4; ++k) f.Foes.Aliens[k]->SetPicture((f.Foes.AlienDirection[k] == 2 ? left : right)->GetPicture());
}

void CommonReset(TFormBrixa& f) {
  f.CursorHidden = true;  // no pointer over the playfield; the gallery switches to a cross-hair
  f.CrossCursor = false;
  f.Items.HasFlashlight = false;

  // The tiles are moved out of the heroine's way, not hidden: a level that neither places nor
  // hides a tile leaves it here with the visibility it had.
  for (int k = 1; k <= 15; ++k) {
    f.DeadlyTiles[k]->Left = f.ImageBrixa->Left + f.ImageBrixa->Width + 10;
    f.DeadlyTiles[k]->Top = 0;
  }
  for (int k = 1; k <= 20; ++k) {
    f.Weapons.Shots[k].Image->Visible = false;
    PlaceControl(*f.Weapons.Shots[k].Image, 0, 0);
  }
  for (int k = 1; k <= 3; ++k) PlaceControl(*f.Weapons.Rockets[k], 0, 0);
  PlaceControl(*f.Flammen, 0, 0);

  f.LabelEnergie->TextFont.Colour = ui::kWindowText;
  f.Spr("AlienAkteX1").SetAutoSize(true);  // an own boss picture switched it off
  for (const char* pickup :
       {"Raketenwerfer1", "Pistole1", "Gewehr1", "Flammenwerfer1", "GUzi1", "MediPack1"})
    f.Spr(pickup).Visible = false;
  for (int k = 1; k <= 3; ++k) PlaceControl(*f.Weapons.Rockets[k], 0, 0);
  for (const char* flame : {"ImageFlammeL", "ImageFlammeR", "ImageFlammeOL", "ImageFlammeOR"})
    PlaceControl(f.Spr(flame), 0, 0);

  // From here on every catalogue coordinate is a world and a window coordinate at once.
  f.SetHorzPosition(0);
  f.SetVertPosition(0);

  for (const char* device : {"Schlussel", "Schlusselloch", "Dynamit", "Zundschnur", "Zielscheibe"})
    f.Spr(device).Visible = false;
  f.Gear.KeyholeOpened = f.Gear.GateMoving = false;
  f.Gear.FuseBurning(false);  // a fuse burns only in its own level, which lights it anew
  for (const char* device : {"SprungScheibe", "GlasFass", "Ei"}) f.Spr(device).Visible = false;
  f.Items.HasKey = false;

  f.ImageBrixa->Visible = true;
  for (int k = 1; k <= 4; ++k) f.Foes.Aliens[k]->Visible = false;
  f.Spr("SimpsonAlien").Visible = false;
  f.LabelEnergie->Visible = true;
  f.LabelEiTreff->Visible = false;
  f.ShowDesignCaptions();
  f.Schlussel1->Visible = false;
  f.BrixaEnergiebalken->Visible = true;

  f.Brixa.StandUpPending = false;

  for (const char* sprite : {"Taschenlampe1", "ImageKrallenInDose", "ImageDrumov"})
    f.Spr(sprite).Visible = false;
}

void CommonTail(TFormBrixa& f) {
  PlaceControl(*f.ZielHintergrund, f.Ziel->Left, f.Ziel->Top);
  f.Gear.TrapTriggered = false;

  // From BlockCount itself, not BlockCount + 1: the level's last index always ends blank at
  // (0, 0) and, like every block up to BlockCount, still solid. The other indices are parked
  // there. A BlockCount below 1 (no level part ran) starts at the first block.
  for (int i = std::max(f.BlockCount, 1); i <= 126; ++i) f.PlaceBlock(i, 0, 0, *f.KeineGewahlteWaffe);

  f.SetHorzPosition(0);
  f.SetVertPosition(0);

  if (const levels::LevelRow* row = f.LevelRules().Row()) SetAlienPictures(f, row->Look);

  f.ApplySpeed();
  f.PlaceHud();
  f.FollowPlayer();
  f.Brixa.ComposePlayerSprite();

  for (int k = 1; k <= 9; ++k) {
    const ui::Sprite& tile = *f.DeadlyTiles[6 + k];
    PlaceControl(*f.Gear.WaterSurfaces[k], tile.Left, tile.Top);
    f.Gear.WaterSurfaces[k]->Visible = tile.Visible;
  }
  for (int k = 1; k <= 6; ++k) {
    const ui::Sprite& tile = *f.DeadlyTiles[k];
    PlaceControl(*f.Gear.FireSurfaces[k], tile.Left - 1, tile.Top);
    f.Gear.FireSurfaces[k]->Visible = tile.Visible;
  }

  f.SetScrollRangeToLevel();

  // The bar keeps its width: FormCreate and Defeat set it after the build, a completed level
  // shows the old width until the energy next changes.
  f.Energy = f.FullEnergy(200);
}

}  // namespace

void BuildLevel(TFormBrixa& f, int n) {
  f.CurrentLevel = static_cast<byte>(n);
  CommonReset(f);
  BuildLevelPart(f);
  CommonTail(f);
}

}  // namespace game
