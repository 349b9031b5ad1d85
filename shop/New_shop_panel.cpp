/*
 * Builds the shop screen hidden, then fills its pages from the database and the player's data as
 * tabs are opened. Template creates the pages and tab buttons in lists that share one index, and
 * the page builders hang cards and scroll lists on them. A change of tab runs through
 * On_Click_menu, which swaps the page and the tab pictures first and then refreshes the chosen
 * page. The summon cards and banners are made once, the first time the summon page is shown.
 * Widgets are held as ObjectRefs and looked up at each use, so code that finds one gone skips it.
 */
#include "shop/New_shop_panel.h"

#include <algorithm>
#include <array>

#include "backend/EventSettings.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "events/LuckyBoxPanel.h"
#include "growth/GrowthUi.h"
#include "growth/New_summon_object.h"
#include "growth/SummonBottomMenuList.h"
#include "growth/SummonManager.h"
#include "growth/SummonPanel.h"
#include "guide/Blind.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "shop/BoneShopPanel.h"
#include "shop/PackageObject.h"
#include "shop/ShopObject.h"
#include "ui/AlarmRed.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// Each name serves as the event switch, the key of the banner's data and the ending of its
// background sprite. The order matters too: the layout lists the featured puppies by the same
// positions.
constexpr std::array<const char*, 3> PickupNames = {"pickup_paladin", "pickup_detective", "pickup_spacedog"};
// Indexed by the menu constants, so the order must follow SummonMenu, PackageMenu, BoneMenu and
// MeatMenu.
constexpr std::array<const char*, 4> TabLabels = {"Summon", "Package", "Bone Shop", "Meat Shop"};
// Indexed by summon kind, in the same order as the cases of OddsOf.
constexpr std::array<const char*, 4> OddsTitles = {"Summon Puppy", "Summon Mate", "Summon Equipment", "Summon Skill"};
constexpr std::array<const char*, 5> GradeColors = {"#dddddd", "#34B77D", "#9970db", "#ffd963", "#ff5d59"};
// The number of odds lines on the panel; GradeColors holds one colour for each of them.
constexpr int Grades = 5;
constexpr std::array<const char*, 3> PackageTabLabels = {"Special", "Daily", "Weekly"};
// The cards of each package sub-tab, by card number, in their order on the page.
const std::vector<std::vector<int>> PackageTabCards = {
    {0,  1,  14, 18, 19, 20, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
     15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 52, 53, 54, 55, 56, 57},
    {30, 31, 32, 33, 36, 37, 38, 39, 34, 35, 40, 41, 58},
    {42, 43, 44, 45, 48, 49, 50, 51, 46, 47},
};
// The same order as Create_Summon_object gives the pages: skill, puppy, equipment, lucky box, then
// the banners. Change one and the other has to follow.
const std::vector<std::string> StripNames = {
    "skill", "puppy", "equip", "luckybox", "pickup_paladin", "pickup_detective", "pickup_spacedog"};

GameObject& Placed(const std::string& name, GameObject& parent, const std::string& layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), layoutKey);
    return object;
}

TextMeshPro_OutlineObject& AddText(const std::string& name, GameObject& parent, const std::string& layoutKey) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), layoutKey);
    return text;
}

// An empty label makes a button with a picture only, as the arrows and close buttons need.
Button& AddButton(const std::string& name, GameObject& parent, const std::string& layoutKey, const char* sprite,
                  const std::string& label) {
    GameObject& object = Placed(name, parent, layoutKey);
    object.AddComponent<Image>().sprite = sprite;
    if (!label.empty()) TextMeshPro_OutlineObject::Create("label", object).SetTextTR(label);
    return object.AddComponent<Button>();
}

void SetText(const ObjectRef<TextMeshPro_OutlineObject>& text, const std::string& value) {
    if (TextMeshPro_OutlineObject* widget = text.Get()) widget->SetText(value);
}

// The odds table of a summon kind, one entry per summon level. An unknown kind gives null, which
// the caller has to check.
const std::vector<SummonProbabilityTable>* OddsOf(const DBManager& db, int kind) {
    switch (kind) {
        case 0:
            return &db.puppySummonDataList;
        case 1:
            return &db.mateSummonDataList;
        case 2:
            return &db.weaponSummonDataList;
        case 3:
            return &db.skillSummonDataList;
        default:
            return nullptr;
    }
}

