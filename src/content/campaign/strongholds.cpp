#include "content/campaign/strongholds.h"

#include "campaign/stronghold_icon_ui.h"
#include "campaign/strongpoint_control.h"
#include "campaign/strongpoint_detect.h"
#include "common/layers.h"
#include "content/buildings/buildings.h"
#include "content/campaign/radio.h"
#include "content/economy/outworks.h"
#include "content/effects/effects.h"
#include "content/models/flags.h"
#include "content/models/hand_tools.h"
#include "content/models/markings.h"
#include "content/models/palette.h"
#include "content/player/places.h"
#include "content/screens/theme.h"
#include "platform/input/display.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/kit.h"
#include "platform/render/model.h"
#include "platform/render/model_view.h"
#include "platform/render/sign.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "shell/camera_manager.h"
#include "shell/camera_map_control.h"
#include "shell/text3d_rot_to_cam.h"
#include "terrain/light_control.h"

namespace motti {
namespace {

using namespace palette;

constexpr float kReach = 40;  // attackers halt up to 34 m from the flag
constexpr float kMapHeight = 600;
constexpr Colour kOrderAmber = Colour::Hex(0xffb53d);

// Marks on the map lie flat, with north up, and are measured in the map's metres.
void Patch(const Kit& kit, Colour colour, Vec2 centre, Vec2 size, int level) {
  kit.Grain(0).Box(colour, {centre.x, 2.0f * level, centre.y}, {size.x, 1, size.y});
}

const Model kFinnishMark{"FinnishMapFlag", [](Kit& kit) {
                           Patch(kit, kBlack, {0, 0}, {60, 42}, 0);
                           Patch(kit, kWhite, {0, 0}, {54, 36}, 1);
                           Patch(kit, kFinnishBlue, {0, 0}, {54, 10}, 2);
                           Patch(kit, kFinnishBlue, {-8, 0}, {10, 36}, 2);
                         }};

const Model kSovietMark{"SovietMapFlag", [](Kit& kit) {
                          Patch(kit, kBlack, {0, 0}, {60, 42}, 0);
                          Patch(kit, kSovietRed, {0, 0}, {54, 36}, 1);
                          models::Star(kit.At({-13, 4, 5}, {-90, 180, 0}), kYellow, 10);
                        }};

const Model kOrderFrame{"OrderFrame", [](Kit& kit) {
                          Patch(kit.Mirrored(kForward), kOrderAmber, {0, 30}, {84, 6}, 0);
                          Patch(kit.Mirrored(), kOrderAmber, {39, 0}, {6, 66}, 0);
                        }};

// Writes the stronghold's name under its flag, once whoever placed it has given it one.
class MapName final : public Component {
  void Started() override { Self().Get<Sign>()->SetText(Self().GetInParents<StrongpointControl>()->StrongholdName); }
};

// An upright box on the map, in its metres: x east, y north.
struct Box {
  Vec2 Centre;
  Vec2 Half;

  bool Meets(const Box& other) const {
    return glm::all(glm::lessThan(glm::abs(Centre - other.Centre), Half + other.Half));
  }
  bool Within(Vec2 low, Vec2 high) const {
    return glm::all(glm::greaterThanEqual(Centre - Half, low)) && glm::all(glm::lessThanEqual(Centre + Half, high));
  }
};

// Roughly how wide a line of the bold map type is, for one metre of line height.
constexpr float kTypeWidth = 0.4f;

Vec2 TextHalf(const Sign& sign) {
  const auto letters =
      static_cast<float>(std::ranges::count_if(sign.GetText(), [](char byte) { return (byte & 0xc0) != 0x80; }));
  return {letters * kTypeWidth * sign.LineHeight / 2 + 2, sign.LineHeight / 2 + 1};
}

// Marks keep a readable size at every zoom, and what a stronghold yields is left to the nearer maps. One that the map
// would show only in part is drawn whole, a little nearer the middle, and clear of the map's name at the top and of the
// controls in its corners and down the right edge. Its name and its yield stand below and above the flag where they
// are clear of the player's arrow, of the other strongholds' flags and of the names placed before them; else beside it.
class ReadableAtEveryZoom final : public Component {
 public:
  void Created() override { Use<Placed>().Marks.push_back(this); }
  void Removed() override { std::erase(Use<Placed>().Marks, this); }

