#pragma once
// Resizing a glyph's pixels: faces drawn from bitmaps of one size only (a colour emoji face) come
// out at that size whatever size was asked for, so their glyphs are scaled to the text's size.
#include <SDL.h>

#include <vector>

namespace cny::sdl {

// ARGB pixels (straight alpha), `width` × `height` in rows of `pitch` pixels, resized to
// `toWidth` × `toHeight` by averaging the area each new pixel covers; colours are weighted by
// their alpha, so a transparent pixel's colour does not bleed into the ink beside it.
std::vector<Uint32> ScaleArgb(const Uint32* pixels, int width, int height, int pitch, int toWidth,
                              int toHeight);

}  // namespace cny::sdl
