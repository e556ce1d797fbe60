#pragma once

#include "diagnosis/model/lista_objetos.h"
#include "diagnosis/model/lista_parametros.h"

#include <QString>

namespace travenix {

// One actuator test or one adjustment of the chosen system (the same shape serves both),
// with the parameters watched while it runs.
class TClassAtuadorAjuste {
public:
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    const QString& Titulo() const { return FTitulo; }
    void SetTitulo(const QString& v) { FTitulo = v; }
    // 1 when the test starts running right after it is configured.
    quint8 IniciaExecutando() const { return FIniciaExecutando; }
    void SetIniciaExecutando(quint8 v) { FIniciaExecutando = v; }
    quint8 EsperaCmdSaida() const { return FEsperaCmdSaida; }
    void SetEsperaCmdSaida(quint8 v) { FEsperaCmdSaida = v; }
    // For adjustments, the kind of data the user enters (2: characters carrying BCD numbers).
    quint8 EntradaDados() const { return FEntradaDados; }
    void SetEntradaDados(quint8 v) { FEntradaDados = v; }
    quint32 ComandoID() const { return FComandoID; }
    void SetComandoID(quint32 v) { FComandoID = v; }
    // Button texts in the current language; one button per text that is not empty.
    const QString& ComandoOn() const { return FComandoOn; }
    void SetComandoOn(const QString& v) { FComandoOn = v; }
    const QString& ComandoOff() const { return FComandoOff; }
    void SetComandoOff(const QString& v) { FComandoOff = v; }
    const QString& ComandoAdd() const { return FComandoAdd; }
    void SetComandoAdd(const QString& v) { FComandoAdd = v; }
    // Started on the device.
    bool Iniciado() const { return FIniciado; }
    void SetIniciado(bool v) { FIniciado = v; }

    TListaParametros& ListaParam() { return FListaParam; }
    const TListaParametros& ListaParam() const { return FListaParam; }
    bool TemParam() const { return !FListaParam.IsEmpty(); }
    TClassParametro* GetParamByID(quint32 AID) const { return FListaParam.GetParamByID(AID); }

private:
    int FID = -1;
    QString FTitulo;
    quint8 FIniciaExecutando = 0;
    quint8 FEsperaCmdSaida = 0;
    quint8 FEntradaDados = 0;
    quint32 FComandoID = 0;
    QString FComandoOn;
    QString FComandoOff;
    QString FComandoAdd;
    bool FIniciado = false;
    TListaParametros FListaParam;
};

class TListaAtuadoresAjustes : public TListaObjetos<TClassAtuadorAjuste> {};

} // namespace travenix
