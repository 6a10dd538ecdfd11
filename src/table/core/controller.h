#pragma once
// Turns the names of tapped table buttons into model actions. Betting buttons are the view's own.

#include <QString>
#include <optional>

#include "table/core/model.h"

namespace table {

class Rummy_Controller {
  public:
    explicit Rummy_Controller(Rummy_Model& model) : model_(model) {}

    // The instance name of a tapped button; none when the view closes the game itself, which leaves.
    void clickHandler(const std::optional<QString>& tappedName);

  private:
    Rummy_Model& model_;
};

}  // namespace table
