// The pages of a new game: side, branch, terms of service, and the front.
#include "content/campaign/fronts.h"
#include "content/figures/soldier.h"
#include "content/menu/menu.h"
#include "content/sandbox/sandbox_page.h"
#include "content/screens/live.h"
#include "shell/button_size_flip_flop.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

using namespace theme;
using Menu = StartMenuControl;

// Each Words lists its texts as English, Russian, Spanish, German and Finnish, and a new row has
// to keep that order. The caption goes on the branch's tile, while the longer text is shown in the
// one label that all the tiles share.
struct Branch {
  std::string_view Name;
  const Picture* Icon;
  Words Caption;
  Words About;
};

// In the order of their codes.
constexpr Branch kBranches[] = {
    {"Infantry",
     &icons::kRifle,
     {"Infantry", "Пехота", "Infantería", "Infanterie", "Jalkaväki"},
     {"A rifle, grenades and the men beside you. Rank brings better weapons and a larger command.",
      "Винтовка, гранаты и товарищи рядом. Со званием придут новое оружие и больше подчинённых.",
      "Un fusil, granadas y los hombres a tu lado. El rango trae mejores armas y más mando.",
      "Ein Gewehr, Granaten und die Männer neben dir. Mit dem Rang kommen bessere Waffen und mehr Befehlsgewalt.",
      "Kivääri, kranaatit ja miehet vierelläsi. Ylennykset tuovat parempia aseita ja lisää alaisia."}},
    {"Engineer",
     &icons::kTank,
     {"Tank Driver", "Водитель танка", "Tanquista", "Panzerfahrer", "Panssarimies"},
     {"Drive whatever has wheels or tracks, mend it, and build what the front lacks.",
      "Водите всё, что на колёсах и гусеницах, чините и стройте то, чего не хватает фронту.",
      "Conduce todo lo que tenga ruedas u orugas, repáralo y construye lo que falte.",
      "Fahre alles mit Rädern oder Ketten, flicke es und baue, was der Front fehlt.",
      "Aja kaikkea, missä on pyörät tai telat, korjaa ja rakenna, mitä rintamalta puuttuu."}},
    {"Artillery",
     &icons::kCannon,
     {"Artillery", "Артиллерия", "Artillería", "Artillerie", "Tykistö"},
     {"Lay field guns and mortars, and break an attack before it arrives.",
      "Наводите пушки и миномёты и срывайте атаку, пока она не дошла до вас.",
      "Apunta cañones y morteros, y rompe un ataque antes de que llegue.",
      "Richte Feldgeschütze und Granatwerfer und brich den Angriff, bevor er da ist.",
      "Suuntaa tykit ja heittimet ja murra hyökkäys ennen kuin se ehtii perille."}},
    {"AirForce",
     &icons::kAirplane,
     {"Air force", "Авиация", "Aviación", "Flieger", "Ilmavoimat"},
     {"Start on the airfield. Hunt bombers, and strike at what moves below.",
      "Вы начинаете на аэродроме. Охотьтесь на бомбардировщики и бейте по земле.",
      "Empiezas en el aeródromo. Caza bombarderos y ataca lo que se mueva abajo.",
      "Du beginnst auf dem Flugplatz. Jage Bomber und greife an, was sich unten bewegt.",
      "Aloitat lentokentältä. Metsästä pommikoneita ja iske maakohteisiin."}},
    {"Sharpshooter",
     &icons::kSniperRifle,
     {"Sniper", "Снайпер", "Tirador", "Scharfschütze", "Tarkka-ampuja"},
     {"A telescopic sight from the first day. Keep your distance, and look for officers.",
      "Оптический прицел с первого дня. Держитесь поодаль и ищите офицеров.",
      "Mira telescópica desde el primer día. Guarda la distancia y busca a los oficiales.",
      "Ein Zielfernrohr vom ersten Tag an. Halte Abstand und suche die Offiziere.",
      "Kiikaritähtäin ensimmäisestä päivästä. Pysy etäällä ja etsi upseereja."}},
};

// The page's way back, which leads to another.
void BackTo(const Piece& page, Ref<Object> hidden, Ref<Object> shown) {
  // Both references are copied when the page is built, so the targets must already have been
  // assigned by then. Pages whose target is assigned later, such as the sandbox page, capture the
  // menu by reference instead and look the target up on the click.
  page.Back([=] {
    hidden->Hide();
    shown->Show();
  });
}

