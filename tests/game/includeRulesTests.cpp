// The include rules of the source tree, read from the files' own #include lines: the engine
// knows neither the platform nor the game, the game no platform header and no SDL, the
// platform no game header; inside the game, nothing includes the wiring of app/ that stands
// above every scene, and only that wiring holds the game context itself, while the scenes
// take their views of it. The compiler keeps SDL away from the engine and the game, but a
// header of the wrong layer or folder would compile: this is where it is caught.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

struct IncludeRule {
    const char* folder;    // the files under this folder of src/ ...
    const char* exempt;    // ... except those under this one ("" for none) ...
    const char* included;  // ... include nothing that starts with this
};

constexpr IncludeRule kRules[] = {
    {"engine/", "", "game/"},
    {"engine/", "", "platform/"},
    {"engine/", "", "SDL"},
    {"game/", "", "platform/"},
    {"game/", "", "SDL"},
    {"platform/", "", "game/"},
    {"game/", "game/app/", "game/app/"},
    {"game/", "game/app/", "game/context/gameContext.hpp"},
};

bool startsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

// Every file of src/ by its path from there, with what its #include lines name.
struct SourceFile {
    std::string path;
    std::vector<std::string> includes;
};

std::vector<SourceFile> sourceFiles() {
    const std::filesystem::path root = std::filesystem::path(WYLDMERE_GAME_SOURCE).parent_path();
    const std::regex include(R"re(^\s*#\s*include\s*["<]([^">]+)[">])re");
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        SourceFile file{entry.path().lexically_relative(root).generic_string(), {}};
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (std::smatch m; std::regex_search(line, m, include)) file.includes.push_back(m[1]);
        files.push_back(std::move(file));
    }
    return files;
}

TEST(IncludeRules, NoFileIncludesWhatItsLayerOrFolderMustNot) {
    const std::vector<SourceFile> files = sourceFiles();
    ASSERT_GT(files.size(), 100u) << "the sources were not found beside " << WYLDMERE_GAME_SOURCE;
    std::vector<std::string> broken;
    for (const IncludeRule& rule : kRules)
        for (const SourceFile& file : files) {
            if (!startsWith(file.path, rule.folder) || (*rule.exempt && startsWith(file.path, rule.exempt))) continue;
            // A source includes its own header whatever the rules say of the folder.
            const std::string ownHeader = file.path.substr(0, file.path.rfind('.')) + ".hpp";
            for (const std::string& name : file.includes)
                if (startsWith(name, rule.included) && name != ownHeader)
                    broken.push_back(file.path + " includes " + name);
        }
    EXPECT_THAT(broken, testing::IsEmpty());
}

}  // namespace
