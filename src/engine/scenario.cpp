// Reading and running scenario scripts. Every command's arguments are checked when the
// script is read; running a command only asks the driver, the engine or the game's hooks.
#include "engine/scenario.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/services.hpp"

namespace engine {

namespace {

// outputFile names a file of the screenshot folder, documentsFile one of the documents
// folder: a script is outside input (a player's recording), so neither may lead out of it.
enum class Arg {
    // Taken as written: parseLine makes no check, and a missing object shows when the command
    // runs.
    name,
    number,
    // A share of an object's width or height, from 0 to 1 with both ends included.
    fraction,
    duration,
    count,
    frameCount,
    phase,
    // Takes the rest of the line, so it has to be the last argument of a form.
    text,
    zoomFactor,
    // An optional argument that is missing adds nothing to the command's args, so it too can stand
    // only at the end of a form.
    optionalKeyDirection,
    outputFile,
    optionalOutputFile,
    documentsFile,
};

// Bounds that keep every value a command takes meaningful once it is converted: a wait of
// more frames than an int holds would wait none, a coordinate past a float's range is no
// place on the screen. They are far beyond what any scenario needs.
constexpr double kMaxWaitMs = 3'600'000;  // an hour of game time
// 3,600 seconds at 60 frames each.
constexpr int kMaxFrames = 216'000;       // the same hour in frames
// A float near a million still resolves sixteenths, so converted coordinates stay precise enough.
// Zoom factors share this upper bound.
constexpr double kMaxMagnitude = 1e6;     // coordinates, distances and alphas
constexpr int kMaxCount = 1'000'000;      // touch ids and unlock counts

// One row of the grammar. The verb may have several words, as parseLine puts them together, and
// the args stand in the order in which execute and expect read them from ScenarioCommand::args.
struct CommandForm {
    const char* verb;
    std::vector<Arg> args;
    const char* usage;
};

// Built once, on the first call. A new command needs a row here and a branch in execute or expect:
// execute passes over a verb it has no branch for. "include" has none because IncludeLoader
// replaces it before the run.
const std::vector<CommandForm>& commandForms() {
    static const std::vector<CommandForm> forms = {
        {"wait", {Arg::duration}, "wait MS"},
        {"frames", {Arg::frameCount}, "frames N"},
        {"tap", {Arg::name}, "tap NAME"},
        {"tap if visible", {Arg::name}, "tap NAME if visible"},
        {"tap at", {Arg::name, Arg::fraction, Arg::fraction}, "tap NAME at FX FY"},
        {"tapxy", {Arg::number, Arg::number}, "tapxy X Y"},
        {"drag", {Arg::name, Arg::name}, "drag NAME TARGET"},
        {"dragxy", {Arg::name, Arg::number, Arg::number}, "dragxy NAME X Y"},
        {"touch", {Arg::phase, Arg::count, Arg::number, Arg::number}, "touch began|moved|ended|cancelled ID X Y"},
        {"pinch", {Arg::number, Arg::number, Arg::number, Arg::number}, "pinch X Y FROM TO"},
        {"zoom", {Arg::number, Arg::number, Arg::zoomFactor}, "zoom X Y FACTOR"},
        {"key", {Arg::name, Arg::optionalKeyDirection}, "key NAME [down|up]"},
        {"framestart", {}, "framestart"},
        {"find", {Arg::name}, "find SLOT"},
        {"suspend", {}, "suspend"},
        {"resume", {}, "resume"},
        {"quit", {}, "quit"},
        {"expect scene", {Arg::name}, "expect scene KEY"},
        {"expect requested", {Arg::name}, "expect requested KEY"},
        {"expect visible", {Arg::name}, "expect visible NAME"},
        {"expect hidden", {Arg::name}, "expect hidden NAME"},
        {"expect alpha", {Arg::name, Arg::number}, "expect alpha NAME VALUE"},
        {"expect text", {Arg::name, Arg::text}, "expect text NAME TEXT"},
        {"expect state", {Arg::name, Arg::text}, "expect state FIELD VALUE"},
        {"expect file", {Arg::documentsFile, Arg::text}, "expect file NAME TEXT|absent"},
        {"expect played", {Arg::text}, "expect played PATH"},
        {"expect achievement", {Arg::name, Arg::count}, "expect achievement NAME N"},
        {"expect inventory", {Arg::text}, "expect inventory ID,ID,..."},
        {"screenshot", {Arg::outputFile}, "screenshot FILE.png"},
        {"dump", {Arg::optionalOutputFile}, "dump [FILE.json]"},
        {"include", {Arg::text}, "include FILE"},
    };
    return forms;
}

struct Token {
    std::string value;  // unquoted
    size_t begin = 0;   // in the line
    // Tells data from syntax: a quoted "at" or "if" is not taken for the plain word of a tap form.
    bool quoted = false;
};

struct Lexed {
    std::vector<Token> tokens;
    size_t end = 0;  // where the command ends: the comment or the end of the line
    std::string error;
};

// The carriage return counts as blank, so lines ending in CR LF read like those ending in LF.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits a line at blanks: tap "Big Door" at 0.5 1 # middle gives the five tokens tap, Big Door,
// at, 0.5 and 1, with `end` at the #. The offsets let parseLine cut free text out of the line as
// it was written.
Lexed lex(const std::string& line) {
    Lexed out;
    size_t pos = 0;
    const size_t n = line.size();
    while (true) {
        while (pos < n && isSpace(line[pos])) ++pos;
        // A # opens a comment only where a token could begin; inside a word, as in door#2, or
        // inside quotes it is an ordinary character.
        if (pos >= n || line[pos] == '#') break;
        Token token;
        token.begin = pos;
        if (line[pos] == '"') {
            token.quoted = true;
            size_t j = pos + 1;
            bool closed = false;
            for (; j < n; ++j) {
                char c = line[j];
                // A backslash as the last character of the line has nothing to escape and is kept
                // as it is; the quote then counts as unterminated.
                if (c == '\\' && j + 1 < n) {
                    char e = line[++j];
                    switch (e) {
                        case 'n': token.value += '\n'; break;
                        case 't': token.value += '\t'; break;
                        case '"': token.value += '"'; break;
                        case '\\': token.value += '\\'; break;
                        // An unknown escape keeps its backslash, so \q stays two characters.
                        default:
                            token.value += '\\';
                            token.value += e;
                            break;
                    }
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    token.value += c;
                }
            }
            if (!closed) {
                out.error = "unterminated quote";
                return out;
            }
            // Goes on right behind the closing quote; text that touches it starts a token of its
            // own.
            pos = j + 1;
        } else {
            while (pos < n && !isSpace(line[pos])) token.value += line[pos++];
        }
        out.tokens.push_back(std::move(token));
    }
    out.end = pos < n ? pos : n;
    return out;
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Accepts the text only as a whole: "12px" and "" give nothing. from_chars ignores the locale, so
// the decimal separator is a point on every machine.
std::optional<double> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* begin = text.data();
    // from_chars does not take a leading plus sign, so it is stepped over here.
    if (*begin == '+') ++begin;
    double value = 0;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan"; the finite check keeps them out of coordinates and
    // times.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The cast matters: isdigit is undefined for negative values, which a plain char holds for bytes
// above 127 where char is signed.
bool isDigits(const std::string& text) {
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Digits of a whole number from 0 to max; leading zeros do not count, so that it is
// read without overflow once it has at most nine digits.
bool isCountUpTo(const std::string& text, int max) {
    // Expects digits only, as isDigits has checked; all zeros count as 0.
    const size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) return true;
    // "0001000001" is cut to "1000001", which is short enough for stoi and then fails against a
    // maximum of 1000000. Ten digits or more are refused before stoi could throw.
    return text.size() - first <= 9 && std::stoi(text.substr(first)) <= max;
}

// Fixed notation for messages: a stream would otherwise show 3600000 as 3.6e+06.
std::string bound(double value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(0) << value;
    return out.str();
}

// parseLine uses it to check the word and execute to convert it, so whatever the check accepts has
// a value at run time.
std::optional<TouchEvent::Phase> parsePhase(const std::string& text) {
    if (text == "began") return TouchEvent::Phase::began;
    if (text == "moved") return TouchEvent::Phase::moved;
    if (text == "ended") return TouchEvent::Phase::ended;
    if (text == "cancelled") return TouchEvent::Phase::cancelled;
    return std::nullopt;
}

// A relative path that no ".." leads out of the folder it is taken in.
bool staysInsideItsFolder(const std::string& name) {
    // An absolute path is refused because joining it to a folder would replace the folder.
    if (name.empty() || name.front() == '/') return false;
    const std::filesystem::path path(name);
    // Compares whole path parts: "a..b.png" is accepted, while "shots/../a.png" is refused even
    // though it would end up inside.
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// Parses one non-blank line; returns an error message without the line number.
std::optional<std::string> parseLine(const std::string& line, const Lexed& lexed, ScenarioCommand& command) {
    // A copy, because the tap forms drop words from it. The offsets kept in the tokens still refer
    // to the unchanged line.
    std::vector<Token> tokens = lexed.tokens;
    size_t next = 1;
    // Needs at least one token; parseScenario skips blank lines and comment lines before it calls
    // this.
    command.verb = tokens[0].value;
    // A verb of two words comes from two tokens: "expect text" or "tap at" in quotes is no command.
    if (command.verb.find(' ') != std::string::npos) return "unknown command \"" + command.verb + "\"";
    // Plain words after the name make a tap of another kind: "tap NAME if visible", "tap NAME at FX FY".
    auto isWord = [&](size_t i, const char* word) {
        return i < tokens.size() && !tokens[i].quoted && tokens[i].value == word;
    };
    // The name is the only argument left: tap Door if visible becomes the verb "tap if visible"
    // with Door.
    if (command.verb == "tap" && tokens.size() == 4 && isWord(2, "if") && isWord(3, "visible")) {
        command.verb = "tap if visible";
        tokens.resize(2);
    } else if (command.verb == "tap" && isWord(2, "at")) {
        command.verb = "tap at";
        // Dropping the word "at" lines the tokens up with the form: tap Door at 0.5 1 leaves Door,
        // 0.5 and 1 as arguments.
        tokens.erase(tokens.begin() + 2);
    }
    if (command.verb == "expect") {
        if (tokens.size() < 2)
            return "expect needs what to check: scene, requested, visible, hidden, alpha, text, state, file, "
                   "played, achievement or inventory";
        // The check becomes part of the verb, as in "expect text", and the arguments start one
        // token later.
        command.verb += " " + tokens[1].value;
        next = 2;
    }
    const auto& forms = commandForms();
    auto form = std::find_if(forms.begin(), forms.end(), [&](const CommandForm& s) { return command.verb == s.verb; });
    if (form == forms.end()) return "unknown command \"" + command.verb + "\"";
    const std::string usage = std::string("usage: ") + form->usage;

    // Walks the form's arguments and the tokens side by side. Values are checked here but stored
    // as strings; execute and expect convert them without checking again, so a looser check here
    // would let a conversion fail at run time.
    for (Arg arg : form->args) {
        if (arg == Arg::text) {
            if (next >= tokens.size()) return usage;
            const Token& first = tokens[next];
            // One quoted token is unquoted; anything else is the line's text as written.
            if (first.quoted && next + 1 == tokens.size()) {
                command.args.push_back(first.value);
                // Remembered for "expect file", where the bare word absent and the quoted text
                // "absent" mean different things.
                command.quotedText = true;
            } else {
                // Cut from the raw line, so inner runs of blanks survive: the text in expect text
                // Title Hello  world # note is Hello, two blanks, world.
                command.args.push_back(trim(line.substr(first.begin, lexed.end - first.begin)));
            }
            // The text has used up the line, so the check for surplus arguments below finds none.
            next = tokens.size();
            continue;
        }
        if (next >= tokens.size()) {
            // execute sees from the number of args whether an optional one was given.
            if (arg == Arg::optionalOutputFile || arg == Arg::optionalKeyDirection) continue;
            return usage;
        }
        const std::string& value = tokens[next].value;
        switch (arg) {
            case Arg::number:
                if (!parseNumber(value)) return command.verb + ": \"" + value + "\" is not a number (" + usage + ")";
                if (std::fabs(*parseNumber(value)) > kMaxMagnitude)
                    return command.verb + ": " + value + " is out of range (-" + bound(kMaxMagnitude) + " to "
                           + bound(kMaxMagnitude) + ") (" + usage + ")";
                break;
            case Arg::fraction:
                if (!parseNumber(value)) return command.verb + ": \"" + value + "\" is not a number (" + usage + ")";
                if (*parseNumber(value) < 0 || *parseNumber(value) > 1)
                    return command.verb + ": " + value + " is out of range (0 to 1) (" + usage + ")";
                break;
            case Arg::zoomFactor:
                // Written as "not above 0", so that 0 and negative factors are refused together.
                if (!parseNumber(value) || !(*parseNumber(value) > 0))
                    return command.verb + ": \"" + value + "\" is not a factor above 0 (" + usage + ")";
                if (*parseNumber(value) > kMaxMagnitude)
                    return command.verb + ": " + value + " is out of range (above 0 to " + bound(kMaxMagnitude) + ") ("
                           + usage + ")";
                break;
            case Arg::duration:
                if (!parseNumber(value) || *parseNumber(value) < 0)
                    return command.verb + ": \"" + value + "\" is not a time in ms from 0 up (" + usage + ")";
                if (*parseNumber(value) > kMaxWaitMs)
                    return command.verb + ": " + value + " is out of range (0 to " + bound(kMaxWaitMs) + " ms) ("
                           + usage + ")";
                break;
            case Arg::count:
            case Arg::frameCount: {
                const int max = arg == Arg::count ? kMaxCount : kMaxFrames;
                // Must come before the range check, which expects digits only: "-3" and "2.5" stop
                // here, while 300000 frames pass and fail the range check.
                if (!isDigits(value))
                    return command.verb + ": \"" + value + "\" is not a whole number from 0 up (" + usage + ")";
                if (!isCountUpTo(value, max))
                    return command.verb + ": " + value + " is out of range (0 to " + std::to_string(max) + ") (" + usage
                           + ")";
                break;
            }
            case Arg::phase:
                if (!parsePhase(value))
                    return command.verb + ": \"" + value + "\" is not a touch phase (" + usage + ")";
                break;
            case Arg::optionalKeyDirection:
                if (value != "down" && value != "up")
                    return command.verb + ": \"" + value + "\" is neither down nor up (" + usage + ")";
                break;
            case Arg::outputFile:
            case Arg::optionalOutputFile:
                if (!staysInsideItsFolder(value))
                    return command.verb + ": \"" + value + "\" is not a file of the screenshot folder (" + usage + ")";
                break;
            case Arg::documentsFile:
                if (!staysInsideItsFolder(value))
                    return command.verb + ": \"" + value + "\" is not a file of the documents folder (" + usage + ")";
                break;
            default: break;
        }
        command.args.push_back(value);
        ++next;
    }
    // Catches names with blanks that lack quotes: tap Big Door has one token too many.
    if (next < tokens.size()) return "too many arguments (" + usage + ")";
    return std::nullopt;
}

// A float of 0.3 widened to double would print as 0.30000001192092896; its shortest float form is
// 0.3.
std::string formatNumber(double value) {
    char buffer[64];
    // Through float: the engine's values are floats, and their shortest form reads best.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, float(value));
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Numbers compare as numbers, true and false in any case, everything else as written.
bool valuesMatch(const std::string& expected, const std::string& actual) {
    std::string e = trim(expected), a = trim(actual);
    auto en = parseNumber(e), an = parseNumber(a);
    // The tolerance is 1e-9 for values up to 1 and grows with larger ones; at 2000000 it is 0.002.
    if (en && an) return std::fabs(*en - *an) <= 1e-9 * std::max({1.0, std::fabs(*en), std::fabs(*an)});
    std::string el = lower(e), al = lower(a);
    if ((el == "true" || el == "false") && (al == "true" || al == "false")) return el == al;
    return e == a;
}

// "a, b ,c" and "a,b,c" are the same list of ids.
std::string normaliseIdList(const std::string& list) {
    std::string out;
    std::stringstream in(list);
    std::string id;
    bool first = true;
    // Order and repeated ids still matter: "a,b" differs from "b,a". One comma at the very end
    // adds no entry, since getline finds nothing behind it.
    while (std::getline(in, id, ',')) {
        if (!first) out += ',';
        out += trim(id);
        first = false;
    }
    return out;
}

const char* kindName(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::group: return "group";
        case ObjectKind::rectangle: return "rectangle";
        case ObjectKind::image: return "image";
        case ObjectKind::text: return "text";
        case ObjectKind::sprite: return "sprite";
        case ObjectKind::emitter: return "emitter";
    }
    return "object";
}

// Lists an object before its children, depth first. An unnamed group gets no entry but its
// children are still visited, and hidden objects are listed too, with visible set to false.
void collectNamed(const DisplayObject& object, nlohmann::json& out) {
    if (!object.name.empty()) {
        // The same point that the tap commands aim at, so a position from a dump can be used in a
        // script.
        Vec2 centre = TestDriver::centreOf(object);
        Rect bounds = object.contentBounds();
        nlohmann::json entry = {
            {"name", object.name},
            {"kind", kindName(object.kind())},
            {"x", centre.x},
            {"y", centre.y},
            {"width", bounds.width},
            {"height", bounds.height},
            {"visible", object.isEffectivelyVisible()},
            {"alpha", object.effectiveAlpha()},
        };
        // The kind decides the downcast here and below, so kind() must match the object's real
        // class.
        if (object.kind() == ObjectKind::text) entry["text"] = static_cast<const Text&>(object).text();
        if (object.kind() == ObjectKind::sprite) {
            const auto& sprite = static_cast<const Sprite&>(object);
            entry["sequence"] = sprite.sequence();
            entry["frame"] = sprite.frame();
        }
        out.push_back(std::move(entry));
    }
    if (object.kind() == ObjectKind::group)
        for (const auto& child : static_cast<const Group&>(object).children()) collectNamed(*child, out);
}

// Where a message points: "line N: " in the top script, "FILE line N: " in an included one.
std::string location(const std::string& file, int line) {
    return (file.empty() ? "" : file + " ") + "line " + std::to_string(line) + ": ";
}

// Deep enough for a whole play made of level walkthroughs made of shared steps; a chain of
// includes that goes deeper is a loop the path names did not show (a link, say).
constexpr size_t kMaxIncludeDepth = 32;
// Files included many times over each include others many times: the product is bounded.
constexpr size_t kMaxLoadedCommands = 1'000'000;

// Reads a script and, depth first, the files it includes, into one list of commands.
class IncludeLoader {
public:
    // Keeps a reference to the reader, so the reader must outlive the loader; loadScenario uses
    // the loader within a single expression.
    IncludeLoader(const std::string& scriptPath, const ScenarioReader& read)
        : m_read(read), m_topFolder(std::filesystem::path(scriptPath).lexically_normal().parent_path()) {
        // Normalised, so that two spellings of a path compare equal: a/../b.txt and b.txt are one
        // file in the search for loops.
        const std::filesystem::path top = std::filesystem::path(scriptPath).lexically_normal();
        // With the top script on the stack, a file that includes it is found to be a loop, and
        // include has a folder to start from.
        m_open.push_back(top);
        m_openNames.push_back(top.empty() ? "the script" : top.filename().string());
    }

    // Good for one call, as the result is moved out. After an error the commands gathered so far
    // are dropped, so the caller gets a whole script or none.
    ParsedScenario load(const std::string& text) {
        add(text, "");
        if (!m_out.error.empty()) m_out.commands.clear();
        return std::move(m_out);
    }

private:
    // Appends the commands of one file, shown as `name`; false when it or an include is malformed.
    bool add(const std::string& text, const std::string& name) {
        // The file is parsed completely before its includes are opened, so a malformed line near
        // its end is told ahead of a missing include near its start.
        ParsedScenario parsed = parseScenario(text);
        if (!parsed.error.empty()) {
            m_out.line = parsed.line;
            m_out.file = name;
            m_out.error = (name.empty() ? "" : name + " ") + parsed.error;
            return false;
        }
        for (ScenarioCommand& command : parsed.commands) {
            // Set before anything can fail, because fail takes the place to report from the
            // command.
            command.file = name;
            // The included file's commands take the place of this one, which does not reach the
            // list itself. A file included twice adds its commands twice.
            if (command.verb == "include") {
                if (!include(command)) return false;
                continue;
            }
            // Checked before adding, so a script of exactly the maximum still loads.
            if (m_out.commands.size() == kMaxLoadedCommands)
                return fail(command, "include: the script and its includes hold more than "
                                         + std::to_string(kMaxLoadedCommands) + " commands");
            m_out.commands.push_back(std::move(command));
        }
        return true;
    }

    // Resolves, checks and reads one file, then hands it to add, which comes back here for nested
    // includes. m_open and m_openNames grow and shrink together around that call.
    bool include(const ScenarioCommand& command) {
        const std::string& written = command.args[0];
        // A quoted empty name passes the parser as text, but joined to the folder it would name no
        // file.
        if (written.empty()) return fail(command, "usage: include FILE");
        // Taken from the folder of the including file, not of the top script: steps/open.txt that
        // includes door.txt reads steps/door.txt.
        const std::filesystem::path path = (m_open.back().parent_path() / written).lexically_normal();
        const std::string name = shownName(path);
        // Compares only with files still being read, so including a file again after it has ended
        // is no loop. The message shows the way round, such as a.txt -> b.txt -> a.txt.
        if (std::find(m_open.begin(), m_open.end(), path) != m_open.end()) {
            std::string chain;
            for (const std::string& open : m_openNames) chain += open + " -> ";
            return fail(command, "include: " + name + " includes itself (" + chain + name + ")");
        }
        // The stack also holds the top script, so 32 includes may be open inside one another and
        // the next one fails.
        if (m_open.size() > kMaxIncludeDepth)
            return fail(command, "include: includes nest deeper than " + std::to_string(kMaxIncludeDepth));
        std::optional<std::string> text = m_read(path.string());
        if (!text) return fail(command, "include: cannot read " + path.string());
        m_open.push_back(path);
        m_openNames.push_back(name);
        const bool ok = add(*text, name);
        m_open.pop_back();
        m_openNames.pop_back();
        return ok;
    }

    // As seen from the top script's folder.
    std::string shownName(const std::filesystem::path& path) const {
        // A script named without a folder leaves nothing to be relative to, so the path stands as
        // it is.
        if (m_topFolder.empty()) return path.string();
        std::filesystem::path relative = path.lexically_relative(m_topFolder);
        // lexically_relative gives an empty path when no relative one exists, for instance between
        // an absolute and a relative path.
        return relative.empty() ? path.string() : relative.string();
    }

    // Records where and why loading stopped. It returns false so that callers can pass the result
    // straight on.
    bool fail(const ScenarioCommand& command, const std::string& message) {
        m_out.line = command.line;
        m_out.file = command.file;
        m_out.error = location(command.file, command.line) + message;
        return false;
    }

    const ScenarioReader& m_read;
    std::filesystem::path m_topFolder;
    std::vector<std::filesystem::path> m_open;  // the files being read, the top script first
    std::vector<std::string> m_openNames;       // the same, as messages show them
    ParsedScenario m_out;
};

}  // namespace

// The reverse of the escapes that lex reads, so a value quoted in a failure message can be pasted
// into a script: a line break shows as \n and a quote as \".
std::string quoteScenarioText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Separates a game that failed its script from a script that could not be run at all.
int ScenarioResult::exitCode() const {
    switch (status) {
        case Status::passed: return 0;
        case Status::failed: return 1;
        case Status::badScript: return 2;
    }
    return 1;
}

// Stops at the first malformed line and returns no commands then. Includes are left as commands
// here; loadScenario resolves them.
ParsedScenario parseScenario(const std::string& text) {
    ParsedScenario parsed;
    // A byte-order mark, as some editors save a file, is no part of its first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::stringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so that the numbers agree with an editor.
        ++number;
        Lexed lexed = lex(line);
        std::optional<std::string> error;
        if (!lexed.error.empty()) {
            error = lexed.error;
        } else if (!lexed.tokens.empty()) {
            ScenarioCommand command;
            command.line = number;
            error = parseLine(line, lexed, command);
            if (!error) parsed.commands.push_back(std::move(command));
        }
        if (error) {
            parsed.line = number;
            parsed.error = "line " + std::to_string(number) + ": " + *error;
            parsed.commands.clear();
            return parsed;
        }
    }
    return parsed;
}

ParsedScenario loadScenario(const std::string& text, const std::string& scriptPath, const ScenarioReader& read) {
    return IncludeLoader(scriptPath, read).load(text);
}

ScenarioRunner::ScenarioRunner(TestDriver& driver, ScenarioConfig config, ScenarioHooks hooks)
    : m_driver(driver), m_config(std::move(config)), m_hooks(std::move(hooks)) {}

// Loads and checks the whole script first, so a malformed line at its end is told before the game
// has been touched. Then it runs the commands in order and stops at the first failure.
ScenarioResult ScenarioRunner::run(const std::string& scriptText, const std::string& scriptPath) {
    ScenarioResult result;
    FileSystem& files = m_driver.engine().platform().files;
    ParsedScenario parsed = loadScenario(scriptText, scriptPath,
                                         [&files](const std::string& path) { return files.readFile(path); });
    if (!parsed.error.empty()) {
        result.status = ScenarioResult::Status::badScript;
        result.line = parsed.line;
        result.file = parsed.file;
        result.message = parsed.error;
        return result;
    }
    // Comes after loading, so names in included files are checked as well, and before the first
    // command runs.
    if (std::optional<ScenarioResult> unknown = unknownName(parsed)) return *unknown;
    m_playedCursor = 0;
    m_pendingShots.clear();
    const Log& log = m_driver.engine().log();
    // Starting from the present count keeps faults from before the run out of the first command's
    // result.
    int faultsSeen = log.faultCount();
    for (const auto& command : parsed.commands) {
        std::optional<std::string> error = execute(command);
        // A command that did its work still fails if the game reported a fault meanwhile. The
        // command's own error comes first if there are both.
        if (!error && log.faultCount() != faultsSeen) error = "the game reported a fault: " + log.lastFault();
        faultsSeen = log.faultCount();
        // A screenshot comes before the command that failed, so its failure is the one told.
        if (std::optional<ScenarioResult> shot = failedScreenshot(error.has_value())) return *shot;
        if (error) {
            result.status = ScenarioResult::Status::failed;
            result.line = command.line;
            result.file = command.file;
            result.message = location(command.file, command.line) + *error;
            return result;
        }
    }
    // The last writes may still be going on; the run passes once they have ended without a
    // failure.
    if (std::optional<ScenarioResult> shot = failedScreenshot(true)) return *shot;
    return result;
}

// Turns a failed screenshot write into a result. Between commands it asks without waiting, so a
// script is not held up by its image files; after an error and at the end of the run it waits.
std::optional<ScenarioResult> ScenarioRunner::failedScreenshot(bool wait) {
    Renderer& renderer = m_driver.engine().platform().renderer;
    std::vector<FrameWrite> failures = renderer.takeFailedFrameWrites(false);
    // Once one has failed, the earlier ones are waited for, so that the first is told.
    if (wait || !failures.empty()) {
        std::vector<FrameWrite> later = renderer.takeFailedFrameWrites(true);
        failures.insert(failures.end(), later.begin(), later.end());
    }
    if (failures.empty()) return std::nullopt;
    // The two lists put together need not be in order, so the lowest ticket picks the earliest
    // screenshot.
    const FrameWrite& first = *std::min_element(failures.begin(), failures.end(),
                                                [](const FrameWrite& a, const FrameWrite& b) {
                                                    return a.ticket < b.ticket;
                                                });
    ScenarioResult result;
    result.status = ScenarioResult::Status::failed;
    // The ticket leads back to the command that asked for the picture, which may lie many lines
    // before the one that has just run.
    for (const PendingShot& shot : m_pendingShots) {
        if (shot.ticket != first.ticket) continue;
        result.line = shot.line;
        result.file = shot.file;
    }
    result.message = location(result.file, result.line) + screenshotFailure(first.path, first.error);
    return result;
}

// Shared by writes that fail at once in execute and those that fail later, so that both read
// alike.
std::string ScenarioRunner::screenshotFailure(const std::string& path, const std::string& reason) {
    return "screenshot: could not write " + path + ": " + reason;
}

std::optional<ScenarioResult> ScenarioRunner::unknownName(const ParsedScenario& parsed) const {
    // Without the hook, names are identifiers looked up in the service log, and none can be called
    // unknown beforehand.
    if (!m_hooks.achievementCount) return std::nullopt;
    for (const ScenarioCommand& command : parsed.commands) {
        // The hook returns an optional: a count of 0 is still a known name, and only an empty
        // result is an unknown one.
        if (command.verb != "expect achievement" || m_hooks.achievementCount(command.args[0])) continue;
        ScenarioResult result;
        result.status = ScenarioResult::Status::badScript;
        result.line = command.line;
        result.message = "line " + std::to_string(command.line)
                         + ": expect achievement: the game has no achievement named " + command.args[0];
        return result;
    }
    return std::nullopt;
}

std::string ScenarioRunner::outputPath(const std::string& file) const {
    return (std::filesystem::path(m_config.screenshotDir) / file).string();
}

// Returns nothing on success, else a message without its place in the script, which run puts in
// front. It relies on parseLine having checked the arguments, so the conversions below are not
// guarded.
std::optional<std::string> ScenarioRunner::execute(const ScenarioCommand& c) {
    const std::string& verb = c.verb;
    const auto& a = c.args;
    auto number = [&](size_t i) { return float(*parseNumber(a[i])); };
    auto noObject = [&](const std::string& name) { return verb + ": no object named " + name; };

    if (verb.rfind("expect ", 0) == 0) return expect(c);
    if (verb == "wait") {
        m_driver.wait(*parseNumber(a[0]));
    } else if (verb == "frames") {
        m_driver.frames(std::stoi(a[0]));
    } else if (verb == "tap") {
        if (!m_driver.tap(a[0])) return noObject(a[0]);
    } else if (verb == "tap if visible") {
        // Like "expect hidden", a name that no object has is an object that cannot be seen.
        auto object = m_driver.find(a[0]);
        // An object that is hidden or off the screen is passed over without an error.
        if (object && isOnScreen(*object)) m_driver.tapAt(TestDriver::centreOf(*object));
    } else if (verb == "tap at") {
        auto object = m_driver.find(a[0]);
        if (!object) return noObject(a[0]);
        const Rect b = object->contentBounds();
        // Fractions run across the object's bounds: with x at 100 and a width of 200, an FX of
        // 0.25 taps at x = 150.
        m_driver.tapAt({b.x + b.width * number(1), b.y + b.height * number(2)});
    } else if (verb == "tapxy") {
        m_driver.tapAt({number(0), number(1)});
    } else if (verb == "drag") {
        // Both names are looked up before the drag, so that the message can tell which one is
        // missing.
        if (!m_driver.find(a[0])) return noObject(a[0]);
        if (!m_driver.find(a[1])) return noObject(a[1]);
        m_driver.drag(a[0], a[1]);
    } else if (verb == "dragxy") {
        if (!m_driver.dragTo(a[0], {number(1), number(2)})) return noObject(a[0]);
    } else if (verb == "touch") {
        m_driver.touch(*parsePhase(a[0]), std::stoi(a[1]), {number(2), number(3)});
    } else if (verb == "pinch") {
        m_driver.pinch({number(0), number(1)}, number(2), number(3));
    } else if (verb == "zoom") {
        m_driver.zoom({number(0), number(1)}, number(2));
    } else if (verb == "key") {
        if (a.size() == 1)
            m_driver.key(a[0]);
        else
            m_driver.keyChange(a[0], a[1] == "down");
    } else if (verb == "framestart") {
        m_driver.startNextFrame();
    } else if (verb == "find") {
        return find(a[0]);
    } else if (verb == "suspend") {
        m_driver.suspend();
    } else if (verb == "resume") {
        m_driver.resume();
    } else if (verb == "quit") {
        m_driver.quit();
    } else if (verb == "screenshot") {
        const std::string path = outputPath(a[0]);
        const FrameWrite write = m_driver.engine().startScreenshot(path);
        // A write that fails at once is this command's error. One that goes on is kept by its
        // ticket, so that a later failure can be told with this line.
        if (!write.error.empty()) return screenshotFailure(path, write.error);
        if (write.ticket) m_pendingShots.push_back({write.ticket, c.line, c.file});
    } else if (verb == "dump") {
        std::string text = dump().dump(2) + "\n";
        if (a.empty()) {
            // Without a configured stream the dump goes to standard output; the flush lets a
            // reader on the other end see it before the script goes on.
            std::ostream& out = m_config.out ? *m_config.out : std::cout;
            out << text << std::flush;
        } else {
            std::string path = outputPath(a[0]);
            // A dump to the file of a screenshot still being written replaces it, as it always has.
            m_driver.engine().platform().renderer.waitForFrameWrites(path);
            if (!m_driver.engine().platform().files.writeFileAtomic(path, text)) return "dump: could not write " + path;
        }
    }
    return std::nullopt;
}

// Goes from slot to name through the game's hook, from name to object, and then taps its centre.
// Each step has its own message, and unlike "tap if visible" an object out of sight is a failure.
std::optional<std::string> ScenarioRunner::find(const std::string& slot) {
    if (!m_hooks.slotObject) return "find: the game names no objects by slot";
    std::optional<std::string> name = m_hooks.slotObject(slot);
    if (!name) return "find: " + slot + " names no object";
    auto object = m_driver.find(*name);
    if (!object) return "find: no object named " + *name + " (named by " + slot + ")";
    if (!isOnScreen(*object)) return "find: " + *name + " (named by " + slot + ") is not on screen";
    m_driver.tapAt(TestDriver::centreOf(*object));
    return std::nullopt;
}

// Looks at the centre because the tap lands there: an object partly beyond the edge counts as long
// as its centre is inside. The edges themselves belong to the screen.
bool ScenarioRunner::isOnScreen(const DisplayObject& object) {
    Engine& engine = m_driver.engine();
    const Vec2 centre = TestDriver::centreOf(object);
    const bool inside = centre.x >= 0 && centre.x <= engine.contentWidth() && centre.y >= 0
                        && centre.y <= engine.contentHeight();
    return object.isEffectivelyVisible() && inside;
}

// Compares one fact about the game with the script and returns nothing when they agree, else
// "expected ..., got ...". Checking advances no state except the cursor of "expect played".
std::optional<std::string> ScenarioRunner::expect(const ScenarioCommand& c) {
    Engine& engine = m_driver.engine();
    // Seven characters are the length of "expect " with its blank.
    const std::string what = c.verb.substr(7);
    const auto& a = c.args;
    auto failure = [](const std::string& expected, const std::string& got) {
        return "expected " + expected + ", got " + got;
    };
    // Names a[0], so it suits only the checks whose first argument is an object.
    auto noObject = [&](const std::string& expected) { return failure(expected, "no object named " + a[0]); };

    if (what == "scene" || what == "requested") {
        const std::string& actual = what == "scene" ? engine.scenes().currentKey() : engine.scenes().lastRequested();
        if (actual == a[0]) return std::nullopt;
        return failure(what + " " + a[0], actual.empty() ? (what == "scene" ? "no scene" : "no request") : actual);
    }
    if (what == "visible" || what == "hidden") {
        auto object = m_driver.find(a[0]);
        const bool wantVisible = what == "visible";
        // A removed object cannot be seen, so it counts as hidden.
        if (!object) return wantVisible ? std::optional(noObject(a[0] + " visible")) : std::nullopt;
        // The place on the screen is not looked at here: an object beyond the edge can be
        // "visible" and still be passed over by "tap if visible".
        const bool visible = object->isEffectivelyVisible();
        if (visible == wantVisible) return std::nullopt;
        return failure(a[0] + " " + what, visible ? "visible" : "hidden");
    }
    if (what == "alpha") {
        const std::string expected = "alpha of " + a[0] + " " + a[1];
        auto object = m_driver.find(a[0]);
        if (!object) return noObject(expected);
        const double actual = object->effectiveAlpha();
        // The small extra absorbs rounding, so an expected 0.5 accepts 0.49 and 0.51 themselves.
        if (std::fabs(actual - *parseNumber(a[1])) <= 0.01 + 1e-6) return std::nullopt;
        return failure(expected, formatNumber(actual));
    }
    if (what == "text") {
        const std::string expected = "text of " + a[0] + " " + quoteScenarioText(a[1]);
        auto object = m_driver.find(a[0]);
        if (!object) return noObject(expected);
        // The kind is checked before the cast below, which would be undefined for another class.
        if (object->kind() != ObjectKind::text)
            return failure(expected, std::string("a ") + kindName(object->kind()) + ", not a text");
        const std::string& actual = static_cast<const Text&>(*object).text();
        if (actual == a[1]) return std::nullopt;
        return failure(expected, quoteScenarioText(actual));
    }
    if (what == "state") {
        const std::string expected = "state " + a[0] + " " + a[1];
        if (!m_hooks.state) return failure(expected, "no game state");
        auto actual = m_hooks.state(a[0]);
        if (!actual) return failure(expected, "no state field " + a[0]);
        // Numbers and booleans may be spelled differently from the game's own text; valuesMatch
        // has the rules.
        if (valuesMatch(a[1], *actual)) return std::nullopt;
        return failure(expected, *actual);
    }
    if (what == "file") {
        FileSystem& files = engine.platform().files;
        const std::string path = files.documentsPath(a[0]);
        // The file may be a screenshot still being written.
        engine.platform().renderer.waitForFrameWrites(path);
        // The bare word absent asks for no file; a quoted "absent" is the text.
        const bool wantAbsent = a[1] == "absent" && !c.quotedText;
        std::optional<std::string> content = files.exists(path) ? files.readFile(path) : std::nullopt;
        const std::string expected = "file " + a[0] + " " + (wantAbsent ? "absent" : quoteScenarioText(a[1]));
        if (wantAbsent) return content ? std::optional(failure(expected, quoteScenarioText(*content))) : std::nullopt;
        if (!content) return failure(expected, "absent");
        // Compared byte for byte, so a line break at the end of the file has to be written as \n
        // in a quoted text.
        if (*content == a[1]) return std::nullopt;
        return failure(expected, quoteScenarioText(*content));
    }
    if (what == "played") {
        const auto& log = engine.audio().playLog();
        // The cursor counts starts over the whole run; the log holds the latest of them.
        const size_t first = engine.audio().playLogFirst();
        // Turns the cursor into an index of the log. If the log starts at 40, a cursor of 45 gives
        // index 5; a cursor of 30 gives 0, as those entries are gone. The minimum keeps the index
        // within the log.
        const size_t from = std::min(std::max(m_playedCursor, first) - first, log.size());
        // Sounds before the match are passed over and count as consumed with it. Without a match
        // the cursor stays, so a later check sees the same sounds again.
        auto found = std::find(log.begin() + long(from), log.end(), a[0]);
        if (found != log.end()) {
            // Consumed up to the match: consecutive expects check sounds in the order they started.
            m_playedCursor = first + size_t(found - log.begin()) + 1;
            return std::nullopt;
        }
        std::string got;
        for (size_t i = from; i < log.size(); ++i) got += (got.empty() ? "" : ", ") + log[i];
        if (got.empty()) got = "nothing played since the last expect played";
        return failure("played " + a[0], got);
    }
    if (what == "achievement") {
        // The game's name for an achievement, else the identifier sent to the game network.
        std::optional<int> count = m_hooks.achievementCount ? m_hooks.achievementCount(a[0]) : std::nullopt;
        // With the hook present, unknownName has already stopped scripts that use names the game
        // did not know at the start.
        const int actual = count ? *count : engine.services().log().unlockCount(a[0]);
        // The count must be exact; more unlocks than expected fail as well.
        if (actual == std::stoi(a[1])) return std::nullopt;
        return failure("achievement " + a[0] + " " + a[1], std::to_string(actual));
    }
    if (what == "inventory") {
        const std::string expected = "inventory " + quoteScenarioText(a[0]);
        if (!m_hooks.inventory) return failure(expected, "no inventory");
        auto actual = m_hooks.inventory();
        if (!actual) return failure(expected, "no inventory");
        // Both lists are normalised, so blanks around the commas do not matter while the order of
        // the ids does.
        if (normaliseIdList(*actual) == normaliseIdList(a[0])) return std::nullopt;
        return failure(expected, quoteScenarioText(*actual));
    }
    // Reached if commandForms accepts a check that has no branch above.
    return "unknown check " + what;
}

nlohmann::json ScenarioRunner::dump() {
    Engine& engine = m_driver.engine();
    nlohmann::json objects = nlohmann::json::array();
    // Scene objects come before those of the overlay. The walk starts at the children, so the two
    // roots get no entries of their own.
    for (Group* root : {&engine.sceneRoot(), &engine.overlay()})
        for (const auto& child : root->children()) collectNamed(*child, objects);
    nlohmann::json out = {
        {"scene", engine.scenes().currentKey()},
        {"requested", engine.scenes().lastRequested()},
        {"changing", engine.scenes().isChanging()},
        {"frame", engine.frameCount()},
        {"timeMs", engine.timeMs()},
        {"objects", std::move(objects)},
        {"played", engine.audio().playLog()},
        {"achievements", engine.services().log().achievements},
    };
    // The key is there even without the hook, as null, so a reader of the dump need not test for
    // it.
    out["game"] = m_hooks.dumpGame ? m_hooks.dumpGame() : nlohmann::json(nullptr);
    return out;
}

}  // namespace engine
