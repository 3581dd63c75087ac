// Collects placed meshes, and draws all the copies of each in one call.
#pragma once

#include <unordered_map>

#include "platform/render/internal/view.h"
#include "platform/render/mesh.h"

namespace motti {

struct Placing {
  Pose At;
  Colour Tint;
  bool TintsAll = true;  // otherwise only the mesh's tinted facets, if it has any
  bool Unlit = false;
};

class MeshBatches {
 public:
  explicit MeshBatches(QualityLevel level);

  void Clear();
  void Add(const Mesh& mesh, const Placing& placing);
  int Triangles() const { return triangles_; }
  int Calls() const { return static_cast<int>(used_.size()); }

  void DrawSolid();
  void DrawSeeThrough();
  void DrawDepths();

  // For when the meshes themselves may be gone.
  void Forget();

 private:
  struct Copy {
    Vec3 Position;
    Vec4 Rotation;
    Vec3 Scale;
    Bytes4 Tint;
    Bytes4 Manner;  // tints all, unlit
  };
  struct Batch {
    explicit Batch(const Mesh& mesh);

    gl::VertexArray Layout;
    gl::Buffer Vertices;
    gl::Buffer Copies;
    int VertexCount = 0;
    bool HasTintedFacets = false;
    std::vector<Copy> Solid;
    std::vector<Copy> SeeThrough;
  };

  void Draw(const gl::Program& program, std::vector<Copy> Batch::*copies);

  ViewProgram lit_;
  ViewProgram depths_;
  std::unordered_map<const Mesh*, Batch> batches_;
  std::vector<Batch*> used_;
  int triangles_ = 0;
};

}  // namespace motti
