// The generated scale-1 demo end to end: the database opens through the program's functions,
// the catalogue statements return its rows, every system's package parses in the device
// simulator and holds only what the catalogue describes, and the file lists name real files.
#include "catalogo_demo.h"
#include "cenario.h"
#include "database/catalogo_sessao.h"
#include "database/catalogo_sistema.h"
#include "database/catalogo_textos.h"
#include "demo_gerado_fixture.h"
#include "device/protocol/crc64.h"
#include "pacote_demo.h"

#include "json/json_form.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <gtest/gtest.h>
#include <set>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Reads the named field of every row as text, then rewinds to the first row, so the caller can
// still read that row's other fields after listing the column.
QStringList Coluna(TQuery& query, const QString& nome) {
    QStringList valores;
    for (query.First(); !query.Eof(); query.Next())
        valores << query.FieldByName(nome).AsString();
    // Without this rewind the query would stay at Eof; the selection test reads the first group's
    // and the first model's ids right after listing their names.
    query.First();
    return valores;
}

TEST_F(DemoGeradoTest, DatabaseOpensWithItsCatalogueAndVersion) {
    EXPECT_TRUE(CatalogoPresente(&dm));
    EXPECT_EQ(VersaoBancoDados(dm), "30/11/2026 08:00:00");
    // The generator's own fault count must equal the rows the program sees in FALHAS.
    EXPECT_EQ(resumo.Falhas,
              dm.Search("SELECT COUNT(*) AS N FROM FALHAS")->FieldByName("N").AsInteger());
    EXPECT_GT(resumo.Falhas, 10'000);
}

TEST_F(DemoGeradoTest, SelectionListsLeadFromMakeToSystem) {
    // The make list is filtered by the category icon in opcoes: light vehicles list FIAT but not
    // SCANIA, diesel lists SCANIA. The icon is set back to icon_auto because the rest of the test
    // walks the light-vehicle lists.
    opcoes.IconeCategoria = QStringLiteral("icon_auto");
    const auto leves = ListaMontadoras(dm, opcoes, QString());
    const auto nomesLeves = Coluna(*leves, QStringLiteral("NOME_MONTADORA_PT"));
    EXPECT_TRUE(nomesLeves.contains("FIAT"));
    EXPECT_FALSE(nomesLeves.contains("GENÉRICO")); // the generic entry never shows as a make
    EXPECT_FALSE(nomesLeves.contains("SCANIA"));
    opcoes.IconeCategoria = QStringLiteral("icon_diesel");
    EXPECT_TRUE(
        Coluna(*ListaMontadoras(dm, opcoes, QString()), "NOME_MONTADORA_PT").contains("SCANIA"));
    opcoes.IconeCategoria = QStringLiteral("icon_auto");

    // The filter text "FIA" must narrow the makes to the one row whose id drives the group list.
    const auto fiat = ListaMontadoras(dm, opcoes, QStringLiteral("FIA"));
    ASSERT_EQ(fiat->RecordCount(), 1);
    const auto grupos =
        ListaGruposModelos(dm, opcoes, fiat->FieldByName("ID_MONTADORA").AsInteger(), QString());
    EXPECT_EQ(Coluna(*grupos, "NOME_GRUPO_MODELO_PT"), QStringList({"PALIO", "STRADA", "UNO"}));
    const auto modelos =
        ListaModelos(dm, opcoes, grupos->FieldByName("ID_GRUPO_MODELO").AsInteger(), QString());
    EXPECT_EQ(Coluna(*modelos, "NOME_MODELO_PT"), QStringList({"1.0 FIRE", "1.4 EVO", "1.6 16V"}));
    const qint64 modelo = modelos->FieldByName("ID_MODELO").AsInteger();
    const auto categorias = ListaCategorias(dm, opcoes, modelo, QString());
    ASSERT_FALSE(categorias->IsEmpty());
    EXPECT_TRUE(Coluna(*categorias, "ID_SIGLA").contains("IJ"));
    const auto injecoes = ListaSistemas(dm, opcoes, modelo, QStringLiteral("IJ"), QString());
    ASSERT_FALSE(injecoes->IsEmpty());
    for (const auto& nome : Coluna(*injecoes, "NOME_SISTEMA"))
        EXPECT_TRUE(nome.startsWith("INJEÇÃO ELETRÔNICA")) << nome.toStdString();
    EXPECT_GE(ListaTodosSistemas(dm, opcoes, modelo)->RecordCount(), injecoes->RecordCount());

    // The model search matches words across group and model, so "palio 1.6" finds the composite
    // name PALIO 1.6 16V.
    const auto porModelo = BuscaPorModelo(dm, opcoes, QStringLiteral("palio 1.6"));
    EXPECT_EQ(Coluna(*porModelo, "NOME_COMPOSTO"), QStringList{"PALIO 1.6 16V"});
    const auto porSistema = BuscaPorSistema(dm, opcoes, QStringLiteral("ME7"), TPosicaoBusca{});
    EXPECT_FALSE(porSistema->IsEmpty());
}

TEST_F(DemoGeradoTest, GenericObdEntryHasItsAdapterAndSaeFaults) {
    const auto adaptadores = AdaptadoresSistema(dm, ModeloGenerico, SistemaGenerico);
    ASSERT_EQ(adaptadores.size(), 1u);
    EXPECT_EQ(adaptadores[0].Id, AdaptadorObdII);
    EXPECT_EQ(adaptadores[0].Nome, "OBDII (SAE J1962)");
    EXPECT_EQ(ProgramacaoAdaptador(dm, AdaptadorObdII).ProgV3, "0X0000000000");

    TGruposAssociacao grupos;
    ASSERT_TRUE(GruposAssociacao(dm, opcoes, ModeloGenerico, SistemaGenerico, grupos));
    const auto falhas = FalhasDoSistema(dm, opcoes, grupos.GrupoFalhas, grupos.GrupoFalhasGen);
    const auto p0300 = std::find_if(falhas.begin(), falhas.end(),
                                    [](const auto& f) { return f.FalhaPC == "P0300"; });
    ASSERT_NE(p0300, falhas.end());
    EXPECT_EQ(p0300->Descricao, "Falha de combustão aleatória ou múltipla detectada");
    // The scanner id is the code's digits read as hexadecimal: P0300 gives 0x0300.
    EXPECT_EQ(p0300->ScannerID, 0x0300u);
    EXPECT_FALSE(ParametrosGraficoDoSistema(dm, opcoes, ModeloGenerico, SistemaGenerico).empty());
}

// What the diagnosis screens will look up for each thing the simulated vehicle reports.
TEST_F(DemoGeradoTest, EveryPackageParsesAndHoldsOnlyCatalogueContent) {
    const TTextosDemo textos = LeTextosDemo(QStringLiteral(TRAVENIX_DEMO_TEXTOS));
    const TCatalogoDemo catalogo(textos, 1);
    // zinfocrc.json pairs each package file name with its CRC-64 as decimal text; a name missing
    // from the list maps to an empty string and fails the comparison below.
    const auto lista = QJsonDocument::fromJson(Le(Dados() + "zips/zinfocrc.json")).object();
    std::map<QString, QString> crcs;
    for (const auto& item : ItensListaJson(lista))
        crcs[item[QStringLiteral("arquivo")].toString()] = item[QStringLiteral("crc")].toString();

    int calados = 0, semFalhas = 0, comFalhas = 0;
    // Faults sent per frame kind: generic, known, reserved, new, new extended, generic reserved.
    std::array<int, 6> tipos{};
    // Each package is read back, checked against its listed CRC, parsed into a scenario and
    // compared with what the catalogue offers for the system's first model.
    for (const auto& sistema : catalogo.Sistemas()) {
        SCOPED_TRACE(sistema.ArquivoScript().toStdString());
        const QByteArray bytes = Le(Dados() + "zips/" + sistema.ArquivoScript());
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(crcs[sistema.ArquivoScript()], QString::number(Crc64(bytes)));
        const TCenario cenario = LeCenario(bytes);
        EXPECT_EQ(cenario.Sistema, sistema.ID);

        const qint64 modelo = PrimeiroModeloDe(sistema.ID);
        TGruposAssociacao grupos;
        ASSERT_TRUE(GruposAssociacao(dm, opcoes, modelo, sistema.ID, grupos));
        const auto falhas = FalhasDoSistema(dm, opcoes, grupos.GrupoFalhas, grupos.GrupoFalhasGen);
        std::set<quint64> scanners;
        std::set<QString> hexas;
        for (const auto& f : falhas) {
            scanners.insert(f.ScannerID);
            hexas.insert(f.CodHexa);
            EXPECT_FALSE(f.Descricao.isEmpty()) << f.FalhaPC.toStdString();
        }
        for (const auto& falha : cenario.Falhas) {
            using T = TFalhaCenario::TTipo;
            // The first code byte, taken unsigned so that bytes above 0x7F do not turn negative in
            // the arithmetic below.
            const quint8 codigo = quint8(falha.Codigo[0]);
            if (falha.Tipo == T::Generico) {
                // Bit 0 of the status marks a generic fault reserved and counts it in the last
                // slot; the upper nibble, Status >> 4, is the status whose title is looked up.
                ++tipos[falha.Status & 1 ? 5 : 0];
                // A code the device marks reserved is not looked up.
                EXPECT_TRUE(falha.Status & 1 || scanners.count(codigo + falha.Pagina * 256u));
                EXPECT_FALSE(TituloStatusFalha(dm, opcoes, falha.Status >> 4).isEmpty());
            } else if (falha.Tipo == T::Conhecido) {
                ++tipos[1];
                // Known faults use only the low seven bits of the byte plus 128 per page: byte
                // 0x85 on page 2 gives 5 + 256 = 261.
                EXPECT_TRUE(scanners.count(codigo % 128u + falha.Pagina * 128u));
            } else if (falha.Tipo == T::Reservado) {
                ++tipos[2];
                EXPECT_EQ(falha.Codigo.size(), 2);
            } else {
                ++tipos[falha.Tipo == T::Novo ? 3 : 4];
                // New faults are matched by their code in uppercase hex without leading zeros:
                // bytes 00 1A 2B give "001A2B", then "1A2B", as CodHexa holds it.
                QString hexa = QString::fromLatin1(falha.Codigo.toHex().toUpper());
                while (hexa.startsWith(u'0'))
                    hexa.remove(0, 1);
                EXPECT_TRUE(hexas.count(hexa)) << hexa.toStdString();
                EXPECT_FALSE(TituloStatusFalha(dm, opcoes, falha.Status).isEmpty());
            }
            // The additional-message bytes form a big-endian number: 01 02 gives 258. Zero means
            // the fault carries no message, so no title is required.
            int msg = 0;
            for (const char byte : falha.Msg)
                msg = msg << 8 | quint8(byte);
            EXPECT_TRUE(msg == 0 || !TituloMensagemAdicionalFalha(dm, opcoes, msg).isEmpty());
        }
        (cenario.Falhas.isEmpty() ? semFalhas : comFalhas)++;
        calados += cenario.UceResponde ? 0 : 1;

        // The package must carry exactly the union of the catalogue's plain and graph parameters,
        // neither fewer nor extra.
        std::set<qint64> parametros;
        for (const auto& p : ParametrosDoSistema(dm, opcoes, modelo, sistema.ID))
            parametros.insert(p.ID);
        for (const auto& p : ParametrosGraficoDoSistema(dm, opcoes, modelo, sistema.ID))
            parametros.insert(p.ID);
        std::set<qint64> noPacote;
        for (const auto& p : cenario.Parametros) {
            noPacote.insert(p.ID);
            // Parameters in format 0x8F carry a status id as their value, and that id must resolve
            // to a real title rather than the not-found text.
            if (p.Formato == 0x8F) {
                EXPECT_NE(StatusParametro(dm, opcoes, static_cast<qint64>(p.Sinal.Valor)).Titulo,
                          "Status não localizado");
            }
        }
        EXPECT_EQ(noPacote, parametros);

        const auto ids = [](const auto& itens) {
            std::set<qint64> s;
            for (const auto& item : itens)
                s.insert(item.ID);
            return s;
        };
        // Actuators and adjustments are compared as id sets, so order and repeats do not matter.
        EXPECT_EQ(ids(cenario.Atuadores), ids(AtuadoresDoGrupo(dm, opcoes, grupos.GrupoAtuadores)));
        EXPECT_EQ(ids(cenario.Ajustes), ids(AjustesDoGrupo(dm, opcoes, grupos.GrupoAjustes)));

        std::set<QString> perguntas, respostas;
        for (const auto& info : InfosSolicitadas(dm, opcoes, modelo, sistema.ID))
            perguntas.insert(ComandoInfo(static_cast<int>(info.Codigo)));
        for (const auto& info : cenario.Informacoes)
            respostas.insert(QStringLiteral("%1").arg(info.Comando, 2, 16, QChar(u'0')).toUpper());
        EXPECT_EQ(perguntas, respostas);
    }
    // Some systems stay silent, some hold no faults, most hold some.
    EXPECT_GT(calados, 0);
    EXPECT_GT(semFalhas, 0);
    // More systems with faults than without, on top of both kinds being present.
    EXPECT_GT(comFalhas, semFalhas);
    for (const int n : tipos)
        EXPECT_GT(n, 0) << "every fault frame kind is sent by some system";
}

// travenix_lista_filecrc.json lists, per table, the SQL files that fill it; each must exist
// unzipped with a matching CRC-64, and have a zip of the same base name.
TEST_F(DemoGeradoTest, DatabaseFileListNamesTheSqlFilesAndTheirZips) {
    const auto lista =
        QJsonDocument::fromJson(Le(Dados() + "travenix_lista_filecrc.json")).object();
    int arquivos = 0;
    for (const auto& tabela : ItensListaJson(lista)) {
        // The table names in the list are compared in uppercase, the form the database holds.
        EXPECT_TRUE(dm.TableExists(tabela[QStringLiteral("nomeTabela")].toString().toUpper()));
        for (const auto& arquivo : ItensListaJson(tabela[QStringLiteral("listaFiles")])) {
            const QString nome = arquivo[QStringLiteral("fileName")].toString();
            const QByteArray sql = Le(Dados() + "unzip/" + nome);
            ASSERT_FALSE(sql.isEmpty()) << nome.toStdString();
            EXPECT_EQ(arquivo[QStringLiteral("fileCRC")].toString(), QString::number(Crc64(sql)));
            // chopped(4) drops the four-character extension, so a.sql must sit beside a.zip in the
            // files folder.
            EXPECT_TRUE(QFile::exists(Dados() + nome.chopped(4) + ".zip"));
            // One complete statement per line: the import joins lines without separators.
            for (const auto& linha : sql.split('\n'))
                EXPECT_TRUE(linha.isEmpty() || linha.endsWith(';'));
            ++arquivos;
        }
    }
    // Every SQL file the generator reported writing appears exactly once in the list.
    EXPECT_EQ(arquivos, resumo.ArquivosSql);
    EXPECT_TRUE(QFile::exists(Dados() + "zips/00700_app.zip"));
    EXPECT_TRUE(QFile::exists(Dados() + "zips/zfirmwarecrc.json"));
}

} // namespace
