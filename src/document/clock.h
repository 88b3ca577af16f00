// The local clock, passed in so that new charts in tests and batch runs are
// deterministic.
#pragma once

#include <ctime>

namespace tarkon {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1970-01-01 UT.
  virtual std::time_t Now() const = 0;
  // The local civil time of a moment.
  virtual std::tm Local(std::time_t t) const = 0;
};

// The machine's clock and time zone.
class SystemClock final : public Clock {
 public:
  std::time_t Now() const override { return std::time(nullptr); }
  std::tm Local(std::time_t t) const override {
    std::tm local{};
    localtime_r(&t, &local);
    return local;
  }
};

}  // namespace tarkon
