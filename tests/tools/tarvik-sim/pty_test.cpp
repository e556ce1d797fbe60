#include "device/protocol/frame.h"
#include "device/protocol/hexa_string.h"
#include "processo_tarvik_sim.h"
#include "support/qt_gtest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace travenix {
namespace {

// The program's end of the pty, with plain POSIX calls.
class PortaTeste {
public:
    explicit PortaTeste(const QString& caminho) {
        FFd = ::open(caminho.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    ~PortaTeste() { Fecha(); }
    bool Aberta() const { return FFd >= 0; }
    void Fecha() {
        if (FFd >= 0)
            ::close(FFd);
        FFd = -1;
    }
    void Envia(const char* comando, const char* dados = "") {
        const QByteArray frame =
            HexaToBytes(MontaFrame(QString::fromLatin1(comando), QString::fromLatin1(dados)));
        ASSERT_EQ(::write(FFd, frame.constData(), frame.size()), frame.size());
    }
    // Reads frames until one contains the text or the deadline passes; false on a hang-up.
    bool Aguarda(const QString& texto, int limiteMs) {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < limiteMs) {
            if (!Le(20))
                return false;
            while (!FFrames.isEmpty())
                if (FFrames.takeFirst().contains(texto))
                    return true;
        }
        return false;
    }
    // One read of whatever is there (waiting up to ms); frames go to the list.
    bool Le(int ms) {
        pollfd estado{FFd, POLLIN, 0};
        if (::poll(&estado, 1, ms) > 0) {
            char bytes[65536];
            const ssize_t lidos = ::read(FFd, bytes, sizeof bytes);
            // The master gone: end of file or an error, and a hang-up.
            if ((lidos < 0 && errno != EAGAIN) || (lidos == 0 && (estado.revents & POLLHUP)))
                return false;
            if (lidos > 0)
                FBuffer.append(bytes, lidos);
        }
        Corta();
        return true;
    }
    QStringList& Frames() { return FFrames; }
    qint64 Contagem35 = 0;

private:
    void Corta() {
        qsizetype inicio = 0;
        while (inicio < FBuffer.size()) {
            const auto* bytes = reinterpret_cast<const quint8*>(FBuffer.constData()) + inicio;
            const TEstadoFrame estado = AvaliaFrame(bytes, FBuffer.size() - inicio);
            if (estado == TEstadoFrame::Incompleto)
                break;
            if (estado != TEstadoFrame::Valido) {
                ++inicio;
                continue;
            }
            const qsizetype tamanho = qsizetype{bytes[0]} + 3;
            if (bytes[1] == 0x35)
                ++Contagem35; // data frames are only counted
            else
                FFrames.append(BytesToHexa(FBuffer.mid(inicio, tamanho)));
            inicio += tamanho;
        }
        FBuffer.remove(0, inicio);
    }
    int FFd = -1;
    QByteArray FBuffer;
    QStringList FFrames;
};

class PtyTeste : public ::testing::Test {
protected:
    QString Inicia(const QStringList& extras) {
        FLink = FPasta.filePath(QStringLiteral("tarvik"));
        return FSim.Inicia(
            FLink, QStringList{"--arquivo",
                               QStringLiteral(TRAVENIX_SOURCE_DIR "/data/scenarios/00123.flx")} +
                       extras);
    }

    QTemporaryDir FPasta;
    QString FLink;
    TProcessoTarvikSim FSim{QStringLiteral(TARVIK_SIM_EXE)};
    QProcess& FProcesso = FSim.Processo();
};

TEST_F(PtyTeste, SaudaACadaAberturaEResponde) {
    ASSERT_EQ(Inicia({}), FLink);
    ASSERT_TRUE(QFileInfo(FLink).isSymLink());
    for (int vez = 0; vez < 2; ++vez) {
        PortaTeste porta(FLink);
        ASSERT_TRUE(porta.Aberta());
        EXPECT_TRUE(porta.Aguarda(QStringLiteral("01 CC FF 33"), 3000))
            << "open number " << vez + 1;
        porta.Envia("80");
        EXPECT_TRUE(porta.Aguarda(QStringLiteral("02 55 80 FF 29"), 3000));
    }
}

TEST_F(PtyTeste, ContinuoSemCadenciaPassaDe2000FramesPorSegundo) {
    ASSERT_EQ(Inicia({"--taxa-continuo", "0", "--registros-por-frame", "1"}), FLink);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("CC"), 3000));
    porta.Envia("B3", "7B 00 30 30 31 32 33 2E 66 6C 78 00");
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("01 00 FF FF"), 5000));
    porta.Envia("55", "00");
    porta.Envia("11", "01 02");
    porta.Envia("40", "01 02 00 01");
    porta.Envia("12", "01 02");
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("03 40 01 02"), 5000));
    porta.Envia("35", "01 02");
    porta.Envia("31", "01 02");
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("55 31"), 3000));
    porta.Contagem35 = 0;
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 1000)
        ASSERT_TRUE(porta.Le(10));
    const double porSegundo = double(porta.Contagem35) * 1000.0 / double(relogio.elapsed());
    std::cout << "[ figure ] data frames per second on the pty: " << qRound(porSegundo)
              << std::endl;
    RecordProperty("frames_por_segundo", qRound(porSegundo));
    EXPECT_GE(porSegundo, 2000.0);
    porta.Envia("32", "01 02");
    EXPECT_TRUE(porta.Aguarda(QStringLiteral("02 55 32 FF 77"), 3000));
}

