/*
 * Checks the info panel's texts and when it opens and closes. The text test fills a TableFacts by
 * hand and reads what infoTexts makes of it, with no screen involved. The panel tests drive a
 * ScreenRig instead: they write the facts into rig.state, tap info_icon and ask rig.info whether
 * the panel is open. The facts have to be written before the tap that should open it.
 */
#include "table/view/screen/info_panel.h"

#include <gtest/gtest.h>

#include <map>

#include "screen_rig.h"

namespace table::view {
namespace {

using testing::ScreenRig;

// Keys the texts by field name so a test can look one up. The 101 is the table number passed for
// each call, which the Point panel shows as its table name.
std::map<QString, QString> textsOf(wire::Variant v, const TableFacts& f) {
    std::map<QString, QString> m;
    for (const auto& [field, text] : infoTexts(v, f, 101))
        m[QString::fromLatin1(field)] = text;
    return m;
}

TEST(InfoPanel, ShowsTheTablesDetailsInPlainDecimals) {
    TableFacts f;
    f.CapacityofTable = 6;
    f.Min_Lmt_Table = 160;
    f.Max_Lmt_Table = 1600;
    f.Point_value_Table = 2.5;
    f.Table_Rake_Percent = 12.5;
    f.Table_Max_Rake = 50;
    auto point = textsOf(wire::Variant::Point, f);
    EXPECT_EQ(point["tblnm_infotxt"], "101");
    EXPECT_EQ(point["gmtype_infotxt"], "6");
    EXPECT_EQ(point["handid_infotxt"], "0");  // before the first hand id
    EXPECT_EQ(point["minlmt_infotxt"], "160");
    EXPECT_EQ(point["pointval_infotxt"], "2.5");
    EXPECT_EQ(point["TblRakePercent"], "12.5 %");
    // Absence is tested with count, since operator[] would add the missing field as an empty text.
    EXPECT_EQ(point.count("entryfee_infotxt"), 0u);

    // The same facts carry on from the Point part, so the capacity of 6 still shows below, now
    // under the tournament's own field name.
    f.EntryFee = 0;
    f.DealNum = 3;
    // The markup has to come through letter for letter, and the name takes the place of 101.
    f.table_name = "Final <b>table</b>";
    f.TournyName = "Sunday";
    f.TournyID = 77;
    auto tourney = textsOf(wire::Variant::Tournament, f);
    EXPECT_EQ(tourney["entryfee_infotxt"], "FREE");
    EXPECT_EQ(tourney["tblnm_infotxt"], "Final <b>table</b>");
    EXPECT_EQ(tourney["TblCapacity_infotxt"], "6");
    EXPECT_EQ(tourney["trnyID_infotxt"], "77");
    EXPECT_EQ(tourney.count("handid_infotxt"), 0u);
    // Only a zero fee reads FREE; any other amount here is shown as its number.
    f.EntryFee = 25;
    EXPECT_EQ(textsOf(wire::Variant::Tournament, f)["entryfee_infotxt"], "25");
    EXPECT_EQ(textsOf(wire::Variant::Deal, f)["dealno_infotxt"], "3");
    EXPECT_EQ(textsOf(wire::Variant::Pool, f).count("dealno_infotxt"), 0u);
}

TEST(InfoPanel, NothingOpensBeforeTheTableDetails) {
    for (const wire::Variant v : {wire::Variant::Point, wire::Variant::Deal}) {
        ScreenRig rig(v);
        rig.tap("info_icon");
        EXPECT_FALSE(rig.info->isOpen());
        rig.state.facts.CapacityofTable = 2;
        rig.state.facts.isTableLoaded = true;
        rig.tap("info_icon");
        EXPECT_TRUE(rig.info->isOpen());
    }
    // A Tournament table needs only the table's size.
    ScreenRig rig(wire::Variant::Tournament);
    // isTableLoaded is left untouched here, unlike in the loop above.
    rig.state.facts.CapacityofTable = 6;
    rig.tap("info_icon");
    EXPECT_TRUE(rig.info->isOpen());
}

TEST(InfoPanel, TheIconTogglesItAndOnlyItsBackgroundKeepsItOpen) {
    ScreenRig rig(wire::Variant::Point);
    rig.state.facts.CapacityofTable = 6;
    rig.state.facts.isTableLoaded = true;
    rig.state.facts.handID = 4417;
    rig.tap("info_icon");
    ASSERT_TRUE(rig.info->isOpen());
    EXPECT_EQ(rig.display.find("handid_infotxt").text(), "4417");
    // The panel's own background, beside its caption (its values take taps in their own names).
    const QPointF background = rig.display.find("infoBG").stageBounds().topLeft() + QPointF(10, 10);
    rig.display.press(background);
    rig.display.release(background);
    rig.settle();
    EXPECT_TRUE(rig.info->isOpen());
    rig.tap("info_icon");
    EXPECT_FALSE(rig.info->isOpen());
    rig.tap("info_icon");
    // On the value's letters: a value's box beyond them is the background's.
    const QPointF value = rig.display.find("pointval_infotxt").stageBounds().center();
    // The longer text spreads the letters over the point measured before the change, so the press
    // lands on the value and not on the background, and the panel closes.
    rig.display.find("pointval_infotxt").setText(QStringLiteral("0.05 0.05 0.05 0.05 0.05 0.05"));
    rig.display.press(value);
    rig.display.release(value);
    rig.settle();
    EXPECT_FALSE(rig.info->isOpen());
}

}  // namespace
}  // namespace table::view
