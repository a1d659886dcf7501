#pragma once

namespace game {

// The per-level record: which level is played, how many customers must be served, how
// long it lasts and which stations are open. Plain accessors, no checks.
class LevelInfo {
public:
    // Sets levelNum to 1; the level fill sets every other field before anything reads it.
    LevelInfo() : levelNum(1) {}

    void setLevelNum(int v) { levelNum = v; }
    int getLevelNum() const { return levelNum; }
    void setNumOfCustomer(int v) { numOfCustomer = v; }
    int getNumOfCustomer() const { return numOfCustomer; }
    void setLevelTime(float v) { levelTime = v; }
    float getLevelTime() const { return levelTime; }
    void setIsRoundPlateUnLock(bool v) { isRoundPlateUnLock = v; }
    bool getIsRoundPlateUnLock() const { return isRoundPlateUnLock; }
    void setIsHeartPlateUnLock(bool v) { isHeartPlateUnLock = v; }
    bool getIsHeartPlateUnLock() const { return isHeartPlateUnLock; }
    void setIsBananaJuiceUnLock(bool v) { isBananaJuiceUnLock = v; }
    bool getIsBananaJuiceUnLock() const { return isBananaJuiceUnLock; }
    void setNumOfUnlockFries(int v) { numOfUnlockFries = v; }
    int getNumOfUnlockFries() const { return numOfUnlockFries; }
    void setNumOfUnlockPizaIngredient(int v) { numOfUnlockPizaIngredient = v; }
    int getNumOfUnlockPizaIngredient() const { return numOfUnlockPizaIngredient; }

private:
    // The level record's own field names, the ones its readers and the driver's reports use.
    // NOLINTBEGIN(readability-identifier-naming)
    int levelNum;
    int numOfCustomer = 0;
    float levelTime = 0;
    bool isRoundPlateUnLock = false;
    bool isHeartPlateUnLock = false;
    bool isBananaJuiceUnLock = false;
    int numOfUnlockFries = 0;
    int numOfUnlockPizaIngredient = 0;
    // NOLINTEND(readability-identifier-naming)
};

}  // namespace game
