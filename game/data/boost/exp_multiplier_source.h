// The factors whose product is the final exp multiplier: a base, the permanent boosters, the running
// temporary boosters and the forge boost.
#pragma once

#include <string>

namespace Games {

class BoostController;

class IExpMultiplierSource {
 public:
  virtual ~IExpMultiplierSource() = default;
  virtual std::string SourceId() const = 0;
  virtual float GetMultiplier() const = 0;
};

// The base factor, at least 1.
class BaseExpMultiplierSource : public IExpMultiplierSource {
 public:
  explicit BaseExpMultiplierSource(float baseMultiplier) : baseMultiplier_(baseMultiplier) {}
  std::string SourceId() const override { return "base"; }
  float GetMultiplier() const override;

 private:
  float baseMultiplier_;
};

class PermanentExpBoosterMultiplierSource : public IExpMultiplierSource {
 public:
  explicit PermanentExpBoosterMultiplierSource(BoostController& controller) : controller_(controller) {}
  std::string SourceId() const override { return "permanent_booster"; }
  float GetMultiplier() const override;

 private:
  BoostController& controller_;
};

class TemporaryExpBoosterMultiplierSource : public IExpMultiplierSource {
 public:
  explicit TemporaryExpBoosterMultiplierSource(BoostController& controller) : controller_(controller) {}
  std::string SourceId() const override { return "temporary_booster"; }
  float GetMultiplier() const override;

 private:
  BoostController& controller_;
};

// The forge boost's factor while its timer runs, else 1.
class ForgeBoostExpMultiplierSource : public IExpMultiplierSource {
 public:
  std::string SourceId() const override { return "forge_boost_exp_boost"; }
  float GetMultiplier() const override;
};

}  // namespace Games
