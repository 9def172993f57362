// Every kind of content that the generator writes, one function (and one source file) each.
// main.cpp runs them in the order of kGenerators.
#pragma once

#include "output.hpp"

namespace contentgen {

void writeDemoPictures(Output& out);    // demoPictures.cpp: images/demo/
void writeBorderPictures(Output& out);  // borderPictures.cpp: images/common/*Border.jpg

struct Generator {
    const char* name;
    void (*write)(Output&);
};

inline constexpr Generator kGenerators[] = {
    {"demo pictures", writeDemoPictures},
    {"letterbox borders", writeBorderPictures},
};

}  // namespace contentgen
