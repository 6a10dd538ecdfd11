#pragma once
// The login screen's two text fields and the rule of what can be typed into them.

#include "platform/display_node.h"
#include "platform/input_field.h"
#include "platform/signal.h"

namespace shell {

// The two text fields of the login screen and the rule of what can be typed into them.
class LoginFields {
  public:
    static constexpr int kMaxLength = 15;

    explicit LoginFields(const platform::NodeRef& screen)
        : name(screen.child(QStringLiteral("Uname_txt"))), password(screen.child(QStringLiteral("Psw_txt"))) {
        for (platform::TextField* field : {&name, &password}) {
            field->setMaxLength(kMaxLength);
            subs += field->edited.connect([field](const QString& text) {
                // Neither an apostrophe nor a blank can be typed.
                QString clean = text;
                clean.remove(QLatin1Char('\''));
                clean.remove(QLatin1Char(' '));
                if (clean != text) field->setText(clean);
            });
        }
        password.setMasked(true);
    }
    platform::TextField name;
    platform::TextField password;
    platform::Subscriptions subs;
};

}  // namespace shell
