#pragma once
// The drawing kit of our art generator: an RGBA canvas with soft-edged
// shapes (discs, rings, rounded boxes, thick lines, polygons), gradients, a
// small pixel font for titles, and a deterministic PNG writer. Everything is
// computed from coordinates alone, so the same program always paints the same
// bytes.

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct Paint {
  double r = 0, g = 0, b = 0, a = 1;  // 0..255 colour, 0..1 alpha
};

inline Paint rgb(double r, double g, double b, double a = 1) {
  return {r, g, b, a};
}
inline Paint mixColour(const Paint& a, const Paint& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The house palette: deep navy panels, cyan trim, amber accent (the paint
// schemes' accent), white highlights.
namespace palette {
inline const Paint navy = rgb(14, 22, 40);
inline const Paint steel = rgb(40, 58, 88);
inline const Paint cyan = rgb(90, 200, 235);
inline const Paint amber = rgb(255, 138, 1);
inline const Paint white = rgb(240, 246, 255);
inline const Paint red = rgb(230, 60, 40);
inline const Paint green = rgb(90, 220, 110);
}  // namespace palette

class Canvas {
 public:
  // A new canvas is fully transparent.
  Canvas(int width, int height)
      : width_(width), height_(height), pixels_(width * height, Paint{0, 0, 0, 0}) {}
  int width() const { return width_; }
  int height() const { return height_; }

  // Blends `colour` over pixel (x, y) with coverage 0..1.
  void blend(int x, int y, const Paint& colour, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    double a = std::clamp(colour.a * coverage, 0.0, 1.0);
    if (a <= 0) return;
    Paint& d = pixels_[y * width_ + x];
    double outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    d.r = (colour.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (colour.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (colour.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
  }

  // Paints every pixel whose centre gives shape(x, y) >= 0 coverage; `shade`
  // picks the colour per pixel. Coverage comes from a signed distance
  // (positive inside) so edges are smooth one pixel wide.
  template <class Distance, class Shade>
  void paint(Distance distance, Shade shade) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        double px = x + 0.5, py = y + 0.5;
        double coverage = std::clamp(distance(px, py) + 0.5, 0.0, 1.0);
        if (coverage > 0) blend(x, y, shade(px, py), coverage);
      }
  }

  template <class Distance>
  void paint(Distance distance, const Paint& colour) {
    paint(distance, [&](double, double) { return colour; });
  }

  // A glow: colour with alpha falling off from the centre as (1 - r/radius)^power.
  void glow(double cx, double cy, double radius, const Paint& colour, double power) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
        if (d < 1) blend(x, y, colour, std::pow(1 - d, power));
      }
  }

  // Scales every pixel's alpha (fading a whole frame).
  void fade(double factor) {
    for (Paint& p : pixels_) p.a = std::clamp(p.a * factor, 0.0, 1.0);
  }

  // The pixels as 8-bit RGBA rows.
  std::vector<std::uint8_t> bytes() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      const Paint& p = pixels_[i];
      double a = std::clamp(p.a, 0.0, 1.0);
      bool clear = a * 255 < 0.5;
      out[i * 4 + 0] = clear ? 0 : toByte(p.r);
      out[i * 4 + 1] = clear ? 0 : toByte(p.g);
      out[i * 4 + 2] = clear ? 0 : toByte(p.b);
      out[i * 4 + 3] = toByte(a * 255);
    }
    return out;
  }

  // Copies another canvas in at (x, y), replacing pixels.
  void place(const Canvas& other, int x, int y) {
    for (int j = 0; j < other.height_; ++j)
      for (int i = 0; i < other.width_; ++i)
        if (x + i >= 0 && y + j >= 0 && x + i < width_ && y + j < height_)
          pixels_[(y + j) * width_ + x + i] = other.pixels_[j * other.width_ + i];
  }

 private:
  static std::uint8_t toByte(double v) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(v, 0.0, 255.0)));
  }
  int width_, height_;
  std::vector<Paint> pixels_;
};

// Signed distances (positive inside) for the shapes the art uses.
namespace shape {
inline auto disc(double cx, double cy, double radius) {
  return [=](double x, double y) { return radius - std::hypot(x - cx, y - cy); };
}
inline auto ring(double cx, double cy, double radius, double thickness) {
  return [=](double x, double y) {
    return thickness / 2 - std::abs(std::hypot(x - cx, y - cy) - radius);
  };
}
inline auto box(double x0, double y0, double x1, double y1, double corner = 0) {
  return [=](double x, double y) {
    double hx = (x1 - x0) / 2 - corner, hy = (y1 - y0) / 2 - corner;
    double qx = std::abs(x - (x0 + x1) / 2) - hx, qy = std::abs(y - (y0 + y1) / 2) - hy;
    double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    double inside = std::min(std::max(qx, qy), 0.0);
    return -(outside + inside - corner);
  };
}
inline auto line(double x0, double y0, double x1, double y1, double thickness) {
  return [=](double x, double y) {
    double dx = x1 - x0, dy = y1 - y0;
    double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0) : 0;
    return thickness / 2 - std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
  };
}
// A polygon of points {x0, y0, x1, y1, ...}.
inline auto polygon(std::vector<double> points) {
  return [points = std::move(points)](double x, double y) {
    std::size_t n = points.size() / 2;
    double best = 1e9;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      double xi = points[i * 2], yi = points[i * 2 + 1], xj = points[j * 2], yj = points[j * 2 + 1];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
      double dx = xj - xi, dy = yj - yi, length2 = dx * dx + dy * dy;
      double t = length2 > 0 ? std::clamp(((x - xi) * dx + (y - yi) * dy) / length2, 0.0, 1.0) : 0;
      best = std::min(best, std::hypot(x - (xi + t * dx), y - (yi + t * dy)));
    }
    return inside ? best : -best;
  };
}
}  // namespace shape

// A deterministic hash noise in 0..1 for integer coordinates and a seed.
inline double hashNoise(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth value noise in 0..1: hashNoise on a grid of `cell` pixels, blended.
inline double smoothNoise(double x, double y, double cell, int seed) {
  double gx = x / cell, gy = y / cell;
  int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  double fx = gx - ix, fy = gy - iy;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  double top =
      hashNoise(ix, iy, seed) + (hashNoise(ix + 1, iy, seed) - hashNoise(ix, iy, seed)) * fx;
  double bottom = hashNoise(ix, iy + 1, seed) +
                  (hashNoise(ix + 1, iy + 1, seed) - hashNoise(ix, iy + 1, seed)) * fx;
  return top + (bottom - top) * fy;
}

// Writes RGBA rows as a PNG file (no time stamp, fixed compression), so the
// same pixels always give the same bytes. False on failure.
inline bool writePng(const std::string& path, int width, int height,
                     const std::vector<std::uint8_t>& rgba) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 9);
  png_set_filter(png, 0, PNG_ALL_FILTERS);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png,
                  const_cast<png_bytep>(rgba.data() + static_cast<std::size_t>(y) * width * 4));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}
