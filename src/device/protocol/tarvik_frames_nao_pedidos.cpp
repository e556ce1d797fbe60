// The frames the device sends without being asked, and the queue handler that tells them
// from the answer a wait is looking for.
#include "device/protocol/codigos_tarvik.h"
#include "device/protocol/tarvik.h"
#include "trace/debug.h"

namespace travenix {

namespace {

// The reset answer: while it is awaited every other frame is discarded.
const QString AguardaReset = AckHexa(ComandoTarvik::Reset);

// Data bytes k and k + 1 as one number, high byte first.
int ParDados(const HexaString& dados, int k) {
    return static_cast<int>(HexaToInt(GetByteHexa(dados, k)) * 256 +
                            HexaToInt(GetByteHexa(dados, k + 1)));
}

int ByteDados(const HexaString& dados, int k) {
    return static_cast<int>(HexaToInt(GetByteHexa(dados, k)));
}

// The text of data byte k onwards, up to the first 00h.
QString TextoDados(const HexaString& dados, int k) {
    return HexaToTexto(CopiaHexa(dados, k, QtdBytes(dados) - 1));
}

void Dispara(const TNotifyEvent& evento) {
    if (evento)
        evento();
}

} // namespace

// Handles at most the first queued frame per call. A frame that contains the awaited text becomes
// the confirmed answer and raises FFrameRespondido. While a reset is awaited, any other frame is
// dropped. Everything else, including every frame when no wait is active, goes to
// TrataFrameEspecial, which removes it after acting on it.
void TClass_Tarvik::TrataFrameEmLista() {
    TTypeListaFrame& lista = FRecepcao.ListaFrames();
    if (lista.IsEmpty())
        return;
    // A copy, so F stays valid after the frame is deleted from the list.
    const TTypeFrameTarvik F = lista[0];
    try {
        if (!FComandoAguardado.isEmpty()) {
            // A substring test, so the awaited text matches anywhere in the frame, not only at its
            // start.
            if (F.contains(FComandoAguardado)) {
                FFrameConfirmado = F;
                lista.ApagarPrimeiroFrame(true);
                FFrameRespondido = true;
                return;
            }
            if (FComandoAguardado == AguardaReset) {
                lista.ApagarPrimeiroFrame(true);
                return;
            }
        }
        TrataFrameEspecial(F);
    } catch (const std::exception&) {
        ReportaErro(QStringLiteral("TrataFrameEmLista - ") + F);
    }
}

// An exception from AplicaFrameEspecial is reported here and does not stop the frame's removal
// below.
void TClass_Tarvik::TrataFrameEspecial(const TTypeFrameTarvik& F) {
    try {
        AplicaFrameEspecial(F);
    } catch (const std::exception&) {
        ReportaErro(QStringLiteral("TrataFrameEspecial - erro geral - ") + F);
    }
    // Every frame leaves the queue, an unhandled one after its report: a later wait drains
    // the queue first and must not stall on it.
    FRecepcao.ListaFrames().ApagarPrimeiroFrame(true);
}

// The frame code picks the action. Three code groups are checked first: no effect, failure data
// and test refusal. Then the switch handles single codes. Several cases answer the device with
// RespondeAck on the frame's own code before notifying.
void TClass_Tarvik::AplicaFrameEspecial(const TTypeFrameTarvik& F) {
    namespace Fr = FrameTarvik;
    const auto codigo = static_cast<quint8>(FrameCodigo(F));
    if (Fr::EhSemEfeito(codigo))
        return;
    if (Fr::EhFrameFalhas(codigo)) {
        // In continuous mode failure frames are ignored completely, and FFalhaRespondida stays as
        // it was.
        if (EmContinuo())
            return;
        // Set even when no handler is connected, so a wait on FFalhaRespondida still ends.
        FFalhaRespondida = true;
        if (FEvent_DadosFalhasRecebidos)
            FEvent_DadosFalhasRecebidos(codigo, FrameDados(F));
        return;
    }
    if (Fr::EhRecusaTeste(codigo))
        return Dispara(FEvent_AtuadorAjusteInvalido);
    switch (codigo) {
    case Fr::CodigoUCE:
    // The code runs from data byte 2 up to, but not including, the first 00h or the end of the
    // data. Example: data bytes xx xx 41 42 00 give fim 4, so bytes 2 to 3 are copied. FDadosUCE
    // is also the cache that GetUCE checks and polls.
    case Fr::CodigoUCE2: {
        const HexaString dados = FrameDados(F);
        int fim = 2;
        while (fim < QtdBytes(dados) && GetByteHexa(dados, fim) != QStringLiteral("00"))
            ++fim;
        FDadosUCE = CopiaHexa(dados, 2, fim - 1);
        if (FEvent_CodigoUCELido)
            FEvent_CodigoUCELido(HexaToTexto(FDadosUCE));
        return;
    }
    case Fr::ParamDisp:
        if (FEvent_ParamDisp)
            FEvent_ParamDisp(F);
        return;
    case Fr::DadosPids:
        if (FEvent_DadosPidsRecebidos)
            FEvent_DadosPidsRecebidos(FrameDados(F));
        return;
    case Fr::FalhaRecebida:
        return Dispara(FEvent_FalhaRecebida);
    case Fr::FalhasApagadas:
        return Dispara(FEvent_FalhasApagadas);
    case Fr::FimPids:
        return Dispara(FEvent_FimPids);
    // Both inactive codes set the same state but fire different events.
    case Fr::ProtocoloInativoGen:
        FProtocoloAtivo = protInativo;
        return Dispara(FEvent_ProtocoloInativoGen);
    case Fr::FuncaoIndisp:
        return Dispara(FEvent_FuncaoIndisp);
    case Fr::ProtocoloAtivo:
        FProtocoloAtivo = protAtivo;
        return Dispara(FEvent_ProtocoloAtivo);
    case Fr::ProtocoloInativo:
        FProtocoloAtivo = protInativo;
        return Dispara(FEvent_ProtocoloInativo);
    case Fr::AtuadorFinalizado:
    case Fr::AjusteFinalizado:
        // Either code clears both the actuator and the adjustment flags after the device is
        // acknowledged.
        RespondeAck(FrameCodigoHexa(F));
        FEmAtuador = false;
        FEmAjuste = false;
        return Dispara(FEvent_AtuadorAjusteFinalizado);
    case Fr::StatusUsuario:
    case Fr::StatusUsuario2:
        if (FEvent_MostraStatusUsuario)
            FEvent_MostraStatusUsuario(ParDados(FrameDados(F), 4));
        return;
    case Fr::KeepAlive: {
        const HexaString dados = FrameDados(F);
        // The whole data part is compared with the two known codes. Any other content is ignored.
        if (dados == CodigoHexa(DadoTarvik::KeepAliveParado))
            Dispara(FEvent_StopKeepAlive);
        else if (dados == CodigoHexa(DadoTarvik::KeepAliveRetomado))
            Dispara(FEvent_StartKeepAlive);
        return;
    }
    case Fr::StatusSinalizacao:
        RespondeAck(FrameCodigoHexa(F));
        if (FEvent_MostraStatusSinalizacao)
            FEvent_MostraStatusSinalizacao(ParDados(FrameDados(F), 2));
        return;
    case Fr::Aviso:
    case Fr::Aviso2:
        RespondeAck(FrameCodigoHexa(F));
        return;
    case Fr::MsgUsuario: {
        RespondeAck(FrameCodigoHexa(F));
        const HexaString dados = FrameDados(F);
        // The acknowledgement above is sent even for a repeat. FechaMsg clears FUltimaMensagem, so
        // the same message can be shown again after it is closed.
        if (dados == FUltimaMensagem)
            return; // the device repeats a message until it is answered: show it once
        FUltimaMensagem = dados;
        if (FEvent_MostraMsgUsuario)
            FEvent_MostraMsgUsuario(ParDados(dados, 2), ParDados(dados, 4), ParDados(dados, 6),
                                    QString());
        return;
    }
    case Fr::MsgTemporizada:
        RespondeAck(FrameCodigoHexa(F));
        if (FEvent_MostraMsgTemporizada)
            FEvent_MostraMsgTemporizada(ParDados(FrameDados(F), 2), ParDados(FrameDados(F), 4));
        return;
    case Fr::FechaMsg:
        RespondeAck(FrameCodigoHexa(F));
        FUltimaMensagem.clear();
        return Dispara(FEvent_FechaMsg);
    case Fr::EntradaDados:
        RespondeAck(FrameCodigoHexa(F));
        if (FEvent_EntradaDados)
            FEvent_EntradaDados(ParDados(FrameDados(F), 2), ByteDados(FrameDados(F), 4));
        return;
    case Fr::MsgUsuarioTexto:
    // Unlike MsgUsuario, the text variants are not acknowledged and not filtered for repeats.
    // Their text starts at data byte 8.
    case Fr::MsgUsuarioTexto2: {
        const HexaString dados = FrameDados(F);
        if (FEvent_MostraMsgUsuario)
            FEvent_MostraMsgUsuario(ParDados(dados, 2), ParDados(dados, 4), ParDados(dados, 6),
                                    TextoDados(dados, 8));
        return;
    }
    case Fr::FalhaCarga:
        // The count stops at 255 so it cannot wrap. FAborta is set on every failure, but the event
        // fires only from the second one on. Example: the first frame gives count 1 and no event;
        // the second gives 2 and fires the event.
        if (FQtd5ARecebidos < 255)
            ++FQtd5ARecebidos;
        FAborta = true;
        if (FQtd5ARecebidos > 1)
            Dispara(FEvent_FalhaCarga);
        return;
    case Fr::ModeloDiferente:
    case Fr::SemModelo:
        DebugText(QStringLiteral("TrataFrameEspecial - carro inválido - ") + FModeloFLX);
        return;
    case Fr::NaoAck:
        DebugText(QStringLiteral("TrataFrameEspecial - not ack"));
        return;
    default:
        // A code matched by no case is reported with the whole frame.
        ReportaErro(QStringLiteral("TrataFrameEspecial - Comando não aguardado - ") + F);
        return;
    }
}

} // namespace travenix