// Makes the widgets only. Initialize_Probability_panel writes the level, odds and reward, and
// Set_Visible_probability_panel shows the result.
void BuildProbabilityPanel(New_shop_panel& shop, GameObject& root) {
    GameObject& panel = Placed("probability_panel", root, "New_shop_panel.probability_panel");
    panel.AddComponent<Image>().sprite = "popup_box";
    shop.probability_panel = &panel;
    // The listeners capture this reference and not the shop itself, so a click that comes after
    // the shop is gone finds null and does nothing.
    const ObjectRef<New_shop_panel> self(&shop);
    shop.prob_level_text = &AddText("prob_level_text", panel, "New_shop_panel.prob_level_text");
    // The position in the list is the grade, which is also how the chances are read from the odds
    // table.
    for (int g = 0; g < Grades; ++g)
        shop.prob_value_text_list.emplace_back(
            &AddText("prob_value_" + std::to_string(g), panel, "New_shop_panel.prob_value_" + std::to_string(g)));
    shop.prob_reward_image =
        &Placed("prob_reward_image", panel, "New_shop_panel.prob_reward_image").AddComponent<Image>();
    shop.prob_reward_icon_image =
        &Placed("prob_reward_icon_image", panel, "New_shop_panel.prob_reward_icon_image").AddComponent<Image>();
    shop.prob_reward_value_text = &AddText("prob_reward_value_text", panel, "New_shop_panel.prob_reward_value_text");
    shop.prob_reward_text = &AddText("prob_reward_text", panel, "New_shop_panel.prob_reward_text");
    // The direction is the step in levels that the arrow passes on: -1 for the left one, 1 for the
    // right one.
    for (const int direction : {-1, 1}) {
        Button& arrow =
            AddButton(direction < 0 ? "prob_left" : "prob_right", panel,
                      direction < 0 ? "New_shop_panel.prob_left" : "New_shop_panel.prob_right", "arrow_button", "");
        arrow.onClick.AddListener([self, direction] {
            if (New_shop_panel* live = self.Get()) live->On_Click_prob_move(direction);
        });
    }
    Button& close = AddButton("prob_close", panel, "New_shop_panel.prob_close", "close_button", "");
    close.onClick.AddListener([self] {
        if (New_shop_panel* live = self.Get()) live->Set_Visible_probability_panel(0);
    });
    panel.SetActive(false);
}

// A scrolling list whose content the grid layout fills.
GameObject& AddList(const std::string& name, GameObject& page, const std::string& layoutKey) {
    return GrowthUi::ScrollGrid(name, page, layoutKey).content->gameObject();
}

// The active children of content in two columns from the top, row by row.
void LayOutGrid(GameObject& content) {
    // The column width and the row height; 500 by 620 when the layout has no entry.
    const std::vector<float> step = UiLayout::Values("New_shop_panel.gridStep").value_or(std::vector<float>{500, 620});
    // Counts the placed cards, not the children, so a hidden card leaves no gap. Visibility must
    // therefore be settled before this runs.
    int placed = 0;
    for (GameObject* child : content.children()) {
        if (!child->activeSelf()) continue;
        RectTransform& rect = RectTransform::Of(*child);
        // Anchor and pivot both sit at the top centre, so x is measured from the middle of the
        // list and y runs down from its top edge.
        rect.anchorMin = rect.anchorMax = {0.5f, 1};
        rect.pivot = {0.5f, 1};
        // With the default step the third active card has placed = 2: it is even, so x is -250,
        // and 2 / 2 = 1 row down gives y = -620. The fourth has the same y and x = 250.
        rect.anchoredPosition = {(placed % 2 == 0 ? -0.5f : 0.5f) * step[0], -(placed / 2) * step[1]};
        ++placed;
    }
    // Rounds up to whole rows so that the scroll range covers a half-filled last one: five cards
    // take (5 + 1) / 2 = 3 rows, 1860 high with the default step.
    RectTransform::Of(content).sizeDelta.y = static_cast<float>((placed + 1) / 2) * step[1];
}

