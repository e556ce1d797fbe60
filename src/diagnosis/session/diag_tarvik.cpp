/*
 * Runs a diagnostic session on the device through TClass_Tarvik, which it owns together with the
 * catalogue lists the session fills. The constructor routes the protocol object's frame events to
 * TrataDadosPids, TrataDadosFalhas and OnParamDisp, which update values, the fault list and
 * availability in those lists; the destructor unhooks them before freeing anything. Parameter
 * lookups prefer the watched parameters of a running test, then the visual-graph list, then the
 * plain list. Actuator tests and adjustments share one command sequence, chosen by a
 * TComandosTeste table: choose with SetAtuador or SetAjuste, start, finish, then
 * AtuadorAjusteFinalizado.
 */
#include "diagnosis/session/diag_tarvik.h"

#include "common/falha.h"
#include "diagnosis/session/dados_falhas.h"
#include "diagnosis/session/dados_pids.h"
#include "trace/debug.h"

#include <algorithm>

namespace travenix {

// One kind of test on the device: its commands, its missing-test message and trace tags.
struct TClassDiagTarvik::TComandosTeste {
    // Member-function pointers, so one ComandosIniciaTeste, IniciaTeste and FinalizaTeste serve
    // both kinds of test.
    void (TClass_Tarvik::*Configura)(int);
    bool (TClass_Tarvik::*Inicia)(int);
    void (TClass_Tarvik::*Finaliza)(int);
    bool (TClass_Tarvik::*EmTeste)() const;
    // Tags saved with DebugSave when configuring or starting raises an exception.
    const char* TagConfigura;
    const char* TagInicia;
};

// Fields in declaration order: configure, start, finish, in-test check, then the two tags.
const TClassDiagTarvik::TComandosTeste TClassDiagTarvik::ComandosAtuador{
    &TClass_Tarvik::ConfiguraAtuador,
    &TClass_Tarvik::IniciaAtuador,
    &TClass_Tarvik::FinalizaAtuador,
    &TClass_Tarvik::EmAtuador,
    "IniAtuConfAtuErro",
    "IniAtuIniciarErro"};

const TClassDiagTarvik::TComandosTeste TClassDiagTarvik::ComandosAjuste{
    &TClass_Tarvik::ConfiguraAjuste, &TClass_Tarvik::IniciaAjuste, &TClass_Tarvik::FinalizaAjuste,
    &TClass_Tarvik::EmAjuste,        "IniAjuConfAjuErro",          "IniAjuIniciarErro"};

namespace {

QString Mensagem(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

TClassDiagTarvik::TClassDiagTarvik(const QString& APath, const TFabricaConexaoTarvik& AFabrica,
                                   TRelogioMs ARelogio)
    : FTarvik(std::make_unique<TClass_Tarvik>(APath, AFabrica(), std::move(ARelogio))),
      FParametrosSVG(std::make_unique<TListaParametros>()),
      FParametrosCVG(std::make_unique<TListaParametrosVG>()),
      FListaFalhas(std::make_unique<TListaFalhas>()),
      FListaFalhasDTB(std::make_unique<TListaFalhasDTB>()),
      FListaAtuadores(std::make_unique<TListaAtuadoresAjustes>()),
      FListaAjustes(std::make_unique<TListaAtuadoresAjustes>()) {
    // The handlers capture this, which is why the destructor clears them before any list is freed.
    FTarvik->SetEvent_DadosPidsRecebidos([this](const HexaString& v) { TrataDadosPids(v); });
    FTarvik->SetEvent_DadosFalhasRecebidos(
        [this](quint8 c, const HexaString& v) { TrataDadosFalhas(c, v); });
    FTarvik->SetEvent_ParamDisp([this](const HexaString& v) { OnParamDisp(v); });
}

TClassDiagTarvik::~TClassDiagTarvik() {
    DebugText(QStringLiteral("TClassDiagTarvik.Destroy"));
    // The protocol object still reads while it resets the device on its way out: nothing it
    // receives then may reach the lists freed before it.
    FTarvik->SetEvent_DadosPidsRecebidos({});
    FTarvik->SetEvent_DadosFalhasRecebidos({});
    FTarvik->SetEvent_ParamDisp({});
    FTarvik->SetEvent_DebugStatus({});
    // Both pointers point into the lists, so they are dropped before the lists are.
    FAtuadorEmUso = nullptr;
    FAjusteEmUso = nullptr;
    // The lists can be freed before FTarvik only because no handler reaches them any longer.
    FListaAjustes.reset();
    FListaAtuadores.reset();
    FListaFalhas.reset();
    FListaFalhasDTB.reset();
    FParametrosSVG.reset();
    FParametrosCVG.reset();
    // The protocol object goes last, so it can still reset the device while this object's members
    // exist.
    FTarvik.reset();
}

// The forwarding lambda reads FEvent_DebugStatus at each call, so it does nothing while that
// handler is empty.
void TClassDiagTarvik::SetEvent_DebugStatus(TEvent_RetornaStr e) {
    FEvent_DebugStatus = std::move(e);
    FTarvik->SetEvent_DebugStatus([this](const QString& status) {
        if (FEvent_DebugStatus)
            FEvent_DebugStatus(status);
    });
}

// ---- Lookups ----

TClassParametro* TClassDiagTarvik::GetParam(quint32 AID) const {
    // A chosen test's parameters are searched only while the device reports that test running;
    // then a miss gives nullptr without trying the panel lists.
    if (FAtuadorEmUso && FTarvik->EmAtuador())
        return GetParamAtuador(AID);
    if (FAjusteEmUso && FTarvik->EmAjuste())
        return GetParamAjuste(AID);
    // The visual-graph list comes before the plain one, so an identifier present in both finds the
    // visual-graph entry.
    if (TClassParametro* p = GetParamCVG(AID))
        return p;
    return GetParamSVG(AID);
}

TClassParametro* TClassDiagTarvik::GetParamSVG(quint32 AID) const {
    return FParametrosSVG->GetParamByID(AID);
}

TClassParametro* TClassDiagTarvik::GetParamCVG(quint32 AID) const {
    return FParametrosCVG->GetParamByID(AID);
}

TClassParametro* TClassDiagTarvik::GetParamAtuador(quint32 AID) const {
    return FAtuadorEmUso ? FAtuadorEmUso->GetParamByID(AID) : nullptr;
}

TClassParametro* TClassDiagTarvik::GetParamAjuste(quint32 AID) const {
    return FAjusteEmUso ? FAjusteEmUso->GetParamByID(AID) : nullptr;
}

namespace {

TClassAtuadorAjuste* BuscaTeste(const TListaAtuadoresAjustes& lista, int AID) {
    for (const auto& teste : lista)
        if (teste->ID() >= 0 && teste->ID() == AID)
            return teste.get();
    return nullptr;
}

} // namespace

TClassAtuadorAjuste* TClassDiagTarvik::GetAtuador(int AID) const {
    return BuscaTeste(*FListaAtuadores, AID);
}

TClassAtuadorAjuste* TClassDiagTarvik::GetAjuste(int AID) const {
    return BuscaTeste(*FListaAjustes, AID);
}

// ---- Counts and selection ----

template <class Acao> void TClassDiagTarvik::ParaCadaParametro(Acao acao) const {
    // The plain list is visited first, then the visual-graph list.
    for (const auto& p : *FParametrosSVG)
        acao(*p);
    for (const auto& p : *FParametrosCVG)
        acao(*p);
}

template <class Condicao> quint8 TClassDiagTarvik::ContaParametros(Condicao condicao) const {
    int qtd = 0;
    ParaCadaParametro([&](const TClassParametro& p) { qtd += condicao(p) ? 1 : 0; });
    // The count travels in one byte; a larger catalogue must not wrap round to a small number.
    return static_cast<quint8>(std::min(qtd, 255));
}

quint8 TClassDiagTarvik::GetQtdParamDisponivel() const {
    return ContaParametros([](const TClassParametro& p) { return p.Disponivel(); });
}

quint8 TClassDiagTarvik::GetQtdParamSelecionados() const {
    return ContaParametros([](const TClassParametro& p) { return p.Selecionado(); });
}

quint8 TClassDiagTarvik::GetQtdParamGrafSelecionados() const {
    return ContaParametros([](const TClassParametro& p) { return p.GraficoSelecionado(); });
}

void TClassDiagTarvik::ResetParamVisible() {
    ParaCadaParametro([](TClassParametro& p) { p.SetVisible(false); });
}

void TClassDiagTarvik::SetGraficoUnchecked() {
    FParametrosSVG->SetGraficoUnchecked();
    FParametrosCVG->SetGraficoUnchecked();
}

bool TClassDiagTarvik::IniciarContinuoVisible(const TArrayInteiro& AParams) {
    // Continuous reading must stop before the PID list changes; if the stop command fails, nothing
    // is changed and the result is false.
    if (!FTarvik->ComandoFinalizaContinuo())
        return false;
    FTarvik->LimpaPIDS();
    for (int id : AParams)
        FTarvik->ConfiguraPID(id);
    // Reading restarts even when AParams is empty.
    FTarvik->ComandoIniciaContinuo();
    return true;
}

bool TClassDiagTarvik::FinalizaContinuo() {
    // The PID list is cleared whether or not the stop succeeded.
    const bool parou = FTarvik->ComandoFinalizaContinuo();
    FTarvik->LimpaPIDS();
    return parou;
}

// ---- Faults ----

void TClassDiagTarvik::SolicitaFalhas() {
    // Emptied before the request, so the fault frames that answer fill the list from scratch.
    FListaFalhas->Clear();
    FTarvik->SolicitaFalhas();
}

void TClassDiagTarvik::ApagaFalhas() {
    FListaFalhas->Clear();
    FTarvik->ApagaFalhas();
}

// ---- Actuator tests and adjustments ----

TClassAtuadorAjuste* TClassDiagTarvik::EscolheTeste(TListaAtuadoresAjustes& lista, int AID,
                                                    const QString& naoEncontrado) {
    // Throws Falha with the given text for an unknown ID; a test that is found is marked not
    // started.
    TClassAtuadorAjuste* teste = BuscaTeste(lista, AID);
    if (!teste)
        throw Falha(naoEncontrado);
    teste->SetIniciado(false);
    return teste;
}

void TClassDiagTarvik::SetAtuador(int AID) {
    // Cleared first so that, if EscolheTeste throws, no earlier choice stays in use.
    FAtuadorEmUso = nullptr;
    FAtuadorEmUso = EscolheTeste(*FListaAtuadores, AID, QStringLiteral("Atuador não encontrado"));
}

void TClassDiagTarvik::SetAjuste(int AID) {
    FAjusteEmUso = nullptr;
    FAjusteEmUso = EscolheTeste(*FListaAjustes, AID, QStringLiteral("Ajuste não encontrado"));
}

bool TClassDiagTarvik::ComandosIniciaTeste(TClassAtuadorAjuste& teste,
                                           const TComandosTeste& comandos) {
    // Each device step has its own try: failures to clear PIDs, register parameters or start
    // continuous reading are only traced, while a failure to configure or start returns false
    // after saving its tag.
    try {
        FTarvik->LimpaPIDS();
    } catch (const std::exception& e) {
        DebugText(Mensagem(e));
    }
    try {
        (FTarvik.get()->*comandos.Configura)(teste.ID());
    } catch (const std::exception& e) {
        DebugText(Mensagem(e));
        DebugSave(QString::fromLatin1(comandos.TagConfigura));
        return false;
    }
    // A device that does not report the test mode after configuring gives false with no trace.
    if (!(FTarvik.get()->*comandos.EmTeste)())
        return false;
    for (const auto& p : teste.ListaParam()) {
        try {
            FTarvik->ConfiguraPID(static_cast<int>(p->ID()));
        } catch (const std::exception& e) {
            DebugText(Mensagem(e));
        }
    }
    // Only a test with IniciaExecutando 1 is started here; any other waits for IniciaAtuador or
    // IniciaAjuste.
    if (teste.IniciaExecutando() == 1) {
        try {
            // A false answer leaves Iniciado false, yet the method still returns true.
            if ((FTarvik.get()->*comandos.Inicia)(teste.ID()))
                teste.SetIniciado(true);
        } catch (const std::exception& e) {
            DebugText(Mensagem(e));
            DebugSave(QString::fromLatin1(comandos.TagInicia));
            return false;
        }
    }
    // Continuous reading starts only when the test has watched parameters.
    if (teste.TemParam()) {
        try {
            FTarvik->ComandoIniciaContinuo();
        } catch (const std::exception& e) {
            DebugText(Mensagem(e));
        }
    }
    return true;
}

bool TClassDiagTarvik::ComandosIniciaAtuador() {
    // False when no actuator is chosen, without touching the device.
    return FAtuadorEmUso && ComandosIniciaTeste(*FAtuadorEmUso, ComandosAtuador);
}

bool TClassDiagTarvik::ComandosIniciaAjuste() {
    return FAjusteEmUso && ComandosIniciaTeste(*FAjusteEmUso, ComandosAjuste);
}

void TClassDiagTarvik::IniciaTeste(TClassAtuadorAjuste* teste, const TComandosTeste& comandos) {
    if (!teste)
        return;
    try {
        // Iniciado follows the start command's answer; an exception sets it false.
        teste->SetIniciado((FTarvik.get()->*comandos.Inicia)(teste->ID()));
    } catch (const std::exception& e) {
        DebugText(Mensagem(e));
        teste->SetIniciado(false);
    }
}

void TClassDiagTarvik::IniciaAtuador() {
    IniciaTeste(FAtuadorEmUso, ComandosAtuador);
}

void TClassDiagTarvik::IniciaAjuste() {
    IniciaTeste(FAjusteEmUso, ComandosAjuste);
}

void TClassDiagTarvik::FinalizaTeste(TClassAtuadorAjuste* teste, const TComandosTeste& comandos) {
    if (!teste)
        return;
    // Mirrors the start: stop continuous reading, finish the test, clear the PIDs, the first and
    // last step only for a test with parameters; exceptions here reach the caller.
    if (teste->TemParam())
        FTarvik->ComandoFinalizaContinuo();
    (FTarvik.get()->*comandos.Finaliza)(teste->ID());
    if (teste->TemParam())
        FTarvik->LimpaPIDS();
}

void TClassDiagTarvik::FinalizaAtuador() {
    FinalizaTeste(FAtuadorEmUso, ComandosAtuador);
}

void TClassDiagTarvik::FinalizaAjuste() {
    FinalizaTeste(FAjusteEmUso, ComandosAjuste);
}

void TClassDiagTarvik::AtuadorAjusteFinalizado() {
    // Only forgets the choice and does not tell the device; from here on GetParam uses the panel
    // lists.
    FAtuadorEmUso = nullptr;
    FAjusteEmUso = nullptr;
}

// ---- Frame handlers ----

void TClassDiagTarvik::TrataDadosFalhas(quint8 AComando, const HexaString& AValue) {
    try {
        // On an exception the frame is traced, and the faults it had already added stay in the
        // list.
        LeFalhasDoFrame(AComando, AValue, *FListaFalhas);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("TrataDadosFalhas: ") + Mensagem(e) + QStringLiteral(" - ") +
                  AValue);
    }
}

void TClassDiagTarvik::TrataDadosPids(const HexaString& AValue) {
    // Read from the device at each frame, so while a test runs every known parameter's record is
    // taken.
    const bool emTeste = FTarvik->EmAtuador() || FTarvik->EmAjuste();
    // Counts records taken over the whole session; FEvent_ValorRecebido gets each parameter as its
    // value is taken.
    FQtdValoresRecebidos += static_cast<quint64>(TrataRegistrosPids(
        AValue, emTeste, [this](quint32 id) { return GetParam(id); }, FEvent_ValorRecebido));
}

void TClassDiagTarvik::OnParamDisp(const HexaString& AValue) {
    // Byte i of the frame as a number.
    const auto byte = [&](int i) {
        return static_cast<int>(HexaToInt(GetByteHexa(AValue, i)));
    };
    try {
        // Byte 0 bounds the identifier pairs: with 7, the pairs are bytes 4-5 and 6-7, and the
        // loop stops at 8.
        const int tamanho = byte(0);
        // A 01h in byte 3 first marks every parameter unavailable, so that only those listed
        // become available; with any other value, the listed ones are added to the current
        // availability.
        if (GetByteHexa(AValue, 3) == QStringLiteral("01"))
            ParaCadaParametro([](TClassParametro& p) { p.SetDisponivel(false); });
        // Pairs end at the last body byte: the checksum that follows is no identifier.
        for (int i = 4; i + 1 <= tamanho; i += 2)
            if (TClassParametro* p = GetParam(static_cast<quint32>(byte(i) * 256 + byte(i + 1))))
                p->SetDisponivel(true);
    } catch (const std::exception& e) {
        // A failure stops at the pair reached, and the parameters already marked keep their new
        // state.
        DebugText(QStringLiteral("OnParamDisp: ") + Mensagem(e) + QStringLiteral(" - ") + AValue);
    }
}

} // namespace travenix
