#pragma once
// The drawing layer: one window (or full screen) with a back buffer, and the
// drawing state every draw call uses (colour, alpha, blend mode, scale,
// rotation, viewport). Draw calls made while no graphics mode is open do
// nothing. Positions are in back-buffer pixels, angles in degrees (positive
// turns toward +y, i.e. clockwise on screen).
//
// Blend modes (numbered as scripts know them):
//   Solid  the source replaces the destination, alpha ignored for colour.
//   Alpha  ordinary alpha blending: dst = src * a + dst * (1 - a).
//   Light  additive: dst = src * a + dst (glows, shots, explosions).
//   Shade  multiplicative darkening: dst = src * dst + dst * (1 - a). A
//          transparent source pixel leaves the destination alone and an
//          opaque one multiplies it by its colour (SDL's "mul" blend mode).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"

class ImageFont;

enum class BlendMode { Solid = 2, Alpha = 3, Light = 4, Shade = 5 };

// Drawing back ends the game can ask for.
enum class RenderBackend { Direct3D, OpenGL, Software };

// "direct3d", "opengl" or "software".
const char* renderBackendName(RenderBackend backend);

// Whether this back end can be opened on this machine (compiled into SDL and,
// for OpenGL, a GL library the video driver can load).
bool renderBackendAvailable(RenderBackend backend);

// One display mode the screen offers.
struct DisplayMode {
  int width = 0;
  int height = 0;
  int bytesPerPixel = 4;
  int refreshRate = 0;
};

// The desktop: its size and the full-screen modes it offers.
struct Desktop {
  int width = 0;
  int height = 0;
  std::vector<DisplayMode> modes;
};

// The desktop of the first display (or the fake one set for tests).
Desktop queryDesktop();
// Tests replace the display's answers with a fake desktop (nothing restores
// the real one). With a fake desktop, full-screen modes open as windows of
// the asked size so that headless runs can follow the same path.
void setFakeDesktop(std::optional<Desktop> desktop);
// Whether the display offers a mode of this size: `depth` 32 asks for 4-byte
// pixels (24-bit colour in 4 bytes counts), 0 for any depth.
bool displayOffersMode(int width, int height, int depth);

// The window and its mode.
struct GraphicsMode {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  int refreshRate = 60;
  RenderBackend backend = RenderBackend::Software;
};

// Headless: the window is created hidden (set by --headless before opening).
void setHeadlessDisplay(bool headless);
bool headlessDisplay();

// Opens (or reopens) the window at this mode. When the asked back end cannot
// be created the software renderer is used and one line is logged. Returns
// the mode actually opened, or nothing (with the reason in `error`).
std::optional<GraphicsMode> openGraphicsMode(const GraphicsMode& wanted,
                                             std::string* error = nullptr);
// Closes the window; images and fonts stay valid.
void closeGraphicsMode();
bool graphicsModeOpen();
// The mode currently open (zeros when none).
GraphicsMode currentGraphicsMode();

// Sets the window title (remembered for windows opened later).
void setWindowTitle(const std::string& title);
// Shows or hides the operating-system pointer over the window.
void showSystemPointer(bool show);
// Shows a message box over the window (nothing when no window is open or headless).
void showErrorBox(const std::string& title, const std::string& message);

// Shows the back buffer on screen.
void presentBackBuffer();
// Clears the whole back buffer to the clear colour (the viewport does not limit it).
void clearBackBuffer();
void setClearColor(int red, int green, int blue);

// The drawing state.
struct DrawState {
  Rgba color{255, 255, 255, 255};
  float alpha = 1.0f;
  BlendMode blend = BlendMode::Alpha;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float rotation = 0.0f;
  int viewportX = 0, viewportY = 0, viewportWidth = -1, viewportHeight = -1;  // -1: whole buffer
};
const DrawState& drawState();
// Puts back a state saved with drawState().
void restoreDrawState(const DrawState& state);
// Colour channels 0..255 (clamped).
void setDrawColor(int red, int green, int blue);
// Alpha 0..1 (clamped).
void setDrawAlpha(float alpha);
void setDrawBlend(BlendMode mode);
void setDrawScale(float scaleX, float scaleY);
void setDrawRotation(float degrees);
// Drawing outside this rectangle is clipped away.
void setDrawViewport(int x, int y, int width, int height);
// Removes the viewport (the whole back buffer again).
void resetDrawViewport();

// Draws one frame of an image with its handle at (x, y), scaled, rotated
// around the handle, tinted by the colour and alpha, in the blend mode.
// Negative scales mirror the image.
void drawImage(const Image& image, float x, float y, int frame = 0);
// Rectangles and ovals with their top-left corner at (x, y); scale and
// rotation turn them around that corner.
void drawRect(float x, float y, float width, float height);
void drawRectOutline(float x, float y, float width, float height);
void drawOval(float x, float y, float width, float height);
void drawOvalOutline(float x, float y, float width, float height);
// A line; scale and rotation apply to the second point around the first.
void drawLine(float x1, float y1, float x2, float y2);
// Text in a font with the top-left of its first character at (x, y).
void drawText(const ImageFont& font, std::string_view text, float x, float y);

// Reads a rectangle of the back buffer (before it is presented). Parts
// outside the buffer are transparent; empty when no mode is open.
Pixmap grabPixmap(int x, int y, int width, int height);
// The same as a new one-frame image (handle as for every new image).
Ref<Image> grabImage(int x, int y, int width, int height);
