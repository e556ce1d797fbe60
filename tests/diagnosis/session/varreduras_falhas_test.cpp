// The scans of a diagnosis's faults: the comparison across erases, and their file beside the
// history (round trip, only the records the history keeps, a damaged file).
#include "diagnosis/session/lista_diagnosticos.h"
#include "diagnosis/session/varreduras_falhas.h"
#include "historico_teste.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"

#include "json/json_lib.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Description and status follow from the code and the message is empty; the state esSimples gets
// no mark from Resumo.
TFalhaVarredura Falha(const QString& codigo) {
    return {codigo,
            QStringLiteral("descrição ") + codigo,
            QStringLiteral("presente"),
            {},
            TEstadoFalhaVarredura::esSimples};
}

// A scan as a line: each fault's code with "=" when still present, "+" when new, then each
// gone fault as "-" and its code.
QString Resumo(const TVarreduraFalhas& varredura) {
    QStringList partes;
    // States other than present and new, such as esSimples, add no mark after the code.
    for (const TFalhaVarredura& f : varredura.Falhas)
        partes.append(f.Codigo + (f.Estado == TEstadoFalhaVarredura::esPresente ? "="
                                  : f.Estado == TEstadoFalhaVarredura::esNova   ? "+"
                                                                                : ""));
    for (const TFalhaVarredura& f : varredura.Ausentes)
        partes.append(u'-' + f.Codigo);
    return partes.join(u' ');
}

// Steps: "E" is an acknowledged erase, anything else a scan of the codes it lists.
TVarredurasFalhas Executa(const QStringList& passos) {
    TVarredurasFalhas varreduras;
    // Fixed start; each scan is 30 seconds after the one before, so moments rise strictly, while
    // erase steps do not advance time.
    QDateTime momento(QDate(2026, 3, 5), QTime(14, 3));
    for (const QString& passo : passos) {
        if (passo == QStringLiteral("E")) {
            // An erase registers no scan; it only marks that the next scan is compared.
            varreduras.MarcaApagamento();
            continue;
        }
        std::vector<TFalhaVarredura> falhas;
        for (const QString& codigo : passo.split(u' ', Qt::SkipEmptyParts))
            falhas.push_back(Falha(codigo));
        momento = momento.addSecs(30);
        varreduras.Registra(momento, std::move(falhas));
    }
    return varreduras;
}

// Case "two erases": after the first erase, scan P1 against P1 P2 gives "P1= -P2"; after the
// second, P3 is compared with P1, the last scan before that erase, giving "P3+ -P1". Two erases in
// a row act as one, a later scan after the compared one has no marks, and an erase before any scan
// has nothing to compare with.
TEST(VarredurasFalhasTest, ScansCompareWithTheLastScanBeforeAnErase) {
    struct Caso {
        const char* nome;
        QStringList passos;
        QStringList esperado;
    } const casos[] = {
        {"no erase", {"P1 P2", "P1"}, {"P1 P2", "P1"}},
        {"erase then the same faults", {"P1 P2", "E", "P2 P1"}, {"P1 P2", "P2= P1="}},
        {"erase then fewer", {"P1 P2", "E", "P1"}, {"P1 P2", "P1= -P2"}},
        {"erase then a new one", {"P1", "E", "P1 P3"}, {"P1", "P1= P3+"}},
        {"erase then none", {"P1", "E", ""}, {"P1", "-P1"}},
        {"two erases", {"P1 P2", "E", "P1", "E", "P3"}, {"P1 P2", "P1= -P2", "P3+ -P1"}},
        {"two erases with no scan between", {"P1", "E", "E", "P1 P2"}, {"P1", "P1= P2+"}},
        {"only the first scan after an erase compares",
         {"P1", "E", "P2", "P2 P1"},
         {"P1", "P2+ -P1", "P2 P1"}},
        {"erase before any scan", {"E", "P1"}, {"P1"}},
    };
    for (const Caso& caso : casos) {
        // SCOPED_TRACE names the case in any failure inside the loop.
        SCOPED_TRACE(caso.nome);
        const TVarredurasFalhas varreduras = Executa(caso.passos);
        QStringList resumos;
        for (const TVarreduraFalhas& v : varreduras.Itens())
            resumos.append(Resumo(v));
        EXPECT_EQ(resumos, caso.esperado);
    }
}

