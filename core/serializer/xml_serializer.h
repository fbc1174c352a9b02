// An XML form of any value that has a JSON form.
#pragma once

#include <string>
#include <string_view>

#include "core/serializer/json_form_serializer.h"

namespace Korvex::Core {

// The XML mirrors the value's JSON: after the declaration, one element per value, named after its
// kind (object, array, string, number, boolean, null); an object's members carry their name in
// `name`, and the root carries the value's class in `type`:
//   <?xml version="1.0" encoding="utf-8"?><object type="MiningDataSave"><number name="dataVersion">1
//   </number><array name="cells"><number>3</number></array></object>
// Numbers keep their JSON text, so integers stay exact and floats stay floats.
class XmlSerializer : public JsonFormSerializer<XmlSerializer> {
 private:
  friend class JsonFormSerializer<XmlSerializer>;
  std::string FromJson(std::string_view json, std::string_view typeName) const;
  // Raises engine::JsonError for text that is not XML of the form above.
  static std::string ToJson(std::string_view xml);
};

}  // namespace Korvex::Core
