// The player's masteries: one progress entry per mastery type ever read.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base_data_save.h"
#include "game/data/mastery/mastery_type.h"

namespace Games {

struct MasteryProgressSave {
  MasteryType Type = MasteryType::AutoLootSpeed;
  int Level = 0;
  bool IsUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(MasteryProgressSave, (), (Type, Level, IsUnlocked))

class MasteryDataSave : public Korvex::Core::BaseDataSave<MasteryDataSave> {
 public:
  std::vector<MasteryProgressSave> Entries;

  std::string Key() const override { return "pl_mastery_data"; }
  std::string TypeName() const override { return "MasteryDataSave"; }

  // A missing type gets a locked level-0 entry, stored with the next save.
  MasteryProgressSave& GetOrCreateEntry(MasteryType type);
  int GetLevel(MasteryType type) { return GetOrCreateEntry(type).Level; }
  bool IsTypeUnlocked(MasteryType type) { return GetOrCreateEntry(type).IsUnlocked; }
  int GetUnlockedCount() const;
  void SetLevel(MasteryType type, int level) { GetOrCreateEntry(type).Level = level; }
  void SetUnlocked(MasteryType type, bool isUnlocked);
  void PublicSave() const { Save(); }

 protected:
  void InitDefault() override { Entries.clear(); }
  void InitHasKey() override {}

  KX_DATA_SAVE(MasteryDataSave, Entries)
};

}  // namespace Games
