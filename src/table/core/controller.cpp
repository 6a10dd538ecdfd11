/*
 * Hands the model each tapped name without "BET"; a missing name becomes "leavetableYes".
 */
#include "table/core/controller.h"

namespace table {

void Rummy_Controller::clickHandler(const std::optional<QString>& tappedName) {
    const QString name = tappedName.value_or(QStringLiteral("leavetableYes"));
    if (name.contains(QLatin1String("BET"))) return;
    model_.setButton(name);
}

}  // namespace table
