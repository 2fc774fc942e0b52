#include "platform/backend/sdl/kept_back_buffer.h"

#include <gtest/gtest.h>

#include "backend/sdl_fixture.h"
#include "platform/backend/sdl/frame_painter.h"
#include "platform/backend/sdl/offscreen_target.h"

namespace cny::sdl {
namespace {

widgets::DrawImage Quad(glm::vec2 min, glm::vec2 size, Color color) {
    widgets::DrawImage image;
    image.placement.rect = {min, size};
    image.color = color;
    return image;
}

// Frame `t`: a still panel, a square that moves across it, and a text whose number ticks.
widgets::DrawList Frame(int t) {
    widgets::DrawList list;
    list.clearColor = Color::FromHex(0x204060);
    list.commands.push_back(Quad({10, 10}, {100, 150}, Color::FromHex(0xE0B040)));
    list.commands.push_back(Quad({5.0f + 9.5f * static_cast<float>(t), 60}, {20, 20},
                                 Color::FromHex(0xC02020).WithAlpha(0.8f)));
    widgets::DrawText number;
    number.placement.rect = {{20, 170}, {60, 40}};
    number.text = std::to_string(14 - t);
    number.fontSize = 24;
    number.color = Color::White();
    list.commands.push_back(number);
    return list;
}

Uint32 Pixel(const SDL_Surface* surface, int x, int y) {
    return static_cast<const Uint32*>(surface->pixels)[y * surface->w + x];
}

// The window loses what it showed after every frame (scribbled over here, as a GPU's back buffer
// may be); the frames are painted in part into the kept texture, and what each frame shows once
// the texture is copied over the window is what painting it whole shows.
class KeptBackBufferTest : public SdlFixture {
protected:
    OffscreenTarget window{{120, 214}};
    OffscreenTarget whole{{120, 214}};
    Painter windowPainter{window.Renderer(), Fonts()};
    Painter wholePainter{whole.Renderer(), Fonts()};
    FramePainter frames{windowPainter, FramePainter::Target::KeepsPixels};
    KeptBackBuffer buffer{window.Renderer()};
};

TEST_F(KeptBackBufferTest, FramesPaintedInPartIntoItShowAsPaintedWhole) {
    ASSERT_TRUE(window.Ok() && whole.Ok());
    const glm::ivec2 size(window.Surface()->w, window.Surface()->h);
    for (int t = 0; t < 6; ++t) {
        SCOPED_TRACE(t);
        SDL_FillRect(window.Surface(), nullptr, 0xFF00FF00u);
        EXPECT_EQ(buffer.Bind(size), t > 0) << "holds the last frame from the second on";
        if (t == 0) {
            frames.Forget();
        }
        EXPECT_TRUE(frames.Paint(Frame(t), window.View()));
        buffer.Unbind();
        buffer.Show();
        SDL_RenderFlush(window.Renderer());
        wholePainter.Paint(Frame(t), whole.View());
        int differences = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                differences += Pixel(window.Surface(), x, y) != Pixel(whole.Surface(), x, y);
            }
        }
        EXPECT_EQ(differences, 0);
    }
    EXPECT_FALSE(buffer.Bind(size + glm::ivec2(1, 0))) << "a new size starts a new texture";
    buffer.Unbind();
    buffer.Lose();
    EXPECT_FALSE(buffer.Bind(size)) << "so does a texture the GPU lost";
    buffer.Unbind();
}

}  // namespace
}  // namespace cny::sdl
