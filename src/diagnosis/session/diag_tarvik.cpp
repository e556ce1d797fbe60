#include "diagnosis/session/diag_tarvik.h"

#include "common/falha.h"
#include "diagnosis/session/dados_falhas.h"
#include "diagnosis/session/dados_pids.h"
#include "trace/debug.h"

#include <algorithm>

namespace travenix {

// One kind of test on the device: its commands, its missing-test message and trace tags.
struct TClassDiagTarvik::TComandosTeste {
    void (TClass_Tarvik::*Configura)(int);
    bool (TClass_Tarvik::*Inicia)(int);
    void (TClass_Tarvik::*Finaliza)(int);
    bool (TClass_Tarvik::*EmTeste)() const;
    const char* TagConfigura;
    const char* TagInicia;
};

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

TClassDiagTarvik::TClassDiagTarvik(const QString& _Path, const TFabricaConexaoTarvik& _Fabrica,
                                   TRelogioMs _Relogio)
    : FTarvik(std::make_unique<TClass_Tarvik>(_Path, _Fabrica(), std::move(_Relogio))),
      FParametrosSVG(std::make_unique<TListaParametros>()),
      FParametrosCVG(std::make_unique<TListaParametrosVG>()),
      FListaFalhas(std::make_unique<TListaFalhas>()),
      FListaFalhasDTB(std::make_unique<TListaFalhasDTB>()),
      FListaAtuadores(std::make_unique<TListaAtuadoresAjustes>()),
      FListaAjustes(std::make_unique<TListaAtuadoresAjustes>()) {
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
    FAtuadorEmUso = nullptr;
    FAjusteEmUso = nullptr;
    FListaAjustes.reset();
    FListaAtuadores.reset();
    FListaFalhas.reset();
    FListaFalhasDTB.reset();
    FParametrosSVG.reset();
    FParametrosCVG.reset();
    FTarvik.reset();
}

void TClassDiagTarvik::SetEvent_DebugStatus(TEvent_RetornaStr e) {
    FEvent_DebugStatus = std::move(e);
    FTarvik->SetEvent_DebugStatus([this](const QString& status) {
        if (FEvent_DebugStatus)
            FEvent_DebugStatus(status);
    });
}

// ---- Lookups ----

TClassParametro* TClassDiagTarvik::GetParam(quint32 _ID) const {
    if (FAtuadorEmUso && FTarvik->EmAtuador())
        return GetParamAtuador(_ID);
    if (FAjusteEmUso && FTarvik->EmAjuste())
        return GetParamAjuste(_ID);
    if (TClassParametro* p = GetParamCVG(_ID))
        return p;
    return GetParamSVG(_ID);
}

TClassParametro* TClassDiagTarvik::GetParamSVG(quint32 _ID) const {
    return FParametrosSVG->GetParamByID(_ID);
}

TClassParametro* TClassDiagTarvik::GetParamCVG(quint32 _ID) const {
    return FParametrosCVG->GetParamByID(_ID);
}

TClassParametro* TClassDiagTarvik::GetParamAtuador(quint32 _ID) const {
    return FAtuadorEmUso ? FAtuadorEmUso->GetParamByID(_ID) : nullptr;
}

TClassParametro* TClassDiagTarvik::GetParamAjuste(quint32 _ID) const {
    return FAjusteEmUso ? FAjusteEmUso->GetParamByID(_ID) : nullptr;
}

namespace {

TClassAtuadorAjuste* BuscaTeste(const TListaAtuadoresAjustes& lista, int _ID) {
    for (const auto& teste : lista)
        if (teste->ID() >= 0 && teste->ID() == _ID)
            return teste.get();
    return nullptr;
}

} // namespace

TClassAtuadorAjuste* TClassDiagTarvik::GetAtuador(int _ID) const {
    return BuscaTeste(*FListaAtuadores, _ID);
}

TClassAtuadorAjuste* TClassDiagTarvik::GetAjuste(int _ID) const {
    return BuscaTeste(*FListaAjustes, _ID);
}

// ---- Counts and selection ----

template <class Acao> void TClassDiagTarvik::ParaCadaParametro(Acao acao) const {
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

bool TClassDiagTarvik::IniciarContinuoVisible(const TArrayInteiro& _Params) {
    if (!FTarvik->ComandoFinalizaContinuo())
        return false;
    FTarvik->LimpaPIDS();
    for (int id : _Params)
        FTarvik->ConfiguraPID(id);
    FTarvik->ComandoIniciaContinuo();
    return true;
}

void TClassDiagTarvik::FinalizaContinuo() {
    FTarvik->ComandoFinalizaContinuo();
    FTarvik->LimpaPIDS();
}

// ---- Faults ----

void TClassDiagTarvik::SolicitaFalhas() {
    FListaFalhas->Clear();
    FTarvik->SolicitaFalhas();
}

void TClassDiagTarvik::ApagaFalhas() {
    FListaFalhas->Clear();
    FTarvik->ApagaFalhas();
}

// ---- Actuator tests and adjustments ----

TClassAtuadorAjuste* TClassDiagTarvik::EscolheTeste(TListaAtuadoresAjustes& lista, int _ID,
                                                    const QString& naoEncontrado) {
    TClassAtuadorAjuste* teste = BuscaTeste(lista, _ID);
    if (!teste)
        throw Falha(naoEncontrado);
    teste->SetIniciado(false);
    return teste;
}

void TClassDiagTarvik::SetAtuador(int _ID) {
    FAtuadorEmUso = nullptr;
    FAtuadorEmUso = EscolheTeste(*FListaAtuadores, _ID, QStringLiteral("Atuador não encontrado"));
}

void TClassDiagTarvik::SetAjuste(int _ID) {
    FAjusteEmUso = nullptr;
    FAjusteEmUso = EscolheTeste(*FListaAjustes, _ID, QStringLiteral("Ajuste não encontrado"));
}

bool TClassDiagTarvik::ComandosIniciaTeste(TClassAtuadorAjuste& teste,
                                           const TComandosTeste& comandos) {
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
    if (!(FTarvik.get()->*comandos.EmTeste)())
        return false;
    for (const auto& p : teste.ListaParam()) {
        try {
            FTarvik->ConfiguraPID(static_cast<int>(p->ID()));
        } catch (const std::exception& e) {
            DebugText(Mensagem(e));
        }
    }
    if (teste.IniciaExecutando() == 1) {
        try {
            if ((FTarvik.get()->*comandos.Inicia)(teste.ID()))
                teste.SetIniciado(true);
        } catch (const std::exception& e) {
            DebugText(Mensagem(e));
            DebugSave(QString::fromLatin1(comandos.TagInicia));
            return false;
        }
    }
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
    return FAtuadorEmUso && ComandosIniciaTeste(*FAtuadorEmUso, ComandosAtuador);
}

bool TClassDiagTarvik::ComandosIniciaAjuste() {
    return FAjusteEmUso && ComandosIniciaTeste(*FAjusteEmUso, ComandosAjuste);
}

void TClassDiagTarvik::IniciaTeste(TClassAtuadorAjuste* teste, const TComandosTeste& comandos) {
    if (!teste)
        return;
    try {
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
    FAtuadorEmUso = nullptr;
    FAjusteEmUso = nullptr;
}

// ---- Frame handlers ----

void TClassDiagTarvik::TrataDadosFalhas(quint8 _Comando, const HexaString& _Value) {
    try {
        LeFalhasDoFrame(_Comando, _Value, *FListaFalhas);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("TrataDadosFalhas: ") + Mensagem(e) + QStringLiteral(" - ") +
                  _Value);
    }
}

void TClassDiagTarvik::TrataDadosPids(const HexaString& _Value) {
    const bool emTeste = FTarvik->EmAtuador() || FTarvik->EmAjuste();
    TrataRegistrosPids(_Value, emTeste, [this](quint32 id) { return GetParam(id); });
}

void TClassDiagTarvik::OnParamDisp(const HexaString& _Value) {
    const auto byte = [&](int i) {
        return static_cast<int>(HexaToInt(GetByteHexa(_Value, i)));
    };
    try {
        const int tamanho = byte(0);
        if (GetByteHexa(_Value, 3) == QStringLiteral("01"))
            ParaCadaParametro([](TClassParametro& p) { p.SetDisponivel(false); });
        // Pairs end at the last body byte: the checksum that follows is no identifier.
        for (int i = 4; i + 1 <= tamanho; i += 2)
            if (TClassParametro* p = GetParam(static_cast<quint32>(byte(i) * 256 + byte(i + 1))))
                p->SetDisponivel(true);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("OnParamDisp: ") + Mensagem(e) + QStringLiteral(" - ") + _Value);
    }
}

} // namespace travenix
