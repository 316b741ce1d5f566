#include "calendar/form/window_description.h"

// What both windows rely on when they build their controls from the table,
// checked when the program is built.
namespace {

constexpr bool IdsAndNamesAreUnique() {
  for (std::size_t I = 0; I < std::size(Form1Controls); ++I) {
    for (std::size_t J = 0; J < I; ++J) {
      if (Form1Controls[I].Id == Form1Controls[J].Id || Form1Controls[I].Name == Form1Controls[J].Name) return false;
    }
  }
  return true;
}

// A control's group box comes before it in the table.
constexpr bool GroupBoxesComeFirst() {
  for (std::size_t I = 0; I < std::size(Form1Controls); ++I) {
    if (!Form1Controls[I].Group) continue;
    const auto Before = std::span(Form1Controls).first(I);
    if (std::ranges::none_of(Before, [&](const TControlDescription& Each) {
          return Each.Id == *Form1Controls[I].Group && Each.Kind == TControlKind::GroupBox;
        }))
      return false;
  }
  return true;
}

// Every place in the tab order is taken once, by a control that is shown.
constexpr bool TabOrderIsWhole() {
  for (std::size_t Position = 0; Position < Form1TabOrder.size(); ++Position) {
    const auto Taking = std::ranges::count_if(Form1Controls, [&](const TControlDescription& Each) {
      return Each.TabOrder == static_cast<int>(Position) && Each.Visible;
    });
    if (Taking != 1) return false;
  }
  return true;
}

static_assert(IdsAndNamesAreUnique(), "two controls share an id or a name");
static_assert(GroupBoxesComeFirst(), "a control comes before its group box, or its group is no group box");
static_assert(TabOrderIsWhole(), "the tab order has a gap, a place taken twice, or a hidden control");

}  // namespace
