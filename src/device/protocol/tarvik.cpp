/*
 * Drives one device link. The constructor routes the connection's received bytes into FRecepcao,
 * both queue notices to TrataFrameEmLista, and sent frames to the trace and FEvent_BytesEnviados.
 * Commands go out through MontaFrame. AguardaComando first drains queued frames, then keeps
 * reading until FFrameRespondido turns true, the time limit passes, FAborta is set or a read
 * reports an error. Connecting, disconnecting and the Limpa methods reset the protocol flags and
 * the receive state.
 */
#include "device/protocol/tarvik.h"

#include "device/protocol/codigos_tarvik.h"
#include "trace/debug.h"

#include <QThread>

namespace travenix {

// Waits on its own monotonic clock, not FRelogio, sleeping 1 ms per turn; it sleeps at least once
// even when ms is 0.
void AguardaMs(int ms) {
    const qint64 inicio = RelogioMonotonico()();
    do {
        QThread::msleep(1);
    } while (RelogioMonotonico()() - inicio < ms);
}

TClass_Tarvik::TClass_Tarvik(const QString& APath, std::unique_ptr<IConexaoTarvik> AConexao,
                             TRelogioMs ARelogio)
    : FPath(APath), FRelogio(std::move(ARelogio)), FRecepcao(FRelogio),
      FConexao(std::move(AConexao)) {
    // ApagarPrimeiroFrame and ProcessaBuffer both lead to TrataFrameEmLista.
    FRecepcao.ListaFrames().SetEvent_TrataFrame([this] { TrataFrameEmLista(); });
    FRecepcao.SetEvent_TrataFrameEmLista([this] { TrataFrameEmLista(); });
    FConexao->SetEvent_BytesEnviados(
        [this](const HexaString& frame) { RelayBytesEnviados(frame); });
    FConexao->SetEvent_BytesRecebidos(
        [this](const HexaString& texto) { FRecepcao.RecebeBytes(texto); });
    FConexao->SetEvent_Conectado([this] { OnConectado(); });
}

TClass_Tarvik::~TClass_Tarvik() {
    DebugText(QStringLiteral("TClass_Tarvik.Destroy"));
    if (!FConexao)
        return;
    // Exceptions are caught here because one escaping a destructor ends the program.
    try {
        // The owner is going away too: nothing is reported to it from here on.
        FEvent_BytesEnviados = {};
        FConexao->SetEvent_Desconectado({});
        FConexao->SetEvent_Conectado({});
        HardReset();
        DebugText(QStringLiteral("TClass_Tarvik.Destroy - Desconectar"));
        // Received bytes stay wired through HardReset and are cut off only afterwards.
        FConexao->SetEvent_BytesRecebidos({});
        FConexao->SetEvent_BytesEnviados({});
        FConexao->Desconectar();
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("TClass_Tarvik.Destroy: ") + QString::fromUtf8(e.what()));
    }
}

void TClass_Tarvik::Conectar(const QString& AValue, TTypeConexao ATipo) {
    FConexao->Conectar(AValue, ATipo);
}

void TClass_Tarvik::Desconectar() {
    DebugText(QStringLiteral("TClass_Tarvik.Desconectar"));
    FConexao->Desconectar();
}

