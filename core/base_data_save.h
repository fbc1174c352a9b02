// Base of every save record: one encrypted JSON value in the preferences store.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include <boost/describe/class.hpp>

#include "core/kx_logger.h"
#include "core/local_storage_utils.h"
#include "platform/scene/class_registry.h"

namespace Korvex::Core {

// `T` is the record class itself. A record lists its stored members once, with KX_DATA_SAVE:
//
//   class MiningDataSave : public BaseDataSave<MiningDataSave> {
//    public:
//     int depth = 0;
//     std::vector<MiningRow> rows;
//
//     std::string Key() const override { return "pl_mining_data"; }
//
//    protected:
//     void InitDefault() override { depth = 1; }
//     void InitHasKey() override {}
//
//     KX_DATA_SAVE(MiningDataSave, depth, rows)
//   };
//
// The stored text is U+FEFF and compact JSON: "$type" (the record's class), "dataVersion", then the
// listed members, nested records as objects, enumerations by name, whole floats with ".0", 64-bit
// integers exact. Reading keeps the constructed value of a member that is missing or unreadable.
template <typename T>
class BaseDataSave {
 public:
  // The layout version the record had when it was stored; 0 in a newly constructed record.
  int dataVersion = 0;

  BaseDataSave() = default;
  BaseDataSave(const BaseDataSave&) = default;
  BaseDataSave(BaseDataSave&&) = default;
  BaseDataSave& operator=(const BaseDataSave&) = default;
  BaseDataSave& operator=(BaseDataSave&&) = default;
  virtual ~BaseDataSave() = default;

  // The preferences key; the simple class name unless the record gives its own.
  virtual std::string Key() const { return engine::SimpleTypeName(typeid(T)); }
  // The current layout version.
  virtual int Version() const { return 1; }
  // The class named under "$type" in the stored text: the class with its namespaces, unless the record
  // gives the name its saves use (the game's records, bare but for the campaign progress).
  virtual std::string TypeName() const { return engine::FullTypeName(typeid(T)); }

  // The stored record, migrated, adjusted by InitHasKey and stored again; or, when nothing usable is
  // stored (no entry, an empty, undecryptable or unparsable value), a new record filled by
  // InitDefault, marked with the current version and stored. Never fails.
  static T Create() {
    return CreateOrLoad([](T& record) { static_cast<BaseDataSave&>(record).InitDefault(); });
  }
  // The same, with a new record filled by `initCallback` instead of InitDefault.
  static T CreateWithInit(const std::function<void(T&)>& initCallback) { return CreateOrLoad(initCallback); }

  // Stores the whole record under its key at once.
  void Save() const { LocalStorageUtils::SetObject(Key(), static_cast<const T&>(*this)); }

 protected:
  // Fills a record that has never been stored with its starting values.
  virtual void InitDefault() = 0;
  // Adjusts a record just loaded from storage.
  virtual void InitHasKey() = 0;
  // Brings a loaded record of an older layout up to date.
  virtual void Migrate(int fromVersion) { (void)fromVersion; }

 private:
  static T CreateOrLoad(const std::function<void(T&)>& init) {
    T record;
    const std::string key = record.Key();
    if (LocalStorageUtils::HasKey(key)) {
      if (std::optional<T> loaded = LocalStorageUtils::GetObject<T>(key)) {
        BaseDataSave& base = *loaded;
        base.ApplyMigration();
        base.InitHasKey();
        base.Save();
        return std::move(*loaded);
      }
    }
    init(record);
    record.dataVersion = record.Version();
    record.Save();
    return record;
  }

  // A record stored by a newer layout keeps its version and is used unchanged. A failing migration
  // is logged under "DataSave" and the record is marked current all the same.
  void ApplyMigration() {
    const int from = dataVersion;
    if (from >= Version()) return;
    try {
      Migrate(from);
    } catch (const std::exception& e) {
      KXLogger::Exception(e, "DataSave");
    }
    dataVersion = Version();
  }

  BOOST_DESCRIBE_CLASS(BaseDataSave, (), (dataVersion), (), ())
};

}  // namespace Korvex::Core

// The stored members of a record, after its `dataVersion`; place it in the record's class body.
#define KX_DATA_SAVE(Record, ...) \
  BOOST_DESCRIBE_CLASS(Record, (::Korvex::Core::BaseDataSave<Record>), (__VA_ARGS__), (), ())
