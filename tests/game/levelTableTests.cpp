// The level scenes' tables held against the level data: every registered scene is an
// adventure level's, every object and close-up its table names is in that level's record
// (a misspelt key would otherwise only show up as a stand-in in play), each object is laid
// out and wired once, and every area that opens a close-up says which one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"
#include "game/setup/levelSetup.hpp"

namespace {

TEST(LevelTables, NameOnlyWhatTheirLevelsRecordHolds) {
    ASSERT_FALSE(game::levelDescriptors().empty());
    for (const game::LevelDescriptor& entry : game::levelDescriptors()) {
        SCOPED_TRACE("level " + std::to_string(entry.level));
        EXPECT_TRUE(game::levelFrameDef(entry.level)) << "not an adventure level";
        ASSERT_TRUE(entry.table);
        ASSERT_TRUE(entry.factoryFor);
        const std::optional<game::AdventureSetup> setup = game::adventureSetup(entry.level);
        ASSERT_TRUE(setup);
        for (const std::string& name : entry.table->objectNames())
            EXPECT_TRUE(setup->object(name)) << "no object \"" << name << "\" in the record";
        for (const std::string& name : entry.table->closeUpNames())
            EXPECT_FALSE(setup->popupBackground(name).empty()) << "no close-up \"" << name << "\" in the record";
    }
}

TEST(LevelTables, LayOutAndWireEachObjectOnceAndGiveEveryPopupAreaItsCloseUp) {
    for (const game::LevelDescriptor& entry : game::levelDescriptors()) {
        SCOPED_TRACE("level " + std::to_string(entry.level));
        const game::LevelTable& table = *entry.table;
        std::set<std::string> laidOut, closeUps, wired;
        for (const game::Placement& step : table.layout) {
            if (step.object.empty()) {
                EXPECT_TRUE(closeUps.insert(step.closeUp).second) << step.closeUp << " laid out twice";
            } else {
                EXPECT_TRUE(laidOut.insert(step.object).second) << step.object << " laid out twice";
            }
        }
        for (const game::Placement& step : table.layout) {
            if (!step.object.empty() && !step.closeUp.empty()) {
                EXPECT_TRUE(closeUps.count(step.closeUp)) << step.object << " lies on a close-up that is not laid out";
            }
        }
        for (const game::Wiring& wiring : table.wiring) {
            EXPECT_TRUE(wired.insert(wiring.object).second) << wiring.object << " wired twice";
            if (wiring.handler != game::Handler::openPopup) continue;
            auto popup = std::find_if(table.popups.begin(), table.popups.end(),
                                      [&](const game::PopupArea& p) { return p.area == wiring.object; });
            ASSERT_NE(popup, table.popups.end()) << wiring.object << " opens a popup but names no close-up";
            EXPECT_TRUE(closeUps.count(popup->closeUp)) << popup->closeUp << " is not laid out";
        }
    }
}

}  // namespace