void BuildPackagePage(New_shop_panel& shop, GameObject& page) {
    const ObjectRef<New_shop_panel> self(&shop);
    // Tabs, pages and card lists share the index t. PackageTabLabels needs an entry for each list
    // in PackageTabCards.
    for (std::size_t t = 0; t < PackageTabCards.size(); ++t) {
        Button& tab = AddButton("packageTab" + std::to_string(t), page, "New_shop_panel.packageTab" + std::to_string(t),
                                "package_tab", PackageTabLabels[t]);
        const int index = static_cast<int>(t);
        tab.onClick.AddListener([self, index] {
            if (New_shop_panel* live = self.Get()) live->_OnClickPackageTab(index);
        });
        shop.PackageTabButtonList.emplace_back(tab.gameObject().GetComponent<Image>());
        GameObject& content = AddList("packagePage" + std::to_string(t), page, "New_shop_panel.packageList");
        // The parent of the content is kept, not the content: _OnClickPackageTab switches this
        // object on and off and looks for the ScrollRect on it.
        shop.PackageTabPanelList.emplace_back(content.parent());
        for (const int card : PackageTabCards[t])
            shop.packageShopObjectList.emplace_back(&PackageObject::Create(content, card));
    }
}

// Only the empty list is made here. InitializeMeatPanel adds the cards once the number of product
// rows is known.
void BuildMeatPage(New_shop_panel& shop, GameObject& page) {
    GameObject& content = AddList("meatList", page, "New_shop_panel.meatList");
    shop.meatShopListParent = &content;
    // The template card stays hidden; the tab copies it.
    GameObject& templates = GameObject::Create("templates", &page);
    templates.SetActive(false);
    shop.shopObject = &ShopObject::Create(templates);
}

// Sets up the pager, the lucky-box page, the banner data and the button strip. The summon cards
// and the banner pages are left to Create_Summon_object.
void BuildSummonPage(New_shop_panel& shop, GameObject& page) {
    SummonPanel& pager = page.AddComponent<SummonPanel>();
    shop.summonPanel = &pager;
    GameObject& pages = Placed("summonPages", page, "New_shop_panel.summonPages");
    shop.summon_object_list_parent = &pages;
    pager.pickupParent = &pages;
    // The lucky-box page comes with the tab; the cards and banners join it.
    GameObject& luckybox = GameObject::Create("luckybox", &pages);
    UiLayout::Stretch(RectTransform::Of(luckybox));
    luckybox.AddComponent<Image>().sprite = "luckybox_page";
    TextMeshPro_OutlineObject::Create("title", luckybox).SetTextTR("Lucky Box");
    LuckyBoxPanel::Build(luckybox);
    // Must be the first entry: Create_Summon_object refers to the pages by the position at which
    // they were added and counts on the lucky box at 0.
    shop.summon_object_transform_list.emplace_back(&luckybox);
    // The featured puppy of each banner, by table id, in the order of the banner names.
    const std::vector<float> featured = UiLayout::Values("SummonPanel.pickupPuppies").value_or(std::vector<float>{});
    // Stops at the shorter of the two lists, so a banner without a featured puppy in the layout
    // gets no data, and Create_Summon_object then passes it over.
    for (std::size_t i = 0; i < PickupNames.size() && i < featured.size(); ++i)
        pager.pickupSummonList.push_back(
            {PickupNames[i], static_cast<int>(featured[i]), std::string("pickup_bg_") + PickupNames[i], {}});

    GameObject& stripObject = Placed("BS_scrollRect", page, "New_shop_panel.strip");
    stripObject.AddComponent<Image>().sprite = "summon_strip";
    stripObject.AddComponent<RectMask2D>();
    ScrollRect& strip = stripObject.AddComponent<ScrollRect>();
    GameObject& content = GameObject::Create("content", &stripObject);
    RectTransform& contentRect = RectTransform::Of(content);
    UiLayout::Place(contentRect, "New_shop_panel.stripContent");
    // Positions in the strip count from its left end.
    contentRect.pivot = {0, 0.5f};
    strip.content = &contentRect;
    pager.BS_scrollRect = &strip;
    // The step from one button to the next and the first one's left edge.
    const std::vector<float> step = UiLayout::Values("New_shop_panel.stripStep").value_or(std::vector<float>{260, 10});
    // x is the left edge of the next button. With the default step the seven buttons start at 10,
    // 270, 530 and so on, and x ends at 10 + 7 * 260 = 1830.
    float x = step.size() > 1 ? step[1] : 0;
    for (const std::string& name : StripNames) {
        SummonBottomMenuList& button = SummonBottomMenuList::Create(content, name);
        button.rectTransform().pivot = {0, 0.5f};
        button.rectTransform().anchoredPosition.x = x;
        x += step.empty() ? 260 : step[0];
        pager.BS_buttons.emplace_back(&button);
    }
    // After the loop x lies one step past the last button's left edge, which makes it the width
    // the strip has to scroll over.
    contentRect.sizeDelta.x = x;
    const ObjectRef<SummonPanel> pagerRef(&pager);
    for (const int direction : {-1, 1}) {
        Button& arrow =
            AddButton(direction < 0 ? "MBA_left" : "MBA_right", page,
                      direction < 0 ? "New_shop_panel.MBA_left" : "New_shop_panel.MBA_right", "arrow_button", "");
        arrow.onClick.AddListener([pagerRef, direction] {
            if (SummonPanel* live = pagerRef.Get()) live->_OnClickMBA(direction);
        });
    }
    GameObject& middle = Placed("middleButton", page, "New_shop_panel.middleButton");
    pager.middleButtonRect = &RectTransform::Of(middle);
}
}  // namespace

