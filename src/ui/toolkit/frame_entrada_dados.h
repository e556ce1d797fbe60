#pragma once

#include "ui/toolkit/eventos_dialogo.h"
#include "ui/toolkit/tipo_info.h"

#include <QWidget>
#include <cstdint>

class QLabel;

namespace travenix {

class TEditEntrada;
class TImagemIcone;
class TRetangulo;

// The contents of the data-entry popup: title, prompt, the edit and OK/Cancel. OK checks
// the value for its kind; a rejected value keeps the frame open and tells the user why.
// Enter in the edit acts as OK and Escape as Cancel.
class TframeEntradaDados : public QWidget {
    Q_OBJECT
public:
    explicit TframeEntradaDados(QWidget* parent = nullptr);

    // Sets keyboard, letter case and maximum length for the kind and empties the edit.
    // Qtd is the maximum length of the Hexa and Texto kinds.
    void SolicitaInfo(TTipoInfo tipo, int Qtd = 0);
    TTipoInfo Tipo() const { return FTipo; }
    void SetInputCloseBox(TEventoResultadoValor evento) { FInputCloseBox = std::move(evento); }
    void SetCores(std::uint32_t Cor1, std::uint32_t Cor2);
    void SetTextos(const QString& titulo, const QString& prompt);
    // Sizes from the program's scale factor.
    void AplicaEscala();
    // Pixel height the contents need at the given width.
    int AlturaNecessaria(int largura) const;
    TEditEntrada* Edit() const { return edtValue; }

    void ImgOkClick();
    void ImgCancelClick();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Posiciona();

    TTipoInfo FTipo = TTipoInfo::Texto;
    TEventoResultadoValor FInputCloseBox;
    TRetangulo* retTitulo;
    QLabel* lblTitulo;
    QLabel* lblMensagem;
    TEditEntrada* edtValue;
    QWidget* layBtn;
    TImagemIcone* imgCancel;
    TImagemIcone* imgOk;
};

} // namespace travenix
