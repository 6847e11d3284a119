/*
 * Stores the reporter and the message text that what() returns.
 */
#include "platform/zep/Exception.h"

namespace ZEP {

Exception::Exception(ComponentRoleEnum reporter, std::string message)
    : m_reporter(reporter), m_message(std::move(message)) {}

Exception::~Exception() = default;

// Derived classes must override this, or a copy loses their part.
Exception* Exception::Clone() const { return new Exception(*this); }

}  // namespace ZEP
