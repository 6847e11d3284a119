#pragma once
// Base of the option objects of the framework's file consumers; they are
// deleted through this base.
namespace ZEP {

class ConsumerOptions {
 public:
  ConsumerOptions() = default;
  ConsumerOptions(const ConsumerOptions&) = default;
  ConsumerOptions& operator=(const ConsumerOptions&) = default;
  virtual ~ConsumerOptions();
};

}  // namespace ZEP
