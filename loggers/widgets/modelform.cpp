/*
 * Picks, by the model object a record carries, the form that moves its configuration between
 * record and tab. ModelFormOf tries the model classes in turn and returns a shared static object,
 * so callers keep a reference and never delete it. The forms hold no data of their own: the header
 * forms look the model up again on each call and do nothing without one, while the p2's form hands
 * the record to CP2's static functions.
 */
#include "loggers/widgets/modelform.h"

#include "loggers/headers/loggerentry.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/cp2.h"
#include "loggers/models/ctuvo.h"
#include "ui_mainwindow.h"

#include <cstring>
#include <type_traits>

namespace {

// A logger model whose configuration is its header block (Pemto).
template <class Model>
class HeaderForm final : public CModelForm
{
public:
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry) const override
    {
        if (Model* model = entry.ModelAs<Model>())
            model->Config2Ui(form, entry);
    }

    void Ui2Config(Ui_MainWindow& form, LoggerEntry& entry) const override
    {
        Model* model = entry.ModelAs<Model>();
        if (!model)
            return;
        using Block = std::decay_t<decltype(model->Pemto)>;
        // Compared before the model's own store runs, because that store can overwrite the
        // header's password bytes, as CTuvo's does. With an empty edit and a record password of
        // "abc", the bytes copied here go back afterwards and only the other fields change.
        const bool passwordHeld = form.m_lineEditConfPassword->text() == entry.m_password;
        quint8 password[Block::kPasswordWidth];
        std::memcpy(password, model->Pemto.raw + Block::kPassword, sizeof password);
        model->Ui2Config(form);
        if (!passwordHeld)
            std::memcpy(model->Pemto.raw + Block::kPassword, password, sizeof password);
    }

    void ShowDocumentLinks(Ui_MainWindow& form, LoggerEntry& entry) const override
    {
        Model* model = entry.ModelAs<Model>();
        if (!model)
            return;
        // The box loggers have no documents of ours; the p1LcdRi has no quality report.
        if constexpr (std::is_same_v<Model, Cp1Lcd> || std::is_same_v<Model, Cp1Ri>)
            model->GetQualityReportLink(form, entry);
        // The test is made at compile time and the call dropped for CTuvo, so a model without this
        // function still compiles in the template.
        if constexpr (!std::is_same_v<Model, CTuvo>)
            model->GetCalCertLinks(form, entry);
    }
};

// The p2: its configuration block lives in the record.
class P2Form final : public CModelForm
{
public:
    bool TakesEachEdit() const override { return false; }
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry) const override { CP2::Config2Ui(form, entry); }
    void Ui2Config(Ui_MainWindow& form, LoggerEntry& entry) const override { CP2::Ui2Config(form, entry); }
    void ShowAgain(Ui_MainWindow& form, LoggerEntry& entry) const override
    {
        LoggerInternalStruct& block = entry.m_loggerInternalStruct;
        // The upper four bits stay and the lower four are rebuilt, so clearing a box clears its
        // bit. The array's order fixes the bits, HH being bit 0 and LL bit 3: 0x80 with HH and L
        // checked gives 0x85.
        quint8 bits = block.AlarmConfig() & 0xF0;
        const QCheckBox* boxes[] = { form.m_checkBoxConfAlarm_IT_HH, form.m_checkBoxConfAlarm_IT_H,
                                     form.m_checkBoxConfAlarm_IT_L, form.m_checkBoxConfAlarm_IT_LL };
        for (int level = 0; level < 4; ++level)
            if (boxes[level]->isChecked())
                bits |= quint8(1u << level);
        block.SetAlarmConfig(bits);
    }
};

class NoForm final : public CModelForm
{
public:
    bool HasTab() const override { return false; }
    void Config2Ui(Ui_MainWindow&, LoggerEntry&) const override {}
    void Ui2Config(Ui_MainWindow&, LoggerEntry&) const override {}
    void ShowAgain(Ui_MainWindow&, LoggerEntry&) const override {}
};

} // namespace

const CModelForm& ModelFormOf(const LoggerEntry& entry)
{
    static const HeaderForm<Cp1Lcd> p1Lcd;
    static const HeaderForm<Cp1LcdRi> p1LcdRi;
    static const HeaderForm<Cp1Ri> p1Ri;
    static const HeaderForm<CTuvo> tuvo;
    static const P2Form p2;
    static const NoForm none;
    if (entry.ModelAs<Cp1Lcd>())
        return p1Lcd;
    if (entry.ModelAs<Cp1LcdRi>())
        return p1LcdRi;
    if (entry.ModelAs<Cp1Ri>())
        return p1Ri;
    if (entry.ModelAs<CTuvo>())
        return tuvo;
    if (entry.ModelAs<CP2>())
        return p2;
    return none;
}
