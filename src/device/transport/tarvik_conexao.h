#pragma once

#include "device/transport/conexao.h"

namespace travenix {

// A Tarvik device seen by a Bluetooth search.
struct TClass_BTTarvik {
    QString Name;
    bool Pareado = false; // it was in the paired list
};

// The device connection with the list of Tarvik devices ("BT-" names) a search found.
class TClass_TarvikConexao : public TClass_Conexao {
public:
    static constexpr int TempoBuscaMs = 6000;

    using TClass_Conexao::TClass_Conexao;

    // Empties the list, then searches for TempoBuscaMs; Event_ListaLida when done.
    void LocalizarBTTarvik();
    void LimpaBTTarvikList() { FBTTarvikList.clear(); }

    const QList<TClass_BTTarvik>& BTTarvikList() const { return FBTTarvikList; }
    const QStringList& UsbPortList() { return GetUsbPortList(); }

    void SetEvent_ListaLida(TNotifyEvent evento);

private:
    // Paired devices first; a device both paired and discovered is listed once, as paired.
    void MontaBTTarvikList();
    void AcrescentaTarvik(const QList<TDispositivoBluetooth>& dispositivos, bool pareado);

    QList<TClass_BTTarvik> FBTTarvikList;
    TNotifyEvent FEvent_ListaLida;
};

} // namespace travenix
