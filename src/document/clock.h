// The clock, passed in so that new charts in tests and batch runs are
// deterministic. The present moment of a chart is read from Now() (UT) at
// the chart's place (PresentMomentAtMainPlace); the machine's own time zone
// (Local) only dates the stamps of the program's own actions: an edit, the
// creation time on the page.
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

// A clock stopped at one moment, read in the machine's time zone: the charts
// of one batch run all take the moment the run started at.
class StoppedClock final : public Clock {
 public:
  explicit StoppedClock(std::time_t now) : now_(now) {}
  std::time_t Now() const override { return now_; }
  std::tm Local(std::time_t t) const override { return SystemClock().Local(t); }

 private:
  std::time_t now_;
};

}  // namespace tarkon
