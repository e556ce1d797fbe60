/*
 * Tests of table refills through AtualizaTabelas. The fixture seeds TABELA_A with two old rows and
 * TABELA_B with one. Each test publishes SQL zips and a new list, and a manager that has already
 * compared the lists runs the update. The checks cover progress per batch, one table's failing
 * file leaving that table's old rows while later tables continue, download failures leaving both
 * database and installed list alone, and the order in which the new list replaces the installed
 * one.
 */
#include "atualizacao_teste.h"

namespace travenix {
namespace {

using teste::GravaArquivo;

// Refills from the server: TABELA_A holds old rows; the new list names files to apply.
class AtualizacaoTabelas : public teste::AtualizacaoTeste {
protected:
    // This runs after the base constructor has opened the database, so both tables exist. The old
    // rows use negative ids, which keeps them apart from the ids Insercoes generates from its base
    // upward.
    void SetUp() override {
        Executa(QStringLiteral("INSERT INTO TABELA_A VALUES (-1, 'velha'), (-2, 'velha')"));
        Executa(QStringLiteral("INSERT INTO TABELA_B VALUES (-1, 'velha')"));
    }
    void ListaNova(std::vector<TClassArquivosPorTabela> tabelas) {
        GravaListaTabelas(ArquivoListaFileCrc, std::move(tabelas));
    }
    // Calling TabelasAtualizadas first makes the manager compare the lists, as a real run would.
    // Clearing FEventos afterwards leaves only the update run's events for the assertions.
    std::unique_ptr<TClassAtualizacao> GerenteConferido() {
        auto gerente = NovoGerente();
        gerente->TabelasAtualizadas();
        FEventos = {};
        return gerente;
    }
    // Indexes by position, table first and then file, with no bounds check, so the test must know
    // both indices exist.
    const TClassFileCRC& ArquivoDaLista(const TListaArquivosPorTabela& lista, int tabela,
                                        int arquivo) const {
        return lista.FItens[static_cast<size_t>(tabela)].FListaFiles[static_cast<size_t>(arquivo)];
    }
};

// The three cases share one fixture. Conta equals each file's line count every time, so a refill
// replaces all of the table's earlier rows: the seeded ones and the previous case's. An empty file
// leaves the table empty.
TEST_F(AtualizacaoTabelas, LotesDeUmaLinhaEDepoisDeCemComPorcentagens) {
    struct Caso {
        int Linhas;
        QList<int> Porcentagens;
    };
    for (const Caso& caso : {Caso{250, {0, 40, 80, 100}}, Caso{1, {0}}, Caso{0, {}}}) {
        PublicaSql("A_1", Insercoes("TABELA_A", caso.Linhas));
        ListaNova({Tabela("TABELA_A", {Arquivo("A_1.sql", QString::number(caso.Linhas))})});
        auto gerente = GerenteConferido();
        QString erros;
        ASSERT_TRUE(gerente->AtualizaTabelas(erros)) << caso.Linhas;
        EXPECT_EQ(erros, "");
        EXPECT_EQ(Conta("TABELA_A"), caso.Linhas);
        // One percent per batch fits the test name: 250 lines split as 1+100+100+49 give four
        // values, one line gives a single value, and an empty file gives none.
        EXPECT_EQ(FEventos.PorcDownloadApos("InserindoArquivo 1 1"), caso.Porcentagens)
            << caso.Linhas;
        EXPECT_TRUE(FEventos.TitulosAtualizacao.contains("InserindoTabela 1 1"));
    }
}

TEST_F(AtualizacaoTabelas, ArquivoQueFalhaNoSegundoLoteMantemATabelaVelha) {
    // The ids run from 1000 to 1149, so the line with id 1050 is the 51st of A_2. With a first
    // batch of one line and then batches of a hundred, that line falls in the second batch.
    QByteArray segundo = Insercoes("TABELA_A", 150, 1000);
    segundo.replace("VALUES (1050,", "VALORES (1050,");
    PublicaSql("A_1", Insercoes("TABELA_A", 10));
    PublicaSql("A_2", segundo);
    PublicaSql("A_3", Insercoes("TABELA_A", 10, 2000));
    PublicaSql("B_1", Insercoes("TABELA_B", 5));
    ListaNova({Tabela("TABELA_A",
                      {Arquivo("A_1.sql", "1"), Arquivo("A_2.sql", "2"), Arquivo("A_3.sql", "3")}),
               Tabela("TABELA_B", {Arquivo("B_1.sql", "1")})});
    auto gerente = GerenteConferido();
    QString erros;
    ASSERT_TRUE(gerente->AtualizaTabelas(erros));
    // An insert failure adds the file's .sql name followed by a carriage return to erros, and
    // AtualizaTabelas still returns true.
    EXPECT_EQ(erros, "A_2.sql\r");
    // TABELA_A is back to its two seeded rows, so even the already applied A_1 was undone.
    // TABELA_B, listed after it, is still refilled.
    EXPECT_EQ(Conta("TABELA_A"), 2);
    EXPECT_EQ(Conta("TABELA_B"), 5);
    EXPECT_FALSE(FDm.InTransaction());
    // Only the failing file's zip is removed from the data folder; A_1.zip stays.
    EXPECT_FALSE(QFile::exists(FCtx.PastaDados + "A_2.zip"));
    EXPECT_TRUE(QFile::exists(FCtx.PastaDados + "A_1.zip"));
    EXPECT_TRUE(FRastro.Linhas().contains("Falha no arquivo: A_2.sql"));
    // Only the first batch of A_2 ran before the failure; A_3 was never read.
    EXPECT_FALSE(FRastro.Linhas().contains("vArquivo.Inserido: A_3.sql"));

    // The installed list marks A_1 and B_1 as inserted and A_2 as not, so a new manager finds
    // TABELA_A still needing an update but not TABELA_B.
    const auto instalada =
        TListaArquivosPorTabela::LoadFromFile(FCtx.PastaDados + ArquivoListaFileCrcAtual);
    EXPECT_TRUE(ArquivoDaLista(*instalada, 0, 0).FInserido);
    EXPECT_FALSE(ArquivoDaLista(*instalada, 0, 1).FInserido);
    EXPECT_TRUE(ArquivoDaLista(*instalada, 1, 0).FInserido);

    auto seguinte = NovoGerente();
    EXPECT_FALSE(seguinte->TabelasAtualizadas());
    EXPECT_TRUE(seguinte->Lista()->FItens[0].TemAtualizacao());
    EXPECT_FALSE(seguinte->Lista()->FItens[1].TemAtualizacao());
}

// A_1 is current in the installed list and marked inserted, so it is not downloaded again, but its
// unpacked .sql file has been deleted. Reading it fails, TABELA_A returns to its two old rows, and
// TABELA_B still gets its four.
TEST_F(AtualizacaoTabelas, ArquivoIlegivelDesfazATabelaEASeguinteContinua) {
    // A_1 is current and not downloaded again, but its unpacked file is gone.
    InstalaSqlLocal("A_1", Insercoes("TABELA_A", 3));
    QFile::remove(FCtx.PastaDados + "unzip/A_1.sql");
    GravaListaTabelas(ArquivoListaFileCrcAtual,
                      {Tabela("TABELA_A", {Arquivo("A_1.sql", "1", true)})});
    PublicaSql("A_2", Insercoes("TABELA_A", 3, 100));
    PublicaSql("B_1", Insercoes("TABELA_B", 4));
    ListaNova({Tabela("TABELA_A", {Arquivo("A_1.sql", "1"), Arquivo("A_2.sql", "2")}),
               Tabela("TABELA_B", {Arquivo("B_1.sql", "1")})});
    auto gerente = GerenteConferido();
    // This is a precondition: the manager must see A_1 as not needing an update, or it would
    // download A_1 again and nothing would fail.
    ASSERT_FALSE(ArquivoDaLista(*gerente->Lista(), 0, 0).FAtualizar);
    QString erros;
    ASSERT_TRUE(gerente->AtualizaTabelas(erros));
    EXPECT_EQ(erros, "A_1.sql\r");
    EXPECT_EQ(Conta("TABELA_A"), 2);
    EXPECT_EQ(Conta("TABELA_B"), 4);
    EXPECT_FALSE(FDm.InTransaction());
}

// A_2.zip is never published, so the download fails. erros holds the zip name with no carriage
// return, the result is false, no row changes, and no installed list file is written.
TEST_F(AtualizacaoTabelas, FalhaDeDownloadNaoTocaNoBancoNemNaListaInstalada) {
    PublicaSql("A_1", Insercoes("TABELA_A", 3));
    ListaNova({Tabela("TABELA_A", {Arquivo("A_1.sql", "1"), Arquivo("A_2.sql", "2")})});
    auto gerente = GerenteConferido();
    QString erros;
    EXPECT_FALSE(gerente->AtualizaTabelas(erros));
    EXPECT_EQ(erros, "A_2.zip");
    EXPECT_EQ(Conta("TABELA_A"), 2);
    EXPECT_FALSE(QFile::exists(FCtx.PastaDados + ArquivoListaFileCrcAtual));
    EXPECT_TRUE(FRastro.Linhas().contains("falha na atualização de tabelas"));
}

// The installed list holds crc "0" for A_1 and the new list holds "1". After the run the installed
// file, and the manager's in-memory copy, both carry "1" and the inserted mark. The lookups pass
// the zip name and still find the entry written as A_1.sql.
TEST_F(AtualizacaoTabelas, RotacaoGravaAListaNovaComoInstalada) {
    GravaListaTabelas(ArquivoListaFileCrcAtual,
                      {Tabela("TABELA_A", {Arquivo("A_1.sql", "0", true)})});
    PublicaSql("A_1", Insercoes("TABELA_A", 2));
    ListaNova({Tabela("TABELA_A", {Arquivo("A_1.sql", "1")})});
    auto gerente = GerenteConferido();
    QString erros;
    ASSERT_TRUE(gerente->AtualizaTabelas(erros));
    const auto instalada =
        TListaArquivosPorTabela::LoadFromFile(FCtx.PastaDados + ArquivoListaFileCrcAtual);
    EXPECT_EQ(instalada->GetFileCRC("TABELA_A", "A_1.zip"), "1");
    EXPECT_TRUE(instalada->GetFileInserido("TABELA_A", "A_1.zip"));
    EXPECT_EQ(gerente->Lista_Atual()->GetFileCRC("TABELA_A", "A_1.zip"), "1");
    EXPECT_TRUE(NovoGerente()->TabelasAtualizadas());
    const QStringList rastro = FRastro.Linhas();
    const qsizetype apagar = rastro.indexOf("lista atual existe - apagar");
    ASSERT_GE(apagar, 0);
    // These eight trace lines must be contiguous: the old installed list is deleted on disk and in
    // memory, then the new list is saved as the installed one and read back.
    EXPECT_EQ(
        rastro.mid(apagar, 8),
        (QStringList{"lista atual existe - apagar", "destruindo FLista_Atual",
                     "FLista_Atual apagada", "lista atual existe - apagada", "salvando lista nova",
                     "lista nova salva", "lendo lista nova", "lista nova lida"}));
}

} // namespace
} // namespace travenix
