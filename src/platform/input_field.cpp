/*
 * Joins an asset's text item to C++ at run time: settings go down as property writes, and the
 * item's signals come back through a relay object that raises the field's own. The setters look
 * the item up afresh and do nothing when there is none. Connections are made only in the
 * constructor, so the item must exist by then for edits to be heard.
 */
#include "platform/input_field.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>
#include <QRegularExpressionValidator>

#include "platform/display_node_access.h"
#include "platform/failure.h"
#include "platform/input_focus.h"

namespace platform {

// Hears the text input's Qt signals for as long as the field lives (the connections go with it).
class TextFieldRelay : public QObject {
    Q_OBJECT

  public:
    explicit TextFieldRelay(TextField& field) : field_(field) {}

  public Q_SLOTS:
    void onEdited() {
        guarded("text field edit", [this] { field_.edited.raise(field_.text()); });
    }
    void onEntered() {
        guarded("text field enter", [this] { field_.entered.raise(); });
    }
    // The input method reports for the whole application, on showing as well as hiding, so both
    // checks are needed for a close to reach just the focused field.
    void onKeyboard() {
        const QInputMethod* keyboard = QGuiApplication::inputMethod();
        if (keyboard->isVisible() || !field_.hasFocus()) return;
        guarded("text field keyboard", [this] { field_.keyboardClosed.raise(); });
    }

  private:
    // The holder's relay_ is its last member and so is destroyed first: the connections end while
    // the signals raised here still exist.
    TextField& field_;
};

// Qt's moc does not support Q_OBJECT in a nested class, so the slots live in the base.
struct TextField::Relay : TextFieldRelay {
    using TextFieldRelay::TextFieldRelay;
};

namespace {
// Signatures must be in Qt's normalised form, as in "accepted()"; a signal the item lacks is
// skipped.
void relay(QObject* from, const char* signal, QObject* to, const char* slot) {
    const QMetaObject* mo = from->metaObject();
    const int index = mo->indexOfSignal(signal);
    if (index < 0) return;
    QObject::connect(from, mo->method(index), to,
                     to->metaObject()->method(to->metaObject()->indexOfSlot(slot)));
}
}  // namespace

TextField::TextField(const NodeRef& node) : node_(node), relay_(std::make_unique<Relay>(*this)) {
    QQuickItem* item = NodeAccess::item(node);
    if (!item) return;
    relay(item, "textEdited()", relay_.get(), "onEdited()");
    relay(item, "accepted()", relay_.get(), "onEntered()");
    QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, relay_.get(),
                     &TextFieldRelay::onKeyboard);
}

// Defined here because unique_ptr can delete Relay only where its type is complete.
TextField::~TextField() = default;

QString TextField::text() const {
    return node_.text();
}
void TextField::setText(const QString& text) {
    NodeRef(node_).setText(text);
}

void TextField::setFocus() {
    focusOnScreen(NodeAccess::item(node_));
}

void TextField::clearFocus() {
    if (QQuickItem* item = NodeAccess::item(node_)) item->setFocus(false);
}

bool TextField::hasFocus() const {
    QQuickItem* item = NodeAccess::item(node_);
    // Active focus means keys arrive here; plain focus can be held inside a scope that has none.
    return item && item->hasActiveFocus();
}

void TextField::setMaxLength(int length) {
    if (QQuickItem* item = NodeAccess::item(node_)) item->setProperty("maximumLength", length);
}

void TextField::allowOnly(const QString& pattern) {
    QQuickItem* item = NodeAccess::item(node_);
    if (!item) return;
    // The validator goes with the field's item.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(pattern), item);
    item->setProperty("validator", QVariant::fromValue(static_cast<QValidator*>(validator)));
}

void TextField::setMasked(bool masked) {
    if (QQuickItem* item = NodeAccess::item(node_)) item->setProperty("masked", masked);
}

}  // namespace platform

#include "input_field.moc"