// Builds the whole screen under root and leaves it hidden. SetVisible brings it up later.
void New_shop_panel::Template(GameObject& root) {
    New_shop_panel& shop = root.AddComponent<New_shop_panel>();
    UiLayout::Stretch(shop.rectTransform());
    // The bottom bar stays below the shop and in reach: its buttons are the way out of it.
    if (const auto bar = UiLayout::Values("MainCanvasRef.bottom_panel"); bar && bar->size() == 8) {
        // The last of the eight layout values is taken as the height of the bar. With a stretched
        // rect and a centred pivot, a bar of 200 makes the shop 200 shorter and moves it up by
        // 100, so the top edge stays and the bottom edge rises by 200.
        const float height = (*bar)[7];
        shop.rectTransform().sizeDelta.y = -height;
        shop.rectTransform().anchoredPosition.y = height / 2.0f;
    }
    root.AddComponent<Image>().sprite = "shop_background";
    const ObjectRef<New_shop_panel> self(&shop);
    // Page i and tab i are added in the same pass. On_Click_menu walks both lists with one index,
    // so they must stay equally long and in the same order.
    for (int i = 0; i < MenuCount; ++i) {
        GameObject& page = Placed("shop_panel_" + std::to_string(i), root, "New_shop_panel.page");
        page.SetActive(false);
        shop.shop_panel_list.emplace_back(&page);
        Button& tab = AddButton("menuButton" + std::to_string(i), root, "New_shop_panel.tab" + std::to_string(i),
                                "shop_tab_off", TabLabels[static_cast<std::size_t>(i)]);
        tab.onClick.AddListener([self, i] {
            if (New_shop_panel* live = self.Get()) live->On_Click_menu(i, true);
        });
        shop.menu_image_list.emplace_back(tab.gameObject().GetComponent<Image>());
        if (i == BoneMenu) Blind::Create(tab.gameObject(), UnlockContentType::Shop_Bone);
    }
    // The page builders take their page from shop_panel_list, so they can run only after the loop
    // above has filled it.
    BuildSummonPage(shop, *shop.shop_panel_list[SummonMenu]);
    BuildPackagePage(shop, *shop.shop_panel_list[PackageMenu]);
    shop.boneShopTab = &BoneShopPanel::Build(*shop.shop_panel_list[BoneMenu]);
    if (Image* tab = shop.menu_image_list.size() > BoneMenu ? shop.menu_image_list[BoneMenu].Get() : nullptr)
        shop.boneShopTarget = &tab->gameObject();
    BuildMeatPage(shop, *shop.shop_panel_list[MeatMenu]);
    BuildProbabilityPanel(shop, root);
    root.SetActive(false);
}

// A panel without the shop component is simply switched on or off, with no tab refresh.
void New_shop_panel::SetVisible(GameObject& panel, int toggle) {
    if (New_shop_panel* shop = panel.GetComponent<New_shop_panel>()) {
        shop->Set_Visible_panel(toggle);
    } else {
        panel.SetActive(toggle == 1);
    }
}

