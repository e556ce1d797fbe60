/*
 * Runs the Norvia session's cloud steps and keeps their results in the shared login state:
 * company, operator and device list. Each public step first checks that the service is online and
 * shows a status on the view during each remote call. Login reads the company, then the operator
 * and devices, activates the login and records acceptance of the terms. Registration reads the
 * same records only to finish setup and then drops them, so no login remains. Failed record reads
 * go through one helper that clears the old record first and shows the service's text.
 */
#include "cloud/login/sessao_norvia.h"

#include "cloud/rest/chamadas_empresa.h"
#include "cloud/rest/chamadas_login.h"
#include "cloud/rest/raizes.h"
#include "cloud/rest/respostas_rest.h"
#include "common/falha.h"

#include <QDate>

namespace travenix {

bool TSessaoNorvia::Online() const {
    return ServidorOnline(FRest, RaizServico());
}

bool TSessaoNorvia::LoginNorvia(const QString& email, const QString& senha) {
    if (!Online())
        return false;
    {
        TStatusNorvia status(FVista, QStringLiteral("VerificandoLogin"));
        if (!LoginCliente(FRest, email, senha))
            return false;
    }
    // This is the address that TLoginSalvo::Grava later saves and files the password under.
    FEstado.Email = email;
    if (!ObtemEmpresa(email))
        return false;
    // The results of the operator and device reads are not checked; the login can succeed with
    // either left unloaded.
    ObtemOperador(email);
    ObtemScanners(FEstado.Empresa->ID());
    if (!LoginAtivo(FRest, email)) {
        TStatusNorvia status(FVista, QStringLiteral("AtivandoLogin"));
        AtivarLogin(FRest, email);
    }
    // A company with an empty acceptance date accepts the terms now, and once the post works it is
    // read again, so the state holds what the service stored.
    if (FEstado.Empresa->Data_Aceite() == DataVazia &&
        AceitaTermos(QStringLiteral("GravandoTermo")))
        ObtemEmpresa(email);
    // Reading the company again may have lost it: then the login did not happen.
    return FEstado.Logado();
}

bool TSessaoNorvia::AceitaTermos(const QString& chaveStatus) {
    // The date, formatted as year-month-day, is set on the local record because that same record
    // is what gets posted.
    FEstado.Empresa->SetData_Aceite(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    TStatusNorvia status(FVista, chaveStatus);
    try {
        PostEmpresa(FRest, *FEstado.Empresa);
        return true;
    } catch (const Falha&) {
        return false;
    }
}

bool TSessaoNorvia::CadastraEmpresa(const QString& email, const QString& macAddress, int nrSerie) {
    // With no e-mail or a zero serial, nothing is sent.
    if (!Online() || email.isEmpty() || nrSerie == 0)
        return false;
    {
        TStatusNorvia status(FVista, QStringLiteral("CadastrandoEmpresa"));
        // The result of CadastrarCliente is not checked; success shows only in whether the company
        // can be read afterwards.
        CadastrarCliente(FRest, email);
    }
    bool ok = false;
    if (ObtemEmpresa(email)) {
        if (FEstado.Empresa->Data_Aceite() == DataVazia)
            AceitaTermos(QStringLiteral("AtivandoLogin"));
        const int empresa = FEstado.Empresa->ID();
        // The checks short-circuit in order: devices read, device added, then, unless the company
        // still has the provisional name, serial sync (which rereads the company) and phone sync.
        ok = ObtemScanners(empresa) && CadastraScanner(empresa, nrSerie, macAddress) &&
             (FEstado.Empresa->Razao_Social() == FEstado.NomeEmpresaProvisorio ||
              (SincronizaNrSerieEmpresa(empresa, nrSerie, email) && SincronizaTelefonesEmpresa()));
    }
    // The company and devices are always cleared, whether or not the steps worked, so registering
    // never leaves the program logged in; the operator record is not touched.
    FEstado.Empresa.reset();
    FEstado.Scanners.reset();
    return ok;
}

bool TSessaoNorvia::CadastraScanner(int empresa, int nrSerie, const QString& macAddress) {
    if (empresa == 0 || nrSerie == 0 || !Online())
        return false;
    if (!FEstado.Scanners)
        ObtemScanners(empresa);
    // A serial already on the list is refused here too, which is why Entrar checks the list before
    // calling.
    if (!FEstado.Scanners || FEstado.Scanners->NrSerieNaLista(nrSerie))
        return false;
    TClassNVScanner scanner;
    scanner.SetSerieReduzido(nrSerie);
    scanner.SetMacAddress(macAddress);
    scanner.SetEmpresaID(empresa);
    scanner.SetAtivo(QStringLiteral("S"));
    auto& lista = FEstado.Scanners->Lista();
    // The scanner is added to the local list before the call so the list matches the service on
    // success; any other answer removes it again.
    lista.push_back(scanner);
    QString resposta;
    {
        TStatusNorvia status(FVista, QStringLiteral("AdicionandoScanner"));
        try {
            resposta = PutScanner(FRest, scanner);
        } catch (const Falha& falha) {
            // A thrown failure's text becomes the answer, so it falls to the generic message
            // unless that text equals RespostaOutraEmpresa.
            resposta = falha.Texto();
        }
    }
    if (resposta == TextoOk)
        return true;
    FVista.Mensagem(QStringLiteral("Falha"), resposta == RespostaOutraEmpresa
                                                 ? QStringLiteral("EquipoDeOutraEmpresa")
                                                 : QStringLiteral("FalhaAssocEquipNorvia"));
    lista.pop_back();
    return false;
}

namespace {

// One record call under its status: the record replaces the old one; a failure to reach or
// read the service is shown with its text.
template <class T, class Chamada>
bool ObtemRegistro(TVistaNorvia& vista, std::optional<T>& destino, const QString& chaveStatus,
                   const QString& chaveFalha, Chamada chamada) {
    // The old record is cleared first, so any failure leaves it empty; for the company, that means
    // logged out.
    destino.reset();
    TStatusNorvia status(vista, chaveStatus);
    try {
        destino = chamada();
    } catch (const Falha& falha) {
        vista.Mensagem(QStringLiteral("Falha"), chaveFalha, falha.Texto());
        return false;
    }
    // A call that returns nothing without throwing also counts as a failure, but no message is
    // shown.
    return destino.has_value();
}

} // namespace

bool TSessaoNorvia::ObtemEmpresa(const QString& email) {
    return Online() && ObtemRegistro(FVista, FEstado.Empresa, QStringLiteral("ObtendoEmpresa"),
                                     QStringLiteral("FalhaLerEmpresa"),
                                     [&] { return GetEmpresa(FRest, email); });
}

bool TSessaoNorvia::ObtemOperador(const QString& email) {
    return Online() && ObtemRegistro(FVista, FEstado.Operador, QStringLiteral("ObtendoOperador"),
                                     QStringLiteral("FalhaLerOperador"),
                                     [&] { return GetUsuario(FRest, email); });
}

bool TSessaoNorvia::ObtemScanners(int empresa) {
    if (empresa == 0 || !Online())
        return false;
    // The client gives nothing only when the request failed: an empty list is a list.
    return ObtemRegistro(FVista, FEstado.Scanners, QStringLiteral("ObtendoEquipamentos"),
                         QStringLiteral("FalhaLerScanners"), [&] {
                             auto lista = GetScanners(FRest, empresa);
                             // Turning a null list into a throw makes this failure show its
                             // message, using TextoErro as the text.
                             if (!lista)
                                 throw Falha(TextoErro);
                             return lista;
                         });
}

bool TSessaoNorvia::SincronizaNrSerieEmpresa(int empresa, int nrSerie, const QString& email) {
    if (empresa == 0 || nrSerie == 0 || !Online())
        return false;
    bool ok = false;
    {
        TStatusNorvia status(FVista, QStringLiteral("SincronizandoEmpresa"));
        ok = SincronizaNrSerie(FRest, QString::number(nrSerie), empresa);
    }
    // The company is read again whether or not the sync worked; if that read fails, the company is
    // cleared.
    ObtemEmpresa(email);
    return ok;
}

bool TSessaoNorvia::SincronizaTelefonesEmpresa() {
    if (!FEstado.Empresa)
        return false;
    // When Cod_Quorvane is 0 or the company already has phones, there is nothing to sync and the
    // result is true.
    if (FEstado.Empresa->Cod_Quorvane() == 0 || !FEstado.Empresa->ListaTelefone().empty())
        return true;
    if (!Online())
        return false;
    TStatusNorvia status(FVista, QStringLiteral("SincronizandoEmpresa"));
    return SincronizaTelefones(FRest, FEstado.Empresa->ID());
}

} // namespace travenix
