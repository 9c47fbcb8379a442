/*
 * Loads and stores the connection and camera options under a subkey of the module's key. Each Read
 * passes the field's present value as the default for its entry, and the matching Write uses the
 * same entry names, so a name changed in one must be changed in the other.
 */
#include "afmclient/link/settings.h"

#include "platform/system/delimited_text.h"
#include "platform/system/reg.h"

namespace zr::afmclient {

namespace {

constexpr char SubKey[] = "\\AfmSettings";

} // namespace

void ToptAfmConnect::Read(const QString& key)
{
    const TReg reg;
    UserName = reg.ReadString(key + SubKey, "Connect.UserName", UserName);
    IP = reg.ReadString(key + SubKey, "Connect.IP", IP);
    // The list is stored as one comma-delimited string, so the present list is joined to serve as
    // the default and the result is split again.
    IPList = SplitDelimited(reg.ReadString(key + SubKey, "Connect.IPList", JoinDelimited(IPList, ',')), ',');
    Port = reg.ReadInt(key + SubKey, "Connect.Port", Port);
}

TStatus ToptAfmConnect::Write(const QString& key) const
{
    TReg reg;
    reg.WriteString(key + SubKey, "Connect.UserName", UserName);
    reg.WriteString(key + SubKey, "Connect.IP", IP);
    reg.WriteString(key + SubKey, "Connect.IPList", JoinDelimited(IPList, ','));
    reg.WriteInt(key + SubKey, "Connect.Port", Port);
    // The status returned is that of the flush, made after all four values have been handed over.
    return reg.Flush();
}

void ToptVideoCamera::Read(const QString& key)
{
    const TReg reg;
    ExtProgramPath = reg.ReadString(key + SubKey, "Video.ExtProgramPath", ExtProgramPath);
    WindowCaption = reg.ReadString(key + SubKey, "Video.WindowCaption", WindowCaption);
    Internal = reg.ReadBool(key + SubKey, "Video.Internal", Internal);
}

TStatus ToptVideoCamera::Write(const QString& key) const
{
    TReg reg;
    reg.WriteString(key + SubKey, "Video.ExtProgramPath", ExtProgramPath);
    reg.WriteString(key + SubKey, "Video.WindowCaption", WindowCaption);
    reg.WriteBool(key + SubKey, "Video.Internal", Internal);
    return reg.Flush();
}

} // namespace zr::afmclient
