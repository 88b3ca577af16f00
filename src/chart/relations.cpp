#include "chart/relations.h"

#include <array>

#include "chart/chart_names.h"

namespace tarkon {
namespace {

constexpr int kLastRelatedBody = kKe;  // relations cover the ten bodies La..Ke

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

void ComputePlacementRelations(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;
  // The signs and houses of this chart, gathered once before any code is
  // written: the bodies' placements lie far apart in the record, and every
  // relation byte written into it could otherwise alias them and force them
  // to be read again. column[j] is where body j's sign picks its column in
  // body j's part of the table, so a row of codes is one lookup per source.
  std::array<int, kLastRelatedBody + 1> sign{}, house{}, column{};
  for (int i = kLa; i <= kLastRelatedBody; ++i) {
    const VargaPlacement& p = doc.bodies[i].placements[placement];
    sign[i] = p.sign < 12 ? p.sign : p.sign % 12;
    house[i] = p.house;
    column[i] = i * 144 + sign[i];
  }
  for (int i = kLa; i <= kLastRelatedBody; ++i) {
    const uint8_t* row = kRelationTable.code + std::ptrdiff_t{12} * sign[i];
    std::array<uint8_t, 10>& codes = doc.bodies[i].placements[placement].relations;
    codes[0] = static_cast<uint8_t>(house[i] < 12 ? kHouseClass[house[i]] : HouseClass(house[i]));
    for (int j = kSu; j <= kLastRelatedBody; ++j) codes[j] = row[column[j]];
  }
}

}  // namespace tarkon