void New_shop_panel::Set_Visible_panel(int toggle) {
    // The toggle is honoured: a close asked of a closed shop must not open it.
    if (toggle != 1) {
        gameObject().SetActive(false);
        return;
    }
    // The tab is opened again on each showing so that its contents are up to date. The shop comes
    // back on the tab last used, and false leaves out the button animation because nobody pressed
    // it.
    gameObject().SetActive(true);
    On_Click_menu(current_menu_index, false);
}

// Leaving the shop clears the summon alarm flags. Check comes after the clearing so that it runs
// on the new values.
void New_shop_panel::OnDisable() {
    std::fill(AlarmRed::gochaBools.begin(), AlarmRed::gochaBools.end(), false);
    AlarmRed::Check();
}

// An index outside the four tabs changes nothing. isClick decides only whether the tab button
// plays its press animation; the page is switched and refreshed either way.
void New_shop_panel::On_Click_menu(int index, bool isClick) {
    if (index < 0 || index >= MenuCount) return;
    if (isClick) {
        UIManager* root = UIManager::Instance();
        if (Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr)
            if (Image* tab = menu_image_list[static_cast<std::size_t>(index)].Get())
                animations->Play_Button_animation(&tab->rectTransform());
    }
    // Remembers the tab pictures before they are swapped, because a locked bone shop has to put
    // them back.
    std::vector<std::string> previous;
    for (const ObjectRef<Image>& tab : menu_image_list) previous.push_back(tab ? tab->sprite : std::string());
    // The swap comes before the lock check below, so the refusal in the bone case must undo both
    // the page and the picture.
    for (std::size_t i = 0; i < shop_panel_list.size(); ++i) {
        if (GameObject* page = shop_panel_list[i].Get()) page->SetActive(static_cast<int>(i) == index);
        if (Image* tab = menu_image_list[i].Get()) tab->sprite = menu_sprite_list[static_cast<int>(i) == index ? 0 : 1];
    }
    switch (index) {
        case SummonMenu:
            Initialize_Summon_panel();
            for (const UnlockContentType line :
                 {UnlockContentType::Shop_Equip, UnlockContentType::Shop_Puppy, UnlockContentType::Shop_Skill})
                UnlockLine::CloseLine.Invoke(line);
            break;
        case PackageMenu:
            // The package page opens on its first sub-tab each time, whichever one was shown
            // before.
            _OnClickPackageTab(0);
            break;
        case BoneMenu:
            if (!UnlockPop::IsUnlock(UnlockContentType::Shop_Bone)) {
                if (UIManager* root = UIManager::Instance())
                    root->SetVisibleSimpleNotice(
                        Formatter::Format(LanguageManager::TranslateSingleWord("This content opens after STAGE {0}"),
                                          {UnlockPop::GetOpenStageString(UnlockContentType::Shop_Bone)}));
                // The current tab stays, pictures included.
                for (std::size_t i = 0; i < shop_panel_list.size(); ++i) {
                    if (GameObject* page = shop_panel_list[i].Get())
                        page->SetActive(static_cast<int>(i) == current_menu_index);
                    if (Image* tab = menu_image_list[i].Get()) tab->sprite = previous[i];
                }
                // Returns before current_menu_index is updated. The restore above relies on it
                // still naming the old tab, and so does the next opening of the shop.
                return;
            }
            InitializeBoneShopPanel();
            RefreshBoneShopProduct();
            UnlockLine::CloseLine.Invoke(UnlockContentType::Shop_Bone);
            break;
        case MeatMenu:
            InitializeMeatPanel();
            break;
        default:
            break;
    }
    // Set only once the tab is accepted, so the stored index does not point at a bone shop that
    // was refused.
    current_menu_index = index;
}

