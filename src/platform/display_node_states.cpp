// Text, numbered states and playing, and the content of picture and arc nodes.
#include "platform/display_node.h"

#include <QJSValue>
#include <QQuickItem>
#include <QVariantList>
#include <stdexcept>

#include "platform/display.h"
#include "platform/display_node_access.h"
#include "platform/display_node_data.h"
#include "platform/display_picture.h"

namespace platform {
namespace {
// A `var` property of an asset arrives as a JavaScript value; this makes it a plain variant.
QVariant plain(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<QJSValue>()) return v.value<QJSValue>().toVariant();
    return v;
}

int countOf(const QObject* o) {
    const QVariant v = o->property("stateCount");
    // At least 1 even for a zero or negative count, so in show() the upper bound of std::clamp
    // cannot fall below the lower one, which would be undefined behaviour.
    return v.isValid() ? std::max(1, v.toInt()) : 1;
}

bool isStopState(const QObject* o, int n) {
    for (const QVariant& s : plain(o->property("stopStates")).toList()) {
        if (s.toInt() == n) return true;
    }
    return false;
}

int labelled(const QObject* o, const QString& label) {
    const QVariantMap labels = plain(o->property("stateLabels")).toMap();
    const auto it = labels.find(label);
    if (it == labels.end()) {
        throw std::invalid_argument("no state labelled '" + label.toStdString() + "' in '" +
                                    o->objectName().toStdString() + "'");
    }
    return it->toInt();
}

void show(QObject* o, int n) {
    // With 5 states, 9 shows state 4 and -2 shows state 0.
    o->setProperty("stateNo", std::clamp(n, 0, countOf(o) - 1));
}

// One frame of playing: the next state, then stop on a stop state or at the end.
void step(QObject* o, NodeData* d) {
    const int count = countOf(o);
    int next = o->property("stateNo").toInt() + 1;
    const bool loops = o->property("loops").toBool();
    if (next >= count) {
        // Playing that was started on the last state ends here, with the state unchanged.
        if (!loops) return d->playing.cancel();
        next = 0;
    }
    o->setProperty("stateNo", next);
    // With 4 states and no loop, the step from 2 to 3 shows 3 and ends playing at once. Only the
    // state just entered is tested, so playing can start on a stop state and leave it.
    if (isStopState(o, next) || (!loops && next == count - 1)) d->playing.cancel();
}
}  // namespace

QString NodeRef::text() const {
    QObject* const self = live();
    return self ? self->property("text").toString() : QString();
}

void NodeRef::setText(const QString& text) {
    QObject* const self = live();
    if (self) self->setProperty("text", text);
}

int NodeRef::state() const {
    QObject* const self = live();
    return self ? self->property("stateNo").toInt() : 0;
}
int NodeRef::stateCount() const {
    QObject* const self = live();
    // 0 means an empty node, as a live one has at least 1.
    return self ? countOf(self) : 0;
}

std::optional<int> NodeRef::stateOf(const QString& label) const {
    QObject* const self = live();
    if (!self) return std::nullopt;
    const QVariantMap labels = plain(self->property("stateLabels")).toMap();
    const auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->toInt();
}

bool NodeRef::playing() const {
    QObject* const self = live();
    NodeData* d = self ? NodeData::find(asItem(self)) : nullptr;
    return d && d->playing.active();
}

void NodeRef::gotoAndStop(int n) {
    QObject* const self = live();
    if (!self) return;
    // Without this, a running play would move on from n at its next frame.
    stop();
    show(self, n);
}

void NodeRef::gotoAndStop(const QString& label) {
    QObject* const self = live();
    // An unknown label throws before anything is stopped or shown; stateOf() asks without an
    // exception.
    if (self) gotoAndStop(labelled(self, label));
}

void NodeRef::gotoAndPlay(int n) {
    // Stopping first lets play() start a new run, as it returns early while one is active.
    gotoAndStop(n);
    play();
}

void NodeRef::gotoAndPlay(const QString& label) {
    QObject* const self = live();
    if (self) gotoAndPlay(labelled(self, label));
}

void NodeRef::play() {
    QObject* const self = live();
    if (!self || !display_ || playing()) return;
    NodeData* d = NodeData::of(asItem(self));
    // The data belongs to the item, so while this pointer is set, d is valid too; once the item is
    // destroyed the callback does nothing.
    QPointer<QObject> item = self;
    d->playing = display_->clock().everyFrame([item, d] {
        if (item) step(item, d);
    });
}

void NodeRef::stop() {
    QObject* const self = live();
    // Uses find, so stopping a node that has no data does not create it.
    if (NodeData* d = self ? NodeData::find(asItem(self)) : nullptr) d->playing.cancel();
}

void NodeRef::setImage(const QImage& image) {
    // The cast gives null for an empty node or an item of another type, and the image is then
    // ignored.
    if (auto* picture = qobject_cast<PictureItem*>(live())) picture->setImage(image);
}

void NodeRef::setSweep(double degrees) {
    if (QObject* const self = live()) self->setProperty("sweep", degrees);
}

}  // namespace platform
