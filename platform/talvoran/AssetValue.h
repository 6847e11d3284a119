#pragma once
// The values of asset properties: a count of entries and, for each kind but
// the plain IValue, the entries themselves. A property owns its value and
// makes the kind its type code calls for (2 IStringValue, 4 IUriValue,
// 5 IBooleanValue, 6 IIntegerValue, 7 IScalarValue, 8 IColorValue,
// 10 IChoiceListValue, 11 IUuidValue; any other type a plain IValue).
// SetCount fails for a negative count or by name (standin::FailNext("SetCount"));
// GetValue and SetValue fail outside 0..count-1 and leave things as they are.
#include <cstdint>
#include <vector>

#include "platform/talvoran/UTF8String.h"

namespace talvoran::platform::assets {

using core::string::UTF8String;

struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 0;
  bool operator==(const Color&) const = default;
};

class IValue {
 public:
  IValue() = default;
  IValue(const IValue&) = delete;
  IValue& operator=(const IValue&) = delete;
  virtual ~IValue();

  int GetCount() const { return m_count; }
  bool SetCount(int count);

 protected:
  virtual void resizeEntries(int /*count*/) {}

 private:
  int m_count = 0;
};

template <class T>
class IValueOf : public IValue {
 public:
  using Entry = T;
  bool GetValue(int i, T& out) const {
    if (i < 0 || i >= GetCount()) return false;
    out = m_entries[static_cast<std::size_t>(i)];
    return true;
  }
  bool SetValue(int i, const T& value) {
    if (i < 0 || i >= GetCount()) return false;
    m_entries[static_cast<std::size_t>(i)] = value;
    return true;
  }

 protected:
  void resizeEntries(int count) override { m_entries.resize(static_cast<std::size_t>(count)); }

 private:
  std::vector<T> m_entries;
};

class IStringValue : public IValueOf<UTF8String> {
 public:
  ~IStringValue() override;
};
class IUriValue : public IValueOf<UTF8String> {
 public:
  ~IUriValue() override;
};
class IUuidValue : public IValueOf<UTF8String> {
 public:
  ~IUuidValue() override;
};
class IBooleanValue : public IValueOf<bool> {
 public:
  ~IBooleanValue() override;
};
class IIntegerValue : public IValueOf<std::int32_t> {
 public:
  ~IIntegerValue() override;
};
class IChoiceListValue : public IValueOf<std::int32_t> {
 public:
  ~IChoiceListValue() override;
};
class IColorValue : public IValueOf<Color> {
 public:
  ~IColorValue() override;
};
class IScalarValue : public IValueOf<double> {
 public:
  ~IScalarValue() override;
  // The asset library's unit code of every entry (0: none).
  int GetUnit() const { return m_unit; }
  void SetUnit(int unit) { m_unit = unit; }

 private:
  int m_unit = 0;
};

}  // namespace talvoran::platform::assets
