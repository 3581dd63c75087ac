// Where every switched-on collider is. It answers rays, and keeps track of what is inside which trigger.
//
// Overlaps are only looked for around what has moved or been switched on, so whatever stands still costs nothing.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/workers.h"
#include "platform/physics/internal/state.h"

namespace motti {

// How far apart, squared, glm's turns of `arm` by `from` and by `to` lie, to the bit as
// DistanceSquared(Rotate(to, arm), Rotate(from, arm)) gives it: whether a watched collider turned far enough for its
// overlaps to be looked for again.
float TurnedApartSquared(Quat from, Quat to, Vec3 arm);

class ColliderIndex {
 public:
  struct Found {
    ColliderState* What;
    Crossing Where;
  };
  // One that neither side would hear of names neither (`Passage{}`), and is passed over.
  struct Passage {
    Object* A;
    Object* B;
    bool Entered;
  };
  // Room that growing leaves as it finds it: a pulse's passages are written in their places by the helpers after the
  // list has grown to hold them, and filling it first with nothing would only be written over.
  template <class T>
  struct LeftAsFound : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = LeftAsFound<U>;
    };
    LeftAsFound() = default;
    template <class U>
    LeftAsFound(const LeftAsFound<U>&) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    void construct(U* at) {
      ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };
  using Passages = std::vector<Passage, LeftAsFound<Passage>>;

  explicit ColliderIndex(const LayerTable& layers) : layers_(layers), workers_(Use<Workers>()) {}

  void AddGround(ColliderState& ground);
  // Adds it, or follows it to where it is now placed. Whether its leaf was given another box (a ground has none).
  bool Place(ColliderState& collider);
  // Forgets it, and its overlaps without a word (its partners' lists before the next passages are taken).
  void Remove(ColliderState& collider);
  // What has left since the last round is forgotten by its partners; before a leaver is freed, at the latest.
  void ForgetLeavers();
  void Watch(ColliderState& collider);

  const std::vector<ColliderState*>& Grounds() const { return grounds_; }
  ColliderState* GroundAt(Vec3 point) const;
  // The nearest collider on the layers that the ray crosses, leaving out rounds and those within the object ignored.
  // One that is left out may be named, a round's own that its path sets out from, to be passed without a look.
  std::optional<Found> Cast(Ray ray, LayerSet layers, const Object* ignoring,
                            const ColliderState* passed = nullptr) const;

  // What has come into a trigger or gone out of one since the last call, in place of what the list held.
  void TakePassages(Passages& passages);

 private:
  // Of the wide colliders checked in one round: a walk through part of a tree, with those that have come so far and,
  // by walker, what each has found there in the order of its own walk.
  struct WideWalk {
    std::vector<std::uint32_t> Walking;              // those whose boxes meet each node on the way down, a level a run
    std::vector<std::vector<ColliderState*>> Found;  // kept for their room
    bool Cutting = false;  // leaves the subtrees at the depth of the shares to shares of their own
  };
  // A subtree of the wide walk, walked by a helper or by the frame's thread, and what its walkers found in it.
  struct alignas(64) WideShare {
    const btDbvtNode* Node;
    std::uint32_t From;  // its walkers in `arrivals_`, as they came to it
    std::uint32_t To;
    bool AllHold;
    WideWalk Walk;
  };
  // The finds of a piece of the small colliders' walks, one after another, and where each collider's finds end.
  struct alignas(64) SmallFinds {
    std::vector<ColliderState*> Found;
    std::vector<std::uint32_t> Ends;
  };

  // The boxes of four grounds as the rays weigh them, reaching up over their trees, side by side: each corner's sides
  // a lane a ground, so that a ray weighs the four at once.
  struct alignas(16) GroundBoxes {
    std::array<std::array<float, 4>, 3> Low;
    std::array<std::array<float, 4>, 3> High;
  };
  // Where the grounds lie, as the question of what stands where weighs them, four side by side: their middles and
  // half their sizes, level. A lane beyond the last ground holds NaN, within which no point lies.
  struct alignas(16) GroundTiles {
    std::array<float, 4> X;
    std::array<float, 4> Z;
    std::array<float, 4> HalfWidth;
    std::array<float, 4> HalfDepth;
  };
  // A level grid laid over all the grounds, so that the question of what stands where weighs only the few that may
  // hold the point, the first of them found as before. A cell counts as reaching a quarter of its size beyond its
  // sides, far more than rounding could carry a point. Where one ground holds all of that and no ground before it
  // reaches it, the cell names that ground; otherwise it names the set of those that reach it, in their order. Not laid
  // for more than 64 grounds, or for more sets than a cell can name; a point outside the grid weighs them all.
  static constexpr std::size_t kGroundCells = 64;  // along each side
  static constexpr std::uint8_t kFirstSet = 64;    // a cell below this names one ground
  struct GroundCells {
    float Left = 0;  // the grid's low corner, level
    float Back = 0;
    float PerX = std::numeric_limits<float>::quiet_NaN();  // cells a metre: no point lies in the grid until it is laid
    float PerZ = std::numeric_limits<float>::quiet_NaN();
    std::array<std::uint8_t, kGroundCells * kGroundCells> Cells{};  // row by row along z
    std::vector<std::uint64_t> Sets;  // the grounds that may hold a point in a cell, a bit for each in their order
  };
  // All three are made from the grounds' places, wherever a ground is added, placed or removed: one ground, or all.
  void TakeGround(std::size_t ground);
  void TakeGrounds();
  void WriteGround(std::size_t ground);
  void LayGroundCells();
  ColliderState* FirstGroundAt(Vec3 point) const;  // weighing all of them

