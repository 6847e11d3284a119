/*
 * Installs a "C" locale on the calling thread and counts the live switches per thread.
 */
#include "platform/zox/ZOxLocaleEnglishSwitch.h"

#include "platform/standin/ZoxControls.h"

namespace {
thread_local int t_depth = 0;
}  // namespace

ZOxLocaleEnglishSwitch::ZOxLocaleEnglishSwitch()
    : m_english(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))),
      m_previous(m_english ? uselocale(m_english) : static_cast<locale_t>(nullptr)) {
  ++t_depth;
}

ZOxLocaleEnglishSwitch::~ZOxLocaleEnglishSwitch() {
  --t_depth;
  if (!m_english) return;
  // The previous locale goes back first, because a locale must not be freed while the thread uses
  // it.
  uselocale(m_previous);
  freelocale(m_english);
}

namespace standin {
int LocaleEnglishSwitchDepth() { return t_depth; }
}  // namespace standin
