// The language list and the English table as start-up loads them. The input is the list,
// a zero byte, then the table; whatever they hold, loading, selecting English and looking
// keys up return, and a key reads its text, "NO STRING" or nothing.
#include "game/state/stringTable.hpp"
#include "fuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log log = fuzz::quietLog();
    const std::string text = fuzz::textOf(data, size);
    const size_t split = text.find('\0');
    fuzz::MemoryFiles files;
    files.files["content/language.txt"] = text.substr(0, split);
    if (split != std::string::npos) files.files["content/translations/english.txt"] = text.substr(split + 1);
    game::StringTable strings(log);
    strings.loadAll(files);
    strings.selectLanguage(game::kEnglish);
    for (const char* key : {"play", "", "nameLevel12", "yes"}) strings.lookUp(key);
    if (strings.hasCurrentLanguage())
        fuzz::require(strings.currentLanguageName().empty() || strings.hasLanguage(strings.currentLanguageName()),
                      "the current language is one that was loaded");
    return 0;
}
