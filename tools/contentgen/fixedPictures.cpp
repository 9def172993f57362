// The fixed pictures: each entry of the content lists goes to the painter keyed by its entry.
// Whatever no generator has claimed by the end gets a labelled placeholder at its size, so
// that the pack holds every file the program names.
#include <cstdio>
#include <map>

#include "drawings.hpp"
#include "generators.hpp"

namespace contentgen {

using game::content::ContentFile;
using game::content::FileKind;

namespace {

// Every painter by the path it draws; of two painters of one file the first draws it.
std::map<std::string, PaintFile> paintersByPath() {
    std::map<std::string, PaintFile> byPath;
    for (Painters painters : {borderPainters(), interfacePainters(), menuPainters(), levelExtraPainters(),
                              particlePainters(), cutscenePainters()})
        for (Painter& p : painters)
            if (!byPath.emplace(p.path, std::move(p.paint)).second)
                std::fprintf(stderr, "contentgen: %s has two painters; the second is left out\n", p.path.c_str());
    return byPath;
}

// A grid sheet of numbered placeholder frames, or one placeholder picture.
Canvas placeholderFor(const ContentFile& file, const Lettering& lettering) {
    const int width = file.width > 0 ? file.width : 128, height = file.height > 0 ? file.height : 128;
    const std::string stem = fileStem(file.path);
    if (file.kind != FileKind::grid) return placeholderPicture(lettering, width, height, stem, file.path);
    Canvas sheet(width * file.frames, height);
    for (int i = 0; i < file.frames; ++i)
        sheet.place(placeholderPicture(lettering, width, height, stem, std::to_string(i + 1)), i * width, 0);
    return sheet;
}

}  // namespace

Painters eachOf(std::span<const game::content::Picture> series, const PaintPlace& paint) {
    Painters painters;
    for (size_t i = 0; i < series.size(); ++i)
        painters.emplace_back(series[i], [paint, place = int(i) + 1](const ContentFile& file, const Lettering& l) {
            return paint(file, place, l);
        });
    return painters;
}

Painters allOf(std::span<const game::content::Picture> series, const PaintFile& paint) {
    Painters painters;
    for (const game::content::Picture& file : series) painters.emplace_back(file, paint);
    return painters;
}

void addFixedPictures(Jobs& jobs, const Lettering& lettering) {
    const std::map<std::string, PaintFile> painters = paintersByPath();
    for (const ContentFile& file : game::content::allContentFiles()) {
        if (file.kind != FileKind::picture && file.kind != FileKind::grid) continue;
        if (auto it = painters.find(file.path); it != painters.end())
            jobs.add(file.path, [file, paint = it->second, &lettering](Output& out) {
                out.picture(file.path, paint(file, lettering));
            });
    }
}

void addPlaceholders(Jobs& jobs, const Lettering& lettering) {
    for (const ContentFile& file : game::content::allContentFiles()) {
        if (jobs.has(file.path)) continue;
        if (file.kind == FileKind::sheet) {
            std::fprintf(stderr, "contentgen: %s has no descriptor to draw it by\n", file.path.c_str());
            continue;
        }
        if (file.kind != FileKind::picture && file.kind != FileKind::grid) continue;
        if (file.width <= 0 || file.height <= 0)
            std::fprintf(stderr, "contentgen: %s has no size; drawn at 128 by 128\n", file.path.c_str());
        jobs.add(file.path,
                 [file, &lettering](Output& out) { out.picture(file.path, placeholderFor(file, lettering)); });
    }
}

}  // namespace contentgen
