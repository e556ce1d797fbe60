#include "app/startup/etapa_online_programa.h"
#include "context/program_context.h"
#include "servidor_arquivos.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"
#include "tela_inicial_falsa.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The stage against a file server on loopback holding the five essential files.
class EtapaOnlinePrograma : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FServidorPasta.isValid() && FBase.isValid());
        const QString catalogo = FServidorPasta.filePath(QStringLiteral("travenix/files/"));
        for (const char* arquivo :
             {"conf.json", "travenix_lista_filecrc.json", "zips/zinfocrc.json",
              "zips/zfirmwarecrc.json", "v3/00700_app.zip"}) {
            const QString caminho = catalogo + QLatin1String(arquivo);
            QDir().mkpath(QFileInfo(caminho).path());
            GravaArquivo(caminho, QByteArray("conteudo de ") + arquivo);
        }
        FServidor = std::make_unique<TServidorArquivos>(FServidorPasta.path());
        FServidor->Escuta();

        FContextoAnterior = Contexto();
        TContextoPrograma& ctx = Contexto();
        ctx.PastaDados = FBase.filePath(QStringLiteral("files/"));
        ctx.PastaZips = ctx.PastaDados + QStringLiteral("zips/");
        ctx.EnderecoCatalogo = FServidor->Endereco() + QStringLiteral("/travenix/files/");
        QDir().mkpath(ctx.PastaZips);
    }
    void TearDown() override { Contexto() = FContextoAnterior; }

    // Runs the essential downloads; "continua" or "encerra" is recorded with the screen's calls.
    void Baixa() {
        TEtapaOnlinePrograma etapa(FTela);
        etapa.DownloadsEssenciais([this] { FTela.Chamadas.append(QStringLiteral("continua")); },
                                  [this] { FTela.Chamadas.append(QStringLiteral("encerra")); });
    }

    QTemporaryDir FServidorPasta;
    QTemporaryDir FBase;
    std::unique_ptr<TServidorArquivos> FServidor;
    TTelaInicialFalsa FTela;
    TContextoPrograma FContextoAnterior;
};

TEST_F(EtapaOnlinePrograma, FetchesTheManifestsUnderTheirInstalledNamesAndGoesOn) {
    Baixa();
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

TEST_F(EtapaOnlinePrograma, AMissingEssentialFileEndsTheProgramAfterItsMessage) {
    const TContextoPrograma& ctx = Contexto();
    GravaArquivo(ctx.PastaDados + QStringLiteral("conf.json"), "instalado");
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("00700_app.zip"));
    Baixa();
    ASSERT_FALSE(FTela.Chamadas.contains(QStringLiteral("continua")));
    EXPECT_EQ(FTela.Chamadas.last(),
              QStringLiteral("MostraMensagem Falha: Falha ao baixar arquivo:00700_app.zip\r"
                             "Este arquivo é essencial para o funcionamento do aplicativo!"));
    FTela.Confirma();
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("encerra"));
}

TEST_F(EtapaOnlinePrograma, AFailedDownloadKeepsTheInstalledCopy) {
    const TContextoPrograma& ctx = Contexto();
    GravaArquivo(ctx.PastaDados + QStringLiteral("conf.json"), "instalado");
    FServidor->Falhas().Liga(TTipoFalha::Corta, QStringLiteral("conf.json"));
    Baixa();
    EXPECT_TRUE(FTela.Chamadas.last().startsWith(
        QStringLiteral("MostraMensagem Falha: Falha ao baixar arquivo:conf.json")));
    EXPECT_EQ(LeArquivo(ctx.PastaDados + QStringLiteral("conf.json")), QStringLiteral("instalado"));
}

TEST_F(EtapaOnlinePrograma, AnInterruptedRunsNewPackageListsBecomeTheInstalledOnes) {
    const TContextoPrograma& ctx = Contexto();
    GravaArquivo(ctx.PastaZips + QStringLiteral("zinfocrc_new.json"), "novo");
    TEtapaOnlinePrograma etapa(FTela);
    bool continuou = false;
    etapa.VerificaVersao([&] { continuou = true; }, [] {});
    EXPECT_TRUE(continuou);
    EXPECT_EQ(LeArquivo(ctx.PastaZips + QStringLiteral("zinfocrc.json")), QStringLiteral("novo"));
    EXPECT_FALSE(QFile::exists(ctx.PastaZips + QStringLiteral("zinfocrc_new.json")));
}

} // namespace
