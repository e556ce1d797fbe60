#pragma once

#include "cloud/relatorio/logica_relatorio.h"
#include "common/eventos.h"
#include "ui/cloud/dialogos_norvia.h"

#include <QList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace travenix {

class TImagemIcone;
class TRetangulo;

// The diagnosis report on the Norvia service over the whole of its parent: the service's
// logo, who made it and when, the company, the customer, then one line per fault with its
// solution. TLogicaRelatorio decides; the screen shows and forwards the close and e-mail
// pictures. It frees itself (later) once closed.
class TfrmRelatorio : public QWidget, public TVistaComDialogos<TVistaRelatorio> {
    Q_OBJECT
public:
    explicit TfrmRelatorio(QWidget* parent,
                           const TClass_RestLib& rest = TClass_RestLib::GetInstance());
    ~TfrmRelatorio() override;

    TLogicaRelatorio& Logica() { return FLogica; }
    // The caller's close event: the screen is already going when it fires.
    void SetEventClose(TNotifyEvent evento) { FEventClose = std::move(evento); }
    const QString& EmailCliente() const { return FLogica.EmailCliente(); }

    // TVistaRelatorio; Fecha hides the screen, frees it later and fires the close event.
    void MostraRelatorio(const TTelaRelatorio& tela) override;
    void PedeEmail(const QString& titulo, const QString& texto,
                   std::function<void(const QString&)> aoOk,
                   std::function<void()> aoCancelar) override;
    void IniciaConfirmacaoEmail() override;
    void Fecha() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void CriaCabecalho();
    void CriaLista();
    // A list item holding the widget, both tagged with the name.
    QListWidgetItem* NovoItem(QWidget* conteudo, const QString& nome);
    QWidget* NovoBloco(const QString& titulo, QLabel*& nome, QLabel*& info,
                       const QString& nomeLabel, const QString& nomeInfo);
    void AdicionaLinha(const TLinhaRelatorio& linha);
    void AplicaEscala();
    void Posiciona();

    TLogicaRelatorio FLogica;
    TNotifyEvent FEventClose;

    QWidget* layScale;
    TRetangulo* retTitulo;
    QLabel* lblTitulo;
    TImagemIcone* imgCancelaRelatorio;
    QPushButton* imgEmail;
    QStackedWidget* tbcRelatorio;
    QWidget* tbiRelatorio;
    QListWidget* ltbRelatorio;
    QLabel* imgLogo;
    QLabel* lblTituloRelatorio;
    QListWidgetItem* lbiEmpresa;
    QLabel* lblNomeEmpresa;
    QLabel* lblInfoEmpresa;
    QListWidgetItem* lbiCliente;
    QLabel* lblNomeCliente;
    QLabel* lblInfoCliente;
    QLabel* lbiFalhasSolucoes;
    QTimer* tmrConfimaEmail;
    // The headings of the blocks and of the fault lines.
    QList<QLabel*> FCabecalhos;
};

} // namespace travenix
