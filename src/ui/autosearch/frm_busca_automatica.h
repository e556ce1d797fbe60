#pragma once

#include "autosearch/logica_busca_automatica.h"
#include "autosearch/vista_busca_automatica.h"
#include "common/eventos.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace travenix {

class TLinhaBuscaAutomatica;
class TframeFloatButton;

// The automatic system search: the vehicle in the information bar, one row per system probed
// with its status and picture, and the floating stop button over the list while probing. The
// logic decides; this screen shows what it is told and forwards the clicks. Its events come
// from inside the logic's own calls: the receiver frees the screen later (deleteLater).
class TfrmBuscaAutomatica : public QWidget, private TVistaBuscaAutomatica {
    Q_OBJECT
public:
    TfrmBuscaAutomatica(TAmbienteBuscaAutomatica AAmbiente, QWidget* parent);
    ~TfrmBuscaAutomatica() override;

    void AbreBuscaAutomatica(TListaDiagnosticos& AListaDiag,
                             TLogicaBuscaAutomatica::TEventCliqueBusca AEventClick) {
        FLogica.AbreBuscaAutomatica(AListaDiag, std::move(AEventClick));
    }
    void ChamaUltimaBusca(TListaDiagnosticos& AListaDiag,
                          TLogicaBuscaAutomatica::TEventCliqueBusca AEventClick) {
        FLogica.ChamaUltimaBusca(AListaDiag, std::move(AEventClick));
    }
    // Stops the search and lets go of the device; afterwards the screen may be freed.
    void FormClose();

    void SetEventClose(TNotifyEvent e) { FLogica.SetEvent_Close(std::move(e)); }
    void SetEventErroBusca(std::function<void(const QString&)> e) {
        FLogica.SetEvent_ErroBusca(std::move(e));
    }
    void SetEventCriaDiag(std::function<void(int)> e) { FLogica.SetEvent_CriaDiag(std::move(e)); }
    void SetEventLocalizarUSB(TNotifyEvent e) { FLogica.SetEvent_LocalizarUSB(std::move(e)); }
    TLogicaBuscaAutomatica& Logica() { return FLogica; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void CriaTitulo();
    void CriaInfo();
    void AplicaEstilo();
    TLinhaBuscaAutomatica* Linha(int ASistemaID) const;
    void LinhaClicada(QListWidgetItem* AItem);
    // Appends a row and selects it.
    QListWidgetItem* NovaLinha(int ATag, TLinhaBuscaAutomatica* ALinha);

    // TVistaBuscaAutomatica
    void Cabecalho(const QString& AMontadora, const QString& AModelo) override;
    void LimpaLista() override;
    void ListaHabilitada(bool AHabilitada) override;
    void AdicionaLinha(int ASistemaID, const QString& ATexto) override;
    void StatusLinha(int ASistemaID, const QString& ATexto) override;
    void ImagemLinha(int ASistemaID, const QString& AImagem) override;
    void RemoveLinha(int ASistemaID) override;
    void Rodape(const QString& ATexto) override;
    void BotaoParar(bool AVisivel) override;
    void Status(const QString& AChave) override;
    void EscondeStatus() override;
    void Mostra() override;

    TLogicaBuscaAutomatica FLogica;
    QPointer<TframeFloatButton> FBotaoParar;
    bool FFechado = false;

    QWidget* retTitulo;
    QPushButton* imgBack;
    QLabel* lblTitulo;
    QWidget* retInfo;
    QLabel* lblMontadora;
    QLabel* lblMontadoraDesc;
    QLabel* lblModelo;
    QLabel* lblModeloDesc;
    // The list's area: the stop button's backdrop covers it and nothing else, so that back
    // stays usable while probing.
    QWidget* layScale;
    QListWidget* ltvBuscaAutomatica;
};

} // namespace travenix
