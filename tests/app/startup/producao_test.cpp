/*
 * Tests TClassProducao, which unpacks the ArquivoProducao zip into the base folder while the event
 * loop runs and reports through status, close and finished events. Executa wires those events into
 * eventos, starts the object and pumps events until it stops running or five seconds pass.
 */
#include "app/startup/producao.h"
#include "support/temp_base.h"
#include "support/zip_teste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

class ProducaoTest : public ::testing::Test {
protected:
    QString Zip() const { return temp.path() + "/" + ArquivoProducao; }
    QString Base() const { return temp.path() + "/base/"; }

    // Runs the production object to its end, recording its events.
    void Executa() {
        TClassProducao producao(Zip(), Base());
        producao.SetEvent_Status([&](const QString& texto) { eventos.append("status " + texto); });
        producao.SetEvent_CloseStatus([&] { eventos.append("close"); });
        producao.SetEvent_Finalizado([&] {
            eventos.append("fim");
            // Erro is read inside the finished event, while the object still exists; Executa's
            // local TClassProducao is destroyed when the function returns.
            erro = producao.Erro();
        });
        producao.Inicia();
        QElapsedTimer relogio;
        relogio.start();
        while (producao.Executando() && relogio.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(producao.Executando());
    }

    QTemporaryDir temp;
    QStringList eventos;
    QString erro;
};

TEST_F(ProducaoTest, UnpacksIntoTheBaseFolderAndDropsThePayload) {
    teste::CriaZip(Zip(), {{"files/conf.json", "{}"}, {"velmora.oem", ""}});
    Executa();

    EXPECT_EQ(erro, "");
    EXPECT_EQ(teste::LeArquivo(Base() + "files/conf.json"), "{}");
    EXPECT_TRUE(QFileInfo::exists(Base() + "velmora.oem"));
    EXPECT_FALSE(QFileInfo::exists(Zip()));
    // Expects one opening status, one status per entry ending in its position " (i/n)", then close
    // and fim. Two entries therefore give five events.
    ASSERT_EQ(eventos.size(), 5);
    EXPECT_TRUE(eventos[0].startsWith("status "));
    EXPECT_TRUE(eventos[1].endsWith(" (1/2)")) << eventos[1];
    EXPECT_TRUE(eventos[2].endsWith(" (2/2)")) << eventos[2];
    EXPECT_EQ(eventos.mid(3), (QStringList{"close", "fim"}));
}

TEST_F(ProducaoTest, AnUnsafePayloadEndsWithTheErrorAndWritesNothing) {
    // The unsafe second entry stops the whole unpacking before anything is written. Even the valid
    // first entry is absent, and the payload file stays in place.
    teste::CriaZip(Zip(), {{"files/conf.json", "{}"}, {"../fora.txt", "mal"}});
    Executa();

    EXPECT_EQ(erro, "Entrada do arquivo zip fora da pasta de destino: ../fora.txt");
    EXPECT_FALSE(QFileInfo::exists(Base() + "files/conf.json"));
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "/fora.txt"));
    EXPECT_TRUE(QFileInfo::exists(Zip()));
    EXPECT_EQ(eventos.mid(eventos.size() - 2), (QStringList{"close", "fim"}));
}

TEST_F(ProducaoTest, ADamagedPayloadEndsWithAnError) {
    // Content that is not a zip still ends with an error, followed by the same close and fim pair.
    teste::GravaArquivo(Zip(), "não é zip");
    Executa();
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(eventos.mid(eventos.size() - 2), (QStringList{"close", "fim"}));
}

} // namespace