// Shows one package page and refreshes the cards of all of them. An index outside the list leaves
// every page hidden.
void New_shop_panel::_OnClickPackageTab(int index) {
    for (const ObjectRef<GameObject>& page : PackageTabPanelList)
        if (page) page->SetActive(false);
    if (index >= 0 && static_cast<std::size_t>(index) < PackageTabPanelList.size())
        if (GameObject* page = PackageTabPanelList[static_cast<std::size_t>(index)].Get()) page->SetActive(true);
    // The chosen button's picture is opaque and the others are fully transparent; the buttons
    // themselves stay active.
    for (std::size_t i = 0; i < PackageTabButtonList.size(); ++i)
        if (Image* button = PackageTabButtonList[i].Get())
            button->color = Color(1, 1, 1, static_cast<int>(i) == index ? 1.0f : 0.0f);
    // The order of these steps counts. The first switches on all cards and gives them their rows,
    // the invoked action lets cards that do not qualify hide, and only then can the grid close the
    // gaps.
    InitializePackagePanel();
    PackageObject::SetActiveConditionAction.Invoke();
    // Lays out the hidden pages as well, since the refresh above touched the cards of every
    // sub-tab.
    for (const ObjectRef<GameObject>& page : PackageTabPanelList)
        if (ScrollRect* scroll = page ? page->GetComponent<ScrollRect>() : nullptr)
            if (RectTransform* content = scroll->content.Get()) LayOutGrid(content->gameObject());
}

void New_shop_panel::InitializePackagePanel() {
    const DBManager* db = DBManager::Instance();
    for (const ObjectRef<PackageObject>& card : packageShopObjectList) {
        PackageObject* live = card.Get();
        if (!live) continue;
        live->gameObject().SetActive(true);
        // A card number is also the row number in the package table. A card beyond the end of the
        // table is given null instead of a row.
        const bool hasRow =
            db && live->index >= 0 && static_cast<std::size_t>(live->index) < db->packageProductDataList.size();
        live->InitializeObject(hasRow ? &db->packageProductDataList[static_cast<std::size_t>(live->index)] : nullptr);
    }
}

// Reads meatShopListParent without a check, so the caller must have made sure that it is there, as
// InitializeMeatPanel does.
ShopObject& New_shop_panel::CreateMeatProduct() {
    ShopObject& card = ShopObject::Create(*meatShopListParent);
    RectTransform::Of(card.gameObject()).localScale = {1, 1, 1};
    // LayOutGrid goes by the order of the children, so the newest card has to be the last child to
    // match its place in meatShopObjectList.
    card.gameObject().SetAsLastSibling();
    meatShopObjectList.emplace_back(&card);
    return card;
}

// Cards are added until there is one per product row and are reused on later calls. They are not
// removed when the table gets shorter, only hidden.
void New_shop_panel::InitializeMeatPanel() {
    const DBManager* db = DBManager::Instance();
    if (!db || !meatShopListParent) return;
    const std::vector<ProductData>& rows = db->meatProductDataList;
    while (meatShopObjectList.size() < rows.size()) CreateMeatProduct();
    // Here i is the place in the grid and row the product shown there. Card 3 takes row 3 / 2 + 1
    // = 2 and card 4 takes row 4 / 2 + 6 = 8. With 13 rows the odd cards 1 to 11 show rows 1 to 6
    // and the even cards 2 to 12 show rows 7 to 12, so each row appears once.
    for (std::size_t i = 0; i < meatShopObjectList.size(); ++i) {
        ShopObject* card = meatShopObjectList[i].Get();
        if (!card) continue;
        // The second column lists the rows from 7 on.
        const std::size_t row = i == 0 ? 0 : i % 2 == 1 ? i / 2 + 1 : i / 2 + 6;
        // The first test hides cards left over from a longer table, the second those whose
        // computed row lies past the end of a short one.
        if (i >= rows.size() || row >= rows.size()) {
            card->gameObject().SetActive(false);
            continue;
        }
        // The card gets the number of its product row, not its place in the grid.
        card->index = static_cast<int>(row);
        card->gameObject().SetActive(true);
        card->InitializeObject(&rows[row]);
    }
    LayOutGrid(*meatShopListParent);
}

// This and the five methods below pass the call on to the bone shop's own panel, and do nothing
// while there is none. Awake comes through here as well.
void New_shop_panel::InitializeBoneShopPanel() {
    if (BoneShopPanel* tab = boneShopTab.Get()) tab->InitializeBoneShopPanel();
}

void New_shop_panel::RefreshBoneShopProduct() {
    if (BoneShopPanel* tab = boneShopTab.Get()) tab->RefreshBoneShopProduct();
}

