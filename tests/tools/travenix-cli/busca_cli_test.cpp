// travenix-cli autosearch: the automatic system search against tarvik-sim on a pty, over the
// demo catalogue's models.
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "diagnostico_cli_teste.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

using namespace travenix;
using namespace travenix::teste;

namespace {

struct CasoBusca {
    const char* Nome;
    QStringList Argumentos;
    // The scripts the device holds.
    QList<int> NoDispositivo;
    // Systems whose package is missing from the base folder: their script check fails.
    QList<int> SemPacote;
    int Codigo;
    // Lines in this order (others may come between).
    QStringList Linhas;
    // Lines that must not appear.
    QStringList Ausentes;
    // The start of stderr; empty: nothing there.
    QString Erro;
    // The stored list: every candidate and whether it answered; empty: no file.
    QMap<int, bool> Arquivo;
};

void PrintTo(const CasoBusca& caso, std::ostream* os) {
    *os << caso.Nome;
}

class BuscaCli : public DiagnosticoCli, public ::testing::WithParamInterface<CasoBusca> {
protected:
    // The candidates of the stored search and whether each answered.
    QMap<int, bool> Gravado() const {
        const QJsonObject raiz =
            QJsonDocument::fromJson(
                LeBytes(FBase.filePath(QStringLiteral("files/") + ArquivoBuscaAutomatica)))
                .object();
        QMap<int, bool> candidatos;
        const QJsonArray itens = raiz[QStringLiteral("items")].toArray();
        for (qsizetype i = 0; i < raiz[QStringLiteral("listHelper")][0].toInt(); ++i)
            candidatos.insert(itens[i][QStringLiteral("sistemaID")].toInt(),
                              itens[i][QStringLiteral("comunicou")].toBool());
        return candidatos;
    }
};

TEST_P(BuscaCli, SearchesAsTheScreenDoes) {
    const CasoBusca& caso = GetParam();
    QStringList scripts;
    for (const int sistema : caso.NoDispositivo)
        scripts << Script(sistema);
    Dispositivo(scripts);
    QDir zips(FBase.filePath(QStringLiteral("files/zips")));
    for (const int sistema : caso.SemPacote)
        for (const QString& zip :
             zips.entryList({QStringLiteral("%1_flx_*.zip").arg(sistema, 5, 10, QChar(u'0'))}))
            ASSERT_TRUE(zips.remove(zip));

    const ResultadoCli r =
        Roda(QStringList{QStringLiteral("--port"), FLink, QStringLiteral("autosearch"),
                         QStringLiteral("--base"), FBase.path()} +
             caso.Argumentos);
    EXPECT_EQ(r.Codigo, caso.Codigo) << r.Erros << r.Saida;
    if (caso.Erro.isEmpty())
        EXPECT_EQ(r.Erros, QString()) << r.Saida;
    else
        EXPECT_TRUE(r.Erros.startsWith(caso.Erro)) << r.Erros;
    const QStringList fases = Fases(r.Saida);
    EmOrdem(fases, caso.Linhas);
    for (const QString& ausente : caso.Ausentes)
        EXPECT_FALSE(fases.contains(ausente)) << ausente.toStdString() << "\n"
                                              << r.Saida.toStdString();
    EXPECT_EQ(Gravado(), caso.Arquivo);
}

const QString Ok1005 = QStringLiteral("row 1005 CODE (2010 > 2018): Comunicação OK - Total de "
                                      "falhas (1) [ok]");

// Model 2001 has six systems, three on the plain OBD adapter: 1005 (one fault), then 1000
// and 1006. Model 2000's category AC is system 1007 alone, which has three faults and whose
// device message the search answers itself. Model 2060 is a truck: no OBD adapter.
INSTANTIATE_TEST_SUITE_P(
    Tabela, BuscaCli,
    ::testing::Values(
        CasoBusca{"ModelKeepsTheSystemsThatAnswered",
                  {"--model", "2001"},
                  {1005},
                  {1000, 1006},
                  0,
                  {"candidates 6, on the OBD adapter 3", "vehicle CHEVROLET ONIX 1.4 LTZ",
                   "row 1005 CODE (2010 > 2018):",
                   "row 1005 CODE (2010 > 2018): Iniciando o "
                   "sistema...",
                   Ok1005,
                   "row 1000 MAGNETI MARELLI IAW 4AF (2005 > 2008): Arquivo do sistema inválido "
                   "(CRC) [nok]",
                   "row 1006 DUALOGIC (2011 > 2014): Arquivo do sistema inválido (CRC) [nok]",
                   "end Fim da busca automática", "answered 1005 CODE (2010 > 2018): 1 faults"},
                  {},
                  {},
                  {{1000, false},
                   {1002, false},
                   {1003, false},
                   {1005, true},
                   {1006, false},
                   {1008, false}}},
        CasoBusca{"CategoryOnly",
                  {"--model", "2000", "--category", "ac"},
                  {1007},
                  {},
                  0,
                  {"candidates 1, on the OBD adapter 1",
                   "row 1007 AR CONDICIONADO DIGITAL (2005 > 2009): Comunicação OK - Total de "
                   "falhas (3) [ok]",
                   "end Fim da busca automática",
                   "answered 1007 AR CONDICIONADO DIGITAL (2005 > 2009): 3 faults"},
                  {},
                  {},
                  {{1007, true}}},
        // Honoured when the search next goes to a step: the first system is left at once.
        CasoBusca{"StopAfterASecond",
                  {"--model", "2001", "--stop-after", "1"},
                  {1005},
                  {},
                  1,
                  {"row 1005 CODE (2010 > 2018):", "stop", "end Fim da busca automática"},
                  {Ok1005, "row 1000 MAGNETI MARELLI IAW 4AF (2005 > 2008):"},
                  "travenix-cli: NenhumSistemaComunicou",
                  {{1000, false},
                   {1002, false},
                   {1003, false},
                   {1005, false},
                   {1006, false},
                   {1008, false}}},
        CasoBusca{"NoSystemOnTheObdAdapter",
                  {"--model", "2060"},
                  {},
                  {},
                  1,
                  {},
                  {"end Fim da busca automática"},
                  "travenix-cli: NenhumSistemaAdapOBDII",
                  {}},
        CasoBusca{"UnknownCategory",
                  {"--model", "2001", "--category", "ZZ"},
                  {},
                  {},
                  2,
                  {},
                  {},
                  "travenix-cli: model 2001 has no category ZZ; it has ",
                  {}},
        CasoBusca{"UnknownModel",
                  {"--model", "65000"},
                  {},
                  {},
                  2,
                  {},
                  {},
                  "travenix-cli: the catalogue has no model 65000\n",
                  {}}),
    [](const ::testing::TestParamInfo<CasoBusca>& p) { return p.param.Nome; });

} // namespace