// P1 with a message no longer matches plain P1, so it counts as new and the old P1 as gone; P2
// with another status still counts as present.
TEST(VarredurasFalhasTest, AFaultIsTheSameByCodeDescriptionAndMessageNotStatus) {
    TVarredurasFalhas varreduras;
    TFalhaVarredura comMensagem = Falha("P1");
    comMensagem.Mensagem = QStringLiteral("circuito aberto");
    varreduras.Registra(QDateTime::currentDateTime(), {Falha("P1"), Falha("P2")});
    varreduras.MarcaApagamento();
    TFalhaVarredura outroStatus = Falha("P2");
    outroStatus.Status = QStringLiteral("intermitente");
    const TVarreduraFalhas& depois =
        varreduras.Registra(QDateTime::currentDateTime(), {comMensagem, outroStatus});
    // Only the scan registered after the erase is marked AposApagar; the first scan is not.
    EXPECT_TRUE(depois.AposApagar);
    EXPECT_EQ(Resumo(depois), "P1+ P2= -P1");
    EXPECT_FALSE(varreduras.Itens().front().AposApagar);
}

// Each test writes the scan file beside a history file path inside its own temporary directory.
class ArquivoVarredurasTest : public ::testing::Test {
protected:
    // The scan file path comes from the history file path; the first test shows its name is
    // varreduras_falhas.json.
    QString Arquivo() const { return ArquivoVarredurasAoLado(temp.filePath("ult_testados.ini")); }

    // A history of `quantidade` records numbered from 1, each with one scan of its own code,
    // then the newest one erased and scanned again.
    static void Preenche(TListaDiagnosticos& lista, int quantidade) {
        for (int n = 1; n <= quantidade; ++n) {
            auto d = DiagnosticoCompleto(n);
            d->Varreduras() = Executa({QStringLiteral("P%1 C1").arg(n)});
            lista.Add(std::move(d));
        }
        // Only the newest record gets an erase and a second scan; the milliseconds in its moment
        // must survive the file, since moments are compared below.
        lista.Items(quantidade - 1)->Varreduras().MarcaApagamento();
        lista.Items(quantidade - 1)
            ->Varreduras()
            .Registra(QDateTime(QDate(2026, 3, 5), QTime(15, 0, 1, 250)),
                      {Falha("C1"), Falha("U9")});
    }

    // The same records, without scans, as the history file gives them back.
    static void PreencheSemVarreduras(TListaDiagnosticos& lista, int quantidade) {
        for (int n = 1; n <= quantidade; ++n)
            lista.Add(DiagnosticoCompleto(n));
    }

    QTemporaryDir temp;
};

TEST_F(ArquivoVarredurasTest, SavedScansLoadBackByDiagnosisId) {
    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    Preenche(historico, 3);
    ASSERT_TRUE(SalvaVarredurasFalhas(historico, Arquivo()));
    EXPECT_EQ(QFileInfo(Arquivo()).fileName(), "varreduras_falhas.json");

    // The file lists its records by id, not by place: a history in another order still finds
    // its own.
    TListaDiagnosticos lido(TTipoListaDiagnostico::ldUltimosSistemas);
    // A different order and a record absent from the file (7), so scans must be matched by DiagID
    // rather than by position.
    lido.Add(DiagnosticoCompleto(3));
    lido.Add(DiagnosticoCompleto(1));
    lido.Add(DiagnosticoCompleto(7));
    CarregaVarredurasFalhas(lido, Arquivo());

    // Record 3 is first here but third in the saved history.
    const auto& ultimo = lido.Items(0)->Varreduras().Itens();
    const auto& original = historico.Items(2)->Varreduras().Itens();
    ASSERT_EQ(ultimo.size(), 2u);
    for (size_t i = 0; i < ultimo.size(); ++i) {
        EXPECT_EQ(ultimo[i].Momento, original[i].Momento);
        EXPECT_EQ(ultimo[i].AposApagar, original[i].AposApagar);
        EXPECT_EQ(Resumo(ultimo[i]), Resumo(original[i]));
    }
    // For record 3 the second scan compares C1 U9 with P3 C1, giving C1 present, U9 new and P3
    // gone.
    EXPECT_EQ(Resumo(ultimo[1]), "C1= U9+ -P3");
    const TFalhaVarredura& falha = ultimo[1].Falhas.front();
    EXPECT_EQ(falha.Descricao, "descrição C1");
    EXPECT_EQ(falha.Status, "presente");
    EXPECT_EQ(Resumo(lido.Items(1)->Varreduras().Itens().at(0)), "P1 C1");
    // Record 7 has no entry in the file and so gets no scans.
    EXPECT_TRUE(lido.Items(2)->Varreduras().IsEmpty());
}