void New_shop_panel::ResetBoneShopProduct() {
    if (BoneShopPanel* tab = boneShopTab.Get()) tab->ResetBoneShopProduct();
}

void New_shop_panel::InitializeFriendshipShopPanel() {
    if (BoneShopPanel* tab = boneShopTab.Get()) tab->InitializeFriendshipShopPanel();
}

void New_shop_panel::RefreshFriendshipShopProduct() {
    if (BoneShopPanel* tab = boneShopTab.Get()) tab->RefreshFriendshipShopProduct();
}

void New_shop_panel::ResetFriendshipShopProduct() {
    if (BoneShopPanel* tab = boneShopTab.Get()) tab->ResetFriendshipShopProduct();
}

// Makes the cards when they are first needed, then refreshes all of them, so each opening of the
// summon tab shows current values.
void New_shop_panel::Initialize_Summon_panel() {
    if (!is_initialize_summon_object_list) Create_Summon_object();
    for (const ObjectRef<New_summon_object>& card : summon_object_list) {
        if (New_summon_object* live = card.Get()) {
            live->InitObj();
            live->Initialize_Object();
        }
    }
}

void New_shop_panel::Create_Summon_object() {
    // Set before anything is made, so the cards, banners and page order are built at most once. A
    // second run would add the pages again and reorder a list that is already in order.
    is_initialize_summon_object_list = true;
    GameObject* parent = summon_object_list_parent.Get();
    if (!parent) return;
    for (int kind = 0; kind < SummonManager::Kinds; ++kind) {
        New_summon_object& card = New_summon_object::Create(*parent, kind);
        card.SetAlarmred(kind);
        summon_object_list.emplace_back(&card);
        // The mate card goes into summon_object_list, which is indexed by kind, but gets no page
        // of its own. That leaves the pages at 0 lucky box, 1 puppy, 2 equipment and 3 skill, the
        // numbers used in the order below.
        if (kind != SummonManager::Mate) summon_object_transform_list.emplace_back(&card.gameObject());
    }
    // Page order: skill, puppy, equipment, the lucky-box page, then the open banners as they were made.
    std::vector<std::size_t> order = {3, 1, 2, 0};
    SummonPanel::ResetPageNames();
    for (const char* name : PickupNames) {
        SummonPanel::PickupSummonData* data = SummonPanel::PickupSummonData::GetPickupSummon(name);
        // A banner needs both its event switch on and its data; otherwise it gets neither a page
        // nor a place in the order.
        if (!EventSettings::GetBool(name) || !data) continue;
        data->InstantiateObject();
        // The size is read before the push, so the first open banner gets 4 and the next 5. These
        // are the positions of pages appended behind the four fixed ones, so each banner must add
        // exactly one page.
        order.push_back(order.size());
    }
    if (SummonPanel* pager = summonPanel.Get()) {
        pager->RemoveClosedButtons();
        pager->SetupBsButton();
    }
    // The positions refer to the list as it was built, so the new order is collected in a second
    // list and then moved over. A position with no page behind it is left out.
    std::vector<ObjectRef<GameObject>> ordered;
    for (const std::size_t position : order)
        if (position < summon_object_transform_list.size()) ordered.push_back(summon_object_transform_list[position]);
    summon_object_transform_list = std::move(ordered);
    // Comes last because the pager should be set only when the page list has its final order.
    if (SummonPanel* pager = summonPanel.Get()) pager->SetSummonPageImmediatley();
}

void New_shop_panel::Set_Visible_probability_panel(int toggle) {
    GameObject* panel = probability_panel.Get();
    if (!panel) return;
    panel->SetActive(toggle == 1);
    if (toggle != 1) return;
    // Brings the panel to the end of its siblings so that it is drawn over the shop pages and
    // tabs.
    panel->SetAsLastSibling();
    UIManager* root = UIManager::Instance();
    if (Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr)
        animations->Play_Panel_animation(&RectTransform::Of(*panel), 1.0f);
}

