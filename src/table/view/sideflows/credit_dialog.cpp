/*
 * Builds the credit dialog from its content, wires its parts and reports the player's choice back.
 * The choice is kept nowhere but in the frames of the three choice marks: taps and presses move
 * those frames, and choice() reads them. OK, Cancel and Enter only call onOk and onCancel, so the
 * owner asks choice() and typed() and then calls refuse() or remove(). Each loadCreditBox() first
 * drops the earlier dialog's wiring.
 */
#include "table/view/sideflows/credit_dialog.h"

#include "platform/json.h"

namespace table::view {
namespace {

// Frame numbers of a choice mark; choice() compares against kChosen, so drawing and reading must
// use the same values.
constexpr int kNotChosen = 1, kChosen = 2;
const char* const kChoices[] = {"minAllowed", "maxAllowed", "otherAmount"};
const QString kRefusal =
    QStringLiteral("Amount Should be between Min and Max limit of the table and Less than your Main Balance");

// An unset number (NaN) leaves its text blank.
QString shown(double v) {
    return std::isnan(v) ? QString() : platform::printNumber(v);
}

}  // namespace

CreditDialog::CreditDialog(platform::Display& display, platform::NodeRef layout, Report report)
    : display_(display), layout_(layout), report_(std::move(report)) {}

void CreditDialog::loadCreditBox(const Content& c) {
    guardedStep(report_, "ERRORLOG :loadCreditBox", [&] {
        // The wiring goes before the field it listens to, and both go before the new dialog is
        // made.
        remove();
        field_.reset();
        dialog_ = display_.create(QStringLiteral("CreditClass1"), QStringLiteral("CreditLMT_MC"));
        layout_.addChild(dialog_);
        auto part = [this](const char* name) { return dialog_.child(QString::fromLatin1(name)); };
        field_ = std::make_unique<platform::TextField>(part("my_lmt"));
        field_->setMaxLength(kMaxTyped);
        // This limits characters, not form: "1.2.3" can be typed, and whether it is a number is
        // settled when the amount is checked.
        field_->allowOnly(QStringLiteral("[0-9 .]*"));
        for (const char* choice : kChoices) {
            const QString name = QString::fromLatin1(choice);
            choices_ +=
                part(choice).onRelease([this, name](platform::PointerEvent&) { changeSelection(name); });
        }
        // With a preset that is neither word all three marks start unchosen, which choice() reads
        // as a typed amount.
        part("minAllowed").gotoAndStop(c.preset == QLatin1String("MIN") ? kChosen : kNotChosen);
        part("maxAllowed").gotoAndStop(c.preset == QLatin1String("MAX") ? kChosen : kNotChosen);
        part("otherAmount").gotoAndStop(kNotChosen);
        part("credit_sec").setVisible(c.showsCount);
        part("seatInTimerTxt").setVisible(c.showsCount);
        choices_ += field_->entered.connect([this] {
            if (onOk) onOk();
        });
        choices_ += field_->keyboardClosed.connect([this] { preventSoftKeyboard(); });
        choices_ += part("my_lmt").onPress([this](platform::PointerEvent&) { my_lmtFun(); });
        for (const char* limit : {"min_lmt", "min_ald"})
            part(limit).setText(shown(c.min));
        for (const char* limit : {"max_lmt", "max_ald"})
            part(limit).setText(shown(c.max));
        part("my_amt").setText(shown(c.balance));
        answers_ += part("creditOK").onRelease([this](platform::PointerEvent&) {
            if (onOk) onOk();
        });
        answers_ += part("creditCancel").onRelease([this](platform::PointerEvent&) {
            if (onCancel) onCancel();
        });
    });
}

void CreditDialog::unwire() {
    answers_.clear();
    choices_.clear();
}

// The field's handle stays until the next dialog: an Enter in the field may be what removes it.
void CreditDialog::remove() {
    unwire();
    dialog_.reset();
}

void CreditDialog::showSeconds(double seconds) {
    // A count that still runs after the dialog has gone changes nothing.
    if (isOpen()) dialog_.child(QStringLiteral("credit_sec")).setText(platform::printNumber(seconds));
}

void CreditDialog::refuse() {
    // The message stays until a tap on one of the three choices blanks it.
    dialog_.child(QStringLiteral("credit_msg")).setText(kRefusal);
}

// The mark of otherAmount is not consulted: whenever neither limit is marked, the answer is Typed.
AmountChoice CreditDialog::choice() const {
    if (dialog_.child(QStringLiteral("maxAllowed")).state() == kChosen) return AmountChoice::Maximum;
    if (dialog_.child(QStringLiteral("minAllowed")).state() == kChosen) return AmountChoice::Minimum;
    return AmountChoice::Typed;
}

QString CreditDialog::typed() const {
    // The field outlives a removed dialog, so the check on the dialog keeps its old text from
    // being read as an answer; it also covers the time before the first dialog, when there is no
    // field.
    return isOpen() ? field_->text() : QString();
}

// One choice at a time; a limit takes the focus from the field, the typed amount gives it to the field.
void CreditDialog::changeSelection(const QString& chosen) {
    guardedStep(report_, "ERRORLOG :changeSelection", [&] {
        dialog_.child(QStringLiteral("credit_msg")).setText({});
        for (const char* choice : kChoices)
            dialog_.child(QString::fromLatin1(choice))
                .gotoAndStop(chosen == QLatin1String(choice) ? kChosen : kNotChosen);
        if (chosen == QLatin1String("otherAmount"))
            field_->setFocus();
        else
            field_->clearFocus();
    });
}

// A press in the field itself moves the marks as a tap on otherAmount does, but leaves the focus
// and the message alone.
void CreditDialog::my_lmtFun() {
    guardedStep(report_, "ERRORLOG :my_lmtFun", [&] {
        dialog_.child(QStringLiteral("otherAmount")).gotoAndStop(kChosen);
        dialog_.child(QStringLiteral("minAllowed")).gotoAndStop(kNotChosen);
        dialog_.child(QStringLiteral("maxAllowed")).gotoAndStop(kNotChosen);
    });
}

void CreditDialog::preventSoftKeyboard() {
    guardedStep(report_, "ERRORLOG :preventSoftKeyboard", [&] { field_->clearFocus(); });
}

}  // namespace table::view