 private:
  static constexpr Vec2 kReach{80, 65};     // of a mark and its texts, either way from its flag, in metres as drawn
  static constexpr Vec2 kFlagHalf{30, 21};  // in metres as drawn
  static constexpr float kArrowHalf = 30;   // of the player's arrow, turned any way, in metres as drawn
  static constexpr float kControls = 100;   // canvas units from the right edge, where the zoom is
  static constexpr float kMargin = 12;
  static constexpr float kHeading = 100;  // canvas units from the top, where the map's name and its corner controls are
  static constexpr float kWidestWithGoods = 600;

  void Frame() override {
    const Camera& map = *CameraManager::Instance->CameraMap;
    const float size = map.OrthographicSize;
    const float scale = CameraMapControl::MarkScale(size);
    Self().SetLocalScale(Vec3(scale));
    Object& goods = *Self().FindChild("Goods");
    goods.SetShown(size <= kWidestWithGoods);
    if (!map.Self().IsActive()) return;

    const Display& display = Use<Display>();
    const float canvas = std::min(display.Size.x / Canvas::kReferenceSize.x, display.Size.y / Canvas::kReferenceSize.y);
    const float metres = 2 * size / display.Size.y * canvas;  // for one canvas unit
    const Vec3 eye = map.Self().Position();
    const Vec3 flag = Self().Parent()->Position();
    const Vec2 half{size * display.AspectRatio(), size};
    const Vec2 reach = kReach * scale;
    const Vec2 free_low{eye.x - half.x + kMargin * metres, eye.z - half.y + kMargin * metres};
    const Vec2 free_high{eye.x + half.x - kControls * metres, eye.z + half.y - kHeading * metres};
    const Vec2 low = free_low + reach;
    const Vec2 high = free_high - reach;
    const bool seen = std::abs(flag.x - eye.x) < half.x + reach.x && std::abs(flag.z - eye.z) < half.y + reach.y;
    if (!seen || low.x > high.x || low.y > high.y) {
      Self().SetLocalPosition(kZero);
    } else {
      Self().SetLocalPosition(
          {std::clamp(flag.x, low.x, high.x) - flag.x, 0, std::clamp(flag.z, low.y, high.y) - flag.z});
    }

    const Vec3 at = Self().Position();
    const Vec2 centre{at.x, at.z};
    const Vec3 player = PlayerMotor::Instance->PlayerPos;
    std::vector<Box> taken{{{player.x, player.z}, Vec2(kArrowHalf * scale)}};
    bool before = true;
    for (const ReadableAtEveryZoom* other : Use<Placed>().Marks) {
      if (other == this) {
        before = false;
        continue;
      }
      if (!other->Self().IsActive()) continue;
      const Vec3 its = other->Self().Position();
      taken.push_back({{its.x, its.z}, kFlagHalf * scale});
      if (before) {
        for (const Box& label : other->labels_) taken.push_back(label);
      }
    }
    labels_.clear();
    Lay(*Self().FindChild("MapName"), centre, -1, scale, free_low, free_high, taken);
    if (goods.IsShown()) {
      for (Object* line : goods.Children()) {
        if (line->IsShown()) Lay(*line, centre, 1, scale, free_low, free_high, taken);
      }
    }
  }

