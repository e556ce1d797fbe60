#include "autoupdate/atualizador.h"
#include "instalacao_teste.h"
#include "servidor_arquivos.h"
#include "support/zip_teste.h"
#include "update/http_lib.h"
#include "versao/versao_arquivo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Keeps every progress text and percentage in order, but only the last final message and outcome.
class VistaGravada : public TVistaAtualizador {
public:
    void Progresso(const QString& texto, int porcento) override {
        Textos.append(texto);
        Porcentos.append(porcento);
    }
    void Final(const QString& mensagem, bool sucesso) override {
        Mensagem = mensagem;
        Sucesso = sucesso;
    }
    QStringList Textos;
    QList<int> Porcentos;
    QString Mensagem;
    bool Sucesso = false;
};

class RelogioFalso : public TRelogioAtualizador {
public:
    qint64 AgoraMs() override { return Agora; }
    // Each wait moves fake time forward by exactly its length, so the updater's polling loops end
    // by this clock and never sleep.
    void Espera(int ms) override { Agora += ms; }
    qint64 Agora = 0;
};

// A per-user install of version 1.0.0.0 with its program "running" for a while on the fake
// clock, and a file server on loopback offering version 9.0.0.0.
class Atualizador : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FPasta.isValid() && FServidorPasta.isValid());
        GravaEm(Raiz(), "bin/travenix", ProgramaCarimbado("1.0.0.0"));
        GravaEm(Raiz(), "share/travenix/dados.txt", "velho");
        PublicaZip({{"bin/travenix", ProgramaCarimbado("9.0.0.0")},
                    {"bin/travenix-cli", ProgramaCarimbado("9.0.0.0")},
                    {"share/travenix/dados.txt", "novo"}});
        FServidor = std::make_unique<TServidorArquivos>(FServidorPasta.path());
        FServidor->Escuta();

        FInfo.FServerZip = "travenix-9.0.0.0.zip";
        FInfo.FVersaoNova = "9.0.0.0";
        FInfo.FVersaoAtual = "1.0.0.0";
        FInfo.FNomeExetutavel = Programa();
        FInfo.FPathServidor = FServidor->Endereco() + "/exe/";

        FSistema.Processos = [this](const QString& programa) {
            EXPECT_EQ(programa, Programa());
            // Reports pid 42 while fake time is below FFimProgramaMs and nothing after that. With
            // the default of 1500, the program seems to end once the updater has waited 1500 ms.
            return FRelogio.Agora < FFimProgramaMs ? QList<qint64>{42} : QList<qint64>{};
        };
        FSistema.Inicia = [this](const QString& programa) -> std::optional<qint64> {
            FIniciados.append(VersaoArquivo(programa));
            // Returns 101, 102 and so on, a distinct pid per start.
            return 100 + FIniciados.size();
        };
        FSistema.Vivo = [this](qint64) {
            // Ignores the pid: every started program is alive until FNovaMorreEmMs, which by
            // default is never reached.
            return FRelogio.Agora < FNovaMorreEmMs;
        };
    }

    // The root lies inside "usuario", so Sobras can see any folder a swap leaves beside it.
    QString Raiz() const { return FPasta.filePath("usuario/travenix-1.0"); }
    QString Programa() const { return Raiz() + "/bin/travenix"; }
    void PublicaZip(const QList<QPair<QString, QByteArray>>& entradas) const {
        QDir().mkpath(FServidorPasta.filePath("exe"));
        // Always writes the same zip name, so a case can replace the package the server offers.
        CriaZip(FServidorPasta.filePath("exe/travenix-9.0.0.0.zip"), entradas);
    }
    bool Executa() {
        TAtualizador atualizador(FHttp, FVista, FRelogio, FSistema);
        return atualizador.Executa(FInfo);
    }
    // Nothing left beside the root.
    QStringList Sobras() const {
        // Expecting only the root here means no new, old or discard folder was left behind.
        return QDir(FPasta.filePath("usuario")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir FPasta;
    QTemporaryDir FServidorPasta;
    std::unique_ptr<TServidorArquivos> FServidor;
    TClassHttpLib FHttp;
    VistaGravada FVista;
    RelogioFalso FRelogio;
    TSistemaAtualizador FSistema;
    TClassExeAutoUpdate FInfo;
    qint64 FFimProgramaMs = 1500;
    qint64 FNovaMorreEmMs = std::numeric_limits<qint64>::max();
    QStringList FIniciados;
};

TEST_F(Atualizador, WaitsForTheProgramSwapsTheInstallAndStartsTheNewVersion) {
    ASSERT_TRUE(Executa()) << FVista.Mensagem.toStdString();
    EXPECT_TRUE(FVista.Sucesso);
    EXPECT_EQ(VersaoArquivo(Programa()), QStringLiteral("9.0.0.0"));
    EXPECT_EQ(LeArquivo(Raiz() + "/share/travenix/dados.txt"), QStringLiteral("novo"));
    EXPECT_TRUE(QFileInfo(Raiz() + "/bin/travenix-cli").isExecutable());
    EXPECT_EQ(FIniciados, QStringList{"9.0.0.0"});
    // It waited for the program, then for the new one to stay up.
    EXPECT_GE(FRelogio.Agora, FFimProgramaMs + TLimitesAtualizador{}.ConfirmacaoMs);
    EXPECT_EQ(Sobras(), QStringList{"travenix-1.0"});
    EXPECT_EQ(FVista.Porcentos.last(), 100);
    // Progress never goes backwards.
    EXPECT_TRUE(std::is_sorted(FVista.Porcentos.begin(), FVista.Porcentos.end()));
}

TEST_F(Atualizador, AnyFailureBeforeTheSwapKeepsTheOldVersionAndStartsIt) {
    struct Caso {
        const char* nome;
        std::function<void()> estraga;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"arquivo ausente",
         [this] { FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, FInfo.FServerZip); },
         "Falha ao baixar"},
        {"zip corrompido",
         [this] { FServidor->Falhas().Liga(TTipoFalha::ZipCorrompido, FInfo.FServerZip); }, ""},
        {"sem o programa",
         [this] {
             PublicaZip({{"bin/outro", ProgramaCarimbado("9.0.0.0")}});
         },
         "não contém bin/travenix"},
        {"programa sem carimbo",
         [this] {
             PublicaZip({{"bin/travenix", "sem versão"}});
         },
         "versão"},
        {"versão antiga",
         [this] {
             PublicaZip({{"bin/travenix", ProgramaCarimbado("0.9.0.0")}});
         },
         "versão \"0.9.0.0\""},
        {"entrada que escapa",
         [this] {
             // This entry's path climbs out of the unpack folder; the check on "fora" below
             // confirms nothing was written outside.
             PublicaZip({{"bin/travenix", ProgramaCarimbado("9.0.0.0")}, {"../../fora", "fora"}});
         },
         "fora"},
    };
    for (const Caso& caso : casos) {
        // Each case first restores a valid setup: failures off, a good zip, an empty start log and
        // the clock at zero. Only then does it break one thing.
        FServidor->Falhas().LimpaTodas();
        PublicaZip({{"bin/travenix", ProgramaCarimbado("9.0.0.0")}});
        FIniciados.clear();
        FRelogio.Agora = 0;
        caso.estraga();
        EXPECT_FALSE(Executa()) << caso.nome;
        EXPECT_FALSE(FVista.Sucesso) << caso.nome;
        EXPECT_TRUE(FVista.Mensagem.contains(QString::fromUtf8(caso.mensagem)))
            << caso.nome << ": " << FVista.Mensagem.toStdString();
        EXPECT_EQ(VersaoArquivo(Programa()), QStringLiteral("1.0.0.0")) << caso.nome;
        EXPECT_EQ(LeArquivo(Raiz() + "/share/travenix/dados.txt"), QStringLiteral("velho"));
        // After any failure before the swap, the old version is started again.
        EXPECT_EQ(FIniciados, QStringList{"1.0.0.0"}) << caso.nome;
        EXPECT_EQ(Sobras(), QStringList{"travenix-1.0"}) << caso.nome;
        EXPECT_FALSE(QFileInfo::exists(FPasta.filePath("fora"))) << caso.nome;
    }
}

