#pragma once

#include "launch/acao_diagnostico.h"
#include "launch/pacotes_instalados.h"
#include "launch/vista_acao_diagnostico.h"

#include <QPointer>
#include <memory>

namespace travenix {

class TfrmBuscaAutomatica;
class TfrmDiagnostico;
class TfrmInfoEquipamento;
class TfrmSelecao;

// The selection screen's side of the diagnosis action: the dialogs, the device and adapter
// tabs, the screens the action opens, and the hand-backs into the selection. Owns the action
// and with it the program's device session.
class TVistaAcaoSelecao : public TVistaAcaoDiagnostico {
public:
    explicit TVistaAcaoSelecao(TfrmSelecao& frm);
    ~TVistaAcaoSelecao() override;

    TAcaoDiagnostico& Acao() { return *FAcao; }
    // The hub covers the whole selection screen.
    void Redimensiona();

    // TVistaLancamento
    void Status(const QString& chave) override;
    void EscondeStatus() override;
    void Mensagem(const QString& titulo, const QString& chave, const QString& argumento,
                  std::function<void()> aoConfirmar) override;
    void Pergunta(const QString& titulo, const QString& chave, std::function<void()> aoSim,
                  std::function<void()> aoNao) override;
    void EscolheAdaptador() override;
    void MostraSistemaEscolhido() override;
    void EscondeBusca() override;
    void MostraDispositivos(const QString& chaveTitulo, const QStringList& itens) override;
    void LimpaDispositivos() override;

    // TVistaAcaoDiagnostico
    void MensagemAdicional(const QString& titulo, const QString& chave,
                           const QString& chaveAdicional) override;
    void EscondeDialogos() override;
    void TrazParaFrente() override;
    void AbreDiagnostico(const QString& AProgramacaoV3) override;
    bool FechaDiagnostico() override;
    void FechaTelas() override;
    void AtualizaUltimosTestados() override;
    void AtualizaPacotes(std::function<void()> aoTerminar) override;
    void VoltaDaListaDispositivos() override;
    void AbreBuscaAutomatica(bool APorCategoria) override;
    // The start list's last search, shown again without probing.
    void AbreUltimaBusca(TListaDiagnosticos& ALista);
    void MostraUltimosTestados() override;
    void MostraInicio() override;
    void InformacoesEquipamento() override;
    void EntradaNorvia() override;

private:
    void FechaInfo();
    // The search screen with its events wired; nullptr when one is open already (it frees
    // itself when it closes).
    TfrmBuscaAutomatica* NovaBusca();
    void FechaBusca();

    TfrmSelecao& FFrm;
    TPacotesInstalados FPacotes;
    std::unique_ptr<TAcaoDiagnostico> FAcao;
    QPointer<TfrmDiagnostico> FHub;
    QPointer<TfrmInfoEquipamento> FInfo;
    QPointer<TfrmBuscaAutomatica> FBuscaAutom;
};

} // namespace travenix
