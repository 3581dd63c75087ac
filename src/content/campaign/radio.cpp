/*
 * Builds the field radio as an object in the world and as the page on which the player works it.
 * BuildRadio gives the object its model, collider, control and speaker. AddRadioPanel names the
 * channels in RadioManager, then lays out the dial, the readouts and the transmit pages and hands
 * RadioUI a reference to each part it drives. The channel number ties names, transmit flags and
 * the dial's caption together.
 */
#include "content/campaign/radio.h"

#include "campaign/radio_control.h"
#include "campaign/radio_manager.h"
#include "campaign/radio_ui.h"
#include "content/campaign/panels.h"
#include "content/models/palette.h"
#include "content/scenes/battle.h"
#include "content/sounds/speakers.h"
#include "platform/audio/speaker.h"
#include "platform/physics/collider.h"
#include "platform/render/kit.h"
#include "platform/render/model.h"
#include "platform/render/model_view.h"

namespace motti {
namespace {

const Model kRadioModel{
    "Radio", [](Kit& kit) {
      using namespace palette;
      // The crate is 0.9 high around 0.2, so it reaches from -0.25 to 0.65: its foot is sunk below
      // the root, and the set, 0.4 high around 0.85, stands exactly on its top.
      kit.Box(kPlank, {0, 0.2f, 0}, {1, 0.9f, 0.6f});
      kit.Mirrored().NotFar().Box(kDarkWood, {0.42f, 0.2f, 0}, {0.08f, 0.92f, 0.63f});
      kit.Box(kFinnishGreen, {-0.1f, 0.85f, 0}, {0.58f, 0.4f, 0.3f}, {.Bevel = 0.02f});
      // The parts of the front are placed from the middle of the set's face. The case ends at z =
      // 0.15 and this origin lies at 0.152, so they stand just proud of it.
      const Kit face = kit.At({-0.1f, 0.85f, 0.152f}).Near();
      face.Box(kGunMetal, kZero, {0.52f, 0.34f, 0.006f});
      face.Glowing().Disc(kLampLight, {0.1f, 0.06f, 0.006f}, 0.07f);
      face.Disc(kWhite, {-0.14f, 0.08f, 0.006f}, 0.045f);
      // Four knobs 0.12 apart, at x = -0.18, -0.06, 0.06 and 0.18, evenly about the middle of the
      // face.
      face.Repeated(4, {0.12f, 0, 0}).Rod(kBlack, {-0.18f, -0.1f, 0}, {-0.18f, -0.1f, 0.035f}, 0.028f);
      kit.NotFar().Box(kBlackLeather, {0.34f, 0.74f, 0}, {0.18f, 0.18f, 0.24f});
      kit.Rod(kSteel, {-0.32f, 1.05f, -0.08f}, {-0.32f, 4.2f, -0.08f}, 0.018f, 0.008f, 4);
      kit.At({-0.32f, 4.1f, -0.08f}).Around(4).NotFar().Rod(kSteel, kZero, {0.45f, 0.15f, 0}, 0.007f, {}, 3);
    }};

void BuildRadio(Object& root) {
  root.Add<ModelView>(kRadioModel);
  // Covers the crate and the set, up to about 1.05, and leaves out the aerial, which rises to 4.2.
  root.Add<Collider>(Shape::Box({1, 1.05f, 0.6f}, {0, 0.52f, 0}));
  root.Add<RadioControl>().RadioAudioSource1 = AddSpeaker(root, SoundKind::kAmbience);
}

void NameChannels(RadioManager& radio) {
  // The position in this list is the channel number, counted from 0, so inserting a line shifts
  // the later channels, and the numbers set below must shift with them.
  radio.ChannelNames = {
      Captions{"(static)", "(помехи)", "(estática)", "(Rauschen)", "(kohinaa)"},
      Captions{"Weather station", "Метеостанция", "Estación meteorológica", "Wetterstation", "Sääasema"},
      Captions{"(static)", "(помехи)", "(estática)", "(Rauschen)", "(kohinaa)"},
      Captions{"Railway dispatch", "Диспетчер дороги", "Control ferroviario", "Bahndisponent", "Rautatieliikenne"},
      Captions{"Morse, in cipher", "Морзе, шифром", "Morse cifrado", "Morse, verschlüsselt", "Sähkötystä, salattua"},
      Captions{"(static)", "(помехи)", "(estática)", "(Rauschen)", "(kohinaa)"},
      Captions{"Field hospital", "Госпиталь", "Hospital de campaña", "Feldlazarett", "Kenttäsairaala"},
      Captions{"Dance music", "Танцевальная музыка", "Música de baile", "Tanzmusik", "Tanssimusiikkia"},
      Captions{"(static)", "(помехи)", "(estática)", "(Rauschen)", "(kohinaa)"},
      Captions{"Headquarters", "Штаб", "Cuartel general", "Hauptquartier", "Esikunta"},
      Captions{"Supply column", "Обоз", "Columna de suministros", "Versorgungskolonne", "Huoltokolonna"},
      Captions{"Sector bases", "Базы сектора", "Bases del sector", "Stützpunkte", "Lohkon tukikohdat"},
      Captions{"(static)", "(помехи)", "(estática)", "(Rauschen)", "(kohinaa)"},
      Captions{"Air warning post", "Пост ВНОС", "Puesto antiaéreo", "Flugwache", "Ilmavalvonta"},
      Captions{"Enemy broadcast", "Вражеское вещание", "Emisión enemiga", "Feindsender", "Vihollisen lähetys"},
      Captions{"(static)", "(помехи)", "(estática)", "(Rauschen)", "(kohinaa)"},
      Captions{"Field command", "Полевое командование", "Mando de campaña", "Gefechtsstand", "Komentopaikka"},
      Captions{"Time signal", "Сигнал времени", "Señal horaria", "Zeitzeichen", "Aikamerkki"},
      Captions{"(static)", "(помехи)", "(estática)", "(Rauschen)", "(kohinaa)"},
      Captions{"Sector artillery", "Артиллерия сектора", "Artillería del sector", "Abschnittsartillerie",
               "Lohkon tykistö"},
      Captions{"Distant jamming", "Дальние помехи", "Interferencias lejanas", "Ferne Störung", "Kaukainen häirintä"},
  };
  // Sized from the names, so it has to come after them. Both lists then have 21 entries, and one
  // index serves both.
  radio.ChannelTransmitable = List<bool>::Filled(radio.ChannelNames.Count());
  // Headquarters, sector bases, field command and sector artillery: the four channels for which
  // AddTransmitPages makes a page.
  for (const int channel : {9, 11, 16, 19}) radio.ChannelTransmitable[channel] = true;
}

void AddTransmitPages(const theme::Piece& set, RadioUI& radio) {
  using namespace theme;
  // Each call makes a hidden group in a new row at the same spot at the foot of the set, so two
  // pages shown together would overlap. Two buttons of 270 fit into the row's 560.
  const auto add_page = [&](std::string_view name) {
    return set.Row(At(kBottom, {560, kTouch}, {0, 16})).Group(name).Hidden();
  };
  const Place size = Sized(270, kTouch);
  const Piece headquarters = add_page("Headquarters");
  radio.TransmitHQRequestUI = headquarters;
  // It opens the map, which the set would cover.
  headquarters
      .Button(
          "CallBarrage",
          {"Barrage on a base", "Огонь по базе", "Fuego sobre una base", "Feuer auf eine Basis", "Tuli tukikohtaan"},
          icons::kBarrage, size)
      .Click(&RadioUI::Barrage)
      .Hides(set);

  // The loop runs over pointers because it writes to the members themselves. Both channels get a
  // page of their own, with the same button and the same CodeRed call.
  for (Ref<Object>* page : {&radio.TransmitSectorBasesUI, &radio.TransmitSectorFieldCommandUI}) {
    const Piece code_red = add_page("CodeRedPage");
    *page = code_red;
    code_red
        .Button("CodeRed",
                {"Code red: fire on me", "Огонь на меня", "Fuego sobre mí", "Feuer auf mich", "Tuli päälleni"},
                icons::kTarget, size)
        .Click(&RadioUI::CodeRed);
  }

  const Piece artillery = add_page("Artillery");
  radio.TransmitSectorArtilleryUI = artillery;
  radio.SaveAmmoButton =
      artillery
          .Button("SaveAmmo",
                  {"Save ammunition", "Беречь снаряды", "Ahorrar munición", "Munition sparen", "Säästä ammuksia"},
                  icons::kShell, size)
          .Click(&RadioUI::SaveAmmo);
  // Hidden at first, so the artillery page starts out offering just to save ammunition.
  radio.FastFireButton =
      artillery
          .Button("FastFire", {"Fast fire", "Беглый огонь", "Fuego rápido", "Schnellfeuer", "Nopea tuli"},
                  icons::kCannon, size)
          .Click(&RadioUI::FastFire)
          .Hidden();
}

}  // namespace

const Template templates::kRadio{"Radio", BuildRadio};

void AddRadioPanel(const Battle& battle) {
  using namespace theme;
  NameChannels(battle.Managers.Add<RadioManager>());
  RadioUI& radio = battle.Managers.Add<RadioUI>();
  radio.NearRadioUI =
      battle.Hud.Tile("UseRadio", {"Radio", "Рация", "Radio", "Funk", "Radio"}, icons::kRadio, Docked(kNearDock))
          .Click(&RadioUI::UseRadioButtonClick)
          .Key("e")
          .Hidden();

  const Piece set =
      battle.Pages
          .Page("RadioSet", {"Field radio", "Полевая рация", "Radio de campaña", "Feldfunkgerät", "Kenttäradio"},
                {660, 520})
          .Unstacked()
          .Hidden()
          .BackHides();
  radio.OperateRadioUI = set;
  // The caption repeats the frequencies of the transmitting channels as words. At a tenth for each
  // channel, 5.5 for channel 9 gives 5.7 for 11, 6.2 for 16 and 6.5 for 19. Moving one of them
  // means changing the caption in all five languages.
  const Piece dial = set.Stepper(
      "Frequency",
      {"Orders go out on 5.5, 5.7, 6.2 and 6.5", "Связь на 5.5, 5.7, 6.2 и 6.5", "Órdenes en 5.5, 5.7, 6.2 y 6.5",
       "Befehle auf 5.5, 5.7, 6.2 und 6.5", "Käskyt taajuuksilla 5.5, 5.7, 6.2 ja 6.5"},
      Call(&RadioUI::FrequencyDownButtonClick), Call(&RadioUI::FrequencyUpButtonClick), At(kTop, {560, kTouch}));
  radio.FrequencyText = dial;
  radio.ChannelNameText = set.Label("Channel", {}, Band(48, 88), kHeadingType).Bold();
  radio.VoltageText = set.Label("Voltage", {}, Band(28, 136), kSmallType).Coloured(kFaintInk);
  radio.TransmitButton = set.Button("Transmit", {"Transmit", "Передача", "Transmitir", "Senden", "Lähetä"},
                                    icons::kTalk, At(kTop, {280, kTouch}, {0, 184}))
                             .Accented()
                             .Click(&RadioUI::TransmitOrderButtonClick);
  AddTransmitPages(set, radio);
}

}  // namespace motti
