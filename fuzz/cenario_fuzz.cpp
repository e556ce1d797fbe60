// Arbitrary bytes as a scenario file, the script the simulated device loads. The parser refuses
// what it cannot take with Falha and nothing else. What it takes is loaded into a simulated
// device and played through a short diagnosis: model, extra questions, the link, faults, the
// control-unit code, live parameters, every actuator test and adjustment with each of its
// commands (every question answered, in turn with each button, a code no button has, typed
// digits of either kind or nothing), then a day of the clock for the timed device messages
// and the end of the link. Every byte the device sends must belong to a frame that checks,
// and the device must take every scenario the parser took.
#include "cenario.h"
#include "common/falha.h"
#include "device/protocol/frame.h"
#include "tarvik_simulator.h"
#include "verifica_fuzz.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>

using namespace travenix;
using travenix::fuzz::Verifica;

namespace {

constexpr qint64 MinutoMs = 60000;
constexpr qint64 DiaMs = 24 * 60 * MinutoMs;
constexpr qsizetype TestesPorLista = 8; // reaches every kind of step and keeps each run short

QByteArray Dois(quint16 v) {
    QByteArray bytes(2, '\0');
    qToBigEndian(v, bytes.data());
    return bytes;
}

// The PC's side: sends commands, checks and cuts what comes back, answers the questions.
class TPcFuzz {
public:
    TPcFuzz(TarvikSimulator& simulador, QByteArray modelo)
        : FSim(simulador), FModelo(std::move(modelo)) {}

    void Envia(quint8 codigo, const QByteArray& dados = {}) {
        const HexaString frame =
            MontaFrame(BytesToHexa(QByteArray(1, static_cast<char>(codigo))), BytesToHexa(dados));
        FSim.Recebe(HexaToBytes(frame));
        Coleta();
    }
    void EnviaComModelo(quint8 codigo, const QByteArray& dados = {}) {
        Envia(codigo, FModelo + dados);
    }

    // Runs the device's clock for ms milliseconds, from one due event to the next.
    void Corre(qint64 ms) {
        const qint64 fim = FSim.Agora() + ms;
        for (qint64 proximo = FSim.ProximoEventoMs(); proximo >= 0 && proximo <= fim;
             proximo = FSim.ProximoEventoMs()) {
            FSim.AvancaPara(proximo);
            Coleta();
        }
        FSim.AvancaPara(fim);
        Coleta();
    }

private:
    void Coleta() {
        while (true) {
            FBuffer += FSim.Retira();
            QList<QByteArray> respostas;
            while (!FBuffer.isEmpty()) {
                const auto* bytes = reinterpret_cast<const quint8*>(FBuffer.constData());
                Verifica(AvaliaFrame(bytes, FBuffer.size()) == TEstadoFrame::Valido);
                const qsizetype tamanho = qsizetype{bytes[0]} + 3;
                const QByteArray resposta = Resposta(FBuffer.left(tamanho));
                if (!resposta.isEmpty())
                    respostas.append(resposta);
                FBuffer.remove(0, tamanho);
            }
            if (respostas.isEmpty())
                return;
            for (const QByteArray& resposta : respostas)
                FSim.Recebe(resposta);
        }
    }

