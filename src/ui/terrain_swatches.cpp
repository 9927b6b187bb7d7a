#include "ui/terrain_swatches.h"

#include "ui/Vorlath_Code.h"

namespace vorlath {

namespace {

using Form = TMainForm;

constexpr std::array<TerrainSwatch, TerrainTypeCount> Swatches{{
    {Lava, "Lava", "Lava                ", &Form::Img_Lava, &Form::Label_Lava},
    {LavaPillar, "LavaPillar", "Lava + Pillar     ", &Form::Img_LavaPillar,
     &Form::Label_LavaPillar},
    {Platform, "Platform", "Platform           ", &Form::Img_Platform, &Form::Label_Platform},
    {PlatformPillar, "PlatformPillar", "Platform + Pillar", &Form::Img_PlatformPillar,
     &Form::Label_PlatformPillar},
    {Revive, "Revive", "Revive Area     ", &Form::Img_Revive, &Form::Label_Revive},
    {Ice, "Ice", "Ice (not supported in map)", &Form::Img_Ice, &Form::Label_Ice},
    {Special, "Special", "Special (experimental)", &Form::Img_Special, &Form::Label_Special},
}};

constexpr bool IndexedByType() {
    for (CellType type = 0; type < TerrainTypeCount; ++type)
        if (Swatches[type].Type != type)
            return false;
    return true;
}
static_assert(IndexedByType());

} // namespace

const std::array<TerrainSwatch, TerrainTypeCount>& TerrainSwatches() {
    return Swatches;
}

} // namespace vorlath
