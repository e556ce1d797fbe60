#pragma once

#include <QString>

namespace travenix {

// What a generation produced.
struct TResumoDemo {
    int Montadoras = 0, Modelos = 0, Sistemas = 0, Associacoes = 0;
    qint64 Falhas = 0;
    int ArquivosSql = 0;
    qint64 BytesSql = 0;
    qint64 BytesBanco = 0;
    int Pacotes = 0;
    qint64 BytesPacotes = 0;
};

// Writes the demo catalogue under pastaSaida + "/files/" (emptied first), in the shape the
// file server delivers and the program keeps:
// - "conf.json", the table description, and "Travenix.s3db", built from it by the data module
//   and filled with the SQL files through the import's batches, one transaction per table;
// - the SQL files (unzip/TABLE_nnn.sql) with their zips (TABLE_nnn.zip) and the database file
//   list "travenix_lista_filecrc.json" (with the same list as installed,
//   "travenix_lista_filecrc_atual.json");
// - the script packages (zips/00123.flx, the generic zips/00700.v4) with their zips and the
//   package list "zips/zinfocrc.json", an empty firmware list "zips/zfirmwarecrc.json", and
//   the generic package for V3 devices, "v3/00700_app.zip".
// pastaTextos holds the hand-written texts; escala multiplies makes, models and fault groups.
TResumoDemo GeraDemo(const QString& pastaSaida, const QString& pastaTextos, int escala);

} // namespace travenix
