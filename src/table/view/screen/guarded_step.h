#pragma once
// A screen handler runs as one guarded step: a failure stops the step where it was and is reported to
// the game server under the handler's own label, with the error text as the report's one field.

#include <QString>
#include <exception>
#include <functional>

namespace table::view {

using Report = std::function<void(const QString& label, const QString& text)>;

template <typename Fn>
void guardedStep(const Report& report, const char* label, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        if (report) report(QString::fromLatin1(label), QString::fromUtf8(e.what()));
    }
}

}  // namespace table::view