// `leave` belongs to the caller, who decides where the first page of the sequence goes back to. It
// is moved into the page, so it can't be used again here.
void AddSidePage(const Piece& screen, Menu& menu, Action leave) {
  const Piece page =
      screen
          .Page("Side",
                {"Choose your side", "Выберите сторону", "Elige tu bando", "Wähle deine Seite", "Valitse puolesi"},
                {860, 620})
          .Hidden()
          .Back(std::move(leave));
  menu.LoyaltySelectMenu = page;
  for (const Side side : kBothSides) {
    const Piece card = page.Button(side == Side::kFinnish ? "Finland" : "SovietUnion", {}, Sized(390, 470))
                           .Click(&Menu::SideButtonClick, side);
    // The colour is laid over the card before the portrait, flag and name are added. The man's
    // turn of 150 or 210 degrees lies 30 to either side of 180, so the two soldiers mirror each
    // other.
    card.Overlay("Colours", Image::Form::kFade, ColourOf(side).WithAlpha(0.45f));
    AddPortrait(card, Inset(20, 24, 20, 96), [=](Object& man) { AddSoldierFigure(man, outfits::WinterRifleman(side)); })
        .As<Image>()
        .FigureAngles = {6, side == Side::kFinnish ? 150 : 210};
    card.Icon("Flag", FlagOf(side), At(kBottomLeft, {64, 64}, {24, 14}));
    card.Label("Name", NameOf(side), At(kBottomRight, {270, 64}, {16, 14}), kHeadingType, kMiddleLeft).Bold();
  }
}

// Built once for each side, with that side's name as the title. The button handlers take no side,
// so they have to learn from elsewhere which campaign is meant. The side's MenuScreen must be set
// before this call, as the button that keeps the campaign hides it.
void AddOverwriteWarning(const Piece& screen, Menu& menu, Side side) {
  const Piece page = screen.Page("OverwriteWarning", NameOf(side), {760, 380}).Hidden();
  menu.PagesOf(side).OverwriteWarning = page;
  page.Label("Warning",
             {"This side has a saved campaign. A new one will take its place.",
              "У этой стороны есть сохранённая кампания. Новая займёт её место.",
              "Este bando tiene una campaña guardada. La nueva ocupará su lugar.",
              "Diese Seite hat einen gespeicherten Feldzug. Der neue ersetzt ihn.",
              "Tällä puolella on tallennettu sotaretki. Uusi korvaa sen."},
             Sized(700, 130), 30);
  page.Button("KeepCampaign", {"Keep it", "Оставить", "Conservar", "Behalten", "Säilytä"}, icons::kBack)
      .Accented()
      .Click(&Menu::OverwriteWarningNoButtonClick)
      .Hides(menu.PagesOf(side).MenuScreen)
      .Key("escape");
  page.Button("Overwrite", {"Start anew", "Начать заново", "Empezar de nuevo", "Neu beginnen", "Aloita alusta"},
              icons::kPlay)
      .Click(&Menu::OverwriteWarningYesButtonClick);
}

// Both headings are made in the same band at the top of the page, and they start hidden together
// with the flags. Since AddBranchPage calls this for both sides, four headings share that band,
// and whoever shows one must hide the others.
void AddArmyNames(const Piece& page, Menu::SidePages& pages, Side side) {
  constexpr Words kArmies[] = {
      {"The Finnish Army", "Финская армия", "Ejército finlandés", "Das finnische Heer", "Suomen armeija"},
      {"The Red Army", "Красная армия", "Ejército Rojo", "Die Rote Armee", "Puna-armeija"}};
  constexpr Words kAirForces[] = {{"The Finnish Air Force", "ВВС Финляндии", "Fuerza Aérea finlandesa",
                                   "Die finnischen Luftstreitkräfte", "Suomen ilmavoimat"},
                                  {"The Red Air Force", "ВВС РККА", "Fuerza Aérea Roja",
                                   "Die sowjetischen Luftstreitkräfte", "Neuvostoliiton ilmavoimat"}};
  pages.ArmyHeader = page.Heading(BySide(side, kArmies[0], kArmies[1]), Band(60)).Hidden();
  pages.AirForceHeader = page.Heading(BySide(side, kAirForces[0], kAirForces[1]), Band(60)).Hidden();
  const Piece flags = page.Group("Flags").Hidden();
  pages.ArmyBranchFlags = flags;
  for (const Vec2& corner : {kTopLeft, kTopRight}) flags.Icon("Flag", FlagOf(side), At(corner, {60, 60}, {150, 0}));
}

