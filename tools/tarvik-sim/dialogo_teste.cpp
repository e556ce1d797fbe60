/*
 * Runs a scenario's dialogue steps for one actuator test or adjustment as a queue. Inicia resets
 * and arms it, Acrescenta or Substitui feed it steps, and Executa pops steps and emits frames
 * through the emitter callback. Executa stops when the queue empties, a pause lies in the future,
 * or a question waits for the PC. RespostaMensagem and RespostaEntrada unblock a question by
 * putting the chosen branch ahead of what was already pending, so the branch runs before the steps
 * that followed the question. Pauses are only checked against the time passed in, so the caller
 * must call Executa again once ProximoMs comes due.
 */
#include "dialogo_teste.h"

#include "device/protocol/codigos_tarvik.h"

#include <QtEndian>

namespace travenix {

namespace {

// Two bytes, most significant first: 0x1234 becomes 12h 34h.
QByteArray Dois(quint16 v) {
    QByteArray bytes(2, '\0');
    qToBigEndian(v, bytes.data());
    return bytes;
}

} // namespace

void TDialogoTeste::Inicia(bool ajuste, quint16 id, const QByteArray& modelo) {
    // Clearing first means a new test drops the previous one's pending steps, question and pause.
    Encerra();
    FAtivo = true;
    FAjuste = ajuste;
    FID = id;
    FModelo = modelo;
}

void TDialogoTeste::Encerra() {
    FAtivo = false;
    FPendentes.clear();
    FAguardando = TAguardando::Nada;
    // Model, kind, identifier and last typed answer are kept; only activity, queue, question and
    // pause are reset.
    FEsperaAte = 0;
}

void TDialogoTeste::Acrescenta(const QList<TPassoDialogo>& passos, qint64 agoraMs) {
    FPendentes.append(passos);
    Executa(agoraMs);
}

void TDialogoTeste::Substitui(const QList<TPassoDialogo>& passos, qint64 agoraMs) {
    FPendentes = passos;
    FAguardando = TAguardando::Nada;
    FEsperaAte = 0;
    Executa(agoraMs);
}

void TDialogoTeste::RespostaMensagem(quint16 codigo, qint64 agoraMs) {
    if (FAguardando != TAguardando::Mensagem)
        return;
    FAguardando = TAguardando::Nada;
    // An answer code with no branch of its own takes Outra; a code arriving while no message
    // question waits was already dropped above.
    const QList<TPassoDialogo> ramo = FPergunta.Respostas.value(codigo, FPergunta.Outra);
    FPendentes = ramo + FPendentes;
    Executa(agoraMs);
}

void TDialogoTeste::RespostaEntrada(const QByteArray& valor, qint64 agoraMs) {
    if (FAguardando != TAguardando::Entrada)
        return;
    FAguardando = TAguardando::Nada;
    FUltimaEntrada = valor;
    const bool aceita = FPergunta.Entrada.Aceita(valor);
    FPendentes = (aceita ? FPergunta.Aceita : FPergunta.Outra) + FPendentes;
    Executa(agoraMs);
}

void TDialogoTeste::Executa(qint64 agoraMs) {
    while (FAtivo && !FPendentes.isEmpty() && FAguardando == TAguardando::Nada &&
           FEsperaAte <= agoraMs) {
        const TPassoDialogo passo = FPendentes.takeFirst();
        ExecutaPasso(passo, agoraMs);
    }
}

qint64 TDialogoTeste::ProximoMs() const {
    // Returns -1 while a question waits, because only an answer can move the dialogue on.
    // Otherwise it returns the pause end, which may already be past, or 0 when no pause was set.
    if (!FAtivo || FPendentes.isEmpty() || FAguardando != TAguardando::Nada)
        return -1;
    return FEsperaAte;
}

void TDialogoTeste::ExecutaPasso(const TPassoDialogo& passo, qint64 agoraMs) {
    using T = TPassoDialogo::TTipo;
    switch (passo.Tipo) {
    case T::Status:
    case T::Status2:
        // Every frame starts with the model bytes given to Inicia. For example, test 7 with text
        // 300 sends the model followed by 00 07 01 2C.
        Emite(passo.Tipo == T::Status ? FrameTarvik::StatusUsuario : FrameTarvik::StatusUsuario2,
              FModelo + Dois(FID) + Dois(passo.TextoID));
        break;
    case T::Sinalizacao:
        Emite(FrameTarvik::StatusSinalizacao, FModelo + Dois(passo.TextoID));
        break;
    case T::Mensagem: {
        QByteArray dados = FModelo + Dois(passo.TextoID) + Dois(passo.Botao1) + Dois(passo.Botao2);
        // Only frames other than 52h carry the extra text, as Latin-1 ending in a zero byte.
        if (passo.Frame != FrameTarvik::MsgUsuario)
            dados += passo.Texto.toLatin1() + '\0';
        Emite(passo.Frame, dados);
        // A message with no buttons does not stop the dialogue.
        if (passo.Botao1 != 0 || passo.Botao2 != 0) {
            FPergunta = passo;
            FAguardando = TAguardando::Mensagem;
        }
        break;
    }
    case T::Temporizada:
        Emite(FrameTarvik::MsgTemporizada,
              FModelo + Dois(passo.TextoID) + Dois(static_cast<quint16>(passo.TempoMs)));
        break;
    case T::FechaMensagem:
        Emite(FrameTarvik::FechaMsg, FModelo);
        break;
    case T::Entrada:
        Emite(FrameTarvik::EntradaDados,
              FModelo + Dois(passo.TextoID) + QByteArray(1, static_cast<char>(passo.Quantidade)));
        FPergunta = passo;
        FAguardando = TAguardando::Entrada;
        break;
    case T::Espera:
        // The pause counts from the time passed in, not from when any earlier pause ended.
        FEsperaAte = agoraMs + passo.TempoMs;
        break;
    case T::Fim:
    case T::Recusa:
        // Recusa emits its own frame code, while Fim picks the adjustment or actuator frame; both
        // end the dialogue and drop the steps left.
        Emite(passo.Tipo == T::Fim
                  ? (FAjuste ? FrameTarvik::AjusteFinalizado : FrameTarvik::AtuadorFinalizado)
                  : passo.Frame,
              FModelo + Dois(FID));
        Encerra();
        break;
    case T::Indisponivel:
        Emite(FrameTarvik::FuncaoIndisp, FModelo);
        break;
    case T::KeepAlive:
        Emite(FrameTarvik::KeepAlive,
              QByteArray(1, static_cast<char>(passo.Ligado ? DadoTarvik::KeepAliveRetomado
                                                           : DadoTarvik::KeepAliveParado)));
        break;
    }
}

} // namespace travenix
