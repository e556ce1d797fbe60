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
using teste::LeArquivo;

// A file server on loopback publishing a temporary folder, and a download folder.
class HttpLibTeste : public ::testing::Test {
protected:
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
    bool Baixa(const QString& origem, const QString& destino = {}) {
        return FHttp.GetFile(FPastaServidor, FDestino, destino, origem);
    }
    QByteArray Baixado(const QString& nome) const {
        QFile arquivo(FDestino + nome);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente>");
    }

    QTemporaryDir FRaiz;
    QTemporaryDir FPastaDestino;
    TServidorArquivos FServidor{FRaiz.path()};
    QString FPastaServidor;
    QString FDestino;
    TClassHttpLib FHttp;
};

TEST_F(HttpLibTeste, BaixaComOTamanhoAnunciadoESubstituiOArquivoVelho) {
    Publica(QStringLiteral("conf.json"), "{\"novo\": true}");
    ASSERT_TRUE(QDir().mkpath(FDestino));
    GravaArquivo(FDestino + QStringLiteral("conf.json"), "velho");

    EXPECT_EQ(FHttp.GetFileSize(FPastaServidor, QStringLiteral("conf.json")), 14);
    ASSERT_TRUE(Baixa(QStringLiteral("conf.json")));
    EXPECT_EQ(Baixado(QStringLiteral("conf.json")), QByteArray("{\"novo\": true}"));
    EXPECT_FALSE(QFileInfo::exists(FDestino + QStringLiteral("conf_new.json")));
}

} // namespace
} // namespace travenix
