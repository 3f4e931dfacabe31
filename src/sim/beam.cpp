/*
 * Keeps beam weapons' shared network records and draws them. makeBeamRecord creates an inactive
 * record on the session's net host, and fillBeamRecord rewrites its damage, range, knockback,
 * style and stop-at-aim slots. beamGraphicFromRecord turns an active, range-checked record into a
 * BeamGraphic, whose draw paints flickering layered lines in camera space. updateDeflectedBeams is
 * a per-frame sweep: a DeflectedBeam whose used flag was not set since the last sweep has its
 * pieces closed and is dropped.
 */
#include "sim/beam.h"

#include <algorithm>
#include <cmath>

#include "base/approx_distance.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/graphics.h"
#include "script/script_class.h"
#include "shell/camera.h"

namespace {

// Beam points beyond this distance from the arena's centre are refused.
constexpr int maxBeamCoordinate = 100 * 256;

// NaN or infinity becomes 0 before clamping.
float finiteIn(float value, float low, float high) {
  return std::clamp(finiteOrZero(value), low, high);
}

// One line of the given width (drawn as parallel one-pixel lines).
void wideLine(float x1, float y1, float x2, float y2, float width) {
  // Unit normal to the segment; a zero-length segment gets a zero normal, so all copies stack on
  // one point.
  double length = std::hypot(x2 - x1, y2 - y1);
  double nx = length > 0 ? -(y2 - y1) / length : 0;
  double ny = length > 0 ? (x2 - x1) / length : 0;
  // Rounded width, 1 to 12 lines centred on the segment: width 3 gives offsets -1, 0 and 1.
  int lines = std::clamp(static_cast<int>(std::lround(width)), 1, 12);
  for (int i = 0; i < lines; ++i) {
    double offset = i - (lines - 1) / 2.0;
    drawLine(static_cast<float>(x1 + nx * offset), static_cast<float>(y1 + ny * offset),
             static_cast<float>(x2 + nx * offset), static_cast<float>(y2 + ny * offset));
  }
}

// One line of a look: a colour, and ranges from which width and alpha are drawn uniformly each
// frame.
struct BeamLayer {
  int red, green, blue;
  float widthLow, widthHigh;
  float alphaLow, alphaHigh;
};

// The eight looks: each a few superimposed lines, widths and alpha drawn anew every frame.
constexpr BeamLayer beamLooks[8][3] = {
    {{60, 60, 60, 0.9f, 1.5f, 1, 1},
     {170, 170, 170, 0.9f, 1.5f, 1, 1},
     {255, 255, 255, 0.9f, 1.5f, 1, 1}},
    {{255, 40, 40, 4, 7, 0.3f, 0.6f},
     {255, 120, 120, 2, 3, 0.7f, 1},
     {255, 255, 255, 1, 1.5f, 1, 1}},
    {{40, 120, 255, 4, 7, 0.3f, 0.6f},
     {120, 190, 255, 2, 3, 0.7f, 1},
     {255, 255, 255, 1, 1.5f, 1, 1}},
    {{40, 255, 90, 3, 6, 0.3f, 0.6f},
     {150, 255, 170, 1.5f, 3, 0.7f, 1},
     {255, 255, 255, 1, 1.2f, 1, 1}},
    {{255, 200, 40, 5, 9, 0.2f, 0.5f}, {255, 230, 140, 2, 4, 0.6f, 1}, {255, 255, 230, 1, 2, 1, 1}},
    {{200, 60, 255, 3, 8, 0.2f, 0.6f},
     {230, 160, 255, 1.5f, 3, 0.5f, 1},
     {255, 255, 255, 1, 1.5f, 0.8f, 1}},
    {{0, 255, 255, 1, 10, 0.1f, 0.4f},
     {160, 255, 255, 1, 3, 0.5f, 1},
     {255, 255, 255, 0.9f, 1.2f, 1, 1}},
    {{255, 255, 255, 6, 10, 0.1f, 0.3f},
     {255, 255, 255, 3, 5, 0.3f, 0.6f},
     {255, 255, 255, 1, 2, 1, 1}},
};

}  // namespace

Ref<TGNetObject> makeBeamRecord(float damage, float range, float knockback, float style,
                                int stopAtAim) {
  // Without a net host, no record is made and callers get null.
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return nullptr;
  Ref<TGNetObject> record = host->CreateObject();
  record->SetInt(beam_slot::kind, beamRecordKind);
  // Active and the points start at 0, so the record is ignored by beamGraphicFromRecord until its
  // owner sets active to 1.
  for (int slot : {beam_slot::active, beam_slot::x1, beam_slot::y1, beam_slot::x2, beam_slot::y2,
                   beam_slot::pierce})
    record->SetInt(slot, 0);
  fillBeamRecord(*record, damage, range, knockback, style, stopAtAim);
  return record;
}

void fillBeamRecord(TGNetObject& record, float damage, float range, float knockback, float style,
                    int stopAtAim) {
  record.SetFloat(beam_slot::damage, damage);
  record.SetFloat(beam_slot::range, range);
  record.SetFloat(beam_slot::knockback, knockback);
  record.SetFloat(beam_slot::style, style);
  record.SetInt(beam_slot::stopAtAim, stopAtAim);
}

void DeflectedBeam::close() {
  // Every piece is closed before the list is emptied, so no piece is dropped while still open.
  deflectList.forEach([](TGNetObject& piece) { piece.Close(); });
  deflectList.clear();
}

