#pragma once

#include "launch/logica_falhas.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

namespace travenix {

// The faults tab of the diagnosis hub: the list of the vehicle's faults with the buttons that
// request and erase them, and the detail tab the cloud's solutions fill. TLogicaFalhas decides;
// this frame shows the lines and forwards the clicks.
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
    void CriaLista();
    void CriaDetalhe();
    void AdicionaLinha(const QString& texto, bool falha, quint64 id, const QString& json);
    void AjustaAltura(int linha);
    void AjustaAlturas();
    void Posiciona();

    // TVistaFalhas
    void LimpaLista() override;
    void LinhaMensagem(const QString& chave) override;
    void LinhaFalha(const TLinhaFalha& linha) override;
    void Status(const QString& chave, const QString& argumento) override;
    void EscondeStatus() override;
    void Mensagem(const QString& titulo, const QString& chave) override;
    bool MensagemVisivel() const override;

    TLogicaFalhas FLogica;
    quint32 FSizePrimeiraFalha = 0;

    QStackedWidget* tbcFalhas;
    QWidget* tbiListaFalhas;
    QListWidget* ltvFalhas;
    QPushButton* retSolicitaFalhas;
    QPushButton* retApagaFalhas;
    QWidget* tbiFalhaDetalhada;
    QWidget* retTituloFalha;
    QLabel* lblCod;
    QLabel* lblSolucoesTitulo;
};

} // namespace travenix
