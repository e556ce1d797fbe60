#pragma once

#include <QDateTime>
#include <QString>

namespace travenix {

class TClass_Tarvik;

// What the connected device reports about itself, as the screen and the command line show it.
struct TDadosEquipamento {
    QString NrSerie;
    QString TipoEquipamento;
    QString VersaoFirmware;
    QString VersaoServicePack;
    QString VersaoScript;
    QString Idioma;
    QString DataHora; // dd/MM/yy HH:mm:ss
    QString DataUltAtualizacao;
    QString QtdDiagnosticos;
};

// Reads the device's identity and sets its clock. Every value is asked once; a value the
// device leaves unanswered raises Falha naming it, so an empty field never passes for a real
// one.
class TInfoEquipamento {
public:
    explicit TInfoEquipamento(TClass_Tarvik& ATarvik) : FTarvik(ATarvik) {}

    TDadosEquipamento Le();
    // Writes the given time (BCD: year of the century, month, day, hour, minute, second) and
    // returns the clock the device reports afterwards. Raises Falha when the time cannot be
    // written or the device does not keep it.
    QString AcertaRelogio(const QDateTime& ADataHora);
    // Whether the device is still on the line (a failure then is the device's, not the link's).
    bool LinkAtivo();

private:
    // Runs one read and raises when it went unanswered.
    template <typename TLeitura> auto Pergunta(const QString& AValor, TLeitura ALeitura);

    TClass_Tarvik& FTarvik;
};

// The time the device's clock text stands for; invalid when the text is not one.
QDateTime DataHoraEquipamento(const QString& ATexto);

} // namespace travenix
