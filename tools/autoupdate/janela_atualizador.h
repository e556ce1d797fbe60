#pragma once

#include "autoupdate/vista_atualizador.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace travenix {

// The updater's window: a title, a line of text and a progress bar; Close appears only once
// the work is done, since closing halfway would leave nothing to restart the program.
class TJanelaAtualizador : public QWidget, public TVistaAtualizador {
public:
    explicit TJanelaAtualizador(const QString& nomeApp);

    void Progresso(const QString& texto, int porcento) override;
    void Final(const QString& mensagem, bool sucesso) override;

    QString Texto() const { return FTexto.text(); }

private:
    void AjustaAltura();

    QLabel FTitulo;
    QLabel FTexto;
    QProgressBar FBarra;
    QPushButton FFechar;
};

} // namespace travenix
