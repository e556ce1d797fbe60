// travenix-cli update as a workshop script runs it: the demo catalogue published by the
// generator, served by the file server on loopback, installed into a fresh base folder.
#include "servidor_arquivos.h"
#include "support/espera_eventos.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"
#include "update/lista_arquivos_por_tabela.h"
#include "update/lista_zip_info.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Outcome of one CLI run; Codigo keeps -1 only until Roda fills it with the process's exit code,
// and both streams are decoded as UTF-8.
struct ResultadoCli {
    int Codigo = -1;
    QString Saida;
    QString Erros;
};

// The two published demo versions, generated once for the whole suite.
class AtualizacaoCli : public ::testing::Test {
protected:
    // Publishes versions 1 and 2 into folders v1 and v2 of one temporary folder that every test
    // shares; an ASSERT failure returns from this function at once, so a failed version 1 leaves
    // version 2 unpublished.
    static void SetUpTestSuite() {
        FPublicado = std::make_unique<QTemporaryDir>();
        for (int versao : {1, 2}) {
            QProcess gerador;
            gerador.start(QStringLiteral(TRAVENIX_DEMO_DATA_EXE),
                          {QStringLiteral("--publish"), Raiz(versao), QStringLiteral("--versao"),
                           QString::number(versao)});
            // Allows each generator run 120000 ms; a non-zero exit code fails the setup with the
            // generator's stderr attached.
            ASSERT_TRUE(gerador.waitForFinished(120000));
            ASSERT_EQ(gerador.exitCode(), 0) << gerador.readAllStandardError().toStdString();
        }
    }
    // Destroying the QTemporaryDir removes both published catalogues after the last test of the
    // suite.
    static void TearDownTestSuite() { FPublicado.reset(); }

    // Root of one published version, for example version 2 gives <temp>/v2; the file server is
    // started on this folder.
    static QString Raiz(int versao) {
        return FPublicado->filePath(QStringLiteral("v%1").arg(versao));
    }
    // Ends in a slash so list names can be appended directly, e.g. Catalogo(1) +
    // "zips/zinfocrc.json".
    static QString Catalogo(int versao) {
        return Raiz(versao) + QStringLiteral("/travenix/files/");
    }

    // Each test gets its own empty base folder, and the message dictionary from the source tree is
    // copied into it before any CLI run.
    void SetUp() override {
        ASSERT_TRUE(FBase.isValid());
        GravaArquivo(FBase.filePath(QStringLiteral("dic_travenix_msgs.ini")),
                     LeBytes(QStringLiteral(TRAVENIX_SOURCE_DIR) +
                             QStringLiteral("/data/i18n/dic_travenix_msgs.ini")));
    }

    // Replacing the pointer destroys the previous server, so calling Serve(2) after Serve(1) moves
    // the same base folder from version 1 to version 2.
    void Serve(int versao) {
        FServidor = std::make_unique<TServidorArquivos>(Raiz(versao));
        FServidor->Escuta();
    }

    // Starts the command; the file server in this process is served while it runs.
    std::unique_ptr<QProcess> Inicia(const QStringList& extras = {}) {
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The CLI learns where the catalogue is only through TRAVENIX_FILE_SERVER, which is read
        // from the live server, so Serve must run before Inicia.
        ambiente.insert(QStringLiteral("TRAVENIX_FILE_SERVER"), FServidor->Endereco());
        processo->setProcessEnvironment(ambiente);
        // Extras go after the fixed arguments, e.g. {"--check"} gives update --base <base>
        // --check.
        processo->start(
            QStringLiteral(TRAVENIX_CLI_EXE),
            QStringList{QStringLiteral("update"), QStringLiteral("--base"), FBase.path()} + extras);
        return processo;
    }
    ResultadoCli Roda(const QStringList& extras = {}) {
        auto processo = Inicia(extras);
        // Waits through EsperaAte rather than blocking, so the server in this process can answer;
        // a timeout only records an EXPECT failure, and whatever output arrived is still returned.
        EXPECT_TRUE(EsperaAte([&] { return processo->state() == QProcess::NotRunning; }, 120000));
        return {processo->exitCode(), QString::fromUtf8(processo->readAllStandardOutput()),
                QString::fromUtf8(processo->readAllStandardError())};
    }

    // The names of the "Baixando NAME..." lines, in order.
    static QStringList Baixados(const QString& saida) {
        // MultilineOption makes ^ and $ match at each line; the line must start with spaces and
        // the name must contain no whitespace, so "  Baixando conf.json..." yields "conf.json".
        static const QRegularExpression linha(QStringLiteral("^ +Baixando (\\S+)\\.\\.\\.$"),
                                              QRegularExpression::MultilineOption);
        QStringList nomes;
        for (auto it = linha.globalMatch(saida); it.hasNext();)
            nomes.append(it.next().captured(1));
        return nomes;
    }

