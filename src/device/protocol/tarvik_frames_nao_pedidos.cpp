// The frames the device sends without being asked, and the queue handler that tells them
// from the answer a wait is looking for.
#include "device/protocol/tarvik.h"
#include "trace/debug.h"

namespace travenix {

namespace {

// The reset answer: while it is awaited every other frame is discarded.
const QString AguardaReset = QStringLiteral("55 74");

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

void TClass_Tarvik::TrataFrameEmLista() {
    TTypeListaFrame& lista = FRecepcao.ListaFrames();
    if (lista.IsEmpty())
        return;
    const TTypeFrameTarvik F = lista[0];
    try {
        if (!FComandoAguardado.isEmpty()) {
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

void TClass_Tarvik::AplicaFrameEspecial(const TTypeFrameTarvik& F) {
    const int codigo = FrameCodigo(F);
    switch (codigo) {
    case 0x00:
    case 0x04:
    case 0x42:
    case 0x44:
    case 0x55:
    case 0xBB:
    case 0xCC:
    case 0xF3:
    case 0xF8:
        return;
    case 0x14:
    case 0x15: {
        const HexaString dados = FrameDados(F);
        int fim = 2;
        while (fim < QtdBytes(dados) && GetByteHexa(dados, fim) != QStringLiteral("00"))
            ++fim;
        FDadosUCE = CopiaHexa(dados, 2, fim - 1);
        if (FEvent_CodigoUCELido)
            FEvent_CodigoUCELido(HexaToTexto(FDadosUCE));
        return;
    }
    case 0x16:
    case 0x17:
    case 0x32:
    case 0x34:
    case 0x36:
        if (EmContinuo())
            return;
        FFalhaRespondida = true;
        if (FEvent_DadosFalhasRecebidos)
            FEvent_DadosFalhasRecebidos(static_cast<quint8>(codigo), FrameDados(F));
        return;
    case 0x1E:
        if (FEvent_ParamDisp)
            FEvent_ParamDisp(F);
        return;
    case 0x35:
        if (FEvent_DadosPidsRecebidos)
            FEvent_DadosPidsRecebidos(FrameDados(F));
        return;
    case 0x37:
        return Dispara(FEvent_FalhaRecebida);
    case 0x38:
        return Dispara(FEvent_FalhasApagadas);
    case 0x39:
        return Dispara(FEvent_FimPids);
    case 0x3D:
        FProtocoloAtivo = protInativo;
        return Dispara(FEvent_ProtocoloInativoGen);
    case 0x3E:
        return Dispara(FEvent_FuncaoIndisp);
    case 0x40:
        FProtocoloAtivo = protAtivo;
        return Dispara(FEvent_ProtocoloAtivo);
    case 0x41:
        FProtocoloAtivo = protInativo;
        return Dispara(FEvent_ProtocoloInativo);
    case 0x43:
    case 0x45:
        RespondeAck(FrameCodigoHexa(F));
        FEmAtuador = false;
        FEmAjuste = false;
        return Dispara(FEvent_AtuadorAjusteFinalizado);
    case 0x46:
    case 0x47:
        if (FEvent_MostraStatusUsuario)
            FEvent_MostraStatusUsuario(ParDados(FrameDados(F), 4));
        return;
    case 0x4A: {
        const HexaString dados = FrameDados(F);
        if (dados == QStringLiteral("00"))
            Dispara(FEvent_StopKeepAlive);
        else if (dados == QStringLiteral("01"))
            Dispara(FEvent_StartKeepAlive);
        return;
    }
    case 0x4F:
        RespondeAck(FrameCodigoHexa(F));
        if (FEvent_MostraStatusSinalizacao)
            FEvent_MostraStatusSinalizacao(ParDados(FrameDados(F), 2));
        return;
    case 0x50:
    case 0x51:
        RespondeAck(FrameCodigoHexa(F));
        return;
    case 0x52: {
        RespondeAck(FrameCodigoHexa(F));
        const HexaString dados = FrameDados(F);
        if (dados == FUltimaMensagem)
            return; // the device repeats a message until it is answered: show it once
        FUltimaMensagem = dados;
        if (FEvent_MostraMsgUsuario)
            FEvent_MostraMsgUsuario(ParDados(dados, 2), ParDados(dados, 4), ParDados(dados, 6),
                                    QString());
        return;
    }
    case 0x53:
        RespondeAck(FrameCodigoHexa(F));
        if (FEvent_MostraMsgTemporizada)
            FEvent_MostraMsgTemporizada(ParDados(FrameDados(F), 2), ParDados(FrameDados(F), 4));
        return;
    case 0x54:
        RespondeAck(FrameCodigoHexa(F));
        FUltimaMensagem.clear();
        return Dispara(FEvent_FechaMsg);
    case 0x56:
        RespondeAck(FrameCodigoHexa(F));
        if (FEvent_EntradaDados)
            FEvent_EntradaDados(ParDados(FrameDados(F), 2), ByteDados(FrameDados(F), 4));
        return;
    case 0x57:
    case 0x58: {
        const HexaString dados = FrameDados(F);
        if (FEvent_MostraMsgUsuario)
            FEvent_MostraMsgUsuario(ParDados(dados, 2), ParDados(dados, 4), ParDados(dados, 6),
                                    TextoDados(dados, 8));
        return;
    }
    case 0x5A:
        if (FQtd5ARecebidos < 255)
            ++FQtd5ARecebidos;
        FAborta = true;
        if (FQtd5ARecebidos > 1)
            Dispara(FEvent_FalhaCarga);
        return;
    case 0xF4:
    case 0xF5:
    case 0xF6:
    case 0xF7:
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
        return Dispara(FEvent_AtuadorAjusteInvalido);
    case 0xFD:
    case 0xFE:
        DebugText(QStringLiteral("TrataFrameEspecial - carro inválido - ") + FModeloFLX);
        return;
    case 0xFF:
        DebugText(QStringLiteral("TrataFrameEspecial - not ack"));
        return;
    default:
        ReportaErro(QStringLiteral("TrataFrameEspecial - Comando não aguardado - ") + F);
        return;
    }
}

} // namespace travenix
