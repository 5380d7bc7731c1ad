// Start-up of the game window, the game speed and closing.

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "game/brixa_form.h"
#include "game/dialog_context_of.h"
#include "menu/brixa_menu.h"
#include "menu/quick_start.h"
#include "savefile/save_file.h"

namespace game {

TFormBrixa::TFormBrixa(ui::Platform& platform, std::filesystem::path savePath)
    : ui::Form(platform, "TFormBrixa"), savePath_(std::move(savePath)) {
  Caption = "Brixa";
  Borderless = true;
  Colour = ui::kNavy;
  CursorHidden = true;
  Limits = ui::Constraints{648, 460, 1984, 1488};
  SetWidth(838);
  SetHeight(608);
  CreateComponents();
  BindSprites();
  SetScrollRangeToLevel();  // the design-time panels: the first level build can scroll
  Timer.OnTimer = [this] { TimerTimer(); };
  OnClose = [this] { FormClose(); };
  // Keys reach the play logic only while a game runs: not after a start whose menu was left
  // (nothing is bound then; the first tick ends the program) and not once the window closed.
  OnKeyDown = [this](int key) {
    if (GameStarted && !Closed()) FormKeyDown(key);
  };
  OnKeyUp = [this](int key) {
    if (GameStarted && !Closed()) FormKeyUp(key);
  };
}

TFormBrixa::~TFormBrixa() = default;

ui::Sprite& TFormBrixa::Spr(std::string_view name) const {
  ui::Sprite* s = FindSprite(name);
  if (!s) {
    std::fprintf(stderr, "internal error: no sprite %.*s\n", int(name.size()), name.data());
    std::abort();
  }
  return *s;
}

ui::Label& TFormBrixa::Lbl(std::string_view name) const {
  ui::Control* c = Find(name);
  if (!c || c->Kind != ui::ControlKind::Label) {
    std::fprintf(stderr, "internal error: no label %.*s\n", int(name.size()), name.data());
    std::abort();
  }
  return static_cast<ui::Label&>(*c);
}

savefile::TPlayerSlot* TFormBrixa::CurrentSlot() {
  if (CurrentPlayer < 1 || CurrentPlayer > savefile::kSlotCount) return nullptr;
  return &SaveData.Slot(CurrentPlayer);
}

int TFormBrixa::FullEnergy(int fallback) const {
  if (CurrentPlayer < 1 || CurrentPlayer > savefile::kSlotCount) return fallback;
  switch (SaveData.Slot(CurrentPlayer).Difficulty) {
    case 1: return 300;
    case 2: return 200;
    case 3: return 100;
    default: return fallback;
  }
}

int TFormBrixa::Message(const std::string& caption, const std::string& text, ui::Buttons buttons) {
  Timer.SetInterval(0);
  return platform().MessageBox(caption, text, buttons);
}

bool TFormBrixa::ShowStartMenu() {
  menu::TFormBrixaMenu menuForm(platform(), {DialogContextOf(*this, Foes.BossState, savePath_), CurrentLevel, Items.MedipackCount});
  if (StartChoice) {
    const menu::MenuChoice choice = *std::exchange(StartChoice, std::nullopt);  // tried once
    if (menu::PlayChoice(menuForm, choice)) return true;
  }
  return platform().ShowModal(menuForm) == ui::mrOk;
}

void TFormBrixa::FormCreate() {
  if (!savefile::ReadSaveFile(savePath_, SaveData)) SaveData = savefile::DefaultSaveData();
  SaveData.Version = 100;

  const ui::ScreenSize screen = platform().Screen();
  SetWidth(screen.Width);
  SetHeight(screen.Height);

  if (!ShowStartMenu()) {
    ApplySpeed();
    GameStarted = false;
    // The first tick ends the program; with no valid speed no tick ever comes, so end now.
    if (!Timer.Running()) Close();
    return;
  }
  GameStarted = true;
  BindPools();
  BuildLevel(CurrentLevel);
  Energy = FullEnergy(Energy);
  BrixaEnergiebalken->Width = Energy;
  Gear.SurfacePhase = 1;
  Gear.FireFrame = 1;
  Brixa.Facing = Side::Right;
  Brixa.DuckKeyHeld = false;
  SelectedItem = 0;
  Brixa.ComposePlayerSprite();
  Left = 0;
  Top = 0;
  Gear.BlinkCounter = 1;
  Weapons.UziAlternate = true;
  SchussAnzahl->SetText("");
  ApplySpeed();
  PlaceHud();
  for (int k = 7; k <= 15; ++k) DeadlyTiles[k]->SetPicture(Spr("SteinWasser").GetPicture());
  for (int k = 1; k <= 6; ++k) DeadlyTiles[k]->SetPicture(Spr("FeuerVorschau").GetPicture());
  Items.MedipackCount = 0;
  ApplySpeed();
}

void TFormBrixa::ApplySpeed() {
  switch (SaveData.Speed) {
    case 1: Timer.SetInterval(150); break;
    case 2: Timer.SetInterval(100); break;
    case 3: Timer.SetInterval(50); break;
    default: break;  // any other speed leaves the timer as it is
  }
}

void TFormBrixa::FormClose() { Timer.SetInterval(0); }

}  // namespace game