// Fills the odds panel for one kind and level without showing it. Kind and mode are stored first
// because the arrows read them back later. pickupLevel counts only when isPickup is true.
void New_shop_panel::Initialize_Probability_panel(int index, bool isPickup, int pickupLevel) {
    current_summon_lndex = index;
    ispickupprobability = isPickup;
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // A pickup sets the level it was given. Otherwise -1 means that none is chosen yet and the
    // player's own summon level is taken; any other value stays, which is how the level picked
    // with the arrows survives this call.
    if (isPickup) {
        current_level_lndex = pickupLevel;
    } else if (current_level_lndex == -1 && index >= 0 && index < static_cast<int>(user.summonLevelList.size())) {
        current_level_lndex = user.summonLevelList[static_cast<std::size_t>(index)];
    }
    const int level = current_level_lndex;
    const DBManager* db = DBManager::Instance();
    if (!db || index < 0 || index > 3) return;
    SetText(prob_level_text, LanguageManager::TranslateSingleWord(OddsTitles[static_cast<std::size_t>(index)]) +
                                 Formatter::Format(" Lv.{0}", {level}));
    const std::vector<SummonProbabilityTable>* odds = OddsOf(*db, index);
    // Levels count from 1 and table entries from 0, so level 1 reads entry 0. A level without an
    // entry leaves the odds lines as they were.
    if (odds && level >= 1 && level <= static_cast<int>(odds->size())) {
        const std::vector<float>& chances = (*odds)[static_cast<std::size_t>(level - 1)].probabilityList;
        // The chances are printed as stored with a percent sign behind them, so the table has to
        // hold percentages and not fractions.
        for (std::size_t g = 0; g < prob_value_text_list.size() && g < chances.size(); ++g)
            SetText(prob_value_text_list[g],
                    Formatter::Format("<color={0}>{1}%</color>", {Get_Grade_color_value(static_cast<int>(g)),
                                                                  Formatter::FormatNumber(chances[g], "F3")}));
    }
    // The reward part has a narrower range than the odds: outside levels 1 to 10, or without a row
    // for the kind, the reward widgets keep what they showed.
    if (index >= static_cast<int>(db->summonDataList.size()) || level < 1 || level > MaxLevel) return;
    const SummonData& row = db->summonDataList[static_cast<std::size_t>(index)];
    if (Image* picture = prob_reward_image.Get()) picture->sprite = "summon_ticket_" + std::to_string(index);
    // The claim flags of all kinds lie in one list, ten per kind. Equipment (2) at level 3 is
    // entry 2 * 10 + 3 - 1 = 22, and skill at level 10 is entry 39, the highest one read. at()
    // throws if the saved list is shorter.
    const bool claimed =
        user.summonRewardCheckList.at(static_cast<std::size_t>(index * RewardsPerKind + level - 1)) != 0;
    // For levels 1 to 9 the icon depends on the claim flag alone. Level 10 also needs the summon
    // experience to have reached that level's target.
    bool ready = !claimed;
    if (!claimed && level == MaxLevel)
        ready = user.summonExpList.at(static_cast<std::size_t>(index)) >=
                row.levelTargetList.at(static_cast<std::size_t>(level - 1));
    if (Image* icon = prob_reward_icon_image.Get()) icon->sprite = reward_sprite_list[ready ? 0 : 1];
    SetText(prob_reward_value_text, std::to_string(row.levelRewardValueList.at(static_cast<std::size_t>(level - 1))));
    SetText(prob_reward_text, Formatter::Format(LanguageManager::TranslateSingleWord("Summon Lv.{0} Reward"), {level}));
}

// Only the level changes; the kind stays the one last shown. From level 10 a step of 1 gives 11
// and wraps to 1, and from level 1 a step of -1 gives 0 and wraps to 10.
void New_shop_panel::On_Click_prob_move(int direction) {
    if (ispickupprobability) return;
    int level = current_level_lndex + direction;
    if (level <= 0) level = MaxLevel;
    if (level > MaxLevel) level = 1;
    current_level_lndex = level;
    // The level must be stored before this call, which reads it from the field. The last argument
    // has no effect here because isPickup is false.
    Initialize_Probability_panel(current_summon_lndex, false, 8);
}

std::string New_shop_panel::Get_Grade_color_value(int grade_index) {
    if (grade_index < 0 || grade_index >= static_cast<int>(GradeColors.size())) return "dddddd";
    return GradeColors[static_cast<std::size_t>(grade_index)];
}
