// The fleet league screen (screen type 23): up to four chapters behind the tabs of its
// top bar, the player's own fleet (only for a member of a fleet), the Expert, the
// Master and the Conqueror league, each a set of pages. Exactly one chapter is active
// at a time, or none. The screen owns its chapters and deletes them with itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "player/EClanLeague.h"
#include "ui/MenuPsdSceneLayer.h"

#include <string>
#include <vector>

class MenuWofChapter;

class MenuWof : public MenuPsdSceneLayer {
public:
    static constexpr Type kType = 23;
    static constexpr const char* kLayoutPath = "menu_psd/menu_wof.xml";

    // The open league screen, or null.
    static MenuWof* _instance;

    // Autoreleased and on the chapter of that league (none when it has no chapter),
    // or null when the layout cannot be loaded.
    static MenuWof* create(int league);
    ~MenuWof() override;
    MenuWof(const MenuWof&) = delete;
    MenuWof& operator=(const MenuWof&) = delete;
    std::string getDescription() const override;

    using MenuPsdSceneLayer::init;
    virtual bool init(EClanLeague league);

    // Takes ownership; the chapter's tab selects it.
    void addChapter(MenuWofChapter* chapter);
    // None for an index out of range.
    void setCurrChapter(int index);
    MenuWofChapter* getChapter(int index) const;
    // -1 when not found.
    int getChapterIndex(EClanLeague league) const;
    int getChapterIndex(MenuWofChapter* chapter) const;
    int getChapterCount() const { return static_cast<int>(_chapters.size()); }
    MenuWofChapter* getCurrChapter() const { return _currChapter; }
    void tglChapterTapped(engine::Ref* sender);

    // The league it was opened on.
    int getLeague() const { return _league; }

private:
    friend class MenuSceneLayer;
    explicit MenuWof(int league);

    int _league;
    std::vector<MenuWofChapter*> _chapters;
    MenuWofChapter* _currChapter = nullptr;
};
