/*
 * Turns the shown widgets into coloured triangles, grouped into runs by the pass that draws them.
 * BuildBatch() goes through the layout in order, derives each widget's turn, shift and alpha from
 * its parent's, and lets Builder add the image, slider, stick and text, later parts covering
 * earlier ones. Every shape ends in AddVertex(), which applies the current look and counts the
 * vertex in the last run, so Begin() must have come before. Pictures and letters ask the atlas for
 * stamps, which may draw new ones, so its pixels should be uploaded after the batch is built.
 */
#include "platform/ui/internal/batch.h"

#include <glm/mat2x2.hpp>

#include "platform/input/input.h"
#include "platform/render/model.h"
#include "platform/ui/internal/typeset.h"

namespace motti::ui {
namespace {

constexpr float kLargestPicture = 900;  // pixels; a larger one is stretched
constexpr float kDisabledAlpha = 0.35f;
constexpr float kHeldScale = 0.95f;
constexpr Colour kShade{0, 0, 0, 1};

// What a widget hands down to its children.
struct Look {
  Vec2 Apply(Vec2 point) const { return Turn * point + Shift; }

  glm::mat2 Turn{1};
  Vec2 Shift{0, 0};
  float Alpha = 1;
};

Look LookOf(const Placed& widget, const Look& parent) {
  const Object& object = *widget.Owner;
  Vec2 scale = object.LocalScale();
  float alpha = parent.Alpha;
  // Both effects reach the children, so a button's caption shrinks and fades along with its plate.
  if (const Ref<Button> button = object.Get<Button>()) {
    if (button->IsHeld()) scale *= kHeldScale;
    if (!button->IsEnabled()) alpha *= kDisabledAlpha;
  }
  // Only the turned right-hand axis is needed; the other column is the same axis a quarter turn
  // on. The signs swap y from up to down, and an unturned widget gives the identity.
  const Vec3 right = Rotate(object.LocalRotation(), kRight);
  const glm::mat2 turn{Vec2(right.x, -right.y) * scale.x, Vec2(right.y, right.x) * scale.y};
  const Vec2 centre = widget.Area.Centre();
  // The shift keeps the widget's centre in place. Scaled by 0.95 about 100,40 it is 5,2, and it
  // passes through the parent's look as any point does.
  return {parent.Turn * turn, parent.Apply(centre - turn * centre), alpha};
}

Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

class Builder {
 public:
  explicit Builder(Atlas& atlas) : atlas_(atlas) {}

  void AddWidget(const Placed& widget, const Look& look) {
    look_ = look;
    const Object& object = *widget.Owner;
    const Ref<Text> text = object.Get<Text>();
    // A plate that shares its object with a text vanishes while that text is empty, so an unused
    // notice leaves no bare panel.
    const bool is_empty_plate = text && text->GetText().empty();
    if (const Ref<Image> image = object.Get<Image>(); image && image->IsEnabled() && !is_empty_plate) {
      AddImage(*image, widget);
    }
    if (const Ref<Slider> slider = object.Get<Slider>()) AddSlider(*slider, widget);
    if (const Ref<Stick> stick = object.Get<Stick>()) AddKnob(*stick, widget);
    if (text && text->IsEnabled()) AddText(*text, widget);
  }

  Batch Made;

 private:
  // Neighbours of the same pass share a run. A model always opens its own, since a solid run holds
  // just one.
  void Begin(Batch::Pass pass) {
    if (Made.Runs.empty() || Made.Runs.back().Kind != pass || pass == Batch::Pass::kSolid) {
      Made.Runs.push_back({pass, static_cast<int>(Made.Vertices.size())});
    }
  }

  // Turns the position but leaves Local and Half as they are, so a panel's shape is still measured
  // in its own upright frame.
  void AddVertex(Vertex vertex) {
    vertex.Position = {look_.Apply(vertex.Position), vertex.Position.z};
    vertex.Fill.A *= look_.Alpha;
    vertex.Edge.A *= look_.Alpha;
    Made.Vertices.push_back(vertex);
    ++Made.Runs.back().Count;
  }

  void AddQuad(Batch::Pass pass, const Rect& area, const Rect& local, Vertex vertex) {
    // Leaves before Begin(), so that a clear shape neither opens a run nor splits one.
    if (vertex.Fill.A <= 0 && vertex.Edge.A <= 0) return;
    Begin(pass);
    for (const Vec2& corner : {kTopLeft, kTopRight, kBottomRight, kTopLeft, kBottomRight, kBottomLeft}) {
      vertex.Position = {area.Min + area.Size() * corner, 0};
      vertex.Local = local.Min + local.Size() * corner;
      AddVertex(vertex);
    }
  }

