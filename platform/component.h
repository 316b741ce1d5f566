#pragma once
// Base of the program's components: an object created with an owner is
// freed by that owner at the latest. Freeing it earlier takes it off the
// owner's list, so nothing is freed twice.

#include <vector>

class TComponent {
 public:
  explicit TComponent(TComponent* AOwner);
  virtual ~TComponent();

  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }

 private:
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);

  TComponent* FOwner;
  std::vector<TComponent*> FComponents;
};