bool TClass_Tarvik::EnviaComando(const HexaString& AComandoEnvia, const HexaString& ADadosEnvia) {
    if (!Conectado())
        return false;
    try {
        FConexao->EnviaFrame(MontaFrame(AComandoEnvia, ADadosEnvia));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TClass_Tarvik::LeUmaVez(QString& AErro) {
    try {
        return FConexao->LerFrame(AErro);
    } catch (const std::exception&) {
        return false; // a turn without data; the time limit still applies
    }
}

void TClass_Tarvik::DrenaLista() {
    TTypeListaFrame& lista = FRecepcao.ListaFrames();
    while (!lista.IsEmpty()) {
        const int antes = lista.Count();
        TrataFrameEmLista();
        if (lista.Count() >= antes)
            break; // nothing left the queue: never spin on it
    }
}

bool TClass_Tarvik::AguardaComando(const QString& AComandoEsperado, quint16 ATimeout,
                                   QString& AErro) {
    AErro.clear();
    FFrameRespondido = false;
    FComandoAguardado = AComandoEsperado;
    const qint64 inicio = FRelogio();
    // FAborta is cleared for each wait, so an abort set before this call does not end it.
    FAborta = false;

    // Frames that arrived before the wait are handled first, so an answer already queued ends the
    // wait without a read.
    DrenaLista();
    if (FFrameRespondido) {
        FComandoAguardado.clear();
        return true;
    }
    for (;;) {
        LeUmaVez(AErro);
        if (FFrameRespondido) {
            FComandoAguardado.clear();
            return true;
        }
        // ATimeout is in FRelogio's milliseconds, at most 65535.
        if (FRelogio() - inicio > ATimeout || FAborta || !AErro.isEmpty())
            return false;
    }
}

bool TClass_Tarvik::EnviaAguarda(const HexaString& AComandoEnvia, const HexaString& ADadosEnvia,
                                 const QString& AComandoAguarda, int ATimeoutLeitura,
                                 QString& AErro) {
    AErro.clear();
    if (!Conectado())
        return false;
    try {
        if (!EnviaComando(AComandoEnvia, ADadosEnvia))
            return false;
        // The cast keeps 16 bits: a 70000 ms limit becomes 4464 ms.
        return AguardaComando(AComandoAguarda, static_cast<quint16>(ATimeoutLeitura), AErro);
    } catch (const std::exception&) {
        return false;
    }
}

bool TClass_Tarvik::RespondeAck(const HexaString& AComando) {
    // The ack frame carries the answered command text as its data.
    return EnviaComando(CodigoHexa(CodigoAck), AComando);
}

void TClass_Tarvik::FazerLeitura(QString& AErro) {
    try {
        AErro.clear();
        FConexao->LerFrame(AErro);
        if (!AErro.isEmpty())
            DebugText(QStringLiteral("FazerLeitura - Erro: ") + AErro);
    } catch (const std::exception&) {
        // Exceptions here count as lost communication, through ReportaErro.
        ReportaErro(QStringLiteral("FazerLeitura"));
    }
}

void TClass_Tarvik::LimpaEstadoProtocolo() {
    FRecepcao.SetEmContinuo(false);
    FEmAjuste = false;
    FEmAtuador = false;
    FProtocoloAtivo = protNone;
    FRecepcao.ListaFrames().Clear();
    FDados72.clear();
    FFrameConfirmado.clear();
    FRecepcao.LimpaBuffer();
    FUltimaMensagem.clear();
    FDadosUCE.clear();
    FRecepcao.ResetTempoUltimoComando();
}

void TClass_Tarvik::LimpaListaFrames() {
    DebugText(QStringLiteral("Limpa Lista Frames"));
    LimpaEstadoProtocolo();
}

quint16 TClass_Tarvik::TempoUltComando() const {
    // Whole seconds since the last chunk: 2500 ms gives 2.
    return static_cast<quint16>((FRelogio() - FRecepcao.NowUltComando()) / 1000);
}

void TClass_Tarvik::RelayBytesEnviados(const HexaString& frame) {
    if (DebugLigado())
        DebugText(QStringLiteral("> ") + frame);
    if (FEvent_BytesEnviados)
        FEvent_BytesEnviados(QStringLiteral("> ") + frame);
}

void TClass_Tarvik::OnConectado() {
    FRecepcao.SetEmContinuo(false);
    FEmAjuste = false;
    FEmAtuador = false;
    FDados72.clear();
    // Unlike LimpaEstadoProtocolo, this also clears FModeloFLX, and it leaves FProtocoloAtivo,
    // FUltimaMensagem and FDadosUCE as they are.
    FModeloFLX.clear();
    FFrameConfirmado.clear();
    FRecepcao.LimpaBuffer();
    FRecepcao.ListaFrames().Clear();
    if (FEvent_Conectado)
        FEvent_Conectado();
}

void TClass_Tarvik::OnDesconectado() {
    FRecepcao.LimpaBuffer();
    FRecepcao.ListaFrames().Clear();
    if (FEvent_Desconectado)
        FEvent_Desconectado();
}

void TClass_Tarvik::SetEvent_Desconectado(TNotifyEvent e) {
    FEvent_Desconectado = std::move(e);
    // The connection's disconnect notice is hooked only here, not in the constructor.
    FConexao->SetEvent_Desconectado([this] { OnDesconectado(); });
}

void TClass_Tarvik::SetEvent_BytesRecebidos(TOnReturnHexaString e) {
    FRecepcao.SetEvent_BytesRecebidos(std::move(e));
}

void TClass_Tarvik::SetEvent_DebugStatus(TEvent_RetornaStr e) {
    FEvent_DebugStatus = std::move(e);
    // The wrapper reads FEvent_DebugStatus at each call, so it follows later changes to it.
    FConexao->SetEvent_DebugStatus([this](const QString& texto) {
        if (FEvent_DebugStatus)
            FEvent_DebugStatus(texto);
    });
}

void TClass_Tarvik::ReportaErro(const QString& texto) {
    DebugText(texto);
    // For FSistemaID 42, DebugSave gets Erro_00042.
    DebugSave(QStringLiteral("Erro_%1").arg(FSistemaID, 5, 10, QLatin1Char('0')));
    if (FEvent_PerdaComunicacao)
        FEvent_PerdaComunicacao();
}

} // namespace travenix
