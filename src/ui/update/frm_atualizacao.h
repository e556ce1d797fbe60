#pragma once

#include "update/logica_atualizacao.h"
#include "update/painel_atualizacao.h"

#include <QPointer>
#include <QWidget>

namespace travenix {

class TClassHttpLib;
class TDmTravenix;
class TframeAtualizacao;

// The update screen: one for the program's life. For a check or a run it lies over the
// calling screen (ObjPai), filling it and taking its input, with the progress panel
// vertically centred; afterwards it goes back, hidden, to the widget it was created in.
class TfrmAtualizacao : public QWidget, public TPainelAtualizacao {
    Q_OBJECT
public:
    explicit TfrmAtualizacao(TDmTravenix& dm, QWidget* casa = nullptr);
    ~TfrmAtualizacao() override;

    TLogicaAtualizacao& Logica() { return FLogica; }
    TframeAtualizacao* FrameAtualizacao() const { return frameAtualizacao1; }

    // The panel's colours from the theme and its sizes for the scale.
    void AplicaEscala(float fator);
    // Replaces the update manager by one on the given downloader.
    void IniciaTela(TClassHttpLib* http);
    // Keeps the manager unless it was made on another downloader (or there is none).
    void UsaDownloader(TClassHttpLib* http) { FLogica.UsaDownloader(http); }

    // The calling screen the panel lies over in the checks and runs that follow.
    void SetObjPai(QWidget* ObjPai) { FObjPai = ObjPai; }

    bool TemArquivoNovo() { return FLogica.TemArquivoNovo(); }
    bool TemAtualizacao(QWidget* ObjPai);
    void Atualiza(QWidget* ObjPai, TVistaVerificacao& vista);
    void VerificaAtualizacao(QWidget* ObjPai, TVistaVerificacao& vista);

    // TPainelAtualizacao
    void Coloca() override;
    void Remove() override;
    void LimpaDados() override;
    void TituloAtualizacao(const QString& texto) override;
    void TituloArquivo(const QString& texto) override;
    void PorcentagemAtualizacao(int valor) override;
    void PorcentagemArquivo(int valor) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Centres the panel between side margins; on wide screens it keeps a readable width.
    void PosicionaPainel();
    // The work runs on the interface thread: let the panel paint, but take no input.
    static void Respira();

    float FFator = 1;
    QPointer<QWidget> FCasa;
    QPointer<QWidget> FObjPai;
    QPointer<QWidget> FFocoAnterior;
    QWidget* layScale;
    QWidget* retFundo;
    TframeAtualizacao* frameAtualizacao1;
    TLogicaAtualizacao FLogica;
};

} // namespace travenix
