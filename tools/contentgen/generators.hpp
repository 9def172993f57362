// Every kind of content that the generator writes, one source file each. A generator does
// not draw at once: it adds one job per file, so that main.cpp can run the jobs on every
// core. Jobs are keyed by path; the first generator that claims a path draws it, in the
// order of kGenerators, and the last one gives every path still unclaimed a placeholder.
#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/content/contentPaths.hpp"
#include "lettering.hpp"
#include "output.hpp"

namespace contentgen {

class Jobs {
public:
    using Write = std::function<void(Output&)>;

    // Adds the job that writes `path`, unless that path has one already; true when added.
    bool add(const std::string& path, Write write);
    // Adds one job that writes several files (the paths that have a job already are left
    // out of `paths`, and the job is told which are left); false when none is left.
    bool add(const std::vector<std::string>& paths,
             std::function<void(Output&, const std::vector<std::string>&)> write);
    bool has(const std::string& path) const { return m_paths.count(path) > 0; }
    size_t size() const { return m_jobs.size(); }
    // Runs every job, on up to `threads` threads at once.
    void run(Output& out, unsigned threads);

private:
    std::vector<Write> m_jobs;
    std::set<std::string> m_paths;
};

// A picture of the content lists drawn by its entry: its path, kind, size and frames.
using PaintFile = std::function<Canvas(const game::content::ContentFile& file, const Lettering& lettering)>;
// The painter of one file, keyed by the file's row of the content table, or by the path that
// a record gives (never by a path typed again here).
struct Painter {
    Painter(const game::content::Picture& file, PaintFile paint) : path(file.path), paint(std::move(paint)) {}
    Painter(const game::content::GridSheet& file, PaintFile paint) : path(file.path), paint(std::move(paint)) {}
    static Painter ofRecordedPath(std::string path, PaintFile paint) { return {std::move(path), std::move(paint)}; }
    std::string path;
    PaintFile paint;

private:
    Painter(std::string path, PaintFile paint) : path(std::move(path)), paint(std::move(paint)) {}
};
using Painters = std::vector<Painter>;

// The painters of each file of a series, one painter told the file's place in it (from 1).
using PaintPlace = std::function<Canvas(const game::content::ContentFile& file, int place, const Lettering& lettering)>;
Painters eachOf(std::span<const game::content::Picture> series, const PaintPlace& paint);
// The painters of every file of a series with one painter.
Painters allOf(std::span<const game::content::Picture> series, const PaintFile& paint);

// The painters of the fixed pictures, by the file that holds them.
Painters borderPainters();      // borderPictures.cpp: letterbox borders
Painters interfacePainters();   // interfacePictures.cpp: hint button, hint circle, bars, marks
Painters menuPainters();        // menus.cpp: logo, main menu, menus, lost-level selection
Painters levelExtraPainters();  // levelExtras.cpp: fan, drip, clocks, shining stone
Painters particlePainters();    // particles.cpp: flames, smoke, clouds, stars
Painters cutscenePainters();    // cutscenes.cpp: cutscenes, loading pictures, map pieces

using Generate = void (*)(Jobs& jobs, const Lettering& lettering);

void addDemoPictures(Jobs& jobs, const Lettering& lettering);          // demoPictures.cpp: images/demo/
void addRooms(Jobs& jobs, const Lettering& lettering);                 // rooms.cpp: rooms and close-ups
void addHiddenObjectPictures(Jobs& jobs, const Lettering& lettering);  // hiddenObjectPictures.cpp
void addSheets(Jobs& jobs, const Lettering& lettering);                // sheets.cpp: descriptor sheets
void addObjectPictures(Jobs& jobs, const Lettering& lettering);        // objectPictures.cpp: src pictures
void addFixedPictures(Jobs& jobs, const Lettering& lettering);         // fixedPictures.cpp: the painters
void addSounds(Jobs& jobs, const Lettering& lettering);                // sounds.cpp: music and effects
void addPlaceholders(Jobs& jobs, const Lettering& lettering);          // fixedPictures.cpp: the rest

struct Generator {
    const char* name;
    Generate add;
};

inline constexpr Generator kGenerators[] = {
    {"demo pictures", addDemoPictures},
    {"rooms and close-ups", addRooms},
    {"hidden-object pictures", addHiddenObjectPictures},
    {"sheets", addSheets},
    {"object pictures", addObjectPictures},
    {"fixed pictures", addFixedPictures},
    {"sounds", addSounds},
    {"placeholders", addPlaceholders},
};

}  // namespace contentgen
