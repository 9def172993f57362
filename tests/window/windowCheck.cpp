// Compares two pictures of the game for the real-window test: the mean difference of their
// colour channels over a rectangle (the whole picture unless one is given), in 0..255. It
// exits 0 when the difference is at most the limit, 1 when it is larger, 2 when a picture
// cannot be read or the two differ in size. Used as
//   window-check LIMIT A.png B.png [X Y W H]
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

SDL_Surface* load(const char* path) {
    SDL_Surface* decoded = IMG_Load(path);
    if (!decoded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 8) {
        std::fprintf(stderr, "usage: window-check LIMIT A.png B.png [X Y W H]\n");
        return 2;
    }
    const double limit = std::atof(argv[1]);
    SDL_Surface* a = load(argv[2]);
    SDL_Surface* b = load(argv[3]);
    if (!a || !b || a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "window-check: cannot compare %s and %s\n", argv[2], argv[3]);
        return 2;
    }
    int x = 0, y = 0, w = a->w, h = a->h;
    if (argc == 8) {
        x = std::atoi(argv[4]), y = std::atoi(argv[5]), w = std::atoi(argv[6]), h = std::atoi(argv[7]);
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > a->w || y + h > a->h) {
            std::fprintf(stderr, "window-check: the rectangle lies outside the pictures\n");
            return 2;
        }
    }
    double sum = 0;
    for (int row = y; row < y + h; ++row) {
        const Uint8* pa = static_cast<const Uint8*>(a->pixels) + row * a->pitch + x * 4;
        const Uint8* pb = static_cast<const Uint8*>(b->pixels) + row * b->pitch + x * 4;
        for (int i = 0; i < w * 4; ++i)
            if (i % 4 != 3) sum += std::abs(int(pa[i]) - int(pb[i]));
    }
    const double mean = sum / (double(w) * h * 3);
    std::printf("mean difference %.2f (limit %.2f) between %s and %s\n", mean, limit, argv[2], argv[3]);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return mean <= limit ? 0 : 1;
}
