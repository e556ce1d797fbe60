#pragma once

#include "launch/logica_falhas.h"
#include "report/pdf/destino_relatorio_pdf.h"

#include <QWidget>
#include <cstdint>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

namespace travenix {

// The faults tab of the diagnosis hub: the list of the vehicle's faults with the buttons that
// request and erase them and print the report, and the detail tab the cloud's solutions fill.
// TLogicaFalhas decides; this frame shows the lines and forwards the clicks.
class TframeFalhas : public QWidget, private TVistaFalhas {
    Q_OBJECT
public:
    // The hub outlives the frame's use (CloseFrame comes first).
    TframeFalhas(QWidget* parent, const TLogicaDiagnostico& hub);

    void IniciaTela();
    void CarregaFalhas() { FLogica.CarregaFalhas(); }
    void FalhasApagadas() { FLogica.FalhasApagadas(); }
    void CloseFrame() { FLogica.CloseFrame(); }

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
    void AdicionaLinha(const TLinhaFalha& conteudo, bool falha, const TMarca& marca);
    void AjustaAltura(int linha);
    void AjustaAlturas();
    void Posiciona();

    // TVistaFalhas
    void LimpaLista() override;
    void LinhaMensagem(const QString& chave) override;
    void LinhaFalha(const TLinhaFalha& linha) override;
    void LinhaAusente(const QString& texto) override;
    void Status(const QString& chave, const QString& argumento) override;
    void EscondeStatus() override;
    void Mensagem(const QString& titulo, const QString& chave) override;
    bool MensagemVisivel() const override;
    IDestinoRelatorio& DestinoRelatorio() override;

    TLogicaFalhas FLogica;
    TDestinoRelatorioPdf FDestinoRelatorio;
    quint32 FSizePrimeiraFalha = 0;

    QStackedWidget* tbcFalhas;
    QWidget* tbiListaFalhas;
    QListWidget* ltvFalhas;
    QPushButton* retSolicitaFalhas;
    QPushButton* retApagaFalhas;
    QPushButton* retRelatorioFalhas;
    QWidget* tbiFalhaDetalhada;
    QWidget* retTituloFalha;
    QLabel* lblCod;
    QLabel* lblSolucoesTitulo;
};

} // namespace travenix
