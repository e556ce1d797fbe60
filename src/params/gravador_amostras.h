#pragma once

#include "device/protocol/relogio_ms.h"
#include "diagnosis/model/parametro.h"
#include "launch/temporizador.h"

#include <QFile>
#include <memory>

namespace travenix {

// Records the live values as they arrive into a CSV file, one line per value: the time since
// the recording began in seconds, the parameter, the value and its unit. What is written
// reaches the file at least once a second, so a crash loses at most the last second.
class TGravadorAmostras {
public:
    // Starts the file anew; a file that cannot be written raises Falha. The clock gives
    // monotonic milliseconds; the factory gives the timer that writes out a quiet second.
    TGravadorAmostras(const QString& AArquivo, TRelogioMs ARelogio,
                      const TFabricaTemporizador& AFabrica);
    // Writes out what is still held.
    ~TGravadorAmostras();
    TGravadorAmostras(const TGravadorAmostras&) = delete;
    TGravadorAmostras& operator=(const TGravadorAmostras&) = delete;

    // The parameter's value as it is now.
    void Registra(const TClassParametro& AParametro);
    // "Exportar": the recording so far, copied whole to the chosen file (replaced only once the
    // copy is complete); a failure raises Falha.
    void Exportar(const QString& ADestino);

    QString Arquivo() const { return FArquivo.fileName(); }
    // Writes out what is still held (the recording stopped: the file is complete now).
    void Descarrega();

private:
    QFile FArquivo;
    TRelogioMs FRelogio;
    qint64 FInicio;
    qint64 FUltimaDescarga;
    bool FPendente = false;
    std::unique_ptr<ITemporizador> tmrDescarrega;
};

} // namespace travenix
