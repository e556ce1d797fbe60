/*
 * Tests of TClassHttpLib against the loopback file server with injected faults. The traces show
 * that GetFile downloads into a name_new file and then copies it over the old copy, so each failed
 * transfer leaves the old copy intact. The tests also cover GetFileSize, the two limits from
 * SetLimites, the start, work and end callbacks, cancelling, the exact trace of a download, the
 * rounding of percents and the single program-wide instance.
 */
#include "servidor_arquivos.h"
#include "support/qt_gtest.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"
#include "update/http_lib.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::GravaArquivo;

const QByteArray ConteudoVelho = "velho";

// Bytes that differ from position to position, so a shifted or cut copy never compares equal.
QByteArray Padrao(qsizetype tamanho) {
    // i*7 alone repeats every 256 bytes. Adding i/251 shifts the value by one every 251 bytes, so
    // a copy shifted by 256 bytes differs at every byte.
    QByteArray bytes(tamanho, Qt::Uninitialized);
    for (qsizetype i = 0; i < tamanho; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// A file server on loopback publishing a temporary folder, and a download folder.
class HttpLibTeste : public ::testing::Test {
protected:
    // FDestino points at a dados/ subfolder that does not exist yet; the trace test relies on
    // GetFile creating it.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(FRaiz.filePath(QStringLiteral("travenix/files/adaptadores"))));
        FServidor.Escuta();
        FPastaServidor = FServidor.Endereco() + QStringLiteral("/travenix/files/");
        FDestino = FPastaDestino.path() + QStringLiteral("/dados/");
    }
    // Publishes a file below "travenix/files/".
    void Publica(const QString& nome, const QByteArray& conteudo) {
        GravaArquivo(FRaiz.filePath(QStringLiteral("travenix/files/") + nome), conteudo);
    }
    // An older copy already in the download folder.
    void GravaVelho(const QString& nome) {
        ASSERT_TRUE(QDir().mkpath(FDestino));
        GravaArquivo(FDestino + nome, ConteudoVelho);
    }
    // An empty destino keeps the origin's name.
    bool Baixa(const QString& origem, const QString& destino = {}) {
        return FHttp.GetFile(FPastaServidor, FDestino, destino, origem);
    }
    QByteArray Baixado(const QString& nome) const {
        QFile arquivo(FDestino + nome);
        // "<ausente>" stands for a file that cannot be opened, so a missing file never compares
        // equal to expected empty content.
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente>");
    }

    QTemporaryDir FRaiz;
    QTemporaryDir FPastaDestino;
    TServidorArquivos FServidor{FRaiz.path()};
    QString FPastaServidor;
    QString FDestino;
    TClassHttpLib FHttp;
};

// The old copy is replaced with the full 300 KiB, and the temporary conf_new.json does not remain.
TEST_F(HttpLibTeste, BaixaComOTamanhoAnunciadoESubstituiOArquivoVelho) {
    const QByteArray novo = Padrao(300 * 1024);
    Publica(QStringLiteral("conf.json"), novo);
    GravaVelho(QStringLiteral("conf.json"));

    EXPECT_EQ(FHttp.GetFileSize(FPastaServidor, QStringLiteral("conf.json")), novo.size());
    ASSERT_TRUE(Baixa(QStringLiteral("conf.json")));
    EXPECT_EQ(Baixado(QStringLiteral("conf.json")), novo);
    EXPECT_FALSE(QFileInfo::exists(FDestino + QStringLiteral("conf_new.json")));
}

TEST_F(HttpLibTeste, DestinoComOutroNome) {
    Publica(QStringLiteral("zinfocrc.json"), "[]");
    ASSERT_TRUE(Baixa(QStringLiteral("zinfocrc.json"), QStringLiteral("zinfocrc_new.json")));
    EXPECT_EQ(Baixado(QStringLiteral("zinfocrc_new.json")), QByteArray("[]"));
    EXPECT_FALSE(QFileInfo::exists(FDestino + QStringLiteral("zinfocrc.json")));
}

// The origin's subfolder is recreated below the destination rather than flattened.
TEST_F(HttpLibTeste, SubPastaDaOrigemFicaAbaixoDoDestino) {
    Publica(QStringLiteral("adaptadores/ad1.png"), "png");
    ASSERT_TRUE(Baixa(QStringLiteral("adaptadores/ad1.png")));
    EXPECT_EQ(Baixado(QStringLiteral("adaptadores/ad1.png")), QByteArray("png"));
    EXPECT_FALSE(QFileInfo::exists(FDestino + QStringLiteral("ad1.png")));
}

// GetFileSize gives 0 when the server sends no HEAD answer, when the file is absent and when
// nothing listens on port 1.
TEST_F(HttpLibTeste, TamanhoDeArquivoAusenteOuSemHeadEZero) {
    Publica(QStringLiteral("a.bin"), "12345");
    FServidor.Falhas().Liga(TTipoFalha::SemHead, QStringLiteral("a.bin"));
    EXPECT_EQ(FHttp.GetFileSize(FPastaServidor, QStringLiteral("a.bin")), 0);
    EXPECT_EQ(FHttp.GetFileSize(FPastaServidor, QStringLiteral("nada.bin")), 0);
    EXPECT_EQ(FHttp.GetFileSize(QStringLiteral("http://127.0.0.1:1/"), QStringLiteral("a.bin")), 0);
}

// Every failed transfer leaves the installed copy as it was.
struct CasoFalha {
    const char* Nome;
    TTipoFalha Falha;
};

class HttpLibFalhaTeste : public HttpLibTeste, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(HttpLibFalhaTeste, FalhaEMantemOArquivoVelho) {
    Publica(QStringLiteral("pacote.zip"), Padrao(200 * 1024));
    GravaVelho(QStringLiteral("pacote.zip"));
    FServidor.Falhas().Liga(GetParam().Falha, QStringLiteral("pacote.zip"));
    // The second limit of 300 is short, so the Lento case fails quickly.
    FHttp.SetLimites(2000, 300);

    EXPECT_FALSE(Baixa(QStringLiteral("pacote.zip")));
    EXPECT_EQ(Baixado(QStringLiteral("pacote.zip")), ConteudoVelho);
}

INSTANTIATE_TEST_SUITE_P(Falhas, HttpLibFalhaTeste,
                         ::testing::Values(CasoFalha{"NaoEncontrado", TTipoFalha::NaoEncontrado},
                                           CasoFalha{"SemHead", TTipoFalha::SemHead},
                                           CasoFalha{"Corta", TTipoFalha::Corta},
                                           CasoFalha{"TamanhoErrado", TTipoFalha::TamanhoErrado},
                                           CasoFalha{"Lento", TTipoFalha::Lento}),
                         [](const ::testing::TestParamInfo<CasoFalha>& caso) {
                             return caso.param.Nome;
                         });

// "*" makes the fault apply to every file. An empty body with no size still downloads as an empty
// file.
TEST_F(HttpLibTeste, SemHeadUmArquivoVazioAindaChega) {
    Publica(QStringLiteral("vazio.txt"), {});
    FServidor.Falhas().Liga(TTipoFalha::SemHead, QStringLiteral("*"));
    EXPECT_TRUE(Baixa(QStringLiteral("vazio.txt")));
    EXPECT_EQ(Baixado(QStringLiteral("vazio.txt")), QByteArray());
}

// The server pauses 800 between pieces and the read limit is 300. The bounds show the download
// waited for the read limit and then gave up long before the slow body could finish.
TEST_F(HttpLibTeste, CorpoLentoPassaDoLimiteDeLeituraEFalhaLogo) {
    Publica(QStringLiteral("lento.bin"), Padrao(1000));
    FServidor.Falhas().Liga(TTipoFalha::Lento, QStringLiteral("lento.bin"));
    FServidor.Falhas().SetIntervaloLentoMs(800);
    FHttp.SetLimites(2000, 300);

    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(Baixa(QStringLiteral("lento.bin")));
    EXPECT_GE(relogio.elapsed(), 250);
    EXPECT_LT(relogio.elapsed(), 3000);
}

// The connection succeeds but no byte comes back, so only the read limit of 300 ends the attempt.
TEST_F(HttpLibTeste, ServidorQueAceitaENuncaRespondeFalhaNoLimiteDeLeitura) {
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    FHttp.SetLimites(2000, 300);

    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(FHttp.GetFile(QStringLiteral("http://127.0.0.1:%1/").arg(mudo.serverPort()),
                               FDestino, {}, QStringLiteral("a.bin")));
    EXPECT_GE(relogio.elapsed(), 250);
    EXPECT_LT(relogio.elapsed(), 3000);
}

// The listener is closed when the block ends, leaving the port without a server. The refused
// connection fails in under 2000.
TEST_F(HttpLibTeste, PortaSemServidorFalhaLogo) {
    quint16 porta = 0;
    {
        QTcpServer livre;
        ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
        porta = livre.serverPort();
    }
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(FHttp.GetFile(QStringLiteral("http://127.0.0.1:%1/").arg(porta), FDestino, {},
                               QStringLiteral("a.bin")));
    EXPECT_LT(relogio.elapsed(), 2000);
}

// 2 MiB arrive in several pieces, and the total is already known when the start callback runs.
TEST_F(HttpLibTeste, ProgressoAnunciaOTotalEChegaA100) {
    const QByteArray novo = Padrao(2 * 1024 * 1024);
    Publica(QStringLiteral("grande.bin"), novo);
    QStringList eventos;
    int notificacoes = 0;
    qint64 totalNoInicio = -1;
    int porcentagemAnterior = 0;
    bool porcentagemCresce = true;
    FHttp.SetWorkStart([&] {
        eventos << QStringLiteral("inicio");
        totalNoInicio = FHttp.TotalBytes();
    });
    FHttp.SetOnWork([&] {
        ++notificacoes;
        // Consecutive work notifications are collapsed into one entry, so the sequence can be
        // compared as exactly three.
        if (eventos.last() != QStringLiteral("trabalho"))
            eventos << QStringLiteral("trabalho");
        porcentagemCresce =
            porcentagemCresce && FHttp.GetPorcentagemBaixada() >= porcentagemAnterior;
        porcentagemAnterior = FHttp.GetPorcentagemBaixada();
    });
    FHttp.SetWorkEnd([&] { eventos << QStringLiteral("fim"); });

    ASSERT_TRUE(Baixa(QStringLiteral("grande.bin")));
    EXPECT_EQ(eventos, (QStringList{"inicio", "trabalho", "fim"}));
    EXPECT_EQ(totalNoInicio, novo.size());
    EXPECT_GE(notificacoes, 2) << "the body arrives in pieces, each one reported";
    EXPECT_TRUE(porcentagemCresce);
    EXPECT_EQ(FHttp.BytesBaixados(), novo.size());
    EXPECT_EQ(FHttp.GetPorcentagemBaixada(), 100);
}

TEST_F(HttpLibTeste, CancelarNoProgressoEncerraATransferencia) {
    Publica(QStringLiteral("grande.bin"), Padrao(8 * 1024 * 1024));
    GravaVelho(QStringLiteral("grande.bin"));
    // Cancels on the first progress call that reports bytes. The 8 MiB body is then not finished,
    // and the old copy stays.
    FHttp.SetOnWork([this] {
        if (FHttp.BytesBaixados() > 0)
            FHttp.Cancelar();
    });

    EXPECT_FALSE(Baixa(QStringLiteral("grande.bin")));
    EXPECT_LT(FHttp.BytesBaixados(), 8 * 1024 * 1024);
    EXPECT_EQ(Baixado(QStringLiteral("grande.bin")), ConteudoVelho);
}

// A folder with content at the destination name makes the final copy fail, and the folder
// survives.
TEST_F(HttpLibTeste, RenomearQueFalhaMantemODestino) {
    Publica(QStringLiteral("conf.json"), "{}");
    // A folder that is not empty cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(FDestino + QStringLiteral("conf.json/dentro")));

    EXPECT_FALSE(Baixa(QStringLiteral("conf.json")));
    EXPECT_TRUE(QFileInfo(FDestino + QStringLiteral("conf.json/dentro")).isDir());
}

TEST_F(HttpLibTeste, RastroDeUmDownload) {
    Publica(QStringLiteral("conf.json"), "{\"a\": 1}");
    teste::RastroTeste rastro;
    ASSERT_TRUE(Baixa(QStringLiteral("conf.json")));
    // {"a": 1} is 8 bytes, hence "tamanho do arquivo: 8". The destination folder did not exist
    // yet, and conf.json becomes conf_new.json while it downloads.
    EXPECT_EQ(rastro.Linhas(), (QStringList{
                                   "FTPFolder: " + FPastaServidor,
                                   "DestFolder: " + FDestino,
                                   "FileNameOrigem: conf.json",
                                   "FileNameDestino: conf.json",
                                   "NewFileName: conf_new.json",
                                   "Diretorio não existia: " + FDestino,
                                   "Obtendo tamanho do arquivo",
                                   "tamanho do arquivo: 8",
                                   "baixando arquivo",
                                   "arquivo baixado",
                                   "conseguiu baixar",
                                   "copiando arquivo novo com nome do velho",
                                   "copiado com sucesso",
                               }));
}

// A leftover dicionarios_new.zip from an earlier attempt is deleted before the download, which
// still succeeds.
TEST_F(HttpLibTeste, RastroApagaOTemporarioDeUmaTentativaAnterior) {
    Publica(QStringLiteral("dicionarios.zip"), "zip");
    GravaVelho(QStringLiteral("dicionarios_new.zip"));
    teste::RastroTeste rastro;
    ASSERT_TRUE(Baixa(QStringLiteral("dicionarios.zip")));
    const QStringList linhas = rastro.Linhas();
    EXPECT_TRUE(linhas.contains("Diretorio ja existia: " + FDestino)) << linhas.join(u'|');
    EXPECT_TRUE(
        linhas.contains("Arquivo já existia (apagando): " + FDestino + "dicionarios_new.zip"))
        << linhas.join(u'|');
    EXPECT_EQ(Baixado(QStringLiteral("dicionarios.zip")), QByteArray("zip"));
}

TEST(HttpLibPorcentagem, ArredondaMetadesParaOPar) {
    struct Caso {
        qint64 Baixados, Total;
        int Esperado;
    };
    // Halves go to the even neighbour: 5/200 is 2.5 and gives 2, 3/200 is 1.5 and gives 2, 7/200
    // is 3.5 and gives 4, 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38, and 199/200 is 99.5
    // and gives 100. A total of zero or below gives 0, and a 200 MiB pair still gives 100.
    const Caso casos[] = {
        {0, 0, 0},   {5, 0, 0},   {5, -1, 0},      {0, 10, 0},      {1, 200, 0},
        {3, 200, 2}, {5, 200, 2}, {7, 200, 4},     {1, 8, 12},      {3, 8, 38},
        {1, 3, 33},  {2, 3, 67},  {199, 200, 100}, {200, 200, 100}, {209715200, 209715200, 100}};
    for (const Caso& caso : casos)
        EXPECT_EQ(TClassHttpLib::Porcentagem(caso.Baixados, caso.Total), caso.Esperado)
            << caso.Baixados << " / " << caso.Total;
}

TEST(HttpLibPrograma, UmaInstanciaCriadaNaPrimeiraNecessidade) {
    TClassHttpLib* antes = HttpLibExistente();
    TClassHttpLib& programa = HttpLibPrograma();
    // Another test may already have created the instance, so it is compared only when it existed.
    // Either way, later calls return the same object.
    if (antes) {
        EXPECT_EQ(antes, &programa);
    }
    EXPECT_EQ(&HttpLibPrograma(), &programa);
    EXPECT_EQ(HttpLibExistente(), &programa);
}

} // namespace
} // namespace travenix
