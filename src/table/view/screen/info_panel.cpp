/*
 * Turns the table's facts into named texts and writes them on a panel that exists only while it is
 * open. mouseHoverFunction creates the panel from the variant's asset, attaches it and fills the
 * fields infoTexts lists; onUp drops it on taps elsewhere. The node in panel_ is the sole record
 * of whether the panel is open, so resetting it is how both close it.
 */
#include "table/view/screen/info_panel.h"

#include <cmath>

#include "platform/json.h"

namespace table::view {
namespace {

// NaN stands for a fact without a value and gives blank text instead of a printed number.
QString plain(double v) {
    return std::isnan(v) ? QString() : platform::printNumber(v);
}

}  // namespace

// Each name must be a child of the variant's panel asset. The names are string literals, so the
// returned pointers stay valid.
std::vector<std::pair<const char*, QString>> infoTexts(wire::Variant v, const TableFacts& f, int tableId) {
    const QString id = QString::number(tableId);
    const QString capacity = plain(f.CapacityofTable);
    const QString rake = plain(f.Table_Rake_Percent) + QStringLiteral(" %");
    switch (v) {
        case wire::Variant::Point:
            return {{"tblnm_infotxt", id},
                    {"gmtype_infotxt", capacity},
                    {"handid_infotxt", plain(f.handID)},
                    {"minlmt_infotxt", plain(f.Min_Lmt_Table)},
                    {"maxlmt_infotxt", plain(f.Max_Lmt_Table)},
                    {"pointval_infotxt", plain(f.Point_value_Table)},
                    {"TblRakePercent", rake},
                    {"TblMaxRake", plain(f.Table_Max_Rake)}};
        case wire::Variant::Deal:
            return {{"tblnm_infotxt", id},
                    {"gmtype_infotxt", capacity},
                    {"handid_infotxt", plain(f.handID)},
                    {"entryfee_infotxt", plain(f.EntryFee)},
                    {"dealno_infotxt", QString::number(f.DealNum)},
                    {"TblRakePercent", rake},
                    {"TblMaxRake", plain(f.Table_Max_Rake)}};
        case wire::Variant::Pool:
            return {{"tblnm_infotxt", id},
                    {"gmtype_infotxt", capacity},
                    {"handid_infotxt", plain(f.handID)},
                    {"entryfee_infotxt", plain(f.EntryFee)},
                    {"TblRakePercent", rake},
                    {"TblMaxRake", plain(f.Table_Max_Rake)}};
        case wire::Variant::Tournament:
            break;
    }
    // A tournament shows its own table name and leaves `tableId` unused. A fee of 0 reads FREE,
    // while a NaN fee fails the comparison and stays blank.
    return {{"tblnm_infotxt", f.table_name},
            {"TblCapacity_infotxt", capacity},
            {"entryfee_infotxt", f.EntryFee == 0 ? QStringLiteral("FREE") : plain(f.EntryFee)},
            {"dealno_infotxt", QString::number(f.DealNum)},
            {"trnynm_infotxt", f.TournyName},
            {"trnyprice_infotxt", f.TournyPrice},
            {"trnyID_infotxt", QString::number(f.TournyID)}};
}

InfoPanel::InfoPanel(wire::Variant variant, platform::Display& display, platform::NodeRef layout,
                     const TableFacts& facts, std::function<int()> tableId, Report report)
    : variant_(variant),
      look_(screenLookOf(variant)),
      display_(display),
      layout_(layout),
      facts_(facts),
      tableId_(std::move(tableId)),
      report_(std::move(report)) {}

void InfoPanel::mouseHoverFunction(const QString& tapped) {
    guardedStep(report_, "ERRORLOG: mouseHoverFunction()", [this, &tapped] {
        // Icon-only variants go by the tapped name; the others ignore it and need a capacity of 2
        // or more. The negated `>=` also turns away a NaN capacity, which `< 2` would let through.
        if (look_.infoOpensOnIconOnly ? tapped != QLatin1String("info_icon") : !(facts_.CapacityofTable >= 2))
            return;
        // Tested before the loading check, so an open panel can be closed whatever isTableLoaded
        // says.
        if (isOpen()) return panel_.reset();
        if (look_.infoWaitsForDetails && !facts_.isTableLoaded) return;
        panel_ = display_.create(QString::fromLatin1(look_.infoAsset), QStringLiteral("infomc"));
        panel_.gotoAndStop(look_.faceState);
        layout_.addChild(panel_);
        for (const auto& [field, text] : infoTexts(variant_, facts_, tableId_()))
            panel_.child(QString::fromLatin1(field)).setText(text);
    });
}

void InfoPanel::onUp(const QString& tapped) {
    // The icon is left out because mouseHoverFunction answers it; closing here first would make
    // the same tap open the panel again.
    if (isOpen() && tapped != QLatin1String("info_icon") && tapped != QLatin1String("infoBG")) panel_.reset();
}

}  // namespace table::view
