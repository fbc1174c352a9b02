/*
 * Draws pets for summons, turns cards into summon experience and reads summon levels from sheet
 * text. A draw takes the summon level from the pet record, rolls a rarity by the weights of that
 * level's row, then picks evenly among the kinds of that rarity. The catalogue is only read here;
 * what changes is the record, reached through ResolvePetDataSave, which AddSummonCardExp advances
 * and saves. The import fills the caller's list and leaves the catalogue as it was.
 */
#include "game/data/pets/so_pet_game_data.h"
#include "game/data/utils/sheet_text.h"

#include <algorithm>
#include <limits>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/config_assets.h"
#include "game/data/pets/pet_controller.h"
#include "game/data/pets/pet_data_save.h"
#include "game/data/pets/so_battle_skill_game_data.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/text/ascii_text.h"
#include "platform/text/number_parse.h"
#include "platform/text/text_format.h"

namespace Games {

// The kinds are known before the holder reads the catalogue.
static const bool petKindsRegistered = (RegisterPetKinds(), true);
// Static objects of one source file are initialized in the order they are defined, so the
// registration of the kinds has to stay above this line.
KX_CONFIG_ASSET(SOPetGameData);
// The two battle-skill tables have no methods of their own; they register with the catalogue they serve.
KX_CONFIG_ASSET(SOBattleSkillGameData);
KX_CONFIG_ASSET(SOPlayerSkillData);

namespace {

using SheetText::Split;
using SheetText::Trim;

using engine::AsciiText::EqualsIgnoreCase;

std::string Without(std::string_view text, std::string_view characters) {
  std::string out;
  for (char c : text)
    if (characters.find(c) == std::string_view::npos) out += c;
  return out;
}

// A uniform integer in [0, total) for any positive total.
int64_t RandomBelow(int64_t total) {
  if (total <= std::numeric_limits<int>::max()) return engine::Random::Range(0, static_cast<int>(total));
  // Two 32-bit draws make one 64-bit value. It can exceed the signed range, so the remainder is
  // taken unsigned.
  const uint64_t wide =
      (static_cast<uint64_t>(engine::Random::NextUInt()) << 32) | engine::Random::NextUInt();
  return static_cast<int64_t>(wide % static_cast<uint64_t>(total));
}

}  // namespace

std::string PetRarityWeightEntry::DisplayWeight() const {
  return engine::Format("{0:0.00}%", static_cast<float>(Weight) / 100.0f);
}

int SOPetGameData::CurrentLevelPetRarity() const { return ResolvePetDataSave().LevelRarity; }

PetDataSave& SOPetGameData::ResolvePetDataSave() {
  if (PetController* controller = PetController::Instance()) return controller->PetDataSave();
  // Only while the application quits: the record as stored, kept for the rest of the process.
  static PetDataSave fallback;
  // Each call without a controller loads into the same object again. A reference from an earlier
  // call stays valid, but its contents are replaced and pointers to its old pet entries dangle.
  fallback = Korvex::Core::BaseDataSave<PetDataSave>::Create();
  return fallback;
}

int SOPetGameData::MaxPetRarityLevelIndex() const { return SheetText::LastRowIndex(petLevelRarityConfigs); }

// Empty entries are skipped, and of two kinds with the same id the first wins.
const SOBasePetData* SOPetGameData::GetById(int id) const {
  for (const auto& kind : SOBasePetDatas)
    if (kind && kind->Id == id) return kind.get();
  return nullptr;
}

// This and the readers below accept null, so the result of a failed GetById can be passed straight
// in.
float SOPetGameData::GetDamageAtLevel(const SOBasePetData* config, int level) {
  return config ? config->GetDamageAtLevel(level) : 0;
}
float SOPetGameData::GetHealthAtLevel(const SOBasePetData* config, int level) {
  return config ? config->GetHealthAtLevel(level) : 0;
}
float SOPetGameData::GetHealAtLevel(const SOBasePetData* config, int level) {
  return config ? config->GetHealAtLevel(level) : 0;
}
float SOPetGameData::GetDamagePerTickAtLevel(const SOBasePetData* config, int level) {
  return config ? config->GetDamagePerTickAtLevel(level) : 0;
}
float SOPetGameData::GetHealPerTickAtLevel(const SOBasePetData* config, int level) {
  return config ? config->GetHealPerTickAtLevel(level) : 0;
}
std::string SOPetGameData::GetSkillDescriptionAtLevel(const SOBasePetData* config, int level) {
  return config ? config->GetSkillDescriptionText(level) : std::string();
}

const PetLevelRarityConfig* SOPetGameData::GetPetLevelRarityConfig(int lvRarity) const {
  return SheetText::RowAtLevel(petLevelRarityConfigs, lvRarity);
}

std::vector<PetRarityWeightEntry> SOPetGameData::GetCurrentPetLvRarity(int lvRarity) const {
  const PetLevelRarityConfig* level = GetPetLevelRarityConfig(lvRarity);
  return level ? level->RarityWeights : std::vector<PetRarityWeightEntry>();
}

int64_t SOPetGameData::GetCurrentPetExpLevelUp(int lvRarity) const {
  const PetLevelRarityConfig* level = GetPetLevelRarityConfig(lvRarity);
  return level ? level->ExpLevelUp : 0;
}

// ApplySummonCardExp does not save, so the record is written once here, after all cards are
// counted.
void SOPetGameData::AddSummonCardExp(int cardCount) const {
  PetDataSave& record = ResolvePetDataSave();
  record.ApplySummonCardExp(cardCount, MaxPetRarityLevelIndex(),
                            [this](int level) { return GetCurrentPetExpLevelUp(level); });
  record.PublicSave();
}

const SOBasePetData* SOPetGameData::RollPet() const { return PickPetByRarityWithFallback(RollPetRarity()); }

PetRarityType SOPetGameData::RollPetRarity() const {
  const std::vector<PetRarityWeightEntry> weights = GetCurrentPetLvRarity(CurrentLevelPetRarity());
  int64_t total = 0;
  // Summed in 64 bits, since several int weights could overflow an int. Negative weights count as
  // zero here and in the loop below; the two must agree.
  for (const PetRarityWeightEntry& entry : weights) total += std::max(entry.Weight, 0);
  if (total <= 0) return PetRarityType::Common;
  int64_t r = RandomBelow(total);
  // Walks the weights as adjoining ranges. With 7000, 2500 and 500, a roll of 9200 passes the
  // first, leaves 2200 and lands in the second.
  for (const PetRarityWeightEntry& entry : weights) {
    const int weight = std::max(entry.Weight, 0);
    if (weight > r) return entry.RarityType;
    r -= weight;
  }
  // The roll is below the total, so the loop has already returned by here.
  return weights.front().RarityType;
}

const SOBasePetData* SOPetGameData::PickPetByRarityWithFallback(PetRarityType rarity) const {
  // Epic without any kinds tries Rare, then Uncommon, then Common. Only after that does the draw
  // open to the whole catalogue, higher rarities included.
  for (int r = static_cast<int>(rarity); r >= 0; --r) {
    const std::vector<const SOBasePetData*> pets = GetPetsByRarity(static_cast<PetRarityType>(r));
    if (!pets.empty()) return pets[engine::Random::Range(0, static_cast<int>(pets.size()))];
  }
  std::vector<const SOBasePetData*> all;
  for (const auto& kind : SOBasePetDatas)
    if (kind) all.push_back(kind.get());
  if (all.empty()) return nullptr;
  return all[engine::Random::Range(0, static_cast<int>(all.size()))];
}

std::vector<const SOBasePetData*> SOPetGameData::GetPetsByRarity(PetRarityType rarity) const {
  std::vector<const SOBasePetData*> pets;
  for (const auto& kind : SOBasePetDatas)
    if (kind && kind->RarityType == rarity) pets.push_back(kind.get());
  return pets;
}

std::string SOPetGameData::PetCompanionPrefab(int id) const {
  const SOBasePetData* kind = GetById(id);
  return kind ? kind->PetCompanionPrefab : std::string();
}

bool SOPetGameData::TryParsePetRarityName(std::string_view name, PetRarityType& rarity) {
  // The enumerator is spelled Arfifact, so the spelling "Artifact" would not be found by the
  // search below.
  if (EqualsIgnoreCase(name, "Artifact") || EqualsIgnoreCase(name, "Arfifact")) {
    rarity = PetRarityType::Arfifact;
    return true;
  }
  bool found = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<PetRarityType>>([&](auto member) {
    if (!found && EqualsIgnoreCase(name, member.name)) {
      rarity = member.value;
      found = true;
    }
  });
  return found;
}

int SOPetGameData::ParsePercentToWeight(std::string_view raw) { return SheetText::ParsePercent(raw); }

bool SOPetGameData::TryParsePetLevelUpRarityText(std::string_view text,
                                                 std::vector<PetLevelRarityConfig>& configs,
                                                 std::string& error) {
  // A bad row further down returns false with the rows before it still in configs, so use the list
  // only on true.
  configs.clear();
  error.clear();
  std::vector<std::string_view> lines;
  if (!SheetText::LevelSheetLines(text, lines, error)) return false;
  // Each rarity keeps its header position, so skipped columns do not shift the cells read from the
  // rows.
  std::vector<std::pair<size_t, PetRarityType>> columns;
  const std::vector<std::string_view> header = Split(lines[1], '\t');
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string_view name = Trim(header[i]);
    PetRarityType rarity{};
    if (name.empty() || EqualsIgnoreCase(name, "Tổng") || !TryParsePetRarityName(name, rarity)) continue;
    columns.emplace_back(i, rarity);
  }
  if (columns.empty()) {
    error = "No rarity columns found in header row.";
    return false;
  }
  for (size_t line = 2; line < lines.size(); ++line) {
    const std::vector<std::string_view> cells = Split(lines[line], '\t');
    if (cells.size() < 3) continue;
    // Dots are dropped as digit grouping: "1.500" is read as 1500.
    const std::optional<int64_t> exp = engine::ParseNumber<int64_t>(Without(Trim(cells[2]), "."));
    if (!exp) {
      error = engine::Format("Invalid Exp Level Up at line {0}: '{1}'", static_cast<int>(line + 1), cells[2]);
      return false;
    }
    PetLevelRarityConfig config;
    config.ExpLevelUp = *exp;
    // A row shorter than the header gets weight 0 for the missing cells, so every level lists the
    // same rarities in the same order.
    for (const auto& [index, rarity] : columns)
      config.RarityWeights.push_back({rarity, index < cells.size() ? ParsePercentToWeight(cells[index]) : 0});
    configs.push_back(std::move(config));
  }
  if (configs.empty()) {
    error = "No data rows parsed.";
    return false;
  }
  return true;
}

}  // namespace Games
