// The saved campaigns, and the screen that stands while a battle is made.
#include "content/menu/menu.h"
#include "shell/load_screen_tips_ui.h"

namespace motti {
namespace {

using namespace theme;

// The texts stand in a fixed order: English, Russian, Spanish, German, Finnish. Place alone tells
// the languages apart, and neighbouring literals join into one text. A comma lost between two
// languages would therefore merge them and move the later ones up by a place.
constexpr Words kFinnishIntro{
    "30 November 1939.\n\nThe Red Army has crossed the border. It has more of everything, but it is tied to the roads, "
    "and the forest is ours.\n\nTake its strongholds one by one. Stay near your men, and keep warm.",
    "30 ноября 1939 года.\n\nКрасная армия перешла границу. У неё всего больше, но она привязана к дорогам, а лес "
    "наш.\n\nБерите её опорные пункты один за другим. Держитесь своих и не мёрзните.",
    "30 de noviembre de 1939.\n\nEl Ejército Rojo ha cruzado la frontera. Tiene más de todo, pero depende de los "
    "caminos, y el bosque es nuestro.\n\nToma sus posiciones una a una. No te alejes de tus hombres y abrígate.",
    "30. November 1939.\n\nDie Rote Armee hat die Grenze überschritten. Sie hat von allem mehr, doch sie hängt an den "
    "Straßen, und der Wald gehört uns.\n\nNimm ihre Stützpunkte, einen nach dem anderen. Bleib bei deinen Leuten und "
    "halte dich warm.",
    "30. marraskuuta 1939.\n\nPuna-armeija on ylittänyt rajan. Sillä on kaikkea enemmän, mutta se on sidottu teihin, "
    "ja "
    "metsä on meidän.\n\nValtaa sen tukikohdat yksi kerrallaan. Pysy miestesi luona ja pysy lämpimänä."};

// Shown on the same sheet as the Finnish intro, so it has to fit the same room: 760 by 380 less 44
// on each side leaves 672 by 292, in the longest language too.
constexpr Words kSovietIntro{
    "30 November 1939.\n\nThe order is to advance. The forest is deep, the frost is hard, and the enemy is seldom "
    "seen.\n\nTake his strongholds one by one. Stay near your men, and keep warm.",
    "30 ноября 1939 года.\n\nПриказано наступать. Лес глух, мороз крепок, а противника почти не видно.\n\nБерите его "
    "опорные пункты один за другим. Держитесь своих и не мёрзните.",
    "30 de noviembre de 1939.\n\nLa orden es avanzar. El bosque es espeso, el frío es duro y al enemigo apenas se le "
    "ve.\n\nToma sus posiciones una a una. No te alejes de tus hombres y abrígate.",
    "30. November 1939.\n\nDer Befehl lautet: vorwärts. Der Wald ist tief, der Frost hart, und den Feind sieht man "
    "selten.\n\nNimm seine Stützpunkte, einen nach dem anderen. Bleib bei deinen Leuten und halte dich warm.",
    "30. marraskuuta 1939.\n\nKäsky on edetä. Metsä on syvä, pakkanen kova, ja vihollista näkee harvoin.\n\nValtaa sen "
    "tukikohdat yksi kerrallaan. Pysy miestesi luona ja pysy lämpimänä."};

// A row is one tip in the five languages, in the order of the intros. The loop in AddLoadingScreen
// takes as many rows as stand here, so a tip can be added without a change elsewhere in this file.
constexpr Words kTips[] = {
    {"A stronghold falls when attackers reach its flag and no defender is left.",
     "Опорный пункт взят, когда у флага есть атакующие и не осталось защитников.",
     "Una posición cae cuando los atacantes llegan a su bandera y no quedan defensores.",
     "Ein Stützpunkt fällt, wenn Angreifer an der Fahne stehen und kein Verteidiger übrig ist.",
     "Tukikohta kaatuu, kun hyökkääjät pääsevät lipulle eikä puolustajia ole jäljellä."},
    {"Carrying out written orders earns experience, and experience earns rank.",
     "За выполнение приказов дают опыт, а за опыт звания.",
     "Cumplir las órdenes escritas da experiencia, y la experiencia da rango.",
     "Ausgeführte Befehle bringen Erfahrung, und Erfahrung bringt den Rang.",
     "Käskyjen täyttäminen tuo kokemusta, ja kokemus tuo ylennyksiä."},
    {"Any gun or vehicle that stands empty is yours to use.", "Любое свободное орудие или машина в вашем распоряжении.",
     "Puedes usar cualquier cañón o vehículo que esté libre.", "Jedes freie Geschütz und Fahrzeug steht dir offen.",
     "Voit ottaa käyttöön minkä tahansa vapaan tykin tai ajoneuvon."},
    {"The hammer builds defences, camps and factories out of your stocks.",
     "Молотком из ваших запасов строят укрепления, лагеря и заводы.",
     "El martillo construye defensas, campamentos y fábricas con tus recursos.",
     "Mit dem Hammer baust du aus deinen Vorräten Stellungen, Lager und Fabriken.",
     "Vasaralla rakennat varastoistasi varustuksia, leirejä ja tehtaita."},
};

}  // namespace

// Both sides get a slot, whether or not they have a save. What a slot says is left to the menu's
// rules, which reach its texts and button through the handles stored here.
void AddLoadPage(const Piece& screen, StartMenuControl& menu) {
  const Piece page =
      screen
          .Page("Load", {"Load a campaign", "Загрузить кампанию", "Cargar campaña", "Feldzug laden", "Lataa sotaretki"},
                {940, 440})
          .Hidden()
          .Back(&StartMenuControl::LoadGameMenuBackButton);
  menu.LoadGameMenu = page;
  for (const Side side : kBothSides) {
    // A reference, since the handles below must land in the menu's own record of the side and not
    // in a copy.
    StartMenuControl::SidePages& pages = menu.PagesOf(side);
    const Piece slot = page.Block("Slot", ColourOf(side).WithAlpha(0.18f), Sized(880, 140), 7);
    // The flag takes 24 to 120 from the left edge. The texts start at 144, which leaves the same
    // gap of 24 on both sides of it.
    slot.Icon("Flag", FlagOf(side), At(kMiddleLeft, {96, 96}, {24, 0}));
    slot.Label("Side", NameOf(side), At(kTopLeft, {480, 50}, {144, 18}), kHeadingType, kMiddleLeft).Bold();
    // Shared by the two labels below, which would cover each other if both had something to show.
    // The line ends at 144 + 480 = 624, and the button starts at 880 - 24 - 220 = 636, so a longer
    // line would run under it.
    const Place line = At(kBottomLeft, {480, 44}, {144, 22});
    pages.NoSavedGamesText =
        slot.Label("Empty",
                   {"No saved campaign", "Нет сохранения", "Sin campaña guardada", "Kein Spielstand", "Ei tallennusta"},
                   line, kBodyType, kMiddleLeft)
            .Coloured(kFaintInk);
    // Starts empty and in the ordinary ink, unlike the faint notice that shares its place.
    pages.SavedGameInfo = slot.Label("Info", {}, line, kBodyType, kMiddleLeft);
    // The name differs by side, but one handler serves both buttons and learns the side from the
    // bound argument.
    pages.SavedGameName = slot.Button(side == Side::kFinnish ? "LoadFinland" : "LoadSovietUnion",
                                      {"Continue", "Продолжить", "Continuar", "Fortsetzen", "Jatka"}, icons::kPlay,
                                      At(kMiddleRight, {220, kTouch}, {24, 0}))
                              .Accented()
                              .Click(&StartMenuControl::LoadSavedGameButtonClick, side);
  }
}

void AddLoadingScreen(const Piece& screen, StartMenuControl& menu) {
  // Full alpha, so that nothing behind shows through while the battle is made.
  const Piece page = screen.Block("Loading", kPage.WithAlpha(1)).Blocking().Hidden();
  menu.LoadingIntroScreen = page;
  const Piece sheet = page.Paper("Sheet", At(kCentre, {760, 380}, {0, -30}));
  // Both intros are made here, whichever side is played. They and the tip fill the same inset of
  // the sheet, so just one of the three can be read at a time.
  for (const Side side : kBothSides)
    menu.PagesOf(side).LoadingIntroText =
        sheet.Typed("Intro", BySide(side, kFinnishIntro, kSovietIntro), Inset(44), 24);
  // Has to exist before the loop at the end, which uses this label to turn the tips into plain
  // strings.
  menu.LoadScreenTipText = sheet.Typed("Tip", {}, Inset(44), 28);
  page.Heading({"Loading...", "Загрузка...", "Cargando...", "Wird geladen...", "Ladataan..."},
               At(kBottom, {400, 50}, {0, 90}));

  // The rules pick a plain string, so each is put into the menu's language first.
  List<std::string>& tips = screen->Add<LoadScreenTipsUI>().Tips;
  // A tip goes into the label as Words and comes back as the text in one language. The strings are
  // made once, so they keep the language in force when the screen is built. Afterwards the label
  // still holds the last tip, until something else is written to it.
  for (const Words& tip : kTips) {
    SetWords(*menu.LoadScreenTipText, tip);
    tips.Add(menu.LoadScreenTipText->GetText());
  }
}

}  // namespace motti
