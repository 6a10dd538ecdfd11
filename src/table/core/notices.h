#pragma once
// Named notifications without payload. Delivery is synchronous and in order of subscription; a listener
// that fails is caught, so the raiser always goes on.

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "platform/signal.h"

namespace table {

class Notices {
  public:
    [[nodiscard]] platform::Subscription on(const QString& type, std::function<void()> listener);
    void raise(const QString& type) const;

  private:
    std::map<QString, std::unique_ptr<platform::Signal<>>> signals_;
};

}  // namespace table
