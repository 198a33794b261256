// Frames put together as an animated PNG: the chunks a player needs, in
// order, with consecutive sequence numbers and valid checksums; the first
// frame as the plain picture; clear refusals of frames that do not fit.
#include "app/ApngWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/TempFolder.h"

namespace freecell::app {
namespace {

using engine::Image;

// One chunk read back from the file: its four-letter type, its payload, and whether the stored
// checksum matches the computed one.
struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
  bool crcOk = false;
};

// PNG numbers have their high byte first: the bytes 0, 0, 1, 2 read as 258.
std::uint32_t U32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A reference CRC-32, bit by bit.
std::uint32_t SlowCrc(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is mixed in only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

std::vector<Chunk> Chunks(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<Chunk> chunks;
  // Starts after the 8-byte signature. Even an empty chunk takes 12 bytes: 4 each for length, type
  // and checksum.
  for (std::size_t at = 8; at + 12 <= b.size();) {
    const std::uint32_t n = U32(&b[at]);
    Chunk c{std::string(b.begin() + at + 4, b.begin() + at + 8),
            std::vector<std::uint8_t>(b.begin() + at + 8, b.begin() + at + 8 + n)};
    // The checksum covers the type and the payload but not the length, hence n + 4 bytes starting
    // at the type.
    c.crcOk = SlowCrc(&b[at + 4], n + 4) == U32(&b[at + 8 + n]);
    chunks.push_back(std::move(c));
    at += 12 + n;
  }
  return chunks;
}

class ApngWriterTest : public ::testing::Test {
 protected:
  std::filesystem::path Frame(const std::string& name, int w, int h, Color color) {
    const std::filesystem::path p = folder_.Path() / name;
    // An EXPECT, since a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(engine::SavePng(Image(w, h, color), p.string()));
    return p;
  }
  freecell::testing::TempFolder folder_;
};

TEST_F(ApngWriterTest, FramesBecomeOneLoopingAnimation) {
  const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  // Width and height differ so that swapping them would show in the checks below, and the second
  // colour differs from the first so that the plain picture can be told apart.
  const std::vector<std::filesystem::path> frames{Frame("a.png", 6, 4, red), Frame("b.png", 6, 4, blue),
                                                  Frame("c.png", 6, 4, red)};
  const std::filesystem::path out = folder_.Path() / "anim.png";
  const ApngResult r = WriteApng(frames, 12, out);
  ASSERT_TRUE(r.Ok) << r.Error;

  const std::vector<Chunk> chunks = Chunks(out);
  // Fatal, because the second chunk is indexed just below.
  ASSERT_GE(chunks.size(), 2u);
  EXPECT_EQ(chunks.front().type, "IHDR");
  EXPECT_EQ(chunks[1].type, "acTL");
  EXPECT_EQ(U32(chunks[1].data.data()), 3u) << "frames";
  EXPECT_EQ(U32(chunks[1].data.data() + 4), 0u) << "plays for ever";
  EXPECT_EQ(chunks.back().type, "IEND");
  std::uint32_t sequence = 0;
  int controls = 0;
  bool idatAfterFirstControl = false;
  for (const Chunk& c : chunks) {
    EXPECT_TRUE(c.crcOk) << c.type;
    if (c.type == "fcTL") {
      ++controls;
      // One counter runs through the fcTL and fdAT chunks together, so a gap, a repeat or a wrong
      // order in either kind fails.
      EXPECT_EQ(U32(c.data.data()), sequence++);
      EXPECT_EQ(U32(c.data.data() + 4), 6u);
      EXPECT_EQ(U32(c.data.data() + 8), 4u);
      // Two-byte fields, high byte first: the rate of 12 passed in becomes a delay of 1/12 of a
      // second.
      EXPECT_EQ(c.data[20] * 256 + c.data[21], 1) << "delay numerator";
      EXPECT_EQ(c.data[22] * 256 + c.data[23], 12) << "delay denominator";
    } else if (c.type == "fdAT") {
      EXPECT_EQ(U32(c.data.data()), sequence++);
    } else if (c.type == "IDAT") {
      EXPECT_EQ(controls, 1) << "the plain image is the first frame";
      idatAfterFirstControl = true;
    }
  }
  EXPECT_EQ(controls, 3);
  // Needed beside the check in the loop, which would never run if the file had no IDAT at all.
  EXPECT_TRUE(idatAfterFirstControl);
  // A plain PNG read of the animation has to give the red first frame.
  const std::optional<Image> plain = engine::LoadPng(out.string());
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->At(2, 2), red);
}

TEST_F(ApngWriterTest, RefusesFramesThatDoNotFit) {
  const std::filesystem::path out = folder_.Path() / "anim.png";
  const Color white{255, 255, 255, 255};
  // Both frames have 24 pixels, so comparing only the pixel counts would not tell them apart.
  ApngResult r = WriteApng({Frame("a.png", 6, 4, white), Frame("b.png", 4, 6, white)}, 12, out);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("differs"), std::string::npos) << r.Error;

  const std::filesystem::path text = folder_.Path() / "note.png";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // WriteApng reads it.
  std::ofstream(text) << "not a picture";
  r = WriteApng({text}, 12, out);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("not a PNG"), std::string::npos) << r.Error;

  EXPECT_FALSE(WriteApng({}, 12, out).Ok);
  // Checked after all three refusals: none of them may leave an output file behind.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace freecell::app