    // Database zips whose CRC text differs between the two published lists.
    static QSet<QString> ZipsBancoMudados() {
        // Only version 2's entries are walked, so zips that version 2 dropped are never reported;
        // a zip counts as changed whenever version 1's CRC for the same table and zip name differs
        // from version 2's text.
        const auto v1 = TListaArquivosPorTabela::LoadFromFile(
            Catalogo(1) + QStringLiteral("travenix_lista_filecrc.json"));
        const auto v2 = TListaArquivosPorTabela::LoadFromFile(
            Catalogo(2) + QStringLiteral("travenix_lista_filecrc.json"));
        QSet<QString> mudados;
        for (const auto& tabela : v2->FItens)
            for (const auto& arquivo : tabela.FListaFiles)
                if (v1->GetFileCRC(tabela.FNomeTabela, arquivo.GetFileNameZip()) !=
                    arquivo.FFileCRC)
                    mudados.insert(arquivo.GetFileNameZip());
        return mudados;
    }
    // Package zips of version 2 that version 1 did not offer.
    static QSet<QString> ZipsPacotesMudados() {
        // Only names are compared, so a package whose name stays the same across both versions is
        // never reported, whatever its content.
        auto v1 = TLista_ZipInfo::LoadFromFile(Catalogo(1) + QStringLiteral("zips/zinfocrc.json"));
        auto v2 = TLista_ZipInfo::LoadFromFile(Catalogo(2) + QStringLiteral("zips/zinfocrc.json"));
        QSet<QString> antigos;
        for (auto& info : v1->FItens)
            antigos.insert(info.GetZipName());
        QSet<QString> mudados;
        for (auto& info : v2->FItens)
            if (!antigos.contains(info.GetZipName()))
                mudados.insert(info.GetZipName());
        return mudados;
    }

    // Created in SetUpTestSuite and defined out of class below; Raiz dereferences it, so it is
    // valid only inside the suite.
    static std::unique_ptr<QTemporaryDir> FPublicado;
    QTemporaryDir FBase;
    // Null until Serve runs; Inicia dereferences it.
    std::unique_ptr<TServidorArquivos> FServidor;
};

std::unique_ptr<QTemporaryDir> AtualizacaoCli::FPublicado;

TEST_F(AtualizacaoCli, CleanInstallFetchesEverythingAndIsThenCurrent) {
    Serve(1);
    const ResultadoCli r = Roda();
    ASSERT_EQ(r.Codigo, 0) << r.Erros.toStdString();
    EXPECT_TRUE(r.Saida.endsWith(QStringLiteral("updated\n")));
    const QString dados = FBase.filePath(QStringLiteral("files/"));
    EXPECT_TRUE(QFile::exists(dados + QStringLiteral("Travenix.s3db")));
    // Requires the installed current-list file to have content, not merely to exist.
    EXPECT_EQ(LeBytes(dados + QStringLiteral("travenix_lista_filecrc_atual.json")).isEmpty(),
              false);
    EXPECT_TRUE(QFile::exists(dados + QStringLiteral("zips/zinfocrc.json")));
    EXPECT_TRUE(QFile::exists(dados + QStringLiteral("adaptadores/OBD.png")));

    // A second run against the same version-1 server must report nothing to fetch.
    const ResultadoCli verificacao = Roda({QStringLiteral("--check")});
    EXPECT_EQ(verificacao.Codigo, 0) << verificacao.Erros.toStdString();
    EXPECT_TRUE(verificacao.Saida.endsWith(QStringLiteral("up to date\n")));
}

