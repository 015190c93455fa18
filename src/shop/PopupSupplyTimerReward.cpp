/*
 * Previews what the supply talent has piled up, keeps the clock running and starts the claims.
 * Show opens the popup and calls Init, which makes and fills the cells. Update then calls
 * SupplyTimer, which works out the time, calls Init again on a new minute and sets the buttons.
 * Both claims pass MayClaim and set isPressGet, which halts Update until an Init clears it.
 * DestroyCells empties the cell references and MakeCells fills only empty ones, so the two can
 * follow each other within a frame.
 */
#include "shop/PopupSupplyTimerReward.h"

#include <algorithm>
#include <limits>

#include "catalogue/DB_Item.h"
#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/SupplyReward.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TextFormat.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_EtcItem.h"
#include "platform/QVADs.h"
#include "platform/QVManagerSound.h"
#include "server/QVServerAction.h"

namespace {

using Popup = PopupSupplyTimerReward;

const auto kSupplyPopupData =
    engine::data::ComponentClass<Popup>("PopupSupplyTimerReward")
        .field("Label_Supply_Time_Reward_Title", &Popup::Label_Supply_Time_Reward_Title)
        .field("Label_Supply_Time_Reward_Timer", &Popup::Label_Supply_Time_Reward_Timer)
        .field("Label_Button_Supply_Time_Ads_Reward_Get", &Popup::Label_Button_Supply_Time_Ads_Reward_Get)
        .field("Label_Button_Supply_Time_Reward_Get", &Popup::Label_Button_Supply_Time_Reward_Get)
        .field("Label_Button_Supply_Time_Reward_Coin", &Popup::Label_Button_Supply_Time_Reward_Coin)
        .field("Label_Button_Supply_Time_Reward_Scroll", &Popup::Label_Button_Supply_Time_Reward_Scroll)
        .field("Grid_AcheivementItemList", &Popup::Grid_AcheivementItemList)
        .field("Sprite_Button_BG", &Popup::Sprite_Button_BG)
        .field("Obj_Ads_Icon", &Popup::Obj_Ads_Icon)
        .field("Grid_Button", &Popup::Grid_Button)
        .field("etcItme", &Popup::etcItme)
        .handler("Press_Reward_Get", &Popup::Press_Reward_Get)
        .handler("Press_Ads_Reward_Get", &Popup::Press_Ads_Reward_Get)
        .handler("Exit", &Popup::Exit);

using engine::kWhite;
using engine::kGray;
constexpr float RETRY_MESSAGE_SECONDS = 3.0f;
constexpr int TIMER_STYLE_MINUTES = 5;

// Empty references are skipped, so a layout may leave out one label of a pair.
void Write(const Popup::Labels& labels, const std::string& text) {
    for (const engine::Ref<engine::UILabel>& label : labels)
        if (label) label->text = text;
}

// The cells' object names: the grid keeps them in the order they were made.
constexpr const char* kCellNames[] = {"scEtcItemCoin",           "scEtcItemScrollWeapon",
                                      "scEtcItemScrollArmor",    "scEtcItemScrollRing",
                                      "scEtcItemScrollHelmet",   "scEtcItemScrollBracelet",
                                      "scEtcItemScrollNecklace", "scEtcItemScrollSubWeapon"};

}  // namespace

// Pointers to the members themselves, so that MakeCells can fill them and DestroyCells can reset
// them. The order must match kCellNames index for index, and the coin must stay first because
// scrollCells drops the first entry.
std::vector<engine::Ref<SC_EtcItem>*> PopupSupplyTimerReward::cells() {
    return {&scEtcItemCoin,           &scEtcItemScrollWeapon,   &scEtcItemScrollArmor,
            &scEtcItemScrollRing,     &scEtcItemScrollHelmet,   &scEtcItemScrollBracelet,
            &scEtcItemScrollNecklace, &scEtcItemScrollSubWeapon};
}

// GetScroll pairs entry k of this list with SupplyReward::SCROLL_KINDS[k], so the two orders must
// agree.
std::vector<engine::Ref<SC_EtcItem>*> PopupSupplyTimerReward::scrollCells() {
    std::vector<engine::Ref<SC_EtcItem>*> all = cells();
    all.erase(all.begin());
    return all;
}

void PopupSupplyTimerReward::Show() {
    scGlobal = &SCGlobal::Ins();
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // Done before Init, so the first preview already counts from the new supply time. At talent
    // level 0 nothing is started.
    if (profile.getSupplyTimer() <= 0 && profile.getUserTalentSupply() > 0)
        profile.setSupplyTimer(SCGlobal::getTimeNowSec());
    gameObject().SetActive(true);
    Init();
}

