// The queue of pictures to decode, one a frame.
#include "game/loaders/picturePreload.hpp"

#include <algorithm>

#include "engine/particles.hpp"

namespace game {

// Walks a display tree down to its picture files and keeps them in a list that step works through
// by index. Groups recurse into their children, an image drawn from a sheet queues the sheet's
// file instead of its own, and a sprite without a sheet adds nothing.
void PicturePreload::add(const engine::DisplayObject& object) {
    switch (object.kind()) {
        case engine::ObjectKind::group:
            for (const auto& child : static_cast<const engine::Group&>(object).children()) add(*child);
            return;
        case engine::ObjectKind::image: {
            const auto& image = static_cast<const engine::Image&>(object);
            addPath(image.sheet ? image.sheet->path : image.path);
            return;
        }
        case engine::ObjectKind::sprite: {
            const auto& sprite = static_cast<const engine::Sprite&>(object);
            if (sprite.sheet) addPath(sprite.sheet->path);
            return;
        }
        case engine::ObjectKind::emitter:
            for (const std::string& path : static_cast<const engine::ParticleEmitter&>(object).pictures())
                addPath(path);
            return;
        case engine::ObjectKind::rectangle:
        case engine::ObjectKind::text:  // texts are rendered by the renderer's own cache
            return;
    }
}

void PicturePreload::addPath(const std::string& path) {
    // Paths stay listed after step has passed them, so a picture already prepared is not queued
    // again until clear.
    if (path.empty() || std::find(m_paths.begin(), m_paths.end(), path) != m_paths.end()) return;
    m_paths.push_back(path);
}

bool PicturePreload::step() {
    if (isDone()) return false;
    m_renderer.preparePicture(m_paths[m_next++]);
    return true;
}

void PicturePreload::clear() {
    m_paths.clear();
    // Must be reset with the list: a leftover index of 5 would make a new queue of 3 look done.
    m_next = 0;
}

}  // namespace game
