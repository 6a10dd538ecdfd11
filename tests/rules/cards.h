#pragma once
// Groups for the tests, written as card names separated by blanks: "H4 H5 J15".

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "table/rules/card.h"

namespace rules::test {

inline std::vector<Card> cards(const std::string& names) {
    std::vector<Card> group;
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        const std::optional<Card> card = Card::fromName(name);
        if (!card) ADD_FAILURE() << "not a card name: " << name;
        if (card) group.push_back(*card);
    }
    return group;
}

}  // namespace rules::test
