#pragma once

#include "cloud/solucoes/logica_solucoes.h"
#include "launch/logica_falhas.h"
#include "report/pdf/destino_relatorio_pdf.h"
#include "ui/cloud/dialogos_norvia.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

namespace travenix {

class TDicasTutorial;
class TframeDetalheFalha;
class TfrmNVSolucoes;

// The faults tab of the diagnosis hub: the list of the vehicle's faults with the buttons that
// request and erase them and print the report, each fault line with its cloud icon, and the
// detail tab with the community's solutions. TLogicaFalhas and TLogicaSolucoes decide; this
// frame shows the lines and forwards the clicks.
class TframeFalhas : public QWidget,
                     private TVistaFalhas,
                     private TVistaComDialogos<TVistaSolucoes> {
    Q_OBJECT
public:
    // The hub outlives the frame's use (CloseFrame comes first).
    TframeFalhas(QWidget* parent, const TLogicaDiagnostico& hub);

    void IniciaTela();
    void CarregaFalhas() { FLogica.CarregaFalhas(); }
    void FalhasApagadas() { FLogica.FalhasApagadas(); }
    void CloseFrame();
    // After the hub's login for a line: its details.
    void CarregaDetalheFalha(int linha) { FSolucoes.CarregaDetalheFalha(linha); }

    // FEventSolicitaLogin: a fault line was chosen while no company is logged in.
    void SetEvent_SolicitaLogin(std::function<void(int linha)> evento) {
        FSolucoes.SetEvent_SolicitaLogin(std::move(evento));
    }

    // Height of the first fault line, 0 while the list has none.
    quint32 SizePrimeiraFalha() const { return FSizePrimeiraFalha; }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A line's mark after an erase, in its colour; no text, no mark.
    struct TMarca {
        QString Texto;
        std::uint32_t Cor = 0;
    };

    void CriaLista();
    void CriaDetalhe();
    // tmrVerificaSolucaoFalhas: the list's faults go to the cloud check.
    void VerificaSolucoes();
    void BuscaDetalhes();
    void AbreEditor();
    void AdicionaLinha(const TLinhaFalha& conteudo, bool falha, const TMarca& marca);
    void AjustaAltura(int linha);
    void AjustaAlturas();
    void Posiciona();

    // TVistaFalhas (status and messages of the list)
    void LimpaLista() override;
    void LinhaMensagem(const QString& chave) override;
    void LinhaFalha(const TLinhaFalha& linha) override;
    void LinhaAusente(const QString& texto) override;
    void Status(const QString& chave, const QString& argumento) override;
    void EscondeStatus() override;
    void Mensagem(const QString& titulo, const QString& chave) override;
    bool MensagemVisivel() const override;
    IDestinoRelatorio& DestinoRelatorio() override;
    // TVistaSolucoes (the cloud's status and dialogs are the Norvia dialogs)
    void IconeLinha(int linha, bool comSolucoes) override;
    void SelecionaLinha(int linha) override;
    void MostraDetalhe(const TDetalheFalha& detalhe,
                       const TClassListaSolucoesComEmpresaObj& solucoes) override;
    void AtualizaSolucao(int indice, const TClassSolucaoComEmpresaViewModel& solucao) override;
    void MostraDicasLista() override;
    void MostraDicasRota() override;

    const TLogicaDiagnostico& FHub;
    TLogicaFalhas FLogica;
    TSolucoesFalha FSolucoesFalha;
    TLogicaSolucoes FSolucoes;
    QPointer<TfrmNVSolucoes> FEditor;
    TDestinoRelatorioPdf FDestinoRelatorio;
    quint32 FSizePrimeiraFalha = 0;

    QStackedWidget* tbcFalhas;
    QWidget* tbiListaFalhas;
    QListWidget* ltvFalhas;
    QPushButton* retSolicitaFalhas;
    QPushButton* retApagaFalhas;
    QPushButton* retRelatorioFalhas;
    TframeDetalheFalha* tbiFalhaDetalhada;
    // The tutorial's tips over the list and over the detail view.
    TDicasTutorial* frmDicasLista;
    TDicasTutorial* frmDicasRota;
};

} // namespace travenix
