// The diagnosis report as a PDF a reader opens: A4 pages, the texts in the program's language,
// and the readings read back from the file.
#include "diagnosis/session/diagnostico.h"
#include "i18n/dicionario.h"
#include "report/entrega_relatorio.h"
#include "report/pdf/destino_relatorio_pdf.h"
#include "support/texto_pdf.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// All faults are esSimples; status and message default to empty.
TFalhaVarredura Falha(const char* codigo, const char* descricao, const char* status = "",
                      const char* mensagem = "") {
    return {QString::fromUtf8(codigo), QString::fromUtf8(descricao), QString::fromUtf8(status),
            QString::fromUtf8(mensagem), TEstadoFalhaVarredura::esSimples};
}

// A diagnosis of a customer's car: three faults, an erase, then one still there and one new.
std::unique_ptr<TClassDiagnostico> Diagnostico() {
    auto d = std::make_unique<TClassDiagnostico>(123456, 1, 83, QStringLiteral("4.12"),
                                                 QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
    d->SetMontadoraDesc(QStringLiteral("FIAT"));
    d->SetGrupoDesc(QStringLiteral("PALIO"));
    d->SetModeloDesc(QStringLiteral("1.0 FIRE"));
    d->SetDe(QStringLiteral("2001"));
    d->SetAte(QStringLiteral("2005"));
    d->SetSistemaDesc(QStringLiteral("INJEÇÃO ELETRÔNICA DELPHI MT80"));
    auto veiculo = std::make_shared<TClassNVVeiculo>();
    veiculo->SetPLACA(QStringLiteral("ABC1D23"));
    d->SetVeiculo(veiculo);
    auto cliente = std::make_shared<TClassNVCliente>();
    // The "&" and "<...>" let the test check that the name comes out as written rather than as
    // markup.
    cliente->SetNOME(QStringLiteral("Maria & Filhos <Ltda>"));
    d->SetCliente(cliente);
    const QDateTime inicio(QDate(2026, 12, 13), QTime(9, 31));
    // The first reading has three faults. The second, 300 s later and after the erase, has B1234
    // again plus P0420 new. That leaves P0300 and P0133 as gone, giving "1 ainda presentes, 1
    // novas, 2 não aparecem mais".
    d->Varreduras().Registra(inicio,
                             {Falha("P0300", "Falha de ignição", "presente", "circuito aberto"),
                              Falha("P0133", "Sensor de oxigênio", "intermitente"),
                              Falha("B1234", "Airbag do motorista", "memorizada")});
    d->Varreduras().MarcaApagamento();
    d->Varreduras().Registra(inicio.addSecs(300),
                             {Falha("B1234", "Airbag do motorista", "memorizada"),
                              Falha("P0420", "Catalisador abaixo da eficiência")});
    return d;
}

class RelatorioPdfTest : public ::testing::Test {
protected:
    // The dictionary is global, so it is finalized after each test and the next test starts
    // without a language loaded.
    void TearDown() override { TDicionario::Finaliza(); }

    // The report written in a language, as a reader extracts its text.
    QString Escreve(const QString& idioma, const TClassDiagnostico& d) {
        // The language is loaded before the HTML is built, because the report's texts are taken
        // from the dictionary while it is built. A test may call this several times with different
        // languages.
        TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR) +
                                    QStringLiteral("/data/i18n/dic_travenix_msgs.ini"),
                                idioma);
        // Each language gets its own file name. Arquivo keeps the last path written so later
        // InfoPdf and TextoPdf calls read that file.
        Arquivo = Pasta.filePath(QStringLiteral("relatorio_%1.pdf").arg(idioma));
        EXPECT_TRUE(TDestinoRelatorioPdf().GravaPdf(
            HtmlRelatorioLocal(
                d, {QStringLiteral("Oficina do Zé"), QDateTime(QDate(2026, 12, 13), QTime(10, 0))}),
            TituloRelatorioLocal(), Arquivo));
        const QString texto = FrasesPdf(Arquivo);
        // An empty extraction fails with a hint naming the tool the text reader uses.
        EXPECT_FALSE(texto.isEmpty())
            << "pdftotext (poppler-utils) read nothing from " + Arquivo.toStdString();
        return texto;
    }

    QTemporaryDir Pasta;
    QString Arquivo;
};

