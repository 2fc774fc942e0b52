#pragma once
// The pictures of a draw list's layers, kept as target textures between frames and painted again
// only when a layer's commands change; layers a frame no longer has are let go.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/sdl_handles.h"
#include "platform/backend/sdl/turned_picture.h"
#include "platform/widgets/draw_list.h"

namespace cny::sdl {

class LayerPictures {
public:
    // Paints a layer's commands into the renderer's current target, which is cleared and of the
    // layer's size.
    using LayerPainter = std::function<void(const widgets::DrawLayer& layer)>;

    // `smooth`: sampled linearly when drawn scaled or turned (GPUs do it for free).
    // `keepPixels`: each picture's pixels are read back too, for turning them ourselves.
    LayerPictures(SDL_Renderer* renderer, bool smooth, bool keepPixels)
        : renderer_(renderer), smooth_(smooth), keepPixels_(keepPixels) {}

    // Brings the pictures up to `layers`, painting those that changed with `paint`.
    void Update(const std::vector<widgets::DrawLayer>& layers, const LayerPainter& paint);
    // The picture of the layer of that name, or none.
    SDL_Texture* Find(std::string_view name) const;
    // The pixels of the layer of that name, if they are kept and could be read.
    const PixelGrid* FindPixels(std::string_view name) const;

private:
    struct Picture {
        widgets::DrawLayer shows;
        TextureHandle texture;
        PixelGrid pixels;
    };
    bool Paint(Picture& picture, const widgets::DrawLayer& layer, const LayerPainter& paint);
    void ReadPixels(Picture& picture, int width, int height);
    const Picture* FindPicture(std::string_view name) const;

    SDL_Renderer* renderer_;
    bool smooth_;
    bool keepPixels_;
    std::uint64_t paints_ = 0;
    std::vector<Picture> pictures_;
};

}  // namespace cny::sdl
