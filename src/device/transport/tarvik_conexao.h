#pragma once

#include "device/transport/conexao.h"

namespace travenix {

// The device connection with the list of Tarvik devices ("BT-" names) a search found: the
// command engine's link in the program.
class TClass_TarvikConexao : public TClass_Conexao {
public:
    static constexpr int TempoBuscaMs = 6000;

    using TClass_Conexao::TClass_Conexao;

    // Empties the list, then searches for TempoBuscaMs; Event_ListaLida when done.
    void LocalizarBTTarvik() override;
    void LimpaBTTarvikList() override { FBTTarvikList.clear(); }

    QList<TClass_BTTarvik> BTTarvikList() const override { return FBTTarvikList; }
    QStringList UsbPortList() { return GetUsbPortList(); }

    void SetEvent_ListaLida(TNotifyEvent evento) override;

private:
    // Paired devices first; a device both paired and discovered is listed once, as paired.
    void MontaBTTarvikList();
    void AcrescentaTarvik(const QList<TDispositivoBluetooth>& dispositivos, bool pareado);

    QList<TClass_BTTarvik> FBTTarvikList;
    TNotifyEvent FEvent_ListaLida;
};

// Makes the program's device connections for the command engine.
TFabricaConexaoTarvik FabricaConexaoTarvik();

} // namespace travenix
