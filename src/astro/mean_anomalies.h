// The mean anomalies that more than one part of the engine evaluates: each
// series' own anomaly, which the geocentric step's daily rates use as well,
// and the perturbers' anomalies that several series share. A perturber's
// anomaly that only one series uses stays written in that series.
#pragma once

namespace tarkon {

// A mean anomaly 2π·Frac(phase + rate·T): phase in revolutions, rate in
// revolutions per Julian century.
struct MeanAnomalyElements {
  double phase;
  double rate;
};

// The Earth's, in the Sun's series: it moves the Sun's geocentric place.
inline constexpr MeanAnomalyElements kEarthMeanAnomaly{0.9931266, 99.9973604};
inline constexpr MeanAnomalyElements kMercuryMeanAnomaly{0.4855407, 415.2014314};
inline constexpr MeanAnomalyElements kVenusMeanAnomaly{0.1400197, 162.5494552};
inline constexpr MeanAnomalyElements kMarsMeanAnomaly{0.0538553, 53.1662736};
// Jupiter's and Saturn's are also their anomalies as perturbers of each
// other and of Pluto.
inline constexpr MeanAnomalyElements kJupiterMeanAnomaly{0.0565314, 8.4302963};
inline constexpr MeanAnomalyElements kSaturnMeanAnomaly{0.8829867, 3.3947688};
inline constexpr MeanAnomalyElements kUranusMeanAnomaly{0.3967117, 1.1902849};
inline constexpr MeanAnomalyElements kNeptuneMeanAnomaly{0.7214906, 0.6068526};
inline constexpr MeanAnomalyElements kPlutoMeanAnomaly{0.0385795, 0.4026667};

// Uranus as the perturber of Jupiter and of Saturn (not the anomaly of
// Uranus's own series).
inline constexpr MeanAnomalyElements kUranusAsJupiterSaturnPerturber{0.3969537, 1.1902586};

}  // namespace tarkon
