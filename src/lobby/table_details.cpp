/*
 * Turns the chosen game and filters into the JSON body of the table-list request, which the lobby
 * also keeps to tell what a reply was asked with.
 */
#include "lobby/table_details.h"

namespace lobby {

QJsonObject TableDetails::toJson() const {
    // Flags and numbers go as JSON booleans and numbers, not as texts.
    return {{"IsPrivateTable", IsPrivateTable},
            {"IsHideFullTables", IsHideFullTables},
            {"Is2Deck", Is2Deck},
            {"PlayerName", PlayerName},
            {"IsMicroStk", IsMicroStk},
            {"IsLowStk", IsLowStk},
            {"IsHighStk", IsHighStk},
            {"IsRunning", IsRunning},
            {"IsSeating", IsSeating},
            {"MoneyType", MoneyType},
            {"IsTwoPlayer", IsTwoPlayer},
            {"IsMediumStk", IsMediumStk},
            {"IsFull", IsFull},
            {"IsSixPlayer", IsSixPlayer},
            {"Is3Deck", Is3Deck},
            {"SkinID", SkinID},
            {"GameID", GameID},
            {"IsHideEmptyTables", IsHideEmptyTables},
            {"Is101Type", Is101Type},
            {"Is201Type", Is201Type}};
}

}  // namespace lobby