TEST_F(RelatorioPdfTest, TheReportHoldsWhoWhatAndEveryReadingWithTheBeforeAndAfter) {
    const auto d = Diagnostico();
    const QString texto = Escreve(QStringLiteral("PT"), *d);
    // Each phrase is matched anywhere in the extracted text. On failure the whole text is printed
    // to show what was there.
    for (const char* esperado : {"Relatório de diagnóstico",
                                 "Oficina do Zé",
                                 "13/12/2026 10:00",
                                 "FIAT",
                                 "PALIO 1.0 FIRE",
                                 "2001 – 2005",
                                 "ABC1D23",
                                 "Maria & Filhos <Ltda>",
                                 "INJEÇÃO ELETRÔNICA DELPHI MT80",
                                 "123456",
                                 "4.12",
                                 "Leitura 1",
                                 "Leitura 2",
                                 "após apagar as falhas",
                                 "P0300",
                                 "Falha de ignição",
                                 "circuito aberto",
                                 "presente",
                                 "P0133",
                                 "Sensor de oxigênio",
                                 "intermitente",
                                 "P0420",
                                 "Ainda presente",
                                 "Nova",
                                 "Falhas que não aparecem mais",
                                 "Não aparece mais",
                                 "1 ainda presentes, 1 novas, 2 não aparecem mais"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << texto.toStdString();
    // Each row reads across: the gone ones marked as gone, the others with their mark.
    for (const char* linha :
         {"P0300 Falha de ignição Não aparece mais", "P0133 Sensor de oxigênio Não aparece mais",
          "B1234 Airbag do motorista memorizada Ainda presente",
          "P0420 Catalisador abaixo da eficiência Nova"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha;
    // Page size and title are checked from the document info rather than its text. The regex
    // allows any number of spaces after "Title:".
    const QString info = InfoPdf(Arquivo);
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Title: +Relatório de diagnóstico"))
                    .match(info)
                    .hasMatch())
        << info.toStdString();
}

TEST_F(RelatorioPdfTest, TheReportSpeaksTheProgramsLanguage) {
    const auto d = Diagnostico();
    // Each language must show its own title, reading label and "still present" mark.
    const struct {
        const char* Idioma;
        const char* Titulo;
        const char* Leitura;
        const char* Presente;
    } casos[] = {{"EN", "Diagnosis report", "Reading 2", "Still present"},
                 {"ES", "Informe de diagnóstico", "Lectura 2", "Aún presente"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Idioma);
        const QString texto = Escreve(QString::fromLatin1(c.Idioma), *d);
        for (const char* esperado : {c.Titulo, c.Leitura, c.Presente})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
        // The Portuguese title must be absent, so no heading fell back to PT.
        EXPECT_FALSE(texto.contains(QStringLiteral("Relatório de diagnóstico")));
    }
}

TEST_F(RelatorioPdfTest, ALongListRunsOntoNumberedPages) {
    // A single reading of 120 faults with long descriptions is enough to need at least three
    // pages.
    auto d = std::make_unique<TClassDiagnostico>(1, 1, 83, QStringLiteral("4.12"));
    std::vector<TFalhaVarredura> falhas;
    for (int i = 0; i < 120; ++i)
        falhas.push_back(Falha(QStringLiteral("P%1").arg(i, 4, 10, QChar(u'0')).toUtf8().data(),
                               "Descrição longa o bastante para ocupar uma boa parte da linha"));
    d->Varreduras().Registra(QDateTime(QDate(2026, 12, 13), QTime(9, 31)), std::move(falhas));
    const QString texto = Escreve(QStringLiteral("PT"), *d);
    // If no "Pages:" line matches, captured(1) is empty, toInt gives 0, and the check below fails.
    const int paginas = QRegularExpression(QStringLiteral("Pages: +(\\d+)"))
                            .match(InfoPdf(Arquivo))
                            .captured(1)
                            .toInt();
    EXPECT_GE(paginas, 3);
    // Every fault made it onto a page.
    EXPECT_TRUE(texto.contains(QStringLiteral("P0000")));
    EXPECT_TRUE(texto.contains(QStringLiteral("P0119")));
    // Pages end in their number.
    const QStringList textoPaginas = TextoPdf(Arquivo).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(textoPaginas.size(), paginas);
    for (int i = 0; i < paginas; ++i)
        EXPECT_TRUE(textoPaginas[i].trimmed().endsWith(QString::number(i + 1))) << i;
}

TEST_F(RelatorioPdfTest, AnOlderRecordWithoutReadingsListsTheFaultsItKept) {
    // No reading is registered, only the older fault list, so the report shows it under "Falhas
    // registradas".
    auto d = std::make_unique<TClassDiagnostico>(1, 1, 83, QStringLiteral("4.12"));
    auto falha = std::make_unique<TClassFalhaDTB>();
    falha->SetFalhaPC(QStringLiteral("U0100"));
    falha->SetDescricao(QStringLiteral("Sem comunicação com o motor"));
    d->ListaFalhas().Add(std::move(falha));
    const QString texto = Escreve(QStringLiteral("PT"), *d);
    EXPECT_TRUE(texto.contains(QStringLiteral("Falhas registradas")));
    EXPECT_TRUE(texto.contains(QStringLiteral("U0100")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Sem comunicação com o motor")));

    // With neither readings nor kept faults, the report states that no fault reading was made.
    const TClassDiagnostico vazio(1, 1, 83, QStringLiteral("4.12"));
    EXPECT_TRUE(Escreve(QStringLiteral("PT"), vazio)
                    .contains(QStringLiteral("Nenhuma leitura de falhas foi feita")));
}

TEST_F(RelatorioPdfTest, AFileThatCannotBeWrittenIsReportedAndNothingIsOpened) {
    // Records each path it is asked to open and reports failure, so no viewer starts and the test
    // sees exactly which files would have been opened.
    class TSemVisualizador : public TDestinoRelatorioPdf {
    public:
        bool Abre(const QString& arquivo) override {
            Abertos << arquivo;
            return false;
        }
        QStringList Abertos;
    } destino;
    const auto d = Diagnostico();
    // A file where the folder should be.
    QFile bloqueio(Pasta.filePath(QStringLiteral("bloqueio")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const TRelatorioEntregue falhou = EntregaRelatorioLocal(
        *d, {}, Pasta.filePath(QStringLiteral("bloqueio/relatorios")), destino);
    // The delivery fails before writing, and nothing is opened.
    EXPECT_EQ(falhou.Resultado, TResultadoRelatorio::rrNaoGravado);
    EXPECT_TRUE(destino.Abertos.isEmpty());

    const TRelatorioEntregue gravado =
        EntregaRelatorioLocal(*d, {}, Pasta.filePath(QStringLiteral("relatorios")), destino);
    // With a writable folder the file is written and opened once. Because Abre returned false, the
    // result is rrSoGravado.
    EXPECT_EQ(gravado.Resultado, TResultadoRelatorio::rrSoGravado);
    EXPECT_TRUE(QFile::exists(gravado.Arquivo));
    EXPECT_EQ(destino.Abertos, QStringList{gravado.Arquivo});
}

TEST(ArquivoRelatorioLocal, OneFilePerDiagnosisAndNeverOutsideTheFolder) {
    TClassDiagnostico d;
    const struct {
        const char* DiagID;
        const char* Arquivo;
    } casos[] = {{"261213093000001230001", "/r/relatorio_261213093000001230001.pdf"},
                 {"../../etc/passwd", "/r/relatorio_etcpasswd.pdf"},
                 {"", "/r/relatorio_diagnostico.pdf"}};
    for (const auto& c : casos) {
        d.SetDiagID(QString::fromLatin1(c.DiagID));
        EXPECT_EQ(ArquivoRelatorioLocal(QStringLiteral("/r"), d), QString::fromLatin1(c.Arquivo));
    }
}

} // namespace