void PopupSupplyTimerReward::Init() {
    ++initCount;
    isPressGet = false;
    if (Sprite_Button_BG) Sprite_Button_BG->color = kWhite;
    const int32_t level = DB_PlayerGameData::Ins().getUserTalentSupply();
    const TD& td = TD::Ins();
    Write(Label_Button_Supply_Time_Reward_Coin,
          "[b]" + std::to_string(DB_Talent::SupplyRewardMinuteGold(level)) + "/" + td.MINUTE);
    Write(Label_Supply_Time_Reward_Timer, "[b]" + td.USER_TALENT_SUPPLY_REWARD_TIMER_TOTAL_TIME);

    // The cells must exist before they are filled. All scroll cells are hidden first and GetScroll
    // shows those with a count above 0, so a kind without scrolls does not stay visible from an
    // earlier refresh. The grid is laid out last, when it is settled which cells show.
    MakeCells();
    for (engine::Ref<SC_EtcItem>* cell : scrollCells())
        if (*cell) (*cell)->gameObject().SetActive(false);
    if (scEtcItemCoin) scEtcItemCoin->Init(DB_Item::getItemEtc(DB_Item::ITEM_TYPE_COIN), GetCoin(), false);
    GetScroll(false);
    if (Grid_AcheivementItemList) Grid_AcheivementItemList->Reposition();
    LC();
}

void PopupSupplyTimerReward::MakeCells() {
    if (!Grid_AcheivementItemList) return;
    if (etcItme.empty()) etcItme = engine::data::TemplateRef(std::string(QVConfig::URL_ETC_ITEM_SLOT));
    const std::vector<engine::Ref<SC_EtcItem>*> all = cells();
    for (size_t i = 0; i < all.size(); ++i) {
        // Cells that exist are kept, so the refresh on a new minute reuses them. A cell that could
        // not be made leaves its reference empty, and the next Init tries again.
        if (*all[i]) continue;
        engine::GameObject* object = etcItme.Instantiate(scene(), &Grid_AcheivementItemList->gameObject());
        if (!object) continue;
        object->setName(kCellNames[i]);
        *all[i] = object->GetComponent<SC_EtcItem>();
    }
}

int32_t PopupSupplyTimerReward::GetCoin() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The amount depends on the talent level and a whole number of minutes, which is why
    // SupplyTimer can leave the preview alone until the minute changes.
    const int64_t minutes = SupplyReward::Minutes(SCGlobal::getTimeNowSec(), profile.getSupplyTimer());
    return SupplyReward::Gold(profile.getUserTalentSupply(), minutes);
}

void PopupSupplyTimerReward::GetScroll(bool) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // Without the talent nothing is computed, and the scroll cells stay hidden as Init left them.
    if (profile.getUserTalentSupply() == 0) return;
    const SupplyReward reward = SupplyReward::At(profile, SCGlobal::getTimeNowSec());
    const std::vector<engine::Ref<SC_EtcItem>*> scrolls = scrollCells();
    for (size_t k = 0; k < SupplyReward::SCROLL_KINDS.size() && k < scrolls.size(); ++k) {
        SC_EtcItem* cell = scrolls[k]->get();
        if (!cell || reward.scrolls[k] <= 0) continue;
        cell->gameObject().SetActive(true);
        cell->Init(DB_Item::getItemEtc(SupplyReward::SCROLL_KINDS[k]), reward.scrolls[k], false);
    }
}

void PopupSupplyTimerReward::LC() {
    Write(Label_Button_Supply_Time_Reward_Scroll, "[B]" + TD::Ins().RANDOM);
}

void PopupSupplyTimerReward::Update() {
    // During a claim SupplyTimer must not run from here: on a new minute it would call Init, which
    // releases the presses and makes the cells again.
    if (isPressGet) return;
    Write(Label_Supply_Time_Reward_Title, "[B]" + TD::Ins().USER_TALENT_SUPPLY_REWARD_TIME);
    Write(Label_Supply_Time_Reward_Timer, SupplyTimer());
}