  btDbvt& TreeOf(const ColliderState& collider) { return collider.IsTrigger ? triggers_ : solids_; }
  bool MayOverlap(const ColliderState& a, const ColliderState& b) const;
  void FindOverlaps();
  void ShareOut();
  template <bool kCutting>
  void WalkTogether(WideWalk& walk, const btDbvtNode* node, std::size_t from, bool all_hold, int depth);
  void Cut(const btDbvtNode* node, std::size_t from, bool all_hold);
  template <class Visit>
  void WalkSmall(const ColliderState& collider, Visit& visit) const;
  template <class Find>
  void Settle(ColliderState& collider, Passages& passages, Find find);
  void SettleFound(ColliderState& collider, Passages& passages, std::span<ColliderState* const> found);
  bool ListsAsFound(const ColliderState& collider, std::span<ColliderState* const> found) const;
  template <class Visit>
  void ForEachGroundMet(const ColliderState& collider, const Visit& visit) const;
  void BeginGathering();
  void Gather(std::size_t walker);
  std::size_t SlotOf(const ColliderState* collider) const;
  bool Meets(std::size_t walker) const;
  void Defer(ColliderState& collider, std::size_t walker, Passages& passages);
  void Flush(Passages& passages);  // asked after every collider settled, and most often with no run to flush
  void FlushRun(Passages& passages);
  // Which piece of a run's flush writes a partner's list: a fixed share of the addresses.
  static constexpr std::size_t kFarPieces = 8;
  static std::size_t PieceOf(const ColliderState* collider);
  // Where the helpers forget, the frame's thread calls meanwhile() beside them; otherwise it is called afterwards.
  template <class Meanwhile>
  void ForgetLeaversBeside(const Meanwhile& meanwhile);
  template <class Meanwhile>
  void ForgetTogether(const Meanwhile& meanwhile);
  // Where a partner's leavers stand in its list, by their places among the leavers, for one piece of the partners.
  struct alignas(64) Forgetting {
    std::vector<std::uint64_t> Listed;  // by their places, those that the partner lists
    std::vector<std::uint32_t> LeaverAt;
  };
  static void ForgetIn(ColliderState& partner, Forgetting& scratch);

  const LayerTable& layers_;
  Workers& workers_;
  btDbvt solids_;
  btDbvt triggers_;
  std::vector<ColliderState*> grounds_;
  std::vector<GroundBoxes> ground_boxes_;  // four by four, in the same order
  std::vector<GroundTiles> ground_tiles_;  // the same
  GroundCells ground_cells_;
  std::vector<Ref<Collider>> watched_;
  std::vector<ColliderState*> round_;  // of those, the ones switched on when the round began, in the same order
  // Of the wide colliders checked in one round, each with the box it searches and what it was found to overlap, in
  // the order of its own walk through the trees.
  std::vector<ColliderState*> checked_;
  struct WideWalker {
    btDbvtVolume Box;
    LayerSet Meets;  // the layers it meets, weighed against the one each leaf keeps
    bool Sphere;     // which needs less weighing
  };
  std::vector<WideWalker> wide_;
  WideWalk walk_;  // through the whole trees, or down to the shares
  // When the walks are shared out: the wide walk's subtrees in the order of one walk, the walkers that came to each,
  // and by walker the shares it came to; the small colliders of the round, and their finds a piece at a time.
  std::vector<WideShare> shares_;
  std::vector<std::uint64_t> shares_done_;  // by share, the round in which it was last walked
  std::size_t shared_ = 0;                  // of those, in use this round
  std::vector<std::uint32_t> arrivals_;
  std::vector<std::vector<std::uint32_t>> came_to_;
  std::vector<ColliderState*> small_;
  std::vector<SmallFinds> small_finds_;
  // In a pulse, by wide collider: what it found in all its shares, one after another, the same partners by the piece
  // of a run's flush that writes their lists (so that a piece reads only its own), and the wide colliders of the
  // round among them.
  struct alignas(64) Gathered {
    std::vector<ColliderState*> Found;
    std::array<std::vector<ColliderState*>, kFarPieces> ByPiece;
    std::vector<std::uint32_t> Wide;
    bool Fresh;  // it listed nothing when gathered; only then are the pieces and the wide ones gathered
  };
  std::vector<Gathered> gathered_;
  // The round's wide colliders in a table by address, with their places among them; and for each, whether it is in
  // the present run (`runs_`) or a partner of one in it (`runs_ + 1`). A run of freshly shown wide colliders whose
  // partners have yet to list them, and where their passages go.
  std::vector<std::pair<const ColliderState*, std::uint32_t>> expected_;
  int expected_bits_ = 0;
  std::vector<std::uint64_t> in_run_;
  std::uint64_t runs_ = 0;
  struct Deferred {
    std::uint32_t Walker;
    std::uint32_t Count;  // of what it found
    std::size_t PassagesAt;
  };
  std::vector<Deferred> run_;
  std::uint64_t mark_ = 0;
  std::uint64_t rounds_ = 0;
  // Switched off since the last round, in the order they left, each still listing what it overlapped.
  std::vector<ColliderState*> leavers_;
  std::vector<ColliderState*> forgetting_;  // the partners that still list them
  std::vector<Forgetting> forget_pieces_;
};

}  // namespace motti
