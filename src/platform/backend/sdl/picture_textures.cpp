/*
 * Loads a picture on its first request and answers later ones from a map keyed by its path.
 */
#include "platform/backend/sdl/picture_textures.h"

#include <SDL_image.h>

#include "platform/log.h"
#include "platform/resources.h"

namespace cny::sdl {

SDL_Texture* PictureTextures::Get(std::string_view picture) {
    if (auto found = textures_.find(picture); found != textures_.end()) {
        return found->second.get();
    }
    TextureHandle texture;
    if (const auto file = Resources::FindPicture(picture)) {
        texture.reset(IMG_LoadTexture(renderer_, file->string().c_str()));
        if (texture) {
            // Lets the tint's alpha fade even a picture without alpha of its own, such as a JPEG.
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        } else {
            Log::Warning("Cannot load picture {0}: {1}", file->string(), IMG_GetError());
        }
    } else {
        Log::Warning("Picture not found: {0}", picture);
    }
    // A null handle is stored too, so a failed picture is not looked up again.
    return textures_.emplace(std::string(picture), std::move(texture)).first->second.get();
}

}  // namespace cny::sdl
