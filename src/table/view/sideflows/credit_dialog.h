#pragma once
// The credit dialog on the table: the table's limits, the main balance, a choice of the minimum, the
// maximum or a typed amount, a seconds count, and OK and Cancel. It shows what it is given and tells
// which amount is chosen; the buy-in decides what the answers do.

#include <QString>
#include <functional>
#include <memory>

#include "platform/display.h"
#include "platform/input_field.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/sideflows/credit_amount.h"

namespace table::view {

class CreditDialog {
  public:
    static constexpr int kMaxTyped = 15;

    struct Content {
        double min;
        double max;
        double balance;
        // "MIN" or "MAX" chooses that limit at the start; anything else chooses nothing.
        QString preset;
        // The seconds count shows for a buy-in or a reload before the next hand, not for adding chips.
        bool showsCount;
    };

    CreditDialog(platform::Display& display, platform::NodeRef layout, Report report);

    // The answers; the Enter key in the amount field is OK.
    std::function<void()> onOk;
    std::function<void()> onCancel;

    // Puts a new dialog on the table, in place of one that is there.
    void loadCreditBox(const Content& content);
    bool isOpen() const { return dialog_.valid(); }
    // The answers stop working; the dialog stays until it is removed.
    void unwire();
    void remove();
    void showSeconds(double seconds);
    // Says why the amount was refused.
    void refuse();
    AmountChoice choice() const;
    QString typed() const;

  private:
    void changeSelection(const QString& chosen);
    void my_lmtFun();
    void preventSoftKeyboard();

    platform::Display& display_;
    platform::NodeRef layout_;
    Report report_;
    platform::Node dialog_;
    std::unique_ptr<platform::TextField> field_;
    platform::Subscriptions choices_;
    platform::Subscriptions answers_;
};

}  // namespace table::view
