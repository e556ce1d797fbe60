#pragma once

#include "catalogo_demo.h"
#include "tabelas_demo.h"

#include <QString>
#include <QStringList>
#include <vector>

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
    int Imagens = 0;
};

// What the file server offers of one catalogue, as written.
struct TCatalogoPublicado {
    std::vector<TTabelaSql> Tabelas;
    QStringList ZipsPacotes; // below "zips/"
    TResumoDemo Resumo;
};

// Where the generic OBD package for V3 devices lies below the catalogue address.
inline constexpr char ZipAppV3[] = "v3/00700_app.zip";

// Writes what the file server offers of the catalogue into pastaCatalogo (the folder the
// catalogue address names, ending in "/"):
// - "conf.json", the table description;
// - the database zips TABLE_nnn.zip, each holding its one SQL file TABLE_nnn.sql, and the
//   database file list "travenix_lista_filecrc.json" (each file's CRC the CRC-64 of its SQL
//   file, in decimal);
// - in "zips/" one zip per script package (named as the package list names them), the package list
//   "zinfocrc.json" and an empty firmware list "zfirmwarecrc.json";
// - ZipAppV3, the generic package as "00700.app";
// - the pictures the database names: "localizacao/LOC_GEN_<V>.png" for every connector
//   location V other than "0", "+" and "--", "adaptadores/<file>" for every adapter picture
//   and the fixed "adaptadores/OBD.png".
// The SQL files are written into pastaSql (ending in "/") and zipped from there. Pictures are
// drawn, so a QGuiApplication must exist. Throws Falha.
TCatalogoPublicado GravaCatalogoPublicado(const TCatalogoDemo& catalogo,
                                          const QString& pastaCatalogo, const QString& pastaSql);

// Writes the maker's file server tree of one catalogue version under pasta + "/travenix/"
// (emptied first):
// the catalogue address "travenix/files/" (GravaCatalogoPublicado; no database and no unpacked
// file: the server offers zips and lists only) with the shipped dictionary as
// "dicionarios.zip", and the program-files address "travenix/exe/" holding only the version
// manifest "update_travenix.json" at this build's version. Needs a QGuiApplication; throws
// Falha.
TResumoDemo PublicaDemo(const QString& pasta, const QString& pastaTextos, int escala, int versao);

} // namespace travenix