  // Puts a text on the side of the flag it belongs to, or failing that on another, where it meets nothing taken.
  void Lay(Object& text, Vec2 centre, float side, float scale, Vec2 low, Vec2 high, std::vector<Box>& taken) {
    const Vec2 text_half = TextHalf(*text.Get<Sign>()) * scale;
    const Vec2 flag_half = kFlagHalf * scale;
    const float gap = 4 * scale;
    const Vec2 beside{flag_half.x + text_half.x + gap, 0};
    const Vec2 over{0, flag_half.y + text_half.y + gap};
    const std::array<Vec2, 6> offsets{side * over, -side * over,           beside,
                                      -beside,     side * (over + beside), side * (over - beside)};
    Box box{centre + offsets[0], text_half};
    for (const Vec2& offset : offsets) {
      const Box tried{centre + offset, text_half};
      if (tried.Within(low, high) && std::ranges::none_of(taken, [&](const Box& b) { return b.Meets(tried); })) {
        box = tried;
        break;
      }
    }
    text.SetLocalPosition({(box.Centre.x - centre.x) / scale, 8, (box.Centre.y - centre.y) / scale});
    taken.push_back(box);
    labels_.push_back(box);
  }

  // The marks of the running battle, in the order their names are placed.
  struct Placed final : Service {
    std::vector<ReadableAtEveryZoom*> Marks;
  };

