/*
 * Forwards each call to a TClass_TarvikConexao that the bridge creates in its constructor and
 * owns. Conversion happens only at the edges: the connection kind comes in as an int and is cast
 * to TTypeConexao, and the Bluetooth device list goes out as name/paired pairs. Event handlers are
 * moved into the connection, so the bridge holds no state beyond the owned object. Every member is
 * a single forwarding call except the list conversion.
 */
#include "device/link/ponte_tarvik_conexao.h"

#include "device/transport/tarvik_conexao.h"

namespace travenix {

TPonteTarvikConexao::TPonteTarvikConexao() : FConexao(std::make_unique<TClass_TarvikConexao>()) {}
// Defaulted here, where TClass_TarvikConexao is a complete type, because the unique_ptr deleter
// needs it; defining it in the header, which only forward-declares the class, would not compile.
TPonteTarvikConexao::~TPonteTarvikConexao() = default;

void TPonteTarvikConexao::Conectar(const QString& valor, int tipo) {
    // The int is cast back with no range check, so it must hold a value of TTypeConexao.
    FConexao->Conectar(valor, static_cast<TTypeConexao>(tipo));
}
void TPonteTarvikConexao::Desconectar() {
    FConexao->Desconectar();
}
void TPonteTarvikConexao::EnviaFrame(const HexaString& frame) {
    FConexao->EnviaFrame(frame);
}
bool TPonteTarvikConexao::LerFrame(QString& erro) {
    return FConexao->LerFrame(erro);
}
bool TPonteTarvikConexao::Conectado() const {
    return FConexao->Conectado();
}
int TPonteTarvikConexao::TipoConexao() const {
    return FConexao->TipoConexao();
}
QString TPonteTarvikConexao::DeviceName() const {
    return FConexao->DeviceName();
}
QString TPonteTarvikConexao::MacAddress() const {
    return FConexao->MacAddress();
}
bool TPonteTarvikConexao::BTEnabled() const {
    return FConexao->BTEnabled();
}
QStringList TPonteTarvikConexao::GetUsbPortList() {
    return FConexao->GetUsbPortList();
}
void TPonteTarvikConexao::LocalizarBTTarvik() {
    FConexao->LocalizarBTTarvik();
}
void TPonteTarvikConexao::LimpaBTTarvikList() {
    FConexao->LimpaBTTarvikList();
}
bool TPonteTarvikConexao::DeviceIsOnline(const QString& nome) {
    return FConexao->DeviceIsOnline(nome);
}
QList<QPair<QString, bool>> TPonteTarvikConexao::BTTarvikList() const {
    QList<QPair<QString, bool>> lista;
    // Copies each entry's Name and Pareado, keeping the list order.
    for (const TClass_BTTarvik& item : FConexao->BTTarvikList())
        lista.append({item.Name, item.Pareado});
    return lista;
}
void TPonteTarvikConexao::SetEvent_Conectado(TNotifyEvent e) {
    FConexao->SetEvent_Conectado(std::move(e));
}
void TPonteTarvikConexao::SetEvent_Desconectado(TNotifyEvent e) {
    FConexao->SetEvent_Desconectado(std::move(e));
}
void TPonteTarvikConexao::SetEvent_BytesEnviados(TOnReturnHexaString e) {
    FConexao->SetEvent_BytesEnviados(std::move(e));
}
void TPonteTarvikConexao::SetEvent_BytesRecebidos(TOnReturnHexaString e) {
    FConexao->SetEvent_BytesRecebidos(std::move(e));
}
void TPonteTarvikConexao::SetEvent_DebugStatus(TEvent_RetornaStr e) {
    FConexao->SetEvent_DebugStatus(std::move(e));
}
void TPonteTarvikConexao::SetEvent_ListaLida(TNotifyEvent e) {
    FConexao->SetEvent_ListaLida(std::move(e));
}

} // namespace travenix
