#pragma once
// wx keeps menu ids below 0x7FFF; Scribwell's commands lie at 109, 20000 to 20500, from 32768 to 33023 and
// from 57344 (the framework's). Menu items and wx shortcuts carry the two upper ranges moved into wx's, each
// by its own amount, and the chosen id is moved back.

constexpr int kScriptMenuLowShift = 0x4000;  // 0x8000... to 0x4000...
constexpr int kScriptMenuHighShift = 0x8000;  // 0xE000... to 0x6000...

constexpr int ToScriptMenuId(int nCommand)
{
    if (nCommand >= 0xE000)
        return nCommand - kScriptMenuHighShift;
    return nCommand >= 0x8000 && nCommand < 0x8100 ? nCommand - kScriptMenuLowShift : nCommand;
}

constexpr int FromScriptMenuId(int nMenuId)
{
    if (nMenuId >= 0x6000 && nMenuId < 0x8000)
        return nMenuId + kScriptMenuHighShift;
    return nMenuId >= 0x4000 && nMenuId < 0x4100 ? nMenuId + kScriptMenuLowShift : nMenuId;
}

static_assert(FromScriptMenuId(ToScriptMenuId(57644)) == 57644 && ToScriptMenuId(57644) < 0x7FFF);
static_assert(FromScriptMenuId(ToScriptMenuId(32842)) == 32842 && FromScriptMenuId(ToScriptMenuId(20500)) == 20500);
static_assert(FromScriptMenuId(ToScriptMenuId(109)) == 109);
