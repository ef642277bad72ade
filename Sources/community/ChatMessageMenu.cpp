/*
 * Builds the popup of actions for one tapped chat message and carries out the action chosen.
 * create() checks the surroundings, the constructor closes an open menu and takes over
 * `_instance`, and init() keeps the message, builds the column and attaches the menu. The buttons
 * are decided in two steps: collectFacts() reads the message and the game's singletons, then
 * getVisibleButtons() works from those facts alone. The stored touch flags steer which message is
 * meant, both when buttons are picked and when doAction() runs. Actions, the card and the back
 * button all end in close().
 */
#include "community/ChatMessageMenu.h"

#include "community/ChatInputAdmin.h"
#include "community/ChatInputPrivate.h"
#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "community/MenuProfile.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonTextColor.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuBubbleText.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuMemberIcon.h"
#include "ui/MenuSimple.h"

#include <algorithm>
#include <new>
#include <utility>

ChatMessageMenu* ChatMessageMenu::_instance = nullptr;

namespace {

struct SButtonLook {
    const char* key;
    bool white;
    engine::Color3B colour;
};

// The key is passed to the button and also becomes its node name in createButton(). `colour` is
// read only when `white` is false. The final return serves a value outside the enum, which then
// looks like copy.
SButtonLook lookOf(ChatMessageMenuButton button) {
    switch (button) {
    case CHAT_MENU_TRANSLATE:
        return {"LS_CHAT_TRANSLATE", false, engine::Color3B(116, 255, 250)};
    case CHAT_MENU_COPY:
        return {"LS_CHAT_COPY", true, engine::Color3B(255, 255, 255)};
    case CHAT_MENU_PRIVATE_MSG:
        return {"LS_CHAT_PRIVATE_MSG", false, engine::Color3B(200, 200, 255)};
    case CHAT_MENU_DUEL:
        return {"LS_MENU_BUTTON_INVITE_DUEL", true, engine::Color3B(255, 255, 255)};
    case CHAT_MENU_IGNORE:
        return {"LS_CHAT_IGNORE", false, engine::Color3B(255, 200, 100)};
    case CHAT_MENU_ABUSE:
        return {"LS_CHAT_ABUSE", false, engine::Color3B(255, 200, 200)};
    case CHAT_MENU_BLOCK:
        return {"LS_CHAT_BLOCK", false, engine::Color3B(255, 100, 100)};
    case CHAT_MENU_DELETE:
        return {"LS_CHAT_DELETE_MSG", false, engine::Color3B(255, 200, 200)};
    }
    return {"LS_CHAT_COPY", true, engine::Color3B(255, 255, 255)};
}

const engine::Color4B kBackground(0, 0, 0, 192);
const engine::Color4B kComplaintBackground(100, 0, 0, 192);
// Added to the column's size in total, not per side: a 260 by 400 column gets a 290 by 440
// background, and centring leaves 15 at left and right, 20 above and below.
const engine::Size kBackgroundMargin(30.0f, 40.0f);

} // namespace

// The checks come before construction because the constructor already closes an open menu: a
// refused call leaves that menu alone. They also let init() use the topmost node and the message
// without testing them again.
ChatMessageMenu* ChatMessageMenu::create(ChatMessage* messageWidget, bool touchOnQuote, bool touchOnComplaint) {
    if (!ChatView::_instance || !GameLogic::getInstance()->getTopmost() || !messageWidget ||
        !messageWidget->getMessage()) {
        return nullptr;
    }
    auto* menu = new (std::nothrow) ChatMessageMenu();
    if (menu && menu->init(messageWidget, touchOnQuote, touchOnComplaint)) {
        menu->autorelease();
        return menu;
    }
    // Not yet autoreleased, so it is deleted directly. The destructor clears `_instance` and
    // releases the message only if init() got as far as retaining it.
    delete menu;
    return nullptr;
}

ChatMessageMenu::ChatMessageMenu() {
    // The old menu must go while `_instance` still points to it; after the assignment below, this
    // call would close the new menu instead.
    closeIfExist();
    _instance = this;
    KVLog("create ChatMessageMenu");
}

ChatMessageMenu::~ChatMessageMenu() {
    // A replaced menu can be destroyed after its successor was created, if something still held a
    // reference to it. The test keeps it from clearing the newer menu's pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
    if (_message) {
        _message->release();
    }
    KVLog("destroy ChatMessageMenu");
}

