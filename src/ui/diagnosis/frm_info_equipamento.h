#pragma once

#include "common/eventos.h"
#include "launch/info_equipamento.h"
#include "launch/logica_info_equipamento.h"
#include "launch/vista_info_equipamento.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace travenix {

class TClass_Tarvik;
class TImagemIcone;
class TRetangulo;

// The device information screen: what the connected device reports, one line per value, and
// a button that sets the device's clock to the computer's. A full-window screen; the back
// image hides it and calls the close event.
class TfrmInfoEquipamento : public QWidget, public TVistaInfoEquipamento {
    Q_OBJECT
public:
    explicit TfrmInfoEquipamento(
        TClass_Tarvik& ATarvik, QWidget* parent = nullptr,
        TLogicaInfoEquipamento::TRelogioComputador AAgora = &QDateTime::currentDateTime);
    ~TfrmInfoEquipamento() override;

    // Shows the screen and reads the device into it.
    void Mostra();
    void SetEvent_Fechar(TNotifyEvent AEvento) { FEvent_Fechar = std::move(AEvento); }
    // The device stopped answering: the caller tears the session down and tells the user.
    void SetEvent_FalhaComunicacao(TNotifyEvent AEvento) {
        FLogica.SetEvent_FalhaComunicacao(std::move(AEvento));
    }
    TLogicaInfoEquipamento& Logica() { return FLogica; }

    // TVistaInfoEquipamento
    void MostraLinhas(const QList<TLinhaInfo>& ALinhas) override;
    void Status(const QString& ATexto) override;
    void EscondeStatus() override;
    void Mensagem(const QString& ATitulo, const QString& ATexto) override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CriaCabecalho();
    void CriaCorpo();
    // Sizes and fonts for the program's scale.
    void AplicaEscala();
    void Posiciona();
    void Fecha();

    TInfoEquipamento FInfo;
    TLogicaInfoEquipamento FLogica;
    TNotifyEvent FEvent_Fechar;
    TRetangulo* retTitulo = nullptr;
    QLabel* lblTitulo = nullptr;
    TImagemIcone* imgVoltar = nullptr;
    TRetangulo* retCorpo = nullptr;
    QWidget* layLinhas = nullptr;
    QVBoxLayout* FLayoutLinhas = nullptr;
    TRetangulo* btnAcertarRelogio = nullptr;
    QLabel* lblAcertarRelogio = nullptr;
    // One row per line (the row, its caption, its value), in the lines' order.
    struct TLinhaTela {
        QWidget* Linha;
        QLabel* Rotulo;
        QLabel* Valor;
    };
    QList<TLinhaTela> FLinhas;
};

} // namespace travenix
