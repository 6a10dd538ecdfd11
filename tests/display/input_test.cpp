#include "display_fixture.h"
#include "platform/display_node_access.h"
#include "platform/input_field.h"
#include "support/keyboard_focus.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWindow>
#include <functional>

namespace platform::testing {
namespace {

// Records what reaches the display after bubbling, as "Kind:name".
struct Heard {
    explicit Heard(Display& display)
        : sub(display.pointer.connect([this](PointerEvent& e) { events.push_back(label(e)); })) {}
    static std::string label(const PointerEvent& e) {
        static const char* kinds[] = {"press",    "release", "click", "dragStart",
                                      "dragMove", "drop",    "leave", "cancel"};
        return std::string(kinds[static_cast<int>(e.kind)]) + ":" + e.name.toStdString();
    }
    std::vector<std::string> events;
    Subscription sub;
};

using Strings = std::vector<std::string>;

class InputTest : public DisplayTest {
  protected:
    // The drag threshold in stage units along x.
    double threshold() const {
        return QGuiApplication::styleHints()->startDragDistance() * display.stageSize().width() /
               display.windowSize().width();
    }
    Heard heard{display};
};

TEST_F(InputTest, TopmostNamedItemWinsAndTintsOrItemsSwitchedOffPassTapsOn) {
    Node panel = placed("Panel", "panel", {100, 100});
    // btnCancel lies under a tint; a button is hit as one piece (its face is not named apart).
    EXPECT_TRUE(display.tap("btnCancel"));
    EXPECT_TRUE(display.tap("btnOk"));
    EXPECT_EQ(heard.events, (Strings{"press:btnCancel", "release:btnCancel", "click:btnCancel", "press:btnOk",
                                     "release:btnOk", "click:btnOk"}));

    heard.events.clear();
    Node top = placed("Card", "card", {250, 360});  // over btnOk
    display.tap("btnOk");
    EXPECT_EQ(heard.events.front(), "press:card");
    top.setHitSelf(false);
    heard.events.clear();
    display.tap("btnOk");
    EXPECT_EQ(heard.events.front(), "press:btnOk");
    panel.setHitChildren(false);
    heard.events.clear();
    display.tap("btnOk");
    EXPECT_EQ(heard.events.front(), "press:panel");
    top.setVisible(false);
    panel.setHitSelf(false);
    heard.events.clear();
    display.tap("btnOk");
    EXPECT_EQ(heard.events.front(), "press:");  // bare stage
}

// The drawing, not the box: what is drawn topmost at the finger takes the tap, or passes it on where it
// only tints what lies beneath.
TEST_F(InputTest, ATapGoesToWhatIsDrawnTopmostWhereTheFingerIs) {
    Node layers = placed("Layers", "layers", {0, 0});
    const struct {
        QPointF at;
        const char* reaches;
    } cases[] = {
        {{50, 50}, "panel"},    // the panel's unnamed background is the panel's
        {{150, 50}, "under"},   // a named box that draws nothing passes the tap on
        {{250, 50}, "under"},   // so does a tint
        {{350, 50}, ""},        // a switched-off card takes the tap for nobody
        {{10, 250}, "word"},    // on the letters
        {{500, 250}, "under"},  // beyond them, in the text's box
        {{405, 50}, "ring"},    // on a round outline
        {{450, 50}, "under"},   // inside it
        {{403, 3}, "under"},    // in its empty corner
        {{100, 330}, "lid"},    // a strip over two controls' marks
        {{100, 390}, "under"},  // beside it, over a control all of whose drawing it hides
        {{350, 390}, "peek"},   // and over one whose mark shows below it: its whole box is its touch area
    };
    for (const auto& c : cases) {
        heard.events.clear();
        display.press(c.at);
        display.release(c.at);
        EXPECT_EQ(heard.events.front(), std::string("press:") + c.reaches) << c.at.x() << ", " << c.at.y();
    }
}

TEST_F(InputTest, EventsBubbleWithTheHitNameAndCanBeStopped) {
    Node panel = placed("Panel", "panel");
    Strings order;
    auto onButton = panel.child("btnOk").onClick(
        [&](PointerEvent& e) { order.push_back("btnOk<" + e.name.toStdString()); });
    auto onPanel = panel.onClick([&](PointerEvent& e) { order.push_back("panel<" + e.name.toStdString()); });
    auto onStage =
        display.stage().onPress([&](PointerEvent& e) { order.push_back("stage<" + e.name.toStdString()); });
    display.tap("btnOk");
    EXPECT_EQ(order, (Strings{"stage<btnOk", "btnOk<btnOk", "panel<btnOk"}));
    EXPECT_EQ(heard.events.back(), "click:btnOk");

    order.clear();
    heard.events.clear();
    auto stopper = panel.child("btnOk").onClick([](PointerEvent& e) { e.stop(); });
    display.tap("btnOk");
    EXPECT_EQ(order, (Strings{"stage<btnOk", "btnOk<btnOk"}));
    EXPECT_EQ(heard.events, (Strings{"press:btnOk", "release:btnOk"}));
}

// A release works only a control that its press began on: slid onto another control, or let go there
// with a node in tow, it passes that control by and is for the first item up that holds the press. Only
// a listener of every release over it hears it there.
TEST_F(InputTest, AReleaseIsForTheItemItsPressBeganOnAndPassesOverTheOthers) {
    struct Case {
        const char* what;
        const char* pressOn;  // "btnOk", "card" (dragged along) or "" (bare stage)
        const char* releaseOn;
        Strings heardByNodes;
        std::string heardByDisplay;
    } cases[] = {
        {"pressed and let go on one control", "btnOk", "btnOk", {"ok", "okOver", "panel"}, "release:btnOk"},
        {"slid onto another control", "btnOk", "btnCancel", {"cancelOver", "panel"}, "release:panel"},
        {"a dragged card let go over a control", "card", "btnCancel", {"cancelOver"}, "release:"},
        {"pressed on bare stage, let go on a control", "", "btnCancel", {"cancelOver"}, "release:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node panel = placed("Panel", "panel");
        Node card = placed("Card", "card", {540, 1700});
        Strings nodes;
        auto note = [&nodes](const char* who) {
            return [&nodes, who](PointerEvent&) { nodes.push_back(who); };
        };
        Subscriptions subs;
        subs += panel.child("btnOk").onRelease(note("ok"));
        subs += panel.child("btnOk").onReleaseOver(note("okOver"));
        subs += panel.child("btnCancel").onRelease(note("cancel"));
        subs += panel.child("btnCancel").onReleaseOver(note("cancelOver"));
        subs += panel.onRelease(note("panel"));
        subs += card.onPointer([&](PointerEvent& e) {
            if (e.kind == PointerKind::DragStart) display.startDrag(card);
        });
        const auto at = [&](const char* name) {
            return *name ? display.find(name).stageBounds().center() : QPointF(1000, 20);
        };
        const QPointF from = at(c.pressOn), to = at(c.releaseOn);
        heard.events.clear();
        display.press(from);
        display.move((from + to) / 2);
        display.release(to);
        EXPECT_EQ(nodes, c.heardByNodes);
        EXPECT_NE(std::find(heard.events.begin(), heard.events.end(), c.heardByDisplay), heard.events.end());
        EXPECT_EQ(std::count(heard.events.begin(), heard.events.end(), "click:btnCancel"), 0);
    }
}

// A touch the system takes away ends the gesture with a cancel, at the pressed item and the display,
// and no release; the next touch starts afresh.
TEST_F(InputTest, ACancelledTouchEndsTheGestureWithoutARelease) {
    Node panel = placed("Panel", "panel");
    const QPointF ok = display.find("btnOk").stageBounds().center();
    int released = 0, cancelled = 0;
    Subscriptions subs;
    subs += panel.child("btnOk").onReleaseOver([&](PointerEvent&) { ++released; });
    subs +=
        panel.child("btnOk").onPointer([&](PointerEvent& e) { cancelled += e.kind == PointerKind::Cancel; });
    display.press(ok, PointerSource::Touch);
    display.move(ok + QPointF(threshold() * 2, 0), PointerSource::Touch);
    display.cancelTouch();
    EXPECT_EQ(heard.events.back(), "cancel:btnOk");
    EXPECT_FALSE(display.dragging());
    EXPECT_EQ(NodeAccess::item(display.find("btnOk"))->property("pressed").toBool(), false);
    EXPECT_EQ(cancelled, 1);
    heard.events.clear();
    display.press(ok, PointerSource::Touch);
    display.release(ok, PointerSource::Touch);
    EXPECT_EQ(heard.events, (Strings{"press:btnOk", "release:btnOk", "click:btnOk"}));
    EXPECT_EQ(released, 1);
}

TEST_F(InputTest, AControlShowsItIsPressedOnlyWhileTheFingerIsDownAndNotDragging) {
    Node panel = placed("Panel", "panel");
    const NodeRef ok = display.find("btnOk");
    const QPointF at = ok.stageBounds().center();
    auto pressed = [&] { return NodeAccess::item(ok)->property("pressed").toBool(); };
    display.press(at);
    EXPECT_TRUE(pressed());
    display.release(at);
    EXPECT_FALSE(pressed());
    display.press(at);
    display.move(at + QPointF(400, 0));
    EXPECT_FALSE(pressed());
    display.release(at + QPointF(400, 0));
}

TEST_F(InputTest, AShakyTapStaysATapPastTheThresholdItDrags) {
    for (PointerSource source : {PointerSource::Mouse, PointerSource::Touch}) {
        SCOPED_TRACE(source == PointerSource::Mouse ? "mouse" : "touch");
        Node card = placed("Card", "card", {540, 960});
        heard.events.clear();
        display.press({540, 960}, source);
        display.move({540 + threshold() * 0.8, 960}, source);
        EXPECT_FALSE(display.dragging());
        display.release({540, 960}, source);
        EXPECT_EQ(heard.events, (Strings{"press:card", "release:card", "click:card"}));

        heard.events.clear();
        display.press({540, 960}, source);
        display.move({540 + threshold() * 1.2, 960}, source);
        EXPECT_TRUE(display.dragging());
        display.release({540, 960}, source);
        EXPECT_EQ(heard.events, (Strings{"press:card", "dragStart:card", "dragMove:card", "dragMove:card",
                                         "release:card", "drop:card"}));
    }
}

TEST_F(InputTest, ASecondPointerIsIgnoredWhileOneIsDown) {
    Node a = placed("Card", "a", {200, 200});
    Node b = placed("Card", "b", {800, 800});
    display.press({200, 200}, PointerSource::Touch);
    display.press({800, 800}, PointerSource::Mouse);
    display.release({800, 800}, PointerSource::Mouse);
    display.release({200, 200}, PointerSource::Touch);
    EXPECT_EQ(heard.events, (Strings{"press:a", "release:a", "click:a"}));
}

TEST_F(InputTest, TheDisplayHearsOnceThatTheMouseLeftTheWindowAlsoWhilePressed) {
    Node card = placed("Card", "card", {540, 960});
    display.leaveWindow();
    EXPECT_EQ(heard.events, Strings{"leave:"});
    // A pressed mouse moved off the window's edge is heard as gone at its first move out, once.
    heard.events.clear();
    display.press({540, 960});
    display.move({540, 700});
    display.move({-100, 700});
    display.move({-300, 700});
    display.release({-300, 700});
    EXPECT_EQ(std::count(heard.events.begin(), heard.events.end(), "leave:"), 1);
    EXPECT_EQ(heard.events[2], "dragMove:card");
    EXPECT_EQ(heard.events[3], "leave:");
    // A finger has no such notice.
    heard.events.clear();
    display.press({540, 960}, PointerSource::Touch);
    display.move({-100, 960}, PointerSource::Touch);
    display.release({-100, 960}, PointerSource::Touch);
    EXPECT_EQ(std::count(heard.events.begin(), heard.events.end(), "leave:"), 0);
}

TEST_F(InputTest, ADraggedNodeFollowsThePointerWithinBoundsAndReportsTheDropTarget) {
    Node zone = placed("Card", "zone", {800, 1500});
    Node card = placed("Card", "card", {300, 300});
    auto sub = card.onPointer([&](PointerEvent& e) {
        if (e.kind == PointerKind::DragStart) display.startDrag(card, {.bounds = QRectF(0, 0, 1000, 1600)});
    });
    display.press({320, 330});  // held 20 right of and 30 below the origin
    display.move({420, 330});
    EXPECT_TRUE(near(card.position(), {400, 300}));
    display.move({820, 1530});
    EXPECT_TRUE(near(card.position(), {800, 1500}));
    display.move({2000, 1530});  // held back by the bounds
    EXPECT_TRUE(near(card.position(), {1000, 1500}));
    display.move({820, 1530});
    display.release({820, 1530});
    EXPECT_EQ(heard.events.back(), "drop:zone");  // the card under the finger is passed over
    display.move({100, 100});
    EXPECT_TRUE(near(card.position(), {800, 1500}));  // it follows no more
}

TEST_F(InputTest, EscapeRaisesBackAndTabItsOwnSignal) {
    int backs = 0, tabs = 0;
    auto sub = display.back.connect([&] { ++backs; });
    auto tabSub = display.tab.connect([&] { ++tabs; });
    display.pressEscape();
    display.pressTab();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(tabs, 1);
}

TEST_F(InputTest, TextFieldsTakeTextFocusLimitsAndEnter) {
    Node login = placed("Login", "login");
    TextField name(login.child("inpName"));
    TextField password(login.child("inpPassword"));
    Strings edits;
    int enters = 0;
    auto e1 = name.edited.connect([&](const QString& t) { edits.push_back(t.toStdString()); });
    auto e2 = name.entered.connect([&] { ++enters; });
    name.setMaxLength(3);
    name.setText("ab");
    EXPECT_TRUE(edits.empty());  // only the player's edits are heard
    display.tap("inpName");
    EXPECT_TRUE(name.hasFocus());
    auto type = [&](Qt::Key key, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &e);
    };
    SKIP_WITHOUT_KEYBOARD();
    type(Qt::Key_C, "c");
    type(Qt::Key_D, "d");  // past the limit
    type(Qt::Key_Return, "\r");
    EXPECT_EQ(name.text(), "abc");
    EXPECT_EQ(edits, (Strings{"abc"}));
    EXPECT_EQ(enters, 1);
    password.setFocus();
    EXPECT_TRUE(password.hasFocus());
    EXPECT_FALSE(name.hasFocus());
}

// Only a field on screen takes the focus: not one that waits to be placed, one set aside, one hidden or
// one beside the stage (a screen behind). A key typed into a field that has left the screen reaches
// nothing, and the focus leaves it.
TEST_F(InputTest, OnlyAFieldOnScreenTakesTheFocusAndTheKeys) {
    display.show();
    SKIP_WITHOUT_KEYBOARD();
    auto type = [](const QString& text) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &e);
    };
    Node front = placed("Login", "front");
    TextField typing(front.child("inpName"));
    struct Case {
        const char* where;
        std::function<void(Node&)> put;
    } cases[] = {
        {"waiting to be placed", [](Node&) {}},
        {"set aside",
         [this](Node& n) {
             display.stage().addChild(n);
             n.removeFromParent();
         }},
        {"hidden",
         [this](Node& n) {
             display.stage().addChild(n);
             n.setVisible(false);
         }},
        {"beside the stage",
         [this](Node& n) {
             display.stage().addChild(n);
             n.setX(display.stageSize().width() + 10);
         }},
        // It had the focus on screen, was set aside, and comes back in a screen behind.
        {"back beside the stage",
         [&](Node& n) {
             display.stage().addChild(n);
             TextField(n.child("inpName")).setFocus();
             n.removeFromParent();
             typing.setFocus();
             n.setX(display.stageSize().width() + 10);
             display.stage().addChild(n);
         }},
    };
    for (const Case& c : cases) {
        typing.setFocus();
        Node behind = display.create("Login", "behind");
        c.put(behind);
        TextField other(behind.child("inpName"));
        other.setFocus();
        EXPECT_FALSE(other.hasFocus()) << c.where;
        EXPECT_TRUE(typing.hasFocus()) << c.where;
    }
    // The field in front goes beside the stage with the focus: what is typed then goes nowhere.
    typing.setText("hi");
    type("a");
    front.setX(display.stageSize().width());
    type("b");
    EXPECT_EQ(typing.text(), "hia");
    EXPECT_FALSE(typing.hasFocus());
    front.setX(0);
    type("c");
    EXPECT_EQ(typing.text(), "hia");
}

}  // namespace
}  // namespace platform::testing
