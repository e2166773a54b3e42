/*
 * Keeps a table of distinct region and pivot pairs that rows refer to by index, and writes it with
 * the frames as compact JSON.
 */
#include "TimelineWriter.h"

#include <cmath>
#include <cstdio>

namespace bundlegen {
namespace {

void number(std::string& out, double v) {
  double rounded = std::round(v * 100) / 100;
  if (rounded == 0) rounded = 0;  // never "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", rounded);
  // The point stops the zero stripping, so 100 goes from "100.00" to "100." to "100", while 1.50
  // ends as "1.5".
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  out += s;
}

}  // namespace

int TimelineWriter::part(const std::string& region, double pivotX, double pivotY) {
  for (std::size_t i = 0; i < m_parts.size(); ++i) {
    const Part& p = m_parts[i];
    // The tolerance is half the last printed digit; pivots closer than that share an entry, which
    // keeps the first pivot given.
    if (p.region == region && std::abs(p.pivotX - pivotX) < 0.005 && std::abs(p.pivotY - pivotY) < 0.005)
      return static_cast<int>(i);
  }
  m_parts.push_back({region, pivotX, pivotY});
  return static_cast<int>(m_parts.size()) - 1;
}

std::string TimelineWriter::json() const {
  std::string out = "{\"fps\":";
  number(out, m_fps);
  out += ",\"frameCount\":" + std::to_string(m_frames.size()) + ",\"parts\":[";
  for (std::size_t i = 0; i < m_parts.size(); ++i) {
    if (i) out += ',';
    out += "{\"region\":\"" + m_parts[i].region + "\",\"pivot\":[";
    number(out, m_parts[i].pivotX);
    out += ',';
    number(out, m_parts[i].pivotY);
    out += "]}";
  }
  out += "],\"frames\":[";
  for (std::size_t f = 0; f < m_frames.size(); ++f) {
    if (f) out += ',';
    out += '[';
    for (std::size_t r = 0; r < m_frames[f].size(); ++r) {
      const Row& row = m_frames[f][r];
      if (r) out += ',';
      out += '[' + std::to_string(row.part);
      // Values are told apart by position alone, so this order is part of the format: part 0 at
      // (12.5, 3), unscaled, unturned and opaque, is [0,12.5,3,1,1,0,1].
      for (double v : {row.x, row.y, row.scaleX, row.scaleY, row.rotation, row.alpha}) {
        out += ',';
        number(out, v);
      }
      out += ']';
    }
    out += ']';
  }
  out += "]}";
  return out;
}

}  // namespace bundlegen
