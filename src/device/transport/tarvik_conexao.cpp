/*
 * Keeps the list of Tarvik devices, those named with the "BT-" prefix, found by the base
 * connection's Bluetooth search. LocalizarBTTarvik empties the list and starts the search. The
 * handler installed by SetEvent_ListaLida rebuilds the list from paired devices, then discovered
 * ones, and then calls the caller's event. Without that call the list is never filled after a
 * search.
 */
#include "device/transport/tarvik_conexao.h"

namespace travenix {

namespace {

const QString PrefixoTarvik = QStringLiteral("BT-");

} // namespace

TFabricaConexaoTarvik FabricaConexaoTarvik() {
    return [] {
        return std::make_unique<TClass_TarvikConexao>();
    };
}

void TClass_TarvikConexao::LocalizarBTTarvik() {
    FBTTarvikList.clear();
    Bluetooth().LocalizarDevices(TempoBuscaMs);
}

void TClass_TarvikConexao::SetEvent_ListaLida(TNotifyEvent evento) {
    FEvent_ListaLida = std::move(evento);
    // The handler captures this, so the Bluetooth list event must not fire after this object is
    // gone.
    Bluetooth().SetEvent_ListaLida([this] { MontaBTTarvikList(); });
}

void TClass_TarvikConexao::MontaBTTarvikList() {
    // A null paired list means only discovered devices are added.
    if (Bluetooth().PairedList())
        AcrescentaTarvik(*Bluetooth().PairedList(), true);
    AcrescentaTarvik(Bluetooth().DeviceList(), false);
    if (FEvent_ListaLida)
        FEvent_ListaLida();
}

void TClass_TarvikConexao::AcrescentaTarvik(const QList<TDispositivoBluetooth>& dispositivos,
                                            bool pareado) {
    for (const TDispositivoBluetooth& dispositivo : dispositivos) {
        // The prefix test is case-sensitive.
        if (!dispositivo.Nome.startsWith(PrefixoTarvik))
            continue;
        // The list is matched by name only and is not cleared here, so a name already listed keeps
        // its entry and paired state.
        const bool listado =
            std::any_of(FBTTarvikList.cbegin(), FBTTarvikList.cend(),
                        [&](const TClass_BTTarvik& item) { return item.Name == dispositivo.Nome; });
        if (!listado)
            FBTTarvikList.append({dispositivo.Nome, pareado});
    }
}

} // namespace travenix
