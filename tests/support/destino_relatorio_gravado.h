#pragma once

#include "report/entrega_relatorio.h"

#include <QStringList>

namespace travenix::teste {

// A report destination that keeps what it was given: the document instead of a PDF, and the
// files it was asked to open.
class TDestinoRelatorioGravado : public IDestinoRelatorio {
public:
    bool GravaPdf(const QString& AHtml, const QString& ATitulo, const QString& AArquivo) override {
        Html = AHtml;
        Titulo = ATitulo;
        Gravados << AArquivo;
        return Grava;
    }
    bool Abre(const QString& AArquivo) override {
        Abertos << AArquivo;
        return TemVisualizador;
    }

    bool Grava = true;
    bool TemVisualizador = true;
    QString Html;
    QString Titulo;
    QStringList Gravados;
    QStringList Abertos;
};

} // namespace travenix::teste