bool ChatMessageMenu::init(ChatMessage* messageWidget, bool touchOnQuote, bool touchOnComplaint) {
    if (!engine::ui::Widget::init()) {
        return false;
    }
    _message = messageWidget->getMessage();
    // Paired with the release in the destructor, so the buttons can use the message at any later
    // tap.
    _message->retain();
    _touchOnQuote = touchOnQuote;
    // Stored as true only if the message really carries a complaint, so the background colour
    // below can rely on the flag alone.
    _touchOnComplaint = isOnComplaint(_message, touchOnComplaint);
    _isMine = _message->isMine();
    _isStaff = GamePlayer::getInstance()->getStatus() > 0;

    MenuLayoutBox* column = MenuLayoutBoxVerticalReverse::create(kColumnSpacing);
    const ChatPlayer& cardPlayer = getCardPlayer(_message, _touchOnComplaint);
    engine::Node* card = createPlayerCard(cardPlayer.getName(), cardPlayer.getIcon(), cardPlayer.getPaid());
    // touchCard() reads the player's ID back from this tag.
    card->setTag(cardPlayer.getID());
    column->addChild(card);
    addMsgMenuButtons(column, messageWidget);

    // Measured only after the card and the buttons are in, because the background takes its size
    // from the filled column.
    const engine::Size columnSize = column->getContentSize();
    engine::LayerColor* background = engine::LayerColor::create(_touchOnComplaint ? kComplaintBackground : kBackground,
                                                                columnSize.width + kBackgroundMargin.width,
                                                                columnSize.height + kBackgroundMargin.height);
    background->setName("background");
    column->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    column->setPosition(engine::Vec2(background->getContentSize().width / 2, background->getContentSize().height / 2));
    background->addChild(column);
    addChild(background);
    setContentSize(background->getContentSize());
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    placeNextTo(messageWidget);
    // The parent's reference keeps the menu alive once the one that create() hands to the
    // autorelease pool is gone.
    GameLogic::getInstance()->getTopmost()->addChild(this, kZ);
    return true;
}

std::string ChatMessageMenu::getDescription() const { return "ChatMessageMenu"; }

// Keeps the menu at the right edge and follows the widget's height within the work area. With an
// area from 0 to 600 and a menu 400 high, the centre may lie between 200 and 400, so a widget at
// 550 gives 400. For a menu taller than the area, `highest` is raised to `lowest`: the bottom edge
// stays inside and the top sticks out.
void ChatMessageMenu::placeNextTo(ChatMessage* messageWidget) {
    const engine::Rect area = GameLogic::getScreenWorkArea();
    const engine::Size size = getContentSize();
    const float x = area.getMaxX() - size.width / 2 - kRightMargin;
    const float lowest = area.getMinY() + size.height / 2;
    const float highest = std::max(lowest, area.getMaxY() - size.height / 2);
    setPosition(engine::Vec2(x, std::min(std::max(messageWidget->getPositionY(), lowest), highest)));
}

engine::Node* ChatMessageMenu::createPlayerCard(const std::string& name, int icon, int paid) {
    engine::ui::Button* card = engine::ui::Button::create();
    card->setScale9Enabled(true);
    card->setName("card");
    card->addClickEventListener([this](engine::Ref* sender) { touchCard(sender); });
    MenuLayoutBox* row = MenuLayoutBoxHorizontal::create(10.0f);
    row->addChild(MenuMemberIcon::create(icon, paid, kCardIconSize));
    MenuLayoutBox* text = MenuLayoutBoxVerticalReverse::create(4.0f);
    text->setHAlign(MenuLayoutBox::HLeft);
    text->addChild(MenuBubbleText::create(name, "Roboto-Regular", 18, engine::Size(10.0f, 5.0f)));
    engine::Label* profile = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString("LS_CHAT_PROFILE"), "Roboto-Bold", 18.0f);
    if (profile) {
        profile->setTextColor(engine::Color4B(255, 255, 255, 255));
        text->addChild(profile);
    }
    row->addChild(text);
    // Read after the row is filled. The card is 10 larger in each direction, which leaves 5 on
    // every side of the centred row.
    const engine::Size rowSize = row->getContentSize();
    card->setContentSize(engine::Size(rowSize.width + 10.0f, rowSize.height + 10.0f));
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setPosition(engine::Vec2(card->getContentSize().width / 2, card->getContentSize().height / 2));
    card->addChild(row);
    return card;
}

// If the sender is not a button, the viewer's own profile opens instead. close() stays last
// because it may drop the last reference to the menu.
void ChatMessageMenu::touchCard(engine::Ref* card) {
    KVLog("ChatMessageMenu::touchCard");
    auto* button = dynamic_cast<engine::ui::Button*>(card);
    const int playerID = button ? button->getTag() : GamePlayer::getInstance()->getPlayerID();
    if (MenuProfile* profile = MenuProfile::create(playerID)) {
        GameLogic::getInstance()->getTopmost()->addChild(profile, kZ);
    }
    close();
}

