// The fixed pictures: each entry of the content tables goes to the first painter whose
// pattern matches its path. Whatever no generator has claimed by the end gets a labelled
// placeholder at its size, so that the pack holds every file the program names.
#include <cstdio>

#include "drawings.hpp"
#include "generators.hpp"

namespace contentgen {

using game::content::ContentFile;
using game::content::FileKind;

namespace {

bool matches(std::string_view pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '*')
        return path.compare(0, pattern.size() - 1, pattern.substr(0, pattern.size() - 1)) == 0;
    return path == pattern;
}

PaintFile painterFor(const std::string& path) {
    // The cutscenes' painters come last: their folder also holds a particle picture.
    for (auto painters : {borderPainters(), interfacePainters(), menuPainters(), levelExtraPainters(),
                          particlePainters(), cutscenePainters()})
        for (const Painter& p : painters)
            if (matches(p.pattern, path)) return p.paint;
    return nullptr;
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

void addFixedPictures(Jobs& jobs, const Lettering& lettering) {
    for (const ContentFile& file : game::content::allContentFiles()) {
        if (file.kind != FileKind::picture && file.kind != FileKind::grid) continue;
        if (PaintFile paint = painterFor(file.path))
            jobs.add(file.path,
                     [file, paint, &lettering](Output& out) { out.picture(file.path, paint(file, lettering)); });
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
