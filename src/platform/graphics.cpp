/*
 * Implements the game's drawing on SDL's 2D renderer, keeping one window, one renderer and the
 * current drawing state in a single process-wide Display. openGraphicsMode replaces any open
 * window and renderer, falling back to the software renderer when the wanted backend cannot open.
 * closeGraphicsMode releases them, while the title, clear colour and draw state stay. Draw calls
 * read colour, alpha, blend, scale, rotation and viewport from that state through Transform and
 * drawTexture, and draw nothing without a renderer. A fake desktop or a headless display can be
 * set, which turns real fullscreen off.
 */
#include "platform/graphics.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "platform/image_font.h"
#include "platform/render_context.h"

namespace {

// generation counts renderers opened. When fakeDesktop is set, queryDesktop returns it and
// fullscreen stays windowed. headless gives a hidden window and shows no error boxes.
struct Display {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  unsigned generation = 0;
  GraphicsMode mode;
  bool open = false;
  bool headless = false;
  std::string title = "Vantrel";
  Rgba clearColour{0, 0, 0, 255};
  DrawState state;
  std::optional<Desktop> fakeDesktop;
};

Display& display() {
  static Display instance;
  return instance;
}

// Starts video together with the event subsystem, only if video is not running yet.
bool ensureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

// Returns -1 when SDL has no driver of that name. Passed to SDL_CreateRenderer, -1 lets SDL pick
// any driver that meets the flags.
int rendererIndex(const char* name) {
  int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

// Alpha, and any value not listed, maps to ordinary alpha blending.
SDL_BlendMode sdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Solid:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Light:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Shade:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Turns the 0..1 alpha into a rounded byte. For example, 0.5 gives lround(127.5) = 128.
std::uint8_t alphaByte() {
  return static_cast<std::uint8_t>(
      std::lround(std::clamp(display().state.alpha, 0.0f, 1.0f) * 255.0f));
}

// Scale, then rotate, a point given relative to the drawing position.
struct Transform {
  // The 2×2 part combines scale, then rotation. apply adds the transformed offset to (x, y).
  // Example: at 90° and scale 1, local (1, 0) maps to (x, y + 1).
  float x, y, xx, xy, yx, yy;
  explicit Transform(float atX, float atY) : x(atX), y(atY) {
    const DrawState& s = display().state;
    double radians = s.rotation * M_PI / 180.0;
    float c = static_cast<float>(std::cos(radians)), n = static_cast<float>(std::sin(radians));
    xx = c * s.scaleX;
    xy = -n * s.scaleY;
    yx = n * s.scaleX;
    yy = c * s.scaleY;
  }
  SDL_FPoint apply(float localX, float localY) const {
    return {x + localX * xx + localY * xy, y + localX * yx + localY * yy};
  }
};

// A convex polygon as a fan of triangles, one geometry call each: SDL's
// software renderer mistakes pairs of triangles in one call for rectangles.
void drawPolygonFilled(const SDL_FPoint* points, int count) {
  Display& d = display();
  if (!d.renderer || count < 3) return;
  SDL_Color colour{d.state.color.r, d.state.color.g, d.state.color.b, alphaByte()};
  SDL_SetRenderDrawBlendMode(d.renderer, sdlBlend(d.state.blend));
  // A polygon of count points gives count − 2 triangles, all sharing points[0].
  for (int i = 1; i + 1 < count; ++i) {
    SDL_Vertex triangle[3] = {
        {points[0], colour, {0, 0}}, {points[i], colour, {0, 0}}, {points[i + 1], colour, {0, 0}}};
    SDL_RenderGeometry(d.renderer, nullptr, triangle, 3, nullptr, 0);
  }
}

void drawPolyline(const SDL_FPoint* points, int count) {
  Display& d = display();
  if (!d.renderer || count < 2) return;
  SDL_SetRenderDrawBlendMode(d.renderer, sdlBlend(d.state.blend));
  SDL_SetRenderDrawColor(d.renderer, d.state.color.r, d.state.color.g, d.state.color.b,
                         alphaByte());
  SDL_RenderDrawLinesF(d.renderer, points, count);
}

// Fills out with the outline of the oval whose box has its corner at (x, y) before transform, and
// closes it by repeating the first point. Segments follow the radii times the larger scale,
// clamped to 12..limit−1. Example: a 40×20 oval at scale 1 gives 30 segments and 31 points.
int ovalPoints(float x, float y, float width, float height, SDL_FPoint* out, int limit) {
  Transform t(x, y);
  float rx = width * 0.5f, ry = height * 0.5f;
  float scale = std::max(std::fabs(display().state.scaleX), std::fabs(display().state.scaleY));
  int segments =
      std::clamp(static_cast<int>((std::fabs(rx) + std::fabs(ry)) * scale), 12, limit - 1);
  for (int i = 0; i < segments; ++i) {
    double angle = 2.0 * M_PI * i / segments;
    out[i] = t.apply(rx + rx * static_cast<float>(std::cos(angle)),
                     ry + ry * static_cast<float>(std::sin(angle)));
  }
  out[segments] = out[0];
  return segments + 1;
}

// Draws a texture of w x h with the handle (hx, hy) at (x, y) in the drawing state.
void drawTexture(SDL_Texture* texture, int w, int h, float hx, float hy, float x, float y) {
  Display& d = display();
  const DrawState& s = d.state;
  SDL_SetTextureBlendMode(texture, sdlBlend(s.blend));
  SDL_SetTextureColorMod(texture, s.color.r, s.color.g, s.color.b);
  SDL_SetTextureAlphaMod(texture, alphaByte());
  float ax = std::fabs(s.scaleX), ay = std::fabs(s.scaleY);
  int flip = SDL_FLIP_NONE;
  float cx = hx * ax, cy = hy * ay;
  if (s.scaleX < 0) {
    flip |= SDL_FLIP_HORIZONTAL;
    cx = (w - hx) * ax;
  }
  if (s.scaleY < 0) {
    flip |= SDL_FLIP_VERTICAL;
    cy = (h - hy) * ay;
  }
  SDL_FRect target{x - cx, y - cy, w * ax, h * ay};
  SDL_FPoint centre{cx, cy};
  SDL_RenderCopyExF(d.renderer, texture, nullptr, &target, s.rotation, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

// The clip rect belongs to the renderer, so it is set again whenever the renderer or the viewport
// changes. A negative size, set only by resetDrawViewport, removes clipping.
void applyViewport() {
  Display& d = display();
  if (!d.renderer) return;
  const DrawState& s = d.state;
  if (s.viewportWidth < 0 || s.viewportHeight < 0) {
    SDL_RenderSetClipRect(d.renderer, nullptr);
  } else {
    SDL_Rect clip{s.viewportX, s.viewportY, s.viewportWidth, s.viewportHeight};
    SDL_RenderSetClipRect(d.renderer, &clip);
  }
}

}  // namespace

SDL_Renderer* currentRenderer() {
  return display().renderer;
}
SDL_Window* currentWindow() {
  return display().window;
}
unsigned rendererGeneration() {
  return display().generation;
}

const char* renderBackendName(RenderBackend backend) {
  switch (backend) {
    case RenderBackend::Direct3D:
      return "direct3d";
    case RenderBackend::OpenGL:
      return "opengl";
    case RenderBackend::Software:
      break;
  }
  return "software";
}

bool renderBackendAvailable(RenderBackend backend) {
  // When video cannot start, only software counts as available.
  if (!ensureVideo()) return backend == RenderBackend::Software;
  if (rendererIndex(renderBackendName(backend)) < 0) return false;
  // OpenGL also needs its library to load; the library is unloaded again straight away.
  if (backend != RenderBackend::OpenGL) return true;
  if (SDL_GL_LoadLibrary(nullptr) != 0) return false;  // e.g. the headless video driver
  SDL_GL_UnloadLibrary();
  return true;
}

// Only display 0 is read. When video fails, the sizes and modes keep Desktop's defaults.
Desktop queryDesktop() {
  Display& d = display();
  if (d.fakeDesktop) return *d.fakeDesktop;
  Desktop desktop;
  if (!ensureVideo()) return desktop;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    desktop.width = mode.w;
    desktop.height = mode.h;
  }
  int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i)
    if (SDL_GetDisplayMode(0, i, &mode) == 0)
      desktop.modes.push_back(
          {mode.w, mode.h, static_cast<int>(SDL_BYTESPERPIXEL(mode.format)), mode.refresh_rate});
  return desktop;
}

void setFakeDesktop(std::optional<Desktop> desktop) {
  display().fakeDesktop = std::move(desktop);
}

// A depth of 0 matches any depth. Other depths are bits, compared against bytes times 8, so 32
// matches a 4-byte mode.
bool displayOffersMode(int width, int height, int depth) {
  for (const DisplayMode& mode : queryDesktop().modes)
    if (mode.width == width && mode.height == height &&
        (depth == 0 || mode.bytesPerPixel * 8 == depth))
      return true;
  return false;
}

void setHeadlessDisplay(bool headless) {
  display().headless = headless;
}
bool headlessDisplay() {
  return display().headless;
}

namespace {

// A GPU driver that renders in software (Mesa's llvmpipe under X) takes and
// frees megabytes of vertex and scene memory every frame. Left to itself the
// C library hands that memory back to the system and faults it in again the
// next frame, which cost more main-thread time than the drawing itself. So
// freed memory stays with the process for reuse, up to these sizes.
void keepFreedMemoryForReuse() {
  static bool done = false;
  if (done) return;
  done = true;
#ifdef M_TRIM_THRESHOLD
  // Runs once, and only where malloc.h provides these tuning options.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace

std::optional<GraphicsMode> openGraphicsMode(const GraphicsMode& wanted, std::string* error) {
  Display& d = display();
  keepFreedMemoryForReuse();
  // Any open mode is closed first, so reopening replaces the window and renderer. fail closes
  // whatever was half made.
  closeGraphicsMode();
  auto fail = [&](const std::string& why) -> std::optional<GraphicsMode> {
    if (error) *error = why;
    closeGraphicsMode();
    return std::nullopt;
  };
  if (!ensureVideo()) return fail(std::string("video could not start: ") + SDL_GetError());
  if (wanted.width < 1 || wanted.height < 1) return fail("graphics mode of no size");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  bool realFullscreen = wanted.fullscreen && !d.fakeDesktop && !d.headless;
  Uint32 flags = d.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (realFullscreen) flags |= SDL_WINDOW_FULLSCREEN;
  if (wanted.backend == RenderBackend::OpenGL) flags |= SDL_WINDOW_OPENGL;
  d.window = SDL_CreateWindow(d.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              wanted.width, wanted.height, flags);
  // When a window cannot be made with OpenGL, it is retried without; the renderer then falls back
  // if needed.
  if (!d.window && (flags & SDL_WINDOW_OPENGL)) {
    flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
    d.window = SDL_CreateWindow(d.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                wanted.width, wanted.height, flags);
  }
  if (!d.window) return fail(std::string("window could not open: ") + SDL_GetError());
  if (realFullscreen) {
    // An unknown pixel format leaves the format of the fullscreen mode to SDL.
    SDL_DisplayMode mode{SDL_PIXELFORMAT_UNKNOWN, wanted.width, wanted.height, wanted.refreshRate,
                         nullptr};
    SDL_SetWindowDisplayMode(d.window, &mode);
  }
  RenderBackend backend = wanted.backend;
  if (backend != RenderBackend::Software) {
    int index = rendererIndex(renderBackendName(backend));
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    // Vsync is asked for only in real fullscreen.
    if (realFullscreen) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    if (index >= 0) d.renderer = SDL_CreateRenderer(d.window, index, rendererFlags);
    if (!d.renderer) {
      printLog(std::string("the ") + renderBackendName(backend) +
               " renderer could not be opened here; drawing with the software renderer");
      backend = RenderBackend::Software;
    }
  }
  if (!d.renderer)
    d.renderer = SDL_CreateRenderer(d.window, rendererIndex("software"), SDL_RENDERER_SOFTWARE);
  if (!d.renderer) return fail(std::string("renderer could not open: ") + SDL_GetError());
  ++d.generation;
  d.open = true;
  int width = 0, height = 0;
  // The reported size is the renderer's output size, which can differ from the size asked for.
  // Fullscreen is reported only if the window really went fullscreen.
  SDL_GetRendererOutputSize(d.renderer, &width, &height);
  d.mode = {width, height, wanted.fullscreen, wanted.refreshRate, backend};
  if (realFullscreen)
    d.mode.fullscreen = (SDL_GetWindowFlags(d.window) & SDL_WINDOW_FULLSCREEN) != 0;
  // The new renderer starts with no clip rect, so the current viewport is applied to it, and it
  // starts from a cleared buffer.
  applyViewport();
  clearBackBuffer();
  return d.mode;
}

// The title, clear colour and draw state survive closing and apply to the next mode.
void closeGraphicsMode() {
  Display& d = display();
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  if (d.window) SDL_DestroyWindow(d.window);
  d.renderer = nullptr;
  d.window = nullptr;
  d.open = false;
  d.mode = {};
}

bool graphicsModeOpen() {
  return display().open;
}
GraphicsMode currentGraphicsMode() {
  return display().mode;
}

void setWindowTitle(const std::string& title) {
  display().title = title;
  if (display().window) SDL_SetWindowTitle(display().window, title.c_str());
}

void showSystemPointer(bool show) {
  if (ensureVideo()) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void showErrorBox(const std::string& title, const std::string& message) {
  Display& d = display();
  if (!d.window || d.headless) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), d.window);
}

void presentBackBuffer() {
  if (display().renderer) SDL_RenderPresent(display().renderer);
}

// The clear always uses the opaque clear colour, whatever the draw colour, alpha or blend.
void clearBackBuffer() {
  Display& d = display();
  if (!d.renderer) return;
  SDL_SetRenderDrawColor(d.renderer, d.clearColour.r, d.clearColour.g, d.clearColour.b, 255);
  SDL_RenderClear(d.renderer);
}

void setClearColor(int red, int green, int blue) {
  display().clearColour = {static_cast<std::uint8_t>(std::clamp(red, 0, 255)),
                           static_cast<std::uint8_t>(std::clamp(green, 0, 255)),
                           static_cast<std::uint8_t>(std::clamp(blue, 0, 255)), 255};
}

const DrawState& drawState() {
  return display().state;
}

// The viewport is re-applied because the clip rect lives in the renderer, not in DrawState.
void restoreDrawState(const DrawState& state) {
  display().state = state;
  applyViewport();
}

void setDrawColor(int red, int green, int blue) {
  display().state.color = {static_cast<std::uint8_t>(std::clamp(red, 0, 255)),
                           static_cast<std::uint8_t>(std::clamp(green, 0, 255)),
                           static_cast<std::uint8_t>(std::clamp(blue, 0, 255)), 255};
}

void setDrawAlpha(float alpha) {
  // NaN counts as fully transparent.
  display().state.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

void setDrawBlend(BlendMode mode) {
  display().state.blend = mode;
}

void setDrawScale(float scaleX, float scaleY) {
  // Non-finite scales reset to 1.
  display().state.scaleX = std::isfinite(scaleX) ? scaleX : 1.0f;
  display().state.scaleY = std::isfinite(scaleY) ? scaleY : 1.0f;
}

void setDrawRotation(float degrees) {
  // fmod keeps the sign, so −450 becomes −90, and non-finite angles become 0.
  display().state.rotation = std::isfinite(degrees) ? std::fmod(degrees, 360.0f) : 0.0f;
}

void setDrawViewport(int x, int y, int width, int height) {
  DrawState& s = display().state;
  s.viewportX = x;
  s.viewportY = y;
  // Negative sizes become 0, which keeps an explicit viewport apart from the −1 that means none.
  s.viewportWidth = std::max(width, 0);
  s.viewportHeight = std::max(height, 0);
  applyViewport();
}

void resetDrawViewport() {
  DrawState& s = display().state;
  s.viewportX = s.viewportY = 0;
  s.viewportWidth = s.viewportHeight = -1;
  applyViewport();
}

void drawImage(const Image& image, float x, float y, int frame) {
  if (!display().renderer) return;
  SDL_Texture* texture = image.textureFor(frame);
  // Nothing is drawn when the image yields no texture for that frame.
  if (texture)
    drawTexture(texture, image.width(), image.height(), image.handleX, image.handleY, x, y);
}

void drawRect(float x, float y, float width, float height) {
  Display& d = display();
  if (!d.renderer) return;
  const DrawState& s = d.state;
  // Without rotation the rectangle is filled directly. Negative scale extends it left or up.
  // Example: x 10, width 20, scaleX −1 fills from −10, 20 wide.
  if (s.rotation == 0.0f) {
    float w = width * s.scaleX, h = height * s.scaleY;
    SDL_FRect area{w < 0 ? x + w : x, h < 0 ? y + h : y, std::fabs(w), std::fabs(h)};
    SDL_SetRenderDrawBlendMode(d.renderer, sdlBlend(s.blend));
    SDL_SetRenderDrawColor(d.renderer, s.color.r, s.color.g, s.color.b, alphaByte());
    SDL_RenderFillRectF(d.renderer, &area);
    return;
  }
  Transform t(x, y);
  // Centre first, then the four corners and the first corner again, so the fan makes four
  // triangles covering the turned rectangle.
  SDL_FPoint fan[6] = {t.apply(width * 0.5f, height * 0.5f),
                       t.apply(0, 0),
                       t.apply(width, 0),
                       t.apply(width, height),
                       t.apply(0, height),
                       t.apply(0, 0)};
  drawPolygonFilled(fan, 6);
}

void drawRectOutline(float x, float y, float width, float height) {
  Transform t(x, y);
  SDL_FPoint corners[5] = {t.apply(0, 0), t.apply(width, 0), t.apply(width, height),
                           t.apply(0, height), t.apply(0, 0)};
  drawPolyline(corners, 5);
}

void drawOval(float x, float y, float width, float height) {
  SDL_FPoint points[129];
  int count = ovalPoints(x, y, width, height, points, 129);
  // The closing duplicate is left out, since the fan does not need it.
  drawPolygonFilled(points, count - 1);
}

void drawOvalOutline(float x, float y, float width, float height) {
  SDL_FPoint points[129];
  int count = ovalPoints(x, y, width, height, points, 129);
  drawPolyline(points, count);
}

void drawLine(float x1, float y1, float x2, float y2) {
  Transform t(x1, y1);
  // The first end stays at (x1, y1); scale and rotation act on the second end about it.
  SDL_FPoint points[2] = {{x1, y1}, t.apply(x2 - x1, y2 - y1)};
  drawPolyline(points, 2);
}

void drawText(const ImageFont& font, std::string_view text, float x, float y) {
  if (!display().renderer) return;
  float pen = 0;
  for (char c : text) {
    auto character = static_cast<unsigned char>(c);
    if (const Image* glyph = font.glyph(character)) {
      if (SDL_Texture* texture = glyph->textureFor(0)) {
        // The glyph's own corner sits at (pen + offset, 0) from (x, y); scale
        // and rotation turn the whole line around (x, y).
        drawTexture(texture, glyph->width(), glyph->height(), -(pen + font.glyphOffsetX(character)),
                    0, x, y);
      }
    }
    // The pen advances even for characters with no glyph or texture.
    pen += static_cast<float>(font.advance(character));
  }
}

// Returns a width×height pixmap with only the part inside the renderer's output read back. The
// rest stays as the Pixmap was made, and so does everything when the read fails.
Pixmap grabPixmap(int x, int y, int width, int height) {
  Display& d = display();
  Pixmap grabbed(width, height);
  if (!d.renderer || grabbed.empty()) return grabbed;
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(d.renderer, &outputWidth, &outputHeight);
  SDL_Rect wantedArea{x, y, width, height}, bufferArea{0, 0, outputWidth, outputHeight}, area;
  if (!SDL_IntersectRect(&wantedArea, &bufferArea, &area)) return grabbed;
  Pixmap inside(area.w, area.h);
  if (SDL_RenderReadPixels(d.renderer, &area, SDL_PIXELFORMAT_RGBA32, inside.data(),
                           inside.pitch()) != 0)
    return grabbed;
  // Rows land shifted by how far the wanted area reached outside the output. Example: x −10 puts
  // the read pixels from column 10 on.
  for (int row = 0; row < area.h; ++row)
    std::copy_n(inside.data() + static_cast<std::size_t>(row) * inside.pitch(), inside.pitch(),
                grabbed.data() + static_cast<std::size_t>(row + area.y - y) * grabbed.pitch() +
                    static_cast<std::size_t>(area.x - x) * 4);
  return grabbed;
}

Ref<Image> grabImage(int x, int y, int width, int height) {
  return Image::fromPixmap(grabPixmap(x, y, width, height));
}
