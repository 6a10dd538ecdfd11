#pragma once
// A node made from its asset only when it is first needed: a pop-up that most visits never open (the
// avatar choice, with its thirty drawn pictures) costs nothing until then, and is kept once made.

#include <QString>
#include <utility>

#include "platform/display.h"

namespace platform {

class LazyNode {
  public:
    LazyNode(Display& display, QString asset, QString name)
        : display_(display), asset_(std::move(asset)), name_(std::move(name)) {}

    // The node, made now if it was not yet.
    Node& operator*() {
        if (!node_) node_ = display_.create(asset_, name_);
        return node_;
    }
    Node* operator->() { return &**this; }
    // The node if it was made, else an empty reference, on which every change does nothing: for
    // what only concerns a node already there (closing it).
    NodeRef ifMade() const { return node_; }

  private:
    Display& display_;
    QString asset_, name_;
    Node node_;
};

}  // namespace platform
