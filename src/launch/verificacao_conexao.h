#pragma once

#include <QString>
#include <functional>

namespace travenix {

class TClass_Tarvik;
class TVistaLancamento;
struct TSelecaoAtual;

// What the connection check reports about the program it runs in.
struct TDadosConexao {
    QString VersaoPrograma;
    bool ModoTeste = false;
    bool InternetDisponivel = false;
};

// Checks a freshly connected device before anything runs on it: the link answers, the device
// is of a type this program drives, and its serial number, service pack and firmware are
// known. Remembers how it was reached for the next start and then hands over to the caller,
// which goes on by the connection's origin.
class TVerificacaoConexao {
public:
    TVerificacaoConexao(TClass_Tarvik& ATarvik, TVistaLancamento& AVista, TSelecaoAtual& ASelecao,
                        TDadosConexao ADados);

    // The device stopped answering: the caller tears the session down and tells the user.
    void SetEvent_FalhaComunicacao(std::function<void()> AEvento) {
        FEvent_FalhaComunicacao = std::move(AEvento);
    }
    // The device cannot be used: the caller discards the session.
    void SetEvent_DescartaSessao(std::function<void()> AEvento) {
        FEvent_DescartaSessao = std::move(AEvento);
    }
    // The device is checked: the caller continues by the connection's origin
    // (ContinuaPorOrigem).
    void SetEvent_Pronto(std::function<void()> AEvento) { FEvent_Pronto = std::move(AEvento); }
    // Records the access on the cloud service (only with internet); raises Falha when the
    // service cannot be reached.
    void SetEvent_GravaAcesso(std::function<void()> AEvento) {
        FEvent_GravaAcesso = std::move(AEvento);
    }
    // True when the logged-in company keeps a device list without this serial number; the
    // handler logs out of the cloud service. A Falha raised here ends the check.
    void SetEvent_ForaDaEmpresa(std::function<bool(quint32)> AEvento) {
        FEvent_ForaDaEmpresa = std::move(AEvento);
    }

    // The device's connected event.
    void OnConectado();
    // Also run when an existing session is found connected. A failure on the way is traced
    // and the trace saved; nothing more happens.
    void ConectadoEPronto();

private:
    void LembraConexao();
    void VerificaTipo();
    void LeNrSerie();
    void VerificaPronto();
    void DescreveEquipamento();
    void GravaAcesso();
    void Dispara(const std::function<void()>& AEvento);

    TClass_Tarvik& FTarvik;
    TVistaLancamento& FVista;
    TSelecaoAtual& FSelecao;
    TDadosConexao FDados;
    std::function<void()> FEvent_FalhaComunicacao;
    std::function<void()> FEvent_DescartaSessao;
    std::function<void()> FEvent_Pronto;
    std::function<void()> FEvent_GravaAcesso;
    std::function<bool(quint32)> FEvent_ForaDaEmpresa;
};

} // namespace travenix
