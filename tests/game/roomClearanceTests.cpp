// The hint button and the menu button stand over the bottom corners of every adventure level:
// a spot, an object or a close-up's spot under either would take no touch there. Each level
// is entered as its loader hands it over, on the 1280 by 800 and the 960 by 640 area, and
// everything its room and its close-ups hold (shown, hidden or waiting to appear) is held
// against the two buttons as the frame has placed them.
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/setup/levelSetup.hpp"
#include "levelTestSupport.hpp"

namespace {

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

std::string described(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") to (" << r.right() << ", " << r.bottom() << ")";
    return out.str();
}

// Everything in the layer's subtree but the pictures and the shade that the spots lie on,
// with its extent on the content area.
void collect(const engine::DisplayObject& o, const std::set<std::string>& grounds,
             std::vector<std::pair<std::string, engine::Rect>>& into) {
    if (o.kind() == engine::ObjectKind::group) {
        for (const auto& child : static_cast<const engine::Group&>(o).children()) collect(*child, grounds, into);
        return;
    }
    if (!grounds.count(o.name)) into.emplace_back(o.name, o.contentBounds());
}

}  // namespace

TEST(RoomClearance, NoSpotOfARoomOrCloseUpLiesUnderTheHintOrMenuButton) {
    struct Area {
        const char* model;
        float width;
    };
    for (const Area& area : {Area{"Desktop", 1280}, Area{"iPhone", 960}}) {
        for (int level : game::kAdventureLevels) {
            SCOPED_TRACE(std::string(area.model) + ", level " + std::to_string(level));
            const game::AdventureSetup setup = game::adventureSetup(level).value_or(game::AdventureSetup{});
            std::set<std::string> grounds = {"popupShade"};
            for (const auto* pictures : {&setup.backgrounds, &setup.popupBackgrounds})
                for (const game::NamedPath& picture : *pictures) grounds.insert(picture.id);
            leveltest::LevelGame game(area.model);
            ASSERT_EQ(game.engine().contentWidth(), area.width);
            game.enterLevel(level);
            const engine::Rect hint = game.find("hintButton")->contentBounds();
            const engine::Rect menu = game.find("menuButton")->contentBounds();
            std::vector<std::pair<std::string, engine::Rect>> spots;
            for (const char* layer : {"roomLayer", "popupLayer"}) collect(*game.find(layer), grounds, spots);
            EXPECT_FALSE(spots.empty());
            for (const auto& [key, box] : spots)
                for (const auto& [button, buttonBox] : {std::pair{"hint button", hint}, std::pair{"menu button", menu}})
                    EXPECT_FALSE(overlaps(box, buttonBox))
                        << key << " " << described(box) << " lies under the " << button << " " << described(buttonBox);
        }
    }
}