// All the logos take the same corner and start hidden, so no more than one should be shown at a
// time. Infantry, cavalry and artillery have one logo for both sides, but the air force gets a
// separate one for each side, stored with that side's pages.
void AddBranchLogos(const Piece& page, Menu& menu) {
  const auto add = [&](const Picture& logo) {
    return page.Icon("Logo", logo, At(kBottomLeft, {110, 110}, {30, 110}), kAmber).Hidden();
  };
  menu.InfantryLogos = add(icons::kSoldier);
  menu.CavalryLogos = add(icons::kWrench);
  menu.ArtilleryLogos = add(icons::kShell);
  for (const Side side : kBothSides) menu.PagesOf(side).AirForceLogos = add(icons::kParachute);
}

void AddBranchPage(const Piece& screen, Menu& menu) {
  const Words title{"Choose your branch", "Выберите род войск", "Elige tu arma", "Wähle deine Truppe",
                    "Valitse aselajisi"};
  // The way back hides the glow of both sides, so it needn't know which one was chosen. The menu
  // is captured by reference because ArmyBranchMenu is only assigned after this statement, and a
  // copy taken here would miss it.
  const Piece page = screen.Page("Branch", title, {1000, 620}).Unstacked().Hidden().Back([&menu] {
    for (const Side side : kBothSides) menu.PagesOf(side).MenuScreen->Hide();
    menu.ArmyBranchMenu->Hide();
    menu.LoyaltySelectMenu->Show();
  });
  menu.ArmyBranchMenu = page;
  for (const Side side : kBothSides) AddArmyNames(page, menu.PagesOf(side), side);
  AddBranchLogos(page, menu);

  const Piece choices = page.Row(Band(170, 80), kCentre, 12);
  const Piece about = page.Label("About", {}, At(kBottomRight, {760, 120}, {10, 105}), 28, kMiddleLeft);
  for (std::size_t i = 0; i < std::size(kBranches); ++i) {
    const Branch& branch = kBranches[i];
    // The codes count from 1 and the array from 0: Infantry, at index 0, gets 1 and Artillery, at
    // index 2, gets 3. Moving a row in kBranches would therefore give its tile another branch's
    // code.
    const auto code = static_cast<ArmyBranch>(i + 1);
    const Piece tile = choices.Tile(branch.Name, branch.Caption, *branch.Icon, Sized(176, 160))
                           .Coloured(kInk.WithAlpha(0.08f))
                           .Click(&Menu::BranchButtonClick, code);
    tile.As<Text>().Size = 27;
    // The menu keeps hold of this one tile's text, so that the caption can be changed after the
    // page is built.
    if (code == ArmyBranch::kEngineer) menu.EngineerTankCommanderText = tile;
    ButtonSizeFlipFlop& pulse = tile->Add<ButtonSizeFlipFlop>();
    // The picture is found by the name that Tile gives its child, so the two must agree. The
    // highlighter is stored at the branch's index, which is its code less 1.
    pulse.ImageRaw = tile->FindChild("Icon")->Get<Image>();
    menu.BranchHighlighters[i] = pulse;
    // `pulse` and `branch` are references to a component on the tile and to an entry of the static
    // array, so both remain valid after the loop has ended. The rest is copied, since `code` and
    // `about` are locals.
    Keep(tile, [=, &pulse, &branch] {
      // A type below Infantry counts as Infantry, so one tile is lit and its text shown even
      // before a branch has been picked. With a type of 3, the third tile turns amber, the others
      // take the ink colour, and the label gets the text about artillery.
      const bool chosen = std::max(GameManager::Instance->ArmyBranchType, ArmyBranch::kInfantry) == code;
      pulse.ImageRaw->SetColour(chosen ? kAmber : kInk);
      if (chosen) SetWords(about.As<Text>(), branch.About);
    });
  }
  page.Button("ConfirmBranch", {"Continue", "Далее", "Continuar", "Weiter", "Jatka"}, icons::kNext,
              At(kBottom, {320, kTouch}, {0, 6}))
      .Accented()
      .Click(&Menu::ConfirmBranch);
}