TEST_F(Atualizador, AProgramThatNeverEndsStopsTheUpdateAtTheTimeLimit) {
    // The program never ends, so the updater must stop at its own limit. The upper bound keeps the
    // overshoot past that limit under one second.
    FFimProgramaMs = std::numeric_limits<qint64>::max();
    EXPECT_FALSE(Executa());
    EXPECT_TRUE(FVista.Mensagem.contains("não terminou em 60 s")) << FVista.Mensagem.toStdString();
    EXPECT_GE(FRelogio.Agora, TLimitesAtualizador{}.FimProgramaMs);
    EXPECT_LT(FRelogio.Agora, TLimitesAtualizador{}.FimProgramaMs + 1000);
    EXPECT_EQ(VersaoArquivo(Programa()), QStringLiteral("1.0.0.0"));
    // Still running: no second copy is started.
    EXPECT_TRUE(FIniciados.isEmpty());
    EXPECT_EQ(Sobras(), QStringList{"travenix-1.0"});
}

TEST_F(Atualizador, ANewVersionThatDoesNotStayUpIsUndone) {
    const struct {
        qint64 morreEmMs;
        bool inicia;
    } casos[] = {{FFimProgramaMs + 500, true}, {0, false}};
    for (const auto& caso : casos) {
        FRelogio.Agora = 0;
        FIniciados.clear();
        FNovaMorreEmMs = caso.morreEmMs;
        if (!caso.inicia)
            FSistema.Inicia = [this](const QString& programa) -> std::optional<qint64> {
                FIniciados.append(VersaoArquivo(programa));
                // Only the first start, which is the new version, fails; restarting the old one
                // succeeds.
                if (FIniciados.size() == 1)
                    return std::nullopt;
                return 7;
            };
        EXPECT_FALSE(Executa());
        EXPECT_TRUE(FVista.Mensagem.contains("não iniciou")) << FVista.Mensagem.toStdString();
        EXPECT_EQ(VersaoArquivo(Programa()), QStringLiteral("1.0.0.0"));
        // In both cases the new version is tried first and the old one is started after the undo.
        EXPECT_EQ(FIniciados, (QStringList{"9.0.0.0", "1.0.0.0"}));
        EXPECT_EQ(Sobras(), QStringList{"travenix-1.0"});
    }
}

