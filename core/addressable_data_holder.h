// The holder of the configuration assets: loads every listed asset once and hands them out by class.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/addressable_load.h"
#include "core/data_reference.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/routine.h"

namespace Korvex::Core {

// One row of the holder's list: the simple class name of an asset and where the asset is.
struct DataReferenceInfo {
  std::string typeName;
  DataReference dataRef;
};
BOOST_DESCRIBE_STRUCT(DataReferenceInfo, (), (typeName, dataRef))

// A configuration asset itself, the resource "Data/Singletons" (ResourcesSingleton), written as
//   {"dataReferenceInfos": [{"typeName": "SOPetGameData", "dataRef": "SOPetGameData"}, ...]}
// where each class is registered with KX_CONFIG_ASSET and each reference is a catalogue identifier.
//
// Initialize loads every row in the background on the routine runner, which survives scene loads;
// the holder is initialized once no load is pending, whether the loads succeeded or failed. Rows
// with a blank class name or no reference are skipped without a word; a row that fails to load is
// logged ("Addressable load failed for <class>" under "AddressableDataHolder") and its class stays
// absent. Loaded assets live as long as the holder. Main thread only.
class AddressableDataHolder {
 public:
  std::vector<DataReferenceInfo> dataReferenceInfos;

  AddressableDataHolder();
  AddressableDataHolder(AddressableDataHolder&&) noexcept;
  AddressableDataHolder& operator=(AddressableDataHolder&&) noexcept;
  ~AddressableDataHolder();

  // Does nothing while initializing or once initialized.
  void Initialize();
  bool Initialized() const;

  // The loaded asset of class T, found by T's simple class name; null while the holder is not
  // initialized (the first request starts the loading) and for a class it has not loaded.
  template <typename T>
  T* GetData() {
    const std::any* loaded = Loaded(engine::SimpleTypeName(typeid(T)));
    const auto* handle = loaded ? std::any_cast<engine::Handle<T>>(loaded) : nullptr;
    return handle && AddressableLoad::IsUsable(*handle) ? handle->Result() : nullptr;
  }

 private:
  struct LoadState;

  // Initializes when needed; the completed handle stored for the class, or null.
  const std::any* Loaded(std::string_view typeName);
  // Checks once a frame, from the frame after it starts, whether a load is pending.
  static engine::Routine WaitForLoads(std::shared_ptr<LoadState> state);

  // Shared with the load callbacks and the wait, which may outlive a moved-from holder.
  std::shared_ptr<LoadState> state_;

  BOOST_DESCRIBE_CLASS(AddressableDataHolder, (), (dataReferenceInfos), (), ())
};

}  // namespace Korvex::Core