// Each term is a field with its explanation and a stepper or switch. The menu's own methods change
// the value, and the references stored here let the menu reach each display.
void AddTerms(const Piece& page, Menu& menu) {
  const Piece mode = AddField(page, {"How many men each side fields. On Easy you also have more health.",
                                     "Сколько солдат у каждой стороны. На лёгком у вас и больше здоровья.",
                                     "Cuántos hombres tiene cada bando. En Fácil también tienes más salud.",
                                     "Wie viele Männer jede Seite hat. Auf Leicht hast du auch mehr Gesundheit.",
                                     "Kuinka paljon miehiä kummallakin puolella on. Helpolla sinulla on myös "
                                     "enemmän terveyttä."})
                         .Stepper("Mode", {"Difficulty", "Сложность", "Dificultad", "Schwierigkeit", "Vaikeustaso"},
                                  Call(&Menu::StepMode, -1), Call(&Menu::StepMode, 1));
  menu.ModeDisplay = mode;
  // The number picks the entry from the list, so the words must stay in the order of the mode's
  // values, from Easy at 0 to Elite at 3. Elsewhere takes Spanish, German and Finnish, in that
  // order, and no English or Russian.
  Echo(mode, [] { return static_cast<int>(GameManager::Instance->Mode); },
       {Elsewhere("Fácil", "Leicht", "Helppo"), Elsewhere("Normal", "Normal", "Tavallinen"),
        Elsewhere("Difícil", "Schwer", "Vaikea"), Elsewhere("Élite", "Elite", "Eliitti")});
  const Piece kind = AddSwitch(
      AddField(page, {"Campaign: a war of battles, saved as you go. Sandbox: one battle that you set up.",
                      "Кампания: война из боёв, с сохранением. Свой бой: один бой, который вы настроите.",
                      "Campaña: una guerra de batallas que se guarda. Libre: una batalla a tu medida.",
                      "Feldzug: ein Krieg aus Gefechten, der gespeichert wird. Frei: ein Gefecht nach deiner Wahl.",
                      "Sotaretki: taisteluiden sota, joka tallentuu. Vapaa: yksi taistelu omilla asetuksillasi."}),
      "GameMode", {"Game", "Режим", "Partida", "Spielart", "Pelitapa"}, &Menu::SwitchGameMode);
  menu.GameModeDisplay = kind;
  // The same pairing by number as for the difficulty: 0 is the campaign and 1 the sandbox.
  Echo(kind, [] { return static_cast<int>(GameManager::Instance->GameMode); },
       {Elsewhere("Campaña", "Feldzug", "Sotaretki"), Elsewhere("Libre", "Frei", "Vapaa")});
  menu.RankDebug = AddStepper(
      AddField(page, {"The rank you begin with. A higher one commands more men and gets better weapons.",
                      "Звание в начале. Чем оно выше, тем больше подчинённых и лучше оружие.",
                      "El rango con el que empiezas. Uno más alto manda más hombres y tiene mejores armas.",
                      "Dein Rang zu Beginn. Ein höherer befehligt mehr Männer und hat bessere Waffen.",
                      "Arvosi alussa. Korkeampi arvo johtaa useampia miehiä ja saa parempia aseita."}),
      "Rank", {"Starting rank", "Начальное звание", "Rango inicial", "Anfangsrang", "Aloitusarvo"}, &Menu::StepRank);
  menu.InvertedControlsDisplay = AddInvertSwitch(AddField(page, kInvertAbout), "Invert");
  // The rules keep the year but play the same war whichever it is, and the page says so.
  menu.StartYear =
      AddStepper(AddField(page, {"The year on your calendar page. It changes nothing in the war.",
                                 "Год на листке календаря. На ход войны он не влияет.",
                                 "El año de tu calendario. No cambia nada en la guerra.",
                                 "Das Jahr auf deinem Kalenderblatt. Am Krieg ändert es nichts.",
                                 "Vuosi kalenterisivullasi. Se ei muuta sodassa mitään."}),
                 "Year", {"Calendar", "Календарь", "Calendario", "Kalender", "Kalenteri"}, &Menu::StepStartYear);
  menu.QualityLevelNewGame = AddQualityStepper(AddField(page, kQualityAbout), "Graphics");
}

