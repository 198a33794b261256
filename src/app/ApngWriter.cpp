/*
 * Builds an animated PNG by taking the frames' PNG files apart and joining their chunks into one
 * stream in memory. WriteApng reads each file with ReadChunks, compares its IHDR with the first
 * frame's, and copies the first frame's chunks almost as they stand. Later frames give only their
 * IDAT data, rewrapped as fdAT. One sequence counter runs through the fcTL and fdAT chunks, so
 * they must be written in the order in which they are numbered. The output path is touched only
 * after the last frame has passed, so a bad frame leaves it as it was.
 */
#include "app/ApngWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "base/AtomicFile.h"

namespace freecell::app {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kCrcPolynomial = 0xEDB88320u;  // the PNG (and zlib) CRC-32
constexpr std::uint32_t kLoopForEver = 0;
constexpr std::uint8_t kDisposeNone = 0;
constexpr std::uint8_t kBlendSource = 0;
constexpr std::size_t kFrameControlSize = 26;

struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
};

std::uint32_t Crc(const std::string& type, const std::vector<std::uint8_t>& data) {
  // Built once, on the first call. Entry n is what eight shifts make of n: for n = 128, seven
  // shifts leave 1 and the eighth gives the polynomial itself, 0xEDB88320.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? kCrcPolynomial ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // The all-ones start and the inversion at the end belong to the PNG checksum. The type is fed
  // before the data; the length field is not part of it.
  std::uint32_t c = 0xFFFFFFFFu;
  auto feed = [&c](std::uint8_t byte) { c = table[(c ^ byte) & 0xFFu] ^ (c >> 8); };
  for (char ch : type) feed(static_cast<std::uint8_t>(ch));
  for (std::uint8_t byte : data) feed(byte);
  return c ^ 0xFFFFFFFFu;
}

std::array<std::uint8_t, 4> BigEndian(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v)};
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  const std::array<std::uint8_t, 4> bytes = BigEndian(v);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

std::uint32_t GetU32(const std::uint8_t* p) {
  // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
  // shifted into the sign bit.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::optional<std::vector<Chunk>> ReadChunks(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    error = path.string() + " is not a PNG file";
    return std::nullopt;
  }
  std::vector<Chunk> chunks;
  std::size_t at = kSignature.size();
  constexpr std::size_t kFrame = 12;  // length, type and CRC around the data
  while (at + kFrame <= bytes.size()) {
    const std::uint32_t length = GetU32(&bytes[at]);
    // The loop condition keeps the right side from going below zero, and the length is compared
    // before it is added to anything, so a huge value cannot wrap round. Leaving here ends in the
    // "cut short" error.
    if (length > bytes.size() - at - kFrame) break;
    Chunk c{std::string(reinterpret_cast<const char*>(&bytes[at + 4]), 4),
            std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(at + 8 + length))};
    // An IHDR with 13 data bytes takes 25 bytes in the file, so the chunk after it starts at 8 +
    // 25 = 33.
    at += kFrame + length;
    const bool end = c.type == "IEND";
    chunks.push_back(std::move(c));
    // IEND is the only way to succeed; bytes after it are ignored.
    if (end) return chunks;
  }
  error = path.string() + " is cut short";
  return std::nullopt;
}

void PutChunk(std::vector<std::uint8_t>& out, const std::string& type, const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc(type, data));
}

std::vector<std::uint8_t> FrameControl(std::uint32_t sequence, const std::vector<std::uint8_t>& ihdr, int fps) {
  // sequence, width, height, x and y offsets, delay (1 / fps s), dispose, blend
  std::array<std::uint8_t, kFrameControlSize> d{};
  const std::array<std::uint8_t, 4> number = BigEndian(sequence);
  std::copy(number.begin(), number.end(), d.begin());
  std::copy_n(ihdr.begin(), 8, d.begin() + 4);  // the header starts with width and height
  d[21] = 1;
  // The delay's lower half is two bytes, high byte first: 300 fps is 0x012C, stored as 0x01 and
  // 0x2C, which reads as 1/300 s. The offsets in bytes 12 to 19 stay zero, so the frame covers the
  // whole canvas.
  d[22] = static_cast<std::uint8_t>(fps >> 8);
  d[23] = static_cast<std::uint8_t>(fps);
  d[24] = kDisposeNone;
  d[25] = kBlendSource;
  return {d.begin(), d.end()};
}

}  // namespace

ApngResult WriteApng(const std::vector<std::filesystem::path>& frames, int fps, const std::filesystem::path& out) {
  ApngResult result;
  // The upper limit comes from the two-byte delay field in FrameControl.
  if (frames.empty() || fps <= 0 || fps > 0xFFFF) {
    result.Error = "an animation needs at least one frame and a frame rate of 1 to 65535";
    return result;
  }
  std::vector<std::uint8_t> bytes(kSignature.begin(), kSignature.end());
  std::vector<std::uint8_t> ihdr;
  // Three frames with one IDAT each give fcTL 0, IDAT, fcTL 1, fdAT 2, fcTL 3, fdAT 4; an IDAT
  // carries no number.
  std::uint32_t sequence = 0;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    std::optional<std::vector<Chunk>> chunks = ReadChunks(frames[f], result.Error);
    if (!chunks) return result;
    if (chunks->empty() || chunks->front().type != "IHDR") {
      result.Error = frames[f].string() + " does not start with its header";
      return result;
    }
    if (f == 0) {
      ihdr = chunks->front().data;
    } else if (chunks->front().data != ihdr) {
      result.Error = frames[f].string() + " differs in size or pixel format from the first frame";
      return result;
    }
    bool controlled = false;
    for (const Chunk& c : *chunks) {
      if (c.type == "IDAT") {
        // A PNG may split its image data over several IDAT chunks, but a frame gets a single fcTL,
        // ahead of the first of them.
        if (!controlled) {
          PutChunk(bytes, "fcTL", FrameControl(sequence++, ihdr, fps));
          controlled = true;
        }
        if (f == 0) {
          PutChunk(bytes, "IDAT", c.data);  // the default image is the first frame
        } else {
          std::vector<std::uint8_t> d;
          PutU32(d, sequence++);
          d.insert(d.end(), c.data.begin(), c.data.end());
          PutChunk(bytes, "fdAT", d);
        }
      } else if (f == 0 && c.type != "IEND") {
        PutChunk(bytes, c.type, c.data);
        // The acTL chunk has to stand before the first IDAT for the file to count as animated, so
        // it follows the header directly.
        if (c.type == "IHDR") {
          std::vector<std::uint8_t> actl;
          PutU32(actl, static_cast<std::uint32_t>(frames.size()));
          PutU32(actl, kLoopForEver);
          PutChunk(bytes, "acTL", actl);
        }
      }
    }
  }
  PutChunk(bytes, "IEND", {});
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!WriteFileAtomically(out, text, &result.Error)) return result;
  result.Ok = true;
  return result;
}

}  // namespace freecell::app
