#pragma once

#include "device/protocol/frame.h"
#include "device/protocol/hexa_string.h"
#include "support/qt_gtest.h"
#include "tarvik_simulator.h"

#include <QFile>
#include <QStringList>

namespace travenix::teste {

// The PC's side of a conversation with an in-process simulator: sends command frames and
// cuts what comes back into frame texts, moving the simulator's clock by hand.
class TPcTeste {
public:
    explicit TPcTeste(TarvikSimulator& simulador) : FSim(simulador) {}

    void Envia(const HexaString& comando, const HexaString& dados = {}) {
        FSim.Recebe(HexaToBytes(MontaFrame(comando, dados)));
    }
    void EnviaBrutos(const QByteArray& bytes) { FSim.Recebe(bytes); }

    // Runs the clock for ms milliseconds, 1 ms at a time, collecting frames.
    QStringList Avanca(qint64 ms) {
        for (qint64 i = 0; i < ms; ++i) {
            FSim.Avanca(1);
            Coleta();
        }
        return Frames();
    }
    // Runs the clock until a frame containing the text arrives (true) or the limit passes.
    bool Aguarda(const QString& texto, qint64 limiteMs) {
        for (qint64 i = 0; i <= limiteMs; ++i) {
            Coleta();
            for (const QString& frame : FFrames)
                if (frame.contains(texto))
                    return true;
            FSim.Avanca(1);
        }
        return false;
    }
    // Frames received so far (and forgets them).
    QStringList Frames() {
        Coleta();
        QStringList frames = FFrames;
        FFrames.clear();
        return frames;
    }
    QByteArray Bytes() const { return FBytes; }

private:
    void Coleta() {
        FBuffer += FSim.Retira();
        CortaFrames();
    }
    void CortaFrames() {
        while (!FBuffer.isEmpty()) {
            const auto* bytes = reinterpret_cast<const quint8*>(FBuffer.constData());
            const TEstadoFrame estado = AvaliaFrame(bytes, FBuffer.size());
            if (estado == TEstadoFrame::Incompleto)
                return;
            if (estado != TEstadoFrame::Valido) {
                FBytes += FBuffer.left(1);
                FBuffer.remove(0, 1);
                continue;
            }
            const qsizetype tamanho = qsizetype{bytes[0]} + 3;
            FFrames.append(BytesToHexa(FBuffer.left(tamanho)));
            FBuffer.remove(0, tamanho);
        }
    }

    TarvikSimulator& FSim;
    QByteArray FBuffer;
    QByteArray FBytes; // bytes that formed no frame
    QStringList FFrames;
};

inline QByteArray LeCenarioDados(const QString& nome) {
    QFile arquivo(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/scenarios/") + nome);
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

// A device that already holds the hand-written scenarios, with its port open and greeted.
inline TOpcoesSimulador OpcoesTeste() {
    TOpcoesSimulador opcoes;
    opcoes.Relogio = QDateTime(QDate(2026, 3, 7), QTime(14, 25, 36));
    opcoes.TaxaContinuo = 100;
    return opcoes;
}

} // namespace travenix::teste
