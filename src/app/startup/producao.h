#pragma once

#include "common/eventos.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace travenix {

class TArquivoZip;

inline const QString ArquivoProducao = QStringLiteral("filesProducao.zip");

// The factory production mode: unpacks the production payload of the common folder into the
// base folder one entry per timer step, so the screen keeps painting its status. The payload
// is deleted once it is all unpacked, so the next start is a normal one.
class TClassProducao : public QObject {
    Q_OBJECT
public:
    TClassProducao(QString arquivoZip, QString pastaDestino);
    ~TClassProducao() override;

    void SetEvent_Status(TEvent_RetornaStr evento) { FEvent_Status = std::move(evento); }
    void SetEvent_CloseStatus(TNotifyEvent evento) { FEvent_CloseStatus = std::move(evento); }
    // Fired once at the end, after success or failure (see Erro).
    void SetEvent_Finalizado(TNotifyEvent evento) { FEvent_Finalizado = std::move(evento); }

    // Opens and checks the archive, then unpacks it in timer steps. A failure ends the run
    // at once (traced under "ProducaoErro").
    void Inicia();
    bool Executando() const { return FTimer.isActive(); }
    // The failure's text; empty after a complete run.
    const QString& Erro() const { return FErro; }

private:
    void ExtraiProxima();
    void Termina(const QString& erro);
    void Status(const QString& texto);

    QString FArquivoZip;
    QString FPastaDestino;
    std::unique_ptr<TArquivoZip> FZip;
    int FIndice = 0;
    QTimer FTimer;
    QString FErro;
    TEvent_RetornaStr FEvent_Status;
    TNotifyEvent FEvent_CloseStatus;
    TNotifyEvent FEvent_Finalizado;
};

} // namespace travenix