void AddFrontPage(const Piece& screen, Menu& menu, Side side) {
  const Words title{"Choose a front", "Выберите фронт", "Elige un frente", "Wähle eine Front", "Valitse rintama"};
  const Piece page = screen.Page("Front", title, {860, 620}).Unstacked().Hidden();
  // NewGameMenuMain is read here and now, so AddNewGamePages has to assign it before it calls this
  // function.
  BackTo(page, page, menu.NewGameMenuMain);
  Menu::SidePages& pages = menu.PagesOf(side);
  pages.SelectStartSectorMenu = page;
  // The heading is left empty because the name depends on the front that is selected, and it is
  // filled in through this reference.
  pages.StartRegionNameDisplay = page.Heading({});
  // The pictures lie on top of one another in the same band, all hidden, and are added in the
  // order of Fronts(). A front's index there is thus also its picture's index in SectorSelectTex,
  // and the two must not drift apart.
  for (const Front& front : Fronts()) {
    const Piece picture = page.Block("Picture", ColourOf(side).WithAlpha(0.22f), Band(230, 54), 7).Hidden();
    picture.Icon("Emblem", *front.Emblem, At(kMiddleLeft, {160, 160}, {40, 0}));
    picture.Label("About", front.About, Inset(240, 16, 24, 16), 32, kMiddleLeft);
    pages.SectorSelectTex.Add(picture);
  }
  const Piece controls = page.Column(At(kBottom, {460, 190}), kCentre, 16);
  pages.StartSector =
      AddStepper(controls, "Sector", {"Sector", "Участок", "Sector", "Abschnitt", "Lohko"}, &Menu::StepStartSector);
  pages.GoToFrontButton =
      controls
          .Button("Play", {"Go to the front!", "Иди на передовую!", "¡Al frente!", "An die Front!", "Rintamalle!"},
                  icons::kPlay, kWideButton)
          .Accented()
          .Click(&Menu::PlayButtonClick);
}

void AddNewGamePages(const Piece& screen, Menu& menu) {
  // The group starts hidden but the page inside it does not, so showing the group brings up the
  // page.
  const Piece group = screen.Group("NewGameMenu").Hidden();
  menu.NewGameMenu = group;
  const Piece page =
      group.Page("NewGame", {"New game", "Новая игра", "Nueva partida", "Neues Spiel", "Uusi peli"}, {1000, 660});
  menu.NewGameMenuMain = page;
  // Going back hides the group rather than the page. If the page itself were hidden, it would
  // still be hidden the next time the group was shown.
  BackTo(page, group, menu.ArmyBranchMenu);
  AddTerms(page, menu);
  page.Area("Gap", Sized(930, 14));

  for (const Side side : kBothSides) {
    // This must come before the button below, which takes the SelectStartSectorMenu assigned in
    // it. The front page hangs on the screen and not in the group, and so the button can hide the
    // main page and leave the front page visible.
    AddFrontPage(screen, menu, side);
    // Each side has its own button to its own front page. Both start hidden, so the one for the
    // chosen side has to be shown from outside this function.
    menu.PagesOf(side).Emblem =
        page.Button("Fronts",
                    {"Choose a front", "Выбрать фронт", "Elegir un frente", "Front wählen", "Valitse rintama"},
                    FlagOf(side), kWideButton)
            .Hides(page)
            .Shows(menu.PagesOf(side).SelectStartSectorMenu)
            .Hidden();
  }
  page.Button("Join", {"Join the army", "Вступить в армию", "Alistarse", "Einrücken", "Astu palvelukseen"},
              icons::kPlay, kWideButton)
      .Accented()
      .Click(&Menu::JoinArmyButtonClick);
  // SandboxMenu gets its value only when AddSandboxPage returns, after the way back has been made.
  // The lambda therefore holds the menu and reads the field on the click, where BackTo would have
  // copied it too early.
  menu.SandboxMenu = AddSandboxPage(screen, Call(&Menu::SandboxPlayButtonClick), [&menu] {
    menu.SandboxMenu->Hide();
    menu.NewGameMenuMain->Show();
  });
}

}  // namespace

// The order of the calls matters. The glows come first, since the overwrite warning refers to its
// side's MenuScreen, and the branch page precedes the new game pages, whose way back copies
// ArmyBranchMenu.
void AddEnlistment(const Piece& screen, Menu& menu, Action leave) {
  for (const Side side : kBothSides) {
    const Piece glow = screen.Overlay("Colours", Image::Form::kVignette, ColourOf(side).WithAlpha(0.6f)).Hidden();
    menu.PagesOf(side).MenuScreen = glow;
  }
  AddSidePage(screen, menu, std::move(leave));
  for (const Side side : kBothSides) AddOverwriteWarning(screen, menu, side);
  AddBranchPage(screen, menu);
  AddNewGamePages(screen, menu);
}

}  // namespace motti
