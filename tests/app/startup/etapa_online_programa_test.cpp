/*
 * Tests the program's online start stage against the local server fixture. The fixture's screen
 * records every call the stage makes, and Confirma or Responde answer a pending message or
 * question. The tests cover the essential downloads and their installed names, the fallback to
 * installed copies, and the promotion of lists left by an interrupted run. They also cover the
 * replacement of the dictionary archive and the debug decision made by a cloud service on
 * loopback.
 */
#include "app/startup/etapa_online_programa.h"
#include "servidor_etapa_online.h"
#include "servidor_nuvem.h"
#include "support/qt_gtest.h"
#include "support/rastro_teste.h"

#include <functional>
#include <sqlite3.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Each test builds a fresh TEtapaOnlinePrograma on the fixture's screen, so no stage state carries
// from one call to the next.
class EtapaOnlinePrograma : public TServidorEtapaOnline {
protected:
    // Runs the essential downloads; "continua" or "encerra" is recorded with the screen's calls.
    void Baixa() {
        TEtapaOnlinePrograma etapa(FTela);
        etapa.DownloadsEssenciais([this] { FTela.Chamadas.append(QStringLiteral("continua")); },
                                  [this] { FTela.Chamadas.append(QStringLiteral("encerra")); });
    }
};

// Server files land under installed names. The zips lists are stored with a "_new" suffix, and
// conf.json and the CRC list go to the data folder. The served content is "conteudo de <server
// path>", so each file shows where it came from.
TEST_F(EtapaOnlinePrograma, FetchesTheManifestsUnderTheirInstalledNamesAndGoesOn) {
    Baixa();
    // "continua" is the last call, so no message was left waiting for the user.
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("continua"));
    const TContextoPrograma& ctx = Contexto();
    EXPECT_EQ(LeArquivo(ctx.PastaDados + QStringLiteral("conf.json")),
              QStringLiteral("conteudo de conf.json"));
    EXPECT_TRUE(QFile::exists(ctx.PastaDados + QStringLiteral("travenix_lista_filecrc.json")));
    EXPECT_EQ(LeArquivo(ctx.PastaZips + QStringLiteral("zinfocrc_new.json")),
              QStringLiteral("conteudo de zips/zinfocrc.json"));
    EXPECT_EQ(LeArquivo(ctx.PastaZips + QStringLiteral("zfirmwarecrc_new.json")),
              QStringLiteral("conteudo de zips/zfirmwarecrc.json"));
    EXPECT_TRUE(QFile::exists(ctx.PastaZips + QStringLiteral("00700_app.zip")));
    EXPECT_TRUE(FTela.Chamadas.contains(QStringLiteral("MostraStatus Aguarde")));
}

// Each essential file: its server name and where its installed copy lives.
struct TEssencial {
    // The file's name on the server, as the failure switches take it.
    const char* Nome;
    // The relative path whose existence counts as an installed copy.
    const char* Instalado; // below the data folder
};

// Runs each test once for every essential file in the list given to INSTANTIATE_TEST_SUITE_P.
class EssencialFaltando : public EtapaOnlinePrograma,
                          public ::testing::WithParamInterface<TEssencial> {};

TEST_P(EssencialFaltando, WithoutAnInstalledCopyTheMessageNamesItAndTheProgramEnds) {
    // With no installed copy to fall back on, a missing file is fatal.
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QLatin1String(GetParam().Nome));
    Baixa();
    // Asserted, so nothing below runs if the start went on anyway.
    ASSERT_FALSE(FTela.Chamadas.contains(QStringLiteral("continua")));
    EXPECT_EQ(FTela.Chamadas.last(),
              QStringLiteral("MostraMensagem Falha: Falha ao baixar arquivo:%1\r"
                             "Este arquivo é essencial para o funcionamento do aplicativo!")
                  .arg(QLatin1String(GetParam().Nome)));
    // The stage waits for the message to be answered before it ends the program.
    FTela.Confirma();
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("encerra"));
}