  void AddPanel(Rect area, Colour fill, float rounding, float border = 0, Colour edge = {}, float softness = 1) {
    // Whole pixels keep the edges of an unturned panel sharp.
    area = {glm::round(area.Min), glm::round(area.Max)};
    const Vec2 half = area.Size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    // The cap at half the shorter side lets callers pass a large rounding to get a circle or a
    // pill.
    const Vec3 shape{std::min({rounding, half.x, half.y}), border, softness};
    // The quad grows by the softness to make room for the fading edge, and Local grows alike so
    // that it still counts pixels from the centre. Without a border the edge is clear, so
    // AddQuad() can drop a panel whose fill is clear too.
    AddQuad(Batch::Pass::kFlat, area.Grown(softness), Rect{-half, half}.Grown(softness),
            {.Half = half, .Shape = shape, .Fill = fill, .Edge = border > 0 ? edge : edge.WithAlpha(0)});
  }

  // Half stays zero, which is what marks a stamp in the shared shader. Rounding the origin puts
  // texels on whole pixels when nothing is stretched.
  void AddStamp(const Stamp& stamp, Vec2 origin, Colour colour, float stretch = 1) {
    const Vec2 corner = glm::round(origin) + stamp.Offset * stretch;
    AddQuad(Batch::Pass::kFlat, {corner, corner + stamp.Source.Size() * stretch}, stamp.Source,
            {.Fill = colour, .Edge = colour});
  }

  void AddImage(const Image& image, const Placed& widget) {
    if (image.Kind == Image::Form::kPanel) {
      const Ref<Button> button = widget.Owner->Get<Button>();
      const float rounding = image.Rounding * widget.Scale;
      // The shadow is a wider, softer panel and must be added first to lie beneath the plate.
      if (const float reach = image.Shadow * widget.Scale; reach > 0) {
        AddPanel(widget.Area, kShade.WithAlpha(0.5f * image.GetColour().A), rounding + reach, 0, {}, 2 * reach);
      }
      // A disabled button keeps more of its plate than of its caption, so that both still show against snow.
      look_.Alpha = std::sqrt(look_.Alpha);
      // The border is rounded to whole pixels with halves going down: 1.5 becomes 1, and 1.6
      // becomes 2.
      AddPanel(widget.Area, button && button->IsHeld() ? button->HeldColour : image.GetColour(), rounding,
               std::ceil(image.Border * widget.Scale - 0.5f), image.BorderColour);
      // Undoes the root, so that the slider, stick and text added next get the usual alpha: 0.35
      // was raised to about 0.59 for the plate alone.
      look_.Alpha = Squared(look_.Alpha);
    } else if (image.Kind == Image::Form::kPicture) {
      if (image.Picture) AddPicture(*image.Picture, widget.Area, image.GetColour());
    } else if (image.Kind == Image::Form::kModel) {
      if (image.Figure) AddFigure(image, widget.Area);
    } else {
      const Vec2 half = widget.Area.Size() * 0.5f;
      // Maps the fade's start from 0..1 to -1..1, with 0 at the centre.
      const Vec2 numbers = image.Kind == Image::Form::kFade ? image.FadeFrom * 2.0f - 1.0f : Vec2(image.Opening, 0);
      const Colour colour = image.GetColour();
      AddQuad(Batch::Pass::kOverlay, widget.Area, {-half, half},
              {.Half = half, .Shape = {static_cast<int>(image.Kind), numbers}, .Fill = colour, .Edge = colour});
    }
  }

  void AddPicture(const Picture& picture, const Rect& area, Colour colour) {
    const Vec2 fits = area.Size() / picture.Grid;
    const float longest = std::max(picture.Grid.x, picture.Grid.y);
    // Whole pixels along the longer side limit how many scales the atlas must keep: a 24 by 12
    // grid in a square of 100.7 pixels is drawn 100 wide.
    const float pixels = std::floor(std::min(fits.x, fits.y) * longest);
    if (pixels < 1) return;
    // A picture 1350 pixels long is rasterised at 900 and stretched by 1.5, which bounds its share
    // of the sheet.
    const float drawn = std::min(pixels, kLargestPicture);
    const Vec2 origin = area.Centre() - picture.Grid * (pixels / longest / 2);
    for (const Ink& ink : picture.Inks) {
      const Colour tinted{colour.R * ink.Tint.R, colour.G * ink.Tint.G, colour.B * ink.Tint.B, colour.A * ink.Tint.A};
      AddStamp(atlas_.Shape(ink, drawn / longest), origin, tinted, pixels / drawn);
    }
  }

