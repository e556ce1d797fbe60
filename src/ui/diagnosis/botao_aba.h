#pragma once

#include "ui/toolkit/area_clicavel.h"

#include <QColor>
#include <QString>

namespace travenix {

// One button of the diagnosis screen's tab bar: its caption over an underline, both in the
// highlight colour while its tab is on screen, white text over a grey line otherwise.
class TBotaoAba : public TAreaClicavel {
    Q_OBJECT
public:
    TBotaoAba(const QString& nome, const QString& texto, QWidget* parent);

    const QString& Texto() const { return FTexto; }
    bool Ativo() const { return FAtivo; }
    void SetAtivo(bool ativo);
    QColor CorTexto() const;
    QColor CorLinha() const;
    // Caption size and underline thickness in pixels.
    void SetMedidas(int fonte, int linha);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString FTexto;
    bool FAtivo = false;
    int FFonte = 14;
    int FLinha = 3;
};

} // namespace travenix