// A cut download with an installed copy present gives a warning instead of the fatal error. The
// copy is left untouched and the rest of the list is still fetched.
TEST_P(EssencialFaltando, WithAnInstalledCopyTheUserIsToldOnceAndTheStartGoesOn) {
    const QString instalado = Contexto().PastaDados + QLatin1String(GetParam().Instalado);
    GravaArquivo(instalado, "instalado");
    FServidor->Falhas().Liga(TTipoFalha::Corta, QLatin1String(GetParam().Nome));
    Baixa();
    EXPECT_EQ(FTela.Chamadas.filter(QStringLiteral("MostraMensagem")),
              QStringList{QStringLiteral("MostraMensagem Atencao: Não foi possível baixar %1. Os "
                                         "dados instalados serão usados e podem estar "
                                         "desatualizados.")
                              .arg(QLatin1String(GetParam().Nome))});
    EXPECT_EQ(LeArquivo(instalado), QStringLiteral("instalado"));
    // The files after it were still fetched.
    EXPECT_TRUE(QFile::exists(Contexto().PastaZips + QStringLiteral("00700_app.zip")) ||
                QLatin1String(GetParam().Nome) == QLatin1String("00700_app.zip"));
    FTela.Confirma();
    // The start goes on only after the warning is confirmed.
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("continua"));
}

// Taken together, the zinfocrc case (a "_new" name) and the zfirmwarecrc case (the plain name)
// show that either name counts as an installed copy.
INSTANTIATE_TEST_SUITE_P(
    Arquivos, EssencialFaltando,
    ::testing::Values(TEssencial{"conf.json", "conf.json"},
                      TEssencial{"travenix_lista_filecrc.json", "travenix_lista_filecrc.json"},
                      TEssencial{"zinfocrc.json", "zips/zinfocrc_new.json"},
                      // A list under its installed name counts as a copy.
                      TEssencial{"zfirmwarecrc.json", "zips/zfirmwarecrc.json"},
                      TEssencial{"00700_app.zip", "zips/00700_app.zip"}));

// Failures that fall back on installed copies are gathered into one warning. The names are joined
// with ", " in download order and end with ".", as in "baixar conf.json, zinfocrc.json.".
TEST_F(EtapaOnlinePrograma, SeveralOldFilesAreNamedInOneMessage) {
    const TContextoPrograma& ctx = Contexto();
    GravaArquivo(ctx.PastaDados + QStringLiteral("conf.json"), "instalado");
    // The plain installed name in the zips folder is enough to count as a copy.
    GravaArquivo(ctx.PastaZips + QStringLiteral("zinfocrc.json"), "instalado");
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("conf.json"));
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("zinfocrc.json"));
    Baixa();
    const QStringList mensagens = FTela.Chamadas.filter(QStringLiteral("MostraMensagem"));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().contains(QStringLiteral("baixar conf.json, zinfocrc.json.")));
}

// A "_new" list left by an interrupted run is renamed to its installed name when VerificaVersao
// starts. This happens even when the manifest fetch fails, and the start still goes on.
TEST_F(EtapaOnlinePrograma,
       AnInterruptedRunsNewPackageListsBecomeTheInstalledOnesBeforeAnyDownload) {
    const TContextoPrograma& ctx = Contexto();
    GravaArquivo(ctx.PastaZips + QStringLiteral("zinfocrc_new.json"), "novo");
    // Even when nothing can be fetched.
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("update_travenix.json"));
    TEtapaOnlinePrograma etapa(FTela);
    bool continuou = false;
    // The end callback does nothing, since only going on is checked.
    etapa.VerificaVersao([&] { continuou = true; }, [] {});
    EXPECT_TRUE(continuou);
    EXPECT_EQ(LeArquivo(ctx.PastaZips + QStringLiteral("zinfocrc.json")), QStringLiteral("novo"));
    EXPECT_FALSE(QFile::exists(ctx.PastaZips + QStringLiteral("zinfocrc_new.json")));
}

// The server's dictionaries archive is unpacked over the base folder. The archive itself is kept
// there, and no working folder remains; "files" is the only subfolder.
TEST_F(EtapaOnlinePrograma, TheDictionariesArchiveReplacesTheInstalledFiles) {
    const TContextoPrograma& ctx = Contexto();
    GravaArquivo(ctx.PastaBase + QStringLiteral("dic_travenix_msgs.ini"), "[Velho]\nPT=velho\n");
    TEtapaOnlinePrograma(FTela).AtualizaDicionarios();
    EXPECT_EQ(LeArquivo(ctx.PastaBase + QStringLiteral("dic_travenix_msgs.ini")),
              QStringLiteral("[Novo]\nPT=novo\n"));
    EXPECT_TRUE(QFile::exists(ctx.PastaBase + QStringLiteral("dicionarios.zip")));
    // Nothing of the unpacking is left beside them.
    EXPECT_EQ(QDir(ctx.PastaBase).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("files")});
}