    // The PC's answer to a question frame, as a whole frame; empty for any other frame.
    QByteArray Resposta(const QByteArray& frame) {
        const auto codigo = static_cast<quint8>(frame[1]);
        const QByteArray dados = frame.mid(2, frame.size() - 4);
        const bool mensagem = codigo == 0x52 || codigo == 0x57 || codigo == 0x58;
        if (mensagem && dados.size() >= 8 && dados.mid(4, 4) != QByteArray(4, '\0'))
            return Frame(0x50, FModelo + Botao(dados));
        if (codigo == 0x56 && dados.size() >= 5)
            return Frame(0x56, FModelo + Digitado(static_cast<quint8>(dados[4])));
        return {};
    }
    QByteArray Botao(const QByteArray& dados) {
        const int escolha = FPerguntas++ % 3;
        return escolha == 2 ? Dois(0xFFFF) : dados.mid(4 + 2 * escolha, 2);
    }
    // Hexadecimal digits (one a byte), decimal digits in BCD ("0850"), or a cancelled entry.
    QByteArray Digitado(quint8 quantidade) {
        const int escolha = FPerguntas++ % 3;
        QByteArray valor;
        for (int i = 0; escolha < 2 && i < quantidade; ++i)
            valor.append(escolha == 0 ? static_cast<char>(i % 16) : "\x48\x56\x53\x48"[i % 4]);
        return QByteArray(1, static_cast<char>(valor.size())) + valor;
    }
    static QByteArray Frame(quint8 codigo, const QByteArray& dados) {
        return HexaToBytes(
            MontaFrame(BytesToHexa(QByteArray(1, static_cast<char>(codigo))), BytesToHexa(dados)));
    }

    TarvikSimulator& FSim;
    QByteArray FModelo;
    QByteArray FBuffer;
    int FPerguntas = 0;
};

void ExecutaTestes(TPcFuzz& pc, const QList<TTesteCenario>& testes, bool ajuste) {
    const quint8 base = ajuste ? 0x27 : 0x20;
    const quint8 passo = ajuste ? 0x2E : 0x2D;
    for (const TTesteCenario& teste : testes.mid(0, TestesPorLista)) {
        const QByteArray id = Dois(teste.ID);
        for (const quint8 comando : {base, quint8(base + 1), quint8(base + 2), quint8(base + 3),
                                     passo, quint8(base + 4)}) {
            pc.EnviaComModelo(comando, id);
            pc.Corre(11 * MinutoMs); // the longest pause of a step is ten minutes
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t qtd) {
    const QByteArray json(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(qtd));
    TCenario cenario;
    try {
        cenario = LeCenario(json);
    } catch (const Falha&) {
        return 0;
    }

    TOpcoesSimulador opcoes;
    opcoes.Relogio = QDateTime(QDate(2026, 1, 1), QTime(8, 0));
    TarvikSimulator sim(opcoes);
    sim.Armazenamento().Grava(QStringLiteral("00001.flx"), json);
    const QByteArray modelo = Dois(cenario.Modelos.value(0, 0x0102));
    TPcFuzz pc(sim, modelo);
    sim.PortaAberta();
    pc.Corre(100);
    pc.Envia(0xB3, QByteArray("\x01\x00"
                              "00001.flx",
                              11) +
                       '\0');
    pc.Corre(200 + json.size() / 2000);
    Verifica(sim.ScriptCarregado());

    pc.Envia(0x11, modelo);
    for (const TInfoCenario& info : cenario.Informacoes)
        pc.EnviaComModelo(info.Comando,
                          Dois(static_cast<quint16>(info.Aceitas.value(0, std::max(info.De, 0)))));
    pc.EnviaComModelo(0x12);
    pc.Corre(std::clamp<qint64>(cenario.AtrasoComunicacaoMs, 0, MinutoMs) + 10);
    pc.EnviaComModelo(0x13);
    pc.Corre(std::clamp<qint64>(cenario.AtrasoFalhasMs, 0, MinutoMs) + 10);
    for (const quint8 comando : {0x15, 0x14, 0x36, 0x35, 0x31}) {
        pc.EnviaComModelo(comando);
        pc.Corre(400);
    }
    pc.EnviaComModelo(0x32);
    ExecutaTestes(pc, cenario.Atuadores, false);
    ExecutaTestes(pc, cenario.Ajustes, true);
    pc.Corre(DiaMs);
    pc.Envia(0x74);
    pc.Corre(300);
    Verifica(!sim.EmTeste() && !sim.ScriptCarregado());
    return 0;
}
