/*
 * Holds one fixed table of the eight fronts, each an emblem and a description in five languages,
 * from which the transfer menu of each side draws its pictures.
 */
#include "content/campaign/fronts.h"

namespace motti {

// Entry i describes start sector i + 1, so the two flotillas on the lake, at index 5, are sector
// 6. Moving a row gives a sector the wrong picture. The size is fixed at eight: with a row missing
// the table would still compile, but its last emblem would be null, and AddTransferMenu
// dereferences it.
const std::array<Front, 8>& Fronts() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and both menus read the same table.
  static const std::array<Front, 8> fronts{{
      {&icons::kBunker,
       {"Bunkers, wire and heavy guns on the main line.", "Доты, проволока и тяжёлые орудия главной линии.",
        "Búnkeres, alambradas y cañones pesados en la línea principal.",
        "Bunker, Draht und schwere Geschütze an der Hauptlinie.",
        "Korsuja, piikkilankaa ja raskaita tykkejä pääasemassa."}},
      {&icons::kTrain,
       {"The railway, and the villages along it.", "Железная дорога и деревни вдоль неё.",
        "El ferrocarril y las aldeas que lo bordean.", "Die Bahnlinie und die Dörfer an ihr.",
        "Rautatie ja sen varren kylät."}},
      {&icons::kCrop,
       {"Farms and sawmills behind the line.", "Хутора и лесопилки за линией фронта.",
        "Granjas y aserraderos tras la línea.", "Höfe und Sägewerke hinter der Linie.",
        "Maatiloja ja sahoja linjan takana."}},
      {&icons::kFactory,
       {"Depots, works and the airfields.", "Склады, заводы и аэродромы.", "Depósitos, fábricas y aeródromos.",
        "Depots, Werke und die Flugplätze.", "Varikkoja, tehtaita ja lentokentät."}},
      {&icons::kSkis,
       {"A column stalled on one road through deep forest.", "Колонна, застрявшая на лесной дороге.",
        "Una columna detenida en un camino del bosque.", "Eine Kolonne steckt auf einer Waldstraße fest.",
        "Kolonna on juuttunut korpitielle."}},
      {&icons::kShip,
       {"Ridges and two flotillas on an open lake.", "Гряды и две флотилии на открытом озере.",
        "Crestas y dos flotillas en un lago abierto.", "Höhenrücken und zwei Flottillen auf offenem See.",
        "Harjuja ja kaksi laivuetta avoimella järvellä."}},
      {&icons::kAirplane,
       {"Two airfields across wide country.", "Два аэродрома среди широких просторов.",
        "Dos aeródromos en campo abierto.", "Zwei Flugplätze in weitem Land.", "Kaksi lentokenttää laajalla maalla."}},
      {&icons::kTank,
       {"A tank battle on open ground by the station.", "Танковый бой в поле у станции.",
        "Una batalla de tanques junto a la estación.", "Eine Panzerschlacht am Bahnhof.",
        "Panssaritaistelu aseman aukealla."}},
  }};
  return fronts;
}

}  // namespace motti