TEST_F(Atualizador, AHalfDoneSwapIsRepairedBeforeTheNextUpdate) {
    // A run cut between the two moves: the root is aside, the new version beside it.
    TTrocaInstalacao troca(Raiz());
    GravaEm(troca.Nova(), "bin/travenix", ProgramaCarimbado("9.0.0.0"));
    RenomeiaPasta(Raiz(), troca.Antiga());
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, FInfo.FServerZip);
    EXPECT_FALSE(Executa());
    EXPECT_TRUE(FVista.Textos.contains("Versão anterior restaurada"));
    EXPECT_EQ(VersaoArquivo(Programa()), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(FIniciados, QStringList{"1.0.0.0"});
    EXPECT_EQ(Sobras(), QStringList{"travenix-1.0"});
}

TEST_F(Atualizador, APackageManagedProgramIsNeverTouched) {
    FInfo.FNomeExetutavel = "/usr/bin/travenix";
    // A program under /usr/bin is refused before any progress is shown or any program is started.
    EXPECT_FALSE(Executa());
    EXPECT_TRUE(FVista.Mensagem.contains("sistema de pacotes"));
    EXPECT_TRUE(FIniciados.isEmpty());
    EXPECT_TRUE(FVista.Textos.isEmpty());
}

} // namespace
