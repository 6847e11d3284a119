#pragma once
// An object of the model that may be hidden. The base answer is visible.
namespace ZEP {

class IVisible {
 public:
  virtual ~IVisible();
  virtual bool IsVisible() const;
};

}  // namespace ZEP
