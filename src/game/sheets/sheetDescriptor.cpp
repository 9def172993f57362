// Building image sheets from descriptors, and finding a descriptor by name.
#include "game/sheets/sheetDescriptor.hpp"

#include <algorithm>
#include <map>

#include "game/sheets/sheetTables.hpp"

namespace game {

namespace {
// Merges the adventure and hidden-object tables into one map, built on the first call and shared
// by the lookups below. emplace keeps the entry already there, so on a duplicate name the
// adventure sheet wins.
const std::map<std::string, SheetDescriptor>& table() {
    static const std::map<std::string, SheetDescriptor> all = [] {
        std::map<std::string, SheetDescriptor> m;
        for (auto& [name, d] : sheets::adventureSheets()) m.emplace(name, d);
        for (auto& [name, d] : sheets::hiddenObjectSheets()) m.emplace(name, d);
        return m;
    }();
    return all;
}
}  // namespace

engine::SheetRef SheetDescriptor::getSheet(const std::string& imagePath) const {
    std::vector<engine::SheetFrame> list;
    list.reserve(frames.size());
    for (const DescriptorFrame& f : frames) list.push_back(f.frame);
    return engine::ImageSheet::fromFrames(imagePath, std::move(list), sheetContentWidth, sheetContentHeight);
}

// Frame numbers count from 1, so the first frame listed gives 1; an unknown name gives nullopt,
// and a repeated one its first match.
std::optional<int> SheetDescriptor::getFrameIndex(const std::string& name) const {
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].name == name) return int(i) + 1;
    return std::nullopt;
}

// Hands out a copy, so a caller's changes never reach the shared table.
std::optional<SheetDescriptor> sheetDescriptor(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) return std::nullopt;
    return it->second;
}

// Names come out in the map's sorted order.
std::vector<std::string> sheetDescriptorNames() {
    std::vector<std::string> names;
    for (auto& [name, _] : table()) names.push_back(name);
    return names;
}

// "images/levels/level1/pil.png" becomes "images.levels.level1.pil", the form of the table's keys.
std::string descriptorNameOf(const std::string& imagePath) {
    std::string name = imagePath;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

// Undoes descriptorNameOf only for .png paths with no other dot, since every dot turns into a
// slash.
std::string imagePathOf(const std::string& descriptorName) {
    std::string path = descriptorName;
    std::replace(path.begin(), path.end(), '.', '/');
    return path + ".png";
}

}  // namespace game
