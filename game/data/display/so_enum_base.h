// A display table: one row per enumeration member, looked up by member. The lookup map is built from the
// rows on the first lookup and kept, later rows of a member replacing earlier ones.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/display/enum_data.h"

namespace Games {

template <typename TEnum, typename TData>
class SOEnumBase {
 public:
  std::vector<TData> datas;

  // The member's row, or null when it has none.
  const TData* Get(TEnum type) const {
    if (!_dict) Build();
    auto it = _dict->find(type);
    return it == _dict->end() ? nullptr : &it->second;
  }
  void Build() const {
    Build(datas, [](const TData& row) { return row.Type; });
  }
  void Build(std::span<const TData> rows, const std::function<TEnum(const TData&)>& keyGetter) const {
    _dict.emplace();
    for (const TData& row : rows) _dict->insert_or_assign(keyGetter(row), row);
  }

 private:
  mutable std::optional<std::map<TEnum, TData>> _dict;

  BOOST_DESCRIBE_CLASS(SOEnumBase, (), (datas), (), ())
};

using SOEnumRarityData = SOEnumBase<EquipRarityType, OneEnumRarityData>;
using SOEnumStatData = SOEnumBase<CharacterStatType, OneEnumStatData>;
using SOEnumMiningResourceData = SOEnumBase<MiningResourceType, OneEnumMiningResourceData>;
using SOEnumRewardData = SOEnumBase<RewardType, OneEnumRewardData>;

}  // namespace Games
