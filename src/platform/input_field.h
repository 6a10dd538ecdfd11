#pragma once
// An editable text line of an asset (a part drawn with the shared TextField): C++ reads and sets its
// text, gives it the focus, limits its length, masks it for passwords, and hears edits and Enter.

#include "platform/signal.h"

#include <QString>
#include <memory>

#include "platform/display_node.h"

namespace platform {

class TextField {
  public:
    // `node` is the field's item, e.g. panel.child("inpName").
    explicit TextField(const NodeRef& node);
    ~TextField();
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    QString text() const;
    void setText(const QString& text);
    // Gives the field the focus while it is on screen; elsewhere, nothing (see input_focus.h).
    void setFocus();
    void clearFocus();
    bool hasFocus() const;
    void setMaxLength(int length);
    void setMasked(bool masked);
    // Only text that the pattern matches whole can be typed, e.g. "[0-9 .]*".
    void allowOnly(const QString& pattern);

    // The player changed the text (not raised for setText).
    Signal<const QString&> edited;
    // The player pressed Enter.
    Signal<> entered;
    // The soft keyboard went away while this field had the focus.
    Signal<> keyboardClosed;

  private:
    struct Relay;
    NodeRef node_;
    std::unique_ptr<Relay> relay_;
};

}  // namespace platform
