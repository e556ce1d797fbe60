// The self-update end to end on loopback: a per-user install of version N runs, the file
// server offers N+1 as the demo generator publishes it, the program hands over to the real
// updater, which waits for it, swaps the install and starts N+1.
#include "autoupdate/processos_programa.h"
#include "autoupdate/troca_instalacao.h"
#include "context/program_context.h"
#include "instalacao_teste.h"
#include "programa_publicado.h"
#include "servidor_arquivos.h"
#include "support/espera_eventos.h"
#include "update/atualiza_executavel.h"
#include "update/http_lib.h"
#include "versao/versao_arquivo.h"

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

constexpr int LimiteMs = 90000;

QString Mais1(const QString& versao) {
    QStringList partes = versao.split(u'.');
    partes.last() = QString::number(partes.last().toInt() + 1);
    return partes.join(u'.');
}

void MataTodos(const QString& programa) {
    for (const qint64 pid : ProcessosDoPrograma(programa))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

class AutoAtualizacao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FPasta.isValid());
        FVersaoN = VersaoArquivo(QStringLiteral(PROGRAMA_CARIMBADO));
        ASSERT_FALSE(FVersaoN.isEmpty());
        FVersaoN1 = Mais1(FVersaoN);
        // The install of version N, and the build published as N+1 (the program and its
        // updater in bin/, as the per-user install holds them).
        Instala(Raiz());
        const QString novo = FPasta.filePath("build-novo");
        Instala(novo);
        QDir().mkpath(novo + "/bin");
        ASSERT_TRUE(QFile::copy(TRAVENIX_AUTOUPDATE_EXE, novo + "/bin/" + NomeAtualizador));
        PublicaProgramaNovo(FPasta.filePath("servidor/travenix/exe/"), novo, FVersaoN1);
        FServidor = std::make_unique<TServidorArquivos>(FPasta.filePath("servidor"));
        FServidor->Escuta();

        FContextoAnterior = Contexto();
        TContextoPrograma& ctx = Contexto();
        ctx.PastaDados = FPasta.filePath("dados/files/");
        ctx.PastaAutoUpdate = ctx.PastaDados + "autoupdate/";
        ctx.EnderecoProgramas = FServidor->Endereco() + "/travenix/exe/";
        QDir().mkpath(ctx.PastaAutoUpdate);
        // The programs the updater starts inherit it.
        qputenv("PROGRAMA_CARIMBADO_REGISTRO", QFile::encodeName(Registro()));
    }
    void TearDown() override {
        MataTodos(Atualizador());
        MataTodos(Programa());
        qunsetenv("PROGRAMA_CARIMBADO_REGISTRO");
        qunsetenv("TRAVENIX_AUTOUPDATE_PAUSA_TROCA_MS");
        Contexto() = FContextoAnterior;
    }

    void Instala(const QString& raiz) const {
        QDir().mkpath(raiz + "/bin");
        QDir().mkpath(raiz + "/share/travenix");
        QFile::copy(PROGRAMA_CARIMBADO, raiz + "/bin/travenix");
        GravaArquivo(raiz + "/share/travenix/leia-me.txt", "dados");
    }
    QString Raiz() const { return FPasta.filePath("usuario/travenix-linux-x86_64"); }
    QString Programa() const { return Raiz() + "/bin/travenix"; }
    QString Atualizador() const { return Contexto().PastaAutoUpdate + NomeAtualizador; }
    QString Registro() const { return FPasta.filePath("iniciados.txt"); }
    QStringList Iniciados() const { return LeArquivo(Registro()).split(u'\n', Qt::SkipEmptyParts); }
    QString VersaoInstalada() const {
        QProcess programa;
        programa.start(Programa(), {"--version"});
        programa.waitForFinished(30000);
        return QString::fromLatin1(programa.readAllStandardOutput()).trimmed();
    }
    QStringList Sobras() const {
        return QDir(FPasta.filePath("usuario")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Version N runs for a while and, accepting the update, hands over to the updater.
    void RodaNEAceita() {
        FProgramaN.start(Programa(), {"--espera", "1500"});
        ASSERT_TRUE(FProgramaN.waitForStarted());
        ASSERT_TRUE(EsperaAte([this] { return Iniciados() == QStringList{FVersaoN}; }, LimiteMs));
        const TClassJsonApp manifesto = TClassJsonApp::LeArquivo(
            FPasta.filePath("servidor/travenix/exe/") + ArquivoManifestoPrograma);
        ASSERT_EQ(manifesto.FVersao, FVersaoN1);
        ASSERT_TRUE(AtualizaExecutavel(HttpLibPrograma(), manifesto, Programa(), {}));
    }

    QTemporaryDir FPasta;
    QString FVersaoN, FVersaoN1;
    std::unique_ptr<TServidorArquivos> FServidor;
    TContextoPrograma FContextoAnterior;
    QProcess FProgramaN;
};

TEST_F(AutoAtualizacao, TheNewVersionReplacesTheRunningOneAndStarts) {
    RodaNEAceita();
    ASSERT_TRUE(EsperaAte([this] { return Iniciados().size() == 2; }, LimiteMs));
    // N+1 started only after N had ended.
    EXPECT_EQ(FProgramaN.state(), QProcess::NotRunning);
    EXPECT_EQ(Iniciados(), (QStringList{FVersaoN, FVersaoN1}));
    EXPECT_EQ(VersaoInstalada(), FVersaoN1);
    EXPECT_EQ(LeArquivo(Raiz() + "/share/travenix/leia-me.txt"), QStringLiteral("dados"));
    // The updater closes by itself and the old files go.
    EXPECT_TRUE(
        EsperaAte([this] { return ProcessosDoPrograma(Atualizador()).isEmpty(); }, LimiteMs));
    EXPECT_EQ(Sobras(), QStringList{"travenix-linux-x86_64"});
}

TEST_F(AutoAtualizacao, ACorruptArchiveKeepsVersionNAndStartsIt) {
    FServidor->Falhas().Liga(TTipoFalha::ZipCorrompido, "travenix-" + FVersaoN1 + ".zip");
    RodaNEAceita();
    ASSERT_TRUE(EsperaAte([this] { return Iniciados().size() == 2; }, LimiteMs));
    EXPECT_EQ(Iniciados(), (QStringList{FVersaoN, FVersaoN}));
    EXPECT_EQ(VersaoInstalada(), FVersaoN);
    EXPECT_EQ(Sobras(), QStringList{"travenix-linux-x86_64"});
}

TEST_F(AutoAtualizacao, AnUpdaterKilledMidSwapIsRepairedOnTheNextRun) {
    qputenv("TRAVENIX_AUTOUPDATE_PAUSA_TROCA_MS", "60000");
    RodaNEAceita();
    const TTrocaInstalacao troca(Raiz());
    ASSERT_TRUE(EsperaAte(
        [&] { return QFileInfo::exists(troca.Antiga()) && !QFileInfo::exists(Raiz()); }, LimiteMs));
    MataTodos(Atualizador());
    ASSERT_TRUE(EsperaAte([this] { return ProcessosDoPrograma(Atualizador()).isEmpty(); }));
    EXPECT_FALSE(QFileInfo::exists(Raiz()));
    qunsetenv("TRAVENIX_AUTOUPDATE_PAUSA_TROCA_MS");

    // The next run repairs first; with no update to be had, N is back and starts.
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, "travenix-" + FVersaoN1 + ".zip");
    ASSERT_TRUE(QProcess::startDetached(Atualizador(), {}, Contexto().PastaAutoUpdate));
    ASSERT_TRUE(EsperaAte([this] { return Iniciados().size() == 2; }, LimiteMs));
    EXPECT_EQ(Iniciados(), (QStringList{FVersaoN, FVersaoN}));
    EXPECT_EQ(VersaoInstalada(), FVersaoN);
    EXPECT_EQ(Sobras(), QStringList{"travenix-linux-x86_64"});
}

} // namespace
