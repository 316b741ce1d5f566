#include "platform/component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
  if (FOwner != nullptr) FOwner->Insert(this);
}

TComponent::~TComponent() {
  // Owned components go first, newest first; each one's destructor takes
  // itself off our list.
  while (!FComponents.empty()) delete FComponents.back();
  if (FOwner != nullptr) FOwner->Remove(this);
}

void TComponent::Insert(TComponent* AComponent) { FComponents.push_back(AComponent); }

void TComponent::Remove(TComponent* AComponent) {
  auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
  if (it != FComponents.end()) FComponents.erase(it);
}
