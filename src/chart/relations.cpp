#include "chart/relations.h"

#include <emmintrin.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#include "chart/chart_names.h"

namespace tarkon {
namespace {

constexpr int kLastRelatedBody = kChartBodyCount - 1;  // relations cover the ten bodies La..Ke

constexpr bool IsMovable(int sign) { return sign % 3 == 0; }
constexpr bool IsFixed(int sign) { return sign % 3 == 1; }
constexpr bool IsDual(int sign) { return sign % 3 == 2; }

// Full planetary aspect of body j on the house H (1..12) counted from it:
// every graha aspects the 7th; Jupiter and the nodes also the 5th and 9th,
// Mars the 4th and 8th, Saturn the 3rd and 10th.
constexpr bool HasFullAspect(int bodyJ, int H) {
  if (H == 7) return true;
  switch (bodyJ) {
    case kJu:
    case kRa:
    case kKe: return H == 5 || H == 9;
    case kMa: return H == 4 || H == 8;
    case kSa: return H == 3 || H == 10;
    default: return false;
  }
}

// Sign aspect from sign j onto sign i, H being i counted from j: a movable
// sign aspects the fixed signs except the next one (H = 2), a fixed sign the
// movable signs except the one before it (H = 12), and dual signs aspect
// one another.
constexpr bool HasSignAspect(int signOfI, int signOfJ, int H) {
  if (IsDual(signOfI) && IsDual(signOfJ)) return true;
  if (IsFixed(signOfI) && IsMovable(signOfJ)) return H != 2;
  if (IsMovable(signOfI) && IsFixed(signOfJ)) return H != 12;
  return false;
}

constexpr int ComputeRelationCode(int signOfI, int signOfJ, int bodyJ) {
  const int H = WrapIndex(signOfI - signOfJ, 12) + 1;
  if (H == 1) return 2;  // conjunction; nothing more is added
  int code = HasFullAspect(bodyJ, H) ? 1 : 0;
  if (HasSignAspect(signOfI, signOfJ, H)) code += 3;
  return code;
}

// Every code by body j (0..9), sign of i and sign of j: the pipeline asks for
// 2250 of them per chart, so they are looked up rather than derived.
// Flat, body j's codes at 144·j + 12·(sign of i) + (sign of j).
struct RelationTable {
  uint8_t code[(kLastRelatedBody + 1) * 144];
  constexpr uint8_t At(int bodyJ, int signOfI, int signOfJ) const { return code[144 * bodyJ + 12 * signOfI + signOfJ]; }
};

constexpr RelationTable MakeRelationTable() {
  RelationTable t{};
  for (int j = 0; j <= kLastRelatedBody; ++j)
    for (int si = 0; si < 12; ++si)
      for (int sj = 0; sj < 12; ++sj)
        t.code[144 * j + 12 * si + sj] = static_cast<uint8_t>(ComputeRelationCode(si, sj, j));
  return t;
}

constexpr RelationTable kRelationTable = MakeRelationTable();

// The same codes by body j and its sign, as a vector over the sign of the
// body they reach (twelve lanes of sixteen; the lagna's are empty).
constexpr int kLanes = 16;
struct RelationColumns {
  alignas(16) std::array<std::array<std::array<uint8_t, kLanes>, 12>, kLastRelatedBody + 1> code;
};

constexpr RelationColumns MakeRelationColumns() {
  RelationColumns t{};
  for (int j = kSu; j <= kLastRelatedBody; ++j)
    for (int sj = 0; sj < 12; ++sj)
      for (int si = 0; si < 12; ++si) t.code[j][sj][si] = kRelationTable.At(j, si, sj);
  return t;
}

alignas(16) constexpr RelationColumns kRelationColumns = MakeRelationColumns();

// Sixteen vectors of sixteen bytes transposed by four rounds of
// interleaving: afterwards vector r holds what was byte bitreverse(r) of
// each vector, kBitReversed naming where each byte's vector went.
void TransposeBytes(__m128i (&x)[kLanes]) {
  // One round: neighbouring vectors interleaved, the low halves into the
  // first eight vectors and the high halves into the last eight.
  const auto round = [](const __m128i(&in)[kLanes], __m128i(&out)[kLanes], auto low, auto high) {
    for (std::size_t i = 0; i < 8; ++i) {
      out[i] = low(in[2 * i], in[2 * i + 1]);
      out[i + 8] = high(in[2 * i], in[2 * i + 1]);
    }
  };
  __m128i y[kLanes];
  round(
      x, y, [](__m128i a, __m128i b) { return _mm_unpacklo_epi8(a, b); },
      [](__m128i a, __m128i b) { return _mm_unpackhi_epi8(a, b); });
  round(
      y, x, [](__m128i a, __m128i b) { return _mm_unpacklo_epi16(a, b); },
      [](__m128i a, __m128i b) { return _mm_unpackhi_epi16(a, b); });
  round(
      x, y, [](__m128i a, __m128i b) { return _mm_unpacklo_epi32(a, b); },
      [](__m128i a, __m128i b) { return _mm_unpackhi_epi32(a, b); });
  round(
      y, x, [](__m128i a, __m128i b) { return _mm_unpacklo_epi64(a, b); },
      [](__m128i a, __m128i b) { return _mm_unpackhi_epi64(a, b); });
}

constexpr std::array<uint8_t, kLanes> kBitReversed = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};

// Class of house index 0..11 (see HouseClass).
constexpr uint8_t kHouseClass[12] = {1, 4, 4, 1, 2, 3, 1, 3, 2, 1, 4, 3};

}  // namespace

