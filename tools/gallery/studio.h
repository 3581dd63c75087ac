// Photographs exhibits on snow under a low sun, and pastes the pictures onto numbered sheets.
#pragma once

#include <deque>
#include <string>

#include "content/figures/exhibit.h"
#include "platform/render/renderer.h"

namespace motti::gallery {

struct Shot {
  std::string Caption;  // the count of triangles is added
  Detail Level = Detail::kNear;
  float Heading = 0;  // 0 sees the front, 90 the right side
  float Pitch = 12;
  bool FirstPerson = false;
};

class Studio {
 public:
  static constexpr int kColumns = 4;

  explicit Studio(std::string folder) : folder_(std::move(folder)) {}

  // No world may exist meanwhile.
  void Photograph(const Exhibit& exhibit, const Shot& shot);
  // Writes what is left of the last series, whose sheets are named SERIES-1.png and so on.
  void BeginSeries(std::string series);
  void Finish();

  int SheetsWritten() const { return sheets_written_; }

 private:
  void Paste(const Picture& picture);

  std::string folder_;
  Renderer renderer_{Renderer::Target::kOffScreen};
  std::deque<Model> models_;  // the renderer knows a model by its address, so none may be reused
  std::string series_;
  Picture sheet_;
  int pasted_ = 0;  // on this sheet
  int sheet_number_ = 0;
  int sheets_written_ = 0;
};

}  // namespace motti::gallery
