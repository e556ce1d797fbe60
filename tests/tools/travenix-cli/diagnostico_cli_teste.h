#pragma once

// travenix-cli diagnose against tarvik-sim on a pty, on a base folder holding the demo
// catalogue and its script packages as an installed program keeps them.
#include "processo_tarvik_sim.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace travenix::teste {

struct ResultadoCli {
    int Codigo = -1;
    QString Saida;
    QString Erros;
};

// Demo pairs: model 2000 runs 1007 (one question, kind 1, answers 1 and 2 accepted; actuators
// 2 and 7) on one adapter, 1003 (two faults) on one, 1004 (a control unit that never answers)
// on a pair, and 1001 (injection: actuators 1 to 3, adjustments 6 and 7 ask for data); model
// 2001 runs 1005 (no question, no device message).
class DiagnosticoCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FDemo = std::make_unique<QTemporaryDir>();
        QProcess gerador;
        gerador.start(QStringLiteral(TRAVENIX_DEMO_DATA_EXE),
                      {QStringLiteral("--out"), FDemo->path()});
        ASSERT_TRUE(gerador.waitForFinished(120000));
        ASSERT_EQ(gerador.exitCode(), 0) << gerador.readAllStandardError().toStdString();
        GravaArquivo(FDemo->filePath(QStringLiteral("dic_travenix_msgs.ini")),
                     LeBytes(QStringLiteral(TRAVENIX_SOURCE_DIR) +
                             QStringLiteral("/data/i18n/dic_travenix_msgs.ini")));
    }
    static void TearDownTestSuite() { FDemo.reset(); }

    // A base folder of its own (an upload removes the unpacked script from it).
    void SetUp() override {
        ASSERT_EQ(QProcess::execute(
                      QStringLiteral("cp"),
                      {QStringLiteral("-r"), FDemo->path() + QStringLiteral("/."), FBase.path()}),
                  0);
    }

    // The package's own script, as the catalogue lists it.
    QString Script(int sistema) const {
        return FBase.filePath(QStringLiteral("files/zips/%1.flx").arg(sistema, 5, 10, QChar(u'0')));
    }
    // A device holding these files, with these extra options.
    void Dispositivo(const QStringList& arquivos, const QStringList& extras = {}) {
        QStringList opcoes = extras;
        for (const QString& arquivo : arquivos)
            opcoes << QStringLiteral("--arquivo") << arquivo;
        FLink = FPasta.filePath(QStringLiteral("tarvik"));
        ASSERT_EQ(FSim.Inicia(FLink, opcoes), FLink);
    }
    QStringList Diagnostico(int modelo, int sistema) const {
        return {QStringLiteral("--port"),
                FLink,
                QStringLiteral("diagnose"),
                QStringLiteral("--base"),
                FBase.path(),
                QStringLiteral("--model"),
                QString::number(modelo),
                QStringLiteral("--system"),
                QString::number(sistema)};
    }
    static ResultadoCli Roda(const QStringList& argumentos, const QByteArray& digitado = {}) {
        QProcess processo;
        processo.start(QStringLiteral(TRAVENIX_CLI_EXE), argumentos);
        processo.write(digitado);
        processo.closeWriteChannel();
        processo.waitForFinished(60000);
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }
    // What the timed lines say, in order, without their times; the times never go back.
    static QStringList Fases(const QString& saida) {
        static const QRegularExpression linha(QStringLiteral("^ *(\\d+) ms  (.*)$"));
        QStringList fases;
        qint64 anterior = 0;
        for (const QString& texto : saida.split(u'\n', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = linha.match(texto);
            if (!m.hasMatch())
                continue;
            EXPECT_GE(m.captured(1).toLongLong(), anterior) << texto;
            anterior = m.captured(1).toLongLong();
            fases << m.captured(2);
        }
        return fases;
    }
    // The phases appear in this order (others may come between).
    static void EmOrdem(const QStringList& fases, const QStringList& esperadas) {
        qsizetype de = 0;
        for (const QString& esperada : esperadas) {
            de = fases.indexOf(esperada, de);
            ASSERT_GE(de, 0) << "missing or out of order: " << esperada << "\n"
                             << fases.join(u'\n');
        }
    }

    static inline std::unique_ptr<QTemporaryDir> FDemo;
    QTemporaryDir FBase;
    QTemporaryDir FPasta;
    QString FLink;
    TProcessoTarvikSim FSim{QStringLiteral(TARVIK_SIM_EXE)};
};

} // namespace travenix::teste