int HouseClass(int house) { return kHouseClass[WrapIndex(house, 12)]; }

int RelationCode(int signOfI, int signOfJ, int bodyJ) {
  signOfI = WrapIndex(signOfI, 12);
  signOfJ = WrapIndex(signOfJ, 12);
  if (bodyJ < 0 || bodyJ > kLastRelatedBody) return ComputeRelationCode(signOfI, signOfJ, bodyJ);
  return kRelationTable.At(bodyJ, signOfI, signOfJ);
}

void ComputeNatalRelations(CTKDoc& doc) {
  // The natal signs, each wrapped once and gathered before any code is
  // written (see ComputePlacementRelations).
  std::array<int, kLastRelatedBody + 1> column{};
  for (int j = kLa; j <= kLastRelatedBody; ++j) column[j] = j * 144 + WrapIndex(doc.bodies[j].sign, 12);
  for (int i = kLa; i <= kLastRelatedBody; ++i) {
    CPlanet& body = doc.bodies[i];
    const uint8_t* row = kRelationTable.code + std::ptrdiff_t{12} * WrapIndex(body.sign, 12);
    body.relations[0] = HouseClass(body.house);
    for (int j = kSu; j <= kLastRelatedBody; ++j) body.relations[j] = row[column[j]];
  }
}

static_assert(std::endian::native == std::endian::little, "a row's bytes are assembled low byte first");

void StoreChartRelations(CTKDoc& doc, int placement, const ChartBodies& bodies) {
  // Body j's codes towards every sign, a vector for each body (the lagna's
  // empty), made into rows by one transposition: row s holds the codes from
  // every body towards a body in sign s. A body's row is then the one of its
  // sign, its house class put in front. Byte moves only, the same on every
  // processor.
  __m128i column[kLanes] = {};
  for (int j = kSu; j < kChartBodyCount; ++j)
    column[j] = _mm_load_si128(reinterpret_cast<const __m128i*>(kRelationColumns.code[j][bodies.sign[j]].data()));
  TransposeBytes(column);
  for (int i = kLa; i < kChartBodyCount; ++i) {
    const int sign = bodies.sign[i];
    const __m128i row = _mm_or_si128(column[kBitReversed[sign]], _mm_cvtsi32_si128(kHouseClass[bodies.house[i]]));
    uint8_t* codes = doc.bodies[i].placements[placement].relations.data();
    _mm_storel_epi64(reinterpret_cast<__m128i*>(codes), row);
    const uint16_t last = static_cast<uint16_t>(_mm_extract_epi16(row, 4));
    std::memcpy(codes + 8, &last, sizeof last);
  }
}

void ComputePlacementRelations(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;
  StoreChartRelations(doc, placement, GatherChartBodies(doc, placement));
}

}  // namespace tarkon
