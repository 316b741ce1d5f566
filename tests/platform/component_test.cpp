/*
 * Checks the order in which owned components are destroyed: a Probe appends its id to its test's
 * vector as it dies, so the vector's contents tell who was freed and when.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/component.h"

namespace {

class Probe : public TComponent {
 public:
  Probe(TComponent* owner, std::vector<int>& freed, int id) : TComponent(owner), FFreed(freed), FId(id) {}
  ~Probe() override { FFreed.push_back(FId); }

 private:
  std::vector<int>& FFreed;
  int FId;
};

TEST(ComponentTest, OwnerFreesWhatItOwnsNewestFirst) {
  std::vector<int> freed;
  auto* owner = new Probe(nullptr, freed, 0);
  new Probe(owner, freed, 1);
  new Probe(owner, freed, 2);
  EXPECT_EQ(owner->ComponentCount(), 2);
  delete owner;
  // The owner's own destructor body runs before its base frees the children.
  EXPECT_EQ(freed, (std::vector<int>{0, 2, 1}));
}

TEST(ComponentTest, FreeingEarlyLeavesTheOwnersList) {
  std::vector<int> freed;
  // Declared after freed, so it is destroyed first and its destructor still has a vector to write
  // to.
  Probe owner(nullptr, freed, 0);
  auto* child = new Probe(&owner, freed, 1);
  EXPECT_EQ(child->Owner(), &owner);
  delete child;
  EXPECT_EQ(owner.ComponentCount(), 0);
  EXPECT_EQ(freed, (std::vector<int>{1}));
}

}  // namespace
