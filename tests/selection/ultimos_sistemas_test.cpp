/*
 * Tests the last-tested history: entries built from a TListaDiagnosticos for display, the click
 * zones within one drawn entry, and loading the history file with the fault scans kept in a file
 * beside it. Loading replaces the list's contents, deletes an unreadable file, and never rewrites
 * the history file itself.
 */
#include "catalogo_selecao_teste.h"
#include "diagnosis/session/varreduras_falhas.h"
#include "selection/ultimos_sistemas.h"
#include "support/qt_gtest.h"

using namespace travenix;

namespace {

// Records added in order DIAG0, DIAG1 come out newest first, so the entry at index 0 is DIAG1.
TEST(UltimosSistemasTest, EntriesNewestFirstWithTheirLines) {
    teste::AmbienteSelecao ambiente;
    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    for (int i = 0; i < 2; ++i) {
        auto d = std::make_unique<TClassDiagnostico>(123, i, 4, "1.2");
        d->SetDiagID(QStringLiteral("DIAG%1").arg(i));
        d->SetMontadoraDesc("M&M");
        d->SetGrupoDesc("SERIE X");
        d->SetModeloDesc("X1");
        d->SetSistemaDesc("MARELLI 6F (todos)");
        d->SetData("01/02/2026");
        d->SetHora(QStringLiteral("10:0%1").arg(i));
        historico.Add(std::move(d));
    }
    // Date and hour join after the translated titles; the vehicle line is maker, " - ", then group
    // and model joined by a space. With no scans, the fault total reads 0.
    const auto entradas = EntradasUltimos(historico);
    ASSERT_EQ(entradas.size(), 2u);
    EXPECT_EQ(entradas[0].DiagID, "DIAG1");
    EXPECT_EQ(entradas[0].DataHora,
              Traduz("TituloData") + "/" + Traduz("TituloHora") + ": 01/02/2026 10:01");
    EXPECT_EQ(entradas[0].Veiculo, "M&M - SERIE X X1");
    EXPECT_EQ(entradas[0].Sistema, "MARELLI 6F (todos)");
    EXPECT_EQ(entradas[0].Falhas, Traduz("TotalFalhas") + ": 0");
    EXPECT_EQ(entradas[1].DiagID, "DIAG0");
}

// The entry spans x 0 to 399 and y 100 to 209. The cases pin each boundary one pixel apart: x 249
// starts the local-report band and x 339 starts the right column. In that column, y 148 and y 149
// split reload above from the cloud report below.
TEST(UltimosSistemasTest, ClickZonesOfAnEntry) {
    const QRect entrada(0, 100, 400, 110);
    struct Caso {
        QPoint Posicao;
        TZonaUltimo Zona;
    };
    const Caso casos[] = {
        {{200, 150}, TZonaUltimo::Nenhuma},        {{248, 110}, TZonaUltimo::Nenhuma},
        {{249, 110}, TZonaUltimo::RelatorioLocal}, {{338, 205}, TZonaUltimo::RelatorioLocal},
        {{339, 110}, TZonaUltimo::Recarregar},     {{390, 148}, TZonaUltimo::Recarregar},
        {{390, 149}, TZonaUltimo::Relatorio},      {{399, 205}, TZonaUltimo::Relatorio},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ZonaUltimo(c.Posicao, entrada, 60, 48, 90), c.Zona)
            << c.Posicao.x() << "," << c.Posicao.y();
}

// The list already holds one record, so the expected count of 0 shows that a failed load clears
// the list as well as deleting the file.
TEST(UltimosSistemasTest, AnUnreadableHistoryIsDeletedAndLeavesTheListEmpty) {
    teste::AmbienteSelecao ambiente;
    const QString arquivo = ambiente.Dados() + ArquivoUltTestados;
    teste::GravaArquivo(arquivo, "isto não é um histórico {");
    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    historico.Add(std::make_unique<TClassDiagnostico>(1, 1, 1, "1"));
    CarregaHistorico(historico, arquivo);
    EXPECT_EQ(historico.Count(), 0);
    EXPECT_FALSE(QFile::exists(arquivo));
}

// The saved text is kept so the end of the test can prove that loading never rewrites the history.
TEST(UltimosSistemasTest, AHistoryLoadsAsItWasAndItsRecordsFindTheirScansBesideIt) {
    teste::AmbienteSelecao ambiente;
    const QString arquivo = ambiente.Dados() + ArquivoUltTestados;
    TListaDiagnosticos gravado(TTipoListaDiagnostico::ldUltimosSistemas);
    for (int i = 0; i < 2; ++i) {
        auto d = std::make_unique<TClassDiagnostico>(123, i, 4, "1.2");
        d->SetDiagID(QStringLiteral("DIAG%1").arg(i));
        gravado.Add(std::move(d));
    }
    ASSERT_TRUE(gravado.SaveToFileIni(arquivo));
    const QString historicoAntigo = teste::LeArquivo(arquivo);

    // A history from before the scans: no scans, and nothing written beside it.
    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    // A history with no scans file beside it loads both records with empty scans and creates no
    // scans file.
    CarregaHistorico(historico, arquivo);
    ASSERT_EQ(historico.Count(), 2);
    EXPECT_EQ(historico.Items(1)->DiagID(), "DIAG1");
    EXPECT_TRUE(historico.Items(1)->Varreduras().IsEmpty());
    EXPECT_FALSE(QFile::exists(ambiente.Dados() + ArquivoVarredurasFalhas));

    // The scan is registered on the saved list's second record and written beside the history.
    // Reloading must attach it to that record only.
    gravado.Items(1)->Varreduras().Registra(QDateTime(QDate(2026, 3, 5), QTime(14, 3)),
                                            {{"P0300", "falha de ignição", "presente", {}, {}}});
    ASSERT_TRUE(SalvaVarredurasFalhas(gravado, ArquivoVarredurasAoLado(arquivo)));
    // Loading into the same list again still gives two records, not four, because the load
    // replaces the contents.
    CarregaHistorico(historico, arquivo);
    ASSERT_EQ(historico.Count(), 2);
    EXPECT_TRUE(historico.Items(0)->Varreduras().IsEmpty());
    ASSERT_EQ(historico.Items(1)->Varreduras().Itens().size(), 1u);
    EXPECT_EQ(historico.Items(1)->Varreduras().Itens()[0].Falhas.at(0).Codigo, "P0300");
    EXPECT_EQ(teste::LeArquivo(arquivo), historicoAntigo) << "the history file is untouched";
}

} // namespace
