/*
 * Builds the help pages: each lesson joins an untranslated key, an icon, a function that fills an
 * Object with something to look at, a view, and a title and text in five languages. The helpers in
 * the unnamed namespace are those fill functions, made from templates so that soldiers,
 * structures, vehicles and racks of weapons all end up with the one signature, void(Object&). The
 * lessons store function and icon addresses, so a model is first measured or attached when a fill
 * function runs, not while the tables are set up. Five lessons stand alone and the others are
 * grouped into two courses.
 */
#include "content/menu/lessons.h"

#include "content/aircraft/airplanes.h"
#include "content/artillery/guns.h"
#include "content/buildings/designs.h"
#include "content/figures/animals.h"
#include "content/figures/soldier.h"
#include "content/models/firearms.h"
#include "content/models/flags.h"
#include "content/models/hand_tools.h"
#include "content/naval/ship_models.h"
#include "content/vehicles/land_vehicles.h"
#include "platform/render/model_view.h"

namespace motti::lessons {
namespace {

// The view for weapons laid out by Rack, which spread along their length. Seven of the eight
// weapon lessons use it; the mines set their own. Changing it shifts those seven together.
constexpr Vec2 kSideOn{8, 100};
// Goes with Pair wherever Pair is used: the guide, the orders, the riflemen and the colours. If
// the spacing or the facing of the two men changes, this is the value to look at again.
constexpr Vec2 kFacing{6, 155};
// Shared by the larger subjects: the stronghold, the log fort, the gun, the tank, the parked
// aircraft and the ship. Its first number is well above that of the other two shared views. A
// lesson whose subject suits none of the three writes its own pair in place, as the horse and the
// mines do.
constexpr Vec2 kFromAbove{22, 135};

// One above another.
template <const Model&... Looks>
void Rack(Object& root) {
  // The y at which the top of the next piece goes. It starts at the root's origin and only goes
  // down, so the first model named in the template arguments ends up highest and the whole stack
  // hangs below zero. Put a weapon first in the list to show it on top.
  float height = 0;
  // The models are reference template arguments, so they have static storage and their addresses
  // stay good after this function returns. The pack needs at least one model: an empty one would
  // leave bare braces here, from which the loop can't deduce a type, and the build would fail.
  for (const Model* look : {&Looks...}) {
    // The bounds are in the model's own coordinates, whose origin may lie anywhere in the shape,
    // such as at a grip. That is why the position below is worked out from the edges and the
    // centre and not from the height alone.
    const Bounds& bounds = look->GetBounds();
    // Subtracting High.y puts the top edge, not the origin, at height, and subtracting the
    // centre's z lines the pieces up in depth. For a model whose top is at 0.15 and whose centre
    // is at z 0.03, the first child goes to y -0.15 and z -0.03. The x stays 0, so along that axis
    // the models line up by their own origins and not by their middles.
    root.AddChild("Piece", {0, height - bounds.High.y, -bounds.Centre().z}).Add<ModelView>(*look);
    // Drops by the full height of the piece just placed plus a gap of 0.08, so neighbours don't
    // touch whatever their sizes. A first piece 0.2 high takes height from 0 to -0.28; a second
    // one whose top is at 0.1 then goes to y -0.38, which puts its upper edge at -0.28. This must
    // follow the placement, which still needs the old value.
    height -= bounds.Size().y + 0.08f;
  }
}

// A man of each side.
template <Outfit (*Dress)(Side)>
void Pair(Object& root) {
  // The place depends on the side and not on the loop count, so the order of kBothSides doesn't
  // matter: the Finn stands at x 0.5 and the other man at -0.5, one unit apart. Any further side
  // would land on -0.5 as well, inside the second man. Dress is called once per side, so one
  // outfit function serves both uniforms, and it must take just a Side to fit here.
  for (const Side side : kBothSides)
    AddSoldierFigure(root.AddChild("Man", {side == Side::kFinnish ? 0.5f : -0.5f, 0, 0}), Dress(side));
}

// Taking the design as a template argument gives each structure its own plain function, which a
// lesson can name without capturing anything. The design must therefore be an object with static
// storage, not a temporary.
template <const Design& Structure>
void InWinter(Object& root) {
  // The view goes on the root itself and not on a child, so whatever is added beside it, like the
  // pole in Stronghold, needs an object of its own. Passing true fixes the choice of look for both
  // users of this helper, the camp and the log fort.
  root.Add<ModelView>(Structure.LookOf(true));
}

// For subjects that know how to put themselves together. The gun, the tank and the aircraft come
// through here, while plain models go through Rack.
template <const Template& Kind>
void Made(Object& root) {
  // Hands over the root directly, so what appears is decided by the template's own Build and
  // nothing is moved or centred here. Kind is const, so Build has to be callable on a const
  // template.
  Kind.Build(root);
}

// The map lesson needs a structure and a flag in one scene, which none of the templates gives, so
// this one is written out by hand. It still has the void(Object&) form that the lessons expect.
void Stronghold(Object& root) {
  // Reuses the template as an ordinary call. It puts the camp's model on the root, and the pole is
  // then added as a child beneath it.
  InWinter<designs::kFinnishCamp>(root);
  // A separate child keeps the pole's view apart from the camp's on the root. No position is
  // given, so the pole stands wherever AddChild puts a child by default.
  Object& pole = root.AddChild("Pole");
  pole.Add<ModelView>(models::kFlagPole);
  // The flag is attached to the pole and not to the root, so moving the pole later means changing
  // one place. The side is fixed, matching the Finnish camp above.
  AddFlag(pole, Side::kFinnish);
}

// Can't go through Pair, because this outfit is made from a weapon and not from a Side, and one
// man is shown instead of two. The outfits:: qualifier matters: it picks the outfit function and
// not this one of the same name. Both the history lesson and the ski troops lesson use it.
void Skier(Object& root) { AddSoldierFigure(root, outfits::Skier(weapons::kSuomi)); }

// Wraps the call so that the choice of animal is fixed and the signature fits a lesson. The horse
// stands alone on the root, without a rider.
void Horse(Object& root) { AddAnimalFigure(root, Animal::kBayHorse); }

}  // namespace

// The five titles and the five texts run in the same order throughout: English, Russian, Spanish,
// German, Finnish. Adjacent literals join with nothing between them, so each piece carries its own
// trailing space, and only a comma ends a language; losing one would fuse two languages and shift
// those after it. A blank line, written \n\n, separates paragraphs. The text names actual keys and
// mouse buttons, so a change to the controls means editing all five. A const at namespace scope is
// local to its file unless an earlier declaration makes it extern.
const Lesson kGuide{
    "Guide",
    &icons::kInfo,
    Pair<outfits::WinterRifleman>,
    kFacing,
    {"First steps", "Первые шаги", "Primeros pasos", "Erste Schritte", "Ensiaskeleet"},
    {"The left stick walks and the right one looks. At a keyboard use W A S D, and hold the right mouse button to "
     "look; "
     "each button shows its key.\n\nWalk up to a gun, a vehicle or a horse, and its buttons appear.\n\nIf you fall, "
     "you "
     "wake in a field hospital. The battle goes on without you.",
     "Левый джойстик: ходьба, правый: обзор. На клавиатуре W A S D, а для обзора держите правую кнопку мыши; на каждой "
     "кнопке указана клавиша.\n\nПодойдите к орудию, машине или лошади, и появятся их кнопки.\n\nЕсли вас ранят, вы "
     "очнётесь в госпитале. Бой идёт и без вас.",
     "La palanca izquierda camina y la derecha mira. Con teclado usa W A S D y mantén el botón derecho del ratón para "
     "mirar; cada botón indica su tecla.\n\nAcércate a un cañón, un vehículo o un caballo y aparecerán sus "
     "botones.\n\nSi "
     "caes, despiertas en un hospital. La batalla sigue sin ti.",
     "Der linke Stick geht, der rechte schaut. An der Tastatur W A S D, zum Umsehen die rechte Maustaste halten; jeder "
     "Knopf zeigt seine Taste.\n\nTritt an ein Geschütz, Fahrzeug oder Pferd, und seine Knöpfe erscheinen.\n\nFällst "
     "du, "
     "erwachst du im Lazarett. Die Schlacht geht weiter.",
     "Vasen sauva liikuttaa ja oikea kääntää katsetta. Näppäimistöllä W A S D, ja katse kääntyy hiiren oikea painike "
     "pohjassa; painikkeissa näkyy näppäin.\n\nKävele tykin, ajoneuvon tai hevosen luo, niin sen painikkeet tulevat "
     "esiin.\n\nJos kaadut, heräät kenttäsairaalassa. Taistelu jatkuu."}};

// Stronghold supplies the picture, so the flag that the text speaks of is there to see. The text
// states rules of play: a place changes hands when attackers are at its flag and no defender is
// left. If the capture rule or the frame that marks the ordered place changes, all five versions
// need the same edit.
const Lesson kMap{
    "Map",
    &icons::kMap,
    Stronghold,
    kFromAbove,
    {"Map and strongholds", "Карта и опорные пункты", "Mapa y posiciones", "Karte und Stützpunkte",
     "Kartta ja tukikohdat"},
    {"Every flag on the map is a stronghold, and the arrow is you. An amber frame marks the place that your orders "
     "name.\n\nA stronghold changes hands when attackers stand at its flag and no defender is left. It then raises men "
     "for its new owner.\n\nThe bar at the top shows who is winning.",
     "Каждый флаг на карте означает опорный пункт, стрелка означает вас. Жёлтой рамкой отмечена цель приказа.\n\nПункт "
     "переходит из рук в руки, когда у флага стоят атакующие, а защитников нет. Затем он даёт пополнение новому "
     "хозяину.\n\nПолоса вверху показывает, кто побеждает.",
     "Cada bandera del mapa es una posición, y la flecha eres tú. Un marco ámbar señala el lugar de tus "
     "órdenes.\n\nUna "
     "posición cambia de manos cuando hay atacantes junto a su bandera y ningún defensor. Luego da hombres a su nuevo "
     "dueño.\n\nLa barra superior indica quién gana.",
     "Jede Fahne auf der Karte ist ein Stützpunkt, der Pfeil bist du. Ein gelber Rahmen zeigt das Ziel deines "
     "Befehls.\n\nEin Stützpunkt wechselt den Besitzer, wenn Angreifer an der Fahne stehen und kein Verteidiger übrig "
     "ist. Dann stellt er ihm Männer.\n\nDer Balken oben zeigt, wer vorn liegt.",
     "Jokainen kartan lippu on tukikohta, ja nuoli olet sinä. Keltainen kehys osoittaa käskysi kohteen.\n\nTukikohta "
     "vaihtaa omistajaa, kun lipulla on hyökkääjiä eikä yhtään puolustajaa. Sen jälkeen se tuottaa miehiä uudelle "
     "omistajalleen.\n\nYlälaidan palkki kertoo, kumpi on voitolla."}};

// Shows an officer of each side through the same Pair as the guide, with a different outfit
// function as its argument. The text lists the commands to follow, stay and charge first and puts
// line and column later, since rank unlocks them in that order.
const Lesson kOrders{
    "Orders",
    &icons::kOrders,
    Pair<outfits::Officer>,
    kFacing,
    {"Orders and rank", "Приказы и звания", "Órdenes y rango", "Befehle und Rang", "Käskyt ja arvot"},
    {"Headquarters sends written orders. Carry them out, and fight well, to earn experience and promotion.\n\nRank "
     "lets "
     "you lead: call the men near you to follow, stay or charge, and later draw them up in line or column.\n\nNever "
     "fire on your own side. They remember it.",
     "Штаб присылает письменные приказы. Выполняйте их и хорошо сражайтесь, чтобы получить опыт и звание.\n\nЗвание "
     "даёт "
     "право командовать: вести солдат за собой, оставлять на месте, бросать в атаку, а потом и строить.\n\nНе "
     "стреляйте "
     "по своим. Этого не забывают.",
     "El cuartel general envía órdenes escritas. Cúmplelas y lucha bien para ganar experiencia y ascensos.\n\nEl rango "
     "te "
     "permite mandar: que los hombres te sigan, esperen o carguen, y más tarde formarlos en línea o columna.\n\nNo "
     "dispares a los tuyos. No lo olvidan.",
     "Der Stab schickt schriftliche Befehle. Führe sie aus und kämpfe gut, das bringt Erfahrung und "
     "Beförderung.\n\nMit "
     "dem Rang darfst du führen: Männer folgen, halten oder stürmen lassen und später in Linie oder Kolonne "
     "stellen.\n\nSchieße nie auf die Eigenen. Sie merken es sich.",
     "Esikunta lähettää kirjallisia käskyjä. Täytä ne ja taistele hyvin, niin saat kokemusta ja ylennyksiä.\n\nArvo "
     "antaa "
     "oikeuden johtaa: käske miehet seuraamaan, pysymään tai rynnäkköön ja myöhemmin riviin tai jonoon.\n\nÄlä ammu "
     "omia. Se muistetaan."}};

// Names InWinter directly, since one structure is enough here and no flag is needed. The function
// made for the log fort is distinct from the one that Stronghold calls for the camp, though both
// come from the same template.
const Lesson kFortify{
    "Fortify",
    &icons::kBunker,
    InWinter<designs::kLogFort>,
    kFromAbove,
    {"Building", "Строительство", "Construcción", "Bauen", "Linnoittaminen"},
    {"Take the hammer from your tools to open the build menus. Wire, dugouts and bunkers hold ground; camps and "
     "factories bring men and machines.\n\nEverything costs stocks. You find them in houses and warehouses, and some "
     "strongholds yield more each day.",
     "Возьмите молоток из снаряжения, чтобы открыть меню строительства. Проволока, блиндажи и доты держат оборону; "
     "лагеря и заводы дают людей и технику.\n\nНа всё нужны ресурсы. Их находят в домах и на складах, а некоторые "
     "опорные пункты дают их каждый день.",
     "Toma el martillo de tus herramientas para abrir los menús de construcción. Alambradas, refugios y búnkeres "
     "defienden; campamentos y fábricas dan hombres y máquinas.\n\nTodo cuesta recursos. Se hallan en casas y "
     "almacenes, y algunas posiciones rinden más cada día.",
     "Nimm den Hammer aus der Ausrüstung, um die Baumenüs zu öffnen. Draht, Unterstände und Bunker halten das Gelände; "
     "Lager und Fabriken bringen Männer und Maschinen.\n\nAlles kostet Vorräte. Du findest sie in Häusern und "
     "Speichern, "
     "und manche Stützpunkte liefern täglich.",
     "Ota vasara varusteistasi, niin rakennusvalikot aukeavat. Piikkilanka, korsut ja bunkkerit pitävät maaston; "
     "leirit "
     "ja tehtaat tuovat miehiä ja koneita.\n\nKaikki kuluttaa varastoja. Niitä löytyy taloista ja makasiineista, ja "
     "jotkin tukikohdat tuottavat lisää joka päivä."}};

// Shares both its picture and its view numbers with the ski troops lesson in the units course. The
// pair is written out in each place, so adjust both if the skier should look alike in the two. The
// closing remark about weapons from later years covers pieces shown in the weapons course, such as
// the PPSh-41 and the MG 42.
const Lesson kHistory{
    "History",
    &icons::kBook,
    Skier,
    {8, 130},
    {"The Winter War", "Зимняя война", "La Guerra de Invierno", "Der Winterkrieg", "Talvisota"},
    {"The Soviet Union attacked Finland on 30 November 1939. The war lasted 105 days of a very cold winter.\n\nOn the "
     "forest roads, Finnish ski troops cut long columns into pockets, each called a motti, after a stack of firewood. "
     "Peace cost Finland much of Karelia.\n\nThis game takes liberties: many of its weapons came years later.",
     "30 ноября 1939 года СССР напал на Финляндию. Война длилась 105 дней очень холодной зимы.\n\nНа лесных дорогах "
     "финские лыжники рассекали колонны на котлы, «мотти», как называют поленницу. По миру Финляндия потеряла большую "
     "часть Карелии.\n\nИгра вольна с фактами: многое оружие появилось позже.",
     "La Unión Soviética atacó Finlandia el 30 de noviembre de 1939. La guerra duró 105 días de un invierno "
     "durísimo.\n\nEn los bosques, los esquiadores finlandeses partían las columnas en bolsas llamadas motti, como una "
     "pila de leña. La paz costó a Finlandia gran parte de Carelia.\n\nEl juego se toma libertades: muchas armas son "
     "posteriores.",
     "Am 30. November 1939 griff die Sowjetunion Finnland an. Der Krieg dauerte 105 Tage eines sehr kalten "
     "Winters.\n\nAuf den Waldstraßen zerschnitten finnische Skitruppen die Kolonnen in Kessel, Motti genannt, nach "
     "einem "
     "Stapel Brennholz. Der Frieden kostete Finnland einen Großteil Kareliens.\n\nDas Spiel ist frei: Viele Waffen "
     "kamen erst später.",
     "Neuvostoliitto hyökkäsi Suomeen 30. marraskuuta 1939. Sota kesti 105 päivää kovassa pakkasessa.\n\nKorpiteillä "
     "suomalaiset hiihtojoukot pilkkoivat kolonnat moteiksi, jotka saivat nimensä halkopinosta. Rauhassa Suomi menetti "
     "suuren osan Karjalaa.\n\nPeli ottaa vapauksia: moni sen aseista tuli vasta myöhemmin."}};

// A course has its own key, icon and titles, then its lessons. Of the three braces that open the
// list, the third belongs to the first lesson, so a new first entry goes after the second brace,
// and the run of braces at the end has to stay balanced. The pictures all come from Rack with one
// to three models, in top to bottom order: the bayonet hangs under the rifle, and the MP 40 is
// lowest of the submachine guns. The mines take a view of their own in place of kSideOn.
const Course kWeapons{
    "Weapons",
    &icons::kRifle,
    {"Weapons", "Оружие", "Armas", "Waffen", "Aseet"},
    {{{"Rifle",
       &icons::kRifle,
       Rack<models::kRifle, models::kBayonet>,
       kSideOn,
       {"Rifle", "Винтовка", "Fusil", "Gewehr", "Kivääri"},
       {"Hold the trigger to raise it and let go to fire. Aiming and reloading improve with practice. At arm's length, "
        "use the butt or the bayonet.",
        "Держите кнопку, чтобы вскинуть винтовку, и отпустите для выстрела. Меткость и перезарядка растут с опытом. "
        "Вблизи бейте прикладом или штыком.",
        "Mantén el gatillo para encararlo y suelta para disparar. Puntería y recarga mejoran con la práctica. De "
        "cerca, usa la culata o la bayoneta.",
        "Halte den Abzug zum Anlegen und lass los zum Schuss. Zielen und Laden werden mit Übung besser. Auf Armlänge "
        "helfen Kolben und Bajonett.",
        "Pidä liipaisinta nostaaksesi aseen ja vapauta ampuaksesi. Tähtäys ja lataus paranevat harjoittelemalla. "
        "Lähellä käytä perää tai pistintä."}},
      {"SniperRifle",
       &icons::kSniperRifle,
       Rack<models::kSniperRifle>,
       kSideOn,
       {"Sniper rifle", "Снайперская винтовка", "Fusil de precisión", "Scharfschützengewehr", "Tarkkuuskivääri"},
       {"A sniper has it from the start, and others earn it by rank. Bullets take time to fly: lead a moving man.",
        "У снайпера она есть сразу, остальные получают её со званием. Пуле нужно время: берите упреждение.",
        "El tirador lo tiene desde el principio; los demás lo ganan con el rango. La bala tarda: adelanta el tiro.",
        "Der Scharfschütze hat es von Anfang an, andere verdienen es mit dem Rang. Kugeln brauchen Zeit: Halte vor.",
        "Tarkka-ampujalla se on alusta asti, muut ansaitsevat sen ylenemällä. Luoti lentää hetken: ota ennakkoa."}},
      {"SubmachineGuns",
       &icons::kSubmachineGun,
       Rack<models::kSuomi, models::kPpsh41, models::kMp40>,
       kSideOn,
       {"Submachine guns", "Пистолеты-пулемёты", "Subfusiles", "Maschinenpistolen", "Konepistoolit"},
       {"They fire for as long as you hold the trigger, until the magazine is empty. Best among trees and inside a "
        "stronghold.",
        "Стреляют, пока вы держите кнопку и есть патроны в магазине. Хороши в лесу и в опорном пункте.",
        "Disparan mientras mantengas el gatillo, hasta vaciar el cargador. Ideales entre árboles y dentro de una "
        "posición.",
        "Sie feuern, solange du den Abzug hältst, bis das Magazin leer ist. Am besten im Wald und im Stützpunkt.",
        "Ampuvat niin kauan kuin pidät liipaisinta, kunnes lipas on tyhjä. Parhaimmillaan metsässä ja tukikohdassa."}},
      {"MachineGuns",
       &icons::kMachineGun,
       Rack<models::kDp27, models::kMg42>,
       kSideOn,
       {"Machine guns", "Пулемёты", "Ametralladoras", "Maschinengewehre", "Konekiväärit"},
       {"Light ones are carried like a rifle. The heavy ones stand in the field: walk up to one to fire it, or to move "
        "it.",
        "Ручные носят как винтовку. Станковые стоят на позициях: подойдите, чтобы стрелять или перенести.",
        "Las ligeras se llevan como un fusil. Las pesadas están en el campo: acércate para dispararlas o moverlas.",
        "Leichte trägt man wie ein Gewehr. Die schweren stehen im Feld: Tritt heran, um zu feuern oder sie zu "
        "verlegen.",
        "Kevyitä kannetaan kuin kivääriä. Raskaat ovat asemissa: mene luo ampuaksesi tai siirtääksesi."}},
      {"Sidearms",
       &icons::kPistol,
       Rack<models::kRevolver, models::kPistol, models::kFlarePistol>,
       kSideOn,
       {"Pistols", "Пистолеты", "Pistolas", "Pistolen", "Pistoolit"},
       {"An officer fights with pistol and blade, and can parry. The flare pistol calls aircraft to where its flare "
        "falls.",
        "Офицер сражается пистолетом и клинком и может парировать. Ракетница вызывает авиацию туда, куда упадёт "
        "ракета.",
        "Un oficial lucha con pistola y sable, y puede parar golpes. La pistola de bengalas llama a la aviación.",
        "Ein Offizier kämpft mit Pistole und Klinge und kann parieren. Die Leuchtpistole ruft Flieger herbei.",
        "Upseeri taistelee pistoolilla ja terällä ja voi torjua iskuja. Valopistooli kutsuu lentokoneet apuun."}},
      {"Grenades",
       &icons::kGrenade,
       Rack<models::kStickGrenade, models::kRgd33, models::kMolotov>,
       kSideOn,
       {"Grenades", "Гранаты", "Granadas", "Granaten", "Kranaatit"},
       {"Hold the button to wind up and let go to throw. Bottles set fire, and charges are for tanks. A blast spares "
        "nobody near it.",
        "Держите кнопку для замаха и отпустите для броска. Бутылки поджигают, связки нужны против танков. Взрыв не "
        "щадит никого.",
        "Mantén el botón para tomar impulso y suelta para lanzar. Las botellas incendian y las cargas son para "
        "tanques. La explosión no perdona a nadie.",
        "Halte den Knopf zum Ausholen und lass los zum Wurf. Flaschen zünden, Ladungen gelten Panzern. Die Explosion "
        "schont niemanden.",
        "Pidä painiketta ottaaksesi vauhtia ja vapauta heittääksesi. Pullot sytyttävät, kasapanokset ovat vaunuja "
        "varten. Räjähdys ei säästä ketään."}},
      {"AntiTank",
       &icons::kRocket,
       Rack<models::kPanzerschreck, models::kLahtiL39, models::kPtrd41>,
       kSideOn,
       {"Anti-tank weapons", "Противотанковое оружие", "Armas antitanque", "Panzerabwehr", "Panssarintorjunta"},
       {"Rockets are slow and drop fast, so let the tank come close. An anti-tank rifle reaches further, but must be "
        "set down to fire.",
        "Ракеты медленны и быстро снижаются: подпустите танк поближе. Противотанковое ружьё бьёт дальше, но его надо "
        "установить.",
        "Los cohetes son lentos y caen pronto: deja que el tanque se acerque. El fusil antitanque llega más lejos, "
        "pero hay que apoyarlo.",
        "Raketen sind langsam und fallen schnell: Lass den Panzer herankommen. Die Panzerbüchse reicht weiter, muss "
        "aber aufgestellt werden.",
        "Raketit ovat hitaita ja putoavat nopeasti, joten päästä vaunu lähelle. Panssarintorjuntakivääri kantaa "
        "kauemmas, mutta se on laskettava maahan."}},
      {"Mines",
       &icons::kMine,
       Rack<models::kTankMine>,
       {35, 120},
       {"Mines", "Мины", "Minas", "Minen", "Miinat"},
       {"Take one from a supply crate, carry it to where the enemy must pass, and lay it. Then remember where it is.",
        "Возьмите мину из ящика, отнесите туда, где пройдёт противник, и поставьте. Запомните место.",
        "Toma una de una caja, llévala por donde deba pasar el enemigo y colócala. Recuerda dónde está.",
        "Nimm eine aus der Kiste, trage sie dorthin, wo der Feind vorbei muss, und verlege sie. Merk dir die Stelle.",
        "Ota miina laatikosta, vie se vihollisen reitille ja aseta se. Muista paikka."}}}}};

// Laid out like the weapons course and also eight lessons long, but the pictures come from every
// kind of helper: Pair for riflemen and colours, Skier and Horse for one figure, Made for the gun,
// tank and aircraft. The ship goes through Rack with a single model, so its highest point sits at
// the root's y 0 and the hull hangs below, unlike a subject that Made builds on the root. Keep the
// five languages in the order used by the lessons above.
const Course kUnits{
    "Units",
    &icons::kSquad,
    {"Units", "Войска", "Unidades", "Truppen", "Joukot"},
    {{{"Riflemen",
       &icons::kSoldier,
       Pair<outfits::Rifleman>,
       kFacing,
       {"Riflemen", "Стрелки", "Fusileros", "Schützen", "Kiväärimiehet"},
       {"Finns wear grey or white, and Soviets khaki. They march on strongholds, stop to fire, and charge when close.",
        "Финны носят серое или белое, красноармейцы хаки. Они идут на опорные пункты, стреляют с остановок, а вблизи "
        "идут в штыки.",
        "Los finlandeses van de gris o blanco; los soviéticos, de caqui. Marchan a las posiciones, paran para tirar y "
        "cargan de cerca.",
        "Finnen tragen Grau oder Weiß, Sowjets Khaki. Sie marschieren auf Stützpunkte, halten zum Schuss und stürmen "
        "aus der Nähe.",
        "Suomalaiset ovat harmaissa tai valkoisissa, neuvostosotilaat ruskeissa. He marssivat tukikohtiin, pysähtyvät "
        "ampumaan ja rynnäköivät läheltä."}},
      {"SkiTroops",
       &icons::kSkis,
       Skier,
       {8, 130},
       {"Ski troops", "Лыжники", "Esquiadores", "Skitruppen", "Hiihtojoukot"},
       {"Finnish patrols in snow suits, quick on the move and hard to see against the ground.",
        "Финские дозоры в маскхалатах: быстры и почти не видны на снегу.",
        "Patrullas finlandesas de blanco, rápidas y difíciles de ver sobre la nieve.",
        "Finnische Streifen in Schneehemden, schnell und vor dem Schnee kaum zu sehen.",
        "Lumipukuisia partioita, jotka liikkuvat nopeasti ja erottuvat huonosti hangesta."}},
      {"Colours",
       &icons::kFlag,
       Pair<outfits::FlagBearer>,
       kFacing,
       {"Officers and colours", "Офицеры и знамёна", "Oficiales y banderas", "Offiziere und Fahnen",
        "Upseerit ja liput"},
       {"Officers lead formations, which march behind their colours. Bringing down an enemy officer counts for more "
        "than a private.",
        "Офицеры ведут строй, идущий за знаменем. Вражеский офицер ценится выше рядового.",
        "Los oficiales dirigen formaciones que marchan tras su bandera. Abatir a un oficial enemigo vale más que a un "
        "soldado.",
        "Offiziere führen Verbände, die hinter ihrer Fahne marschieren. Ein feindlicher Offizier zählt mehr als ein "
        "Schütze.",
        "Upseerit johtavat lippunsa perässä marssivia muodostelmia. Vihollisupseerista saa enemmän kuin "
        "sotamiehestä."}},
      {"Cavalry",
       &icons::kHorse,
       Horse,
       {8, 115},
       {"Cavalry", "Кавалерия", "Caballería", "Kavallerie", "Ratsuväki"},
       {"Riders close quickly with pistol and saber. A horse without a rider is yours to mount.",
        "Всадники быстро сближаются, у них пистолет и шашка. На свободную лошадь можно сесть.",
        "Los jinetes se acercan deprisa con pistola y sable. Puedes montar cualquier caballo libre.",
        "Reiter sind schnell heran, mit Pistole und Säbel. Ein Pferd ohne Reiter kannst du besteigen.",
        "Ratsumiehet ehtivät nopeasti lähelle pistooleineen ja sapeleineen. Vapaan hevosen selkään voit nousta."}},
      {"Guns",
       &icons::kCannon,
       Made<templates::kLeFH18>,
       kFromAbove,
       {"Artillery", "Артиллерия", "Artillería", "Artillerie", "Tykistö"},
       {"Guns fire flat and mortars high. Lay one yourself with the stick, or call men to crew it. Shells dig craters "
        "and fell trees.",
        "Пушки бьют настильно, миномёты навесом. Наводите сами джойстиком или поставьте расчёт. Снаряды роют воронки и "
        "валят деревья.",
        "Los cañones tiran raso y los morteros alto. Apunta tú con la palanca o pon una dotación. Los obuses abren "
        "cráteres y derriban árboles.",
        "Kanonen schießen flach, Werfer steil. Richte selbst mit dem Stick oder setze eine Bedienung ein. Granaten "
        "reißen Trichter und fällen Bäume.",
        "Tykit ampuvat suoraan ja heittimet kaarella. Suuntaa itse sauvalla tai määrää miehistö. Kranaatit tekevät "
        "kuoppia ja kaatavat puita."}},
      {"Tanks",
       &icons::kTank,
       Made<templates::kT28FIN>,
       kFromAbove,
       {"Tanks", "Танки", "Tanques", "Panzer", "Panssarivaunut"},
       {"The left stick drives and the right one turns the turret. Bullets do little to armour: use guns, rockets, "
        "charges or mines.",
        "Левый джойстик ведёт машину, правый вращает башню. Пули броне не страшны: нужны пушки, ракеты, связки или "
        "мины.",
        "La palanca izquierda conduce y la derecha gira la torreta. Las balas poco hacen al blindaje: usa cañones, "
        "cohetes, cargas o minas.",
        "Der linke Stick fährt, der rechte dreht den Turm. Kugeln schaden der Panzerung kaum: Nimm Geschütze, Raketen, "
        "Ladungen oder Minen.",
        "Vasen sauva ajaa ja oikea kääntää tornia. Luodit eivät panssariin pure: käytä tykkejä, raketteja, "
        "kasapanoksia tai miinoja."}},
      {"Aircraft",
       &icons::kAirplane,
       Made<templates::kI16Parked>,
       kFromAbove,
       {"Aircraft", "Авиация", "Aviones", "Flugzeuge", "Lentokoneet"},
       {"Open the throttle, gather speed on open ground and pull up gently. Fighters carry guns, and bombers a heavy "
        "load. Land slowly.",
        "Дайте газ, разгонитесь на открытом месте и плавно взлетайте. У истребителей пулемёты, у "
        "бомбардировщиков бомбы. Садитесь медленно.",
        "Acelera, gana velocidad en campo abierto y sube con suavidad. Los cazas llevan ametralladoras; los "
        "bombarderos, bombas. Aterriza despacio.",
        "Gib Gas, nimm auf freiem Feld Fahrt auf und zieh sanft hoch. Jäger haben Bordwaffen, Bomber schwere "
        "Last. Lande langsam.",
        "Avaa kaasu, kiihdytä aukealla ja nosta varovasti. Hävittäjissä on konekiväärit, pommikoneissa raskas "
        "kuorma. Laskeudu hitaasti."}},
      {"Ships",
       &icons::kShip,
       Rack<models::kFinnishPaddleGunboat>,
       kFromAbove,
       {"Ships", "Корабли", "Barcos", "Schiffe", "Laivat"},
       {"Two flotillas fight for the lake of Tolvajarvi. Board a ship at the quay to steer it, man its guns or land "
        "marines.",
        "Две флотилии сражаются за озеро Толваярви. Поднимитесь на борт у причала, чтобы править, стрелять или "
        "высадить десант.",
        "Dos flotillas se disputan el lago de Tolvajarvi. Sube a un barco en el muelle para gobernarlo, disparar o "
        "desembarcar tropas.",
        "Zwei Flottillen kämpfen um den See von Tolvajarvi. Geh am Kai an Bord, um zu steuern, zu feuern oder Truppen "
        "zu landen.",
        "Kaksi laivuetta taistelee Tolvajärvestä. Nouse laiturilta laivaan ohjataksesi, ampuaksesi tai laskeaksesi "
        "joukkoja maihin."}}}}};

}  // namespace motti::lessons