TEST_F(AtualizacaoCli, UpdateFromOneToTwoFetchesExactlyWhatChanged) {
    Serve(1);
    ASSERT_EQ(Roda().Codigo, 0);
    Serve(2);
    const ResultadoCli verificacao = Roda({QStringLiteral("--check")});
    // --check only compares: exit 10 with "update available" means the served catalogue is newer
    // than the installed one.
    EXPECT_EQ(verificacao.Codigo, 10);
    EXPECT_TRUE(verificacao.Saida.endsWith(QStringLiteral("update available\n")));

    const ResultadoCli r = Roda();
    ASSERT_EQ(r.Codigo, 0) << r.Erros.toStdString();
    const QStringList baixados = Baixados(r.Saida);
    QSet<QString> banco, pacotes;
    // A name containing "_flx_" or "_v4_" is treated as a package; every other name is treated as
    // a database file.
    for (const QString& nome : baixados)
        (nome.contains(QStringLiteral("_flx_")) || nome.contains(QStringLiteral("_v4_")) ? pacotes
                                                                                         : banco)
            .insert(nome);
    const QSet<QString> manifestos = {
        QStringLiteral("conf.json"), QStringLiteral("travenix_lista_filecrc.json"),
        QStringLiteral("zinfocrc.json"), QStringLiteral("zfirmwarecrc.json"),
        QStringLiteral("00700_app.zip")};
    // These manifest files and the app zip are fetched in this run as well but are not database
    // zips, so they are removed before the comparison.
    banco.subtract(manifestos);
    // The non-empty checks keep the equalities below from passing when the two demo versions do
    // not differ at all.
    EXPECT_FALSE(ZipsBancoMudados().isEmpty());
    EXPECT_EQ(banco, ZipsBancoMudados());
    EXPECT_FALSE(ZipsPacotesMudados().isEmpty());
    EXPECT_EQ(pacotes, ZipsPacotesMudados());
    EXPECT_EQ(Roda({QStringLiteral("--check")}).Codigo, 0);
}

TEST_F(AtualizacaoCli, MissingEssentialFileFailsNamingIt) {
    Serve(1);
    // A not-found answer for this one file must end the run with exit code 1 and name the file in
    // stderr.
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("00700_app.zip"));
    const ResultadoCli r = Roda();
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_TRUE(r.Erros.contains(QStringLiteral("Falha ao baixar arquivo:00700_app.zip")))
        << r.Erros.toStdString();
}

// A run killed at any point leaves a catalogue that opens, and the next check finds the rest.
struct CasoInterrupcao {
    const char* Nome;
    const char* LinhaDeCorte; // the output line after which the run is killed
};

// gtest uses this to print a case as its name in failure messages.
void PrintTo(const CasoInterrupcao& caso, std::ostream* os) {
    *os << caso.Nome;
}

class AtualizacaoInterrompida : public AtualizacaoCli,
                                public ::testing::WithParamInterface<CasoInterrupcao> {};

TEST_P(AtualizacaoInterrompida, NextRunFinishesIt) {
    Serve(1);
    ASSERT_EQ(Roda().Codigo, 0);
    Serve(2);
    // Every package trickles, so a run killed among the packages is still there.
    FServidor->Falhas().SetIntervaloLentoMs(50);
    // Dereferencing begin() requires the set of new package zips to be non-empty.
    FServidor->Falhas().Liga(TTipoFalha::Lento, *ZipsPacotesMudados().begin());

    auto processo = Inicia();
    QByteArray saida;
    const QString corte = QString::fromUtf8(GetParam().LinhaDeCorte);
    ASSERT_TRUE(EsperaAte(
        [&] {
            // Output is accumulated across polls, because each read returns only the bytes that
            // arrived since the previous read.
            saida += processo->readAllStandardOutput();
            // Also stops when the process has exited, so an early finish ends the wait instead of
            // running to the timeout; the next assertion then reports it.
            return QString::fromUtf8(saida).contains(corte) ||
                   processo->state() == QProcess::NotRunning;
        },
        120000));
    ASSERT_EQ(processo->state(), QProcess::Running) << "the run ended before the cut";
    processo->kill();
    ASSERT_TRUE(EsperaAte([&] { return processo->state() == QProcess::NotRunning; }));

    // Clearing the faults lets the following runs download at full speed.
    FServidor->Falhas().LimpaTodas();
    // The killed run leaves the base behind version 2, so --check still returns 10; a full run
    // must then succeed and leave --check at 0.
    EXPECT_EQ(Roda({QStringLiteral("--check")}).Codigo, 10);
    const ResultadoCli r = Roda();
    EXPECT_EQ(r.Codigo, 0) << r.Erros.toStdString();
    EXPECT_EQ(Roda({QStringLiteral("--check")}).Codigo, 0);
}

// Each case names the output line after which the run is killed; the lambda makes Nome the
// test-name suffix, e.g. NextRunFinishesIt/TableRefill.
INSTANTIATE_TEST_SUITE_P(Pontos, AtualizacaoInterrompida,
                         ::testing::Values(CasoInterrupcao{"TableRefill", "Inserindo tabela"},
                                           CasoInterrupcao{"PackageDownload",
                                                           "Baixando arquivos de sistema"}),
                         [](const ::testing::TestParamInfo<CasoInterrupcao>& parametro) {
                             return std::string(parametro.param.Nome);
                         });

} // namespace
