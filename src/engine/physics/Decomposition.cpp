#include "engine/physics/Decomposition.h"

namespace brindlecot {
namespace {

using Ring = std::vector<Vec2>;

constexpr float kStraight = 1e-6f;

/// Positive when the path a, b, c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float TurnAt(const Ring& ring, std::size_t i) {
    return Turn(ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]);
}

void DropStraightCorners(Ring& ring) {
    for (std::size_t i = ring.size(); i-- > 0;) {
        if (std::abs(TurnAt(ring, i)) < kStraight) ring.erase(ring.begin() + std::ptrdiff_t(i));
    }
}

/// Whether the first `count` corners can be cut off as a convex piece that holds no other corner.
bool CanCutOff(const Ring& ring, std::size_t count) {
    const Ring piece(ring.begin(), ring.begin() + std::ptrdiff_t(count));
    const auto holds = [&](Vec2 point) {
        for (std::size_t i = 0; i < count; ++i) {
            if (Turn(piece[i], piece[(i + 1) % count], point) < -kStraight) return false;
        }
        return point != piece.front() && point != piece.back();
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (TurnAt(piece, i) < kStraight) return false;
    }
    return std::none_of(ring.begin() + std::ptrdiff_t(count), ring.end(), holds);
}

/// Takes the piece with the most corners off the ring. Nothing comes off a ring that crosses itself.
std::optional<Convex> CutOffPiece(Ring& ring) {
    for (std::size_t count = std::min<std::size_t>(ring.size(), Convex::kMaxCorners); count >= 3; --count) {
        for (std::size_t start = 0; start < ring.size(); ++start) {
            std::ranges::rotate(ring, ring.begin() + 1);
            if (!CanCutOff(ring, count)) continue;

            Convex piece{.count = static_cast<int>(count)};
            std::copy_n(ring.begin(), count, piece.corners.begin());
            ring.erase(ring.begin() + 1, ring.begin() + piece.count - 1);
            return piece;
        }
    }
    return std::nullopt;
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
    float doubled = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) doubled += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return doubled / 2;
}

std::vector<Convex> SplitIntoConvexPieces(std::span<const Vec2> outline) {
    Ring ring(outline.begin(), outline.end());
    if (SignedArea(ring) < 0) std::ranges::reverse(ring);

    std::vector<Convex> pieces;
    while (true) {
        DropStraightCorners(ring);
        const std::optional<Convex> piece = CutOffPiece(ring);
        if (!piece) return pieces;
        pieces.push_back(*piece);
    }
}

}  // namespace brindlecot
