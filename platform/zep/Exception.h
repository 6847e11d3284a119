#pragma once
// Base of the framework's exceptions. They are thrown inside the framework and
// also travel as data inside exception events (ExceptionEvent), so each one
// can be copied through its base with Clone. Reporter tells which component
// of the run raised it.
#include <exception>
#include <string>

#include "platform/zep/ComponentRoleEnum.h"

namespace ZEP {

class Exception : public std::exception {
 public:
  explicit Exception(ComponentRoleEnum reporter = kComponentRoleUnknown, std::string message = {});
  ~Exception() override;

  // A heap copy of the same dynamic type; the caller owns it.
  virtual Exception* Clone() const;

  ComponentRoleEnum Reporter() const { return m_reporter; }
  const char* what() const noexcept override { return m_message.c_str(); }

 private:
  ComponentRoleEnum m_reporter;
  std::string m_message;
};

}  // namespace ZEP
