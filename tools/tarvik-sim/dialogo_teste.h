#pragma once

#include "cenario.h"

#include <QByteArray>
#include <QList>
#include <functional>

namespace travenix {

// Runs the steps of one actuator test or adjustment: sends the user-facing frames in order,
// pauses where the scenario says, and stops at a question until the PC answers it.
class TDialogoTeste {
public:
    using TEmissor = std::function<void(quint8 codigo, const QByteArray& dados)>;

    explicit TDialogoTeste(TEmissor emissor) : FEmissor(std::move(emissor)) {}

    void Inicia(bool ajuste, quint16 id, const QByteArray& modelo);
    void Encerra();
    bool Ativo() const { return FAtivo; }
    bool Ajuste() const { return FAjuste; }
    quint16 ID() const { return FID; }
    bool AguardandoResposta() const { return FAguardando != TAguardando::Nada; }

    void Acrescenta(const QList<TPassoDialogo>& passos, qint64 agoraMs);
    // Drops what was still pending (a question included) and runs these steps instead.
    void Substitui(const QList<TPassoDialogo>& passos, qint64 agoraMs);
    // The PC's answer to a message (50h) and to a data request (56h); each picks the branch
    // of the question waiting.
    void RespostaMensagem(quint16 codigo, qint64 agoraMs);
    void RespostaEntrada(const QByteArray& valor, qint64 agoraMs);
    QByteArray UltimaEntrada() const { return FUltimaEntrada; }

    void Executa(qint64 agoraMs);
    // When a pause ends; -1 when nothing waits for the clock.
    qint64 ProximoMs() const;

private:
    enum class TAguardando { Nada, Mensagem, Entrada };
    void ExecutaPasso(const TPassoDialogo& passo, qint64 agoraMs);
    void Emite(quint8 codigo, const QByteArray& dados) const { FEmissor(codigo, dados); }

    TEmissor FEmissor;
    bool FAtivo = false;
    bool FAjuste = false;
    quint16 FID = 0;
    QByteArray FModelo;
    QList<TPassoDialogo> FPendentes;
    TAguardando FAguardando = TAguardando::Nada;
    TPassoDialogo FPergunta;
    qint64 FEsperaAte = 0;
    QByteArray FUltimaEntrada;
};

} // namespace travenix
