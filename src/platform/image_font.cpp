/*
 * Opens an outline font through SDL_ttf and renders each character 32..255 the font provides into
 * its own one-frame image with its handle at the top-left, recording the character's advance.
 * Characters the font lacks keep a null glyph and advance 0. textWidth adds up the advances, and
 * blank makes a font with only a line height.
 */
#include "platform/image_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "base/files.h"

Ref<ImageFont> ImageFont::load(const std::string& path, int pixelSize) {
  // Sizes outside 1..1024 and missing files give null before SDL_ttf is touched; SDL_ttf is
  // initialised on first use.
  if (pixelSize < 1 || pixelSize > 1024 || !fileExists(path)) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  TTF_Font* outline = TTF_OpenFont(path.c_str(), pixelSize);
  if (!outline) return nullptr;
  Ref<ImageFont> font(new ImageFont);
  font->height_ = TTF_FontHeight(outline);
  for (int character = 32; character < 256; ++character) {
    // 8-bit text is read as Latin-1, so the byte is the Unicode code point.
    auto code = static_cast<Uint16>(character);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A character the font lacks, or whose metrics fail, keeps a null glyph and advance 0, so it
    // adds no width.
    if (!TTF_GlyphIsProvided(outline, code) ||
        TTF_GlyphMetrics(outline, code, &minX, &maxX, &minY, &maxY, &advance) != 0)
      continue;
    // The advance is stored before rendering, so a glyph that fails to render still takes space.
    font->advances_[character] = advance;
    SDL_Surface* rendered = TTF_RenderGlyph_Blended(outline, code, SDL_Color{255, 255, 255, 255});
    if (!rendered) continue;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) continue;
    Pixmap pixels(rgba->w, rgba->h);
    if (!pixels.empty()) {
      SDL_LockSurface(rgba);
      // Copied row by row because the surface's row pitch and the pixmap's need not match.
      for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * pixels.pitch(),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(pixels.pitch()));
      SDL_UnlockSurface(rgba);
      // The rendered glyph already starts at the pen position with the line's
      // full height, so it needs no offset of its own.
      Ref<Image> glyph = Image::fromPixmap(std::move(pixels));
      if (glyph) glyph->setHandle(0, 0);
      font->glyphs_[character] = glyph;
    }
    SDL_FreeSurface(rgba);
  }
  // Every glyph is an image by now, so the font keeps no SDL_ttf handle once load returns.
  TTF_CloseFont(outline);
  return font;
}

Ref<ImageFont> ImageFont::blank(int pixelSize) {
  Ref<ImageFont> font(new ImageFont);
  font->height_ = pixelSize > 0 ? pixelSize : 0;
  return font;
}

int ImageFont::textWidth(std::string_view text) const {
  int width = 0;
  // The cast keeps bytes 128..255 from indexing as negative numbers.
  for (char c : text) width += advances_[static_cast<unsigned char>(c)];
  return width;
}
