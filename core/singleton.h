// A plain model object made once, on first use, and kept for the rest of the process.
#pragma once

namespace Korvex::Core {

template <typename T>
class Singleton {
 public:
  // A constructor that throws leaves nothing behind; the next call tries again.
  static T& Instance() {
    static T* instance = new T();
    return *instance;
  }

 protected:
  Singleton() = default;
};

}  // namespace Korvex::Core
