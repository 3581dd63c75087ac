// Owners for OpenGL's objects, and draw calls that are counted. All need a current context, also to be destroyed.
#pragma once

#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/maths.h"

namespace motti {

using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace gl {

template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &name_); }
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Handle() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
 public:
  // The sources come without the version and precision lines. Throws the compiler's complaint.
  Program(std::string_view vertex_source, std::string_view fragment_source);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  // These set a uniform of the program in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  GLuint name_;
};

// Binds the buffer and replaces its contents.
template <class Items>
void Fill(GLenum target, const Buffer& buffer, const Items& items, GLenum usage = GL_STATIC_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, std::size(items) * sizeof(*std::data(items)), std::data(items), usage);
}

// One input of a vertex shader. Bytes and shorts arrive as 0..1, or -1..1 when signed.
struct Attribute {
  int Parts;
  GLenum Type;
  std::size_t Offset;
};

// Feeds the locations from `first` on out of the bound array buffer. A divisor of 1 steps once an instance.
void SetAttributes(int first, std::size_t stride, std::initializer_list<Attribute> attributes, int divisor = 0);
// Binds the texture to a unit and sets how it is read.
void SetSampling(const Texture& texture, GLenum shrinking, GLenum wrap, int unit = 0);
void Bind(const Texture& texture, int unit);
// Gives the buffer its size, and a place in the bound framebuffer.
void Attach(const Renderbuffer& buffer, GLenum format, GLenum place, int width, int height);

// Two triangles a cell, for a square of corners that are numbered row after row. Rows follow z, and they face up.
std::vector<GLushort> GridIndices(int cells);

void DrawTriangles(int first_vertex, int vertices, int instances = 1);
// With the bound 16-bit indices.
void DrawIndexed(int first_index, int indices, int instances = 1);

struct Tally {
  int Triangles = 0;
  int Calls = 0;
};
// What has been drawn since this was last asked.
Tally TakeTally();

}  // namespace gl
}  // namespace motti