void updateDeflectedBeams(RefList<Object>& deflectedBeamList) {
  // The next link is saved first because removeLink unlinks the current one. Entries that are not
  // DeflectedBeam are dropped, and a cleared used flag closes the beam. Otherwise the flag is
  // reset, so its owner must set it again each frame.
  for (auto* node = deflectedBeamList.firstLink(); node;) {
    auto* next = node->next;
    auto* deflected = dynamic_cast<DeflectedBeam*>(node->value.get());
    if (!deflected) {
      deflectedBeamList.removeLink(node);
    } else if (deflected->used == 0) {
      deflected->close();
      deflectedBeamList.removeLink(node);
    } else {
      deflected->used = 0;
    }
    node = next;
  }
}

std::optional<Ref<BeamGraphic>> beamGraphicFromRecord(const TGNetObject& record) {
  if (record.GetInt(beam_slot::kind) != beamRecordKind || record.GetInt(beam_slot::active) != 1)
    return std::nullopt;
  int points[4] = {record.GetInt(beam_slot::x1), record.GetInt(beam_slot::y1),
                   record.GetInt(beam_slot::x2), record.GetInt(beam_slot::y2)};
  float style = record.GetFloat(beam_slot::style);
  bool pointsFit = std::all_of(std::begin(points), std::end(points), [](int v) {
    return v >= -maxBeamCoordinate && v <= maxBeamCoordinate;
  });
  // Style must be finite and in 0..8 to pick one of the eight looks, and every point within ±25600
  // of the centre; anything else yields no graphic.
  if (!pointsFit || !std::isfinite(style) || style < 0 || style >= 8) {
    // Logged once per process however many bad records arrive.
    static bool logged = false;
    if (!logged) printLog("ignored a beam with out-of-range points or style");
    logged = true;
    return std::nullopt;
  }
  auto graphic = makeRef<BeamGraphic>();
  graphic->x1 = points[0];
  graphic->y1 = points[1];
  graphic->x2 = points[2];
  graphic->y2 = points[3];
  graphic->style = style;
  return graphic;
}

void BeamGraphic::draw() {
  if (const Camera* camera = currentCamera().get()) draw(*camera);
}

void BeamGraphic::draw(const Camera& cameraShown) {
  const Camera* camera = &cameraShown;
  const CameraView view = currentCameraView();
  // Drawn only when an end, or a point sampled along the beam, is on screen.
  bool visible = camera->onscreen(static_cast<float>(x1), static_cast<float>(y1), 16, 1, view) ||
                 camera->onscreen(static_cast<float>(x2), static_cast<float>(y2), 16, 1, view);
  // One sample per 128 units, at most 200: a 1000-unit beam gets 7 samples, testing interior
  // points at t = 1/7 to 6/7.
  double length = approxDistance(x2 - x1, y2 - y1);
  int samples = std::clamp(static_cast<int>(length / 128), 0, 200);
  for (int i = 1; i < samples && !visible; ++i) {
    double t = static_cast<double>(i) / samples;
    visible = camera->onscreen(static_cast<float>(x1 + (x2 - x1) * t),
                               static_cast<float>(y1 + (y2 - y1) * t), 16, 1, view) != 0;
  }
  if (!visible) return;

  // Clamped again because scripts may write style. The integer part picks the look and the
  // fraction widens the first layer: style 2.5 gives look 2 with its first width times 1.5.
  float safeStyle = finiteIn(style, 0, 7.999f);
  int look = static_cast<int>(safeStyle);
  float tuning = safeStyle - static_cast<float>(look);  // widens the outer lines
  // Screen positions are world points plus the camera offset.
  const float sx1 = static_cast<float>(x1) + camera->x, sy1 = static_cast<float>(y1) + camera->y;
  const float sx2 = static_cast<float>(x2) + camera->x, sy2 = static_cast<float>(y2) + camera->y;
  // The draw state is saved and restored, so other drawing does not inherit rotation, blend,
  // colour or alpha.
  DrawState saved = drawState();
  setDrawRotation(0);
  setDrawScale(1, 1);
  setDrawBlend(look == 0 ? BlendMode::Alpha : BlendMode::Light);
  // The flicker has its own generator: drawing never changes the battle's dice.
  static GameRandom random;
  for (const BeamLayer& layer : beamLooks[look]) {
    float width = static_cast<float>(random.uniform(layer.widthLow, layer.widthHigh));
    if (&layer == &beamLooks[look][0]) width *= 1.0f + tuning;
    setDrawColor(layer.red, layer.green, layer.blue);
    setDrawAlpha(static_cast<float>(random.uniform(layer.alphaLow, layer.alphaHigh)));
    wideLine(sx1, sy1, sx2, sy2, width);
  }
  restoreDrawState(saved);
}

VANTREL_SCRIPT_CLASS(DeflectedBeam, Object) {
  script.field("used", &DeflectedBeam::used);
  script.field("originalBeam", &DeflectedBeam::originalBeam);
  script.field("deflectList", &DeflectedBeam::deflectList);
}

VANTREL_SCRIPT_CLASS(BeamGraphic, Object) {
  script.field("x1", &BeamGraphic::x1);
  script.field("y1", &BeamGraphic::y1);
  script.field("x2", &BeamGraphic::x2);
  script.field("y2", &BeamGraphic::y2);
  script.field("style", &BeamGraphic::style);
  // The cast picks the no-argument overload, which draws with the current camera and does nothing
  // when there is none.
  script.method("draw", static_cast<void (BeamGraphic::*)()>(&BeamGraphic::draw));
}