void ChatMessageMenu::addMsgMenuButtons(MenuLayoutBox* box, ChatMessage* messageWidget) {
    const std::vector<ChatMessageMenuButton> buttons =
        getVisibleButtons(collectFacts(messageWidget->getMessage(), _touchOnQuote, _touchOnComplaint));
    for (ChatMessageMenuButton button : buttons) {
        // Block and delete each get a line above them, so a menu with both shows two lines.
        if (button == CHAT_MENU_BLOCK || button == CHAT_MENU_DELETE) {
            box->addChild(MenuSimple::createDelimiterLineHorizontalWithContentSize(200.0f, engine::Size(200.0f, 6.0f)));
        }
        box->addChild(createButton(button));
    }
}

engine::Node* ChatMessageMenu::createButton(ChatMessageMenuButton button) {
    const SButtonLook look = lookOf(button);
    // Captures the menu without retaining it; the button sits inside the menu's own node tree.
    auto action = [this, button](engine::Ref*) { doAction(button); };
    // The cast gives both branches one type, as the two button classes are unrelated pointer types
    // to the conditional operator.
    engine::Node* node = look.white
                             ? static_cast<engine::Node*>(ButtonTextWhite::create(look.key, action, kButtonWidth))
                             : ButtonTextColor::create(look.colour, look.key, action, kButtonWidth);
    if (node) {
        node->setName(look.key);
    }
    return node;
}

// Every action closes the menu once its work is done. The tapped button is the menu's
// child: the menu stays alive until the end of the frame.
void ChatMessageMenu::doAction(ChatMessageMenuButton button) {
    retain();
    autorelease();
    // The two can differ. After a tap on a quote the target is the quote, while the subject is
    // still the message: copy takes the quote's text, but block acts on the sender of the message
    // that quotes it.
    ChatMessageData* target = getTarget(_message, _touchOnQuote, _touchOnComplaint);
    const int subjectSenderID = getSubject(_message, _touchOnComplaint)->getSender().getID();
    switch (button) {
    case CHAT_MENU_TRANSLATE:
        // The clan call takes no channel. In the other call the channel comes from the tapped
        // message, while the ID may be that of its quote or reported message.
        if (_message->getChannel() == CHAT_CHANNEL_CLAN) {
            GamePlayer::getInstance()->translateClanMessage(target->getMessageID());
        } else {
            GamePlayer::getInstance()->translateChatMessage(_message->getChannel(), target->getMessageID());
        }
        break;
    case CHAT_MENU_COPY:
        PlatformHelper::setClipboardText(target->getText());
        break;
    case CHAT_MENU_PRIVATE_MSG:
        ChatInputPrivate::create(subjectSenderID, nullptr);
        break;
    case CHAT_MENU_DUEL:
        // The message's own sender is enough here: the duel button is hidden on a complaint, the
        // one case in which the subject is another message.
        GameLogic::getInstance()->duelInvite(_message->getSender().getID());
        break;
    case CHAT_MENU_IGNORE:
        ChatMessageCache::getInstance()->addPlayerToIgnore(subjectSenderID);
        break;
    case CHAT_MENU_ABUSE:
        ChatInputAdmin::create(_message);
        break;
    case CHAT_MENU_BLOCK:
        GameServer::getInstance()->banPlayerInChat(subjectSenderID);
        break;
    case CHAT_MENU_DELETE:
        // Names the tapped message itself, even when the tap hit its quote or its complaint block.
        GameServer::getInstance()->deleteChatMessage(_message->getChannel(), _message->getMessageID());
        break;
    }
    close();
}

void ChatMessageMenu::closeIfExist() {
    if (_instance) {
        _instance->close();
    }
}

// The parent may hold the last reference: nothing of the menu is touched after removal.
void ChatMessageMenu::close() {
    // Cleared before the removal, so the menu no longer counts as open even while another
    // reference keeps it alive. A menu that is not the current one leaves the pointer as it is.
    if (_instance == this) {
        _instance = nullptr;
    }
    removeFromParent();
}

bool ChatMessageMenu::backButtonPressed() {
    close();
    return true;
}

bool ChatMessageMenu::isOnComplaint(ChatMessageData* message, bool touchOnComplaint) {
    return touchOnComplaint && message && message->getComplaint();
}

// The quote is tested first and wins if both flags are set. A quote flag on a message without a
// quote falls through to getSubject(), and a null message comes back as null.
ChatMessageData* ChatMessageMenu::getTarget(ChatMessageData* message, bool touchOnQuote, bool touchOnComplaint) {
    if (message && touchOnQuote && message->getQuote()) {
        return message->getQuote();
    }
    return getSubject(message, touchOnComplaint);
}

ChatMessageData* ChatMessageMenu::getSubject(ChatMessageData* message, bool touchOnComplaint) {
    return isOnComplaint(message, touchOnComplaint) ? message->getComplaint() : message;
}

