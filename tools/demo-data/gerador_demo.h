#pragma once

#include "publicacao_demo.h"

#include <QString>

namespace travenix {

// Writes the demo catalogue under pastaSaida + "/files/" (emptied first) as the program keeps
// it after a complete update from the published catalogue of the same version
// (GravaCatalogoPublicado): the same "conf.json", lists, zips and pictures, and installed from
// them
// - the SQL files in "unzip/", the same bytes the database zips hold;
// - "Travenix.s3db", built from "conf.json" by the data module and filled with the SQL files
//   through the import's batches, one transaction per table;
// - "travenix_lista_filecrc_atual.json", the database list as installed (the same list);
// - the script packages unpacked in "zips/" next to their zips, and the generic package for
//   V3 devices as "zips/00700_app.zip".
// pastaTextos holds the hand-written texts; escala multiplies makes, models and fault groups;
// versao picks the catalogue version (TVersaoDemo). Pictures are drawn, so a QGuiApplication
// must exist. Throws Falha.
TResumoDemo GeraDemo(const QString& pastaSaida, const QString& pastaTextos, int escala,
                     int versao = 1);

} // namespace travenix