TEST_F(PtyTeste, CaboPuxadoFechaOPtyERemoveOLink) {
    ASSERT_EQ(Inicia({"--puxa-cabo-apos", "0.3"}), FLink);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("CC"), 3000));
    QElapsedTimer relogio;
    relogio.start();
    bool desligou = false;
    while (!desligou && relogio.elapsed() < 5000)
        desligou = !porta.Le(50);
    EXPECT_TRUE(desligou) << "reads fail once the cable is out";
    EXPECT_FALSE(QFileInfo(FLink).isSymLink());
}

TEST_F(PtyTeste, CaboReligadoVoltaNoMesmoLink) {
    ASSERT_EQ(Inicia({"--puxa-cabo-apos", "0.2", "--religa-apos", "0.3"}), FLink);
    QElapsedTimer relogio;
    relogio.start();
    while (!FProcesso.canReadLine() && relogio.elapsed() < 5000)
        FProcesso.waitForReadyRead(50);
    ASSERT_EQ(QString::fromLocal8Bit(FProcesso.readLine()).trimmed(), FLink)
        << "the path is printed again";
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aberta());
    EXPECT_TRUE(porta.Aguarda(QStringLiteral("01 CC FF 33"), 3000));
}

TEST_F(PtyTeste, TerminaLimpoComSigterm) {
    ASSERT_EQ(Inicia({}), FLink);
    FProcesso.terminate();
    ASSERT_TRUE(FProcesso.waitForFinished(5000));
    EXPECT_EQ(FProcesso.exitCode(), 0);
    EXPECT_FALSE(QFileInfo(FLink).isSymLink());
}

TEST_F(PtyTeste, OpcaoRuimTerminaComMensagem) {
    const QList<QPair<QStringList, QByteArray>> casos = {
        {{"--tipo", "Nenhum"}, "--tipo"},
        {{"--arquivo", "/nao/existe.flx"}, "/nao/existe.flx"},
    };
    for (const auto& [argumentos, trecho] : casos) {
        FProcesso.setProgram(QStringLiteral(TARVIK_SIM_EXE));
        FProcesso.setArguments(argumentos);
        FProcesso.start();
        ASSERT_TRUE(FProcesso.waitForFinished(5000));
        EXPECT_EQ(FProcesso.exitCode(), 2);
        EXPECT_TRUE(FProcesso.readAllStandardError().contains(trecho)) << trecho.toStdString();
    }
}

TEST_F(PtyTeste, LogDoTrafegoNaFormaDoRastro) {
    const QString log = FPasta.filePath(QStringLiteral("trafego.log"));
    ASSERT_EQ(Inicia({"--log", log}), FLink);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("CC"), 3000));
    porta.Envia("80");
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("02 55 80 FF 29"), 3000));
    const QRegularExpression linha(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d: ([<>] .*)$"));
    QStringList trafego;
    QElapsedTimer relogio;
    relogio.start();
    while (trafego.size() < 3 && relogio.elapsed() < 5000) {
        QThread::msleep(20);
        QFile arquivo(log);
        trafego.clear();
        if (arquivo.open(QIODevice::ReadOnly))
            for (const QString& texto : QString::fromUtf8(arquivo.readAll())
                                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QRegularExpressionMatch achado = linha.match(texto);
                EXPECT_TRUE(achado.hasMatch()) << texto;
                trafego.append(achado.captured(1));
            }
    }
    EXPECT_EQ(trafego, (QStringList{"< 01 CC FF 33", "> 01 80 FF 7F", "< 02 55 80 FF 29"}));
}

} // namespace
} // namespace travenix