  std::vector<Box> labels_;
};

Object& AddMapMark(Object& icon, std::string_view name, const Model& look) {
  Object& mark = icon.AddChild(name);
  ModelView& view = mark.Add<ModelView>(look);
  view.Unlit = true;
  view.CastsShadow = false;
  return mark;
}

Object& AddMapText(Object& icon, std::string_view name, std::string text, float north, float height) {
  Object& label = icon.AddChild(name, {0, 8, north}, {90, 0, 0});
  label.Add<Sign>(std::move(text)).LineHeight = height;
  return label;
}

void AddMapIcon(StrongpointControl& stronghold) {
  Object& icon = stronghold.Self().AddChild("MapIcon", kUp * kMapHeight);
  icon.SetRotation(kUnturned);
  icon.SetLayer(layers::kMapIcons);
  icon.Add<Collider>(Shape::Box({100, 2, 100}));
  icon.Add<StrongholdIconUI>().Stronghold = stronghold.Self();
  Object& marks = icon.AddChild("Marks");
  marks.Add<ReadableAtEveryZoom>();
  for (const Side side : kBothSides) {
    const Model& mark = *BySide(side, &kFinnishMark, &kSovietMark);
    stronghold.MapIconFlag(side) = AddMapMark(marks, mark.Name(), mark);
    stronghold.MapIconFlag(side)->SetShown(side == stronghold.Faction);
  }
  AddMapText(marks, "MapName", "", -50, 30).Add<MapName>();
  stronghold.MapOrderMarker = AddMapMark(marks, "MapOrderMarker", kOrderFrame);
  Object& goods = marks.AddChild("Goods");
  stronghold.PlantationIcon = AddMapText(
      goods, "PlantationIcon", theme::Chosen({"+ cloth", "+ ткань", "+ tela", "+ Stoff", "+ kangasta"}), 48, 24);
  stronghold.SawmillIcon =
      AddMapText(goods, "SawmillIcon", theme::Chosen({"+ wood", "+ дерево", "+ madera", "+ Holz", "+ puuta"}), 48, 24);
  stronghold.IronDepotIcon = AddMapText(
      goods, "IronDepotIcon", theme::Chosen({"+ steel", "+ сталь", "+ acero", "+ Stahl", "+ terästä"}), 48, 24);
  for (const Ref<Object>& mark :
       {stronghold.MapOrderMarker, stronghold.PlantationIcon, stronghold.SawmillIcon, stronghold.IronDepotIcon})
    mark->Hide();
}

void HangLantern(Object& pole) {
  Object& lantern = pole.AddChild("Lantern", {0.3f, 3.6f, 0});
  lantern.SetLocalScale(Vec3(2));
  lantern.Add<ModelView>(models::kLantern);
  lantern.Add<LightControl>().LightObject =
      AddNightLamp(pole, "LanternLight", {0.3f, 3.2f, 0}, palette::kLampLight, 20);
}

void AddFlags(StrongpointControl& stronghold) {
  Object& pole = stronghold.Self().AddChild("FlagPole", {-2, -0.3f, -2});
  pole.Add<ModelView>(models::kFlagPole);
  HangLantern(pole);
  stronghold.NeutralFlag = pole.AddChild("NeutralFlag");  // a bare pole
  stronghold.NeutralFlag->Hide();
  for (const Side side : kBothSides) {
    stronghold.Flag(side) = AddFlag(pole, side);
    stronghold.Flag(side)->SetShown(side == stronghold.Faction);
  }

  Object& marker = stronghold.Self().AddChild("OrderMarker", kUp * 14.0f);
  Text3dRotToCam& label = marker.Add<Text3dRotToCam>();
  label.OrderMarkerType = true;
  label.DisplayText = marker.Add<Sign>();
  label.DisplayText->Tint = kOrderAmber;
  marker.Hide();
  stronghold.OrderMarker = marker;
}

// An arc towards the enemy, who is to the south of a Finn and to the north of a Soviet.
void AddDefencePosts(StrongpointControl& stronghold) {
  for (int bearing = -70; bearing <= 70; bearing += 10) {
    const Quat way = FromHeading(bearing + BySide(stronghold.Faction, 180, 0));
    stronghold.DefensePositions.Add(stronghold.Self().AddChild("DefencePost", Rotate(way, kForward * 17.0f)));
  }
}

void MakeBase(Object& root, Side holder) {
  const Outworks works = AddOutworks(root, holder);
  SpawnUnder(AddPlot(root, "CommandPost", {-13, 0, 3}, 90),
             BySide(holder, &templates::kOfficersTent, &templates::kOfficersTentRUS));
  SpawnUnder(AddPlot(root, "RadioPost", {-6, 0, -4}, 45), &templates::kRadio);
  SpawnUnder(AddPlot(root, "MineStore", {-12, 0, 10}, 15), &templates::kMineCrate);
  works.HandTo(MakeStronghold(root, holder));
}

void MakeCamp(Object& root, Side holder) {
  SpawnUnder(AddPlot(root, "Tents", {-12, 0, -8}, 40), BySide(holder, &templates::kCamp, &templates::kCampRUS));
  StrongpointControl& camp = MakeStronghold(root, holder);
  camp.CampType = camp.CavalryCamp = camp.LowPriority = true;
  camp.SpawnAmount = 3;
}

}  // namespace

StrongpointControl& MakeStronghold(Object& root, Side holder) {
  StrongpointControl& stronghold = root.Add<StrongpointControl>();
  stronghold.Faction = holder;
  stronghold.SpawnAmount = 6;  // four batches at most, so that the first base does not take every man
  stronghold.SoldierFolder = root.AddChild("Soldiers");
  AddFlags(stronghold);
  AddMapIcon(stronghold);
  AddDefencePosts(stronghold);

  Object& volume = root.AddChild("Volume");
  volume.SetLayer(layers::kDetectors);
  volume.Add<Trigger>(Shape::Sphere(kReach));
  volume.Add<StrongpointDetect>().FromStrongpointControl = stronghold;
  return stronghold;
}

namespace templates {

const Template kStrongholdFinland{"StrongholdFinland", [](Object& root) { MakeBase(root, Side::kFinnish); }};
const Template kStrongholdSoviet{"StrongholdSoviet", [](Object& root) { MakeBase(root, Side::kSoviet); }};
const Template kCavalryCampFinland{"CavalryCampFinland", [](Object& root) { MakeCamp(root, Side::kFinnish); }};
const Template kCavalryCampSoviet{"CavalryCampSoviet", [](Object& root) { MakeCamp(root, Side::kSoviet); }};

}  // namespace templates
}  // namespace motti