  void AddFigure(const Image& image, const Rect& area) {
    const Vec3 light = Normalised({-0.5f, 0.75f, -0.6f});
    const Quat view = FromAngles(-image.FigureAngles.x, 0, 0) * FromHeading(image.FigureAngles.y);
    // A copy, because the corners are turned in place.
    Mesh mesh = image.Figure->MeshAt(Detail::kNear);
    for (Triangle& face : mesh.Triangles) {
      for (Vec3* corner : {&face.A, &face.B, &face.C}) *corner = Rotate(view, *corner);
    }
    // Measured after turning, so that the model fits the area as it is seen from this angle.
    const Bounds bounds = mesh.Measure();
    const Vec2 fits = area.Size() / Vec2(bounds.Size());
    const float scale = std::min(fits.x, fits.y);

    Begin(Batch::Pass::kSolid);
    for (const Triangle& face : mesh.Triangles) {
      // The viewer looks along positive z, so a face whose normal points that way is turned from
      // view.
      if (face.Normal().z > 0) continue;
      // Light runs from 0.7 on faces turned away to 1.35 on those that face it squarely; glowing
      // ones ignore it.
      const float lit = face.Finish == Finish::kGlowing ? 1 : 0.7f + 0.65f * std::max(0.0f, Dot(face.Normal(), light));
      for (const Vec3& corner : {face.A, face.B, face.C}) {
        const Vec3 offset = corner - bounds.Centre();
        // The depth stays within half a unit either side of zero, and the added 1 avoids dividing
        // by zero for a flat model.
        AddVertex({.Position = {area.Centre() + Vec2(offset.x, -offset.y) * scale, offset.z / (bounds.Size().z + 1)},
                   .Half = {2, 2},
                   .Shape = {0, 0, 1},
                   .Fill = face.Colour.Shaded(lit).WithAlpha(image.GetColour().A)});
      }
    }
  }

  void AddSlider(const Slider& slider, const Placed& widget) {
    const int along = slider.Upright ? 1 : 0;
    const float thickness = widget.Area.Size()[1 - along];
    // At a thickness of 50, a draggable slider has a track 12 thick and a knob 31 wide whose
    // centre stops 25 short of each end, so the knob never leaves the widget.
    const Rect track = slider.Draggable ? widget.Area.Grown(-thickness * 0.38f) : widget.Area;
    const Rect travel = slider.Draggable ? widget.Area.Grown(-thickness * 0.5f) : widget.Area;
    Vec2 knob = travel.Centre();
    // Screen y points down, so an upright slider subtracts to make a higher value move up.
    knob[along] += (slider.Normalised() - 0.5f) * (slider.Upright ? -travel.Size().y : travel.Size().x);

    // The fill ends at the knob's centre, starting from the bottom when upright and from the left
    // otherwise.
    Rect filled = track;
    (slider.Upright ? filled.Min.y : filled.Max.x) = knob[along];
    const float rounding = (slider.Draggable ? 12 : 3) * widget.Scale;
    AddPanel(track, slider.TrackColour, rounding);
    AddPanel(filled, slider.FillColour, rounding);
    if (!slider.Draggable) return;
    AddPanel(Around(knob, Vec2(thickness * 0.62f)), {}, thickness, thickness * 0.06f, kShade.WithAlpha(0.7f));
  }

  void AddKnob(const Stick& stick, const Placed& widget) {
    const Vec2 size = widget.Area.Size();
    Vec2 lean = Use<Input>().Axes(stick.Thumb) * Vec2(1, -1);
    // Shortens a lean beyond the unit circle, such as 1,1 to about 0.71,0.71, and leaves a smaller
    // one alone. The maximum also prevents a division by zero at rest.
    lean /= std::max(1.0f, glm::length(lean));
    // Travel of 0.3 plus the knob's radius of 0.19 makes 0.49 of the size, just inside the widget.
    AddPanel(Around(widget.Area.Centre() + lean * size * 0.3f, size * 0.38f), stick.KnobColour, size.y,
             2 * widget.Scale, kShade.WithAlpha(0.35f));
  }

  void AddText(const Text& text, const Placed& widget) {
    const SetType type = Typeset(atlas_.GetFonts(), text, widget);
    const auto add = [&](Vec2 offset, Colour colour) {
      for (const auto& [code, pen] : type.Letters) {
        // The pen is rounded before the offset is added, so that every shadow copy keeps the same
        // distance from its letter.
        AddStamp(atlas_.Glyph(text.Font, code, type.Size), glm::round(pen) + offset, colour);
      }
    };
    if (text.HasShadow) {
      // Grows with the type: at size 56 the reach is 2 and the last copy lies 2 right and 3 down.
      const float reach = std::max(1.0f, std::round(type.Size / 28.0f));
      // An outline as well, or pale letters are lost against snow.
      for (const Vec2& offset : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(reach, reach + 1)}) {
        add(offset, kShade.WithAlpha(0.6f * text.GetColour().A));
      }
    }
    add({0, 0}, text.GetColour());
  }

  Atlas& atlas_;
  Look look_;
};

}  // namespace

Batch BuildBatch(Atlas& atlas) {
  Builder builder(atlas);
  std::vector<Look> looks;
  for (const Placed& widget : LayOut()) {
    // Looks are stored by layout index, so a parent must come before its children in the layout.
    looks.push_back(LookOf(widget, widget.Parent < 0 ? Look() : looks[widget.Parent]));
    builder.AddWidget(widget, looks.back());
  }
  // A member of a local is not moved by a plain return, so this needs the explicit move to avoid a
  // copy.
  return std::move(builder.Made);
}

}  // namespace motti::ui
