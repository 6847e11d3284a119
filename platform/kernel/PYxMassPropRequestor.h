#pragma once
// What a mass-property calculation is asked for (PYxMassPropState::Calculate):
// the requested properties (bits of the host's: 1 volume, 32 surface area) and
// the further ten arguments of the host's request, kept as given so that a
// caller's request can be read back. The stand-in computes every property
// whatever is requested.
class PYxMassPropRequestor {
 public:
  PYxMassPropRequestor(int properties, double firstTolerance, double secondTolerance, bool firstFlag, double scale,
                       int firstFlags, double firstValue, int secondFlags, double secondValue, bool secondFlag,
                       int method)
      : m_properties(properties), m_firstTolerance(firstTolerance), m_secondTolerance(secondTolerance),
        m_firstFlag(firstFlag), m_scale(scale), m_firstFlags(firstFlags), m_firstValue(firstValue),
        m_secondFlags(secondFlags), m_secondValue(secondValue), m_secondFlag(secondFlag), m_method(method) {}

  int GetProperties() const { return m_properties; }
  double GetFirstTolerance() const { return m_firstTolerance; }
  double GetSecondTolerance() const { return m_secondTolerance; }
  bool GetFirstFlag() const { return m_firstFlag; }
  double GetScale() const { return m_scale; }
  int GetFirstFlags() const { return m_firstFlags; }
  double GetFirstValue() const { return m_firstValue; }
  int GetSecondFlags() const { return m_secondFlags; }
  double GetSecondValue() const { return m_secondValue; }
  bool GetSecondFlag() const { return m_secondFlag; }
  int GetCalculationMethod() const { return m_method; }

 private:
  int m_properties;
  double m_firstTolerance;
  double m_secondTolerance;
  bool m_firstFlag;
  double m_scale;
  int m_firstFlags;
  double m_firstValue;
  int m_secondFlags;
  double m_secondValue;
  bool m_secondFlag;
  int m_method;
};