// Both cases check the same three things: the installed dictionary stays as it was, nothing is
// written outside the base folder, and an error trace appears in the logs folder.
TEST_F(EtapaOnlinePrograma, ABadDictionariesArchiveLeavesTheInstalledOnesAndIsTraced) {
    const TContextoPrograma& ctx = Contexto();
    const QString instalado = ctx.PastaBase + QStringLiteral("dic_travenix_msgs.ini");
    // Each entry republishes the archive in a different broken form: one holds an entry escaping
    // the folder, the other is not a zip.
    const std::function<void()> estragos[] = {
        // A good entry before one that would land outside the folder.
        [this] {
            CriaZip(Catalogo() + QStringLiteral("dicionarios.zip"),
                    {{QStringLiteral("dic_travenix_msgs.ini"), "novo"},
                     {QStringLiteral("../fora.ini"), "fora"}});
        },
        [this] { Publica(QStringLiteral("files/dicionarios.zip"), "isto nao e um zip"); },
    };
    for (const auto& estraga : estragos) {
        estraga();
        // The installed file is reset on each pass so that each broken archive is judged on its
        // own.
        GravaArquivo(instalado, "velho");
        RastroTeste rastro;
        TEtapaOnlinePrograma(FTela).AtualizaDicionarios();
        // Even the good entry of the first archive is not applied, so the whole archive is
        // rejected.
        EXPECT_EQ(LeArquivo(instalado), QStringLiteral("velho"));
        // The escaping entry would land in the base folder's parent.
        EXPECT_FALSE(QFile::exists(ctx.PastaBase + QStringLiteral("../fora.ini")));
        EXPECT_FALSE(
            ArquivosDe(Contexto().PastaLogs, QStringLiteral("*DicionarioErro*")).isEmpty());
    }
}

// The cloud service on loopback stands in for the maker's portal.
class DecisaoDebug : public EtapaOnlinePrograma {
protected:
    // Starts the cloud service on its own data folder and points the program's service host at it.
    // It then inserts device 100777 with log_habilitado = 1, copying empresa_id from an existing
    // row. If the table were empty, the SELECT would insert nothing and the exec would still
    // return SQLITE_OK.
    void SetUp() override {
        EtapaOnlinePrograma::SetUp();
        ASSERT_TRUE(FDadosNuvem.isValid());
        FNuvem = std::make_unique<TServidorNuvem>(FDadosNuvem.path());
        FNuvem->Escuta();
        qputenv("TRAVENIX_SERVICE_HOST", FNuvem->Endereco().toUtf8());
        sqlite3* banco = nullptr;
        ASSERT_EQ(
            sqlite3_open(QFile::encodeName(FDadosNuvem.filePath("norvia.db")).constData(), &banco),
            SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(
                      banco,
                      "INSERT INTO equipamentos (serie, mac, empresa_id, log_habilitado) "
                      "SELECT 100777, '02:00:00:00:07:77', empresa_id, 1 FROM equipamentos LIMIT 1",
                      nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(banco);
    }
    // The host variable is cleared before the base teardown, so no other fixture sees it.
    void TearDown() override {
        qunsetenv("TRAVENIX_SERVICE_HOST");
        EtapaOnlinePrograma::TearDown();
    }

    QTemporaryDir FDadosNuvem;
    std::unique_ptr<TServidorNuvem> FNuvem;
};

// Only the serial inserted with log_habilitado = 1 gets tracing. Both other serials get false.
TEST_F(DecisaoDebug, TracingIsOnOnlyForADeviceTheServiceNames) {
    TEtapaOnlinePrograma etapa(FTela);
    EXPECT_TRUE(etapa.DecideDebug(QStringLiteral("100777")));
    EXPECT_FALSE(etapa.DecideDebug(QStringLiteral("100234")));
    EXPECT_FALSE(etapa.DecideDebug(QStringLiteral("555555")));
}

TEST_F(DecisaoDebug, AnUnreachableServiceLeavesTracingOff) {
    // Stops the service while the host variable still points at it, so the request fails.
    FNuvem.reset();
    EXPECT_FALSE(TEtapaOnlinePrograma(FTela).DecideDebug(QStringLiteral("100777")));
}

} // namespace
