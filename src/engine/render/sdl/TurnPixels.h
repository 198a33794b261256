#pragma once
// Turning a part of a picture on the CPU, for the software renderer: SDL
// turns a picture by stretching, turning and blending fresh surfaces on
// every copy; cutting the part out once into nearby memory and walking it in
// fixed point costs about a third. The nearest texel, as SDL turns
// unfiltered. Pixels are 32-bit, in whatever channel order they come.
//
//   std::vector<std::uint32_t> part;
//   CutPadded(page, pageWidth, source, part);
//   const TurnBox box = BoxAround(w, h, angle);
//   TurnPadded(part, source.w, source.h, w, h, angle, out, box.w, box);
//
// Internal to src/engine.
#include <cstdint>
#include <vector>

namespace freecell::engine::sdl {

struct TurnBox {
  int w = 0, h = 0;
};

// The box around a w x h rectangle turned by `angle` degrees.
TurnBox BoxAround(float w, float h, double angle);

// The part (x, y, w, h) of a page `pageWidth` pixels wide, with a border of
// one texel repeating its edges: (w + 2) x (h + 2). The part must lie inside
// the page.
void CutPadded(const std::uint32_t* page, int pageWidth, int x, int y, int w, int h,
               std::vector<std::uint32_t>& padded);

// The padded w x h part, stretched to targetW x targetH and turned clockwise
// by `angle` degrees about its centre (mirrored left to right first when
// `mirrored`), into the box (`outPitch` pixels a row); transparent (0)
// around it.
void TurnPadded(const std::vector<std::uint32_t>& padded, int w, int h, float targetW, float targetH, double angle,
                std::uint32_t* out, int outPitch, TurnBox box, bool mirrored = false);

// Where one row of the box reads the part: box columns [first, end), the
// first at texel (u, v) of the unpadded part in 16.16 fixed point, each next
// one a step further. Outside them the box is clear.
struct TurnRow {
  int first = 0, end = 0;
  std::int64_t u = 0, v = 0;
};

// How the box's rows walk a w x h part stretched to targetW x targetH and
// turned (what TurnPadded writes, for drawing it elsewhere).
class TurnWalk {
 public:
  TurnWalk(int w, int h, float targetW, float targetH, double angle, TurnBox box, bool mirrored = false);
  TurnRow Row(int y) const;
  std::int64_t StepU() const { return stepU_; }
  std::int64_t StepV() const { return stepV_; }

 private:
  int w_, h_;
  TurnBox box_;
  double targetW_, targetH_;
  double cs_, sn_, sx_, sy_, du_, dv_, perDu_, perDv_, mirror_;
  std::int64_t stepU_, stepV_;
};

}  // namespace freecell::engine::sdl