// For the viewer's own private message the card shows the other party, not the viewer. The message
// must not be null here, unlike in getTarget() and getSubject().
const ChatPlayer& ChatMessageMenu::getCardPlayer(ChatMessageData* message, bool touchOnComplaint) {
    if (isOnComplaint(message, touchOnComplaint)) {
        return message->getComplaint()->getSender();
    }
    if (message->getChannel() == CHAT_CHANNEL_PRIVATE && message->isMine()) {
        return message->getRecipient();
    }
    return message->getSender();
}

// Facts come from three messages that may differ: type, channel, `mine` and `senderIgnored` from
// the tapped one, the translation facts from the target, and the sender comparison from the
// subject.
SChatMessageMenuFacts ChatMessageMenu::collectFacts(ChatMessageData* message, bool touchOnQuote,
                                                    bool touchOnComplaint) {
    GamePlayer* viewer = GamePlayer::getInstance();
    ChatMessageData* target = getTarget(message, touchOnQuote, touchOnComplaint);
    ChatMessageData* subject = getSubject(message, touchOnComplaint);
    SChatMessageMenuFacts facts;
    facts.serverNotice = message->getType() == CHAT_MESSAGE_SERVER;
    facts.channel = message->getChannel();
    facts.mine = message->isMine();
    facts.senderIgnored = ChatMessageCache::getInstance()->isPlayerIgnored(message->getSender().getID());
    facts.onComplaint = isOnComplaint(message, touchOnComplaint);
    facts.targetID = target->getMessageID();
    facts.targetLocalized = target->isLocalized();
    facts.targetTranslated = !target->getTranslatedText().empty();
    // Compared by ID on the subject, not taken from isMine(): a reported message can be the
    // viewer's own while the complaint that carries it is someone else's.
    facts.subjectSenderIsViewer = subject->getSender().getID() == viewer->getPlayerID();
    facts.viewerStaff = viewer->getStatus() > 0;
    facts.viewerClanRole = viewer->getClanRole();
    facts.showTranslateOption = Options::GetInstance()->GetOptionBool(Options::STORE_SHOW_TRANSLATE);
    return facts;
}

namespace {

// All four conditions must hold, so an ID of 0 or a translation already present is enough to hide
// the button.
bool showsTranslate(const SChatMessageMenuFacts& facts) {
    return facts.targetID != 0 && !facts.targetLocalized && !facts.targetTranslated && facts.showTranslateOption;
}

// Private message, duel, ignore and report concern another player's message itself.
bool showsAboutAuthor(const SChatMessageMenuFacts& facts) { return !facts.mine && !facts.onComplaint; }

// In the clan channel only the role counts: role 4 shows the button, role 3 does not, and staff
// status makes no difference. The last return serves a value outside the enum.
bool showsDelete(const SChatMessageMenuFacts& facts) {
    switch (facts.channel) {
    case CHAT_CHANNEL_GLOBAL:
    case CHAT_CHANNEL_LANGUAGE:
        return facts.viewerStaff;
    case CHAT_CHANNEL_CLAN:
        return facts.viewerClanRole > 3;
    case CHAT_CHANNEL_PRIVATE:
        return true;
    case CHAT_CHANNEL_ADMIN:
        return false;
    }
    return false;
}

} // namespace

// Example: staff viewing another player's global message, with translation available, get all the
// buttons except ignore. A tap on a complaint block drops private message, duel, ignore and
// report, leaving copy plus translate, block and delete where their own conditions hold.
std::vector<ChatMessageMenuButton> ChatMessageMenu::getVisibleButtons(const SChatMessageMenuFacts& facts) {
    std::vector<ChatMessageMenuButton> buttons;
    // A server notice offers no actions, not even copy; the menu then holds just the card.
    if (facts.serverNotice) {
        return buttons;
    }
    const bool aboutAuthor = showsAboutAuthor(facts);
    // The order of these rows is the order on screen, so moving a row moves its button.
    const std::pair<ChatMessageMenuButton, bool> rows[] = {
        {CHAT_MENU_TRANSLATE, showsTranslate(facts)},
        {CHAT_MENU_COPY, true},
        {CHAT_MENU_PRIVATE_MSG, aboutAuthor},
        {CHAT_MENU_DUEL, aboutAuthor},
        {CHAT_MENU_IGNORE, aboutAuthor && !facts.viewerStaff && !facts.senderIgnored},
        {CHAT_MENU_ABUSE, aboutAuthor && facts.channel != CHAT_CHANNEL_CLAN},
        {CHAT_MENU_BLOCK, facts.viewerStaff && !facts.subjectSenderIsViewer},
        {CHAT_MENU_DELETE, showsDelete(facts)},
    };
    for (const auto& row : rows) {
        if (row.second) {
            buttons.push_back(row.first);
        }
    }
    return buttons;
}
