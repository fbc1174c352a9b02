/*
 * Keeps tables of component classes, keyed by simple and by full name, and turns type information
 * into those names. Add stores a record and parks the name of its base; look-ups and derivation
 * checks first link the parked names they can, so a class may register before its base. The maps
 * are function-local statics, so they exist whichever registration runs first.
 */
#include "platform/scene/class_registry.h"

#include <cxxabi.h>

#include <map>
#include <memory>

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& ByName() {
  static std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> m;
  return m;
}
std::map<std::string, const ClassInfo*, std::less<>>& ByFullName() {
  static std::map<std::string, const ClassInfo*, std::less<>> m;
  return m;
}
// Bases named before they are registered are resolved on look-up.
std::map<const ClassInfo*, std::string>& PendingBases() {
  static std::map<const ClassInfo*, std::string> m;
  return m;
}
// Matches parked names against simple names only; one without a record stays parked for the next
// look-up.
void ResolveBases() {
  auto& pending = PendingBases();
  for (auto it = pending.begin(); it != pending.end();) {
    auto found = ByName().find(it->second);
    if (found != ByName().end()) {
      const_cast<ClassInfo*>(it->first)->base = found->second.get();
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace

bool ClassInfo::DerivesFrom(const ClassInfo& other) const {
  ResolveBases();
  for (const ClassInfo* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
  ResolveBases();
  if (auto it = ByName().find(name); it != ByName().end()) return it->second.get();
  if (auto it = ByFullName().find(name); it != ByFullName().end()) return it->second;
  return nullptr;
}

const ClassInfo& ClassRegistry::Add(ClassInfo info, std::string_view baseName) {
  auto& slot = ByName()[info.name];
  slot = std::make_unique<ClassInfo>(std::move(info));
  ByFullName()[slot->fullName] = slot.get();
  // These names end the chain: base stays null and DerivesFrom stops its walk there.
  if (!baseName.empty() && baseName != "Component" && baseName != "void")
    PendingBases()[slot.get()] = std::string(baseName);
  return *slot;
}

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates with malloc, so its result is freed here; free ignores the null left
  // by a failure.
  std::free(demangled);
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

std::string SimpleTypeName(const std::type_info& type) {
  std::string full = FullTypeName(type);
  // Template arguments may hold dots of their own; cut at the last dot outside angle brackets.
  int depth = 0;
  // For "A.B<C.D>" the first dot has depth 0 and the one in brackets depth 1, so cut is 1 and the
  // result "B<C.D>".
  size_t cut = std::string::npos;
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (full[i] == '.' && depth == 0) cut = i;
  }
  return cut == std::string::npos ? full : full.substr(cut + 1);
}

}  // namespace engine
