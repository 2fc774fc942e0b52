/*
 * Caches a texture for each named layer. Update moves the pictures still wanted out of pictures_
 * into a new list, has Paint redo those whose layer differs, and then replaces the old list, which
 * destroys the leftovers. Pointers from Find and FindPixels hold only until the next Update, which
 * may repaint, recreate or drop what they point at.
 */
#include "platform/backend/sdl/layer_pictures.h"

#include <algorithm>

#include "platform/log.h"

namespace cny::sdl {

void LayerPictures::Update(const std::vector<widgets::DrawLayer>& layers,
                           const LayerPainter& paint) {
    std::vector<Picture> kept;
    for (const widgets::DrawLayer& layer : layers) {
        auto cached = std::find_if(pictures_.begin(), pictures_.end(), [&layer](const Picture& p) {
            return p.shows.name == layer.name;
        });
        Picture picture;
        if (cached != pictures_.end()) {
            // Taking the picture out of the old list lets it be claimed once. A second layer of
            // the same name would get a picture of its own, but lookups would find the first.
            picture = std::move(*cached);
            pictures_.erase(cached);
        }
        // The texture is tested first because a new Picture has none, whatever its empty layer
        // compares equal to. A picture that fails to paint is not kept, so the next Update tries
        // again from scratch.
        if ((picture.texture && picture.shows == layer) || Paint(picture, layer, paint)) {
            kept.push_back(std::move(picture));
        }
    }
    pictures_ = std::move(kept);
}

bool LayerPictures::Paint(Picture& picture, const widgets::DrawLayer& layer,
                          const LayerPainter& paint) {
    // Sizes are cut to whole pixels, at least 1 because SDL refuses empty textures: 120.7 becomes
    // 120 and 0.4 becomes 1.
    const int width = std::max(1, static_cast<int>(layer.size.x));
    const int height = std::max(1, static_cast<int>(layer.size.y));
    int oldWidth = 0;
    int oldHeight = 0;
    if (picture.texture) {
        SDL_QueryTexture(picture.texture.get(), nullptr, nullptr, &oldWidth, &oldHeight);
    }
    if (!picture.texture || oldWidth != width || oldHeight != height) {
        picture.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, width, height));
        if (!picture.texture) {
            Log::Warning("Cannot make a {0}x{1} picture for {2}: {3}", width, height, layer.name,
                         SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture.texture.get(),
                                smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, picture.texture.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Alpha 0 leaves the parts the layer does not cover see-through.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    paint(layer);
    picture.shows = layer;
    if (keepPixels_) {
        ReadPixels(picture, width, height);
    }
    SDL_SetRenderTarget(renderer_, previous);
    return true;
}

// From the picture while it is still the renderer's target.
void LayerPictures::ReadPixels(Picture& picture, int width, int height) {
    PixelGrid& grid = picture.pixels;
    grid.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The count runs across all pictures, so repainted pixels get a number that no earlier reading
    // had.
    grid.version = ++paints_;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, grid.pixels.data(),
                             width * static_cast<int>(sizeof(Uint32))) != 0) {
        Log::Warning("Cannot read the picture of {0}: {1}", picture.shows.name, SDL_GetError());
        // Emptying the grid sets its width back to 0, which FindPixels takes as no pixels; the
        // texture itself stays usable through Find.
        grid = {};
        return;
    }
    grid.width = width;
    grid.height = height;
}

const LayerPictures::Picture* LayerPictures::FindPicture(std::string_view name) const {
    auto found = std::find_if(pictures_.begin(), pictures_.end(),
                              [name](const Picture& p) { return p.shows.name == name; });
    return found == pictures_.end() ? nullptr : &*found;
}

SDL_Texture* LayerPictures::Find(std::string_view name) const {
    const Picture* picture = FindPicture(name);
    return picture ? picture->texture.get() : nullptr;
}

const PixelGrid* LayerPictures::FindPixels(std::string_view name) const {
    const Picture* picture = FindPicture(name);
    return picture && picture->pixels.width > 0 ? &picture->pixels : nullptr;
}

}  // namespace cny::sdl