std::string PopupSupplyTimerReward::SupplyTimer() {
    const int64_t now = SCGlobal::getTimeNowSec();
    const int64_t timer = DB_PlayerGameData::Ins().getSupplyTimer();
    // Compared before subtracting, so a stored time far from now cannot overflow.
    supplyTime = timer <= now - SCGlobal::THREE_DAY_SECOND ? SCGlobal::THREE_DAY_SECOND : now - timer;
    // 3,725 s give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 01:02:05. At the cap the
    // text stands at 72:00:00.
    const int64_t hours = supplyTime / SCGlobal::ONE_HOUR_SECOND;
    // A stored time far ahead of now makes the hours hugely negative, so they are held at the
    // smallest 32-bit value. The upper end needs no such limit because supplyTime is capped above.
    supplyHour = static_cast<int32_t>(std::max<int64_t>(hours, std::numeric_limits<int32_t>::min()));
    supplyMin = static_cast<int32_t>((supplyTime / SCGlobal::ONE_MINITE_SECOND) % 60);
    supplySec = static_cast<int32_t>(supplyTime % 60);
    // The refresh comes before the buttons, so they never show its white for a frame.
    if (supplyMin != supplyBeforeMin) {
        // The starting value of -1 lies outside 0 to 59, so the first refresh does not have to
        // wait for a minute to pass. Init writes a timer text without the time; Update replaces it
        // with the string returned below.
        supplyBeforeMin = supplyMin;
        Init();
    }

    const TD& td = TD::Ins();
    // At 59 minutes and 59 seconds the claims are still closed, one second later they open.
    if (supplyHour != 0) {
        Write(Label_Button_Supply_Time_Ads_Reward_Get, td.SUPPLY_ADS_REWARD_GET);
        Write(Label_Button_Supply_Time_Reward_Get, "[u]" + td.GET);
        if (Sprite_Button_BG) Sprite_Button_BG->color = kWhite;
        if (Obj_Ads_Icon) Obj_Ads_Icon->SetActive(true);
    } else {
        // The ad button carries the countdown and the plain one goes blank. 20 minutes after the
        // supply time, the countdown has 40 minutes left.
        if (Sprite_Button_BG) Sprite_Button_BG->color = kGray;
        // Closed, the supply time lies within an hour of now.
        Write(Label_Button_Supply_Time_Ads_Reward_Get,
              td.TIME_REMAINING + SCGlobal::Timer(timer + SCGlobal::ONE_HOUR_SECOND, TIMER_STYLE_MINUTES));
        Write(Label_Button_Supply_Time_Reward_Get, "");
        if (Obj_Ads_Icon) Obj_Ads_Icon->SetActive(false);
    }
    // Laid out again after the texts and the icon have changed.
    if (Grid_Button) Grid_Button->Reposition();

    sb = td.USER_TALENT_SUPPLY_REWARD_TIMER_TOTAL_TIME + " " + engine::Pad2(static_cast<int>(hours)) + ":" +
         engine::Pad2(supplyMin) + ":" + engine::Pad2(supplySec);
    return sb;
}

bool PopupSupplyTimerReward::MayClaim() {
    // Uses the hours from the last SupplyTimer call, which is enough to turn away a press on a
    // closed claim before the server's state is looked at.
    if (supplyHour == 0 || isPressGet) return false;
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, RETRY_MESSAGE_SECONDS);
        return false;
    }
    // The time is worked out again at the press, so the answer rests on the present supply time
    // and not on the last frame's. This call can run Init, which clears isPressGet; the claims
    // therefore set the flag only after MayClaim has returned.
    SupplyTimer();
    return supplyHour != 0;
}

void PopupSupplyTimerReward::Press_Reward_Get() {
    if (!MayClaim()) return;
    // Guarded and emptied before the claim starts: a claim that ends at once
    // rebuilds the cells and releases the presses again.
    isPressGet = true;
    PressReward();
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_ACHIEVEMENT_CLEAR);
    QVServerAction::Ins().game_supply_get_doing(1.0f);
}

void PopupSupplyTimerReward::Press_Ads_Reward_Get() {
    if (!MayClaim()) return;
    // Guarded before the video starts: a video that cannot show releases it at once.
    isPressGet = true;
    // The reward cells are left standing here, whereas the plain claim removes them before it
    // starts.
    StartCoroutine(QVADs::Ins().Show_RewardedAd(QVADs::RewardedAd_Reward::SuppyOnePointFive));
}

void PopupSupplyTimerReward::PressReward() {
    DestroyCells();
}

void PopupSupplyTimerReward::Exit() {
    gameObject().SetActive(false);
}

void PopupSupplyTimerReward::OnDisable() {
    // Exit gets here by deactivating the object.
    DestroyCells();
}

void PopupSupplyTimerReward::DestroyCells() {
    // Everything under the grid goes, whether or not one of the eight references points at it.
    if (Grid_AcheivementItemList)
        for (const auto& child : Grid_AcheivementItemList->gameObject().children()) {
            // Hidden at once as well: a reopening in the same frame must not lay
            // out what goes at the frame's end.
            child->SetActive(false);
            scene().Destroy(child.get());
        }
    // Absent at once, so an Init before the frame's end makes new ones.
    for (engine::Ref<SC_EtcItem>* cell : cells()) cell->reset();
}
