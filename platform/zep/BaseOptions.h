#pragma once
// Base of the option objects that producers read (one kind per file format).
// Translators create them and hand them to their producer; they are deleted
// through this base.
namespace ZEP {

class BaseOptions {
 public:
  BaseOptions() = default;
  BaseOptions(const BaseOptions&) = default;
  BaseOptions& operator=(const BaseOptions&) = default;
  virtual ~BaseOptions();
};

}  // namespace ZEP
