/*
 * Nests two switches on one thread and checks the thread's locale and the switch depth at each
 * step. Each switch must put back the locale it found, so the inner one leaves the outer one's in
 * place.
 */
#include "platform/zox/ZOxLocaleEnglishSwitch.h"

#include <gtest/gtest.h>

#include "platform/standin/ZoxControls.h"

namespace {

TEST(ZOxLocaleEnglishSwitchTest, SwitchesTheThreadAndRestoresWhatItFound) {
  locale_t own = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(own, static_cast<locale_t>(nullptr));
  const locale_t before = uselocale(own);
  {
    ZOxLocaleEnglishSwitch outer;
    // A null argument only asks for the current locale and changes nothing.
    const locale_t english = uselocale(static_cast<locale_t>(nullptr));
    EXPECT_NE(english, own);
    EXPECT_NE(english, LC_GLOBAL_LOCALE);
    EXPECT_EQ(standin::LocaleEnglishSwitchDepth(), 1);
    {
      ZOxLocaleEnglishSwitch inner;
      EXPECT_EQ(standin::LocaleEnglishSwitchDepth(), 2);
    }
    EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), english) << "the inner switch restored the outer one";
    EXPECT_EQ(standin::LocaleEnglishSwitchDepth(), 1);
  }
  EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), own);
  EXPECT_EQ(standin::LocaleEnglishSwitchDepth(), 0);
  // The thread must leave this locale before it is freed, since freeing a locale in use is
  // undefined.
  uselocale(before);
  freelocale(own);
}

}  // namespace
