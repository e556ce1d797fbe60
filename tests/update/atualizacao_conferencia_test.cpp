/*
 * Tests TClassAtualizacao's checks. For tables, it compares the new list with the installed one
 * and the data folder, then marks the files to reload. For packages, it reads the new zip list and
 * checks each unpacked file in the zips folder. A missing or wrong file is restored from an intact
 * cached zip or marked for download. The tests also cover cleanup of unused files and filling in
 * missing installed lists from new ones. Fixtures come from AtualizacaoTeste, which provides the
 * context, trace, recorded events, list writers and NovoGerente.
 */
#include "atualizacao_teste.h"
#include "common/falha.h"
#include "device/protocol/crc64.h"

namespace travenix {
namespace {

using teste::ArquivosDe;
using teste::CriaZip;
using teste::GravaArquivo;

class ConferenciaTabelas : public teste::AtualizacaoTeste {
protected:
    // TABELA_A with two files; A_2's zip is present, A_1's is not.
    void SetUp() override {
        Executa(QStringLiteral("INSERT INTO TABELA_A VALUES (1, 'x')"));
        GravaArquivo(FCtx.PastaDados + QStringLiteral("A_2.zip"), "zip");
        GravaListaTabelas(ArquivoListaFileCrc,
                          {Tabela(QStringLiteral("TABELA_A"),
                                  {Arquivo(QStringLiteral("A_1.sql"), QStringLiteral("1")),
                                   Arquivo(QStringLiteral("A_2.sql"), QStringLiteral("2"))})});
    }
    // Reads the reload flag of one file in the new list's first table, which is TABELA_A, the only
    // table written.
    bool MarcadoA(const TClassAtualizacao& gerente, int indice) const {
        return gerente.Lista()->FItens[0].FListaFiles[static_cast<size_t>(indice)].FAtualizar;
    }
};

TEST_F(ConferenciaTabelas, RegrasMarcamOQuePrecisaRecarregar) {
    // A_1 installed but its zip is gone (rule 3); A_2 installed with another CRC (rule 4).
    GravaListaTabelas(ArquivoListaFileCrcAtual,
                      {Tabela(QStringLiteral("TABELA_A"),
                              {Arquivo(QStringLiteral("A_1.sql"), QStringLiteral("1"), true),
                               Arquivo(QStringLiteral("A_2.sql"), QStringLiteral("9"), true)})});
    auto gerente = NovoGerente();
    // Any marked file makes the tables count as not up to date.
    EXPECT_FALSE(gerente->TabelasAtualizadas());
    EXPECT_TRUE(MarcadoA(*gerente, 0));
    EXPECT_TRUE(MarcadoA(*gerente, 1));
    const QStringList rastro = FRastro.Linhas();
    EXPECT_TRUE(rastro.contains(QStringLiteral("Zip não existe: A_1.zip"))) << rastro.join('\n');
    EXPECT_TRUE(rastro.contains(QStringLiteral("Crc invalido: A_2.sql"))) << rastro.join('\n');
    // One table title for the single table, and one download title per file. Each of the two files
    // moves the bar by half, giving 50 then 100.
    EXPECT_EQ(FEventos.TitulosAtualizacao, QStringList{"ConferindoArquivos 1 1"});
    EXPECT_EQ(FEventos.TitulosDownload,
              (QStringList{"ConferindoArquivos 1 2", "ConferindoArquivos 2 2"}));
    EXPECT_EQ(FEventos.PorcDownload, (QList<int>{50, 100}));
}

// A_1 has its zip, matching CRC and installed flag, so it passes and counts as inserted. A_2 is
// not installed, so it is marked.
TEST_F(ConferenciaTabelas, ArquivoInstaladoComZipECrcIguaisConfere) {
    GravaArquivo(FCtx.PastaDados + QStringLiteral("A_1.zip"), "zip");
    GravaListaTabelas(ArquivoListaFileCrcAtual,
                      {Tabela(QStringLiteral("TABELA_A"),
                              {Arquivo(QStringLiteral("A_1.sql"), QStringLiteral("1"), true),
                               Arquivo(QStringLiteral("A_2.sql"), QStringLiteral("2"), false)})});
    auto gerente = NovoGerente();
    EXPECT_FALSE(gerente->TabelasAtualizadas());
    EXPECT_FALSE(MarcadoA(*gerente, 0));
    EXPECT_TRUE(gerente->Lista()->FItens[0].FListaFiles[0].FInserido);
    EXPECT_TRUE(MarcadoA(*gerente, 1));
    EXPECT_TRUE(FRastro.Linhas().contains(QStringLiteral("Arquivo não inserido: A_2.zip")));

    // Now both are installed with matching CRCs and both zips exist (A_2's from SetUp), so nothing
    // is marked.
    GravaListaTabelas(ArquivoListaFileCrcAtual,
                      {Tabela(QStringLiteral("TABELA_A"),
                              {Arquivo(QStringLiteral("A_1.sql"), QStringLiteral("1"), true),
                               Arquivo(QStringLiteral("A_2.sql"), QStringLiteral("2"), true)})});
    EXPECT_TRUE(NovoGerente()->TabelasAtualizadas());
}

// Zips, CRCs and installed flags all match, yet the table has no rows, so every file is marked and
// the trace names the first one.
TEST_F(ConferenciaTabelas, TabelaVaziaMarcaTodosOsArquivos) {
    GravaArquivo(FCtx.PastaDados + QStringLiteral("A_1.zip"), "zip");
    GravaListaTabelas(ArquivoListaFileCrcAtual,
                      {Tabela(QStringLiteral("TABELA_A"),
                              {Arquivo(QStringLiteral("A_1.sql"), QStringLiteral("1"), true),
                               Arquivo(QStringLiteral("A_2.sql"), QStringLiteral("2"), true)})});
    Executa(QStringLiteral("DELETE FROM TABELA_A"));
    auto gerente = NovoGerente();
    EXPECT_FALSE(gerente->TabelasAtualizadas());
    EXPECT_TRUE(MarcadoA(*gerente, 0));
    EXPECT_TRUE(MarcadoA(*gerente, 1));
    EXPECT_TRUE(FRastro.Linhas().contains(QStringLiteral("Tabela vazia: A_1.zip")));
}

// With no installed list, the installed list is built from the new one. A_1, flagged installed
// with its zip present, passes; A_2, not flagged, is marked.
TEST_F(ConferenciaTabelas, SemListaInstaladaComparaANovaConsigoMesma) {
    GravaArquivo(FCtx.PastaDados + QStringLiteral("A_1.zip"), "zip");
    GravaListaTabelas(ArquivoListaFileCrc,
                      {Tabela(QStringLiteral("TABELA_A"),
                              {Arquivo(QStringLiteral("A_1.sql"), QStringLiteral("1"), true),
                               Arquivo(QStringLiteral("A_2.sql"), QStringLiteral("2"), false)})});
    auto gerente = NovoGerente();
    ASSERT_NE(gerente->Lista(), gerente->Lista_Atual());
    EXPECT_FALSE(gerente->TabelasAtualizadas());
    EXPECT_FALSE(MarcadoA(*gerente, 0));
    EXPECT_TRUE(MarcadoA(*gerente, 1));
}

// Without the new list there is nothing to compare, and the tables are reported as needing an
// update.
TEST_F(ConferenciaTabelas, SemDescricaoOuSemListaAsTabelasPrecisamAtualizar) {
    QFile::remove(FCtx.PastaDados + ArquivoListaFileCrc);
    auto gerente = NovoGerente();
    EXPECT_FALSE(gerente->Lista());
    EXPECT_FALSE(gerente->TabelasAtualizadas());

    // An empty list with an unreadable config still reports an update needed, and the trace's last
    // line records the config read failure.
    GravaListaTabelas(ArquivoListaFileCrc, {});
    GravaArquivo(FCtx.PastaDados + ArquivoConfJson, "não é json");
    EXPECT_FALSE(NovoGerente()->TabelasAtualizadas());
    EXPECT_TRUE(FRastro.Linhas().last().startsWith(QStringLiteral("Exception ReadJsonToDb: ")));
}

// The package check over a zips folder: each package is "NOME.flx" whose content is its name.
class ConferenciaPacotes : public teste::AtualizacaoTeste {
protected:
    // The CRC as a decimal string, as the lists store it.
    static QString Crc(const QByteArray& conteudo) { return QString::number(Crc64(conteudo)); }
    // Each package's CRC is taken from its own name, so a file whose content is its name is
    // intact.
    TClass_ZipInfo Pacote(const QString& arquivo) {
        TClass_ZipInfo info;
        info.Farquivo = arquivo;
        info.Fcrc = Crc(arquivo.toUtf8());
        return info;
    }
    void GravaListaNova(const std::vector<TClass_ZipInfo>& pacotes) {
        TLista_ZipInfo lista;
        lista.FItens = pacotes;
        lista.SaveToFile(FCtx.PastaZips + ArquivoZinfoCrcNew);
    }
    void Desempacotado(const QString& arquivo, const QByteArray& conteudo) {
        GravaArquivo(FCtx.PastaZips + arquivo, conteudo);
    }
    // The zip takes its name from GetZipName (for 00001.flx, "00001_flx_<crc>.zip") and holds the
    // file under its own name.
    void ZipEmCache(TClass_ZipInfo info, const QByteArray& conteudo) {
        CriaZip(FCtx.PastaZips + info.GetZipName(), {{info.Farquivo, conteudo}});
    }
    bool Baixar(const TClassAtualizacao& gerente, int indice) const {
        return gerente.Lista_Zips()->FItens[static_cast<size_t>(indice)].Fbaixar;
    }
};

// Expected outcomes: 1 is intact. 2 is restored from its zip. 3's zip holds the wrong content, so
// it is downloaded. 4 mismatches with no zip, so it is downloaded and its bad file deleted. 5 is
// empty, so it is downloaded. 6 is replaced from its intact zip.
TEST_F(ConferenciaPacotes, CadaCaminhoDaConferencia) {
    const std::vector<TClass_ZipInfo> pacotes = {Pacote("00001.flx"), Pacote("00002.flx"),
                                                 Pacote("00003.flx"), Pacote("00004.flx"),
                                                 Pacote("00005.flx"), Pacote("00006.flx")};
    GravaListaNova(pacotes);
    Desempacotado("00001.flx", "00001.flx");  // intact
    ZipEmCache(pacotes[1], "00002.flx");      // unpacked missing, zip intact
    ZipEmCache(pacotes[2], "outro");          // unpacked missing, zip wrong
    Desempacotado("00004.flx", "corrompido"); // CRC mismatch, no zip
    Desempacotado("00005.flx", "");           // empty
    Desempacotado("00006.flx", "velho");      // mismatch, zip intact
    ZipEmCache(pacotes[5], "00006.flx");

    auto gerente = NovoGerente();
    gerente->CarregarListasNew();
    EXPECT_FALSE(gerente->ZipsBaixados());
    const std::vector<bool> esperado = {false, false, true, true, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Baixar(*gerente, i), esperado[static_cast<size_t>(i)]) << i;
    // The restored files now hold their correct content.
    EXPECT_EQ(teste::LeArquivo(FCtx.PastaZips + "00002.flx"), "00002.flx");
    EXPECT_EQ(teste::LeArquivo(FCtx.PastaZips + "00006.flx"), "00006.flx");
    EXPECT_FALSE(QFile::exists(FCtx.PastaZips + "00004.flx"));
    // For the bad zip, the trace gives the unpacked path with the list's CRC and the CRC of what
    // was extracted.
    EXPECT_TRUE(FRastro.Linhas().contains(QStringLiteral("CRC não bate: ") + FCtx.PastaZips +
                                          "00003.flx - Lista: " + pacotes[2].Fcrc +
                                          " - Arq: " + Crc("outro")));
}

TEST_F(ConferenciaPacotes, TudoIntactoNaoMarcaNada) {
    GravaListaNova({Pacote("00001.flx"), Pacote("m000.mnu")});
    Desempacotado("00001.flx", "00001.flx");
    Desempacotado("m000.mnu", "m000.mnu");
    auto gerente = NovoGerente();
    gerente->CarregarListasNew();
    EXPECT_TRUE(gerente->ZipsBaixados());
}

// "items" is not a list, so the new list is not loaded and the package check throws Falha instead
// of reporting a result.
TEST_F(ConferenciaPacotes, ListaNovaIlegivelTerminaAConferenciaComFalha) {
    GravaArquivo(FCtx.PastaZips + ArquivoZinfoCrcNew, "{\"items\": 1}");
    auto gerente = NovoGerente();
    gerente->CarregarListasNew();
    EXPECT_FALSE(gerente->Lista_Zips());
    EXPECT_THROW(gerente->ZipsBaixados(), Falha);
}

TEST_F(ConferenciaPacotes, TemAtualizacaoQuandoTabelasOuPacotesPedem) {
    Executa(QStringLiteral("INSERT INTO TABELA_A VALUES (1, 'x')"));
    GravaArquivo(FCtx.PastaDados + QStringLiteral("A_1.zip"), "zip");
    const auto tabelas = {
        Tabela(QStringLiteral("TABELA_A"), {Arquivo(QStringLiteral("A_1.sql"), "1", true)})};
    GravaListaTabelas(ArquivoListaFileCrc, tabelas);
    GravaListaTabelas(ArquivoListaFileCrcAtual, tabelas);
    GravaListaNova({Pacote("00001.flx")});
    Desempacotado("00001.flx", "00001.flx");
    // Tables and package both pass, so there is nothing to update.
    EXPECT_FALSE(NovoGerente()->TemAtualizacao());
    Desempacotado("00001.flx", "outro");
    // A wrong package alone is enough to report an update.
    EXPECT_TRUE(NovoGerente()->TemAtualizacao());
    Desempacotado("00001.flx", "00001.flx");
    Executa(QStringLiteral("DELETE FROM TABELA_A"));
    // With the package intact again, an empty table alone is enough.
    EXPECT_TRUE(NovoGerente()->TemAtualizacao());
}

// With no new list, and then with an empty one, nothing is checked and loading deletes none of the
// 20 leftover files.
TEST_F(ConferenciaPacotes, ListaNovaAusenteOuVaziaNaoConfereNemLimpa) {
    for (int i = 0; i < 20; ++i)
        Desempacotado(QStringLiteral("sobra%1.flx").arg(i), "x");
    auto gerente = NovoGerente();
    gerente->CarregarListasNew();
    EXPECT_TRUE(gerente->ZipsBaixados());
    GravaListaNova({});
    gerente->CarregarListasNew();
    EXPECT_TRUE(gerente->ZipsBaixados());
    EXPECT_EQ(ArquivosDe(FCtx.PastaZips, "sobra*").size(), 20);
}

TEST_F(ConferenciaPacotes, LimpezaSoAcimaDoDobroMaisDezEGuardaAsListas) {
    GravaListaNova({Pacote("00001.flx")});
    Desempacotado("00001.flx", "00001.flx");
    Desempacotado(Pacote("00001.flx").GetZipName(), "zip");
    for (const QString& lista : {ArquivoZinfoCrc, ArquivoZfirmwareCrc, ArquivoZfirmwareCrcNew})
        Desempacotado(lista, "{}");
    // 2 x 1 + 10 = 12 files: left alone.
    for (int i = 0; i < 6; ++i)
        Desempacotado(QStringLiteral("sobra%1.flx").arg(i), "x");
    auto gerente = NovoGerente();
    gerente->CarregarListasNew();
    gerente->ApagaArquivosNaoUsados();
    EXPECT_EQ(ArquivosDe(FCtx.PastaZips, "*").size(), 12);
    // One more: every file no entry names goes, the four lists stay.
    Desempacotado(QStringLiteral("sobra6.flx"), "x");
    gerente->ApagaArquivosNaoUsados();
    EXPECT_EQ(ArquivosDe(FCtx.PastaZips, "*"),
              (QStringList{"00001.flx", "00001_flx_" + Pacote("00001.flx").Fcrc + ".zip",
                           ArquivoZfirmwareCrc, ArquivoZfirmwareCrcNew, ArquivoZinfoCrc,
                           ArquivoZinfoCrcNew}));
}

TEST_F(ConferenciaPacotes, ListasInstaladasFaltantesVemDasNovas) {
    GravaListaNova({Pacote("00001.flx")});
    GravaArquivo(FCtx.PastaZips + ArquivoZfirmwareCrc, "instalada");
    GravaArquivo(FCtx.PastaZips + ArquivoZfirmwareCrcNew, "nova");
    // The installed zip list is missing, so the new one takes its place. The installed firmware
    // list exists, so it is kept as is.
    MoveListasInstaladasFaltantes(FCtx.PastaZips);
    EXPECT_FALSE(QFile::exists(FCtx.PastaZips + ArquivoZinfoCrcNew));
    EXPECT_TRUE(QFile::exists(FCtx.PastaZips + ArquivoZinfoCrc));
    EXPECT_EQ(teste::LeArquivo(FCtx.PastaZips + ArquivoZfirmwareCrc), "instalada");

    auto gerente = NovoGerente(false);
    // The installed zip list, filled from the new one, now loads with its single entry.
    gerente->CarregaListasAtuais();
    ASSERT_TRUE(gerente->Lista_Zips());
    EXPECT_EQ(gerente->Lista_Zips()->Count(), 1);
}

} // namespace
} // namespace travenix