TEST_F(ArquivoVarredurasTest, OnlyTheRecordsTheHistoryFileKeepsAreSaved) {
    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    // Two records more than the history file keeps; the scan file drops the same two oldest,
    // Items(0) and Items(1).
    const int quantidade = TListaDiagnosticos::MaxDiagnosticosArquivo + 2;
    Preenche(historico, quantidade);
    ASSERT_TRUE(SalvaVarredurasFalhas(historico, Arquivo()));
    // The file's diagnosticos object has one member per saved record, named by its DiagID.
    const QJsonObject salvos = TJsonLib::LoadFileToJson(Arquivo()).value("diagnosticos").toObject();
    EXPECT_EQ(salvos.size(), TListaDiagnosticos::MaxDiagnosticosArquivo);
    EXPECT_FALSE(salvos.contains(historico.Items(1)->DiagID()));
    EXPECT_TRUE(salvos.contains(historico.Items(2)->DiagID()));
    EXPECT_TRUE(salvos.contains(historico.Items(quantidade - 1)->DiagID()));
}

TEST_F(ArquivoVarredurasTest, MissingOrDamagedFileGivesNoScans) {
    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    PreencheSemVarreduras(historico, 2);
    // A missing file simply leaves the records with no scans.
    CarregaVarredurasFalhas(historico, Arquivo());
    EXPECT_TRUE(historico.Items(0)->Varreduras().IsEmpty());

    const QByteArray id = historico.Items(0)->DiagID().toUtf8();
    // A minimal valid scan with no faults; the fourth damaged case puts it before a non-object
    // item, and the whole file is still rejected.
    const QByteArray bom = R"({"momento": "2026-03-05T14:03:00.000", "falhas": {"items": []}})";
    // Rejected content: not JSON, an array at top level, no diagnosticos member, a non-object
    // scan, an unreadable moment, and an unknown fault state.
    const QByteArray danificados[] = {
        "isto não é json {",
        "[1, 2]",
        R"({"outra": 1})",
        R"({"diagnosticos": {")" + id + R"(": {"items": [)" + bom + R"(, 5]}}})",
        R"({"diagnosticos": {")" + id + R"(": {"items": [{"momento": "ontem"}]}}})",
        R"({"diagnosticos": {")" + id +
            R"(": {"items": [{"momento": "2026-03-05T14:03:00", "falhas": {"items": [{"estado": "x"}]}}]}}})",
    };
    for (const QByteArray& conteudo : danificados) {
        SCOPED_TRACE(conteudo.toStdString());
        // Captures the trace lines written during this one load.
        RastroTeste rastro;
        GravaArquivo(Arquivo(), conteudo);
        CarregaVarredurasFalhas(historico, Arquivo());
        EXPECT_TRUE(historico.Items(0)->Varreduras().IsEmpty());
        // Kept aside with a trace line, so the next save replaces nothing unseen.
        EXPECT_FALSE(QFile::exists(Arquivo()));
        // The damaged file is moved aside under a .danificado suffix with its bytes unchanged;
        // each case replaces the copy left by the one before.
        EXPECT_EQ(LeArquivo(Arquivo() + ".danificado").toUtf8(), conteudo);
        // Exactly one trace line is written per damaged file.
        EXPECT_TRUE(rastro.Linhas().filter("Varreduras de falhas ilegíveis").size() == 1)
            << rastro.Linhas().join(u'\n').toStdString();
    }

    // The good scan alone loads.
    GravaArquivo(Arquivo(), R"({"diagnosticos": {")" + id + R"(": {"items": [)" + bom + "]}}}");
    // After the damaged cases, a file holding only the good scan loads its single scan into the
    // record.
    CarregaVarredurasFalhas(historico, Arquivo());
    EXPECT_EQ(historico.Items(0)->Varreduras().Itens().size(), 1u);
}

// Writing the scans must not change the history file: the ini saved with scans is compared with
// one saved from the same records without them.
TEST_F(ArquivoVarredurasTest, TheHistoryFileIsTheSameWithOrWithoutScans) {
    const QString ini = temp.filePath("ult_testados.ini");
    TListaDiagnosticos semVarreduras(TTipoListaDiagnostico::ldUltimosSistemas);
    PreencheSemVarreduras(semVarreduras, 3);
    ASSERT_TRUE(semVarreduras.SaveToFileIni(ini));
    const QString antigo = LeArquivo(ini);

    TListaDiagnosticos comVarreduras(TTipoListaDiagnostico::ldUltimosSistemas);
    Preenche(comVarreduras, 3);
    ASSERT_TRUE(comVarreduras.SaveToFileIni(ini));
    ASSERT_TRUE(SalvaVarredurasFalhas(comVarreduras, Arquivo()));
    // A byte-for-byte match of the two history files, so scans live only in their own file.
    EXPECT_EQ(LeArquivo(ini), antigo);
}

} // namespace
