#pragma once

#include "diagnosis/display/desenho_parametro.h"
#include "ui/toolkit/escala.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace travenix {

class TRetangulo;

// The visual frame of a parameter tile: a rounded background that takes the click, the value
// in its box at the top, the title in the middle and, for numbers, the smallest and largest
// values seen at the bottom. It redraws only when the raw value moves, and touches only the
// labels whose text or style changed.
class TClassObjParametro : public QWidget {
    Q_OBJECT
public:
    explicit TClassObjParametro(QWidget* _ObjPai);

    QLabel* LblTitulo() const { return FlblTitulo; }
    QLabel* LblValor() const { return FlblValor; }
    QLabel* LblValoresLidosMin() const { return FlblValoresLidosMin; }
    QLabel* LblValoresLidosMax() const { return FlblValoresLidosMax; }
    bool ValoresLidosVisiveis() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Redraws the value part when the parameter's raw value differs from the one shown;
    // true when it did.
    bool RedesenhaValor(const TClassParametro& param);
    void SetCorValor(TPapelCor papel);
    void SetCorValoresLidos(TPapelCor minimo, TPapelCor maximo);
    void SetCorFundo(std::uint32_t cor);
    // Sets the text only when it differs: a label set anew repaints.
    static void SetTexto(QLabel* label, const QString& texto);
    // A fixed-height area on the background for a row of labels: clicks go through to the
    // background, and no style of the screen paints over the tile.
    QWidget* CriaArea(const QString& nome, double altura);
    // `widget` in a row with these logical margins; rows with a stretch share the free height.
    void InsereLinha(int posicao, QWidget* widget, double esquerda, double topo, double direita,
                     int estica = 0);

    const TEscala FEscala;
    TRetangulo* FFundo;

private:
    void CriaValor();
    void CriaValoresLidos();
    // The rule's font size, or a smaller one when the text would overflow the value box (a
    // long bit or digit string), so that no value is cut.
    double TamanhoQueCabe(const QString& texto, int tamanho) const;
    // The title in its rule's size, or smaller when its wrapped lines would not fit the height
    // the tile leaves it (a short tile on a tall, narrow screen), so that it never runs over
    // the bar or the values.
    void AjustaTitulo();
    void SetCorValorLido(QLabel* label, TPapelCor& atual, TPapelCor papel);

    QVBoxLayout* FLinhas;
    TRetangulo* FFundoLabel;
    QLabel* FlblTitulo;
    QLabel* FlblValor;
    QWidget* FLayoutValoresLidosFundo;
    QLabel* FlblValoresLidosMin;
    QLabel* FlblValoresLidosMax;
    TRedesenhoParametro FRedesenho;
    TPapelCor FCorValor = TPapelCor::Normal;
    double FTamanhoValor = 24;
    double FTamanhoTitulo;
    TPapelCor FCorMin = TPapelCor::Normal;
    TPapelCor FCorMax = TPapelCor::Normal;
};

} // namespace travenix
