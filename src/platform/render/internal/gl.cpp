/*
 * Wraps the OpenGL ES calls that the renderer repeats: building programs, setting uniforms,
 * describing vertex inputs, preparing textures and drawing. Most of it works on whatever is bound
 * at the time, so callers bind the vertex array, framebuffer or program first. Both draw functions
 * add to a tally kept for the thread, which TakeTally hands over and resets.
 */
#include "platform/render/internal/gl.h"

#include <stdexcept>
#include <string>

namespace motti::gl {
namespace {

// The version has to be the very first line of a shader, so this goes in front of each source.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// Like the context itself, it belongs to the thread.
thread_local Tally tally;

void AddShader(GLuint program, GLenum stage, std::string_view source) {
  const std::string text = std::string(kPreamble).append(source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char complaint[2048] = "";
  glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
  glAttachShader(program, shader);
  // The shader is attached by now, so this only marks it; OpenGL keeps it for as long as the
  // program holds it.
  glDeleteShader(shader);
  // Thrown last, once the log has been read and the shader released to the program.
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + complaint);
}

void Count(int vertices, int instances) {
  // 36 vertices in 10 instances count as 120 triangles.
  tally.Triangles += vertices / 3 * instances;
  ++tally.Calls;
}

}  // namespace

Program::Program(std::string_view vertex_source, std::string_view fragment_source) : name_(glCreateProgram()) {
  AddShader(name_, GL_VERTEX_SHADER, vertex_source);
  AddShader(name_, GL_FRAGMENT_SHADER, fragment_source);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  char complaint[2048] = "";
  glGetProgramInfoLog(name_, sizeof complaint, nullptr, complaint);
  throw std::runtime_error(std::string("a shader does not link: ") + complaint);
}

// The location is looked up by name on each call. A name the program doesn't have, or whose
// uniform was optimised away, gives -1, which OpenGL silently ignores.
void Program::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(name_, uniform), value); }

void Program::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(name_, uniform), value); }

void Program::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
  // No transposing, as glm stores columns one after another just as OpenGL expects.
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

// The settings are recorded in the bound vertex array. Locations count upwards: three attributes
// from 2 on take 2, 3 and 4.
void SetAttributes(int first, std::size_t stride, std::initializer_list<Attribute> attributes, int divisor) {
  GLuint location = first;
  for (const auto& [parts, type, offset] : attributes) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes offsets as pointers.
    glVertexAttribPointer(location, parts, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location++, divisor);
  }
}

void Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(const Texture& texture, GLenum shrinking, GLenum wrap, int unit) {
  // The texture stays bound to the active unit afterwards, and callers rely on that to give it
  // storage straight away.
  Bind(texture, unit);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
  // Enlarging has no mipmap modes, so every filter but GL_NEAREST becomes GL_LINEAR.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, shrinking == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Attach(const Renderbuffer& buffer, GLenum format, GLenum place, int width, int height) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
}

std::vector<GLushort> GridIndices(int cells) {
  std::vector<GLushort> indices;
  for (int cell = 0; cell < cells * cells; ++cell) {
    // A row has one corner more than it has cells, so each finished row adds one. With 2 cells a
    // side, cell 2 starts at corner 3 and gives the triangles 3, 6, 7 and 3, 7, 4. Indices of 16
    // bits allow at most 255 cells a side.
    const int first = cell + cell / cells;
    for (int step : {0, cells + 1, cells + 2, 0, cells + 2, 1}) indices.push_back(first + step);
  }
  return indices;
}

void DrawTriangles(int first_vertex, int vertices, int instances) {
  // An empty draw is neither sent nor counted as a call.
  if (vertices == 0 || instances == 0) return;
  glDrawArraysInstanced(GL_TRIANGLES, first_vertex, vertices, instances);
  Count(vertices, instances);
}

void DrawIndexed(int first_index, int indices, int instances) {
  if (indices == 0 || instances == 0) return;
  // NOLINTNEXTLINE(performance-no-int-to-ptr): as above.
  const void* offset = reinterpret_cast<const void*>(first_index * sizeof(GLushort));
  glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, offset, instances);
  Count(indices, instances);
}

// Only this thread's count is returned and set back to zero.
Tally TakeTally() { return std::exchange(tally, {}); }

}  // namespace motti::gl
