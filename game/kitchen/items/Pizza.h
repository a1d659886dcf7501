#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace game {

// A pizza base on its way from plate to oven to customer. The flags are its whole state;
// the kitchen's touch handlers read and change them.
class Pizza : public engine::Sprite {
public:
    // Null when the picture cannot be loaded (nothing is left behind).
    static engine::Ref<Pizza> createPizza(const std::string& file);
    ~Pizza() override;

    const char* typeName() const override { return "Pizza"; }

    void setIsContainedKetchup(bool v) { isContainedKetchup_ = v; }
    bool getIsContainedKetchup() const { return isContainedKetchup_; }
    void setIsContainedCheez(bool v) { isContainedCheez_ = v; }
    bool getIsContainedCheez() const { return isContainedCheez_; }
    void setIsContainedIngredient(bool v) { isContainedIngredient_ = v; }
    bool getIsContainedIngredient() const { return isContainedIngredient_; }
    void setIsBaked(bool v) { isBaked_ = v; }
    bool getIsBaked() const { return isBaked_; }
    void setIsBaking(bool v) { isBaking_ = v; }
    bool getIsBaking() const { return isBaking_; }
    void setIsHeartType(bool v) { isHeartType_ = v; }
    bool getIsHeartType() const { return isHeartType_; }
    void setIsRoundType(bool v) { isRoundType_ = v; }
    bool getIsRoundType() const { return isRoundType_; }

private:
    bool isContainedKetchup_ = false;
    bool isContainedCheez_ = false;
    bool isContainedIngredient_ = false;
    bool isBaked_ = false;
    bool isBaking_ = false;
    bool isHeartType_ = false;
    bool isRoundType_ = false;

public:
    // Flags without accessors, read and written directly by the kitchen.
    bool isInOvenPart1 = false;
    bool isInOvenPart2 = false;
    bool isOnFrontPlate = false;
    bool isOnBackPlate = false;
};

}  // namespace game
