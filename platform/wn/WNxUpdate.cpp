/*
 * Keeps each update value in call order and journals it too.
 */
#include "platform/wn/WNxUpdate.h"

#include <string>

#include "platform/standin/Controls.h"

void WNxUpdate::Update(int value) {
  m_updates.push_back(value);
  standin::detail::Record("WNxUpdate::Update " + std::to_string(value));
}
