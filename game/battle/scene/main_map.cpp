/*
 * Drives the exit doors from two game signals, heard only while the map is enabled: a won level
 * plays the opening sequence, and the start of a battle snaps the doors shut. The closed positions
 * read in Awake are the base for both the slide and the reset. IsOpen turns true only when the
 * sequence completes, so killing it midway leaves the gate closed.
 */
#include "game/battle/scene/main_map.h"

#include "core/audio_manager.h"
#include "game/data/game/audio_id.h"
#include "game/data/signals/game_signal.h"
#include "platform/animation/tweens.h"
#include "platform/scene/transform.h"

namespace Games {

void MainMap::Awake() {
  // Must be read before the first reset, which would otherwise move the doors to the zero
  // defaults.
  if (engine::Object* door = MainDoor_1.Get()) posMainDoor_1Default = door->GetTransform().LocalPosition();
  if (engine::Object* door = MainDoor_2.Get()) posMainDoor_2Default = door->GetTransform().LocalPosition();
  ResetMapState();
}

void MainMap::OnEnable() {
  ResetMapState();
  GameSignal::Mode::OnLevelWin.Add(this, &MainMap::OnLevelWon);
  GameSignal::Mode::OnStartBattle.Add(this, &MainMap::OnStartBattle);
}

void MainMap::OnDisable() {
  // The tweens go first, as one still running would move the doors away from the positions the
  // reset gives them.
  DoKill();
  ResetMapState();
  GameSignal::Mode::OnLevelWin.Remove(this, &MainMap::OnLevelWon);
  GameSignal::Mode::OnStartBattle.Remove(this, &MainMap::OnStartBattle);
}

void MainMap::SetOpen(bool open) {
  IsOpen = open;
  if (engine::Object* block = gateBlock.Get()) block->SetActive(!open);
}

void MainMap::ResetMapState() {
  SetOpen(false);
  if (engine::Object* door = MainDoor_1.Get()) door->GetTransform().SetLocalPosition(posMainDoor_1Default);
  if (engine::Object* door = MainDoor_2.Get()) door->GetTransform().SetLocalPosition(posMainDoor_2Default);
}

void MainMap::DoKill() {
  _sequence.Kill();
  if (engine::Object* door = MainDoor_1.Get()) engine::Tweens::Kill(door->GetTransform());
  if (engine::Object* door = MainDoor_2.Get()) engine::Tweens::Kill(door->GetTransform());
}

void MainMap::OnLevelWon(int) {
  DoKill();
  IsOpen = false;
  Korvex::Core::AudioManager::PlayAudio(AudioID::SFX_open_door());
  engine::Object* door1 = MainDoor_1.Get();
  engine::Object* door2 = MainDoor_2.Get();
  _sequence = engine::Tweens::NewSequence();
  if (door1)
    _sequence.Append(
        engine::Tweens::MoveLocalX(door1->GetTransform(), posMainDoor_1Default.x - DoorSlide, DoorSeconds)
            .SetEase(engine::Ease::InQuad));
  // Measured from the closed position, not the current one, so a repeated win cannot push the door
  // further: closed at x = 1, it stops at x = 3.
  if (door2) {
    engine::Tween slide =
        engine::Tweens::MoveLocalX(door2->GetTransform(), posMainDoor_2Default.x + DoorSlide, DoorSeconds)
            .SetEase(engine::Ease::InQuad);
    // Join runs this slide alongside the first door's; with no first door there is nothing to
    // join, so it is appended.
    if (door1)
      _sequence.Join(slide);
    else
      _sequence.Append(slide);
  }
  // Without doors the wait keeps the same delay before the map counts as open.
  if (!door1 && !door2) _sequence.AppendInterval(DoorSeconds);
  engine::Ref<MainMap> self(this);
  _sequence.OnComplete([self] {
    if (MainMap* map = self.Get()) map->SetOpen(true);
  });
  _sequence.SetLink(*this);
}

void MainMap::OnStartBattle(int, int) {
  DoKill();
  ResetMapState();
}

}  // namespace Games
